// The hint queries of the session holder: the red dots of the main window and the entry toggles of
// the timed activities, answered from the cached state without a request. No query changes
// anything. A record the main sync has not delivered yet answers false.
#include <algorithm>
#include <charconv>

#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblySignCache.h"
#include "net/NimblyTaskCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "platform/engine/AsciiText.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/Payment.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {


// Runs the predicate on non-null entries only, so a predicate may use its argument without a
// check. An empty list answers false, as does one that holds nothing but nulls.
template <class List, class Pred>
bool Some(const List& list, Pred pred) {
  return std::any_of(list.begin(), list.end(), [&](const auto& e) { return e && pred(*e); });
}

// Only a ReceivedStatus of 1 counts. A gift at 0 or at 2 does not light a hint through this
// helper.
bool HasClaimable(const std::vector<std::shared_ptr<NimblyHuoDongGift>>& gifts) {
  return Some(gifts, [](const NimblyHuoDongGift& g) { return g.ReceivedStatus == 1; });
}

// An activity record that is open and has a claimable gift.
template <class R>
bool OpenWithClaimable(const std::shared_ptr<R>& a) {
  // The null test comes first, so a missing record ends here. With timesup false even a gift at
  // status 1 stays hidden.
  return a && a->timesup && HasClaimable(a->huoDongGifts);
}

}  // namespace

// ---- week activities ----

bool NimblyHttpWrapper::NimblyShowWeekActivity(int32_t activityType) const {
  // The index is tested against 0 before the cast, because a negative value would turn into a huge
  // size_t. An index past the end answers false, so a list that is empty or shorter than the set
  // of activity types is no error.
  return activityType >= 0 && static_cast<size_t>(activityType) < weekActivities.size() &&
         weekActivities[static_cast<size_t>(activityType)];
}

// Same bounds rule as NimblyShowWeekActivity, but read from a separate list, so the two answers
// for one type are independent.
bool NimblyHttpWrapper::NimblyIsNewActivity(int32_t activityType) const {
  return activityType >= 0 && static_cast<size_t>(activityType) < newActivities.size() &&
         newActivities[static_cast<size_t>(activityType)];
}

// Difficulties 1 and 2 have their own week activity. Any other value, 0 and negatives included,
// falls through to the plain PVE one.
bool NimblyHttpWrapper::NimblyShowPVEActivity(int32_t difficulty) const {
  if (difficulty == 1) return NimblyShowWeekActivity(NimblyEWeekActivities::PVE_Hard);
  if (difficulty == 2) return NimblyShowWeekActivity(NimblyEWeekActivities::PVE_Hell);
  return NimblyShowWeekActivity(NimblyEWeekActivities::PVE);
}

// ---- modes and features ----

int32_t NimblyHttpWrapper::PlayerLevel() const { return playerInfo ? playerInfo->Level : 0; }
// Without player info the level and the VIP level are both 0, so the gates below stay shut for any
// requirement above 0 and need no null check of their own.
int32_t NimblyHttpWrapper::PlayerVip() const { return playerInfo ? playerInfo->VipLevel : 0; }

// Level and VIP are read once before the scan. One mail that passes both the status and the
// condition test is enough.
bool NimblyHttpWrapper::NimblyHasMail() const {
  if (!mailCache.mailInfo) return false;
  const int32_t level = PlayerLevel();
  const int32_t vip = PlayerVip();
  return Some(mailCache.mailInfo->mails, [&](const NimblyPlayerMailDetail& m) {
    if (m.status == NimblyPlayerMailDetail::Status_Rewarded || m.status == NimblyPlayerMailDetail::Status_DontShow)
      return false;
    // The condition is met on equality: a mail with condValue 20 under MailCond_PlayerLevel counts
    // from level 20 on. A condition type not listed here hides the mail instead of showing it.
    switch (m.condType) {
      case NimblyPlayerMailDetail::MailCond_None: return true;
      case NimblyPlayerMailDetail::MailCond_PlayerLevel: return level >= m.condValue;
      case NimblyPlayerMailDetail::MailCond_VipLevel: return vip >= m.condValue;
      default: return false;
    }
  });
}

// Progress alone is not enough: a task with curTime 3 of totalTime 3 still has to pass
// NimblyisValid, which can hold back stage and biography tasks.
bool NimblyHttpWrapper::NimblyHasTask() const {
  return Some(taskCache.taskContents, [&](const NimblyTaskContent& t) {
    return t.curTime >= t.totalTime && !t.clickReward && NimblyisValid(t);
  });
}

// Tells whether a task may be offered now. The prefix of the task id picks the rule: stage tasks
// compare chapter progress, biography tasks need an owned general, and other ids pass as soon as
// the reward has not been clicked.
bool NimblyHttpWrapper::NimblyisValid(const NimblyTaskContent& task) const {
  if (task.clickReward) return false;
  const bool stage = task.taskId.starts_with("completeguanka") || task.taskId.starts_with("chapter");
  const bool biography = task.taskId.starts_with("liezhuan");
  if (!stage && !biography) return true;
  // Both cells come from the dailyTaskCell hook. When the hook is not set they stay empty, and an
  // empty pair passes both the stage rule and the biography rule below.
  const std::string type = dailyTaskCell ? std::string(plat::TrimAscii(dailyTaskCell(task.taskId, "param1Type"))) : std::string();
  const std::string param = dailyTaskCell ? std::string(plat::TrimAscii(dailyTaskCell(task.taskId, "param1"))) : std::string();
  if (stage) {
    // Only type "1" with a parameter carries a chapter limit; any other stage task is valid as it
    // stands.
    if (type != "1" || param.empty()) return true;
    int32_t chapter = 0;
    // from_chars skips no leading blanks, which is why the cell was trimmed above. It stops at the
    // first character that is not a digit, so "12" gives 12 with end at the end of the text, while
    // "12a" leaves end short of it and is refused below, as is a number too large for int32_t.
    auto [end, ec] = std::from_chars(param.data(), param.data() + param.size(), chapter);
    // The table holds a whole number there; a cell that is not one names no chapter to reach.
    if (ec != std::errc() || end != param.data() + param.size()) return false;
    // With chapter 12 in the cell, a current index of 11 answers false and 12 answers true.
    return NimblyCurrentDaGuanIndex() >= chapter;
  }
  // For biography tasks an empty type is treated like "0", and the parameter is then the name of a
  // general.
  if ((type == "0" || type.empty()) && !param.empty()) {
    auto general = wuJCache.NimblyFindWuJiangInfo(param);
    // Finding the general is not enough, since the cached list also has entries with isWuJiang
    // false; only one with the flag set makes the task valid.
    return general && general->isWuJiang;
  }
  return true;
}

// Two rewards can light this dot: the sign-in of today and the total reward. The second is still
// looked at when today's entry is missing or has another status.
bool NimblyHttpWrapper::NimblyHasLoginReward() const {
  const auto& sign = signCache.signInitResp;
  if (!sign) return false;
  if (auto today = sign->TodaySignReward(); today && today->signStatus == 1) return true;
  return sign->totalSignReward && sign->totalSignReward->status == 1;
}

// True while attacks are left today or while status is not 0. Without a VIP row the allowance is
// 0, so only the status can light it. With an allowance of 3, a todayCount of 2 answers true; a
// todayCount of 3 answers true only with a non-zero status.
bool NimblyHttpWrapper::NimblyHasAlwaysAttack() const {
  if (!sysInfo || PlayerLevel() < sysInfo->unlockLilianLevel) return false;
  const auto& aa = alwaysAttackCache.alwaysAttackInfo;
  if (!aa) return false;
  const auto vipRow = CurrentVIPLevelInfo();
  const int32_t allowance = vipRow ? vipRow->alwaysAttackCount : 0;
  return aa->todayCount < allowance || aa->status != 0;
}

bool NimblyHttpWrapper::NimblyHasHengSao() const {
  // Both gates must be met, the player level and the campaign level id.
  if (!sysInfo || PlayerLevel() < sysInfo->huodongLevel || CurrentLevelId() < sysInfo->huodongLevelId) return false;
  const auto& pb = hengsaoCache.initPb;
  if (!pb) return false;
  // The loop goes over the addresses of the two chapter pointers, so either chapter may be null
  // without hiding the other.
  for (const auto* chapter : {&pb->changbanpo, &pb->qixingguan}) {
    // The conditional yields a temporary pointer because one branch is nullptr; binding it to a
    // const reference keeps it alive for the rest of the loop body.
    const auto& info = *chapter ? (*chapter)->info : nullptr;
    if (info && !info->islocked && info->leaveCount > 0) return true;
  }
  return false;
}

// One unlocked chapter with attempts left is enough. A chapter without info is passed over.
bool NimblyHttpWrapper::NimblyHasQunXiong() const {
  if (!sysInfo || PlayerLevel() < sysInfo->unLockQunXiongLevel || !qunxiongCache.initPb) return false;
  return Some(qunxiongCache.initPb->daGuans, [](const NimblyQunXiongDaGuanAll& c) {
    return c.info && !c.info->islocked && c.info->leaveCount > 0;
  });
}

// Needs all of it at once: the unlock level, a delivered record, timesup set and at least one
// attempt left. NimblyHasXianRen follows the same pattern on its own cache.
bool NimblyHttpWrapper::NimblyHasMoWang() const {
  const auto& mw = moWangCache.resp;
  return sysInfo && PlayerLevel() >= sysInfo->unlockMoWangLevel && mw && mw->timesup && mw->leaveCount > 0;
}

bool NimblyHttpWrapper::NimblyHasXianRen() const {
  const auto& xr = xianRenCache.resp;
  return sysInfo && PlayerLevel() >= sysInfo->unlockXianRenLevel && xr && xr->timesup && xr->leaveCount > 0;
}

// Here the status that lights the hint is 2, not the 1 used for the gift records, so HasClaimable
// cannot stand in for this test.
bool NimblyHttpWrapper::NimblyHasHuBao() const {
  if (!sysInfo || PlayerLevel() < sysInfo->unLockHuBaoLevel || !huBaoCache.resp) return false;
  return Some(huBaoCache.resp->items, [](const NimblyHuBaoItem& i) { return i.status == 2; });
}

// The level gate applies only to starting a new run. A run that is started and not over lights the
// hint even when the allowance is used up: allowance 2 and todayCount 2 fail the first test, then
// isStarted decides.
bool NimblyHttpWrapper::NimblyHasTongTian() const {
  const auto& tt = tongTianCache.info;
  if (!tt || !sysInfo) return false;
  const auto vipRow = CurrentVIPLevelInfo();
  const int32_t allowance = vipRow ? vipRow->tongTianCount : 0;
  if (allowance - tt->todayCount > 0 && PlayerLevel() >= sysInfo->unlockTongTianLevel) return true;
  return tt->isStarted && !tt->isGameOver;
}

// Attempts alone are not enough: nextFightTime must also have come down to 0 or below.
bool NimblyHttpWrapper::NimblyHasWangZhe() const {
  const auto& pb = wangZheCache.wangZheInfo;
  const auto& wz = pb ? pb->info : nullptr;
  return sysInfo && PlayerLevel() >= sysInfo->unlockWangZheLevel && wz && wz->leaveCount > 0 &&
         wz->nextFightTime <= 0;
}

bool NimblyHttpWrapper::NimblyHasExplore() const {
  if (!sysInfo || PlayerLevel() < sysInfo->unlockExploreLevel || CurrentLevelId() < sysInfo->unlockExploreLevelId)
    return false;
  // Two pointers deep, the outer reply and the record inside it; either one missing ends in false.
  // As with the chapters in NimblyHasHengSao, the reference holds a temporary copy of the pointer.
  const auto& ex = exploreCache.resp ? exploreCache.resp->resp : nullptr;
  return ex && ex->status == 1 && ex->leaveTime <= 0;
}

bool NimblyHttpWrapper::NimblyHasPVP() const {
  const auto& pvp = pvpCache.pvpInfo;
  return pvp && sysInfo && pvp->leaveCount >= 1 && pvp->nextFightTime <= 0 &&
         PlayerLevel() >= sysInfo->unlockPvpLadderLevel && CurrentLevelId() >= sysInfo->unlockPvpLadderLevelId;
}

// Lights when a general that is not owned has enough souls and its name is listed in showWuJiangs.
// NimblyCanSummonWuJiang makes the same soul test without the list, so it can answer true where
// this one does not.
bool NimblyHttpWrapper::NimblyHasZhaoXiang() const {
  if (!sysInfo) return false;
  const auto& shown = sysInfo->showWuJiangs;
  return Some(wuJCache.wuJiangs, [&](const WuJiangBase& g) {
    return !g.isWuJiang && g.soulCount >= g.soulRescruit && std::find(shown.begin(), shown.end(), g.name) != shown.end();
  });
}

bool NimblyHttpWrapper::NimblyHasLookFor() const {
  const auto& lf = lookForInit;
  if (!lf) return false;
  // A negative next time counts as free just like the flag does, while exactly 0 does not.
  if (lf->isFree || lf->nextFreeTime < 0) return true;
  // The silver draw also needs free draws left: nextSilverFreeTime -1 with silverFreeCount 0
  // answers false.
  if (lf->isSilverFree || lf->nextSilverFreeTime < 0) return lf->silverFreeCount > 0;
  return false;
}

// The combined dot of the activities. Evaluation stops at the first true, and the order does not
// change the answer. NimblyHasWangZhe, NimblyHasExplore and NimblyHasPVP are not part of it.
bool NimblyHttpWrapper::NimblyHasHuoDong() const {
  return NimblyHasHengSao() || NimblyHasQunXiong() || NimblyHasMoWang() || NimblyHasXianRen() ||
         NimblyHasAlwaysAttack() || NimblyHasHuBao() || NimblyHasTongTian();
}

// The rule itself lives in the wuJiangHint hook; with no hook set the answer is false. The hook is
// given entries that are not owned as well, so it has to tell them apart itself.
bool NimblyHttpWrapper::NimblyHasJiangCe() const {
  if (!wuJiangHint) return false;
  return Some(wuJCache.wuJiangs, [&](const WuJiangBase& g) { return wuJiangHint(g); });
}

// The count is tested too, so an entry that remains in the bag list with count 0 does not light
// the dot.
bool NimblyHttpWrapper::NimblyHasBox() const {
  return Some(wuJCache.packageItems,
              [](const NimblyPackageItemInfo& i) { return i.itemId.starts_with("box_") && i.count > 0; });
}

// ---- rewards ----

bool NimblyHttpWrapper::NimblyHasMonthCard() const {
  // Three separate reasons light this one: the card's gift, the daily share of a card with days
  // remaining, and any welfare item at status 1.
  const auto& card = payCache.monthCard;
  if (!card) return false;
  return card->monthCardGiftStatus == 1 || (card->remainDays > 0 && !card->received) ||
         Some(card->items, [](const NimblyWelfareItem& w) { return w.status == 1; });
}

bool NimblyHttpWrapper::NimblyHasVIPGift() const {
  return PlayerVip() >= 1 && payCache.vipGiftResp && !payCache.vipGiftResp->received;
}

bool NimblyHttpWrapper::NimblyHasPayGift() const { return OpenWithClaimable(payCache.payGiftResp); }

// The level is compared inclusively: an unclaimed item for level 30 lights the dot for a player at
// level 30 but not at 29.
bool NimblyHttpWrapper::NimblyHasLevelGift() const {
  if (!payCache.levelGiftResp) return false;
  const int32_t level = PlayerLevel();
  return Some(payCache.levelGiftResp->items,
              [&](const NimblyLevelGiftItem& i) { return !i.received && i.level <= level; });
}

bool NimblyHttpWrapper::NimblyHasLoginGift() const {
  return payCache.loginGiftResp &&
         Some(payCache.loginGiftResp->items, [](const NimblyLoginGiftItem& i) { return i.status == 1; });
}

bool NimblyHttpWrapper::NimblyHasGrowthFund() const {
  const auto& funds = payCache.growthFundResps;
  // While no fund is bought the answer is true at any level; an empty list takes this branch too.
  // Once a fund is bought, only the level items of bought funds count.
  if (!Some(funds, [](const NimblyGrowthFundResp& f) { return f.isBought; })) return true;
  const int32_t level = PlayerLevel();
  return Some(funds, [&](const NimblyGrowthFundResp& f) {
    return f.isBought &&
           Some(f.levelItems, [&](const NimblyGrowthFundLevelItem& i) { return i.status == 1 && i.level <= level; });
  });
}

// Like OpenWithClaimable, with the total gift as a second way to light the dot. timesup gates
// both.
bool NimblyHttpWrapper::NimblyHasPayDayGift() const {
  const auto& a = payCache.payDayGiftResp;
  return a && a->timesup && (HasClaimable(a->huoDongGifts) || (a->totalGift && a->totalGift->ReceivedStatus == 1));
}

bool NimblyHttpWrapper::NimblyHasLookForGift() const { return OpenWithClaimable(payCache.lookForGiftResp); }

// The player must hold the needed gold already, so the answer can change with playerInfo although
// the activity record stays the same.
bool NimblyHttpWrapper::NimblyHasCaiShen() const {
  const auto& a = payCache.caiShenResp;
  return a && a->timesup && !a->allRecieved && playerInfo && playerInfo->gold >= a->needGold;
}

// Rows already received or with nothing left are skipped before the fight sum is needed. With a
// top fight of 6000, an open row that needs 5000 answers true and one that needs 8000 moves on to
// the next.
bool NimblyHttpWrapper::NimblyHasFightReward() const {
  const auto& r = payCache.fightRewardResp;
  if (!r) return false;
  bool any = false;
  int64_t top = 0;
  for (const auto& i : r->items) {
    if (!i || i->received || i->leaveCount <= 0) continue;
    // A flag marks the sum as computed, because 0 is itself a valid sum when no general is owned.
    if (!any) {
      top = NimblyTopFight();  // computed once, and only when a row could be claimed
      any = true;
    }
    if (top >= i->needFight) return true;
  }
  return false;
}

bool NimblyHttpWrapper::NimblyHasHuntSoulGift() const { return OpenWithClaimable(payCache.huntSoulGiftResp); }

bool NimblyHttpWrapper::NimblyHasCallOutGift() const {
  const auto& g = payCache.callOutGiftResp;
  return g && g->timesup && g->status != 2;
}

bool NimblyHttpWrapper::HasLifeTimeCard() const {
  const auto& c = payCache.lifeTimeCard;
  return c && (c->lifeTimeCardGiftStatus == 1 || (c->isbuy && !c->received));
}

// The combined dot of the rewards. The daily pay, spend gold, JuBaoPen and first pay hints are not
// included and have to be asked for separately. It stays true until a fund is bought, because
// NimblyHasGrowthFund does.
bool NimblyHttpWrapper::NimblyHasJiangLi() const {
  return NimblyHasMonthCard() || NimblyHasVIPGift() || NimblyHasPayGift() || NimblyHasLevelGift() ||
         NimblyHasLoginGift() || NimblyHasGrowthFund() || NimblyHasPayDayGift() || NimblyHasLookForGift() ||
         NimblyHasCaiShen() || NimblyHasFightReward() || NimblyHasHuntSoulGift() || NimblyHasCallOutGift() ||
         HasLifeTimeCard();
}

bool NimblyHttpWrapper::NimblyHasDailyPayGift() const { return OpenWithClaimable(payCache.dailyPayGiftResp); }

bool NimblyHttpWrapper::NimblyHasSpendGoldGift() const {
  const auto& a = payCache.spendgoldGiftResp;
  if (!a || !a->timesup) return false;
  const int32_t spent = playerInfo ? playerInfo->todaySpendGold : 0;
  return Some(a->huoDongGifts, [&](const NimblyHuoDongGift& g) {
    // A gift still at status 0 counts once today's spending reaches its goal, so the dot can light
    // from playerInfo without a newer activity record. With needCount 500, spending 500 lights it
    // and 499 does not.
    return g.ReceivedStatus == 1 || (g.ReceivedStatus == 0 && spent >= g.needCount);
  });
}

// The same gold test as NimblyHasCaiShen plus a minimum VIP level.
bool NimblyHttpWrapper::NimblyHasJuBaoPen() const {
  const auto& a = payCache.juBaoPenResp;
  return a && a->timesup && !a->allRecieved && playerInfo && playerInfo->gold >= a->needGold &&
         PlayerVip() >= a->vipLevel;
}

bool NimblyHttpWrapper::NimblyHasFirstPayGift() const {
  return payCache.firstPayGift && payCache.firstPayGift->ReceivedStatus == 1;
}

// ---- entries ----

bool NimblyHttpWrapper::NimblyShowFightReward() const {
  // The queries from here on decide whether an entry is visible, which is a weaker test than the
  // matching hint: an entry can show while nothing in it can be claimed.
  return payCache.fightRewardResp && !payCache.fightRewardResp->allReceived;
}
bool NimblyHttpWrapper::NimblyShowFreePower() const { return freePowerInit && freePowerInit->timesup; }
bool NimblyHttpWrapper::NimblyShowPayGift() const { return payCache.payGiftResp && payCache.payGiftResp->timesup; }
bool NimblyHttpWrapper::NimblyShowLookForGift() const {
  return payCache.lookForGiftResp && payCache.lookForGiftResp->timesup;
}
bool NimblyHttpWrapper::NimblyShowPayDayGift() const {
  return payCache.payDayGiftResp && payCache.payDayGiftResp->timesup;
}
bool NimblyHttpWrapper::NimblyShowDailyPayGift() const {
  return payCache.dailyPayGiftResp && payCache.dailyPayGiftResp->timesup;
}
bool NimblyHttpWrapper::NimblyShowSpendGoldGift() const {
  return payCache.spendgoldGiftResp && payCache.spendgoldGiftResp->timesup;
}
bool NimblyHttpWrapper::NimblyShowHuntSoulGift() const {
  return payCache.huntSoulGiftResp && payCache.huntSoulGiftResp->timesup;
}
// Adds the chat unlock level, which NimblyHasCallOutGift does not look at.
bool NimblyHttpWrapper::NimblyShowCallOutGift() const {
  const auto& g = payCache.callOutGiftResp;
  return g && g->timesup && sysInfo && PlayerLevel() >= sysInfo->unlockChat;
}
bool NimblyHttpWrapper::NimblyShowOnlineGift() const {
  return payCache.onlineGiftResp && !payCache.onlineGiftResp->allRecieved;
}
bool NimblyHttpWrapper::NimblyShowMonthCardGift() const {
  return payCache.monthCard && payCache.monthCard->monthCardGiftStatus != 0;
}
bool NimblyHttpWrapper::ShowLifeTimeCardGift() const {
  return payCache.lifeTimeCard && payCache.lifeTimeCard->lifeTimeCardGiftStatus != 0;
}
bool NimblyHttpWrapper::NimblyCanReceiveMonthCardGift() const {
  return payCache.monthCard && payCache.monthCard->monthCardGiftStatus == 2;
}
bool NimblyHttpWrapper::CanReceiveLifeCardGift() const {
  return payCache.lifeTimeCard && payCache.lifeTimeCard->lifeTimeCardGiftStatus == 2;
}
bool NimblyHttpWrapper::NimblyShowCaiShen() const {
  return payCache.caiShenResp && payCache.caiShenResp->timesup && !payCache.caiShenResp->allRecieved;
}
bool NimblyHttpWrapper::NimblyShowJuBaoPen() const {
  return payCache.juBaoPenResp && payCache.juBaoPenResp->timesup && !payCache.juBaoPenResp->allRecieved;
}
// Shown at status 0 as well as at 1, whereas NimblyHasFirstPayGift needs exactly 1.
bool NimblyHttpWrapper::NimblyShowFirstPayGift() const {
  return payCache.firstPayGift && payCache.firstPayGift->ReceivedStatus != 2;
}
// The entry stays while any item in any tab has a status other than 2, so it goes away only when
// the last one has reached 2. Tabs without items do not keep it up.
bool NimblyHttpWrapper::NimblyShowLeiJiLoginGift() const {
  if (!payCache.leiJiLoginGiftResp) return false;
  return Some(payCache.leiJiLoginGiftResp->tabs, [](const NimblyLeiJiLoginTab& tab) {
    return Some(tab.leiJiItems, [](const NimblyLeiJiLoginGiftItem& i) { return i.status != 2; });
  });
}
bool NimblyHttpWrapper::NimblyShowVIP() const { return PlayerVip() > 0; }
// Both values are compared with 0 and not with a clock. A start of 0 with an end of 3600 answers
// true; with both at 0 the answer is false.
bool NimblyHttpWrapper::NimblySecretStoreTimesUp() const { return secretStoreStartTime <= 0 && secretStoreEndTime > 0; }

// ---- therion bosses ----

bool NimblyHttpWrapper::NimblyTherionFeedLow() const {
  return therionBossHintInfo && therionBossHintInfo->feedNum < 1;
}

// One boss is enough to light the hint, and the test depends on its status. feedNum belongs to the
// whole hint record, so all bosses with a non-zero status share one answer.
bool NimblyHttpWrapper::NimblyShowTherionHint() const {
  const auto& hint = therionBossHintInfo;
  if (!hint) return false;
  for (const auto& boss : hint->simpleInfo) {
    if (!boss) continue;
    if (boss->status != 0) {
      if (hint->feedNum < 75) return true;
      // Enough feed settles only this boss; the later ones may still light the hint through their
      // material.
      continue;
    }
    const auto& tip = boss->activeTip;
    // Only a tip with an empty trigger and a material is decided by the bag.
    if (!tip || !tip->trigger.empty() || !tip->activeMat) continue;
    // An item missing from the bag counts as 0. With needCount 3, holding 3 answers true and
    // holding 2 goes on to the next boss.
    if (NimblyGetPackageItemNum(tip->activeMat->name) >= tip->activeMat->needCount) return true;
  }
  return false;
}
