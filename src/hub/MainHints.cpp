// The main window's hint dots, the tests and effects of its two event bars, the creation reward's
// entry and the clocks that keep the timed event buttons and the gift countdowns current.
//
// Everything is read from the session caches; nothing here asks the server. A clock routine runs
// once per name: starting it again stops the copy that runs.
#include <memory>
#include <string>
#include <vector>

#include "core/SysDelegate.h"
#include "core/TimeTools.h"
#include "hub/mainNimblyUIManager.h"
#include "login/GenSDKHelper.h"
#include "net/NimblyEWeekActivities.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Label.h"
#include "records/Bag.h"
#include "records/Envelope.h"
#include "records/LimitBossTimes.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"
#include "ui/UI3DFX.h"

namespace {

// Turns cached session records into what the main window shows of them: hint dots, event buttons,
// effects and countdown texts. LoadHint walks a table that pairs dot objects with predicates,
// while the bar tests decide on a button and also start its effect. The unlock pass leads into
// StartConditionGiftTime and BindCreateRoleGift, which start the gift countdowns. A countdown
// keeps the shared record it began with, only reads the time left in it, and ends when that runs
// out or its display is hidden. The three clock routines have no end of their own and refresh
// their buttons every second until they are stopped.
const char* const kMoWangFight = "MoWangFight";
const char* const kLimitBossTime = "LimitBossTime";
const char* const kShowSecretStore = "ShowSecretStore";
const char* const kCreateRoleGiftTime = "CreateRoleGiftTime";
const char* const kShowConditionGiftsTime = "ShowConditionGiftsTime";
const char* const kShowTomorrowGiftsTime = "ShowTomorrowGiftsTime";

NimblyHttpWrapper* Holder() { return NimblyHttpWrapper::instance(); }
GenSDKHelper* Sdk() { return GenSDKHelper::instance(); }
bool HideSubmit() { return Sdk() && Sdk()->HideSubmit(); }
bool HideActivity() { return Sdk() && Sdk()->HideActivity(); }
bool HideChannel() { return Sdk() && Sdk()->flags.HideChannel; }
bool PlatformSubmit() { return Sdk() && Sdk()->IsPlatformSubmit(); }

// A missing table, an empty key, an absent row and an absent cell all give an empty text, so
// callers cannot tell them apart.
std::string Cell(const char* table, const std::string& key, const char* column) {
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(table);
  return t && !key.empty() ? t->Get(key, column).value_or(std::string()) : std::string();
}

// A donation event has a dot while it runs and either a reward step is ready to claim or the bag
// holds one of its donation items.
template <class R>
bool DonationHint(const std::shared_ptr<R>& e) {
  if (!e) return false;
  NimblyHttpWrapper* h = Holder();
  bool canDonate = false;
  for (const auto& reward : e->singleReward) {
    if (!reward || !h) continue;
    // An item the bag does not know and one with a count of 0 both mean there is nothing to
    // donate; one item in stock is enough for the dot.
    auto item = h->NimblyGetPackageItem(reward->donateItem);
    canDonate = canDonate || (item && item->count != 0);
  }
  // Here timesup is true while the event runs, whatever the name suggests. When it is false,
  // neither a claimable step nor a donation item brings up the dot.
  if (!e->timesup) return false;
  for (const auto& step : e->rewards)
    if (step && step->status == 1) return true;
  return canDonate;
}

}  // namespace

// ---- predicates ----

bool mainNimblyUIManager::NimblyTaskHint() const { return Holder() && Holder()->NimblyHasTask(); }
// Like its neighbours, this answers false without a session, so a dot goes dark instead of keeping
// an old state.
bool mainNimblyUIManager::NimblyLoginRewardHint() const { return Holder() && Holder()->NimblyHasLoginReward(); }
bool mainNimblyUIManager::NimblyJiangLiHint() const { return Holder() && Holder()->NimblyHasJiangLi(); }
bool mainNimblyUIManager::NimblyhasVipReward() const { return Holder() && Holder()->hasUnRewardVipLevelGiftItem(); }
bool mainNimblyUIManager::NimblyhasJiaNianhuaHint() const { return Holder() && Holder()->NimblyJiaNianHuaHint; }
bool mainNimblyUIManager::NimblyhasGoaltaskHint() const { return Holder() && Holder()->NimblyGoalTaskHint; }
bool mainNimblyUIManager::NimblyhasFirstPayHint() const { return Holder() && Holder()->NimblyFirstPayHint(); }
bool mainNimblyUIManager::NimblyMailHint() const { return Holder() && Holder()->NimblyHasMail(); }
bool mainNimblyUIManager::NimblyHasHunSoulHint() const { return Holder() && Holder()->NimblyHuntSoulHint(); }
bool mainNimblyUIManager::NimblyHasLeiJiLoginHint() const { return Holder() && Holder()->NimblyLeiJiLoginHint(); }
bool mainNimblyUIManager::NimblyHasConditionGiftHint() const {
  return Holder() && Holder()->NimblyConditionGiftHint();
}
bool mainNimblyUIManager::NimblyTherionBossHint() const { return Holder() && Holder()->NimblyShowTherionHint(); }
bool mainNimblyUIManager::NimblyFreePowerHint() const {
  const auto& open = MainWindowSeams::Current().freePowerOpen;
  return open && open();
}
bool mainNimblyUIManager::snowmanHint() const { return Holder() && DonationHint(Holder()->SnowmanHint); }
bool mainNimblyUIManager::CaoChuanJieJianHint() const {
  return Holder() && DonationHint(Holder()->CaoChuanJieJianHint);
}
bool mainNimblyUIManager::DaYanSanJunHint() const { return Holder() && DonationHint(Holder()->DaYanSanJunHint); }

void mainNimblyUIManager::LoadHint() {
  BaseNimblyUIManager::LoadHint();
  using M = mainNimblyUIManager;
  // Pairs the member that holds a dot with the const test that decides it. A new dot needs one
  // more row in the table below and no further code.
  struct Dot {
    plat::LiveRef<plat::SceneObject> M::*obj;
    bool (M::*test)() const;
  };
  static constexpr Dot kDots[] = {
      {&M::taskHint, &M::NimblyTaskHint},
      {&M::dailyRewardHint, &M::NimblyLoginRewardHint},
      {&M::jiangLiHint, &M::NimblyJiangLiHint},
      {&M::vipHint, &M::NimblyhasVipReward},
      {&M::jianianhuaHint, &M::NimblyhasJiaNianhuaHint},
      {&M::goaltaskHint, &M::NimblyhasGoaltaskHint},
      {&M::snowmanHit, &M::snowmanHint},
      {&M::caoChuanJieJianHint, &M::CaoChuanJieJianHint},
      {&M::daYanSanJuntHint, &M::DaYanSanJunHint},
      {&M::monthCardHint, &M::NimblyhasMonthCardHint},
      {&M::mailHint, &M::NimblyMailHint},
      {&M::huntSoulHint, &M::NimblyHasHunSoulHint},
      {&M::leiJiLoginHint, &M::NimblyHasLeiJiLoginHint},
      {&M::conditionGiftHint, &M::NimblyHasConditionGiftHint},
      {&M::lifetimeCardHint, &M::NimblyhasLifetimeCardHint},
      {&M::firstPayHint, &M::NimblyhasFirstPayHint},
      {&M::therionBossHint, &M::NimblyTherionBossHint},
  };
  // A dot whose object is absent is skipped before its test runs, so windows without some of the
  // dots are fine.
  for (const Dot& d : kDots)
    if (plat::SceneObject* o = (this->*d.obj).get()) LoadHintItem(o, (this->*d.test)());
}

// ---- effects ----

void mainNimblyUIManager::NimblyShowFx(bool show, UI3DFX* fx) {
  if (!fx) return;
  if (show) {
    // MoWangFight calls this every second; without the check the effect would start over on each
    // call.
    if (!fx->IsPlaying()) fx->Play(nullptr);
  } else {
    fx->Stop();
  }
}

void mainNimblyUIManager::PlayBtnFx(plat::SceneObject* trans) {
  if (!trans) return;
  std::vector<UI3DFX*> slots = trans->GetComponentsInChildren<UI3DFX>(false);
  if (slots.empty()) return;
  // Only the first active slot below the button is used. Its effect comes from the
  // "mainWinBtnInfo" row named after the button, so renaming the button object also changes which
  // effect is looked up.
  UI3DFX* fx = slots.front();
  if (fx->IsPlaying()) return;
  fx->Play(Cell("mainWinBtnInfo", trans->name(), "fxName"), nullptr);
}

// ---- the event bars ----

bool mainNimblyUIManager::NimblytopRightEnableFunc(plat::SceneObject* btn) const {
  if (!btn) return false;
  // The effect is started before the answer is known, so the test has a side effect even for a
  // button it then refuses. Repeated tests do not restart it, since PlayBtnFx leaves a playing
  // slot alone.
  PlayBtnFx(btn);
  NimblyHttpWrapper* h = Holder();
  const std::string& n = btn->name();
  auto event = [h](int32_t kind) { return h && h->NimblyShowWeekActivity(kind); };
  // True as soon as one of the three switches is on. It hides the dice, JuBaoPen, LimitWuJiang and
  // Roulette buttons; the other events check only the switches named in their own lines.
  const bool plainReview = HideSubmit() || HideActivity() || HideChannel();
  namespace E = NimblyEWeekActivities;
  if (n == "DayPayLittle") return !PlatformSubmit();
  if (n == "Jiangli") {
    // The inclusive level and stage rule of the feature bars, read from the same snapshot. Before
    // NimblyDoUnlock has stored any limits the button stays hidden.
    const UnlockSnapshot& s = unlockSnapshot;
    return s.sysInfo && s.level >= s.sysInfo->unlockJiangliLevel && s.levelId >= s.sysInfo->unlockJiangliLevelId &&
           !HideSubmit() && !HideActivity();
  }
  if (n == "DaYanSanJun") return event(E::DaYanSanJun) && !PlatformSubmit();
  if (n == "CaoChuanJieJian") return event(E::CaoChuanJieJian) && !PlatformSubmit();
  if (n == "Snowman") return event(E::Snowman) && !HideSubmit();
  if (n == "Activitypve") return event(E::ACTIVITY_PVE) && !HideSubmit();
  if (n == "BigMillionaire") return event(E::Dice) && !plainReview;
  if (n == "JuBaoPen") return event(E::JuBaoPen) && !plainReview;
  if (n == "LimitWuJiang") return event(E::LimitWuJiang) && !plainReview;
  if (n == "Roulette") return event(E::Roulette) && !plainReview;
  if (n == "dailypayBtn") return h && h->NimblyShowDailyPayGift() && !HideSubmit() && !HideActivity();
  if (n == "dailyconsumeBtn") return h && h->NimblyShowSpendGoldGift() && !HideSubmit() && !HideActivity();
  if (n == "MonthCardGift") return h && h->NimblyShowMonthCardGift() && !HideSubmit();
  return true;
}

bool mainNimblyUIManager::NimblyConditionGiftEnableFunc(plat::SceneObject* btn) const {
  if (!btn) return false;
  PlayBtnFx(btn);
  NimblyHttpWrapper* h = Holder();
  const std::string& n = btn->name();
  if (n == "CreateRoleReward") {
    auto gift = h ? h->GetCreateRoleGift() : nullptr;
    // The entry disappears once everything has been received, not when a single reward is claimed.
    return gift && !gift->allRecieved && !PlatformSubmit();
  }
  if (n == "GoalTask") return h && h->NimblyShowGoalTask && !HideSubmit() && !HideActivity();
  if (n == "buyGiftBtn" || n == "qianggou") return h && h->NimblyShowBuyGift() && !HideSubmit();
  if (n == "ConditionGift") return NimblyHasConditionGiftHint() && !PlatformSubmit();
  if (n == "LeiJiLoginGift") {
    const auto sys = h ? h->NimblySysInfo() : nullptr;
    // A non-null sys implies a session, so h needs no check of its own here.
    return sys && sys->showLeiJiLogin && h->NimblyShowLeiJiLoginGift() && !PlatformSubmit();
  }
  if (n == "LifeTimeCardgift") return h && h->ShowLifeTimeCardGift() && !HideSubmit();
  if (n == "TomorrowGift") return h && h->NimblyTomarrowGiftHint() && !HideSubmit();
  if (n == "FirstPaygift") return h && h->NimblyShowFirstPayGift() && !HideSubmit();
  return true;
}

void mainNimblyUIManager::StartConditionGiftTime() {
  NimblyHttpWrapper* h = Holder();
  if (!h) return;
  // The member is set before the routine starts, because ShowConditionGiftsTime takes its record
  // from there when it begins to run.
  conditionGiftResp = h->NimblyMinConditionGift();
  if (conditionGiftResp) {
    StopRoutine(kShowConditionGiftsTime);
    StartRoutine(kShowConditionGiftsTime, ShowConditionGiftsTime());
  }
  if (auto gift = h->NimblyGetTomarrowGift()) {
    // One countdown: each pass replaces the one an earlier pass started.
    StopRoutine(kShowTomorrowGiftsTime);
    // This record is handed over as a parameter, so the routine owns a share of it for as long as
    // it runs and no member is needed.
    StartRoutine(kShowTomorrowGiftsTime, ShowTomorrowGiftsTime(std::move(gift)));
  }
}

// ---- the creation reward ----

void mainNimblyUIManager::BindCreateRoleGift() {
  StopRoutine(kCreateRoleGiftTime);
  BindCreateRoleGiftState();
}

// Split from BindCreateRoleGift because CreateRoleGiftTime calls this part as its last step; going
// through the other method would make the routine stop itself by name while it is still running.
void mainNimblyUIManager::BindCreateRoleGiftState() {
  NimblyHttpWrapper* h = Holder();
  createRoleRewardinfo = h ? h->GetCreateRoleGift() : nullptr;
  plat::SceneObject* btn = createRoleRewardeObj.get();
  // With no record, a hidden button or everything received, the label and the dot are left as they
  // are and no countdown starts.
  if (!createRoleRewardinfo || !btn || !btn->activeInHierarchy() || createRoleRewardinfo->allRecieved) return;
  if (createRoleRewardinfo->nextTime < 1) {
    if (plat::ui::Label* l = giftLeaveTime.get()) l->SetText(SysDelegate::Localised("CreateRolegift"));
    if (plat::SceneObject* dot = createRoleGiftHint.get()) dot->SetActive(true);
    return;
  }
  StartRoutine(kCreateRoleGiftTime, CreateRoleGiftTime());
  if (plat::SceneObject* dot = createRoleGiftHint.get()) dot->SetActive(false);
}

// ---- countdowns ----

std::string mainNimblyUIManager::Countdown(int64_t ms, bool totalHours) {
  const int64_t seconds = ms > 0 ? ms / 1000 : 0;
  // For 90061000 ms the total is 90061 seconds: 25 hours, 1 minute, 1 second. With totalHours the
  // hours read 25, without it 25 % 24 = 1. Parts of a second are dropped and negative times count
  // as 0.
  const int64_t hours = totalHours ? seconds / 3600 : (seconds / 3600) % 24;
  using LocalUtils::Utils::NimblyCompleteZero;
  return NimblyCompleteZero(hours) + ":" + NimblyCompleteZero((seconds / 60) % 60) + ":" +
         NimblyCompleteZero(seconds % 60);
}

plat::Routine mainNimblyUIManager::CreateRoleGiftTime() {
  // The routine holds its own reference, so the record stays alive across the waits even if the
  // member is replaced meanwhile.
  std::shared_ptr<CreateRoleRewardResp> state = createRoleRewardinfo;
  if (!state) co_return;
  while (true) {
    plat::SceneObject* btn = createRoleRewardeObj.get();
    if (state->nextTime <= 0 || !btn || !btn->activeInHierarchy()) break;
    if (plat::ui::Label* l = giftLeaveTime.get()) l->SetText(Countdown(state->nextTime, false));
    co_yield plat::WaitSeconds(1.0);
  }
  // Only a time that has run out leads to a new binding, which reads the session again and either
  // shows the reward as ready or starts another countdown. A button that was merely hidden ends
  // the routine without a change.
  if (state->nextTime < 1) BindCreateRoleGiftState();
}

namespace {
bool ContainerActive(const plat::LiveRef<plat::ui::Label>& label) {
  plat::ui::Label* l = label.get();
  plat::SceneObject* o = l ? l->sceneObject() : nullptr;
  plat::SceneObject* container = o ? o->parent() : nullptr;
  // The parent decides when there is one, so a label that is itself switched off does not end its
  // countdown. A label that is gone gives false.
  return o && (container ? container->activeInHierarchy() : o->activeInHierarchy());
}
}  // namespace

plat::Routine mainNimblyUIManager::ShowConditionGiftsTime() {
  std::shared_ptr<NimblyConditionGiftResp> gift = conditionGiftResp;
  if (!gift) co_return;
  // ContainerActive is true only for a live label, and nothing yields between the check and the
  // use, so the label needs no second null check.
  while (gift->leaveTime > 0 && ContainerActive(conditionGiftTimeLabel)) {
    conditionGiftTimeLabel.get()->SetText(Countdown(gift->leaveTime, true));
    co_yield plat::WaitSeconds(1.0);
  }
  // The loop also ends when the container is hidden; the label is switched off only if the time
  // really ran out.
  if (gift->leaveTime < 1)
    if (plat::ui::Label* l = conditionGiftTimeLabel.get()) l->sceneObject()->SetActive(false);
}

plat::Routine mainNimblyUIManager::ShowTomorrowGiftsTime(std::shared_ptr<NimblyConditionGiftResp> gift) {
  if (!gift) co_return;
  while (gift->delayTime > 0 && ContainerActive(tomorrowTime)) {
    // Unlike the condition gift, the hours wrap at 24 here, so a delay of 25 hours starts out
    // showing 1 hour.
    tomorrowTime.get()->SetText(Countdown(gift->delayTime, false));
    co_yield plat::WaitSeconds(1.0);
  }
  if (gift->delayTime < 1)
    if (plat::ui::Label* l = tomorrowTime.get()) l->SetText(SysDelegate::Localised("TomorrowGift"));
}

// ---- the timed event buttons ----

plat::Routine mainNimblyUIManager::MoWangFight() {
  NimblyHttpWrapper* h = Holder();
  // The event record is fetched once, while the player level and the limits are read again each
  // second. A record replaced in the session is picked up only when the routine is started again.
  std::shared_ptr<NimblyMoWangResp> state = h ? h->NimblyGetMoWangResp() : nullptr;
  while (true) {
    h = Holder();
    // Without limits the needed level is 0, so the event time alone decides.
    const int32_t need = h && h->NimblySysInfo() ? h->NimblySysInfo()->unlockMoWangLevel : 0;
    const int32_t lv = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
    const bool open = state && state->timesup && h && lv >= need;
    if (plat::SceneObject* b = mowangBtn.get()) b->SetActive(open);
    NimblyShowFx(open, mowangFX.get());
    co_yield plat::WaitSeconds(1.0);
  }
}

plat::Routine mainNimblyUIManager::LimitBossTime() {
  NimblyHttpWrapper* h = Holder();
  std::shared_ptr<NimblyLimitBossResp> state = h ? h->NimblyGetLimitBossResp() : nullptr;
  while (true) {
    const auto& seam = MainWindowSeams::Current().limitBossOpen;
    // A seam that is set replaces the time check completely, even when there is no boss record.
    const bool open = seam ? seam() : (state && NimblyTimesUp(*state));
    if (plat::SceneObject* b = limitBossBtn.get()) b->SetActive(open);
    if (UI3DFX* fx = limitBossFx.get()) {
      // Stop is called on each closed pass, but an open one starts the effect only if it is idle,
      // so the boss effect is not restarted every second.
      if (!open) fx->Stop();
      else if (!fx->IsPlaying()) fx->Play(Cell("limitboss", state ? state->bossName : std::string(), "fx"), nullptr);
    }
    co_yield plat::WaitSeconds(1.0);
  }
}

plat::Routine mainNimblyUIManager::ShowSecretStore() {
  while (true) {
    NimblyHttpWrapper* h = Holder();
    if (plat::SceneObject* o = secretStoreObj.get()) o->SetActive(h && h->NimblySecretStoreTimesUp());
    co_yield plat::WaitSeconds(1.0);
  }
}

void mainNimblyUIManager::StartClockRoutines() {
  // An enable while copies of an earlier one still run (a disable does not stop them) replaces
  // them, so each name runs once.
  StopRoutine(kMoWangFight);
  StartRoutine(kMoWangFight, MoWangFight());
  StopRoutine(kLimitBossTime);
  StartRoutine(kLimitBossTime, LimitBossTime());
  StopRoutine(kShowSecretStore);
  // The stop above is unconditional, so a store clock from an earlier enable ends even when the
  // platform switches now forbid a new one.
  if (!HideSubmit() && !HideActivity()) StartRoutine(kShowSecretStore, ShowSecretStore());
}
