// Twins of the welfare-gift, goal-task, rank, blocking, exploration, activity-gift, roulette,
// limited-general and GuoGuan operations.
#include "records/AllRecords.h"
#include "records/CampaignRequests.h"
#include "records/EscortTower.h"
#include "records/GuoGuanRequests.h"
#include "script/HttpAdapterTwins.h"
#include "ui/UIController.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

template <class T>
std::function<void(std::shared_ptr<FormationResp<T>>)> Boxing(std::function<void(plat::Value)> onFinished) {
  return [onFinished = std::move(onFinished)](std::shared_ptr<FormationResp<T>> r) {
    if (!r) return onFinished(plat::Value());
    auto box = std::make_shared<twin::ScriptFormationResp<T>>();
    box->resp = std::move(r);
    onFinished(plat::Value(std::move(box)));
  };
}

void LoadExploreFormation(W& w, std::function<void(plat::Value)> onFinished, W::OnError onError) {
  w.NimblyLoadExploreFormation(Boxing<FormationWuJiangEx>(std::move(onFinished)), std::move(onError));
}

void GuoGuanFormation(W& w, int32_t current, std::function<void(plat::Value)> onFinished, W::OnError onError) {
  w.NimblyGuoGuanFormation(current, Boxing<TongTianWuJiangEx>(std::move(onFinished)), std::move(onError));
}

// The gate index stays 0: the reply's run record merges into the normal run.
void GuoGuanBattleEnd(W& w, bool isWin, std::vector<std::string> deadWuJs,
                      std::vector<std::shared_ptr<NimblyGuoGuanEnemy>> enemies,
                      std::function<void(std::shared_ptr<NimblyGuoGuanBattleEndResp>)> onFinished,
                      std::vector<std::string> wuJiangs, std::vector<std::string> wiseSkillIds) {
  for (const auto& e : enemies)
    if (!e) throw ScriptError("nil where a NimblyGuoGuanEnemy is expected");
  auto req = std::make_shared<NimblyGuoGuanBattleEndReq>();
  req->isWin = isWin;
  req->deadWuJs.insert(req->deadWuJs.end(), deadWuJs.begin(), deadWuJs.end());
  req->enemies.insert(req->enemies.end(), enemies.begin(), enemies.end());
  req->wuJiangs.insert(req->wuJiangs.end(), wuJiangs.begin(), wuJiangs.end());
  req->wiseSkillIds.insert(req->wiseSkillIds.end(), wiseSkillIds.begin(), wiseSkillIds.end());
  w.NimblyGuoGuanBattleEnd(req, std::move(onFinished));
}

using OnlineGiftGet = std::shared_ptr<NimblyOnlineGiftResp> (W::*)() const;
using OnlineGiftReq = void (W::*)(W::OnFinished<NimblyOnlineGiftResp>, W::OnError);
using CreateRoleGiftGet = std::shared_ptr<CreateRoleRewardResp> (W::*)() const;
using ResetFormation1 = void (W::*)(const std::vector<std::string>&);
using ResetFormation2 = void (W::*)(const std::vector<std::string>&, const std::vector<std::string>&);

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
  // roulette, limited-time general and rank rewards
  b.Method("initRoulette", TwinOf("initRoulette", &W::NimblyInitRoulette))
      .Method("refreshRoulette", TwinOf("refreshRoulette", &W::NimblyRefreshRoulette))
      .Method("startRoulette", TwinOf("startRoulette", &W::NimblyStartRoulette))
      .Method("rewardRoulette", TwinOf("rewardRoulette", &W::NimblyRewardRoulette))
      .Method("initLimitWuJiang", TwinOf("initLimitWuJiang", &W::NimblyInitLimitWuJiang))
      .Method("startLimitWuJiang", TwinOf("startLimitWuJiang", &W::NimblyStartLimitWuJiang))
      .Method("rewardLimitWuJiang", TwinOf("rewardLimitWuJiang", &W::NimblyRewardLimitWuJiang))
      // No script callback: the table, once at hand (cached or fetched), opens the named window
      // on top of the current one; a failed request opens nothing.
      .Method("checkRankReward",
              [](Self<HttpAdapter> self, int32_t rankRewardType, plat::SceneObject* obj, std::string uiName) {
                twin::HolderOf(self).NimblyCheckRankReward(
                    rankRewardType, [sender = plat::LiveRef<plat::SceneObject>(obj),
                                     uiName = std::move(uiName)](std::shared_ptr<NimblyCheckRewardResp> r) {
                      UIController* ui = UIController::instance();
                      if (!ui) return;
                      ui->ShowWindow(sender.get(), uiName, plat::ValueArray{plat::Value(std::move(r))}, false, nullptr);
                    });
              });
  // GuoGuan
  b.Method("checkGuoGuanInfo", TwinOf("checkGuoGuanInfo", &W::NimblyCheckGuoGuanInfo))
      .Method("GuoGuanReward", TwinOf("GuoGuanReward", &W::NimblyGuoGuanReward))
      .Method("resetGuoGuan", TwinOf("resetGuoGuan", &W::NimblyResetGuoGuan))
      .Method("checkGuoGuanRewards", TwinOf("checkGuoGuanRewards", &W::NimblyCheckGuoGuanRewards))
      .Method("GuoGuanFormation", TwinOf("GuoGuanFormation", &GuoGuanFormation))
      .Method("resetGuoGuanWuJiang", Call(static_cast<ResetFormation1>(&W::NimblyresetGuoGuanWuJiang)))
      .Method("resetGuoGuanWuJiang", Call(static_cast<ResetFormation2>(&W::NimblyresetGuoGuanWuJiang)))
      .Method("GetGuoGuanWiseSKillIds", Call(&W::NimblyGetGuoGuanWiseSKillIds))
      .Method("GuoGuanBattleEnd", TwinOf("GuoGuanBattleEnd", &GuoGuanBattleEnd));
}

}  // namespace Client::Library
