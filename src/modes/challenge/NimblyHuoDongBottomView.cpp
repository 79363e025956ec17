/*
 * Shows the strip of challenge tabs under a window and opens another mode's window when a tab is
 * clicked. The static NimblyShow loads the asset, finds or creates the strip, then calls the
 * member NimblyShow, which filters the buttons by unlock state and finishes with the hints, the
 * effect and the caller's callback. SetUp wires the tabs to small handlers that all lead to
 * OnTabNimblyClick, where level and stage are tested again before the window changes. The numeric
 * value of a mode is the index that joins the tab fields, the handlers and the asset's objects, so
 * their orders must agree.
 */
#include "modes/challenge/NimblyHuoDongBottomView.h"

#include <memory>
#include <utility>

#include "core/SceneUtils.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "ui/BaseNimblyUIManager.h"
#include "ui/ButtonList.h"
#include "ui/ButtonListContainer.h"
#include "ui/OnClickWrapper.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

using namespace challenge_detail;

namespace {

using Mode = NimblyEHuoDongType;

// How a tab's window opens and what refuses it: the level it needs (a threshold of the server
// settings) and the refusal key filled with that level.
struct TabClick {
  // A plain function pointer is enough because the lambdas in ClickOf capture nothing; null means
  // that no level is needed.
  int32_t (*threshold)(const NimblySysInfo&);
  const char* refusal;
  // Handed on unchanged to the call that opens the window.
  bool before3D;
  bool transTo;  // in place of the current window, the window stack kept; else the stack cleared
};

// BaZhenTu is the one mode that keeps the window stack. A value without a case gets a null
// threshold, which the click handler reads as level 0.
TabClick ClickOf(Mode mode) {
  switch (mode) {
    case Mode::HengSao: return {[](const NimblySysInfo& s) { return s.huodongLevel; }, "hengsaoClick", true, false};
    case Mode::AlwaysAttack:
      return {[](const NimblySysInfo& s) { return s.unlockLilianLevel; }, "lilianUnlock", false, false};
    case Mode::QunXiong:
      return {[](const NimblySysInfo& s) { return s.unLockQunXiongLevel; }, "qunxiongNimblyClick", true, false};
    case Mode::MoWang: return {[](const NimblySysInfo& s) { return s.unlockMoWangLevel; }, "mowangClick", true, false};
    case Mode::HuBao: return {[](const NimblySysInfo& s) { return s.unLockHuBaoLevel; }, "hubaoClick", true, false};
    case Mode::TongTian:
      return {[](const NimblySysInfo& s) { return s.unlockTongTianLevel; }, "tongtianNimblyClick", true, false};
    case Mode::XianRen:
      return {[](const NimblySysInfo& s) { return s.unlockXianRenLevel; }, "xianrenClick", true, false};
    case Mode::GuoGuan: return {[](const NimblySysInfo& s) { return s.unlockGuoGuan; }, "GuoGuanClick", false, false};
    case Mode::liezhuan:
      return {[](const NimblySysInfo& s) { return s.unlockLiezhuanLevel; }, "liezhuanUnlock", true, false};
    case Mode::BaZhenTu:
      return {[](const NimblySysInfo& s) { return s.unlockBaGuaLevel; }, "bazhentuUnlock", true, true};
  }
  return {nullptr, "", false, false};
}

// The general the biographies open on while a tutorial hint shows.
constexpr const char* kGuideWuJiang = "wujiang_zhaoyun";

}  // namespace

void NimblyHuoDongBottomView::RegisterComponent() {
  plat::TypeRegistry::Instance().Register<NimblyHuoDongBottomView>("NimblyHuoDongBottomView");
}

// Returns pointers to the fields themselves, so SetUp can fill them by index. The order has to
// match the mode values, kHandlers in SetUp and the asset's "objects" list; a new mode needs its
// place in each.
std::vector<plat::LiveRef<plat::SceneObject>*> NimblyHuoDongBottomView::Tabs() {
  return {&hengSaoObj, &alwaysAttackObj, &qunXiongObj, &moWangObj, &huBaoObj,
          &tongTianObj, &xianRenObj,      &GuoGuanObj,  &liezhuanObj, &BaZhenTuObj};
}

plat::SceneObject* NimblyHuoDongBottomView::TabObject(int32_t mode) const {
  if (mode < 0 || mode >= kHuoDongTypeCount) return nullptr;
  // Tabs() is not const because it gives out writable pointers; here they are only read, so the
  // cast changes nothing.
  auto tabs = const_cast<NimblyHuoDongBottomView*>(this)->Tabs();
  return tabs[static_cast<size_t>(mode)]->get();
}

void NimblyHuoDongBottomView::SetUp() {
  plat::SceneObject* o = sceneObject();
  if (auto* bars = o->GetComponent<ButtonListContainer>(); bars && !bars->buttonLists.empty())
    bottomList = bars->buttonLists.front().get();
  // The click closures hold this live reference instead of `this`, so a click that arrives after
  // the strip is destroyed finds null and does nothing.
  plat::LiveRef<NimblyHuoDongBottomView> self(this);
  using Handler = void (NimblyHuoDongBottomView::*)(plat::SceneObject*);
  // Entry i serves the tab at index i, the same order as Tabs().
  static constexpr Handler kHandlers[kHuoDongTypeCount] = {
      &NimblyHuoDongBottomView::OnHengSaoNimblyClick, &NimblyHuoDongBottomView::OnAlwaysAttackNimblyClick,
      &NimblyHuoDongBottomView::OnQunXiongNimblyClick, &NimblyHuoDongBottomView::OnMoWangNimblyClick,
      &NimblyHuoDongBottomView::OnHuBaoNimblyClick,    &NimblyHuoDongBottomView::OnTongTianNimblyClick,
      &NimblyHuoDongBottomView::OnXianRenNimblyClick,  &NimblyHuoDongBottomView::OnGuoGuanNimblyClick,
      &NimblyHuoDongBottomView::OnliezhuanNimblyClick, &NimblyHuoDongBottomView::OnBaZhenTuNimblyClick};
  auto tabs = Tabs();
  for (size_t i = 0; i < tabs.size(); ++i) {
    plat::SceneObject* tab = ObjectAt(o, "objects", i);
    *tabs[i] = tab;
    // A tab missing from the asset keeps a null field and gets no handler, while the remaining
    // tabs are still wired. The later users of these fields test for null.
    if (!tab) continue;
    const Handler handler = kHandlers[i];
    tab->GetOrAddComponent<OnClickWrapper>()->onClick = [self, handler](plat::SceneObject* sender) {
      if (NimblyHuoDongBottomView* v = self.get()) (v->*handler)(sender);
    };
  }
  if (plat::SceneObject* home = ObjectAt(o, "clicks", 0))
    home->GetOrAddComponent<OnClickWrapper>()->onClick = [self](plat::SceneObject* sender) {
      if (NimblyHuoDongBottomView* v = self.get()) v->OnHomeNimblyClick(sender);
    };
}

void NimblyHuoDongBottomView::OnDestroy() {
  // The cache may already be gone when the strip is destroyed, for instance while the program
  // shuts down.
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kGroup, false);
}

// ---- showing ----

void NimblyHuoDongBottomView::NimblyShow(plat::SceneObject* parent, int32_t mode, std::function<void()> onFinished) {
  // Loading may finish later, when the window has closed, so the parent is held as a live
  // reference and looked up again in `loaded`.
  plat::LiveRef<plat::SceneObject> parentRef(parent);
  auto done = std::make_shared<std::function<void()>>(std::move(onFinished));
  auto loaded = [parentRef, mode, done] {
    plat::SceneObject* p = parentRef.get();
    // With the parent gone there is no window left to finish, so onFinished is dropped as well.
    if (!p) return;
    // Looking for an existing strip first keeps repeated showings from stacking several strips
    // under one parent.
    NimblyHuoDongBottomView* view = p->GetComponentInChildren<NimblyHuoDongBottomView>(true);
    if (!view) {
      ObjectCache* cache = ObjectCache::instance();
      plat::SceneObject* obj = cache ? cache->CreateObject(kAssetName, true) : nullptr;
      if (!obj) {
        plat::EngineLog::Error("huodongbottom: the tab bar's asset is missing; the window opens without it");
        // The window waits for this callback to go on opening, so it runs even when the strip
        // could not be made.
        if (*done) (*done)();
        return;
      }
      view = obj->AddComponent<NimblyHuoDongBottomView>();
      LocalUtils::Utils::MakeRelation(obj, p, true);
    }
    // A reused strip may have been hidden since its last showing.
    view->sceneObject()->SetActive(true);
    view->NimblyShow(mode, *done);
  };
  // Without a cache the step runs at once, and then only a strip already under the parent can be
  // shown, since creating one needs the cache.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(loaded), {kAssetName});
  else
    loaded();
}

plat::SceneObject* NimblyHuoDongBottomView::FirstPanelOf(plat::SceneObject* window) {
  auto* panel = window ? window->GetComponentInChildren<plat::ui::Panel>(true) : nullptr;
  return panel ? panel->sceneObject() : window;
}

void NimblyHuoDongBottomView::NimblyShow(int32_t mode, std::function<void()> onFinished) {
  // The records of this showing
  NimblyHttpWrapper* h = Holder();
  const auto player = h ? h->NimblyPlayerInfo() : nullptr;
  const auto sys = h ? h->NimblySysInfo() : nullptr;
  const int32_t stage = h ? h->CurrentLevelId() : 0;
  plat::LiveRef<NimblyHuoDongBottomView> self(this);
  // Runs after the button pass, possibly later than this call, hence the live reference and the
  // captured player record. If the strip is destroyed in between, nothing here runs, onFinished
  // included.
  auto finish = [self, mode, player, onFinished = std::move(onFinished)] {
    NimblyHuoDongBottomView* v = self.get();
    if (!v) return;
    if (plat::SceneObject* tab = v->TabObject(mode)) v->fx = tab->GetComponentInChildren<UI3DFX>(true);
    v->ShowHints(player.get());
    // An effect that is already on is not started a second time.
    if (UI3DFX* f = v->fx.get(); f && !FxOn(f)) f->Play(nullptr);
    if (onFinished) onFinished();
  };
  ButtonList* bar = bottomList.get();
  // Without a bar there are no buttons to filter, but the hints, the effect and onFinished must
  // still happen.
  if (!bar) return finish();
  // The records taken at the start serve every button of this showing.
  auto noPlayer = std::make_shared<NimblyPlayerInfo>();
  // Default records replace missing ones, so the test below can dereference both without checking.
  // The closure shares their ownership, which keeps them alive until the pass ends.
  auto noSettings = std::make_shared<NimblySysInfo>();
  bar->ForeachEnable(
      [p = player ? player : noPlayer, s = sys ? sys : noSettings, stage](plat::SceneObject* button) {
        return button && NimblyIsUnlocked(button->name(), *p, *s, stage);
      },
      std::move(finish));
}

// Names match exactly, including case: "LiLian" is the AlwaysAttack tab and "bazhentu" is all
// lower case. Both limits are inclusive and must hold together: with huodongLevel 20 and
// huodongLevelId 5, a level 20 player at stage 4 does not get HengSao. TongTian and GuoGuan look
// at the level alone.
bool NimblyHuoDongBottomView::NimblyIsUnlocked(const std::string& name, const NimblyPlayerInfo& player,
                                               const NimblySysInfo& s, int32_t stage) {
  const int32_t level = player.Level;
  if (name == "HengSao") return level >= s.huodongLevel && stage >= s.huodongLevelId;
  if (name == "LiLian") return level >= s.unlockLilianLevel && stage >= s.unlockLilianLevelId;
  if (name == "QunXiong") return level >= s.unLockQunXiongLevel && stage >= s.unLockQunXiongLevelId;
  if (name == "MoWang") return level >= s.unlockMoWangLevel && stage >= s.unlockMoWangLevelId;
  if (name == "HuBao") return level >= s.unLockHuBaoLevel && stage >= s.unLockHuBaoLevelId;
  if (name == "TongTian") return level >= s.unlockTongTianLevel;
  if (name == "XianRen") return level >= s.unlockXianRenLevel && stage >= s.unlockXianRenLevelId;
  if (name == "GuoGuan") return level >= s.unlockGuoGuan;
  if (name == "Liezhuan") return level >= s.unlockLiezhuanLevel && stage >= s.unlockLiezhuanLevelId;
  if (name == "bazhentu") return level >= s.unlockBaGuaLevel && stage >= s.unlockBaGuaLevelId;
  return true;
}

// A missing holder turns off the dots it would answer for, and a missing player turns off
// GuoGuan's.
void NimblyHuoDongBottomView::ShowHints(const NimblyPlayerInfo* player) {
  NimblyHttpWrapper* h = Holder();
  auto dot = [](plat::SceneObject* tab, bool on) {
    // The dot is the tab's first child; a tab without children is skipped, because GetChild(0)
    // would have nothing to return.
    if (tab && tab->childCount() > 0) tab->GetChild(0)->SetActive(on);
  };
  dot(hengSaoObj.get(), h && h->NimblyHasHengSao());
  dot(alwaysAttackObj.get(), h && h->NimblyHasAlwaysAttack());
  dot(qunXiongObj.get(), h && h->NimblyHasQunXiong());
  dot(moWangObj.get(), h && h->NimblyHasMoWang());
  dot(xianRenObj.get(), h && h->NimblyHasXianRen());
  dot(huBaoObj.get(), h && h->NimblyHasHuBao());
  dot(tongTianObj.get(), h && h->NimblyHasTongTian());
  dot(GuoGuanObj.get(), player && !player->guoGuanRewarded);
  // The biographies' and the array's dots stay as the asset has them.
}

// ---- clicks ----

void NimblyHuoDongBottomView::OnTabNimblyClick(NimblyEHuoDongType mode, plat::SceneObject* sender) {
  UIController* ctrl = UIController::instance();
  const auto tab = NimblyHuoDongTabOf(static_cast<int32_t>(mode));
  // A click on the tab of the window already open is ignored, so that window is not reopened over
  // itself.
  if (!ctrl || !tab || ctrl->currentWindow == tab->window) return;
  NimblyHttpWrapper* h = Holder();
  const auto player = h ? h->NimblyPlayerInfo() : nullptr;
  const auto sys = h ? h->NimblySysInfo() : nullptr;
  if (!player || !sys) {
    plat::EngineLog::Warning("huodongbottom: no player or server settings cached; the tab does nothing");
    return;
  }
  const TabClick click = ClickOf(mode);
  const int32_t needed = click.threshold ? click.threshold(*sys) : 0;
  // The needed level itself is enough: with 30 needed, level 29 gets the refusal text filled with
  // 30, and level 30 goes on.
  if (player->Level < needed) return Toast(LocalisedFormat(click.refusal, needed));
  // The tab's stage test: only HengSao's click looks at the stage.
  if (mode == Mode::HengSao && h->CurrentLevelId() < sys->huodongLevelId)
    return Toast(LocalisedFormat("hengsaoClickLevelId", NimblyCheckStatusHelper::NimblyLevelTitle(sys->huodongLevelId)));
  // Stays empty for every mode but liezhuan, and there too unless a hint is showing. `hinting` may
  // be an unset function, so it is tested before it is called.
  UIManager::Pars pars = std::nullopt;
  if (mode == Mode::liezhuan) {
    const auto& hinting = NavigationSeams::Current().isHinting;
    if (hinting && hinting()) pars = plat::ValueArray{plat::Value(std::string(kGuideWuJiang))};
  }
  const std::string window(tab->window);
  // The current window's manager makes the change when there is one; otherwise the controller does
  // it directly with the same arguments.
  UIManager* current = ctrl->uiManager.get();
  if (click.transTo) {
    if (current)
      current->NimblyTransTo(sender, window, std::move(pars), click.before3D, nullptr);
    else
      ctrl->TransTo(sender, window, std::move(pars), click.before3D, nullptr);
    return;
  }
  if (current)
    current->NimblyChangeWindow(sender, window, std::move(pars), click.before3D, nullptr);
  else
    ctrl->ChangeWindow(sender, window, std::move(pars), click.before3D, nullptr);
}

// The ten handlers differ only in the mode they pass; they are separate members so that kHandlers
// can point to them.
void NimblyHuoDongBottomView::OnHengSaoNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::HengSao, s); }
void NimblyHuoDongBottomView::OnAlwaysAttackNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::AlwaysAttack, s); }
void NimblyHuoDongBottomView::OnQunXiongNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::QunXiong, s); }
void NimblyHuoDongBottomView::OnMoWangNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::MoWang, s); }
void NimblyHuoDongBottomView::OnHuBaoNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::HuBao, s); }
void NimblyHuoDongBottomView::OnTongTianNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::TongTian, s); }
void NimblyHuoDongBottomView::OnXianRenNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::XianRen, s); }
void NimblyHuoDongBottomView::OnGuoGuanNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::GuoGuan, s); }
void NimblyHuoDongBottomView::OnliezhuanNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::liezhuan, s); }
void NimblyHuoDongBottomView::OnBaZhenTuNimblyClick(plat::SceneObject* s) { OnTabNimblyClick(Mode::BaZhenTu, s); }

// Going home has no level or stage test. As with the tabs, the current window's manager is
// preferred over the controller.
void NimblyHuoDongBottomView::OnHomeNimblyClick(plat::SceneObject* sender) {
  UIController* ctrl = UIController::instance();
  if (!ctrl) return;
  if (UIManager* current = ctrl->uiManager.get())
    current->NimblyReturnHome(sender, nullptr);
  else
    ctrl->ReturnHome(sender, nullptr);
}
