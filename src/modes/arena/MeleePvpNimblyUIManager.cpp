#include "modes/arena/MeleePvpNimblyUIManager.h"

#include <algorithm>
#include <optional>
#include <utility>
#include <vector>

#include "api/Catalogue.h"
#include "battle/hud/HUDTextManager.h"
#include "battle/ModelComponents.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/NimblyMainSceneLoader.h"
#include "hub/NimblyPVPOpponentWuJiangItem.h"
#include "hub/mainNimblyUIManager.h"
#include "hub/playerdetailNimblyUIManager.h"
#include "modes/arena/ArenaSteps.h"
#include "modes/arena/MeleeCommands.h"
#include "modes/arena/MeleePvpformationNimblyUIManager.h"
#include "modes/arena/NimblyMeleeLimitTbl.h"
#include "modes/arena/NimblyPVPBottomView.h"
#include "modes/arena/NimblyPVPOponentItem.h"
#include "ui/SceneCamera.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/WidgetLists.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyMainDialogManager.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblySayDialoghudText.h"
#include "ui/ModelWrapper.h"
#include "ui/NimblyUI3DHelper.h"
#include "ui/UI3DFX.h"
#include "ui/WidgetSteps.h"
#include "ui/WiseskillDesView.h"
#include "ui/WindowCountdown.h"

using arena_detail::Holder;
using arena_detail::Localised;
using widget_steps::SetShown;
using widget_steps::SetText;

namespace {

using W = MeleePvpNimblyUIManager;

void SetSprite(const plat::LiveRef<plat::ui::Sprite>& s, const std::string& name) {
  if (plat::ui::Sprite* sp = s.get()) sp->SetSpriteName(name);
}
void SetFill(const plat::LiveRef<plat::ui::Sprite>& s, float share) {
  if (plat::ui::Sprite* sp = s.get()) sp->SetFillAmount(share);
}
void Play(const plat::LiveRef<UI3DFX>& fx, bool on) {
  if (UI3DFX* f = fx.get()) on ? f->Play(nullptr) : f->Stop();
}

}  // namespace

void MeleePvpNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<MeleePvpNimblyUIManager>("MeleePvpNimblyUIManager");
}

const UIHandlers& MeleePvpNimblyUIManager::Handlers() const {
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnStoreBtnNimblyClick)
                                      .NIMBLY_ON(W, OnRankbtnNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnFightDecNimblyClick)
                                      .NIMBLY_ON(W, OnResultSureNimblyClick)
                                      .NIMBLY_ON(W, OnupgradeStretchNimblyClick)
                                      .NIMBLY_ON(W, OnmatchBtnNimblyClick)
                                      .NIMBLY_ON(W, OnchangeFormationNimblyClick)
                                      .NIMBLY_ON(W, OnfightNimblyClick)
                                      .NIMBLY_ON(W, OnHostingFightBtnNimblyClick)
                                      .NIMBLY_ON(W, OnCancelHostingFightNimblyClick);
  return table;
}

// ---- window steps ----

void MeleePvpNimblyUIManager::NimblyInitOther() {
  WiseSkillDisplayNimblyUIManager::NimblyInitOther();
  ShowShadow = false;
  hideTopWindow = true;
  plat::SceneObject* o = sceneObject();
  plat::LiveRef<plat::ui::Label>* labels[] = {&leaveCount, &nextRecoverTime, &totalWinCount, &todayBattleCount,
                                              &fightCount, &gradeUpExp,      &wujiangcount,  &leaveTime,
                                              &nextJoinTime, &getAllScore,   &getAllPower,   &winCount};
  for (size_t i = 0; i < std::size(labels); ++i) *labels[i] = plat::ui::At<plat::ui::Label>(o, "labels", i);
  plat::LiveRef<plat::ui::Sprite>* sprites[] = {&thumbBattleCount, &thumbScore, &gradeIcon, &rewardIcon, &beforeIcon, &nextIcon};
  for (size_t i = 0; i < std::size(sprites); ++i) *sprites[i] = plat::ui::At<plat::ui::Sprite>(o, "sprites", i);
  plat::LiveRef<plat::SceneObject>* objects[] = {&matchObj,   &opponentObj,         &recoverObj,  &nextJoinTimeObj, &resultObj,
                                                 &gradeUpObj, &stopHostingFightObj, &matchButton, &hostingFightBtn};
  for (size_t i = 0; i < std::size(objects); ++i) *objects[i] = plat::ui::ObjectAt(o, "objects", i);
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 9)) todayReward = c->GetOrAddComponent<NimblyMeleeDailyRewardProp>();
  if (plat::SceneObject* l = plat::ui::ObjectAt(o, "objects", 10)) limitList = l->GetOrAddComponent<NimblyMeleeFormationLimitList>();
  if (plat::SceneObject* c = plat::ui::ObjectAt(o, "objects", 11)) oppCard = c->GetOrAddComponent<NimblyPVPOponentItem>();
  for (size_t i = 0; i < kRows; ++i)
    if (plat::SceneObject* r = plat::ui::ObjectAt(o, "objects", 12 + i))
      oppWuJiangs[i] = r->GetOrAddComponent<NimblyPVPOpponentWuJiangItem>();
  todayRewardFx = plat::ui::At<UI3DFX>(o, "effects", 0);
  gradeupFx = plat::ui::At<UI3DFX>(o, "effects", 1);
}

void MeleePvpNimblyUIManager::NimblyDoInitShow(const Pars& /*pars*/, InitShowDone onFinished) {
  plat::LiveRef<W> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  melee::InitMeleePvp(
      [self, done](std::shared_ptr<NimblyInitMeleePvpInfo> resp) {
        W* w = self.get();
        if (!w) return;
        w->initMeleePvpInfo = resp ? std::move(resp) : std::make_shared<NimblyInitMeleePvpInfo>();
        w->currentMeleePvpInfo = w->initMeleePvpInfo->meleePvpInfo;
        if (!w->currentMeleePvpInfo) w->currentMeleePvpInfo = std::make_shared<NimblyMeleePvpInfo>();
        std::vector<std::string> assets{NimblyMeleeFormationLimitList::kRowAsset, "ui_item_maindialogleft",
                                        "ui_item_maindialogright"};
        NimblyAddAsset(assets, ResTableFullNameWrapper::GetSceneFullName(kScene));
        if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->checkLightMapNames(kScene, assets);
        auto cached = [self, done] {
          W* x = self.get();
          if (!x || !*done) return;
          (*done)();
          plat::SceneObject* o = x->sceneObject();
          plat::ui::Panel* panel = o->GetComponentInChildren<plat::ui::Panel>(true);
          NimblyPVPBottomView::NimblyShow(panel ? panel->sceneObject() : o, EPVPType::Melee, [self](plat::SceneObject* bar) {
            W* y = self.get();
            if (!y) return;
            y->bottomView = bar;
            if (NimblyMeleeFormationLimitList* l = y->limitList.get()) {
              const auto& mode = y->initMeleePvpInfo->meleePvpMode;
              std::vector<NimblylimitMode> rows =
                  mode ? MeleePvpformationNimblyUIManager::MeleeModeToLimitMode(*mode) : std::vector<NimblylimitMode>{};
              l->UpdateList(rows, 0, false);
              l->Reposition();
            }
            y->NimblyBindValue();
            y->StartRoutine(kResumeTask, HostingRefreshOpp(self));
          });
        };
        if (ObjectCache* cache = ObjectCache::instance())
          cache->CacheAssets(false, kSceneGroup, nullptr, std::move(cached), std::move(assets));
        else
          cached();
      },
      arena_detail::DropOpening(done));
}

void MeleePvpNimblyUIManager::NimblyDoEnable() {
  StopCountdowns();
  if (currentMeleePvpInfo) StartCountdowns();
  if (cameraObj.get()) return;
  cameraObj = ui_scene::MakeSceneCamera(kCameraName, {0, 4.2f, 17.8f}, {358, 0, 0})->sceneObject();
}

void MeleePvpNimblyUIManager::NimblyDoShow3D() {
  if (NimblyMainSceneLoader* m = NimblyMainSceneLoader::instance()) m->ShowScene(false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(kScene, {0, 0, 0}, {0, 0, 0}, 0);
}

void MeleePvpNimblyUIManager::NimblyDeActive() {
  WiseSkillDisplayNimblyUIManager::NimblyDeActive();
  StopCountdowns();
  StopRandomSay();
  ClearShown();
  if (plat::SceneObject* c = cameraObj.get()) plat::Destroy(c);
  cameraObj = nullptr;
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->RecycleAll3DModel();
  if (ObjectCache* cache = ObjectCache::instance()) cache->ClearGroup(kSceneGroup, false);
}

// ---- operations ----

bool MeleePvpNimblyUIManager::Running() const {
  return currentMeleePvpInfo && NimblyisTimeInvalid(*currentMeleePvpInfo);
}

void MeleePvpNimblyUIManager::NimblyBindValue() {
  NimblyLoadMeleePvpInfo(currentMeleePvpInfo);
  const NimblyMeleePvpInfo& s = *currentMeleePvpInfo;
  if (Running() && s.status == 2) {
    opponent = s.oppPlayerInfo;
    NimblyShowOpponents(opponent);
  }
  if (Running() && s.status >= 3 && s.status <= 5) NimblyShowAllEndReward();
  if (s.isGradeUp) NimblyShowGradeUp();
  NimblyCheckMatchStatus();
}

std::string MeleePvpNimblyUIManager::TodayText(int32_t fought, int32_t need) {
  return std::to_string(std::min(fought, need)) + "/" + std::to_string(need);
}

float MeleePvpNimblyUIManager::TodayShare(int32_t fought, int32_t need) {
  // A share without a positive divisor, or more fought than needed, is full.
  if (need <= 0 || fought > need) return 1.0f;
  return fought <= 0 ? 0.0f : static_cast<float>(fought) / static_cast<float>(need);
}

const char* MeleePvpNimblyUIManager::ChestSprite(int32_t fought, int32_t need, int32_t rewardStatus) {
  if (fought < need) return kChestClosed;
  if (rewardStatus == 1) return kChestReady;
  if (rewardStatus == 2) return kChestClaimed;
  return kChestClosed;
}

void MeleePvpNimblyUIManager::NimblyLoadMeleePvpInfo(const std::shared_ptr<NimblyMeleePvpInfo>& info) {
  if (info) currentMeleePvpInfo = info;
  if (!currentMeleePvpInfo) currentMeleePvpInfo = std::make_shared<NimblyMeleePvpInfo>();
  const NimblyMeleePvpInfo& s = *currentMeleePvpInfo;
  SetText(leaveCount, StringFormatArgs(Localised("MeleeLeaveCount"), s.leaveCount, s.totalCount));
  SetText(totalWinCount, StringFormatArgs(Localised("meleerankWinCount"), s.totalWinCount));
  SetText(todayBattleCount, TodayText(s.todayBattleCount, s.todayNeedCount));
  SetFill(thumbBattleCount, TodayShare(s.todayBattleCount, s.todayNeedCount));
  SetText(fightCount, StringFormatArgs(Localised("meleeBattleCount"), s.battleCount));
  SetText(gradeUpExp, std::to_string(s.score) + "/" + std::to_string(s.nextGradeScore));
  SetFill(thumbScore, s.nextGradeScore <= 0 ? 1.0f : static_cast<float>(s.score) / static_cast<float>(s.nextGradeScore));
  SetSprite(gradeIcon, melee::GradeIcon(s.grade));
  const auto& mode = initMeleePvpInfo ? initMeleePvpInfo->meleePvpMode : nullptr;
  SetText(wujiangcount, StringFormatArgs(Localised("meleePVP_RuleTodayCount"), mode ? mode->wuJiangCount : 0));
  const char* chest = ChestSprite(s.todayBattleCount, s.todayNeedCount, s.rewardStatus);
  SetSprite(rewardIcon, chest);
  Play(todayRewardFx, chest == kChestReady);
  NimblyLoadTodayReward();
}

NimblyMeleePvpRewardItemPtr MeleePvpNimblyUIManager::TodayRewaderItem() const {
  if (!initMeleePvpInfo || !currentMeleePvpInfo) return nullptr;
  return initMeleePvpInfo->GetDailyReward(currentMeleePvpInfo->grade, currentMeleePvpInfo->rank, currentMeleePvpInfo->percent);
}

void MeleePvpNimblyUIManager::NimblyLoadTodayReward() {
  NimblyMeleeDailyRewardProp* row = todayReward.get();
  if (!row) return;
  plat::LiveRef<W> self(this);
  row->NimblyBindValue(currentMeleePvpInfo, TodayRewaderItem(), [self](const NimblyMeleePvpRewardItemPtr& r) {
    if (W* w = self.get()) w->NimblyClickTodayReward(r);
  });
}

void MeleePvpNimblyUIManager::NimblyClickTodayReward(const NimblyMeleePvpRewardItemPtr& row) {
  const int32_t status = currentMeleePvpInfo ? currentMeleePvpInfo->rewardStatus : 0;
  if (status != 1) return arena_detail::Toast("meleeBattleReward_" + std::to_string(status));
  plat::LiveRef<W> self(this);
  auto claim = [self, row] {
    melee::GetBattleReward([self, row](std::shared_ptr<NimblyGetBattleRewardResp> resp) {
      W* w = self.get();
      NimblyHttpWrapper* h = Holder();
      if (!w || !resp || !resp->success || !h) return;
      Play(w->todayRewardFx, false);
      std::vector<std::shared_ptr<NimblyRewardItem>> items = row ? row->rewardItems : std::vector<std::shared_ptr<NimblyRewardItem>>{};
      NimblyReceivedItemView::ShowReceivedItemView(
          w->sceneObject(), w->receivedObj.get(), items, h->GetAllWuJiangNames(),
          [self, resp](plat::SceneObject* view) {
            W* x = self.get();
            NimblyHttpWrapper* holder = Holder();
            if (!x || !holder) return;
            x->receivedObj = view;
            x->currentMeleePvpInfo->rewardStatus = resp->rewardStatus;
            api::MergeReward(*holder, *resp);
            x->NimblyLoadMeleePvpInfo(x->currentMeleePvpInfo);
          },
          false);
    });
  };
  SysDelegate::showAlertView("Hint", Localised("meleePVP_rewardHint"), Localised("cancel"), nullptr, Localised("sure"),
                             std::move(claim), false, false, false, nullptr);
}

void MeleePvpNimblyUIManager::NimblyShowAllEndReward() {
  const NimblyMeleePvpInfo& s = *currentMeleePvpInfo;
  if (s.fightRecords.empty()) return;
  SetShown(resultObj.get(), true);
  int64_t power = 0, score = 0, won = 0;
  for (const auto& r : s.fightRecords) {
    if (!r) continue;
    power += r->power;
    score += r->score;
    won += r->isWin ? 1 : 0;
  }
  SetText(getAllPower, std::to_string(power));
  SetText(getAllScore, std::to_string(score));
  SetText(winCount, won > 0 ? StringFormatArgs(Localised("MeleeAllResult"), won) : std::string());
}

void MeleePvpNimblyUIManager::NimblyShowGradeUp() {
  SetShown(gradeUpObj.get(), true);
  Play(gradeupFx, true);
  SetSprite(beforeIcon, melee::GradeIcon(currentMeleePvpInfo->grade - 1));
  SetSprite(nextIcon, melee::GradeIcon(currentMeleePvpInfo->grade));
}

void MeleePvpNimblyUIManager::NimblySetButtonEnabled(plat::SceneObject* button, bool enable, const std::string& enableSprite,
                                                     const std::string& disableSprite, bool forceEnabled) {
  if (!button) return;
  if (auto* box = button->GetComponent<plat::BoxCollider>()) box->SetEnabled(enable || forceEnabled);
  if (auto* sprite = button->GetComponentInChildren<plat::ui::Sprite>(true)) sprite->SetSpriteName(enable ? enableSprite : disableSprite);
  if (auto* label = button->GetComponentInChildren<plat::ui::Label>(true)) {
    label->color = enable ? plat::Color{253 / 255.0f, 252 / 255.0f, 206 / 255.0f, 1} : plat::Color{177 / 255.0f, 169 / 255.0f, 168 / 255.0f, 1};
    label->effectColor = enable ? plat::Color{171 / 255.0f, 83 / 255.0f, 11 / 255.0f, 1} : plat::Color{118 / 255.0f, 71 / 255.0f, 60 / 255.0f, 1};
  }
}

void MeleePvpNimblyUIManager::NimblyCheckMatchStatus() {
  const NimblyMeleePvpInfo& s = *currentMeleePvpInfo;
  if (!Running()) {
    StopRandomSay();
    NimblyClearWuJiangs();
    SetShown(nextJoinTimeObj.get(), true);
    StartNextJoin();
    SetShown(opponentObj.get(), false);
    SetShown(matchObj.get(), true);
    SetShown(bottomView.get(), true);
    WindowCountdown::Stop(*this, kNextRecover);
    WindowCountdown::Stop(*this, kFightShow);
    return;
  }
  if (s.leaveCount < s.totalCount && s.nextRecoverTime > 0) StartNextRecover();
  else if (s.leaveFightTime > 0) StartFightShow();
  SetShown(recoverObj.get(), s.leaveCount < s.totalCount);
  SetShown(nextJoinTimeObj.get(), false);
  NimblySetButtonEnabled(matchButton.get(), s.leaveCount > 0, kMatchOn, kMatchOff);
  const bool matched = s.status == 2;
  if (!matched) StopRandomSay();
  SetShown(opponentObj.get(), matched);
  SetShown(matchObj.get(), !matched);
  SetShown(bottomView.get(), !matched);
  if (matched) {
    NimblyHttpWrapper* h = Holder();
    const int32_t level = h && h->playerInfo ? h->playerInfo->Level : 0;
    const int32_t need = h && h->sysInfo ? h->sysInfo->hostingFightLimitLevel : 0;
    SetShown(hostingFightBtn.get(), level >= need);
  }
}

std::string MeleePvpNimblyUIManager::TimeText(int64_t ms) { return mainNimblyUIManager::Countdown(std::max<int64_t>(ms, 0), true); }

void MeleePvpNimblyUIManager::NimblyRefreshMeleePVP() {
  plat::LiveRef<W> self(this);
  melee::RefreshMeleePVP(
      [self](std::shared_ptr<NimblyMeleePvpInfo> info) {
        W* w = self.get();
        if (!w || !info) return;
        w->currentMeleePvpInfo = std::move(info);
        w->NimblyBindValue();
      },
      [self] {
        if (W* w = self.get()) w->HostingFightError();
      });
}

void MeleePvpNimblyUIManager::NimblyShowScene() {
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(kScene, {0, 0, 0}, {0, 0, 0}, 0);
  if (currentMeleePvpInfo) NimblyBindValue();
}

void MeleePvpNimblyUIManager::NimblyClearWuJiangs() {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  plat::SceneObject* root = h ? h->Root() : nullptr;
  if (!root) return;
  const std::vector<plat::SceneObject*> children = root->children();
  for (auto it = children.rbegin(); it != children.rend(); ++it)
    if ((*it)->name().rfind("scene_", 0) != 0) plat::Destroy(*it);
}

// ---- the countdowns ----

void MeleePvpNimblyUIManager::StartCountdowns() {
  plat::LiveRef<W> self(this);
  WindowCountdown::Start(*this, kRefreshTime, [self](int64_t elapsedMs) {
    W* w = self.get();
    if (!w || !w->currentMeleePvpInfo) return false;
    NimblyMeleePvpInfo& s = *w->currentMeleePvpInfo;
    if (s.status != 2 && s.leaveCount < s.totalCount) WindowCountdown::Lower(s.nextRecoverTime, elapsedMs);
    if (s.status == 2) WindowCountdown::Lower(s.leaveFightTime, elapsedMs);
    WindowCountdown::Lower(s.startTime, elapsedMs);
    // The season's end goes on counting past 0: below 0 the season is over.
    s.endTime -= elapsedMs;
    return true;
  });
  StartNextJoin();
  StartNextRecover();
  StartFightShow();
}

void MeleePvpNimblyUIManager::StopCountdowns() {
  for (const char* name : {kRefreshTime, kNextJoin, kNextRecover, kFightShow}) WindowCountdown::Stop(*this, name);
}

void MeleePvpNimblyUIManager::StartNextJoin() {
  if (!currentMeleePvpInfo || currentMeleePvpInfo->startTime <= 0) return WindowCountdown::Stop(*this, kNextJoin);
  plat::LiveRef<W> self(this);
  WindowCountdown::Start(*this, kNextJoin, [self](int64_t) {
    W* w = self.get();
    if (!w) return false;
    const int64_t left = w->currentMeleePvpInfo->startTime;
    if (left <= 0) {
      w->NimblyRefreshMeleePVP();
      return false;
    }
    SetText(w->nextJoinTime, TimeText(left));
    SetShown(w->recoverObj.get(), false);
    NimblySetButtonEnabled(w->matchButton.get(), false, kMatchOn, kMatchOff);
    return true;
  });
}

void MeleePvpNimblyUIManager::StartNextRecover() {
  if (!currentMeleePvpInfo || currentMeleePvpInfo->nextRecoverTime <= 0) return WindowCountdown::Stop(*this, kNextRecover);
  plat::LiveRef<W> self(this);
  WindowCountdown::Start(*this, kNextRecover, [self](int64_t) {
    W* w = self.get();
    if (!w) return false;
    const NimblyMeleePvpInfo& s = *w->currentMeleePvpInfo;
    if (s.nextRecoverTime <= 0) {
      w->NimblyRefreshMeleePVP();
      return false;
    }
    SetText(w->nextRecoverTime, TimeText(s.nextRecoverTime));
    NimblySetButtonEnabled(w->matchButton.get(), s.leaveCount > 0, kMatchOn, kMatchOff);
    return true;
  });
}

void MeleePvpNimblyUIManager::StartFightShow() {
  if (!currentMeleePvpInfo || currentMeleePvpInfo->leaveFightTime <= 0) return WindowCountdown::Stop(*this, kFightShow);
  plat::LiveRef<W> self(this);
  WindowCountdown::Start(*this, kFightShow, [self](int64_t) {
    W* w = self.get();
    if (!w) return false;
    const int64_t left = w->currentMeleePvpInfo->leaveFightTime;
    if (left <= 0) {
      w->NimblyRefreshMeleePVP();
      NimblyClearWuJiangs();
      return false;
    }
    SetText(w->leaveTime, TimeText(left));
    return true;
  });
}

// ---- handlers ----

void MeleePvpNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject* sender) {
  NimblyReturnBack(sender ? sender : sceneObject(), nullptr);
}

void MeleePvpNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* view) {
    if (W* w = self.get()) w->ruleObj = view;
  });
}

void MeleePvpNimblyUIManager::OnStoreBtnNimblyClick(plat::SceneObject* sender) {
  NimblyChangeWindow(sender ? sender : sceneObject(), kStoreWindow, plat::ValueArray{plat::Value(std::string(kStoreType))},
                     false, nullptr);
}

void MeleePvpNimblyUIManager::OnRankbtnNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  melee::MeleeRank([self](std::shared_ptr<NimblyMeleeRankResp> resp) {
    W* w = self.get();
    if (!w || !resp) return;
    plat::ValueArray now, last;
    for (const auto& r : resp->rankList) now.emplace_back(r);
    for (const auto& r : w->initMeleePvpInfo->lastRankList) last.emplace_back(r);
    w->NimblyShowWindow(w->sceneObject(), kRankWindow,
                        plat::ValueArray{plat::Value(std::move(now)), plat::Value(w->currentMeleePvpInfo),
                                         plat::Value(w->initMeleePvpInfo->lastSeasonInfo), plat::Value(std::move(last)),
                                         BoxedAction::Make([self] {
                                           if (W* x = self.get()) x->NimblyShowScene();
                                         })},
                        true, nullptr);
  });
}

void MeleePvpNimblyUIManager::OpenRewardWindow() {
  plat::ValueArray rows;
  for (const auto& r : initMeleePvpInfo->seasonRewardItems) rows.emplace_back(r);
  NimblyShowWindow(sceneObject(), kRewardWindow,
                   plat::ValueArray{plat::Value(std::move(rows)), plat::Value(currentMeleePvpInfo->grade),
                                    plat::Value(initMeleePvpInfo->maxGrade)},
                   true, nullptr);
}

void MeleePvpNimblyUIManager::OnRewardNimblyClick(plat::SceneObject*) {
  if (!initMeleePvpInfo) return;
  if (!initMeleePvpInfo->seasonRewardItems.empty()) return OpenRewardWindow();
  plat::LiveRef<W> self(this);
  // The reply is taken as the opening record (a reply that does not read as one shows the request
  // path's error and keeps the record).
  melee::MeleeRankAsInit([self](std::shared_ptr<NimblyInitMeleePvpInfo> resp) {
    W* w = self.get();
    if (!w || !resp) return;
    w->initMeleePvpInfo = std::move(resp);
    w->OpenRewardWindow();
  });
}

void MeleePvpNimblyUIManager::OnFightDecNimblyClick(plat::SceneObject*) {
  plat::LiveRef<W> self(this);
  NimblyShowWindow(sceneObject(), kDeclarationWindow,
                   plat::ValueArray{plat::Value(currentMeleePvpInfo),
                                    BoxedRecordAction<NimblyMeleePvpInfo>::Make([self](const std::shared_ptr<NimblyMeleePvpInfo>& info) {
                                      if (W* w = self.get()) w->NimblyLoadMeleePvpInfo(info);
                                    })},
                   true, nullptr);
}

const MeleePvpNimblyUIManager::MeleeSlot* MeleePvpNimblyUIManager::Slot(size_t n, size_t i) {
  static const MeleeSlot five[] = {{{-2.8f, 2.75f, 27.5f}, 165, 1.2f, -400, true},
                                   {{-1.8f, 2.75f, 30}, 175, 1.3f, -200, true},
                                   {{0, 2.75f, 28.2f}, 180, 1.2f, 0, true},
                                   {{1.8f, 2.75f, 30}, 185, 1.3f, 200, false},
                                   {{2.8f, 2.75f, 27.5f}, 195, 1.2f, 400, false}};
  static const MeleeSlot four[] = {{{-3, 2.75f, 28}, 165, 1.2f, -390, true},
                                   {{-1, 2.75f, 27.5f}, 175, 1.2f, -130, true},
                                   {{1, 2.75f, 27.5f}, 185, 1.2f, 130, false},
                                   {{3, 2.75f, 28}, 195, 1.2f, 390, false}};
  // The right-hand general of three faces as the left-hand one does.
  static const MeleeSlot three[] = {{{-2.5f, 2.75f, 27.5f}, 170, 1.2f, -360, true},
                                    {{0, 2.75f, 27}, 180, 1.2f, 0, true},
                                    {{2.5f, 2.75f, 27.5f}, 170, 1.2f, 360, false}};
  static const MeleeSlot two[] = {{{-1.4f, 2.75f, 27.5f}, 175, 1.2f, -200, true},
                                  {{1.4f, 2.75f, 27.5f}, 185, 1.2f, 200, false}};
  static const MeleeSlot one[] = {{{0, 2.75f, 27.5f}, 180, 1.2f, 0, true}};
  static const MeleeSlot* const rows[] = {nullptr, one, two, three, four, five};
  if (n < 1 || n > 5 || i >= n) return nullptr;
  return &rows[n][i];
}

void MeleePvpNimblyUIManager::NimblyShowOpponents(const std::shared_ptr<NimblyMeleePVPPlayerInfo>& opp) {
  NimblyCheckMatchStatus();
  if (!opp || currentMeleePvpInfo->status != 2) return;
  if (NimblyPVPOponentItem* card = oppCard.get()) card->BindValue(NimblyMeleePlayerInfo(*opp), opp->zone);
  ClearShown();
  const NimblyPlayerBaseInfo* base = opp->playerBaseInfo.get();
  NimblyLoadWuJiangs(base ? base->wuJiangs : std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>>{});
  StartRandomSay();
  NimblyInitWiseSkillData(base ? &base->wiseskillDatas : nullptr, nullptr, NimblyWiseskillDesPanelOffset::MeleePvp);
  BindBossItemSprite(base ? std::optional<std::string>(base->bossID) : std::nullopt);
  // a step of the automatic fights goes on with the shown opponent
  if (inRefresh) OnHostingFight();
}

std::shared_ptr<NimblyRankPlayerInfo> MeleePvpNimblyUIManager::NimblyMeleePlayerInfo(const NimblyMeleePVPPlayerInfo& opp) {
  auto info = std::make_shared<NimblyRankPlayerInfo>();
  info->playerBaseInfo = opp.playerBaseInfo ? plat::proto::Clone(*opp.playerBaseInfo) : nullptr;
  info->rank = opp.rank;
  return info;
}

void MeleePvpNimblyUIManager::ClearShown() {
  if (HUDTextManager* t = HUDTextManager::instance())
    for (const auto& shown : showWuJiangs)
      if (plat::SceneObject* model = shown.get()) t->NimblyDestroyHudText(model);
  showWuJiangs.clear();
  showWuJiangNames.clear();
}

void MeleePvpNimblyUIManager::NimblyLoadWuJiangs(const std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>>& generals) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  if (h) h->RecycleAll3DModel();
  const size_t n = std::min(generals.size(), kRows);
  for (size_t i = 0; i < kRows; ++i) {
    NimblyPVPOpponentWuJiangItem* row = oppWuJiangs[i].get();
    const auto& g = i < n ? generals[i] : nullptr;
    if (!g) {
      if (row) SetShown(row->sceneObject(), false);
      continue;
    }
    if (loadingModelName.count(g->wuJiangName)) continue;
    const MeleeSlot* slot = Slot(n, i);
    loadingModelName.insert(g->wuJiangName);
    NimblyLoad3D(g, slot->left, slot->pos, {0, slot->facing, 0}, {slot->scale, slot->scale, slot->scale});
    if (!row) continue;
    row->sceneObject()->SetLocalPosition({slot->rowX, 0, 0});
    SetShown(row->sceneObject(), true);
    row->NimblyBindValue(*g);
  }
}

void MeleePvpNimblyUIManager::NimblyLoad3D(const std::shared_ptr<NimblyPlayerWuJiangInfo>& general, bool isLeft,
                                           plat::Vec3 position, plat::Vec3 rotation, plat::Vec3 scale) {
  NimblyUI3DHelper* h = NimblyUI3DHelper::instance();
  const std::string name = general->wuJiangName;
  if (!h || name.empty()) {
    loadingModelName.erase(name);
    return;
  }
  // A general without a stand cell stands without an action.
  const std::string stand = ResTableFullNameWrapper::GetItem("mainAni", name, "stand").value_or("");
  std::vector<std::string> actions;
  if (!stand.empty()) ResTableFullNameWrapper::ParseActionFullName(stand, actions);
  plat::LiveRef<W> self(this);
  plat::LiveRef<NimblyUI3DHelper> helper(h);
  h->DoLoad3DModel(
      h->UI3DGroup(), name, general->weaponHandType, general->weaponModelName, general->weaponAssistName, kParking,
      rotation, scale, false, actions,
      [helper](const std::string& charName, const NimblyUI3DHelper::Names& acts, NimblyUI3DHelper::Names& list) {
        if (NimblyUI3DHelper* x = helper.get()) x->ActionAniAsset(charName, acts, list);
      },
      [self, helper, actions, name, position, isLeft, star = general->star, height = general->height](plat::SceneObject* model) {
        W* w = self.get();
        NimblyUI3DHelper* x = helper.get();
        if (!w) return;
        w->loadingModelName.erase(name);
        if (!model || !x || w->ShownModel(name)) return;
        NimblyDoAni(model, actions);
        x->LoadWuJiangFx(model, name, star, std::string(), nullptr);
        x->SetPosition(model, position, false);
        w->NimblyShowWuJiangName(model, name, isLeft, height);
        w->showWuJiangs.emplace_back(model);
        w->showWuJiangNames.push_back(name);
      },
      true, false);
}

void MeleePvpNimblyUIManager::NimblyDoAni(plat::SceneObject* model, const std::vector<std::string>& actions) {
  playerdetailNimblyUIManager::NimblyDoAni(model, actions);
}

void MeleePvpNimblyUIManager::NimblyShowWuJiangName(plat::SceneObject* model, const std::string& /*name*/, bool isLeft,
                                                    float height) {
  HUDTextManager* t = HUDTextManager::instance();
  if (!t || !model) return;
  plat::SceneObject* cam = cameraObj.get();
  t->NimblyCreateHudText(cam ? cam->GetComponent<plat::Camera>() : nullptr, model, isLeft ? kBubbleLeft : kBubbleRight,
                         height + kHeadHeight, 0);
}

// ---- speech ----

std::vector<std::string> MeleePvpNimblyUIManager::ShownNames() const {
  std::vector<std::string> names;
  for (size_t i = 0; i < showWuJiangs.size() && i < showWuJiangNames.size(); ++i)
    if (showWuJiangs[i].get()) names.push_back(showWuJiangNames[i]);
  return names;
}

plat::SceneObject* MeleePvpNimblyUIManager::ShownModel(const std::string& name) const {
  for (size_t i = 0; i < showWuJiangs.size() && i < showWuJiangNames.size(); ++i)
    if (showWuJiangNames[i] == name)
      if (plat::SceneObject* model = showWuJiangs[i].get()) return model;
  return nullptr;
}

void MeleePvpNimblyUIManager::StartRandomSay() {
  StopRandomSay();
  StartRoutine(kRandomSay, RandomSay());
}

void MeleePvpNimblyUIManager::StopRandomSay() { StopRoutine(kRandomSay); }

plat::Routine MeleePvpNimblyUIManager::RandomSay() {
  // One per window; it ends with the window.
  NimblyMainDialogManager* dialog = NimblyMainDialogManager::instance();
  const plat::Clock& clock = plat::Engine::Current().clock();
  lastSayTime = clock.realtimeD();
  co_yield plat::WaitSeconds(1.0);
  NimblyFirstSay(dialog, ShownNames());
  co_yield plat::WaitSeconds(1.0);
  while (true) {
    if (clock.realtimeD() - lastSayTime > SayDeltaTime) {
      lastSayTime = clock.realtimeD();
      NimblyFirstSay(dialog, ShownNames());
    }
    co_yield plat::WaitSeconds(1.0);
  }
}

void MeleePvpNimblyUIManager::NimblyFirstSay(NimblyMainDialogManager* dialog, const std::vector<std::string>& names) {
  if (!dialog) return;
  const std::string who = dialog->CheckSayWuJiang(names);
  if (!who.empty()) NimblySay(who);
}

void MeleePvpNimblyUIManager::NimblySay(const std::string& name) {
  const std::string title = ResTableFullNameWrapper::GetItem("actor", name, "title").value_or("");
  // Another player's text: shown as written, never as markup.
  NimblySay(name, title, opponent ? EscapeMarkup(opponent->declaration) : std::string());
}

void MeleePvpNimblyUIManager::NimblySay(const std::string& name, const std::string& showName, const std::string& content) {
  HUDTextManager* t = HUDTextManager::instance();
  plat::SceneObject* model = ShownModel(name);
  if (!t || !model || content.empty()) return;
  t->NimblyClearText(model);
  t->NimblyAddText(model, {plat::Value(showName), plat::Value(content)}, NimblyHudItemType::Of<NimblySayDialoghudText>());
}

void MeleePvpNimblyUIManager::OnmatchBtnNimblyClick(plat::SceneObject*) {
  const NimblyMeleePvpInfo& s = *currentMeleePvpInfo;
  if (s.startTime > 0 || s.leaveCount < 1) return ReportRefusal("MeleeCountNotenough");
  plat::LiveRef<W> self(this);
  melee::MeleePVPJoin(
      [self](std::shared_ptr<NimblyMeleePVPJoinResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        // 1.1
        w->currentMeleePvpInfo->status = resp->meleePVPStatus;
        w->currentMeleePvpInfo->leaveFightTime = resp->leaveFightTime;
        // 1.2
        if (resp->status == 2) {
          w->opponent = resp->oppPlayerInfo;
          w->NimblyShowOpponents(w->opponent);
          return w->StartFightShow();
        }
        // 1.3
        w->ReportRefusal("MeleePVPJoinStatus_" + std::to_string(resp->status));
      },
      [self] {
        if (W* w = self.get()) w->HostingFightError();
      });
}

void MeleePvpNimblyUIManager::OnchangeFormationNimblyClick(plat::SceneObject*) { ChangeFormation(true); }

void MeleePvpNimblyUIManager::ChangeFormation(bool bShowBuyCount) {
  const NimblyMeleePvpInfo& s = *currentMeleePvpInfo;
  if (s.refreshCount >= s.CanRefreshCount) return ReportRefusal("meleePVP_RefreshNoCount");
  plat::LiveRef<W> self(this);
  auto buy = [self] {
    W* w = self.get();
    if (!w) return;
    NimblyHttpWrapper* h = Holder();
    const int64_t silver = h && h->playerInfo ? h->playerInfo->silver : 0;
    if (silver < w->currentMeleePvpInfo->refreshMoney) return w->ReportRefusal("meleePVP_RefreshNotEnoughsilver");
    w->NimblyMeleePVPRefreshOPP();
    // The request path sends the two one after the other.
    w->NimblyRefreshMeleePVP();
  };
  if (!bShowBuyCount) return buy();
  NimblyShowBuyCountAlertView(Localised("Hint"),
                              StringFormatArgs(Localised("meleePVP_RefreshSilver"), s.CanRefreshCount - s.refreshCount,
                                               s.CanRefreshCount),
                              s.refreshMoney, Localised("cancel"), nullptr, Localised("sure"), std::move(buy), false,
                              kSilverIcon);
}

void MeleePvpNimblyUIManager::NimblyMeleePVPRefreshOPP() {
  plat::LiveRef<W> self(this);
  melee::RefreshMeleePVPOPP(
      [self](std::shared_ptr<NimblyMeleePVPRefreshOPPResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        if (resp->status != 0) return arena_detail::Toast("meleePVPRefreshStatus_" + std::to_string(resp->status));
        w->currentMeleePvpInfo->refreshCount = resp->refreshCount;
        w->opponent = resp->oppPlayerInfo;
        w->currentMeleePvpInfo->oppPlayerInfo = resp->oppPlayerInfo;
        NimblyHttpWrapper* h = Holder();
        if (h) api::MergePlayer(*h, resp->playerInfo);
        if (w->inRefresh && h && h->HostingRefreshCount > 0) --h->HostingRefreshCount;
      },
      [self] {
        if (W* w = self.get()) w->HostingFightError();
      });
}

void MeleePvpNimblyUIManager::OnfightNimblyClick(plat::SceneObject*) {
  if (!opponent) return;
  plat::LiveRef<W> self(this);
  NimblyShowWindow(sceneObject(), kFormationWindow,
                   plat::ValueArray{plat::Value(currentMeleePvpInfo->formation), plat::Value(initMeleePvpInfo->meleePvpMode),
                                    BoxedValuesAction::Make([self](const plat::ValueArray& pars) {
                                      if (W* w = self.get()) w->NimblyOnFormationFight(pars);
                                    }),
                                    plat::Value(Localised("fight"))},
                   true, nullptr);
}

void MeleePvpNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& pars) {
  auto req = std::make_shared<NimblyMeleeStartBattleReq>();
  if (!pars.empty()) req->wuJiangs = arena_detail::TextsOf(pars[0]);
  if (pars.size() > 1) req->wiseSkillIds = arena_detail::TextsOf(pars[1]);
  req->bossID = arena_detail::MainBossID().value_or("");
  plat::LiveRef<W> self(this);
  melee::MeleeStartBattle(
      req,
      [self, req](std::shared_ptr<NimblyMeleeStartBattleResp> resp) {
        W* w = self.get();
        if (!w || !resp) return;
        if (resp->status == 0) {
          const auto& base = w->opponent ? w->opponent->playerBaseInfo : nullptr;
          plat::ValueArray launch{plat::Value(resp->info), plat::Value(base ? base->playerID : std::string()),
                                  plat::Value(base ? base->playerName : std::string()),
                                  plat::Value(base ? base->headTexture : std::string()), plat::Value(req)};
          return arena_detail::BackBehindLoading(w, 1, [launch = std::move(launch)] {
            UIController* ctrl = UIController::instance();
            if (!ctrl) return;
            // The series counts a fight once its launcher is shown.
            ctrl->TransTo(ctrl->CurrentWindowObject(), kLauncherWindow, launch, true,
                          [] { arena_detail::CountHostedFight(); });
          });
        }
        if (resp->status == 7) {
          arena_detail::Toast("meleeBattleStatus_7");
          UIController* ctrl = UIController::instance();
          if (!ctrl) return;
          return ctrl->ReturnBack(ctrl->CurrentWindowObject(), 1, [self] {
            W* x = self.get();
            if (!x) return;
            x->NimblyRefreshMeleePVP();
            x->StartNextJoin();
          });
        }
        arena_detail::Toast("meleeBattleStatus_" + std::to_string(resp->status));
      },
      [self] {
        if (W* w = self.get()) w->HostingFightError();
      });
}

void MeleePvpNimblyUIManager::OnResultSureNimblyClick(plat::SceneObject*) { SetShown(resultObj.get(), false); }

void MeleePvpNimblyUIManager::OnupgradeStretchNimblyClick(plat::SceneObject*) {
  Play(gradeupFx, false);
  SetShown(gradeUpObj.get(), false);
}
