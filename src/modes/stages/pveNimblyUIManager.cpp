// The campaign window: its statics and the cursor rules, the set-up, the opening, the life cycle,
// the taps that open other windows and the fight start. The chapter map, the star boxes, the
// bubble and the moves between chapters are in pveNimblyUIManagerMap.cpp.
#include "modes/stages/pveNimblyUIManager.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "battle/windows/battleNimblyUIManager.h"
#include "core/AudioManager.h"
#include "core/Format.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "login/GenSDKHelper.h"
#include "ui/FingerMove.h"
#include "modes/stages/NimblyPVEDaGuanList.h"
#include "modes/stages/NimblyPVEStarRewardProp.h"
#include "modes/stages/NimblyPVEXiaoGuanItem.h"
#include "modes/stages/NimblyPvePopupPro.h"
#include "modes/stages/PveChapterRewardNimblyUIManager.h"
#include "modes/stages/ChapterModeSteps.h"
#include "modes/stages/StageWidgets.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleStarts.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRewardItemProp.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/UI3DFX.h"
#include "ui/UIController.h"

using namespace stages_detail;

namespace {

// A function-local static is built on first use, so it does not depend on initialisation order
// between source files. The cursor lives here and not in the window, so it outlasts any single
// window instance.
pveNimblyUIManager::Statics& StaticsSlot() {
  static pveNimblyUIManager::Statics statics;
  return statics;
}

CampaignWindowSeams& SeamsSlot() {
  static CampaignWindowSeams seams;
  return seams;
}

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }

// The comma-separated whole numbers of a cell; pieces that are no number are skipped.
std::vector<int32_t> Ids(const std::string& text) {
  // Splits at commas, trims spaces and tabs, and keeps the order and any duplicates. "3, 5,x,3"
  // gives 3, 5, 3.
  std::vector<int32_t> out;
  size_t start = 0;
  // The last piece sets start to size + 1, which ends the loop. With <= an empty text or a
  // trailing comma yields one blank piece, which is dropped below.
  while (start <= text.size()) {
    size_t end = text.find(',', start);
    if (end == std::string::npos) end = text.size();
    std::string piece = text.substr(start, end - start);
    // For a blank piece the search returns npos and the erase removes everything. The next line
    // then computes npos + 1, which wraps to 0, and erases from the start of an empty string,
    // which is valid.
    piece.erase(0, piece.find_first_not_of(" \t"));
    piece.erase(piece.find_last_not_of(" \t") + 1);
    int32_t id = 0;
    const char* first = piece.data();
    const char* last = first + piece.size();
    if (!piece.empty()) {
      auto [ptr, ec] = std::from_chars(first, last, id);
      // The whole piece must be consumed, so "12a" is rejected and not read as 12. A number too
      // large for 32 bits sets the error code and is dropped as well.
      if (ec == std::errc() && ptr == last) out.push_back(id);
    }
    start = end + 1;
  }
  return out;
}

}  // namespace

// ---- statics ----

CampaignWindowSeams& CampaignWindowSeams::Current() { return SeamsSlot(); }
void CampaignWindowSeams::Reset() { SeamsSlot() = CampaignWindowSeams(); }

pveNimblyUIManager::Statics& pveNimblyUIManager::statics() { return StaticsSlot(); }
// Replaces the whole object, including the memoised reward ids, so pointers returned earlier by
// NimblyGetRewardId must not be used after this.
void pveNimblyUIManager::ResetStatics() { StaticsSlot() = Statics(); }

// Resets the chapter and stage only; the difficulty and the other statics keep their values.
void pveNimblyUIManager::ClearCursor() {
  Statics& s = statics();
  s.currentDaGuan = 0;
  s.currentXiaoGuan = 0;
}

void pveNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry& types = plat::TypeRegistry::Instance();
  types.Register<pveNimblyUIManager>("pveNimblyUIManager");
  // The reward window is registered here too, so one call covers both types.
  PveChapterRewardNimblyUIManager::RegisterWindowType();
}

// After a lost campaign battle. Elite: at stage 1 of the furthest open chapter the cursor moves to
// stage 4 of the chapter whose id is one lower (which may be a chapter of another difficulty);
// in another chapter it stays. Normal: at stage 1 of the chapter after the progress chapter it moves
// to stage 10 of the chapter before; in a chapter other than the progress chapter it stays.
// Otherwise the stage drops by one while above 1, whichever stage was fought.
void pveNimblyUIManager::BackXiaoGuan() {
  // NimblyStartFightClick may move the cursor on before the battle is fought, and this steps it
  // back. With normal progress at chapter 5, 6/1 becomes 5/10, 5/7 becomes 5/6, and 4/3 stays.
  Statics& s = statics();
  if (s.currentModel != 0) {
    if (s.currentDaGuan != s.currentHardDaGuan) return;
    if (s.currentXiaoGuan == 1) {
      s.currentDaGuan -= 1;
      s.currentXiaoGuan = 4;
      return;
    }
  } else {
    NimblyHttpWrapper* h = Holder();
    const int32_t progress = h ? h->NimblyCurrentDaGuanIndex() : 0;
    if (s.currentDaGuan == progress + 1 && s.currentXiaoGuan == 1) {
      s.currentDaGuan -= 1;
      s.currentXiaoGuan = 10;
      return;
    }
    if (s.currentDaGuan != progress) return;
  }
  // Reached only when the cursor is in the furthest open elite chapter or the normal progress
  // chapter. Stage 1 stays 1, so the stage never drops to 0 here.
  if (s.currentXiaoGuan > 1) s.currentXiaoGuan -= 1;
}

bool pveNimblyUIManager::NimblyCheckShowDialog() {
  NimblyHttpWrapper* h = Holder();
  // The flag is raised by NimblyStartFightClick at the last stage of a chapter. Comparing chapters
  // keeps it from counting while the cursor is on any other chapter.
  return statics().showDaguan && h && statics().currentDaGuan == h->NimblyCurrentDaGuanIndex();
}

// ---- set-up ----

const UIHandlers& pveNimblyUIManager::Handlers() const {
  using W = pveNimblyUIManager;
  // Built once and shared by all instances. ShowHint is entered as a guide condition and not as a
  // click handler.
  static const UIHandlers table = UIHandlers::Of<W>(BaseNimblyUIManager::Handlers())
                                      .NIMBLY_ON(W, OnLeftBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnPassRewardBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleBtnNimblyClick)
                                      .NIMBLY_GUIDE(W, ShowHint);
  return table;
}

// Caches the widgets by position in the window's lists, then attaches components and callbacks to
// their children. The indices are a contract with the window layout: reordering a list there needs
// the same change here.
void pveNimblyUIManager::NimblyInitOther() {
  resetTopWindow = true;
  plat::SceneObject* o = sceneObject();
  title = At<plat::ui::Label>(o, "labels", 0);
  currentStar = At<plat::ui::Label>(o, "labels", 1);
  needStar = At<plat::ui::Label>(o, "labels", 2);
  btnDesc1 = At<plat::ui::Label>(o, "labels", 3);
  btnDesc2 = At<plat::ui::Label>(o, "labels", 4);
  nextUnlock = At<plat::ui::Label>(o, "labels", 5);
  passRewardProgress = At<plat::ui::Sprite>(o, "sprites", 0);
  chapterRewardBtnSprite = At<plat::ui::Sprite>(o, "sprites", 1);
  ditu = At<plat::ui::Texture>(o, "textures", 0);
  xiaoguans = ObjectAt(o, "objects", 0);
  eliteXiaoguans = ObjectAt(o, "objects", 1);
  normalRewardPanel = ObjectAt(o, "objects", 2);
  specialRewardPanel = ObjectAt(o, "objects", 3);
  dropDown = ObjectAt(o, "objects", 4);
  nextRewardPanel = ObjectAt(o, "objects", 5);
  nextRewardContent = ObjectAt(o, "objects", 6);
  nextRewardArrow = ObjectAt(o, "objects", 7);
  passRewardBtn = ObjectAt(o, "objects", 8);
  activityObj = ObjectAt(o, "objects", 9);
  soulWeekActivity = ObjectAt(o, "objects", 10);
  leftFX = At<UI3DFX>(o, "effects", 0);
  rightFX = At<UI3DFX>(o, "effects", 1);
  activeFx = At<UI3DFX>(o, "effects", 2);
  soulFx = At<UI3DFX>(o, "effects", 3);
  chapterRewardBtnFx = At<UI3DFX>(o, "effects", 4);
  bottomList = ObjectAt(o, "bars", 0);
  // Every callback below captures this live reference and tests it, so a late tap or swipe on a
  // child does nothing once the window is gone.
  plat::LiveRef<pveNimblyUIManager> self(this);

  // The stage buttons.
  auto stageTap = [self](const std::shared_ptr<NimblyXiaoGuan>& stage) {
    if (pveNimblyUIManager* w = self.get()) w->OnXiaoGuanNimblyClick(stage);
  };
  auto buttons = [&](plat::SceneObject* root, std::vector<plat::LiveRef<NimblyPVEXiaoGuanItem>>& into) {
    // Clearing first and using GetOrAddComponent lets the set-up run again without duplicate
    // entries or components. A missing root leaves an empty list.
    into.clear();
    if (!root) return;
    for (plat::SceneObject* c : root->children()) {
      // Normal and elite buttons share one tap handler, which tells them apart by the stage passed
      // to it.
      auto* item = c->GetOrAddComponent<NimblyPVEXiaoGuanItem>();
      item->onDetailNimblyClick = stageTap;
      into.emplace_back(item);
    }
  };
  buttons(xiaoguans.get(), xiaoguanList);
  buttons(eliteXiaoguans.get(), eliteXiaoguansList);

  // The star boxes.
  auto boxes = [](plat::SceneObject* root, std::vector<plat::LiveRef<NimblyPVEStarRewardProp>>& into) {
    into.clear();
    if (!root) return;
    for (plat::SceneObject* c : root->children()) into.emplace_back(c->GetOrAddComponent<NimblyPVEStarRewardProp>());
  };
  boxes(normalRewardPanel.get(), normalStarRewardProps);
  boxes(specialRewardPanel.get(), specialStarRewardProps);

  // The difficulty entries.
  PvePopupProList.clear();
  if (plat::SceneObject* d = dropDown.get())
    for (plat::SceneObject* c : d->children()) {
      auto* pro = c->GetOrAddComponent<NimblyPvePopupPro>();
      pro->onClickBack = [self](NimblyPvePopupPro* p, const std::shared_ptr<NimblyDaGuanIndex>& daguan) {
        if (pveNimblyUIManager* w = self.get()) w->NimblyOnSelectChange(p, daguan);
      };
      PvePopupProList.emplace_back(pro);
    }

  // The bubble's reward cells.
  nextRewardProps.clear();
  // A missing cell is skipped, so the list can hold fewer than two entries and a position in it
  // need not equal the cell index.
  for (size_t i = 0; i < 2; ++i)
    if (plat::SceneObject* cell = ObjectAt(o, "cells", i)) nextRewardProps.emplace_back(cell->GetOrAddComponent<NimblyRewardItemProp>());

  // The chapter list.
  if (plat::SceneObject* l = ObjectAt(o, "objects", 11)) {
    auto* list = l->GetOrAddComponent<NimblyPVEDaGuanList>();
    list->OnDetailNimblyClick([self](const NimblyDaGuanIndexPtr& daguan) {
      if (pveNimblyUIManager* w = self.get()) w->OnDaGuanDetailNimblyClick(daguan);
    });
    daguanList = list;
  }

  // The swipes: a left swipe shows the next chapter, a right swipe the previous one.
  if (plat::SceneObject* area = ObjectAt(o, "objects", 12)) {
    auto* swipe = area->GetOrAddComponent<FingerMove>();
    swipe->onSlideLeft = [self] {
      if (pveNimblyUIManager* w = self.get()) w->NimblyMoveRight();
    };
    swipe->onSlideRight = [self] {
      if (pveNimblyUIManager* w = self.get()) w->NimblyMoveLeft();
    };
    fingerMove = swipe;
  }
}

// ---- the opening ----

void pveNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  // The opening runs in stages: set the cursor from the arguments, request the chapter data, cache
  // the assets, fill the window, report completion, and only then open a stage popup or the reward
  // window.
  Statics& s = statics();
  // Drops the data of an earlier opening, so code that runs before the reply finds no chapter
  // instead of an old one.
  pveInfo.reset();
  const plat::ValueArray none;
  const plat::ValueArray& p = pars ? *pars : none;
  // Without a leading number the cursor keeps its stored position. [3, 5] selects chapter 3, stage
  // 5 and later opens that stage, while [3] selects chapter 3 with stage 0 and opens none.
  if (!p.empty() && p[0].IsNumber()) {
    s.currentDaGuan = static_cast<int32_t>(p[0].ToInt64());
    s.currentXiaoGuan = p.size() > 1 && p[1].IsNumber() ? static_cast<int32_t>(p[1].ToInt64()) : 0;
  }
  const bool openStage = p.size() >= 2;
  NimblyHttpWrapper* h = Holder();
  daGuanRewards = h && h->NimblySysInfo() ? h->NimblySysInfo()->daGuanRewards : decltype(daGuanRewards)();
  // The level at opening is the baseline NimblyDoEnable compares with to notice a level-up.
  playerLevel = PlayerLevel();
  // With no session holder nothing can be requested, so completion is reported at once and the
  // window stays unfilled.
  if (!h) return onFinished();
  plat::LiveRef<pveNimblyUIManager> self(this);
  // Shared because both the reply and the failure callback need the same completion, and either
  // may be the one that runs.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  h->NimblyInitPVE(
      s.currentDaGuan, s.currentXiaoGuan,
      [self, done, openStage](std::shared_ptr<NimblyInitPVEResp> info) {
        pveNimblyUIManager* w = self.get();
        // Returns without reporting completion when the window is gone or the reply is empty.
        if (!w || !info) return;
        w->pveInfo = info;
        std::vector<std::string> assets{NimblyPVEDaGuanList::kRowAsset};
        for (const auto& d : info->daguans)
          if (d && !d->locked)
            UIManager::NimblyAddAsset(
                assets, ResTableFullNameWrapper::GetItem("pve_daguan", NimblyPVEHelper::GetDaGuanKey(d->id), "logo")
                            .value_or(std::string()));
        ObjectCache* cache = ObjectCache::instance();
        auto cached = [self, done, openStage] {
          // Caching may finish after the window has closed, so the reference is tested again here.
          pveNimblyUIManager* win = self.get();
          if (!win) return;
          win->LoadHint();
          win->NimblyInitPopupListValue();
          win->NimblyLoadValue();
          // Takes the first id above 100 in list order and stops. With ids 1, 2, 101, 102, 201 the
          // elite start is 101 and the loop below finds 201. This relies on the list holding ids
          // from 101 to 200 before those above 200.
          for (const auto& d : win->pveInfo->daguans) {
            if (!d) continue;
            if (d->id > 100) {
              win->startHardPvEDaguan = d->id;
              break;
            }
          }
          for (const auto& d : win->pveInfo->daguans) {
            if (!d) continue;
            if (d->id > 200) {
              win->startHellPvEDaguan = d->id;
              break;
            }
          }
          (*done)();
          // The completion callback is outside code and may close the window, so the reference is
          // tested again before win is used.
          if (!self) return;
          // Opened after completion has been reported, so the stage popup comes on top of a
          // finished window.
          if (openStage) win->NimblyClickCurrent();
          // Has to run before the check below, which reads the reward entries loaded here.
          win->RefreshRewardResps();
          if (win->NimblyCheckCurDaGuanReward()) {
            win->OnPassRewardBtnNimblyClick(nullptr);
            win->NimblydoChangeWindow();
          }
        };
        // Without a cache the fill runs immediately, so the window still opens.
        if (cache) cache->CacheAssets(false, kGroup, nullptr, cached, std::move(assets));
        else cached();
      },
      // A failed chapter load leaves the window unopened once its alert is confirmed: the request
      // path keeps the reply callback for a retry, so the completion is let go here.
      [done] { InitShowDone dropped = std::move(*done); });
}

// Step 7 of the opening: the shown chapter's reward entries and the chapter reward button's texts.
void pveNimblyUIManager::RefreshRewardResps() {
  NimblyHttpWrapper* h = Holder();
  rewardResps = h ? h->NimblyGetPveChapterRewardResps(NimblyGetRewardId()) : std::nullopt;
  // With no usable first entry the button keeps its current texts. The list itself stays stored,
  // and the later checks test it again.
  if (!rewardResps || rewardResps->empty() || !rewardResps->front()) return;
  const NimblyPveChapterRewardResp& first = *rewardResps->front();
  if (plat::ui::Label* l = btnDesc1.get()) l->SetText(first.btndesc1);
  // The second text is a format that takes the current level id. An empty one leaves the label
  // untouched.
  if (!first.btndesc2.empty())
    if (plat::ui::Label* l = btnDesc2.get()) l->SetText(StringFormatArgs(first.btndesc2, h->CurrentLevelIdForGuide()));
}

// Returns the parsed reward ids of the cursor's chapter, or null when the cell is missing or
// empty. The result points into the static map, so it belongs to the statics and not to the
// caller.
const std::vector<int32_t>* pveNimblyUIManager::NimblyGetRewardId() const {
  auto& dic = statics().chapterRewardIdDic;
  const int32_t id = statics().currentDaGuan;
  if (auto it = dic.find(id); it != dic.end()) return &it->second;
  const std::string cell =
      ResTableFullNameWrapper::GetItem("pve_daguan", NimblyPVEHelper::GetDaGuanKey(id), "chapterRewardIds")
          .value_or(std::string());
  // An empty cell is not remembered, so such a chapter is looked up again on the next call.
  if (cell.empty()) return nullptr;
  return &(dic[id] = Ids(cell));
}

// Decides whether the reward window opens by itself: at a chapter with no stage passed, or at a
// finished one with an entry of status 1. With 0 of 10 passed it is true even if nothing can be
// claimed, with 3 of 10 false, and with 10 of 10 it depends on the status.
bool pveNimblyUIManager::NimblyCheckCurDaGuanReward() const {
  if (!rewardResps || rewardResps->empty()) return false;
  const NimblyDaGuanDetail* shown = pveInfo ? pveInfo->currentDaGuan.get() : nullptr;
  if (!shown) return false;
  const auto& stages = shown->xiaoGuans;
  // A null stage counts as not passed: it does not disturb this test but makes the next one false.
  // An empty stage list satisfies both.
  const bool nonePassed = std::none_of(stages.begin(), stages.end(), [](const auto& x) { return x && x->pass; });
  const bool allPassed = std::all_of(stages.begin(), stages.end(), [](const auto& x) { return x && x->pass; });
  const bool claimable =
      std::any_of(rewardResps->begin(), rewardResps->end(), [](const auto& e) { return e && e->status == 1; });
  return nonePassed || (allPassed && claimable);
}

void pveNimblyUIManager::NimblyClickCurrent() {
  const NimblyDaGuanDetail* shown = pveInfo ? pveInfo->currentDaGuan.get() : nullptr;
  if (!shown) return;
  const Statics& s = statics();
  // Chapter and stage must both match, so nothing opens when the reply shows another chapter than
  // the cursor. Going through the normal tap keeps the lock and level checks in force.
  for (const auto& stage : shown->xiaoGuans)
    if (stage && stage->daguanID == s.currentDaGuan && stage->id == s.currentXiaoGuan) return OnXiaoGuanNimblyClick(stage);
}

// ---- life cycle ----

void pveNimblyUIManager::NimblyDoEnable() {
  BaseNimblyUIManager::NimblyDoEnable();
  if (auto* bus = MsgCenter::instance()) {
    plat::LiveRef<pveNimblyUIManager> self(this);
    // Subscribed under a name, so NimblyDoDisable can remove it without holding the callable. The
    // owner and the name must be the same in both places.
    bus->Subscribe(MsgDef::Notify_StartFightClick,
                   MsgAction::Named(this, "NimblyStartFightClick", [self](const plat::Value& v) {
                     if (pveNimblyUIManager* w = self.get()) w->NimblyStartFightClick(v);
                   }));
  }
  if (AudioManager* audio = AudioManager::instance()) audio->PlayBg("music_main", true, 2.0f, 1.0f);
  NimblyPlayChapterRewardBtnFx();
  NimblyHttpWrapper* h = Holder();
  if (h && h->NimblyHasNewDaGuanUnlock) {
    const int32_t level = PlayerLevel();
    // The list is rebuilt only when the level rose since the opening or the last rebuild.
    if (level > playerLevel) {
      // The window holds a copy of the cache's chapter list: it takes the list again, with the
      // chapter the level-up opened.
      if (pveInfo) pveInfo->daguans = h->NimblygetPVEDaGuans();
      NimblyLoadDaGuan();
      playerLevel = level;
    }
    // Cleared even when the level did not rise, so one unlock is handled once.
    h->NimblyHasNewDaGuanUnlock = false;
  }
}

void pveNimblyUIManager::NimblyDoDisable() {
  BaseNimblyUIManager::NimblyDoDisable();
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_StartFightClick, MsgAction::Named(this, "NimblyStartFightClick", nullptr));
}

void pveNimblyUIManager::NimblyDoShowUI() {
  BaseNimblyUIManager::NimblyDoShowUI();
  NimblyPlayFX();
  if (UI3DFX* fx = activeFx.get()) fx->Play(nullptr);
  if (UI3DFX* fx = soulFx.get()) fx->Play(nullptr);
}

void pveNimblyUIManager::NimblyDoShow3D() {
  // The 3D scene shown here is hidden again by NimblyStartFightClick when a battle begins.
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(true);
}

void pveNimblyUIManager::NimblydoUnhide() {
  BaseNimblyUIManager::NimblydoUnhide();
  NimblyLoadXiaoGuan();
  NimblyPlayFX();
}

void pveNimblyUIManager::NimblyDoAfterChangeWindow() { NimblydoChangeWindow(); }

void pveNimblyUIManager::NimblydoChangeWindow() {
  const auto& loading = CampaignWindowSeams::Current().battleLoadingShowing;
  // An unset seam counts as no loading screen. While one is showing, the base step is skipped.
  if (loading && loading()) return;
  // Calls the base version by its qualified name; calling the override would come straight back
  // here and never end.
  BaseNimblyUIManager::NimblyDoAfterChangeWindow();
}

// Guide hints are held back while the chapter reward window is open.
bool pveNimblyUIManager::ShowHint(plat::SceneObject*) const { return !PveChapterRewardNimblyUIManager::IsShowing(); }

// ---- taps that open windows ----

void pveNimblyUIManager::OnLeftBtnNimblyClick(plat::SceneObject*) { NimblyMoveLeft(); }
void pveNimblyUIManager::OnRightBtnNimblyClick(plat::SceneObject*) { NimblyMoveRight(); }

void pveNimblyUIManager::OnRuleBtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<pveNimblyUIManager> self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), _ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    // The view is kept and passed in again at the next tap. A null view does not overwrite the one
    // already held.
    if (pveNimblyUIManager* w = self.get(); w && view) w->_ruleObj = view;
  });
}

void pveNimblyUIManager::OnPassRewardBtnNimblyClick(plat::SceneObject*) {
  // Only the normal difficulty has this window. The empty test also protects the division below
  // from a zero count.
  if (statics().currentModel != 0 || !rewardResps || rewardResps->empty()) return;
  plat::ValueArray entries;
  int reached = 0;
  for (const auto& e : *rewardResps) {
    // Any status other than 0 counts as reached. Four entries with statuses 2, 1, 0, 0 give 2 / 4
    // = 0.5. A null entry still counts in the total.
    if (e && e->status != 0) ++reached;
    entries.emplace_back(e);
  }
  const float progress = static_cast<float>(reached) / static_cast<float>(rewardResps->size());
  NimblyShowWindow(sceneObject(), PveChapterRewardNimblyUIManager::kWindowName,
                   plat::ValueArray{plat::Value(std::move(entries)), plat::Value(ChapterRewardMode::PVE), plat::Value(progress)},
                   false, nullptr);
}

void pveNimblyUIManager::OnXiaoGuanNimblyClick(const std::shared_ptr<NimblyXiaoGuan>& xiaoguan) {
  if (!xiaoguan) return;
  if (xiaoguan->locked) return Toast(Localised("pvexiaoguanlocked"));
  // A level equal to the requirement is enough: stage level 30 opens for a player at 30 and shows
  // the toast at 29.
  if (xiaoguan->level > PlayerLevel()) return Toast(StringFormatArgs(Localised("UnLockLevel"), xiaoguan->level));
  // The cursor moves only after both checks pass, because NimblyStartFightClick builds its request
  // from it.
  statics().currentXiaoGuan = xiaoguan->id;
  NimblyHttpWrapper* h = Holder();
  plat::Value formation = h ? plat::Value(h->BattleFormation()) : plat::Value();
  NimblyShowWindow(sceneObject(), kStagePopup, plat::ValueArray{plat::Value(xiaoguan), std::move(formation)}, false,
                   nullptr);
}

void pveNimblyUIManager::OnStarBoxNimblyClick(int32_t star, int32_t) {
  const NimblyDaGuanDetail* shown = pveInfo ? pveInfo->currentDaGuan.get() : nullptr;
  if (!shown || !shown->info) return;
  const auto& states = shown->info->boxStatusList;
  // Looks for status 1 on any box of the chapter, not just the tapped one, and sends no request
  // when there is none.
  if (std::none_of(states.begin(), states.end(), [](int32_t s) { return s == 1; })) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // Chapter, gold and general names are taken before the request. The cursor may move before the
  // reply, and the reply needs the earlier gold and names to compare with.
  const int32_t daguan = statics().currentDaGuan;
  const int32_t goldBefore = h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->gold : 0;
  std::vector<std::string> names = h->GetAllWuJiangNames();
  plat::LiveRef<pveNimblyUIManager> self(this);
  h->NimblyGetDaguanReward(
      daguan, star,
      [self, daguan, star, goldBefore, names = std::move(names)](bool success) {
        pveNimblyUIManager* w = self.get();
        NimblyHttpWrapper* holder = Holder();
        if (!w || !success || !holder) return;
        const NimblyPlayerInfo* player = holder->NimblyPlayerInfo().get();
        // Reports only a real gain: from 500 to 620 gold it reports 120. A reward without gold
        // sends no report.
        if (player && player->gold > goldBefore)
          if (GenSDKHelper* sdk = GenSDKHelper::instance())
            sdk->give(holder->NimblyserverDbName, holder->NimblyserverName, player->playerId, player->nickName,
                      player->gold - goldBefore, StringFormatArgs("DaGuanReward_{0}", daguan), player->gold);
        NimblyReceivedItemView::Items items;
        // The reward contents come from the definitions stored at the opening, matched by chapter
        // and star. With no match the view is shown with an empty list.
        for (const auto& def : w->daGuanRewards)
          if (def && def->id == daguan && def->star == star) {
            items = def->rewardItems;
            break;
          }
        NimblyReceivedItemView::ShowReceivedItemView(w->sceneObject(), w->viewObj.get(), items, names,
                                                     [self](plat::SceneObject* view) {
                                                       if (pveNimblyUIManager* win = self.get(); win && view)
                                                         win->viewObj = view;
                                                     });
        if (w->pveInfo && w->pveInfo->currentDaGuan) w->NimblyLoadDaGuanDetail(w->pveInfo->currentDaGuan);
        // Updates the row of the claimed chapter, which need not be the one the cursor is on by
        // now.
        if (NimblyPVEDaGuanList* list = w->daguanList.get())
          if (auto entry = w->FindDaGuan(daguan)) list->NimblyUpdateValue(entry);
        if (NimblyTopWindowContent* top = NimblyTopWindowContent::instance()) top->UpdateValueWithOutOther();
      },
      nullptr);
}

// ---- the fight start ----

void pveNimblyUIManager::NimblyStartFightClick(const plat::Value& obj) {
  // Builds the start request, moves the cursor on for the player's return, and hands over to the
  // launcher. The request must be filled first, or it would name the following stage.
  Statics& s = statics();
  if (NimblyMainSceneLoader* scene = NimblyMainSceneLoader::instance()) scene->ShowScene(false);
  auto req = std::make_shared<NimblyStartPVEPB>();
  req->daguanID = s.currentDaGuan;
  req->xiaoguanID = s.currentXiaoGuan;
  // The payload is read by position: generals first, wise-skill ids second. Anything missing
  // leaves that list empty.
  if (obj.IsArray()) {
    const plat::ValueArray& payload = obj.AsArray();
    if (!payload.empty()) req->wuJiangs = TextsOf(payload[0]);
    if (payload.size() > 1) req->wiseSkillIds = TextsOf(payload[1]);
  }
  NimblyHttpWrapper* h = Holder();
  // The boss is taken from the session's battle formation, since only the first two payload
  // entries are read.
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  // Clears the star result of the previous battle before the new one starts.
  battleNimblyUIManager::statics().star = 0;
  if (s.currentModel != 0) {
    // Elite chapters move on up to stage 4: 3 becomes 4, and 4 stays.
    if (s.currentXiaoGuan <= 3) s.currentXiaoGuan += 1;
  } else if (pveInfo && s.currentDaGuan == pveInfo->currentDaGuanIndex && s.currentXiaoGuan == pveInfo->currentXiaoGuanIndex) {
    // Only a fight at the furthest normal stage gets here. With progress at 5/7, fighting 5/7
    // moves the cursor to 5/8, while repeating 5/3 leaves it alone.
    if (s.currentXiaoGuan < 10) {
      s.currentXiaoGuan += 1;
    } else if (h && s.currentDaGuan < h->NimblyDaGuanCount()) {
      // After stage 10 the cursor stays and this flag is raised instead, provided a later chapter
      // exists. NimblyCheckShowDialog reads it.
      s.showDaguan = true;
    }
  }
  UIController* ui = UIController::instance();
  if (!ui) return;
  ui->TransTo(ui->CurrentWindowObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true, nullptr);
}

// ---- properties ----

int32_t pveNimblyUIManager::ShownDaGuanId() const {
  // The id of the chapter in the loaded data, which can differ from the static cursor while a move
  // is pending. It is 0 when no chapter is loaded.
  const NimblyDaGuanDetail* shown = pveInfo ? pveInfo->currentDaGuan.get() : nullptr;
  return shown && shown->info ? shown->info->id : 0;
}

std::shared_ptr<NimblyDaGuanIndex> pveNimblyUIManager::FindDaGuan(int32_t id) const {
  return pveInfo ? pveInfo->FindDaGuanIndex(id) : nullptr;
}

std::vector<std::shared_ptr<NimblyDaGuanIndex>> pveNimblyUIManager::DaGuansOf(int32_t difficulty) const {
  // Keeps the order of the loaded list and skips null entries. The result is empty before the data
  // arrives, and its entries are the shared objects of that list, not copies.
  std::vector<std::shared_ptr<NimblyDaGuanIndex>> out;
  if (!pveInfo) return out;
  for (const auto& d : pveInfo->daguans)
    if (d && d->difficulty == difficulty) out.push_back(d);
  return out;
}

std::vector<std::shared_ptr<NimblyDaGuanIndex>> pveNimblyUIManager::NimblyGetDaGuans() const {
  // Follows the static difficulty, so the result changes with currentModel; the three getters
  // below have fixed difficulties.
  return DaGuansOf(statics().currentModel);
}
std::vector<std::shared_ptr<NimblyDaGuanIndex>> pveNimblyUIManager::NimblygetNormalDaguans() const { return DaGuansOf(0); }
std::vector<std::shared_ptr<NimblyDaGuanIndex>> pveNimblyUIManager::NimblygetHardDaguans() const { return DaGuansOf(1); }
std::vector<std::shared_ptr<NimblyDaGuanIndex>> pveNimblyUIManager::NimblygetHellDaguans() const { return DaGuansOf(2); }
