#include "net/NimblyHttpWrapper.h"

#include <algorithm>

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyAlwaysAttackCache.h"
#include "net/NimblyBigMillionaireCache.h"
#include "net/NimblyConquerCache.h"
#include "net/NimblyExploreCache.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyHengSaoCache.h"
#include "net/NimblyHuBaoCache.h"
#include "net/NimblyLimitWuJiangCache.h"
#include "net/NimblyMailCache.h"
#include "net/NimblyMoWangCache.h"
#include "net/NimblyPVECache.h"
#include "net/NimblyPVPCache.h"
#include "net/NimblyPayCache.h"
#include "net/NimblyQunXiongCache.h"
#include "net/NimblyRouletteCache.h"
#include "net/NimblySignCache.h"
#include "net/NimblyTaskCache.h"
#include "net/NimblyTongTianCache.h"
#include "net/NimblyWangZheCache.h"
#include "net/NimblyWuJiangCache.h"
#include "net/NimblyXianRenCache.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "records/Bonds.h"
#include "records/Envelope.h"
#include "records/RecordCopy.h"
#include "records/SessionCore.h"

namespace {

int64_t CurrentFrame() { return plat::Engine::Current().clock().frameCount(); }

}  // namespace

struct NimblyHttpWrapper::NestedCaches {
  NimblyWuJiangCache wuJCache;
  NimblyPayCache payCache;
  NimblyPVECache pveCache;
  NimblyHengSaoCache hengsaoCache;
  NimblyQunXiongCache qunxiongCache;
  NimblyAlwaysAttackCache alwaysAttackCache;
  NimblyTongTianCache tongTianCache;
  NimblyMoWangCache moWangCache;
  NimblyXianRenCache xianRenCache;
  NimblyPVPCache pvpCache;
  NimblyWangZheCache wangZheCache;
  NimblyRouletteCache rouletteCache;
  NimblyLimitWuJiangCache limitWuJiangCache;
  NimblyBigMillionaireCache bigMillionaireCache;
  NimblyExploreCache exploreCache;
  NimblyHuBaoCache huBaoCache;
  NimblyConquerCache conquerCache;
  NimblyMailCache mailCache;
  NimblySignCache signCache;
  NimblyTaskCache taskCache;
  NimblyFightSoulCache fightSoulCache;
};

NimblyHttpWrapper::NimblyHttpWrapper()
    : nested_(std::make_unique<NestedCaches>()),
      playerInfo(std::make_shared<::NimblyPlayerInfo>()),
      sysInfo(std::make_shared<::NimblySysInfo>()),
      lookForInit(std::make_shared<NimblyLookForInitResp>()),
      freePowerInit(std::make_shared<NimblyFreePowerResp>()),
      limitBossResp(std::make_shared<NimblyLimitBossResp>()),
      rewardWuJiangInit(std::make_shared<NimblyRewardWuJiangInitResp>()),
      wiseSkillResp(std::make_shared<NimblyInitWiseSkillResp>()),
      dailyTaskBoxCache(std::make_shared<NimblyInitTaskVitalityBox>()),
      therionBossHintInfo(std::make_shared<NimblyTherionBossHintInfo>()),
      initDescendant(std::make_shared<InitDescendant>()),
      wuJCache(nested_->wuJCache),
      payCache(nested_->payCache),
      pveCache(nested_->pveCache),
      hengsaoCache(nested_->hengsaoCache),
      qunxiongCache(nested_->qunxiongCache),
      alwaysAttackCache(nested_->alwaysAttackCache),
      tongTianCache(nested_->tongTianCache),
      moWangCache(nested_->moWangCache),
      xianRenCache(nested_->xianRenCache),
      pvpCache(nested_->pvpCache),
      wangZheCache(nested_->wangZheCache),
      rouletteCache(nested_->rouletteCache),
      limitWuJiangCache(nested_->limitWuJiangCache),
      bigMillionaireCache(nested_->bigMillionaireCache),
      exploreCache(nested_->exploreCache),
      huBaoCache(nested_->huBaoCache),
      conquerCache(nested_->conquerCache),
      mailCache(nested_->mailCache),
      signCache(nested_->signCache),
      taskCache(nested_->taskCache),
      fightSoulCache(nested_->fightSoulCache) {}

NimblyHttpWrapper::~NimblyHttpWrapper() = default;

void NimblyHttpWrapper::AfterAwake() {
  if (auto* bus = MsgCenter::instance())
    bus->Subscribe(SysMsgDef::Notify_SessionExpired, MsgAction(this, &NimblyHttpWrapper::NimblyonReConnect));
  else
    plat::EngineLog::Warning("NimblyHttpWrapper: no event bus; a lost session will not release the request queue");
}

// ---- request-flow flags ----

void NimblyHttpWrapper::NimblyonReConnect(const plat::Value&) {
  isRequiring = false;
  inFlight_ = 0;
  sentInHandlerFrame_ = -1;
}

void NimblyHttpWrapper::SetReqTag() {
  // Only the end of the queue's own exchange releases it: a direct or script exchange that ends
  // while a queued request is in flight leaves that request in flight (its reply, or the end of
  // its own exchange, releases it). Called outside an exchange's end, this is the explicit reset.
  if (HttpBehaviour* http = HttpBehaviour::instance();
      http && http->InEndOfExchange() && !http->EndingExchangeHoldsQueue())
    return;
  // The transport runs this hook after the reply handler of the exchange that ended. A request that
  // handler (or its callbacks) sent is a different exchange: the hook of the earlier one, which
  // follows in the same frame, must not release it.
  if (isRequiring && sentInHandlerFrame_ >= 0 && sentInHandlerFrame_ == CurrentFrame()) {
    sentInHandlerFrame_ = -1;
    return;
  }
  isRequiring = false;
  inFlight_ = 0;
  sentInHandlerFrame_ = -1;
}

void NimblyHttpWrapper::ReleaseFor(uint64_t ticket) {
  // Only the request in flight is released by its own reply; a late reply of a request whose flag
  // was already cleared (session lost, reset) leaves a newer request in flight alone.
  if (inFlight_ != ticket) return;
  isRequiring = false;
  inFlight_ = 0;
  sentInHandlerFrame_ = -1;
}

// ---- the queue ----

void NimblyHttpWrapper::SendQueued(const std::string& url, const plat::proto::RecordInfo& requestType,
                                   std::shared_ptr<plat::proto::Record> request,
                                   const plat::proto::RecordInfo& responseType, RawReply onReply,
                                   const RequestOptions& options) {
  HttpBehaviour* http = HttpBehaviour::instance();
  if (!http) {
    onReply(std::to_string(HttpBehaviour::kNetworkFailure), nullptr);
    return;
  }
  RequestOptions held = options;
  held.holdsQueue = true;
  http->RequestRecord(url, requestType, std::move(request), responseType, std::move(onReply), held);
}

void NimblyHttpWrapper::Queue(std::shared_ptr<Queued> q) {
  if (!isActiveAndEnabled()) {
    // An inactive holder runs no tasks: the request fails at once like an exchange that could not
    // be made, so that no caller waits for ever.
    plat::EngineLog::Error("NimblyHttpWrapper inactive: request " + q->url + " not sent");
    HandlerScope scope(*this);
    HandleFailure(std::to_string(HttpBehaviour::kNetworkFailure), q->showLoading, q->onError);
    return;
  }
  StartRoutine("DoHttpRequest", DoHttpRequest(std::move(q)));
}

plat::Routine NimblyHttpWrapper::DoHttpRequest(std::shared_ptr<Queued> q) {
  if (q->showLoading && SysDelegate::showLoadCollider) SysDelegate::showLoadCollider();
  // one request at a time: waits frame by frame while another is in flight
  while (isRequiring) co_yield plat::NextFrame();
  if (q->showLoading && SysDelegate::hideLoadCollider) SysDelegate::hideLoadCollider();
  isRequiring = true;
  inFlight_ = ++nextTicket_;
  sentInHandlerFrame_ = handlerDepth_ > 0 ? CurrentFrame() : -1;
  ++sentCount_;
  auto send = std::move(q->send);
  send(*this, inFlight_);
}

void NimblyHttpWrapper::MergeSideData(bool finishTask,
                                      const std::vector<std::shared_ptr<NimblyTaskContent>>& taskContents,
                                      const CountryWarTask* countryTask,
                                      const ActiveConditionGiftResp* activeConditionInfo, float teamFightSum) {
  if (finishTask) {
    if (!taskContents.empty())
      taskCache.NimblyAddTaskContents(taskContents);
    else
      taskCache.Clear();
  }
  if (countryTask && countryTask->isActiveUrl) {
    NimblyCountryDailyTaskHit = countryTask->isDailyTaskHit;
    NimblyCountryTaskStatus = countryTask->countryTaskStatus;
  }
  if (activeConditionInfo && activeConditionInfo->hasNewConditionGift)
    NimblyAddConditonGift(activeConditionInfo->conditionGiftResps);
  if (teamFightSum > 0) NimblyTeamFightSum = teamFightSum;
}

void NimblyHttpWrapper::HandleFailure(const std::string& err, bool showLoading, const OnError& onError) {
  if (err == kSilentError) return;
  if (showLoading) {
    NimblyShowError(err, onError, false);
  } else if (onError) {
    onError();
  }
}

void NimblyHttpWrapper::StartLevel(const std::string& url, std::shared_ptr<plat::proto::Record> request) {
  isInited = false;
  if (levelStarter) {
    levelStarter(url, std::move(request));
  } else {
    plat::EngineLog::Error("NimblyStartLevel " + url + ": no battle director");
  }
}

void NimblyHttpWrapper::NimblyAddConditonGift(const std::vector<std::shared_ptr<NimblyConditionGiftResp>>& resps) {
  if (&resps == &conditionGiftRespsCache || &resps == &trrigerConditions) return;
  for (const auto& r : resps) {
    if (!r) continue;
    const bool held = std::any_of(conditionGiftRespsCache.begin(), conditionGiftRespsCache.end(),
                                  [&](const auto& c) { return c && c->giftID == r->giftID; });
    if (held) continue;
    auto copy = record_copy::CopyOf(r);
    conditionGiftRespsCache.push_back(copy);
    trrigerConditions.push_back(copy);
  }
}

// ---- the error alert ----

std::string NimblyHttpWrapper::Localised(const std::string& key) { return SysDelegate::Localised(key); }

void NimblyHttpWrapper::NimblyShowError(const std::string& errorCode, std::function<void()> onError, bool showHide) {
  isInited = false;
  if (showHide && SysDelegate::hideLoadAll) SysDelegate::hideLoadAll();
  if (SysDelegate::showWarning) {
    SysDelegate::Action sure = onError ? std::move(onError) : SysDelegate::Action([] {});
    SysDelegate::showWarning(Localised("error"), Localised(errorCode), Localised("sure"), std::move(sure), false);
    return;
  }
  if (onError) onError();
}

void NimblyHttpWrapper::ClearHostingFight() {
  InHostingFight = false;
  StopHostingFight = false;
  HostingHadFightCount = 0;
  HostingWinCount = 0;
}

// ---- the resets ----

void NimblyHttpWrapper::NimblyClear() {
  isStartCheckOrder = false;
  isEnteredGame = false;
  StopRoutine("RefreshTime");
  StopRoutine("CheckOrderLoop");
  isRequiring = false;
  inFlight_ = 0;
  sentInHandlerFrame_ = -1;
  isInited = false;
  // The previous state's big lists go to the bin whole (the caches' own resets would free every
  // record here, inside the reply handler of a main sync); the bin lets them go on later frames.
  releaseBin_.Take(wuJCache.wuJiangDetails);
  releaseBin_.Take(wuJCache.wuJiangs);
  releaseBin_.Take(wuJCache.packageItems);
  releaseBin_.Take(wuJCache.liezhuanItems);
  releaseBin_.Take(wuJCache.activityItems);
  releaseBin_.Take(pveCache.daGuanDetails);
  releaseBin_.Take(pveCache.daGuans);
  releaseBin_.Take(fightSoulCache.soulItems);
  ClearNestedCaches();
  if (!releaseBin_.empty() && !releasing_.Running()) {
    if (sceneObject() && sceneObject()->activeInHierarchy()) releasing_ = StartRoutine("ReleaseOldRecords", ReleaseOldRecords());
    else releaseBin_.ReleaseAll();
  }
  guoGuanFormation.clear();
  if (wiseSkillResp) wiseSkillResp->wiseSkillDatas.clear();
  friends.clear();
  gradeFightDicInfos.clear();
  conditionGiftRespsCache.clear();
  trrigerConditions.clear();
  allConditionTradeDic.clear();
  if (destinyHelperClear) destinyHelperClear();
  if (removeAllLuaAction) removeAllLuaAction();
}

plat::Routine NimblyHttpWrapper::ReleaseOldRecords() {
  // A slice of records a frame: a general's full record with its lists is the largest.
  constexpr size_t kPerFrame = 64;
  for (;;) {
    co_yield plat::NextFrame();
    if (releaseBin_.Release(kPerFrame) == 0) co_return;
  }
}

namespace {

// Resets a record the holder keeps to a new record's values, at the same address.
template <class R>
void ResetInPlace(std::shared_ptr<R>& r) {
  if (r)
    *r = R();
  else
    r = std::make_shared<R>();
}

}  // namespace

void NimblyHttpWrapper::NimblyClearForLogout() {
  NimblyClear();
  // Account and player records (the zone members and the server limits stay).
  user.clear();
  isAnonLogin = false;
  RegTime.clear();
  ResetInPlace(playerInfo);
  ResetInPlace(lookForInit);
  ResetInPlace(freePowerInit);
  ResetInPlace(limitBossResp);
  ResetInPlace(rewardWuJiangInit);
  ResetInPlace(wiseSkillResp);
  ResetInPlace(dailyTaskBoxCache);
  ResetInPlace(therionBossHintInfo);
  ResetInPlace(initDescendant);
  info = nullptr;
  guoGuanCurrent = 0;
  guoGuanWiseSkillIds.clear();
  guoGuanRewardNimbly = nullptr;
  SnowmanHint = nullptr;
  CaoChuanJieJianHint = nullptr;
  DaYanSanJunHint = nullptr;
  // The player's own countdowns (the server clock and the daily refresh stay).
  nextPowerTime = 0;
  nextRobPowerTime = 0;
  nextSkillNumTime = 0;
  secretStoreStartTime = 0;
  secretStoreEndTime = 0;
  // The pending-order check of the player's purchase.
  lastCheckTime = 0;
  checkWaitTime = 120;
  doPaySuccesAction = nullptr;
  orderId.clear();
  // The main sync's flags of this player.
  NimblyShowGoalTask = false;
  NimblyShowGiftCode = false;
  NimblyShowMainHuoDong = false;
  NimblyShowMainWuJiang = false;
  NimblyShowMainWuJiangType = 0;
  NimblyShowMainWuJiangName.clear();
  NimblyNextPassRewardLevelId = 0;
  NimblyNextHardPassRewardLevelId = 0;
  NimblyNextHellPassRewardLevelId = 0;
  NimblySecretStoreMoneyId.clear();
  NimblySecretStoreMoneyIcon.clear();
  NimblyIsOpenDescendent = false;
  NimblyShowFBCommunity = false;
  showBuyGift = false;
  showBlackDownLimitLevel = 0;
  NimblyJiaNianHuaHint = false;
  NimblyGoalTaskHint = false;
  NimblyNewYearFxsName.clear();
  NimblyBaZhenTuFirst = false;
  NimblyGongGaoDailyFirst = false;
  NimblyHasActivityJump = false;
  weekActivities.clear();
  newActivities.clear();
  NimblyHasLegion = false;
  NimblyHasNewDaGuanUnlock = false;
  // Automatic fighting, trigger flags and envelope side data.
  ClearHostingFight();
  OppConditionSelected = false;
  FightConditionSelected = false;
  HostingFightCount = 0;
  HostingRefreshCount = 0;
  NimblyPlayerLevelGiftTrigger = false;
  NimblyAdvanceGiftTrigger = false;
  NimblyBuyTenGiftTrigger = false;
  NimblyHorseLevelGiftTrigger = false;
  NimblyHuntSoulLevelGiftTrigger = false;
  NimblySwornGiftTrigger = false;
  NimblyEquipBookGiftTrigger = false;
  NimblyTeamFightSum = 0;
  NimblyCountryDailyTaskHit = false;
  NimblyCountryTaskStatus = 0;
  // Caches that the reset keeps.
  taskCache.Clear();
  ClearPlayerCachesForLogout();
}
