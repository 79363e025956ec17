// Twins of the roulette, limited-time general, rank reward and GuoGuan operations.
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/EscortTower.h"
#include "records/GuoGuanRequests.h"
#include "records/RouletteRequests.h"
#include "records/TimedModes.h"
#include "script/HttpAdapterTwins.h"
#include "ui/UIController.h"

namespace Client::Library {

using plat::lua::ClassBinder;
using plat::lua::Self;
using W = NimblyHttpWrapper;

namespace {

// Scripts ask for the info with its callback alone; the error callback stays the windows' own.
void CheckGuoGuanInfo(W& w, std::function<void(std::shared_ptr<NimblyGuoGuanInitInfo>)> onFinished) {
  w.NimblyCheckGuoGuanInfo(std::move(onFinished));
}

void GuoGuanFormation(W& w, int32_t current, std::function<void(plat::Value)> onFinished, W::OnError onError) {
  w.NimblyGuoGuanFormation(current, twin::Boxing<TongTianWuJiangEx>(std::move(onFinished)), std::move(onError));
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

using ResetFormation1 = void (W::*)(const std::vector<std::string>&);
using ResetFormation2 = void (W::*)(const std::vector<std::string>&, const std::vector<std::string>&);

}  // namespace

void RegisterRouletteGuoGuanTwins(ClassBinder<HttpAdapter>& b) {
  using twin::Call;
  // roulette, limited-time general and rank rewards
  b.NIMBLY_TWIN("initRoulette", &W::NimblyInitRoulette)
      .NIMBLY_TWIN("refreshRoulette", &W::NimblyRefreshRoulette)
      .NIMBLY_TWIN("startRoulette", &W::NimblyStartRoulette)
      .NIMBLY_TWIN("rewardRoulette", &W::NimblyRewardRoulette)
      .NIMBLY_TWIN("initLimitWuJiang", &W::NimblyInitLimitWuJiang)
      .NIMBLY_TWIN("startLimitWuJiang", &W::NimblyStartLimitWuJiang)
      .NIMBLY_TWIN("rewardLimitWuJiang", &W::NimblyRewardLimitWuJiang)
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
  b.NIMBLY_TWIN("checkGuoGuanInfo", &CheckGuoGuanInfo)
      .NIMBLY_TWIN("GuoGuanReward", &W::NimblyGuoGuanReward)
      .NIMBLY_TWIN("resetGuoGuan", &W::NimblyResetGuoGuan)
      .NIMBLY_TWIN("checkGuoGuanRewards", &W::NimblyCheckGuoGuanRewards)
      .NIMBLY_TWIN("GuoGuanFormation", &GuoGuanFormation)
      .Method("resetGuoGuanWuJiang", Call(static_cast<ResetFormation1>(&W::NimblyresetGuoGuanWuJiang)))
      .Method("resetGuoGuanWuJiang", Call(static_cast<ResetFormation2>(&W::NimblyresetGuoGuanWuJiang)))
      .Method("GetGuoGuanWiseSKillIds", Call(&W::NimblyGetGuoGuanWiseSKillIds))
      .NIMBLY_TWIN("GuoGuanBattleEnd", &GuoGuanBattleEnd);
}

}  // namespace Client::Library
