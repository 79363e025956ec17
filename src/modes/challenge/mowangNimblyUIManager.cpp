/*
 * Runs the entry window of a boss that can be fought in two set periods with a limited number of
 * tries. myResp is the state behind it: opening binds the record already known, requests a fresh
 * one and starts a timer that rebinds when fights become possible or stop being so. A fight passes
 * the time and count checks, then the formation window, then the launcher with a start request.
 * Buffs pass the same checks and a gold check before the purchase prompt. Replies and prompts
 * reach the window through a LiveRef, because it may have closed by then.
 */
#include "modes/challenge/mowangNimblyUIManager.h"

#include <cmath>
#include <utility>
#include <vector>

#include "battle/BattleCamera.h"
#include "core/AudioManager.h"
#include "core/BoxedAction.h"
#include "core/Format.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/NimblyMainSceneLoader.h"
#include "login/GenSDKHelper.h"
#include "modes/challenge/NimblyEMoWangBuffType.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/challenge/detail/TimedBossSteps.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/NimblyRecommendWuJiangTbl.h"
#include "modes/stages/NimblyRecommendWuJiangView.h"
#include "modes/stages/StagePopupSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/NimblyAssetHelper.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyButtonHelper.h"
#include "ui/NimblyRuleDialogView.h"
#include "ui/NimblyRuleView.h"
#include "ui/NimblyTopWindowContent.h"
#include "ui/NimblyUI3DHelper.h"

using namespace challenge_detail;

void mowangNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<mowangNimblyUIManager>("mowangNimblyUIManager");
}

const UIHandlers& mowangNimblyUIManager::Handlers() const {
  using W = mowangNimblyUIManager;
  // Static, so it is built on the first call and serves all windows of this type.
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnFightNimblyClick)
                                      .NIMBLY_ON(W, OnRankNimblyClick)
                                      .NIMBLY_ON(W, OnAttackNimblyClick)
                                      .NIMBLY_ON(W, OnLifeNimblyClick)
                                      .NIMBLY_ON(W, OnRewardNimblyClick)
                                      .NIMBLY_ON(W, OnRuleNimblyClick)
                                      .NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

// ---- life cycle ----

void mowangNimblyUIManager::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  // Widgets are found by position, so these indices have to match the order of the window's lists.
  leaveCount = At<plat::ui::Label>(o, "labels", 0);
  totalCount = At<plat::ui::Label>(o, "labels", 1);
  battleTime = At<plat::ui::Label>(o, "labels", 2);
  attackMoney = At<plat::ui::Label>(o, "labels", 3);
  lifeMoney = At<plat::ui::Label>(o, "labels", 4);
  attackLimit = At<plat::ui::Label>(o, "labels", 5);
  lifeLimit = At<plat::ui::Label>(o, "labels", 6);
  currentAttack = At<plat::ui::Label>(o, "labels", 7);
  currentLife = At<plat::ui::Label>(o, "labels", 8);
  fightBtn = ObjectAt(o, "objects", 0);
  rankBtn = ObjectAt(o, "objects", 1);
  attackBtn = ObjectAt(o, "objects", 2);
  lifeBtn = ObjectAt(o, "objects", 3);
  currentAttackObj = ObjectAt(o, "objects", 4);
  currentLifeObj = ObjectAt(o, "objects", 5);
  buffLayout = ObjectAt(o, "objects", 6);
  // The view is added when the object lacks it; with no such object the reference stays empty and
  // opening skips the recommendation.
  if (plat::SceneObject* r = ObjectAt(o, "objects", 7)) recommendWuJiangView = r->GetOrAddComponent<NimblyRecommendWuJiangView>();
  resetTopWindow = true;
}

void mowangNimblyUIManager::NimblyDoInitShow(const Pars&, InitShowDone onFinished) {
  NimblyHttpWrapper* h = Holder();
  // Starts from the record the wrapper already holds, so the window can be filled before a fresh
  // one is requested.
  myResp = h ? h->NimblyGetMoWangResp() : nullptr;
  // NimblyLoadValue gives up on null, so an empty record is used to let the first binding run.
  if (!myResp) myResp = std::make_shared<NimblyMoWangResp>();
  std::vector<std::string> assets{"ui_win_rule"};
  // The scene joins the rule window in the list of assets to cache, ahead of Load3DSence and the
  // rule dialog that follow the caching.
  NimblyAssetHelper::NimblyAddScene(assets, kScene, LightmapTime::Day);
  plat::LiveRef<mowangNimblyUIManager> self(this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  auto cached = [self, done] {
    mowangNimblyUIManager* w = self.get();
    // If the window closed during caching, only the completion callback is left to run.
    if (!w) return (*done)();
    // The known record is bound at once, so the window has content before NimblyReloadValue below
    // gets its answer.
    w->NimblyLoadValue();
    if (NimblyRecommendWuJiangView* v = w->recommendWuJiangView.get()) v->NimblyBindValue(NimblyRecommendWuJiangTbl::Type_MoWang);
    if (NimblyUI3DHelper* ui3d = NimblyUI3DHelper::instance()) ui3d->Load3DSence(kScene);
    // Stopping before starting keeps a reopened window from running two timers.
    w->StopRoutine(kTimeTask);
    w->StartRoutine(kTimeTask, w->MoWangTime());
    w->NimblyReloadValue();
    NimblyRuleDialogView::ShowRuleDialogView(w->sceneObject(), kRuleDialogType, nullptr, nullptr);
    // The opening counts as finished only when this view calls back, so the completion callback
    // must stay in its hands.
    NimblyHuoDongBottomView::NimblyShow(NimblyHuoDongBottomView::FirstPanelOf(w->sceneObject()),
                                        NimblyEHuoDongType::MoWang, [done] { (*done)(); });
  };
  if (ObjectCache* cache = ObjectCache::instance())
    cache->CacheAssets(false, kGroup, nullptr, std::move(cached), std::move(assets));
  else
    cached();
}

void mowangNimblyUIManager::NimblyDoShow3D() {
  // The scene is shown before the model is loaded.
  ShowBossScene();
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance())
    h->Load3DAniModel(bossName, 1, std::string(), std::string(), "stand", {0, 0, 15}, {0, 180, 0}, {2, 2, 2}, nullptr,
                      false);
}

void mowangNimblyUIManager::ShowBossScene() {
  // The main scene is switched off first, so the two scenes are not shown together.
  if (NimblyMainSceneLoader* main = NimblyMainSceneLoader::instance()) main->ShowScene(false);
  if (NimblyUI3DHelper* h = NimblyUI3DHelper::instance()) h->ShowScene(kScene, {0, 0, 0}, {0, 0, 0}, LightmapTime::Day);
}

// ---- binding ----

bool mowangNimblyUIManager::FightsPossible() const { return myResp && myResp->timesup && myResp->leaveCount >= 1; }

std::string mowangNimblyUIManager::ShownBuff(double value) {
  const double rounded = RoundHalfEven(value, 1);
  if (!std::isfinite(rounded) || std::fabs(rounded) < 0.001) return std::string();
  return DoubleToString(rounded);
}

// Binds myResp to the widgets and may be called at any time. The periods and counts are refreshed
// whenever there is a record; prices, limits and current buffs only while fights are possible.
void mowangNimblyUIManager::NimblyLoadValue() {
  if (!myResp) return;
  const NimblyMoWangResp& r = *myResp;
  const std::string format = Localised("mowangtime");
  // The two fight periods share one text pattern and take one line each.
  SetText(battleTime.get(), StringFormatArgs(format, r.startTimeStr, r.endTimeStr) + "\n" +
                                StringFormatArgs(format, r.secondStartTimeStr, r.secondEndTimeStr));
  SetText(leaveCount.get(), std::to_string(r.leaveCount));
  SetText(totalCount.get(), std::to_string(r.totalCount));
  // Fights need both timesup set and at least one try left; with either lacking, the buff area is
  // hidden, the fight button disabled and the remaining labels keep their earlier text.
  if (!FightsPossible()) {
    SetActive(buffLayout.get(), false);
    NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(fightBtn.get(), false);
    return;
  }
  // The active flag of this layout also serves as the timer's memory: MoWangTime compares it with
  // FightsPossible to see whether the window is out of date.
  SetActive(buffLayout.get(), true);
  const std::string range = Localised("addbuff");
  SetText(attackLimit.get(), StringFormatArgs(range, r.attackLowerLimit, r.attackHigherLimit));
  SetText(lifeLimit.get(), StringFormatArgs(range, r.lifeLowerLimit, r.lifeHigherLimit));
  SetText(attackMoney.get(), "x" + std::to_string(r.attackMoney));
  SetText(lifeMoney.get(), "x" + std::to_string(r.lifeMoney));
  const std::string inForce = Localised("currentaddbuff");
  // An empty text from ShownBuff is the sign to hide that buff's line, so a value that rounds to
  // zero does not appear as a buff.
  const std::string attack = ShownBuff(r.buffValueAttack), life = ShownBuff(r.buffValueLife);
  SetActive(currentAttackObj.get(), !attack.empty());
  if (!attack.empty()) SetText(currentAttack.get(), StringFormatArgs(inForce, attack, Localised("addAttack")));
  SetActive(currentLifeObj.get(), !life.empty());
  if (!life.empty()) SetText(currentLife.get(), StringFormatArgs(inForce, life, Localised("addLife")));
  NimblyButtonHelper::NimblySetButtonEnabledOrangeExt(fightBtn.get(), true);
}

// Asks for a fresh record. The reply handed to the callback is not used: the window binds myResp
// again, so new figures appear only if that record has been updated by then. Without the wrapper
// the window keeps what it shows.
void mowangNimblyUIManager::NimblyReloadValue() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<mowangNimblyUIManager> self(this);
  h->NimblyLoadMoWangResp(
      [self](std::shared_ptr<NimblyMoWangResp>) {
        if (mowangNimblyUIManager* w = self.get()) w->NimblyLoadValue();
      },
      nullptr);
}

// Checks once a second, for as long as the routine runs, whether the display still fits the state.
// The wait comes first, so the first check falls a second after the start.
plat::Routine mowangNimblyUIManager::MoWangTime() {
  while (true) {
    co_yield plat::WaitSeconds(1.0);
    // If the last try is used while the layout is visible, shown is true and FightsPossible is
    // false, so one rebinding hides it; after that the two agree and nothing more is done.
    const bool shown = buffLayout.get() && buffLayout->activeSelf();
    if (shown != FightsPossible()) NimblyLoadValue();
  }
}

// ---- checks ----

bool mowangNimblyUIManager::NimblyInTheBattleTime() const {
  // Here a set timesup means the fight may go ahead. A true result also guarantees that myResp is
  // not null, which callers rely on.
  if (myResp && myResp->timesup) return true;
  // The empty record lets the message be formatted even when there is no myResp to take the
  // periods from.
  const NimblyMoWangResp none;
  const NimblyMoWangResp& r = myResp ? *myResp : none;
  Toast(StringFormatArgs(Localised("mowangbattletime"), r.startTimeStr, r.endTimeStr, r.secondStartTimeStr,
                         r.secondEndTimeStr));
  return false;
}

bool mowangNimblyUIManager::NimblyCheckLeaveCount() {
  // Rebinds first, so the count on screen agrees with the one being tested; a missing record
  // counts as no tries.
  NimblyLoadValue();
  return NimblyCheckStatusHelper::NimblyCheckLeaveCount(myResp ? myResp->leaveCount : 0);
}

bool mowangNimblyUIManager::NimblyInTheCheckOutTime() const {
  // Passes when startTime is below 1 or checkOutTime is above 0. A startTime of 0 passes whatever
  // checkOutTime is, while a startTime of 100 with checkOutTime 0 shows the message and fails, as
  // does a missing record.
  if (myResp && (myResp->startTime < 1 || myResp->checkOutTime > 0)) return true;
  Toast(Localised("mowangcheckouttime"));
  return false;
}

// ---- fighting ----

void mowangNimblyUIManager::OnFightNimblyClick(plat::SceneObject*) {
  // The time check has to come first: once it passes, myResp is known to exist and its formation
  // can be read below.
  if (!NimblyInTheBattleTime() || !NimblyCheckLeaveCount()) return;
  plat::LiveRef<mowangNimblyUIManager> self(this);
  ShowBossFormation(this, kFormation, myResp->formation, [self](const plat::ValueArray& choice) {
    if (mowangNimblyUIManager* w = self.get()) w->NimblyOnFormationFight(choice);
  });
}

void mowangNimblyUIManager::NimblyOnFormationFight(const plat::ValueArray& choice) {
  // The player may have spent a while choosing generals, so the period is checked again before the
  // fight is loaded.
  if (!NimblyInTheBattleTime()) return;
  FightAfterLoading(this, choice);
}

void mowangNimblyUIManager::NimblyStartFightClick(const plat::Value& payload) { NimblyDoStartFightClick(payload); }

// Turns the chosen line-up into a start request and hands it to the launcher. The payload is read
// by position, general names first and wise-skill ids second, the same order in which the
// formation window hands out its choice.
void mowangNimblyUIManager::NimblyDoStartFightClick(const plat::Value& payload) {
  auto req = std::make_shared<NimblyStartMoWangReq>();
  req->wuJiangs = stages_detail::TextsAt(payload, 0);
  req->wiseSkillIds = stages_detail::TextsAt(payload, 1);
  NimblyHttpWrapper* h = Holder();
  // The boss id comes from the wrapper's battle formation; without one bossID is left as
  // constructed, and a formation that names no boss gives an empty id.
  if (h && h->BattleFormation()) req->bossID = h->BattleFormation()->bossID.value_or("");
  NimblyChangeWindow(sceneObject(), kLauncher, plat::ValueArray{plat::Value(req), plat::Value(true)}, true, nullptr);
}

// ---- buffs ----

void mowangNimblyUIManager::OnAttackNimblyClick(plat::SceneObject*) {
  NimblyBuyBuff(static_cast<int32_t>(NimblyEMoWangBuffType::Attack));
}

void mowangNimblyUIManager::OnLifeNimblyClick(plat::SceneObject*) {
  NimblyBuyBuff(static_cast<int32_t>(NimblyEMoWangBuffType::Life));
}

void mowangNimblyUIManager::NimblyBuyBuff(int32_t buffType) {
  // As in the fight click, a passed time check guarantees the record that is dereferenced below.
  if (!NimblyInTheBattleTime() || !NimblyCheckLeaveCount()) return;
  // Any type other than Attack is handled as the life buff in the price and the texts, while the
  // request still carries buffType as given.
  const bool attack = buffType == static_cast<int32_t>(NimblyEMoWangBuffType::Attack);
  const NimblyMoWangResp& r = *myResp;
  const int32_t price = attack ? r.attackMoney : r.lifeMoney;
  NimblyTopWindowContent* top = NimblyTopWindowContent::instance();
  // Too little gold ends the purchase before the prompt opens; without the top bar this check is
  // left out.
  if (top && !top->CheckGold(price)) return;
  // A buff in force (or one that is no number) is replaced
  const double inForce = attack ? r.buffValueAttack : r.buffValueLife;
  // A value of 0 asks with the text for buying, a value of 5 with the text for changing. The
  // limits shown are those of the chosen kind of buff.
  const std::string content =
      StringFormatArgs(Localised(inForce < 0.0001 ? "buybuff" : "changebuff"), Localised(attack ? "addAttack" : "addLife"),
                       attack ? r.attackLowerLimit : r.lifeLowerLimit, attack ? r.attackHigherLimit : r.lifeHigherLimit);
  plat::LiveRef<mowangNimblyUIManager> self(this);
  // The prompt captures the price by value, so the amount confirmed is also the amount reported to
  // the host, even if the record changes while the prompt is open.
  NimblyShowBuyCountAlertView(
      Localised("BuyTitle"), content, price, Localised("cancel"), nullptr, Localised("sure"),
      [self, buffType, price] {
        // This runs only when the player confirms, so the wrapper is fetched anew and the window
        // tested again; if either is gone, nothing is reported or requested.
        NimblyHttpWrapper* h = Holder();
        if (!self.get() || !h) return;
        // The spend goes to the host before the request
        if (GenSDKHelper* sdk = GenSDKHelper::instance())
          if (const auto& p = h->NimblyPlayerInfo())
            sdk->consume(h->NimblyserverDbName, h->NimblyserverName, p->playerId, p->nickName, price,
                         StringFormatArgs("MoWangBuff_{0}", buffType), p->gold, 1);
        h->NimblyMoWangBuff(
            buffType,
            [self](bool success) {
              mowangNimblyUIManager* w = self.get();
              // A refused purchase leaves the display as it was; a successful one refreshes the
              // buff lines first and then the top bar.
              if (!w || !success) return;
              w->NimblyLoadValue();
              if (NimblyTopWindowContent* t = NimblyTopWindowContent::instance()) t->UpdateValue();
            },
            nullptr);
      },
      false, kGoldIcon);
}

// ---- ranking, rewards and rules ----

void mowangNimblyUIManager::OnRankNimblyClick(plat::SceneObject*) {
  // The ranking is held back by its own check, which is separate from the fight periods.
  if (!NimblyInTheCheckOutTime()) return;
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  plat::LiveRef<mowangNimblyUIManager> self(this);
  h->NimblyGetMoWangRank(
      kRankCount,
      [self](std::shared_ptr<NimblySingleRankResp> resp) { ShowBossRanking(self.get(), kRankKind, resp); },
      nullptr);
}

void mowangNimblyUIManager::OnRewardNimblyClick(plat::SceneObject*) {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // The reward window has no time check in front of it and gets the reward record as its only
  // argument.
  NimblyShowWindow(sceneObject(), kRankRewardWindow, plat::ValueArray{plat::Value(h->NimblyGetMoWangReward())}, false,
                   nullptr);
}

void mowangNimblyUIManager::OnRuleNimblyClick(plat::SceneObject*) {
  plat::LiveRef<mowangNimblyUIManager> self(this);
  // The object reported back is kept in ruleObj and passed in again on the next click; a window
  // closed in the meantime stores nothing.
  NimblyRuleView::ShowRuleView(sceneObject(), ruleObj.get(), kRuleType, [self](plat::SceneObject* obj) {
    if (mowangNimblyUIManager* w = self.get()) w->ruleObj = obj;
  });
}

void mowangNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) { NimblyReturnBack(sceneObject(), nullptr); }
