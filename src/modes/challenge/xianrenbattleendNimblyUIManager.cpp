/*
 * Reduces a finished battle to a win flag and a damage sum, reports both and shows the outcome.
 * NimblyDoInitShow unpacks the end record, lets NimblyReportOf work out the report and sends it. A
 * reply goes to NimblyLoadValue, which stores it in battleResp before filling the panel and
 * starting the label counters, while a failure leads to the loss panel. Both routes are handed the
 * same completion callback, and both go through a live reference because the window may be gone
 * when the request ends.
 */
#include "modes/challenge/xianrenbattleendNimblyUIManager.h"

#include <utility>
#include <vector>

#include "battle/windows/NimblyBattleEndLists.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/challenge/detail/TimedBossSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleEnd.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/TimedModes.h"
#include "ui/UI3DFX.h"

using namespace challenge_detail;

void xianrenbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<xianrenbattleendNimblyUIManager>("xianrenbattleendNimblyUIManager");
}

void xianrenbattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) wujiangList = l->GetOrAddComponent<NimblyBattleEndWuJiangList>();
  activityObj = ObjectAt(o, "objects", 2);
  hurt = At<plat::ui::Label>(o, "labels", 0);
  silver = At<plat::ui::Label>(o, "labels", 1);
}

xianrenbattleendNimblyUIManager::Report xianrenbattleendNimblyUIManager::NimblyReportOf(const BattleEndInfo& end) {
  // The boss is the first enemy; a battle without one is read as the boss surviving.
  const auto& boss = end.enemyInfo.empty() ? nullptr : end.enemyInfo.front();
  // Only a present, dead first enemy counts as a win; later enemies are not looked at. With a
  // living boss and two player units that dealt 1200 and 800, the result is {false, 2000}.
  if (boss && !boss->alive) return {true, 0};
  int64_t sum = 0;
  for (const auto& p : end.playerInfo)
    if (p) sum += p->totalDam;
  return {false, sum};
}

void xianrenbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  // An empty record takes the place of a missing one, because the report below dereferences info
  // without another check.
  if (!info) {
    plat::EngineLog::Error("xianrenbattleend: opened without the battle's end record", this);
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  // The callback is held once behind a shared pointer, so the success and failure lambdas can both
  // carry it.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  plat::LiveRef<xianrenbattleendNimblyUIManager> self(this);
  // The request path has shown the error: the loss panel offers "sure".
  auto failed = [self, finished] {
    if (auto* me = self.get()) me->battleResp = nullptr;
    ShowLossAfterFailedReport(self.get(), finished);
  };
  NimblyHttpWrapper* h = Holder();
  if (!h) return failed();
  const Report report = NimblyReportOf(*info);
  h->NimblyXianRenBattleEnd(
      report.isWin, report.hurt,
      [self, finished](std::shared_ptr<XianRenBattleEndResp> reply) {
        // A closed window still has to complete the opening, so finished runs even when nothing is
        // left to fill.
        xianrenbattleendNimblyUIManager* me = self.get();
        if (!me) return finished();
        // NimblyLoadValue dereferences the reply, so a null one is replaced by a default record.
        me->NimblyLoadValue(reply ? std::move(reply) : std::make_shared<XianRenBattleEndResp>(), finished);
      },
      failed);
}

void xianrenbattleendNimblyUIManager::NimblyLoadValue(std::shared_ptr<XianRenBattleEndResp> reply,
                                                     std::function<void()> onFinished) {
  battleResp = std::move(reply);
  // The mark, then a won fight with the generals of the reply's formation, whatever happened
  NimblyHttpWrapper* h = Holder();
  const bool activity = h && h->NimblyShowXianRenActivity();
  SetActive(activityObj.get(), activity);
  if (plat::SceneObject* a = activityObj.get(); a && activity)
    if (UI3DFX* fx = a->GetComponentInChildren<UI3DFX>(true)) fx->Play(nullptr);
  // The raw pointer borrows from battleResp, which owns the formation for as long as the reply is
  // kept. A reply without a formation gives an empty generals list.
  const NimblyFormation* formation = battleResp->xianRenResp && battleResp->xianRenResp->formation
                                         ? battleResp->xianRenResp->formation.get()
                                         : nullptr;
  battleEndRespInfo = GetBattleEndResp(true, formation ? formation->wuJiangs : std::vector<std::string>{});
  plat::LiveRef<xianrenbattleendNimblyUIManager> self(this);
  // The generals are listed in the callback, which reads battleEndRespInfo and battleResp from the
  // window; both must therefore be set before this call.
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self] {
    xianrenbattleendNimblyUIManager* me = self.get();
    if (!me) return;
    if (NimblyBattleEndWuJiangList* l = me->wujiangList.get()) {
      l->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(me->battleEndRespInfo->wuJiangs), 0, false);
      l->Reposition();
    }
    // The window shows a win either way, but this effect plays only when the reply itself reports
    // success.
    if (me->battleResp && me->battleResp->success) me->PlayYanHuaFx();
  });
  StartRoutine(AddCount(hurt, battleResp->totalHurt));
  StartRoutine(AddCount(silver, battleResp->addSilver));
}
