// Twins of the welfare-gift, goal-task, rank, blocking, exploration and activity-gift operations
// (HttpAdapterTwinsGuoGuan.cpp holds the roulette, the limited-time general and GuoGuan).
#include "records/ActivityGiftRequests.h"
#include "records/CampaignRequests.h"
#include "records/EscortTower.h"
#include "records/ExploreRequests.h"
#include "records/GuoGuanRequests.h"
#include "records/Payment.h"
#include "records/WelfareRequests.h"
#include "script/HttpAdapterTwins.h"
#include "ui/UIController.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

void LoadExploreFormation(W& w, std::function<void(plat::Value)> onFinished, W::OnError onError) {
  w.NimblyLoadExploreFormation(twin::Boxing<FormationWuJiangEx>(std::move(onFinished)), std::move(onError));
}

using OnlineGiftGet = std::shared_ptr<NimblyOnlineGiftResp> (W::*)() const;
using OnlineGiftReq = void (W::*)(W::OnFinished<NimblyOnlineGiftResp>, W::OnError);
using CreateRoleGiftGet = std::shared_ptr<CreateRoleRewardResp> (W::*)() const;
}  // namespace

void RegisterGiftExploreGuoGuanTwins(plat::lua::Vm& vm, ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using Box = twin::ScriptFormationResp<FormationWuJiangEx>;
  ClassBinder<FormationWuJiangEx>(vm, "FormationWuJiangEx")
      .ReadOnly("wuJiang", [](Self<FormationWuJiangEx> g) { return g->wuJiang; });
  ClassBinder<Box>(vm, "FormationResp<FormationWuJiangEx>")
      .ReadOnly("wuJiangs", [](Self<Box> f) { return f->resp->wuJiangs; })
      .ReadOnly("formationWuJiangs", [](Self<Box> f) { return f->resp->formationWuJiangs; })
      .ReadOnly("wiseskillIds", [](Self<Box> f) {
        return f->resp->wiseskillIds ? *f->resp->wiseskillIds : std::vector<std::string>();
      })
      .ReadOnly("bossID", [](Self<Box> f) { return f->resp->bossID; });

  // welfare gifts, goal tasks, ranks and blocking
  b.Method("levelGift", TwinOf("levelGift", &W::NimblyLevelGift))
      .Method("GetLevelGift", TwinOf("GetLevelGift", &W::NimblyGetLevelGift))
      .Method("loginGift", TwinOf("loginGift", &W::NimblyLoginGift))
      .Method("GetLoginGift", TwinOf("GetLoginGift", &W::NimblyGetLoginGift))
      .Method("initOnlineGift", TwinOf("initOnlineGift", &W::NimblyInitOnlineGift))
      .Method("GetOnlineGift", Call(static_cast<OnlineGiftGet>(&W::NimblyGetOnlineGift)))
      .Method("GetOnlineGift", TwinOf("GetOnlineGift", static_cast<OnlineGiftReq>(&W::NimblyGetOnlineGift)))
      .Method("GetCreateRoleInfo", TwinOf("GetCreateRoleInfo", &W::GetCreateRoleInfo))
      .Method("GetCreateRoleGift", Call(static_cast<CreateRoleGiftGet>(&W::GetCreateRoleGift)))
      .Method("GetWuJiangKillYaoShuiItems", Call(&W::NimblygetWuJiangKillYaoShuiItems))
      .Method("initGoalTask", TwinOf("initGoalTask", &W::NimblyInitGoalTask))
      .Method("rewardGoalTask", TwinOf("rewardGoalTask", &W::NimblyRewardGoalTask))
      .Method("rewardGoalTaskTotal", TwinOf("rewardGoalTaskTotal", &W::NimblyRewardGoalTaskTotal))
      .Method("loadLadder", TwinOf("loadLadder", &W::NimblyLoadLadder))
      .Method("rankPlayerDetail", TwinOf("rankPlayerDetail", &W::NimblyRankPlayerDetail))
      .Method("wangZheRankPlayerDetail", TwinOf("wangZheRankPlayerDetail", &W::NimblyWangZheRankPlayerDetail))
      .Method("GetHengSaoRank", TwinOf("GetHengSaoRank", &W::NimblyGetHengSaoRank))
      .Method("blockPlayer", TwinOf("blockPlayer", &W::NimblyBlockPlayer))
      .Method("unBlockPlayer", TwinOf("unBlockPlayer", &W::NimblyUnBlockPlayer));
  twin::Field(b, "fightRate", &W::NimblyTeamFightSum);
  // exploration
  b.Method("GetExploreResp", Call(&W::GetExploreResp))
      .Method("initExplore", TwinOf("initExplore", &W::NimblyInitExplore))
      .Method("loadExploreResp", TwinOf("loadExploreResp", &W::NimblyLoadExploreResp))
      .Method("startExplore", TwinOf("startExplore", &W::NimblyStartExplore))
      .Method("GetExploreReward", TwinOf("GetExploreReward", &W::NimblyGetExploreReward))
      .Method("exploreVisit", TwinOf("exploreVisit", &W::NimblyExploreVisit))
      .Method("loadExploreFormation", TwinOf("loadExploreFormation", &LoadExploreFormation))
      .Method("changeExploreLevelId", TwinOf("changeExploreLevelId", &W::NimblyChangeExploreLevelId))
      .Method("GetPVEDaGuans", Call(&W::NimblygetPVEDaGuans));
  // activity gift offers
  b.Method("initLookForGift", TwinOf("initLookForGift", &W::NimblyInitLookForGift))
      .Method("GetLookForGift", TwinOf("GetLookForGift", &W::NimblyGetLookForGift))
      .Method("initCallOutGift", TwinOf("initCallOutGift", &W::NimblyInitCallOutGift))
      .Method("refreshCallOutGift", TwinOf("refreshCallOutGift", &W::NimblyRefreshCallOutGift))
      .Method("initHuntSoulGift", TwinOf("initHuntSoulGift", &W::NimblyInitHuntSoulGift))
      .Method("refreshHuntSoulGift", TwinOf("refreshHuntSoulGift", &W::NimblyRefreshHuntSoulGift))
      .Method("GetHuntSoulGift", TwinOf("GetHuntSoulGift", &W::NimblyGetHuntSoulGift))
      .Method("payDayGift", TwinOf("payDayGift", &W::NimblyPayDayGift))
      .Method("GetPayDayGift", TwinOf("GetPayDayGift", &W::NimblyGetPayDayGift))
      .Method("dailyPayGift", TwinOf("dailyPayGift", &W::NimblyDailyPayGift))
      .Method("GetDailyPayGift", TwinOf("GetDailyPayGift", &W::NimblyGetDailyPayGift))
      .Method("spendGoldGift", TwinOf("spendGoldGift", &W::NimblySpendGoldGift))
      .Method("GetSpendGoldGift", TwinOf("GetSpendGoldGift", &W::NimblyGetSpendGoldGift))
      .Method("initCaiShen", TwinOf("initCaiShen", &W::NimblyInitCaiShen))
      .Method("refreshCaiShen", TwinOf("refreshCaiShen", &W::NimblyRefreshCaiShen))
      .Method("rewardCaiShen", TwinOf("rewardCaiShen", &W::NimblyRewardCaiShen))
      .Method("GetJuBaoPenResp", Call(&W::NimblyGetJuBaoPenResp))
      .Method("refreshJuBaoPen", TwinOf("refreshJuBaoPen", &W::NimblyRefreshJuBaoPen))
      .Method("rewardJuBaoPen", TwinOf("rewardJuBaoPen", &W::NimblyRewardJuBaoPen))
      .Method("initFightReward", TwinOf("initFightReward", &W::NimblyInitFightReward))
      .Method("GetFightReward", TwinOf("GetFightReward", &W::NimblyGetFightReward));
}

}  // namespace Client::Library
