// Twins of the daily task, sign-in, level-up, summon, free power, HengSao, QunXiong and MoWang
// operations.
#include "net/NimblySysNotice.h"
#include "records/CampaignRequests.h"
#include "records/ChallengeRequests.h"
#include "records/ChatMail.h"
#include "records/DailyRewards.h"
#include "records/SessionCore.h"
#include "script/HttpAdapterTwins.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using W = NimblyHttpWrapper;

namespace {

void GetPlayerLevelUp(W& w, std::string msg, std::function<void(std::shared_ptr<NimblyPlayerLevelUpInfo>)> onFinished,
                      W::OnError onError) {
  auto req = std::make_shared<ServerAccept>();
  req->accStr = std::move(msg);
  w.NimblygetPlayerLevelUp(req, std::move(onFinished), std::move(onError));
}

void HengSaoBattleEnd(W& w, int32_t daguanID, int32_t xiaoguanID, int32_t killCount,
                      std::vector<std::shared_ptr<KillWuJiangItem>> killItems,
                      W::OnFinished<NimblyHengSaoBattleEnd> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyHengSaoEndPB>();
  req->daguanID = daguanID;
  req->xiaoguanID = xiaoguanID;
  req->killCount = killCount;
  req->killItems = std::move(killItems);
  w.NimblyHengSaoBattleEnd(req, std::move(onFinished), std::move(onError));
}

}  // namespace

void RegisterDailyStageModeTwins(ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using twin::Read;
  // daily tasks, sign-in, level-up, summon and free power
  b.Method("syncDailyTask", TwinOf("syncDailyTask", &W::NimblysyncDailyTask))
      .Method("clickDailyTaskReward", TwinOf("clickDailyTaskReward", &W::NimblyclickDailyTaskReward))
      .Method("GetVitalityBoxreWard", TwinOf("GetVitalityBoxreWard", &W::NimblygetVitalityBoxreWard))
      .Method("GetSignInitResp", TwinOf("GetSignInitResp", &W::NimblyGetSignInitResp))
      .Method("signToday", TwinOf("signToday", &W::NimblySignToday))
      .Method("GetTotalSignReward", TwinOf("GetTotalSignReward", &W::NimblyGetTotalSignReward))
      .Method("GetPlayerLevelUp", TwinOf("GetPlayerLevelUp", &GetPlayerLevelUp))
      .Method("initSummon", TwinOf("initSummon", &W::NimblyInitSummon))
      .Method("summonWuJiang", TwinOf("summonWuJiang", &W::NimblySummonWuJiang))
      .Method("GetFreePowerWuJiangs", Call(&W::NimblyGetFreePowerWuJiangs))
      .Method("initFreePower", TwinOf("initFreePower", &W::NimblyInitFreePower))
      .Method("GetFreePower", TwinOf("GetFreePower", &W::NimblyGetFreePower));
  // HengSao, QunXiong and MoWang
  b.Method("loadHengSaoDaGuanInfo", TwinOf("loadHengSaoDaGuanInfo", &W::NimblyLoadHengSaoDaGuanInfo))
      .Method("hengSaoBattleEnd", TwinOf("hengSaoBattleEnd", &HengSaoBattleEnd))
      .Method("qunXiongFormation", Call(&W::NimblyQunXiongFormation))
      .Method("loadQunXiongInfo", TwinOf("loadQunXiongInfo", &W::NimblyLoadQunXiongInfo))
      .Method("qunXiongBattleEnd", TwinOf("qunXiongBattleEnd", &W::NimblyQunXiongBattleEnd))
      .Method("initMoWangResp", TwinOf("initMoWangResp", &W::NimblyInitMoWangResp))
      .Method("GetMoWangResp", Call(&W::NimblyGetMoWangResp))
      .ReadOnly("moWangFormation", Read(&W::NimblyMoWangFormation))
      .Method("loadMoWangResp", TwinOf("loadMoWangResp", &W::NimblyLoadMoWangResp))
      .Method("moWangBattleEnd", TwinOf("moWangBattleEnd", &W::NimblyMoWangBattleEnd))
      .Method("moWangBuff", TwinOf("moWangBuff", &W::NimblyMoWangBuff))
      .Method("GetMoWangRank", TwinOf("GetMoWangRank", &W::NimblyGetMoWangRank))
      .Method("GetMoWangReward", Call(&W::NimblyGetMoWangReward))
      .Method("GetWangZheReward", Call(&W::NimblyGetWangZheReward));
}

}  // namespace Client::Library
