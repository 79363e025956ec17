// The main sync "syncMainInfo" and the time sync ("loadTime", "syncSysInfo") of the session holder.
//
// The main sync is the one place that refills the caches from scratch: its reply handler empties
// them (NimblyClear), then hands every part of the reply to the cache that owns it, in a fixed
// order. Records that a cache already holds are copied into (CopyFrom), so windows holding them
// see the new values; the lists and records the handler takes "itself" replace the cached object
// by the reply's.
#include <utility>

#include "core/LocalPrefs.h"
#include "core/SysDelegate.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblySignCache.h"
#include "net/NimblySysNotice.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "platform/proto/RecordDefinitions.h"
#include "records/Envelope.h"
#include "records/MainSync.h"

// The reply envelopes of the commands of this file.
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblyLoadTimeResp>);
NIMBLY_TEMPLATE_RECORD_IMPL(NimblyObjPackage<NimblySysNoticeEx>);

namespace {

std::string HostValue(const DelegateSlot<std::string()>& slot) { return slot ? slot() : std::string(); }

template <class R>
void CopyInto(const std::shared_ptr<R>& cached, const std::shared_ptr<R>& sou) {
  if (cached && sou && cached != sou) cached->CopyFrom(*sou);
}

// An activity's window from the time record: open exactly while it has started and not ended.
template <class R>
void SetWindow(R& activity, int64_t startTime, int64_t endTime) {
  activity.startTime = startTime;
  activity.endTime = endTime;
  activity.timesup = startTime <= 0 && endTime > 0;
}

}  // namespace

void NimblyHttpWrapper::NimblyDoLoadMain(MainSyncFinished onFinished, OnError onError) {
  if (isInited) {
    if (onFinished) onFinished(CachedMainAnswer());
    return;
  }
  auto req = std::make_shared<NimblyMainPBReq>();
  req->channel = HostValue(SysDelegate::channel);
  req->sub_channel = HostValue(SysDelegate::subChannel);
  req->plat = HostValue(SysDelegate::platform);
  req->udid = HostValue(SysDelegate::udid);
  req->languagekey = LocalPrefs::GetString("LocalLanguage", std::string());
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyHttpRequest<NimblyMainPBReq, NimblyMainPBRespExt>(
      "syncMainInfo", req,
      [me, onFinished = std::move(onFinished)](std::shared_ptr<NimblyMainPBRespExt> resp) {
        if (NimblyHttpWrapper* w = me.get()) w->NimblyOnMainSync(resp, onFinished);
      },
      std::move(onError), {.er = true, .dr = true, .showLoading = true, .retry = true});
}

void NimblyHttpWrapper::NimblyLoadMain(MainSyncFinished onFinished, OnError onError) {
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyDoLoadMain(
      [me, onFinished = std::move(onFinished)](std::shared_ptr<NimblyMainPBResponse> answer) {
        NimblyHttpWrapper* w = me.get();
        if (!w) return;
        w->isEnteredGame = true;
        if (!w->isStartCheckOrder && w->startCheckOrderLoop) {
          w->isStartCheckOrder = true;
          w->startCheckOrderLoop();
        }
        if (onFinished) onFinished(std::move(answer));
      },
      std::move(onError));
}

std::shared_ptr<NimblyMainPBResponse> NimblyHttpWrapper::CachedMainAnswer() const {
  auto answer = std::make_shared<NimblyMainPBResponse>();
  answer->playerInfo = playerInfo;
  answer->formation = wuJCache.formation;
  return answer;
}

void NimblyHttpWrapper::NimblyOnMainSync(const std::shared_ptr<NimblyMainPBRespExt>& reply,
                                         const MainSyncFinished& onFinished) {
  // A reply without a body carries no state: the caches keep what they hold and the caller hears
  // nothing, as for a failed request.
  if (!reply) return;
  const NimblyMainPBRespExt& resp = *reply;

  // The scripts' part of the state, before the reset drops the scripts' listeners.
  if (getLuaMainMsgData) getLuaMainMsgData(resp.luaPbInfo);

  // The reset.
  StopRoutine("RefreshTime");
  NimblyClear();

  // Player and main formation.
  if (resp.resp) {
    playerInfo->CopyFrom(resp.resp->playerInfo);
    if (resp.resp->formation) {
      wuJCache.NimblyUpdateFormation(resp.resp->formation);
      if (wuJCache.formation) wuJCache.formation->bossID = resp.resp->formation->bossID;
    }
  }

  // Generals, bag, full records, biographies, legion technologies.
  wuJCache.NimblyUpdateWuJiangs(resp.wuJiangs);
  wuJCache.NimblyUpdatePackageItems(resp.packageItems);
  wuJCache.NimblyUpdateWuJiangDetails(resp.wuJiangDetails);
  wuJCache.NimblyUpdateLieZhuanItems(resp.lieZhuans);
  wuJCache.NimblyupdateLegionTechInfos(resp.legionInfos);

  // Campaign: the chapter index is the reply's list itself.
  pveCache.daGuans = resp.pveDaGuanIndex;
  pveCache.UpdateDaGuanDetails(resp.pveDaGuanDetails);
  pveCache.UpdatePveChapterRewards(resp.pvePassRewardResps);
  pveCache.currentDaGuanIndex = resp.currentDaGuanID;
  pveCache.currentXiaoGuanIndex = resp.currentXiaoGuanID;

  // Store refresh times, potions, kill-level items.
  wuJCache.NimblyUpdateStoreRefreshItems(resp.storeRefreshItems);
  wuJCache.NimblyUpdateYaoShuis(resp.yaoShuis);
  wuJCache.NimblyUpdateWuJiangKillItems(resp.wuJiangKillItems);

  // Payment and gifts.
  payCache.NimblyUpdateGifts(resp.gifts);
  payCache.NimblyGetgoodIdMap(resp.goodIdMap);
  payCache.NimblyUpdatePayGiftResp(resp.payGiftResp);
  payCache.NimblyUpdateLookForGiftResp(resp.lookForGiftResp);
  payCache.NimblyUpdateHuntSoulGiftResp(resp.huntSoulGiftResp);
  payCache.NimblyUpdatePayDayGiftResp(resp.payDayGiftResp);
  payCache.NimblyUpdateDailyPayGiftResp(resp.dailyPayGiftResp);
  payCache.NimblyUpdateSpendGoldGiftResp(resp.spendGoldGiftResp);
  payCache.NimblyUpdateOnlineGiftResp(resp.onlineGiftResp);
  payCache.NimblyUpdateBuyPower(resp.buyPower);
  payCache.NimblyUpdateBuySilver(resp.buySilver);
  payCache.NimblyUpdateFirstPayGift(resp.firstPayGift);
  payCache.NimblyUpdateMonthCard(resp.monthCard);
  payCache.NimblyUpdateCallOutGift(resp.callOutGiftResp);
  payCache.UpdateCreateRoleGift(resp.createRoleGiftResp);
  payCache.UpdateLifeTimeCard(resp.lifeTimeCardResp);
  payCache.NimblyUpdateVIPGiftResp(resp.vipGiftResp);
  payCache.NimblyUpdateVIPLevelGiftResp(resp.vipLevelGiftResp);
  payCache.NimblyUpdateGrowthFunds(resp.growthFundResps);

  // Ladder arena.
  pvpCache.NimblyUpdatePvpInfo(resp.pvpInfo);
  pvpCache.NimblyAddRewardRecords(resp.rewards);

  // Payment again.
  payCache.NimblyUpdateLevelGiftResp(resp.levelGiftResp);
  payCache.NimblyUpdateLoginGiftResp(resp.loginGiftResp);
  payCache.NimblyUpdateCaiShenResp(resp.caiShenResp);
  payCache.NimblyUpdateFightRewardResp(resp.fightRewardResp);
  payCache.NimblyUpdateDayPayLittleResp(resp.dayPayLittleResp);
  payCache.NimblyUpdateHuntSoulResp(resp.huntSoulInitResp);
  payCache.NimblyUpdateHuntHorseResp(resp.huntHorseInitResp);
  payCache.NimblyUpdateLeiJiLoginGiftResp(resp.leiJiLoginGiftResp);

  // Draw state, payment flags, free stamina, mails.
  CopyInto(lookForInit, resp.lookForInit);
  payCache.isOpenPayment(resp.isOpenPayment);
  payCache.microsoftPayMoneyLimit = resp.microsoftPayMoneyLimit;
  CopyInto(freePowerInit, resp.freePowerResp);
  if (resp.mails) mailCache.NimblyUpdateMails(resp.mails->mails);

  // Server limits (the reply's record itself) and the daily refresh countdown.
  if (resp.sysInfo) sysInfo = resp.sysInfo;
  refreshTime = static_cast<int64_t>(resp.refreshTime);

  // Challenge and mode caches.
  alwaysAttackCache.NimblyUpdateAlwaysAttackInfo(resp.alwaysAttackInfo);
  alwaysAttackCache.NimblyAddDaGuans(resp.alwaysAttackDaGuans);
  alwaysAttackCache.NimblyUpdateAlwaysAttackWuJiangs(resp.alwaysAttackWuJiangs);
  signCache.NimblyUpdateSignInitResp(resp.signInitResp);
  hengsaoCache.NimblyUpdateAll(resp.hengSaoInitPb);
  qunxiongCache.NimblyUpdateAll(resp.qunxiong);
  moWangCache.NimblyUpdateMoWangResp(resp.mowang);
  moWangCache.AddRewardRecords(resp.mowangRewards);
  xianRenCache.NimblyUpdateXianRenResp(resp.xianren);
  fightSoulCache.NimblyUpdateFightSouls(resp.fightSouls);
  huBaoCache.NimblyUpdateInitHuBaoResp(resp.initHuBaoResp);
  if (resp.tongTianInitResp) {
    tongTianCache.NimblyUpdateTongTianInfo(resp.tongTianInitResp->info);
    tongTianCache.NimblyUpdateFloorItems(resp.tongTianInitResp->floorItems);
  }
  wangZheCache.NimblyUpdateInfo(resp.wangZheInfo);
  exploreCache.NimblyUpdateInitExploreResp(resp.initExploreResp);

  // Vitality boxes, fight grades, goal and gift-code flags, condition gifts, GuoGuan,
  // week activities (kept when the reply brings none).
  CopyInto(dailyTaskBoxCache, resp.boxInfo);
  gradeFightDicInfos = resp.gradeFightDicInfos;
  NimblyShowGoalTask = resp.showGoalTask;
  NimblyShowGiftCode = resp.showGiftCode;
  conditionGiftRespsCache = resp.conditionGiftResps;
  info = nullptr;
  if (!resp.weekActivities.empty()) weekActivities = resp.weekActivities;
  if (!resp.newActivities.empty()) newActivities = resp.newActivities;

  // Flags and texts of the main window.
  NimblyShowMainHuoDong = resp.showMainHuoDong;
  NimblyShowMainWuJiang = resp.showMainWuJiang;
  NimblyShowMainWuJiangType = resp.showMainWuJiangType;
  NimblyShowMainWuJiangName = resp.showMainWuJiangName;
  NimblySecretStoreMoneyId = resp.secretStoreMoneyId;
  NimblySecretStoreMoneyIcon = resp.secretStoreMoneyIcon;
  secretStoreStartTime = resp.secretStoreStartTime;
  secretStoreEndTime = resp.secretStoreEndTime;
  // The server sends three stage ids (normal, hard, hell); a shorter list sets the ones it has.
  const auto& pass = resp.nextPassRewardLevelId;
  if (pass.size() > 0) NimblyNextPassRewardLevelId = pass[0];
  if (pass.size() > 1) NimblyNextHardPassRewardLevelId = pass[1];
  if (pass.size() > 2) NimblyNextHellPassRewardLevelId = pass[2];
  showBuyGift = resp.showBuyGift;
  NimblyServerTime = resp.serverTime;
  NimblyShowFBCommunity = !resp.isTest;
  NimblyJiaNianHuaHint = true;
  NimblyGoalTaskHint = true;
  activityPveTitle = resp.activityPveTitle;
  NimblyNewYearFxsName = resp.fxsName;
  NimblyBaZhenTuFirst = resp.isBaZhenTuDailyFirst;
  NimblyGongGaoDailyFirst = resp.isGongGaoDailyFirst;
  NimblyHasActivityJump = resp.hasActivityJump;
  showBlackDownLimitLevel = resp.resp ? resp.resp->backDownShowLimitLevel : 0;
  RegTime = resp.regTime;
  therionBossHintInfo = resp.therionBossHintInfo;
  NimblyIsOpenDescendent = resp.isOpenDescendant;

  // The timed boss only when the reply has one.
  CopyInto(limitBossResp, resp.limitBossResp);

  // Regeneration countdowns start in full for a resource below its maximum.
  if (playerInfo->power < playerInfo->maxPower) nextPowerTime = reconvertime;
  if (huBaoCache.resp && huBaoCache.resp->robPower < huBaoCache.resp->maxRobPower) nextRobPowerTime = robrecovertime;
  if (playerInfo->skillNum < playerInfo->maxSkillNum) nextSkillNumTime = playerInfo->skillNumRecoverTime;

  // The host's payment routing.
  if (hostPayInfo) hostPayInfo(resp.submitTypeInfos, resp.isMSPay, resp.payType);

  // Chat type and the three event hints (the reply's records themselves).
  ChatType = resp.chatType;
  SnowmanHint = resp.snowmanInitResp;
  CaoChuanJieJianHint = resp.caoChuanJieJianInitResp;
  DaYanSanJunHint = resp.daYanSanJunInitResp;

  // The answer, the valid flag, the countdown task, the caller.
  auto answer = CachedMainAnswer();
  isInited = true;
  OppConditionSelected = true;
  FightConditionSelected = true;
  dailyResync_ = DailyResync::Idle;
  StartRoutine("RefreshTime", RefreshTime());
  if (onFinished) onFinished(std::move(answer));
}

void NimblyHttpWrapper::NimblyLoadTime(std::function<void()> onFinished) {
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyHttpRequest<ServerAccept, NimblyLoadTimeResp>(
      "loadTime", std::make_shared<ServerAccept>(),
      [me, onFinished = std::move(onFinished)](std::shared_ptr<NimblyLoadTimeResp> timeInfo) {
        NimblyHttpWrapper* w = me.get();
        if (!w) return;
        w->NimblyUpdateTimeInfo(timeInfo);
        if (onFinished) onFinished();
      },
      nullptr, {.er = true, .dr = true, .showLoading = true, .retry = true});
}

void NimblyHttpWrapper::NimblysyncSysInfo(std::shared_ptr<ServerAccept> req,
                                          std::function<void(std::shared_ptr<NimblySysNotice>)> onFinished,
                                          OnError onError) {
  if (!req) req = std::make_shared<ServerAccept>();
  plat::LiveRef<NimblyHttpWrapper> me(this);
  NimblyHttpRequest<ServerAccept, NimblySysNoticeEx>(
      "syncSysInfo", std::move(req),
      [me, onFinished = std::move(onFinished)](std::shared_ptr<NimblySysNoticeEx> reply) {
        NimblyHttpWrapper* w = me.get();
        if (!w || !w->isEnteredGame) return;
        if (reply && reply->success) {
          w->NimblyUpdateTimeInfo(reply->time);
          w->playerInfo->CopyFrom(reply->playerInfo);
        }
        if (onFinished) onFinished(reply ? reply->notice : nullptr);
      },
      std::move(onError), {.showLoading = false, .retry = false});
}

void NimblyHttpWrapper::NimblyUpdateTimeInfo(const std::shared_ptr<NimblyLoadTimeResp>& timeInfo) {
  if (!timeInfo) return;
  const NimblyLoadTimeResp& t = *timeInfo;

  // Daily refresh and free draws.
  refreshTime = t.refreshTime;
  lookForInit->nextFreeTime = t.nextFreeTime;
  lookForInit->nextSilverFreeTime = t.nextSilverFreeTime;

  // The free-stamina windows: the reply's windows themselves; the last open one not yet
  // received becomes current.
  freePowerInit->times.clear();
  for (const auto& window : t.freePowerTimes) {
    freePowerInit->times.push_back(window);
    if (window && window->startTime <= 0 && window->endTime >= 1 && !window->received) {
      freePowerInit->id = window->id;
      freePowerInit->freePowerType = window->freePowerType;
      freePowerInit->timesup = true;
    }
  }

  // Activity windows.
  if (payCache.payGiftResp) SetWindow(*payCache.payGiftResp, t.payGiftStartTime, t.payGiftEndTime);
  if (payCache.lookForGiftResp) SetWindow(*payCache.lookForGiftResp, t.lookForGiftStartTime, t.lookForGiftEndTime);
  if (payCache.huntSoulGiftResp)
    SetWindow(*payCache.huntSoulGiftResp, t.huntSoulGiftStartTime, t.huntSoulGiftEndTime);
  if (payCache.payDayGiftResp) SetWindow(*payCache.payDayGiftResp, t.payDayGiftStartTime, t.payDayGiftEndTime);
  if (payCache.dailyPayGiftResp)
    SetWindow(*payCache.dailyPayGiftResp, t.dailyPayGiftStartTime, t.dailyPayGiftEndTime);
  if (payCache.spendgoldGiftResp)
    SetWindow(*payCache.spendgoldGiftResp, t.spendGoldGiftStartTime, t.spendGoldGiftEndTime);

  // Secret store, server clock, the mails' day time.
  secretStoreStartTime = t.secretStoreStartTime;
  secretStoreEndTime = t.secretStoreEndTime;
  NimblyServerTime = t.serverTime;
  if (mailCache.mailInfo) mailCache.mailInfo->dayTime = t.dayTime;

  // The player.
  playerInfo->CopyFrom(t.playerInfo);

  // Month card buyers and the welfare rows they unlock.
  if (auto card = payCache.monthCard) {
    card->count = t.monthCardPersonCount;
    for (const auto& item : card->items) {
      if (!item) continue;
      item->curCount = card->count;
      if (item->status == 0 && item->needCount <= card->count) item->status = 1;
    }
  }

  // New mails.
  if (t.hasMail && t.mails) mailCache.NimblyUpdateMails(t.mails->mails);
}

namespace net {
NIMBLY_RECORD_UNIT(NimblyHttpWrapperSyncRecords);
}  // namespace net
