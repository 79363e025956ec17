// The server clock and the countdown task "RefreshTime" of the session holder.
//
// Every time the server sends is a countdown in milliseconds from the moment its reply was applied.
// Between replies the task lowers every cached countdown by the whole seconds of real time that
// have passed, at most once per frame: a frame costs one clock read until a whole second has
// gone, and a long gap between frames is counted in one pass. Real time is read in whole
// milliseconds, so a whole second always counts as one; the fraction of a second left over stays
// in startTime and is counted later, so no time is lost.
#include <cmath>

#include "net/NimblyExploreCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyRouletteCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "platform/engine/Engine.h"
#include "records/Bonds.h"
#include "records/Challenge.h"
#include "records/Envelope.h"
#include "records/MainSync.h"
#include "records/SessionCore.h"

namespace {

// Lowers a countdown that stands above 0; true when it was lowered to 0 or less.
bool LowerAbove0(int64_t& v, int64_t ms) {
  if (v <= 0) return false;
  v -= ms;
  return v <= 0;
}

// Lowers a countdown that stands at 0 or above; true when it was lowered to 0 or less.
bool LowerFrom0(int64_t& v, int64_t ms) {
  if (v < 0) return false;
  v -= ms;
  return v <= 0;
}

// A gift activity's window: the start is lowered while above 0 and opens the activity once it has
// passed; the end is lowered while at 0 or above and closes it once it has passed.
template <class R>
void LowerActivity(R* a, int64_t ms) {
  if (!a) return;
  if (LowerAbove0(a->startTime, ms)) a->timesup = true;
  if (LowerFrom0(a->endTime, ms)) a->timesup = false;
}

// Regeneration of a resource below its maximum. When the elapsed time reaches the running
// countdown, every point due is granted: 1 + (elapsed - remaining) / period points, capped at what
// the maximum leaves room for, and the time past the last point is carried into the next countdown.
// A resource at its maximum holds the countdown at one full period.
template <class V>
void Regenerate(V& value, V maxValue, int64_t& countdown, int64_t elapsed, int64_t period) {
  if (value >= maxValue) {
    countdown = period;
    return;
  }
  if (elapsed < countdown) {
    countdown -= elapsed;
    return;
  }
  if (period <= 0) {  // a period the server left unset: one point per pass, as the countdown restarts at it
    value = static_cast<V>(value + 1);
    countdown = period;
    return;
  }
  const int64_t over = elapsed - countdown;
  const int64_t due = 1 + over / period;
  const int64_t room = static_cast<int64_t>(maxValue) - static_cast<int64_t>(value);
  if (due >= room) {
    value = maxValue;
    countdown = period;
    return;
  }
  value = static_cast<V>(value + due);
  countdown = period - over % period;
}

}  // namespace

int64_t NimblyHttpWrapper::RealMilliseconds() {
  return std::llround(plat::Engine::Current().clock().realtimeD() * 1000.0);
}

plat::Routine NimblyHttpWrapper::RefreshTime() {
  startTime = RealMilliseconds();
  co_yield plat::NextFrame();
  for (;;) {
    // Real time only moves forward: the quotient is the floor.
    const auto elapsedSeconds = static_cast<int32_t>((RealMilliseconds() - startTime) / 1000);
    NimblyCountDown(elapsedSeconds);
    co_yield plat::NextFrame();
  }
}

void NimblyHttpWrapper::NimblyCountDown(int32_t elapsedSeconds) {
  const int64_t elapsedMs = static_cast<int64_t>(elapsedSeconds) * 1000;
  if (elapsedSeconds >= 1) {
    CountDownCaches(elapsedSeconds, elapsedMs);
    NimblyServerTime += elapsedMs;
    if (mailCache.mailInfo) {
      // The mails' day time is a 32-bit value and wraps as one.
      mailCache.mailInfo->dayTime = static_cast<int32_t>(static_cast<uint32_t>(mailCache.mailInfo->dayTime) +
                                                         static_cast<uint32_t>(elapsedMs));
    }
    startTime += static_cast<int64_t>(elapsedSeconds) * 1000;
    refreshTime -= elapsedMs;
  }
  DailyRefresh();
  if (elapsedSeconds >= 1) CountDownAfterRefresh(elapsedMs);
}

void NimblyHttpWrapper::CountDownCaches(int32_t elapsedSeconds, int64_t ms) {
  // Free draws.
  if (LowerFrom0(lookForInit->nextFreeTime, ms)) lookForInit->isFree = true;
  if (LowerFrom0(lookForInit->nextSilverFreeTime, ms)) lookForInit->isSilverFree = true;

  // Free-stamina claim windows still open.
  for (const auto& window : freePowerInit->times) {
    if (!window || window->endTime <= 0) continue;
    if (LowerAbove0(window->startTime, ms) && !window->received) {
      freePowerInit->id = window->id;
      freePowerInit->freePowerType = window->freePowerType;
      freePowerInit->timesup = true;
    }
    window->endTime -= ms;
    if (window->endTime <= 0) freePowerInit->timesup = false;
  }

  // Gift activities.
  LowerActivity(payCache.payGiftResp.get(), ms);
  LowerActivity(payCache.lookForGiftResp.get(), ms);
  LowerActivity(payCache.huntSoulGiftResp.get(), ms);

  // The call-out gift.
  if (auto callOut = payCache.callOutGiftResp; callOut && callOut->reminTime > 0) {
    callOut->reminTime -= ms;
    callOut->timesup = callOut->reminTime > 0;
  }

  // Condition gifts: a paid offer runs out, a tomorrow gift comes due.
  for (const auto& gift : conditionGiftRespsCache) {
    if (!gift) continue;
    if (gift->isConditionGift)
      LowerAbove0(gift->leaveTime, ms);
    else
      LowerAbove0(gift->delayTime, ms);
  }

  // More gift activities.
  LowerActivity(payCache.payDayGiftResp.get(), ms);
  LowerActivity(payCache.dailyPayGiftResp.get(), ms);

  // Free horse and soul hunts.
  if (payCache.huntHorseInitResp) LowerFrom0(payCache.huntHorseInitResp->nextFreeTime, ms);
  if (payCache.huntSoulInitResp) LowerFrom0(payCache.huntSoulInitResp->nextFreeTime, ms);

  // Exclusive weapons being forged.
  if (wuJCache.exclusiveForgeInfo) {
    for (const auto& weapon : wuJCache.exclusiveForgeInfo->exclusiveWeapons) {
      if (!weapon || weapon->weaponState != 2) continue;
      weapon->forgeRestTime -= ms;
      if (weapon->forgeRestTime <= 0) weapon->weaponState = 3;
    }
  }

  // Gold-spending, money-tree and treasure-bowl activities.
  LowerActivity(payCache.spendgoldGiftResp.get(), ms);
  LowerActivity(payCache.caiShenResp.get(), ms);
  LowerActivity(payCache.juBaoPenResp.get(), ms);

  // The world boss's two windows and its check-out.
  if (auto mw = moWangCache.resp) {
    if (LowerAbove0(mw->startTime, ms)) mw->timesup = true;
    if (LowerAbove0(mw->endTime, ms)) mw->timesup = false;
    if (LowerAbove0(mw->secondStartTime, ms)) mw->timesup = true;
    if (LowerAbove0(mw->secondEndTime, ms)) mw->timesup = false;
    LowerAbove0(mw->checkOutTime, ms);
  }

  // The XianRen event.
  if (auto xr = xianRenCache.resp) {
    if (LowerAbove0(xr->startTime, ms)) xr->timesup = true;
    if (LowerAbove0(xr->endTime, ms)) xr->timesup = false;
  }

  // Escorts under way.
  if (auto hb = huBaoCache.resp) {
    for (const auto& item : hb->items) {
      if (!item || item->status != 1) continue;
      // A time already over is not lowered further (a far negative one would wrap).
      if (item->leaveTime > 0) item->leaveTime -= ms;
      if (item->leaveTime <= 0) item->status = 2;
    }
  }

  // Regeneration of stamina, rob stamina and skill points.
  Regenerate(playerInfo->power, playerInfo->maxPower, nextPowerTime, ms, reconvertime);
  if (auto hb = huBaoCache.resp) Regenerate(hb->robPower, hb->maxRobPower, nextRobPowerTime, ms, robrecovertime);
  Regenerate(playerInfo->skillNum, playerInfo->maxSkillNum, nextSkillNumTime, static_cast<int64_t>(elapsedSeconds),
             static_cast<int64_t>(playerInfo->skillNumRecoverTime));

  // Store auto-refreshes.
  for (const auto& item : wuJCache.storeRefreshItems)
    if (item) LowerAbove0(item->time, ms);

  // Arena cooldowns.
  if (pvpCache.pvpInfo) LowerAbove0(pvpCache.pvpInfo->nextFightTime, ms);
  if (wangZheCache.wangZheInfo && wangZheCache.wangZheInfo->info)
    LowerAbove0(wangZheCache.wangZheInfo->info->nextFightTime, ms);

  // The expedition under way.
  const auto explore = exploreCache.resp ? exploreCache.resp->resp : nullptr;
  if (explore) LowerAbove0(explore->leaveTime, ms);

  // The online gift.
  if (payCache.onlineGiftResp) LowerAbove0(payCache.onlineGiftResp->nextTime, ms);

  // Roulette and limited general: their times stand still while their week flag is off.
  if (NimblyShowRouletteActivity()) {
    if (auto r = rouletteCache.resp) {
      LowerAbove0(r->leaveTime, ms);
      LowerAbove0(r->nextFreeTime, ms);
      LowerAbove0(r->autoRefreshTime, ms);
    }
  }
  if (NimblyShowLimitWuJiangActivity()) {
    if (auto l = limitWuJiangCache.resp) LowerAbove0(l->nextFreeTime, ms);
  }

  // The secret store.
  LowerAbove0(secretStoreStartTime, ms);
  LowerAbove0(secretStoreEndTime, ms);

  // The free expedition visit.
  if (explore) LowerAbove0(explore->nextFreeTime, ms);

  // The timed boss and its battle windows.
  if (auto boss = limitBossResp) {
    // A closing counter that lands exactly on 0 goes on to -1: counted down, the boss or the battle
    // window is closed (a 0 the server sends is left as it came).
    auto lowerClosing = [ms](int64_t& v) {
      if (LowerAbove0(v, ms) && v == 0) v = -1;
    };
    LowerAbove0(boss->startTime, ms);
    lowerClosing(boss->endTime);
    for (const auto& t : boss->times) {
      if (!t) continue;
      LowerAbove0(t->startTime, ms);
      lowerClosing(t->endTime);
    }
  }
}

void NimblyHttpWrapper::CountDownAfterRefresh(int64_t ms) {
  if (auto reward = payCache.createRoleRewardResp) LowerAbove0(reward->nextTime, ms);
  if (auto event = wuJCache.activityPveInitResp) LowerAbove0(event->leaveTime, ms);
  if (auto d = initDescendant) {
    for (const auto& child : d->descendants) {
      if (!child || !child->stageInfo) continue;
      if (LowerAbove0(child->stageInfo->leaveTime, ms)) child->stageInfo->stage = 1;
    }
    // The training counts refill only once the recovery time has gone below 0, not on landing at 0.
    if (auto train = d->trainInfo; train && train->leaveRecoverTime > 0) {
      train->leaveRecoverTime -= ms;
      if (train->leaveRecoverTime < 0) {
        train->trainCount = train->maxTrainCount;
        train->buyTrainCount = 0;
      }
    }
  }
}

void NimblyHttpWrapper::DailyRefresh() {
  if (refreshTime >= 0) return;
  const float now = plat::Engine::Current().clock().realtimeSinceStartup();
  // One re-sync per refresh: isInited stays false until its reply arrives. A re-sync that failed
  // is tried again once its retry time has come.
  const bool retry = dailyResync_ == DailyResync::Failed && now >= dailyResyncRetryAt_;
  if (!isInited && !retry) return;
  isInited = false;
  dailyResync_ = DailyResync::Pending;
  ++dailyResyncCount_;
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyDoLoadMain(
      [me](std::shared_ptr<NimblyMainPBResponse>) {
        NimblyHttpWrapper* w = me.get();
        if (w && w->reloadAllWindows) w->reloadAllWindows();
      },
      [me] {
        NimblyHttpWrapper* w = me.get();
        if (!w) return;
        w->dailyResync_ = DailyResync::Failed;
        w->dailyResyncRetryAt_ =
            plat::Engine::Current().clock().realtimeSinceStartup() + kDailyResyncRetrySeconds;
      });
}
