/*
 * Turns a finished boss battle into one damage figure, sends it and presents the reply as a win.
 * NimblyDoInitShow takes the end record and the hurt records from its parameters, and the reply
 * goes on to NimblyLoadValue, which fills the panel and starts the counting label. Reply and
 * failure share one completion callback, and both reach the window through a live reference,
 * because it may be gone by then.
 */
#include "modes/challenge/mowangbattleendNimblyUIManager.h"

#include <utility>
#include <vector>

#include "battle/windows/NimblyBattleEndLists.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/challenge/detail/TimedBossSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/ChallengeRequests.h"
#include "records/Generals.h"
#include "records/TimedModes.h"

using namespace challenge_detail;

void mowangbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<mowangbattleendNimblyUIManager>("mowangbattleendNimblyUIManager");
}

void mowangbattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) wujiangList = l->GetOrAddComponent<NimblyBattleEndWuJiangList>();
  hurt = At<plat::ui::Label>(o, "labels", 0);
}

int64_t mowangbattleendNimblyUIManager::NimblyHurtOf(const BattleEndInfo& end) {
  // The conditional makes a pointer of its own, so an empty enemy list gives null here. A null
  // first entry also falls through to the sum. With the boss dead at a life loss of 5000 and the
  // units' damage adding up to 5600, 5000 is reported.
  const auto& boss = end.enemyInfo.empty() ? nullptr : end.enemyInfo.front();
  if (boss && !boss->alive) return boss->bloodLoss;
  int64_t sum = 0;
  for (const auto& p : end.playerInfo)
    if (p) sum += p->totalDam;
  return sum;
}

void mowangbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  if (!info) {
    plat::EngineLog::Error("mowangbattleend: opened without the battle's end record", this);
    // A default record stands in, so that the dereference in the request below holds.
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  plat::LiveRef<mowangbattleendNimblyUIManager> self(this);
  // The request path has shown the error: the loss panel offers "sure".
  auto failed = [self, finished] {
    if (auto* me = self.get()) me->battleResp = nullptr;
    ShowLossAfterFailedReport(self.get(), finished);
  };
  NimblyHttpWrapper* h = Holder();
  // Without a holder no request can start, so the failure path runs at once and is handed the
  // completion callback.
  if (!h) return failed();
  h->NimblyMoWangBattleEnd(
      NimblyHurtOf(*info),
      [self, finished](std::shared_ptr<NimblyMoWangBattleEndResp> reply) {
        mowangbattleendNimblyUIManager* me = self.get();
        if (!me) return finished();
        // NimblyLoadValue dereferences the reply, so a null one is replaced by a default record.
        me->NimblyLoadValue(reply ? std::move(reply) : std::make_shared<NimblyMoWangBattleEndResp>(), finished);
      },
      failed);
}

void mowangbattleendNimblyUIManager::NimblyLoadValue(std::shared_ptr<NimblyMoWangBattleEndResp> reply,
                                                     std::function<void()> onFinished) {
  battleResp = std::move(reply);
  // A win with the generals of the reply's formation, whatever the reply says
  const NimblyFormation* formation =
      battleResp->moWangResp && battleResp->moWangResp->formation ? battleResp->moWangResp->formation.get() : nullptr;
  battleEndRespInfo = GetBattleEndResp(true, formation ? formation->wuJiangs : std::vector<std::string>{});
  plat::LiveRef<mowangbattleendNimblyUIManager> self(this);
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self] {
    mowangbattleendNimblyUIManager* me = self.get();
    if (!me) return;
    if (NimblyBattleEndWuJiangList* l = me->wujiangList.get()) {
      // The list gets its own copy of the vector; the end record keeps its generals.
      l->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(me->battleEndRespInfo->wuJiangs), 0, false);
      l->Reposition();
    }
  });
  StartRoutine(AddCount(hurt, battleResp->totalHurt));
}
