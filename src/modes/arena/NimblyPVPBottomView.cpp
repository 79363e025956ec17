/*
 * Places a bar of four arena tabs under a parent object and switches between their windows.
 * NimblyShow caches the asset, reuses or creates the bar and calls DoEnable, which shows the
 * unlocked tabs, then picks the selected tab's effect and refreshes the hint dots. Clicks meet in
 * Press, which tests the same unlock values again, this time with a message, before it changes the
 * window. Both sides read the tab table, so a tab's button name, window and type have to stay in
 * step there.
 */
#include "modes/arena/NimblyPVPBottomView.h"

#include <memory>
#include <optional>
#include <utility>

#include "core/Format.h"
#include "core/SceneUtils.h"
#include "core/SysDelegate.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/WidgetLists.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/ButtonList.h"
#include "ui/NimblyFloatView.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

// The button text has to equal the tab object's name, since TabShown matches on it, and the window
// text has to equal the window object's name, which Press compares. The first row is also TabOf's
// fallback.
const NimblyPVPBottomView::Tab NimblyPVPBottomView::kTabs[4] = {
    {EPVPType::PVP, "PVP", "ui_win_pvp", false},
    {EPVPType::WangZhe, "WangZhe", "ui_win_wangzhe", false},
    {EPVPType::HuangCheng, "HuangCheng", "ui_win_crosspvp", true},
    {EPVPType::Melee, "Melee", "ui_win_meleepvp", true},
};

namespace {

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

void Float(const std::string& text) {
  // Without a float view the message is dropped; the refusal itself still stands.
  if (NimblyFloatView* v = NimblyFloatView::instance())
    v->NimblyShow(text, NimblyPVPBottomView::kRefusalMoveTime, NimblyPVPBottomView::kRefusalWaitTime);
}

// A level gate: passes at the level, else floats the key's text with the level needed.
bool PassLevel(int32_t level, int32_t need, const char* key) {
  // The needed level itself passes: with a need of 30, level 30 goes on and level 29 gets the
  // message.
  if (level >= need) return true;
  Float(StringFormatArgs(SysDelegate::Localised(key), need));
  return false;
}

}  // namespace

void NimblyPVPBottomView::RegisterComponents() {
  plat::TypeRegistry::Instance().Register<NimblyPVPBottomView>("NimblyPVPBottomView");
}

const NimblyPVPBottomView::Tab& NimblyPVPBottomView::TabOf(EPVPType type) {
  for (const Tab& t : kTabs)
    if (t.type == type) return t;
  return kTabs[0];
}

// ---- placing and refreshing ----

void NimblyPVPBottomView::SetUp() {
  plat::SceneObject* o = sceneObject();
  // The order of "objects" in the layout decides which tab is which; swapping two entries there
  // would swap their handlers.
  pvpObj = plat::ui::ObjectAt(o, "objects", 0);
  wangZheObj = plat::ui::ObjectAt(o, "objects", 1);
  huangChengObj = plat::ui::ObjectAt(o, "objects", 2);
  melee = plat::ui::ObjectAt(o, "objects", 3);
  bottomList = o->GetComponentInChildren<ButtonList>(true);
  plat::LiveRef<NimblyPVPBottomView> self(this);
  using Handler = void (NimblyPVPBottomView::*)(plat::SceneObject*);
  const std::pair<plat::SceneObject*, Handler> handlers[] = {
      {pvpObj.get(), &NimblyPVPBottomView::OnPVPNimblyClick},
      {wangZheObj.get(), &NimblyPVPBottomView::OnWangZheNimblyClick},
      {huangChengObj.get(), &NimblyPVPBottomView::OnHuangChengNimblyClick},
      {melee.get(), &NimblyPVPBottomView::OnMeleeNimblyClick},
  };
  for (const auto& [tab, handler] : handlers) {
    if (!tab) continue;
    // An existing click wrapper is reused and its onClick replaced. The handler is copied into the
    // lambda because the array ends with SetUp, while the clicks come later.
    tab->GetOrAddComponent<OnClickWrapper>()->onClick = [self, handler = handler](plat::SceneObject* sender) {
      if (NimblyPVPBottomView* v = self.get()) (v->*handler)(sender);
    };
  }
}

void NimblyPVPBottomView::OnDestroy() {
  // Clears the group under which NimblyShow cached the bar's asset.
  if (ObjectCache* c = ObjectCache::instance()) c->ClearGroup(kGroup, false);
}

void NimblyPVPBottomView::NimblyShow(plat::SceneObject* parent, EPVPType huodongType,
                                     std::function<void(plat::SceneObject*)> onFinished) {
  ObjectCache* cache = ObjectCache::instance();
  // Either one missing ends the call with a log entry, and onFinished is not called.
  if (!cache || !parent) {
    plat::EngineLog::Error(std::string("the arena tab bar has ") + (cache ? "no parent" : "no asset cache") +
                           "; it is not shown");
    return;
  }
  // The parent may be destroyed before the assets are ready, so the callback looks it up again and
  // gives up if it is gone.
  plat::LiveRef<plat::SceneObject> parentRef(parent);
  auto placed = [parentRef, huodongType, onFinished = std::move(onFinished)] {
    plat::SceneObject* p = parentRef.get();
    if (!p) return;
    NimblyPVPBottomView* bar = nullptr;
    // Looks for a bar already under this parent, so that showing again does not add a second one.
    // A child waiting for destruction is passed over, because a bar reused from it would soon
    // vanish.
    for (plat::SceneObject* child : p->children())
      if (!child->destroyPending())
        if ((bar = child->GetComponent<NimblyPVPBottomView>())) break;
    if (!bar) {
      ObjectCache* c = ObjectCache::instance();
      plat::SceneObject* obj = c ? c->CreateObject(kAssetName, true) : nullptr;
      if (!obj) {
        plat::EngineLog::Error(std::string("the arena tab bar: no instance of ") + kAssetName);
        return;
      }
      bar = obj->AddComponent<NimblyPVPBottomView>();
      LocalUtils::Utils::MakeRelation(obj, p, true);
    }
    // New and reused bars join here: the object is made active and its tabs refreshed for the
    // given type before the caller is told.
    plat::SceneObject* obj = bar->sceneObject();
    obj->SetActive(true);
    bar->DoEnable(huodongType);
    if (onFinished) onFinished(obj);
  };
  cache->CacheAssets(false, kGroup, nullptr, std::move(placed), {kAssetName});
}

// Decides whether a button of the bar is visible. It takes plain values and touches no scene
// object, so DoEnable can use it for the button list and for its own loop alike.
bool NimblyPVPBottomView::TabShown(const std::string& buttonName, const NimblyPlayerInfo* info,
                                   const NimblySysInfo* sys, int32_t stage) {
  const Tab* tab = nullptr;
  for (const Tab& t : kTabs)
    if (buttonName == t.button) tab = &t;
  // A button whose name is not in the table is no arena tab and stays visible.
  if (!tab) return true;
  // Without player or system data no unlock can be proved, so the four tabs are hidden.
  if (!info || !sys) return false;
  switch (tab->type) {
    // The one tab with two conditions: with gates of level 10 and stage 105, a level 12 player at
    // stage 104 does not see it yet.
    case EPVPType::PVP: return info->Level >= sys->unlockPvpLadderLevel && stage >= sys->unlockPvpLadderLevelId;
    case EPVPType::WangZhe: return info->Level >= sys->unlockWangZheLevel;
    case EPVPType::HuangCheng: return info->Level >= sys->unlockCrossPVP;
    case EPVPType::Melee: return info->Level >= sys->unlockMeleeLevel;
  }
  return true;
}

void NimblyPVPBottomView::DoEnable(EPVPType curType) {
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyPlayerInfo> info = h ? h->NimblyPlayerInfo() : nullptr;
  std::shared_ptr<NimblySysInfo> sys = h ? h->NimblySysInfo() : nullptr;
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  // The test captures the shared pointers by value, so its records stay alive even if the list
  // calls it after this method has returned.
  ButtonList::ValidCheck test = [info, sys, stage](plat::SceneObject* button) {
    return button && TabShown(button->name(), info.get(), sys.get(), stage);
  };
  plat::LiveRef<NimblyPVPBottomView> self(this);
  // The order matters: NimblyShowSelect sets fx, which the last step plays. An effect already
  // running is left alone and does not start over.
  auto done = [self, curType] {
    NimblyPVPBottomView* v = self.get();
    if (!v) return;
    v->NimblyShowSelect(curType);
    v->NimblyLoadHint();
    if (UI3DFX* f = v->fx.get(); f && !f->IsPlaying()) f->Play(nullptr);
  };
  if (ButtonList* list = bottomList.get()) {
    // The list applies the test to its buttons and takes over the final steps; without a list the
    // loop below does the same for the four tabs directly.
    list->ForeachEnable(test, std::move(done));
    return;
  }
  for (plat::SceneObject* tab : {pvpObj.get(), wangZheObj.get(), huangChengObj.get(), melee.get()})
    if (tab) tab->SetActive(test(tab));
  done();
}

// ---- selection and hints ----

plat::SceneObject* NimblyPVPBottomView::TabObject(EPVPType type) const {
  switch (type) {
    case EPVPType::PVP: return pvpObj.get();
    case EPVPType::WangZhe: return wangZheObj.get();
    case EPVPType::HuangCheng: return huangChengObj.get();
    case EPVPType::Melee: return melee.get();
  }
  return nullptr;
}

void NimblyPVPBottomView::NimblyShowSelect(EPVPType curType) {
  // With no object for the type, fx keeps its earlier value.
  if (plat::SceneObject* obj = TabObject(curType)) NimblyShowSelectedObj(obj);
}

void NimblyPVPBottomView::NimblyShowSelectedObj(plat::SceneObject* obj) {
  // Only remembers the effect, or null when the object has none; DoEnable starts it.
  fx = obj ? obj->GetComponentInChildren<UI3DFX>(true) : nullptr;
}

bool NimblyPVPBottomView::NimblyPVPZheHint() {
  NimblyHttpWrapper* h = Holder();
  return h && h->NimblyHasPVP();
}

bool NimblyPVPBottomView::NimblyWangZheHint() {
  NimblyHttpWrapper* h = Holder();
  return h && h->NimblyHasWangZhe();
}

// The cross-server tab's dot answers the ladder's test, so both dots light together.
bool NimblyPVPBottomView::NimblyHuangChengHint() { return NimblyPVPZheHint(); }

void NimblyPVPBottomView::NimblyLoadHintItem(plat::SceneObject* hintObj, bool hintable) {
  if (hintObj) hintObj->SetActive(hintable);
}

void NimblyPVPBottomView::NimblyLoadHint() {
  // The hint dot is the tab's first child, so the layout has to keep it at index 0. A missing tab
  // gives null, which NimblyLoadHintItem ignores.
  auto dot = [](const plat::LiveRef<plat::SceneObject>& tab) { return tab ? tab->GetChild(0) : nullptr; };
  NimblyLoadHintItem(dot(pvpObj), NimblyPVPZheHint());
  NimblyLoadHintItem(dot(wangZheObj), NimblyWangZheHint());
  NimblyLoadHintItem(dot(huangChengObj), NimblyHuangChengHint());
}

// ---- presses ----

void NimblyPVPBottomView::Press(EPVPType type) {
  const Tab& tab = TabOf(type);
  UIController* ctrl = UIController::instance();
  plat::SceneObject* current = ctrl ? ctrl->CurrentWindowObject() : nullptr;
  // A press on the tab of the window already open does nothing, and no unlock message appears
  // since this comes before the gates.
  if (current && current->name() == tab.window) return;
  NimblyHttpWrapper* h = Holder();
  const NimblyPlayerInfo* info = h ? h->NimblyPlayerInfo().get() : nullptr;
  const NimblySysInfo* sys = h ? h->NimblySysInfo().get() : nullptr;
  // Without the data the gates cannot be tested, so the press is ignored silently.
  if (!info || !sys) return;
  const int32_t level = info->Level;
  switch (type) {
    case EPVPType::PVP:
      // The level is tested before the stage, so a player short of both sees only the level
      // message.
      if (!PassLevel(level, sys->unlockPvpLadderLevel, "leitaiUnlock")) return;
      if (h->CurrentLevelId() < sys->unlockPvpLadderLevelId) {
        Float(StringFormatArgs(SysDelegate::Localised("leitaiUnlockLevelId"),
                               NimblyCheckStatusHelper::NimblyLevelTitle(sys->unlockPvpLadderLevelId)));
        return;
      }
      break;
    case EPVPType::WangZhe:
      if (!PassLevel(level, sys->unlockWangZheLevel, "wangzheClick")) return;
      break;
    case EPVPType::HuangCheng:
      // Shares its message key with the tab above; only the level filled into the text differs.
      if (!PassLevel(level, sys->unlockCrossPVP, "wangzheClick")) return;
      break;
    case EPVPType::Melee:
      if (!PassLevel(level, sys->unlockMeleeLevel, "meleeClick")) return;
      break;
  }
  // The change is asked of the window now open, so without a current window, or one lacking a
  // UIManager, the press has no effect even when the gates pass.
  if (UIManager* w = current ? current->GetComponent<UIManager>() : nullptr)
    w->NimblyChangeWindow(sceneObject(), tab.window, std::nullopt, tab.before3D, nullptr);
}

// These four only fix the type for Press, giving SetUp handlers of the one signature its table
// needs.
void NimblyPVPBottomView::OnPVPNimblyClick(plat::SceneObject*) { Press(EPVPType::PVP); }
void NimblyPVPBottomView::OnWangZheNimblyClick(plat::SceneObject*) { Press(EPVPType::WangZhe); }
void NimblyPVPBottomView::OnHuangChengNimblyClick(plat::SceneObject*) { Press(EPVPType::HuangCheng); }
void NimblyPVPBottomView::OnMeleeNimblyClick(plat::SceneObject*) { Press(EPVPType::Melee); }
