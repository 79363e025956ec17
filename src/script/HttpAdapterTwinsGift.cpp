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

// The script's callback takes a Value, while the operation delivers a typed formation reply, so
// the callback is wrapped before it is passed on. onError needs no such step.
void LoadExploreFormation(W& w, std::function<void(plat::Value)> onFinished, W::OnError onError) {
  // Boxing is given FormationWuJiangEx, the same element type the Box alias below is built from.
  // The two have to change together, or scripts would receive a type whose fields are not bound
  // here.
  w.NimblyLoadExploreFormation(twin::Boxing<FormationWuJiangEx>(std::move(onFinished)), std::move(onError));
}

using OnlineGiftGet = std::shared_ptr<NimblyOnlineGiftResp> (W::*)() const;
using OnlineGiftReq = void (W::*)(W::OnFinished<NimblyOnlineGiftResp>, W::OnError);
using CreateRoleGiftGet = std::shared_ptr<CreateRoleRewardResp> (W::*)() const;
}  // namespace

// GetOnlineGift is bound under one name to two overloads: a const getter without arguments that
// returns the reply record, and a request that takes the two callbacks and returns nothing. The
// casts to OnlineGiftGet and OnlineGiftReq are what select them. GetCreateRoleGift is cast to its
// getter form in the same way.
void RegisterGiftExploreGuoGuanTwins(plat::lua::Vm& vm, ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  using Box = twin::ScriptFormationResp<FormationWuJiangEx>;
  // This element type exposes the general alone. Unlike the tower and endless-attack elements, no
  // isDead field is bound for it, so scripts shared between the modes cannot count on one.
  ClassBinder<FormationWuJiangEx>(vm, "FormationWuJiangEx")
      .ReadOnly("wuJiang", [](Self<FormationWuJiangEx> g) { return g->wuJiang; });
  // The field names match those bound for the other formation replies, so a script can read
  // wuJiangs, formationWuJiangs, wiseskillIds and bossID the same way whichever mode the box came
  // from. Renaming one here alone would break that.
  ClassBinder<Box>(vm, "FormationResp<FormationWuJiangEx>")
      .ReadOnly("wuJiangs", [](Self<Box> f) { return f->resp->wuJiangs; })
      .ReadOnly("formationWuJiangs", [](Self<Box> f) { return f->resp->formationWuJiangs; })
      .ReadOnly("wiseskillIds", [](Self<Box> f) {
        // The list may be absent from the reply, so it is tested before it is dereferenced.
        // Scripts then see an empty list and need no nil check before taking its length.
        return f->resp->wiseskillIds ? *f->resp->wiseskillIds : std::vector<std::string>();
      })
      .ReadOnly("bossID", [](Self<Box> f) { return f->resp->bossID; });

  // welfare gifts, goal tasks, ranks and blocking
  b.NIMBLY_TWIN("levelGift", &W::NimblyLevelGift)
      .NIMBLY_TWIN("GetLevelGift", &W::NimblyGetLevelGift)
      .NIMBLY_TWIN("loginGift", &W::NimblyLoginGift)
      .NIMBLY_TWIN("GetLoginGift", &W::NimblyGetLoginGift)
      .NIMBLY_TWIN("initOnlineGift", &W::NimblyInitOnlineGift)
      .Method("GetOnlineGift", Call(static_cast<OnlineGiftGet>(&W::NimblyGetOnlineGift)))
      .NIMBLY_TWIN("GetOnlineGift", static_cast<OnlineGiftReq>(&W::NimblyGetOnlineGift))
      .NIMBLY_TWIN("GetCreateRoleInfo", &W::GetCreateRoleInfo)
      .Method("GetCreateRoleGift", Call(static_cast<CreateRoleGiftGet>(&W::GetCreateRoleGift)))
      .Method("GetWuJiangKillYaoShuiItems", Call(&W::NimblygetWuJiangKillYaoShuiItems))
      .NIMBLY_TWIN("initGoalTask", &W::NimblyInitGoalTask)
      .NIMBLY_TWIN("rewardGoalTask", &W::NimblyRewardGoalTask)
      .NIMBLY_TWIN("rewardGoalTaskTotal", &W::NimblyRewardGoalTaskTotal)
      .NIMBLY_TWIN("loadLadder", &W::NimblyLoadLadder)
      .NIMBLY_TWIN("rankPlayerDetail", &W::NimblyRankPlayerDetail)
      .NIMBLY_TWIN("wangZheRankPlayerDetail", &W::NimblyWangZheRankPlayerDetail)
      .NIMBLY_TWIN("GetHengSaoRank", &W::NimblyGetHengSaoRank)
      .NIMBLY_TWIN("blockPlayer", &W::NimblyBlockPlayer)
      .NIMBLY_TWIN("unBlockPlayer", &W::NimblyUnBlockPlayer);
  // The script name differs from the C++ one: fightRate reads NimblyTeamFightSum. It is bound as a
  // field and not as a method, so scripts use it without call brackets. The call stands apart from
  // the chains around it because Field is a free function that takes the binder as an argument.
  twin::Field(b, "fightRate", &W::NimblyTeamFightSum);
  // exploration
  b.Method("GetExploreResp", Call(&W::GetExploreResp))
      .NIMBLY_TWIN("initExplore", &W::NimblyInitExplore)
      .NIMBLY_TWIN("loadExploreResp", &W::NimblyLoadExploreResp)
      .NIMBLY_TWIN("startExplore", &W::NimblyStartExplore)
      .NIMBLY_TWIN("GetExploreReward", &W::NimblyGetExploreReward)
      .NIMBLY_TWIN("exploreVisit", &W::NimblyExploreVisit)
      .NIMBLY_TWIN("loadExploreFormation", &LoadExploreFormation)
      .NIMBLY_TWIN("changeExploreLevelId", &W::NimblyChangeExploreLevelId)
      .Method("GetPVEDaGuans", Call(&W::NimblygetPVEDaGuans));
  // activity gift offers
  b.NIMBLY_TWIN("initLookForGift", &W::NimblyInitLookForGift)
      .NIMBLY_TWIN("GetLookForGift", &W::NimblyGetLookForGift)
      .NIMBLY_TWIN("initCallOutGift", &W::NimblyInitCallOutGift)
      .NIMBLY_TWIN("refreshCallOutGift", &W::NimblyRefreshCallOutGift)
      .NIMBLY_TWIN("initHuntSoulGift", &W::NimblyInitHuntSoulGift)
      .NIMBLY_TWIN("refreshHuntSoulGift", &W::NimblyRefreshHuntSoulGift)
      .NIMBLY_TWIN("GetHuntSoulGift", &W::NimblyGetHuntSoulGift)
      .NIMBLY_TWIN("payDayGift", &W::NimblyPayDayGift)
      .NIMBLY_TWIN("GetPayDayGift", &W::NimblyGetPayDayGift)
      .NIMBLY_TWIN("dailyPayGift", &W::NimblyDailyPayGift)
      .NIMBLY_TWIN("GetDailyPayGift", &W::NimblyGetDailyPayGift)
      .NIMBLY_TWIN("spendGoldGift", &W::NimblySpendGoldGift)
      .NIMBLY_TWIN("GetSpendGoldGift", &W::NimblyGetSpendGoldGift)
      .NIMBLY_TWIN("initCaiShen", &W::NimblyInitCaiShen)
      .NIMBLY_TWIN("refreshCaiShen", &W::NimblyRefreshCaiShen)
      .NIMBLY_TWIN("rewardCaiShen", &W::NimblyRewardCaiShen)
      .Method("GetJuBaoPenResp", Call(&W::NimblyGetJuBaoPenResp))
      .NIMBLY_TWIN("refreshJuBaoPen", &W::NimblyRefreshJuBaoPen)
      .NIMBLY_TWIN("rewardJuBaoPen", &W::NimblyRewardJuBaoPen)
      .NIMBLY_TWIN("initFightReward", &W::NimblyInitFightReward)
      .NIMBLY_TWIN("GetFightReward", &W::NimblyGetFightReward);
}

}  // namespace Client::Library
