// The wise-skill window's own behaviour: opening over the cached states, the list and the current
// skill, activation, the activation success view and the fight gain, intensifying, advancing, the
// item source, the rules and the tutorial's locator.
#include <algorithm>

#include "core/Format.h"
#include "core/MyTween.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/SkeletonAnimation.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "resources/NimblyAtlasHelper.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblySelectedWiseSkillPanel.h"
#include "ui/NimblyStarHelper.h"
#include "ui/NimblyWiseSkillDescriptionPanel.h"
#include "ui/NimblyWiseSkillIntesifyItem.h"
#include "ui/NimblyWiseSkillItem.h"
#include "ui/NimblyWiseSkillTbl.h"
#include "ui/NimblyWiseskillActiveSuccessPanel.h"
#include "ui/NimblyWiseskillAdvanceSuccessPanel.h"
#include "ui/WiseSkillIntensifySuccessPanel.h"
#include "ui/WiseSkillList.h"
#include "ui/WiseSkillNimblyUIManager.h"
#include "ui/detail/WiseSkillDropGuide.h"

namespace {

// Paths below the window's root, resolved once in NimblyInitOther. A path that finds nothing
// leaves its skeleton null, and PlayOnce then skips the animation.
constexpr const char* kActiveLog = "Window/ActiveSuccessPanel/Window/content/Activelog/Activelog";
constexpr const char* kUpgradeLog = "Window/AdvanceSuccessPanel/Window/Upgradelog/Upgradelog";
constexpr const char* kIntensifyLog = "Window/IntensifySuccessPanel/success/content/LevelUp/Uplog";

float RealNow() { return plat::Engine::Exists() ? plat::Engine::Current().clock().realtimeSinceStartup() : 0.0f; }

plat::ui::SkeletonAnimation* SkeletonAt(plat::SceneObject* root, const char* path) {
  plat::SceneObject* o = root ? root->Find(path) : nullptr;
  return o ? o->GetComponent<plat::ui::SkeletonAnimation>() : nullptr;
}

void PlayOnce(plat::ui::SkeletonAnimation* a) {
  if (a) a->SetAnimation(0, WiseSkillNimblyUIManager::kSuccessAnimation, false);
}

// Returns the first entry with this skillId, or null for a null list or no match; null entries are
// skipped. The result shares the listed record, so the reply handlers can copy new values into it
// and change the cache itself.
std::shared_ptr<WiseSkillPassiveInfo> PassiveOf(const std::vector<std::shared_ptr<WiseSkillPassiveInfo>>* list,
                                                const std::string& skillId) {
  if (!list) return nullptr;
  for (const auto& p : *list)
    if (p && p->skillId == skillId) return p;
  return nullptr;
}

}  // namespace

// ---- the window ----

void WiseSkillNimblyUIManager::Toast(const std::string& key) {
  // The localisation hook may be unset; the key itself is then shown as the message.
  ShowRefusal(SysDelegate::getLocalStr ? SysDelegate::getLocalStr(key) : key);
}

// Children are found by their position in the "objects" and "labels" lists, so reordering those
// lists in the layout would bind the wrong parts here. Components are added only where the object
// does not already carry one, which keeps a panel configured in the scene.
void WiseSkillNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  if (auto* lists = o->GetComponent<plat::ui::WidgetLists>()) {
    // Callbacks hold the window through a LiveRef and ask for it again at each call, doing nothing
    // when it yields null. Capturing the raw pointer instead would leave it dangling once the
    // window is destroyed.
    plat::LiveRef<WiseSkillNimblyUIManager> self(this);
    if (plat::SceneObject* l = lists->ObjectAt("objects", 0)) {
      auto* list = l->GetOrAddComponent<WiseSkillList>();
      list->OnDetailNimblyClick([self](const std::shared_ptr<NimblyWiseSkillData>& data) {
        if (WiseSkillNimblyUIManager* w = self.get()) w->OnWiseSkillItemNimblyClick(data);
      });
      _wiseSkillList = list;
    }
    if (plat::SceneObject* p = lists->ObjectAt("objects", 1))
      _selectedWiseSkillPanel = p->GetOrAddComponent<NimblySelectedWiseSkillPanel>();
    _intensifyWindow = lists->ObjectAt("objects", 2);
    _intemsifyItemsParent = lists->ObjectAt("objects", 3);
    _activeSuccessPanel = lists->ObjectAt("objects", 4);
    _advanceSuccessPanel = lists->ObjectAt("objects", 5);
    fightAddPanel = lists->ObjectAt("objects", 7);
    fightAdd = lists->At<plat::ui::Label>("labels", 0);
    if (plat::SceneObject* a = _activeSuccessPanel.get())
      if (!a->GetComponent<NimblyWiseskillActiveSuccessPanel>()) a->AddComponent<NimblyWiseskillActiveSuccessPanel>();
    if (plat::SceneObject* a = _advanceSuccessPanel.get())
      if (!a->GetComponent<NimblyWiseskillAdvanceSuccessPanel>()) a->AddComponent<NimblyWiseskillAdvanceSuccessPanel>();
    if (plat::SceneObject* i = lists->ObjectAt("objects", 6)) {
      auto* panel = i->GetComponent<WiseSkillIntensifySuccessPanel>();
      _intensifySuccessPanel = panel ? panel : i->AddComponent<WiseSkillIntensifySuccessPanel>();
    }
  }
  // These lookups start at the window's root and do not need the widget lists, so they run even
  // when the lists are absent.
  activeSkeleton = SkeletonAt(o, kActiveLog);
  upgradeSkeleton = SkeletonAt(o, kUpgradeLog);
  intensifySkeleton = SkeletonAt(o, kIntensifyLog);
  if (plat::SceneObject* w = _intensifyWindow.get()) w->SetActive(false);
}

// The finish callback is reported on each path: at once when there is no cache, and from the asset
// callback whether or not the window still exists. It sits in a shared pointer because both the
// early return and the callback need it after the move. The list and the cells are built only
// after their assets have been requested through the cache.
void WiseSkillNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  plat::LiveRef<WiseSkillNimblyUIManager> self(this);
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return (*done)();
  cache->CacheAssets(false, NimblygroupName(), nullptr,
                     [self, done] {
                       WiseSkillNimblyUIManager* w = self.get();
                       if (!w) return (*done)();
                       w->ShowCached();
                       w->MakeIntensifyCells();
                       (*done)();
                     },
                     {WiseSkillList::kAsset, NimblyWiseSkillIntesifyItem::kAsset});
}

void WiseSkillNimblyUIManager::ShowCached() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const auto& resp = h ? h->NimblyCheckWiseSkillResp() : nullptr;
  if (resp) {
    // These two members point into the response's own vectors and are not copies. Sorting or
    // appending through them therefore changes the cached response, and they are valid only as
    // long as that response object lives.
    _wiseSkillPassiveInfo = &resp->wiseSkillPassDatas;
    _wiseSkillDatas = &resp->wiseSkillDatas;
    ShowList();
    if (!_wiseSkillDatas->empty()) {
      // ShowList has sorted the vector by now, so front() is the entry with the lowest rank.
      // Taking it before the sort could select a different skill from the one at the top of the
      // list.
      CurrentWiseSkill(_wiseSkillDatas->front());
      if (WiseSkillList* list = _wiseSkillList.get()) list->NimblyCheckedValue(_wiseSkillDatas->front());
    }
    plat::EngineLog::Info("_wiseSkillDatas.Count = " + std::to_string(_wiseSkillDatas->size()));
  }
}

// Replays a click on the current skill, which rebinds the panel and sets oldLevel; ShowCached
// selects a skill without setting that level. With no current skill the first cached one is taken,
// and with no cached skills nothing is bound.
void WiseSkillNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  if (!_currentSkill && _wiseSkillDatas && !_wiseSkillDatas->empty()) _currentSkill = _wiseSkillDatas->front();
  if (_currentSkill) OnWiseSkillItemNimblyClick(_currentSkill);
}

// Sorts the cached vector in place, by ascending rank. Being stable, it leaves skills of equal
// rank in their previous order, so rows do not swap between refreshes. A null entry counts as rank
// 0.
void WiseSkillNimblyUIManager::SortList() {
  if (!_wiseSkillDatas) return;
  std::stable_sort(_wiseSkillDatas->begin(), _wiseSkillDatas->end(), [](const auto& a, const auto& b) {
    return (a ? NimblyWiseSkillTbl::RankID(*a) : 0) < (b ? NimblyWiseSkillTbl::RankID(*b) : 0);
  });
}

void WiseSkillNimblyUIManager::ShowList() {
  SortList();
  WiseSkillList* list = _wiseSkillList.get();
  if (!list || !_wiseSkillDatas) return;
  // The list receives its own vector of the same shared records, so a later sort of the cache does
  // not move its rows until ShowList runs again.
  list->UpdateList(std::vector<std::shared_ptr<NimblyWiseSkillData>>(*_wiseSkillDatas), 0, false);
  list->Reposition();
}

// Pairs the skill with its passive record, looked up by skillId in the cached list, and hands both
// to the panel. The passive part is null when the list has no such entry, so reply handlers must
// store new passive data before they call this.
void WiseSkillNimblyUIManager::CurrentWiseSkill(const std::shared_ptr<NimblyWiseSkillData>& data) {
  _currentSkill = data;
  _curWiseSkillInfo.skillData = data;
  _curWiseSkillInfo.skillPassiveInfo = data ? PassiveOf(_wiseSkillPassiveInfo, data->skillId) : nullptr;
  if (NimblySelectedWiseSkillPanel* p = _selectedWiseSkillPanel.get()) p->NimblyDoBindValue(_curWiseSkillInfo);
}

void WiseSkillNimblyUIManager::OnWiseSkillItemNimblyClick(const std::shared_ptr<NimblyWiseSkillData>& data) {
  if (!data) return;
  // This is the baseline that the intensify reply compares with to tell whether the skill gained a
  // level.
  oldLevel = data->intensifyLevel;
  CurrentWiseSkill(data);
}

// Refreshes the whole list first, since a changed state can alter the sort order. A null state
// stops there and keeps the current selection. Otherwise oldLevel is overwritten, so any
// comparison with the former level has to come before this call.
void WiseSkillNimblyUIManager::NimblyUpdateWiseSkillInfo(const std::shared_ptr<NimblyWiseSkillData>& state) {
  ShowList();
  if (!state) return;
  oldLevel = state->intensifyLevel;
  CurrentWiseSkill(state);
}

// Only state 0 qualifies, and the package must hold at least the required number: with
// activateItemNum 10, holding 10 passes and holding 9 does not. A skill without a definition is
// refused.
bool WiseSkillNimblyUIManager::CheckWiseSkillIsCanActive(const NimblyWiseSkillData& data) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || data.state != 0) return false;
  auto def = h->NimblyGetWiseSkill(data.skillId);
  return def && h->NimblyGetPackageItemNum(def->activateItemId) >= def->activateItemNum;
}

// Picks the first row, in list order, whose skill can be activated now. If none can, the first row
// is returned so that the guide still has a target; the result is null when there is no list or no
// row.
plat::SceneObject* WiseSkillNimblyUIManager::CheckWiseSkillObj() {
  WiseSkillList* list = _wiseSkillList.get();
  if (!list) return nullptr;
  const std::vector<plat::SceneObject*> items = list->NimblyItems();
  for (plat::SceneObject* o : items) {
    auto* row = o ? o->GetComponent<NimblyWiseSkillItem>() : nullptr;
    if (row && row->NimblyValue() && CheckWiseSkillIsCanActive(*row->NimblyValue())) return o;
  }
  return items.empty() ? nullptr : items.front();
}

void WiseSkillNimblyUIManager::OnAddBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !_currentSkill) return;
  auto def = h->NimblyGetWiseSkill(_currentSkill->skillId);
  // The window gets the activation item's id, or an empty string when the skill has no definition.
  NimblyShowWindow(sceneObject(), wiseskill_detail::kDropGuideWindow,
                   plat::ValueArray{plat::Value(def ? def->activateItemId : std::string()), plat::Value(int32_t{0})}, true,
                   nullptr);
}

void WiseSkillNimblyUIManager::OnRuleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<WiseSkillNimblyUIManager> self(this);
  // The view handed back is kept in _ruleObj and passed in on the next click. A null view does not
  // overwrite the one already kept.
  NimblyRuleView::ShowRuleView(sceneObject(), _ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (WiseSkillNimblyUIManager* w = self.get(); w && view) w->_ruleObj = view;
  });
}

void WiseSkillNimblyUIManager::OnActiveBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !_currentSkill) return;
  auto def = h->NimblyGetWiseSkill(_currentSkill->skillId);
  // A missing definition is answered in the same way as too few items, and no request is sent.
  if (!def || h->NimblyGetPackageItemNum(def->activateItemId) < def->activateItemNum) {
    Toast("e_tips_materialLack");
    return;
  }
  // Must be read before the request goes out, because ShowFightAdd measures the gain in the reply
  // against this value.
  oldFight = h->NimblyTopFight();
  plat::LiveRef<WiseSkillNimblyUIManager> self(this);
  h->NimblySendActiveWiseSkillReq(_currentSkill->skillId, [self](std::shared_ptr<NimblyActivateWiseSkillResp> resp) {
    WiseSkillNimblyUIManager* w = self.get();
    if (!w || !resp) return;
    // The reply's passive information replaces the cached one of the skill, in place.
    if (resp->wiseSkillPassiveInfo && w->_currentSkill) {
      // When the skill has no cached passive yet, the reply's record is appended instead. Either
      // way this precedes NimblyUpdateWiseSkillInfo, whose lookup would otherwise bind the panel
      // to the old passive or to none.
      if (auto cached = PassiveOf(w->_wiseSkillPassiveInfo, w->_currentSkill->skillId))
        plat::proto::CopyFrom(*cached, *resp->wiseSkillPassiveInfo);
      else if (w->_wiseSkillPassiveInfo)
        w->_wiseSkillPassiveInfo->push_back(resp->wiseSkillPassiveInfo);
    }
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    // The holder's record is preferred and the reply's own is the fallback. If the reply has no
    // skill data, both are null and the update below only refreshes the list.
    std::shared_ptr<NimblyWiseSkillData> state =
        holder && resp->wiseSkillData ? holder->NimblyGetWiseskillData(resp->wiseSkillData->skillId) : nullptr;
    w->NimblyUpdateWiseSkillInfo(state ? state : resp->wiseSkillData);
    if (plat::SceneObject* p = w->_activeSuccessPanel.get()) p->SetActive(true);
    PlayOnce(w->activeSkeleton.get());
    // Matters when the reply carried no skill data: NimblyUpdateWiseSkillInfo has then returned
    // before setting oldLevel.
    if (w->_currentSkill) w->oldLevel = w->_currentSkill->intensifyLevel;
    w->ShowFightAdd();
    if (plat::SceneObject* p = w->_activeSuccessPanel.get())
      if (auto* view = p->GetComponent<NimblyWiseskillActiveSuccessPanel>(); view && w->_currentSkill)
        view->NimblyBindValue(w->_currentSkill->skillId);
  });
}

// Closes both the activation and the advance success views, so the one handler serves either of
// them.
void WiseSkillNimblyUIManager::OnConfirmBtnNimblyClick(plat::SceneObject*) {
  if (plat::SceneObject* p = _activeSuccessPanel.get()) p->SetActive(false);
  if (plat::SceneObject* p = _advanceSuccessPanel.get()) p->SetActive(false);
}

// Relies on oldFight having been stored before the request. Going from 12000 to 12500 shows
// "+500"; an equal or lower value shows nothing. Without a holder newFight takes the old value, so
// nothing is shown either.
void WiseSkillNimblyUIManager::ShowFightAdd() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  newFight = h ? h->NimblyTopFight() : oldFight;
  if (newFight <= oldFight) return;
  // A second gain can arrive while the first is still rising. Stopping the earlier routine keeps
  // two of them from moving and hiding the same panel.
  StopRoutine(kFightAddRoutine);
  StartRoutine(kFightAddRoutine, FightAdd(newFight - oldFight));
}

// A coroutine that shows the gain, lifts the panel frame by frame and then hides it. The panel is
// fetched again after each yield because it may be gone by the next frame. A routine stopped
// midway never reaches the final hide; the one that replaces it takes the panel over.
plat::Routine WiseSkillNimblyUIManager::FightAdd(int64_t gain) {
  plat::SceneObject* panel = fightAddPanel.get();
  if (!panel) co_return;
  panel->SetActive(true);
  if (plat::ui::Label* l = fightAdd.get()) l->SetText("+" + std::to_string(gain));
  // On real time: the gain rises while the game is paused too.
  const float start = RealNow();
  // The first pass uses t = 0, so the panel is put at its start position before the first wait.
  // The easing gets t in elapsed seconds, not as a fraction of kFightAddSeconds, so changing that
  // constant also changes how far along the curve the panel gets.
  for (float t = 0; t < kFightAddSeconds; t = RealNow() - start) {
    if (plat::SceneObject* p = fightAddPanel.get()) p->SetLocalPosition({0, LocalUtils::Animations::MyTween::EaseOutBack(0, kFightAddHeight, t), 0});
    co_yield plat::NextFrame();
  }
  if (plat::SceneObject* p = fightAddPanel.get()) p->SetActive(false);
}

// ---- intensifying ----

std::vector<std::shared_ptr<NimblyIntensifyItem>> WiseSkillNimblyUIManager::IntensifyEntries() const {
  // Builds the order in which the cells are filled: the skill's own fragment first, whatever its
  // exp, then the response's items by ascending exp. A fragment worth 50 with items worth 100, 20
  // and 20 gives 50, 20, 20, 100.
  std::vector<std::shared_ptr<NimblyIntensifyItem>> out;
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !_currentSkill) return out;
  if (auto def = h->NimblyGetWiseSkill(_currentSkill->skillId)) {
    auto piece = std::make_shared<NimblyIntensifyItem>();
    piece->itemId = def->fragmentItemId;
    piece->exp = def->fragmentExp;
    out.push_back(piece);
  }
  if (const auto& resp = h->NimblyCheckWiseSkillResp()) {
    // Sorting this separate vector leaves the cached response in its own order, and dropping null
    // entries first lets the comparison dereference both sides.
    std::vector<std::shared_ptr<NimblyIntensifyItem>> items;
    for (const auto& i : resp->intensifyItems)
      if (i) items.push_back(i);
    std::stable_sort(items.begin(), items.end(), [](const auto& a, const auto& b) { return a->exp < b->exp; });
    out.insert(out.end(), items.begin(), items.end());
  }
  return out;
}

// Lays out three columns 160 apart and rows 140 apart, the last row holding two cells. The cells
// are created once and afterwards only rebound.
void WiseSkillNimblyUIManager::MakeIntensifyCells() {
  static constexpr plat::Vec3 kPositions[kIntensifyCells] = {{-160, 170, 0}, {0, 170, 0},  {160, 170, 0},
                                                             {-160, 30, 0},  {0, 30, 0},   {160, 30, 0},
                                                             {-160, -110, 0}, {0, -110, 0}};
  ObjectCache* cache = ObjectCache::instance();
  // A filled vector means the cells exist; without this check a second call would stack another
  // set on the same positions.
  if (!cache || !_wiseSkillIntesifyItems.empty()) return;
  plat::LiveRef<WiseSkillNimblyUIManager> self(this);
  for (const plat::Vec3& at : kPositions) {
    plat::SceneObject* o = cache->CreateObject(NimblyWiseSkillIntesifyItem::kAsset, true, _intemsifyItemsParent.get());
    // Cells made before a failed creation stay usable, since BindIntensifyCells goes by the
    // vector's size and not by kIntensifyCells.
    if (!o) break;
    o->SetLocalPosition(at);
    o->SetLocalScale(plat::Vec3::One());
    auto* cell = o->AddComponent<NimblyWiseSkillIntesifyItem>();
    cell->DoOnIntensifyItemNimblyClick = [self](const std::shared_ptr<NimblyIntensifyItem>& item,
                                                NimblyWiseSkillIntesifyItem* c) {
      if (auto* w = self.get()) w->OnIntensifyItemNimblyClick(item, c);
    };
    _wiseSkillIntesifyItems.emplace_back(cell);
  }
}

// Entry i goes to cell i, so five entries fill cells 0 to 4 and hide 5 to 7. It runs when the
// window opens and again after a bulk intensify, because the entries depend on the current skill.
void WiseSkillNimblyUIManager::BindIntensifyCells() {
  // Cells beyond the entries the server offers stay hidden.
  const auto entries = IntensifyEntries();
  for (size_t i = 0; i < _wiseSkillIntesifyItems.size(); ++i) {
    NimblyWiseSkillIntesifyItem* cell = _wiseSkillIntesifyItems[i].get();
    if (!cell) continue;
    cell->sceneObject()->SetActive(i < entries.size());
    if (i < entries.size()) cell->NimblyBindValue(entries[i]);
  }
}

void WiseSkillNimblyUIManager::OnIntensifyBtnNimblyClick(plat::SceneObject*) {
  if (plat::SceneObject* w = _intensifyWindow.get()) w->SetActive(true);
  BindIntensifyCells();
}

void WiseSkillNimblyUIManager::CloseIntensifyWindow() {
  if (plat::SceneObject* w = _intensifyWindow.get()) w->SetActive(false);
}
void WiseSkillNimblyUIManager::OnCloseIntesifyWindowBtnNimblyClick(plat::SceneObject*) { CloseIntensifyWindow(); }
void WiseSkillNimblyUIManager::OnIntesifyWindowShadeBtnNimblyClick(plat::SceneObject*) { CloseIntensifyWindow(); }
void WiseSkillNimblyUIManager::OnIntesifySuccessShadeBtnNimblyClick(plat::SceneObject*) {
  if (auto* p = _intensifySuccessPanel.get()) p->sceneObject()->SetActive(false);
}
void WiseSkillNimblyUIManager::OnLevelupCloseNimblyClick(plat::SceneObject* sender) {
  OnIntesifySuccessShadeBtnNimblyClick(sender);
}

void WiseSkillNimblyUIManager::OnIntensifyItemNimblyClick(const std::shared_ptr<NimblyIntensifyItem>& item,
                                                          NimblyWiseSkillIntesifyItem* cell) {
  NimblyIntensifyWiseSkill(EIntensifyReqType::Single, item, cell);
}

// Sends the request for one item or for a bulk type and applies the reply. Bulk callers pass a
// null item and cell, so the item id goes out empty and the type alone tells what to do. The enum
// is sent as its number, so its values are part of the request.
void WiseSkillNimblyUIManager::NimblyIntensifyWiseSkill(EIntensifyReqType levelUpType,
                                                        const std::shared_ptr<NimblyIntensifyItem>& item,
                                                        NimblyWiseSkillIntesifyItem* cell) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !_currentSkill) return;
  // Taken before sending, as ShowFightAdd needs the value from before the level gain.
  oldFight = h->NimblyTopFight();
  plat::LiveRef<WiseSkillNimblyUIManager> self(this);
  plat::LiveRef<NimblyWiseSkillIntesifyItem> clicked(cell);
  h->NimblySendIntensifyWiseSkillReq(
      _currentSkill->skillId, item ? item->itemId : std::string(), static_cast<int32_t>(levelUpType),
      [self, clicked, item, levelUpType](std::shared_ptr<NimblyIntensifyWiseSkillResp> resp) {
        WiseSkillNimblyUIManager* w = self.get();
        if (!w || !resp || !resp->wiseSkillData) return;
        // Without the localisation hook the key itself serves as the format string.
        const std::string format = SysDelegate::getLocalStr ? SysDelegate::getLocalStr("wiseSkillIntensify_totalAddExp")
                                                            : std::string("wiseSkillIntensify_totalAddExp");
        ShowRefusal(StringFormatArgs(format, resp->totalAddExp));
        NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
        const std::string id = resp->wiseSkillData->skillId;
        // A gained level is seen by comparing the stored level with the reply's: 4 against 5 opens
        // the success view, while 4 against 4 leaves just the exp message. This has to stay ahead
        // of NimblyUpdateWiseSkillInfo, which sets oldLevel to the new level and would make the
        // test fail.
        if (w->oldLevel < resp->wiseSkillData->intensifyLevel) {
          if (resp->wiseSkillPassiveInfo) {
            if (auto cached = PassiveOf(w->_wiseSkillPassiveInfo, id))
              plat::proto::CopyFrom(*cached, *resp->wiseSkillPassiveInfo);
            else if (w->_wiseSkillPassiveInfo)
              w->_wiseSkillPassiveInfo->push_back(resp->wiseSkillPassiveInfo);
          }
          if (auto* p = w->_intensifySuccessPanel.get()) {
            p->sceneObject()->SetActive(true);
            p->NimblyBindValue(id);
          }
          PlayOnce(w->intensifySkeleton.get());
          w->ShowFightAdd();
        }
        auto state = holder ? holder->NimblyGetWiseskillData(id) : nullptr;
        w->NimblyUpdateWiseSkillInfo(state ? state : resp->wiseSkillData);
        // A single use touches one item, so just the clicked cell is bound again, if it still
        // exists. A bulk request may have used several items, so all cells are rebound.
        if (levelUpType == EIntensifyReqType::Single) {
          if (auto* c = clicked.get()) c->NimblyBindValue(item);
        } else {
          w->BindIntensifyCells();
        }
        // The window stays open only while the skill is in state 1; a reply that moves it to
        // another state closes the window.
        if (w->_currentSkill && w->_currentSkill->state != 1) w->CloseIntensifyWindow();
      });
}

// Shared path of the two bulk buttons, with three outcomes: a refusal when no entry is held, an
// immediate request when the skill's own fragment is held, and otherwise a question first.
void WiseSkillNimblyUIManager::IntensifyAll(EIntensifyReqType type, const char* tipsKey) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !_currentSkill) return;
  const auto entries = IntensifyEntries();
  bool any = false;
  for (const auto& e : entries) any = any || h->NimblyGetPackageItemNum(e->itemId) > 0;
  if (!any) {
    Toast("wiseSkill_materialLack");
    return;
  }
  auto def = h->NimblyGetWiseSkill(_currentSkill->skillId);
  // Holding 2 fragments sends at once. Holding 0 fragments but 3 of another item reaches the alert
  // below, so the player confirms before a request that has only those other items to draw on.
  if (def && h->NimblyGetPackageItemNum(def->fragmentItemId) > 0) {
    NimblyIntensifyWiseSkill(type, nullptr, nullptr);
    return;
  }
  const auto text = [](const std::string& key) { return SysDelegate::getLocalStr ? SysDelegate::getLocalStr(key) : key; };
  plat::LiveRef<WiseSkillNimblyUIManager> self(this);
  NimblyShowAlertView(
      text("wiseSkill_tips"), text(tipsKey), text("cancel"),
      [self] {
        // Cancelling closes the intensify window as well as declining the request.
        if (auto* w = self.get()) w->CloseIntensifyWindow();
      },
      text("sure"),
      [self, type] {
        if (auto* w = self.get()) w->NimblyIntensifyWiseSkill(type, nullptr, nullptr);
      },
      false);
}

void WiseSkillNimblyUIManager::OnLevelUpOnceBtnNimblyClick(plat::SceneObject*) {
  IntensifyAll(EIntensifyReqType::LevelUpOnce, "wiseSkill_levelUpOnceTips");
}

void WiseSkillNimblyUIManager::OnOneKeyIntensifyBtnNimblyClick(plat::SceneObject*) {
  IntensifyAll(EIntensifyReqType::OneKeyIntensify, "wiseSkill_oneKeyIntensifyTips");
}

// ---- advancing ----

void WiseSkillNimblyUIManager::OnAdvanceBtnNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h || !_currentSkill) return;
  // A null cost means there is no further advance; that case is only logged and the player sees no
  // message.
  auto cost = h->NimblyGetWiseSkillAdvanceConsume(*_currentSkill);
  if (!cost) {
    plat::EngineLog::Info("Max advance level");
    return;
  }
  // Both materials must suffice: needing 5 and 2 while holding 5 and 1 is refused.
  if (h->NimblyGetPackageItemNum(cost->consume1Id) < cost->consume1Num ||
      h->NimblyGetPackageItemNum(cost->consume2Id) < cost->consume2Num) {
    Toast("e_tips_materialLack");
    return;
  }
  // A copy by value, since the shared record may be updated in place when the reply arrives.
  // Keeping just the pointer could make the success view show the same values before and after.
  auto before = std::make_shared<NimblyWiseSkillData>(*_currentSkill);
  plat::LiveRef<WiseSkillNimblyUIManager> self(this);
  h->NimblySendAdvanceWiseSkillReq(_currentSkill->skillId, [self, before](std::shared_ptr<NimblyAdvanceWiseSkillResp> resp) {
    WiseSkillNimblyUIManager* w = self.get();
    if (!w || !resp || !resp->wiseSkillData) return;
    NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
    auto state = holder ? holder->NimblyGetWiseskillData(resp->wiseSkillData->skillId) : nullptr;
    // Has to run before the view is bound below, because _currentSkill supplies the "after" side
    // there.
    w->NimblyUpdateWiseSkillInfo(state ? state : resp->wiseSkillData);
    if (plat::SceneObject* p = w->_advanceSuccessPanel.get()) {
      p->SetActive(true);
      PlayOnce(w->upgradeSkeleton.get());
      if (auto* view = p->GetComponent<NimblyWiseskillAdvanceSuccessPanel>(); view && w->_currentSkill)
        view->NimblyBindValue(*before, *w->_currentSkill);
    }
  });
}

const UIHandlers& WiseSkillNimblyUIManager::Handlers() const {
  using W = WiseSkillNimblyUIManager;
  // Built on the first call and shared by all windows of this class, starting from the base
  // class's handlers. A new button handler has to be added here to be part of the table;
  // CheckWiseSkillObj is entered separately as a guide because it returns an object.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnActiveBtnNimblyClick)
                                      .NIMBLY_ON(W, OnConfirmBtnNimblyClick)
                                      .NIMBLY_ON(W, OnIntensifyBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCloseIntesifyWindowBtnNimblyClick)
                                      .NIMBLY_ON(W, OnIntesifyWindowShadeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnIntesifySuccessShadeBtnNimblyClick)
                                      .NIMBLY_ON(W, OnLevelupCloseNimblyClick)
                                      .NIMBLY_ON(W, OnLevelUpOnceBtnNimblyClick)
                                      .NIMBLY_ON(W, OnOneKeyIntensifyBtnNimblyClick)
                                      .NIMBLY_ON(W, OnAdvanceBtnNimblyClick)
                                      .NIMBLY_ON(W, OnAddBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                      .NIMBLY_GUIDE(W, CheckWiseSkillObj);
  return table;
}
