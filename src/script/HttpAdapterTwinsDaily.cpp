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

// Scripts pass a bare string, while the operation expects a ServerAccept, so the string is wrapped
// in accStr first. The request is built anew on each call, so two calls in flight share no request
// state.
void GetPlayerLevelUp(W& w, std::string msg, std::function<void(std::shared_ptr<NimblyPlayerLevelUpInfo>)> onFinished,
                      W::OnError onError) {
  auto req = std::make_shared<ServerAccept>();
  req->accStr = std::move(msg);
  w.NimblygetPlayerLevelUp(req, std::move(onFinished), std::move(onError));
}

// Gathers the battle result into one NimblyHengSaoEndPB. The first three values are all int32_t,
// so a changed order of daguanID, xiaoguanID and killCount would compile without a word and fill
// the wrong fields.
void HengSaoBattleEnd(W& w, int32_t daguanID, int32_t xiaoguanID, int32_t killCount,
                      std::vector<std::shared_ptr<KillWuJiangItem>> killItems,
                      W::OnFinished<NimblyHengSaoBattleEnd> onFinished, W::OnError onError) {
  auto req = std::make_shared<NimblyHengSaoEndPB>();
  req->daguanID = daguanID;
  req->xiaoguanID = xiaoguanID;
  req->killCount = killCount;
  // Moving the vector does not copy its items: the request points to the same KillWuJiangItem
  // objects the caller's list held.
  req->killItems = std::move(killItems);
  // The same name serves twice in this function: as the template argument of OnFinished it is the
  // reply record, and after "w." it is the operation that sends the request.
  w.NimblyHengSaoBattleEnd(req, std::move(onFinished), std::move(onError));
}

}  // namespace

// Operations that take callbacks, such as the two local functions above, are bound with
// NIMBLY_TWIN, while Method with Call and ReadOnly with Read bind the rest. Local functions stand
// in where the operation wants a request record that scripts would otherwise have to fill in
// themselves.
void RegisterDailyStageModeTwins(ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using twin::Read;
  // daily tasks, sign-in, level-up, summon and free power
  b.NIMBLY_TWIN("syncDailyTask", &W::NimblysyncDailyTask)
      .NIMBLY_TWIN("clickDailyTaskReward", &W::NimblyclickDailyTaskReward)
      .NIMBLY_TWIN("GetVitalityBoxreWard", &W::NimblygetVitalityBoxreWard)
      .NIMBLY_TWIN("GetSignInitResp", &W::NimblyGetSignInitResp)
      .NIMBLY_TWIN("signToday", &W::NimblySignToday)
      .NIMBLY_TWIN("GetTotalSignReward", &W::NimblyGetTotalSignReward)
      .NIMBLY_TWIN("GetPlayerLevelUp", &GetPlayerLevelUp)
      .NIMBLY_TWIN("initSummon", &W::NimblyInitSummon)
      .NIMBLY_TWIN("summonWuJiang", &W::NimblySummonWuJiang)
      .Method("GetFreePowerWuJiangs", Call(&W::NimblyGetFreePowerWuJiangs))
      .NIMBLY_TWIN("initFreePower", &W::NimblyInitFreePower)
      .NIMBLY_TWIN("GetFreePower", &W::NimblyGetFreePower);
  // HengSao, QunXiong and MoWang
  b.NIMBLY_TWIN("loadHengSaoDaGuanInfo", &W::NimblyLoadHengSaoDaGuanInfo)
      .NIMBLY_TWIN("hengSaoBattleEnd", &HengSaoBattleEnd)
      .Method("qunXiongFormation", Call(&W::NimblyQunXiongFormation))
      .NIMBLY_TWIN("loadQunXiongInfo", &W::NimblyLoadQunXiongInfo)
      .NIMBLY_TWIN("qunXiongBattleEnd", &W::NimblyQunXiongBattleEnd)
      .NIMBLY_TWIN("initMoWangResp", &W::NimblyInitMoWangResp)
      .Method("GetMoWangResp", Call(&W::NimblyGetMoWangResp))
      .ReadOnly("moWangFormation", Read(&W::NimblyMoWangFormation))
      .NIMBLY_TWIN("loadMoWangResp", &W::NimblyLoadMoWangResp)
      .NIMBLY_TWIN("moWangBattleEnd", &W::NimblyMoWangBattleEnd)
      .NIMBLY_TWIN("moWangBuff", &W::NimblyMoWangBuff)
      .NIMBLY_TWIN("GetMoWangRank", &W::NimblyGetMoWangRank)
      .Method("GetMoWangReward", Call(&W::NimblyGetMoWangReward))
      .Method("GetWangZheReward", Call(&W::NimblyGetWangZheReward));
}

}  // namespace Client::Library
