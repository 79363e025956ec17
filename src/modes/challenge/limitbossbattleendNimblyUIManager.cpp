/*
 * Reports the damage of a timed boss fight and shows the outcome. Opening takes the end record and
 * the hurt records from the arguments, sends the figure and waits for the answer. A reply is kept
 * in battleResp, from which NimblyLoadValue fills the win part; a failure clears battleResp and
 * leads to the loss panel. The callbacks reach the window through a LiveRef, since it may close
 * while they are pending.
 */
#include "modes/challenge/limitbossbattleendNimblyUIManager.h"

#include <utility>
#include <vector>

#include "modes/challenge/NimblyExploreRewardItemList.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "modes/challenge/detail/TimedBossSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"
#include "records/BossForgeWiseRequests.h"
#include "records/TimedModes.h"
#include "resources/ObjectCache.h"

using namespace challenge_detail;

void limitbossbattleendNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<limitbossbattleendNimblyUIManager>("limitbossbattleendNimblyUIManager");
}

void limitbossbattleendNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) itemList = l->GetOrAddComponent<NimblyExploreRewardItemList>();
  hurt = At<plat::ui::Label>(o, "labels", 0);
}

int32_t limitbossbattleendNimblyUIManager::NimblyHurtOf(const BattleEndInfo& end) {
  // Only the enemy at the front counts; further enemies add nothing to the report.
  if (end.enemyInfo.empty() || !end.enemyInfo.front()) return 0;
  // The damage stays 32 bits on the wire: a larger figure is held at the limit, never wrapped.
  return challenge_detail::Saturate32(end.enemyInfo.front()->bloodLoss);
}

void limitbossbattleendNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  // A missing record is logged and replaced by an empty one, so the report still goes out, with
  // damage 0.
  if (!info) {
    plat::EngineLog::Error("limitbossbattleend: opened without the battle's end record", this);
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  // The shared pointer lets the success and failure callbacks both hold the one completion
  // callback.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  plat::LiveRef<limitbossbattleendNimblyUIManager> self(this);
  // The request path has shown the error: the loss panel offers "sure".
  auto failed = [self, finished] {
    if (auto* me = self.get()) me->battleResp = nullptr;
    ShowLossAfterFailedReport(self.get(), finished);
  };
  NimblyHttpWrapper* h = Holder();
  // With no wrapper nothing can be sent, so this ends like a failed report.
  if (!h) return failed();
  h->NimblyLimitBossBattleEnd(
      NimblyHurtOf(*info),
      [self, finished](std::shared_ptr<NimblyLimitBossBattleEndResp> reply) {
        limitbossbattleendNimblyUIManager* me = self.get();
        // Even with the window gone the opening is reported as finished, so the caller is not left
        // waiting.
        if (!me) return finished();
        // An empty reply becomes a default record, because NimblyLoadValue skips the rewards and
        // the damage count when battleResp is null.
        me->battleResp = reply ? std::move(reply) : std::make_shared<NimblyLimitBossBattleEndResp>();
        me->NimblyLoadValue(finished);
      },
      failed);
}

void limitbossbattleendNimblyUIManager::NimblyLoadValue(std::function<void()> onFinished) {
  // The win part whatever the fight gave
  battleEndRespInfo = GetBattleEndResp(true, {});
  plat::LiveRef<limitbossbattleendNimblyUIManager> self(this);
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self] {
    limitbossbattleendNimblyUIManager* me = self.get();
    if (!me || !me->battleResp) return;
    auto show = [self] {
      limitbossbattleendNimblyUIManager* w = self.get();
      // Caching can end after the window has closed, so the window and the reply are tested again
      // here.
      if (!w || !w->battleResp) return;
      if (NimblyExploreRewardItemList* l = w->itemList.get()) {
        // The list gets its own copy of the vector, so battleResp keeps its rewards; the items
        // themselves are shared.
        l->UpdateList(std::vector<std::shared_ptr<NimblyRewardItem>>(w->battleResp->rewardItems), 0, false);
        l->Reposition();
      }
      // Only the fireworks depend on success; the rewards and the count up to totalHurt appear
      // either way.
      if (w->battleResp->success) w->PlayYanHuaFx();
      w->StartRoutine(w->AddCount(w->hurt, w->battleResp->totalHurt));
    };
    if (ObjectCache* cache = ObjectCache::instance())
      cache->CacheAssets(false, me->NimblygroupName(), nullptr, std::move(show), {NimblyExploreRewardItemList::kRowAsset});
    else
      show();
  });
}
