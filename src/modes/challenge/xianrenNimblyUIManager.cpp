/*
 * Runs the window of a timed boss mode: its counters and opening time, the stage list, the 3D boss
 * scene, and the ways into fights, ranking, rewards and rules. Opening first makes sure myResp
 * holds a record, then caches the assets, and only then binds the widgets and starts the
 * one-second button routine. Nearly all later steps read that shared myResp, from the labels and
 * stage rows to the fight button and the detail window. A fight goes from the stage row through
 * the detail window, while DoStartFightClick checks a start payload and changes to the launcher.
 */
#include "modes/challenge/xianrenNimblyUIManager.h"

#include <utility>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LightmapWrapper.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "core/QualityManager.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/XianRenXiaoGuanList.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/challenge/detail/TimedBossSteps.h"
#include "modes/stages/NimblyLieZhuanLists.h"
#include "modes/stages/NimblyRecommendWuJiangTbl.h"
#include "modes/stages/NimblyRecommendWuJiangView.h"
#include "modes/stages/StagePopupSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "records/XianRenRules.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"

using namespace challenge_detail;

void xianrenNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<xianrenNimblyUIManager>("xianrenNimblyUIManager");
}

const UIHandlers& xianrenNimblyUIManager::Handlers() const {
  using W = xianrenNimblyUIManager;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnFightNimblyClick)
                                      .NIMBLY_ON(W, OnGuanqiaCloseNimblyClick)
                                      .NIMBLY_ON(W, OnGuanqiaStretchNimblyClick)
                                      .NIMBLY_ON(W, OnRankNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnAttackNimblyClick)
                                      .NIMBLY_ON(W, OnLifeNimblyClick);
  return table;
}

// ---- life cycle ----

void xianrenNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  leaveCount = At<plat::ui::Label>(o, "labels", 0);
  totalCount = At<plat::ui::Label>(o, "labels", 1);
  battleTime = At<plat::ui::Label>(o, "labels", 2);
  fightBtn = ObjectAt(o, "objects", 0);
  rankBtn = ObjectAt(o, "objects", 1);
  guanqiaPanel = ObjectAt(o, "objects", 2);
  activityObj = ObjectAt(o, "objects", 3);
  if (plat::SceneObject* r = ObjectAt(o, "objects", 4)) recommendWuJiangView = r->GetOrAddComponent<NimblyRecommendWuJiangView>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 5)) {
    auto* list = l->GetOrAddComponent<XianRenXiaoGuanList>();
    plat::LiveRef<xianrenNimblyUIManager> self(this);
    // The list keeps this callback, so it holds a live reference to the window rather than a bare
    // pointer.
    list->OnBtnNimblyClick([self](const XianRenXiaoGuanPtr& row) {
      if (xianrenNimblyUIManager* w = self.get()) w->ClickXiaoGuan(row);
    });
    xiaoguanList = list;
  }
  activeFx = At<UI3DFX>(o, "effects", 0);
  leftFx = At<UI3DFX>(o, "effects", 1);
  rightFx = At<UI3DFX>(o, "effects", 2);
  resetTopWindow = true;
}

void xianrenNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  // The catalogue answers from the cache, without a request
  NimblyHttpWrapper* h = Holder();
  if (h) {
    plat::LiveRef<xianrenNimblyUIManager> alive(this);
    h->NimblyInitXianRenResp(
        [alive](std::shared_ptr<XianRenResp> r) {
          if (xianrenNimblyUIManager* w = alive.get()) w->myResp = std::move(r);
        },
        nullptr);
    // The callback above has normally filled myResp by now; if not, the cached record is taken,
    // and failing that an empty one. From here on myResp is not null, which LoadValue and
    // BindXiaoGuan need to show anything.
    if (!myResp) myResp = h->NimblyGetXianRenResp();
  }
  if (!myResp) myResp = std::make_shared<XianRenResp>();
  std::vector<std::string> assets{NimblyRuleView::kAssetName, XianRenXiaoGuanList::kRowAsset,
                                  ResTableFullNameWrapper::GetSceneFullName(SceneName)};
  // The member is rebuilt at each opening, so names do not pile up. With lightmaps on, both names
  // go into the assets to cache and into lightMaps, which NimblyDoShow3D binds later; with them
  // off, that list stays empty.
  lightMaps.clear();
  if (!QualityManager::NoLightmap())
    for (const char* lm : {"lm_night_scene_dlzd_lm2_1", "lm_night_scene_dlzd_lm2_2"}) {
      assets.emplace_back(lm);
      lightMaps.emplace_back(lm);
    }
  plat::LiveRef<xianrenNimblyUIManager> self(this);
  // The completion is needed in two places, the early return and the bottom view's callback, so
  // both share one holder.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  // Runs once the assets are cached. The order matters at the end: the window counts as opened
  // only when the bottom view calls back, so a return added before that point must call done
  // itself.
  auto cached = [self, done] {
    xianrenNimblyUIManager* w = self.get();
    // Even if the window went away while loading, the completion is called, so whoever waits for
    // the opening is not left hanging.
    if (!w) return (*done)();
    w->BindXiaoGuan();
    SetActive(w->guanqiaPanel.get(), false);
    w->LoadValue();
    if (NimblyRecommendWuJiangView* v = w->recommendWuJiangView.get()) v->NimblyBindValue(NimblyRecommendWuJiangTbl::Type_XianRen);
    if (NimblyUI3DHelper* ui3d = NimblyUI3DHelper::instance()) ui3d->Load3DSence(SceneName);
    // Stopping first keeps a second opening from leaving two button loops running side by side.
    w->StopRoutine(kTimeTask);
    w->StartRoutine(kTimeTask, w->XianRenTime());
    // The labels already show the cached values; this asks for the record again and rebinds them
    // when the answer comes.
    w->ReloadValue();
    NimblyRuleDialogView::ShowRuleDialogView(w->sceneObject(), kRuleDialogType, nullptr, nullptr);
    NimblyHuoDongBottomView::NimblyShow(NimblyHuoDongBottomView::FirstPanelOf(w->sceneObject()),
                                        NimblyEHuoDongType::XianRen, [done] { (*done)(); });
  };
  // Without an asset cache the same steps run at once and nothing is loaded ahead.
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

void xianrenNimblyUIManager::NimblyDoShowUI() {
  UIManager::NimblyDoShowUI();
  if (UI3DFX* f = activeFx.get()) f->Play(nullptr);
}

// Hides the main scene before the boss scene appears. The main scene is hidden even when there is
// no 3D helper, as that check comes after it.
void xianrenNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* main = NimblyMainSceneLoader::instance()) main->ShowScene(false);
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (!h) return;
  h->ShowScene(SceneName, {0, 0, 0}, {0, 0, 0}, LightmapTime::None);
  LightmapWrapper::Bind(lightMaps);
  // A boss without a weapon entry in the table gets an empty name.
  const std::string weapon = ResTableFullNameWrapper::GetItem("startAni", std::string(bossName), "weapon").value_or("");
  h->Load3DAniModel(bossName, 0, weapon, std::string(), "stand", {0, 0, 12.5f}, {0, 180, 0}, {2.5f, 2.5f, 2.5f},
                    [](plat::SceneObject* model) {
                      if (!model) return;
                      if (NimblyUI3DHelper* ui3d = NimblyUI3DHelper::instance())
                        ui3d->LoadWuJiangFx(model, bossName, 5, kGroup, nullptr);
                    },
                    false);
}

// Hints are held back while the rule dialog that opens with the window is still up.
bool xianrenNimblyUIManager::ShowHint(plat::SceneObject*) const { return !RuleDialogOpen(sceneObject()); }

// ---- binding ----

void xianrenNimblyUIManager::ReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<xianrenNimblyUIManager> self(this);
  // The reply is not stored here. LoadValue reads myResp again, so the labels follow that shared
  // record and not the callback's argument.
  h->NimblyLoadXianRenResp(
      [self](std::shared_ptr<XianRenResp>) {
        if (xianrenNimblyUIManager* w = self.get()) w->LoadValue();
      },
      nullptr);
}

void xianrenNimblyUIManager::LoadValue() {
  plat::SceneObject* o = sceneObject();
  // A reply may come when there is nothing to show or nowhere to show it, so both are checked
  // before any label is touched.
  if (!myResp || !o) return;
  const XianRenResp& r = *myResp;
  NimblyHttpWrapper* h = Holder();
  SetActive(activityObj.get(), h && h->NimblyShowXianRenActivity());
  SetText(battleTime.get(), StringFormatArgs(Localised("xianrentime"), r.startTimeStr, r.endTimeStr));
  SetText(leaveCount.get(), std::to_string(r.leaveCount));
  SetText(totalCount.get(), std::to_string(r.totalCount));
}

void xianrenNimblyUIManager::ShowFightButton() {
  NimblyButtonHelper::NimblySetButtonEnabledOrange(fightBtn.get(), myResp && XianRenCanFight(*myResp));
}

// Has no end of its own and runs until the routine is stopped. Checking again each second lets the
// button change while the window stays open, at most about a second after XianRenCanFight changes
// its answer.
plat::Routine xianrenNimblyUIManager::XianRenTime() {
  while (true) {
    ShowFightButton();
    co_yield plat::WaitSeconds(1.0);
  }
}

// ---- stages ----

void xianrenNimblyUIManager::OnFightNimblyClick(plat::SceneObject*) {
  // The stage rows are bound again on each opening of the panel, so locks and levels match the
  // current record and not the one from when the window opened.
  SetActive(guanqiaPanel.get(), true);
  if (UI3DFX* f = leftFx.get()) f->Play(nullptr);
  if (UI3DFX* f = rightFx.get()) f->Play(nullptr);
  BindXiaoGuan();
}

void xianrenNimblyUIManager::OnGuanqiaCloseNimblyClick(plat::SceneObject*) { SetActive(guanqiaPanel.get(), false); }

void xianrenNimblyUIManager::OnGuanqiaStretchNimblyClick(plat::SceneObject*) { SetActive(guanqiaPanel.get(), false); }

// The level from the system info is only a fallback handed to the stage rule; it is 0 without that
// info. When there is no record, the fallback itself is returned.
int32_t xianrenNimblyUIManager::GetUnlockLevel(int32_t xiaoguanId) const {
  NimblyHttpWrapper* h = Holder();
  const int32_t fallback = h && h->NimblySysInfo() ? h->NimblySysInfo()->unlockXianRenLevel : 0;
  return myResp ? XianRenStageLevel(*myResp, xiaoguanId, fallback) : fallback;
}

void xianrenNimblyUIManager::BindXiaoGuan() {
  XianRenXiaoGuanList* list = xiaoguanList.get();
  if (!list || !myResp) return;
  std::vector<XianRenXiaoGuanPtr> rows;
  // Stage ids count from 0: a count of 3 gives rows 0, 1 and 2. Every call builds new row objects,
  // so changes made to an old row are lost.
  const int32_t count = XianRenStageCount(*myResp);
  for (int32_t i = 0; i < count; ++i) {
    auto row = std::make_shared<XianRenXiaoGuan>();
    row->xiaoguanId = i;
    row->isLocked = XianRenStageLocked(*myResp, i);
    row->unlockLevel = GetUnlockLevel(i);
    rows.push_back(std::move(row));
  }
  list->UpdateList(std::move(rows), 0, false);
  list->Reposition();
}

// Takes the row by value on purpose for its lifetime: BindXiaoGuan replaces the list's rows below,
// and this copy of the pointer keeps the clicked one alive for the detail window. A locked row
// does nothing, and neither does a player below the stage's level: with level 40 required, 39 is
// refused and 40 passes.
void xianrenNimblyUIManager::ClickXiaoGuan(XianRenXiaoGuanPtr row) {
  if (!row || row->isLocked || liezhuan::PlayerLevel() < GetUnlockLevel(row->xiaoguanId)) return;
  // Set before the rows are rebuilt, so anything reading the selection during the rebuild sees the
  // new stage.
  currentXiaoGuanId = row->xiaoguanId;
  BindXiaoGuan();
  plat::LiveRef<xianrenNimblyUIManager> self(this);
  NimblyShowWindow(sceneObject(), kDetailWindow,
                   plat::ValueArray{plat::Value(myResp), plat::Value(row), BoxedAction::Make([self] {
                                      if (xianrenNimblyUIManager* w = self.get()) w->UpdateValue();
                                    })},
                   true, nullptr);
}

// ---- fighting ----

void xianrenNimblyUIManager::StartFightClick(const plat::Value& payload) { DoStartFightClick(payload); }

void xianrenNimblyUIManager::DoStartFightClick(const plat::Value& payload) {
  // [names, stage id (int32), wise ids]; any other shape starts nothing
  if (!payload.IsArray() || payload.AsArray().size() != 3 || !payload.AsArray()[1].IsInt32()) {
    plat::EngineLog::Warning("xianren: a fight start that is not [names, stage id, wise ids] is ignored", this);
    return;
  }
  auto req = std::make_shared<StartXianRenReq>();
  req->wuJiangs = stages_detail::TextsAt(payload, 0);
  req->levelId = payload.AsArray()[1].AsInt32();
  req->wiseSkillIds = stages_detail::TextsAt(payload, 2);
  NimblyHttpWrapper* h = Holder();
  // The boss comes from the main battle formation, not from the payload; a formation without one
  // sends an empty id.
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  NimblyChangeWindow(sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true, nullptr);
}

// ---- ranking, rewards and rules ----

void xianrenNimblyUIManager::OnRankNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  // Without a holder there is nothing to ask, so the click has no effect.
  if (!h) return;
  plat::LiveRef<xianrenNimblyUIManager> self(this);
  h->NimblyGetXianRenRank(
      kRankCount,
      [self](std::shared_ptr<NimblySingleRankResp> resp) { ShowBossRanking(self.get(), kRankKind, resp); },
      nullptr);
}

void xianrenNimblyUIManager::OnRewardNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // The rewards are passed straight from the holder, so unlike the ranking this window opens
  // without waiting for a callback.
  NimblyShowWindow(sceneObject(), kRankRewardWindow, plat::ValueArray{plat::Value(h->NimblyGetXianRenReward())}, false,
                   nullptr);
}

void xianrenNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<xianrenNimblyUIManager> self(this);
  // The object the view reports back is kept in ruleObj and handed in again at the next click. The
  // callback checks the window first, as it may run after closing.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (xianrenNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

void xianrenNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
