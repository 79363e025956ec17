/*
 * Ends a gate fight: turns the battle's end record into a report, sends it, and shows the win or
 * loss panel from the reply. Opening hides the reward slots, then either sends the report or, for
 * a skipped battle or without session data, goes straight to the result. A reply, a failed request
 * and an unsent report all meet in NimblyShowResult, which stores the reply before the base loads
 * its panel. The reward slots are filled only once that loading calls back.
 */
#include "modes/challenge/GuoGuanBattleEndNimblyUIManager.h"

#include <utility>

#include "modes/challenge/NimblyGuoGuanRewardItem.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleEnd.h"
#include "records/BattleStarts.h"
#include "records/Challenge.h"
#include "records/GuoGuanRequests.h"

using namespace challenge_detail;

void GuoGuanBattleEndNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<GuoGuanBattleEndNimblyUIManager>("GuoGuanBattleEndNimblyUIManager");
}

void GuoGuanBattleEndNimblyUIManager::NimblyInitOther() {
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  rewards.clear();
  // A slot without an object is kept as an empty reference, so that slot i still stands for drop
  // i.
  for (size_t i = 0; i < kRewards; ++i) {
    plat::SceneObject* r = ObjectAt(o, "objects", 1 + i);
    rewards.emplace_back(r ? r->GetOrAddComponent<NimblyGuoGuanRewardItem>() : nullptr);
  }
}

// Builds the report from three sources: the start request kept in the end record, the battle's
// results and the stored gate. Without a start request the gate number is 0 and the names and wise
// skills stay empty.
std::shared_ptr<NimblyGuoGuanBattleEndReq> GuoGuanBattleEndNimblyUIManager::NimblyMakeEndReq(
    const BattleEndInfo& end, const NimblyGuoGuanGuanQiaInfo* gate) {
  auto req = std::make_shared<NimblyGuoGuanBattleEndReq>();
  const auto start = end.info.As<NimblyGuoGuanBattleReq>();
  req->current = start ? start->current : 0;
  req->isWin = end.isWin;
  // After a loss the whole formation, whoever lived
  if (!end.isWin && start) req->deadWuJs = start->wuJiangs;
  // Every defender of the gate in its order, by the first result of its name
  if (gate)
    for (const auto& en : gate->enemies) {
      if (!en) continue;
      auto r = std::make_shared<NimblyGuoGuanEnemy>();
      r->name = en->name;
      const EnemyInfoOnBattleEnd* result = nullptr;
      for (const auto& e : end.enemyInfo)
        if (e && e->name == en->name) {
          result = e.get();
          break;
        }
      // No result under this name counts as fallen. Loss and rage are filled in only for a living
      // defender.
      r->isDead = !result || !result->alive;
      if (result && result->alive) {
        // The field is 64 bits on the wire: the loss goes whole.
        r->bloodLoss = result->bloodLoss;
        r->anger = static_cast<int32_t>(result->lq);
      }
      req->enemies.push_back(std::move(r));
    }
  if (start) {
    req->wuJiangs = start->wuJiangs;
    req->wiseSkillIds = start->wiseSkillIds;
  }
  return req;
}

void GuoGuanBattleEndNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  info = args.size() > 0 ? args[0].As<BattleEndInfo>() : nullptr;
  // An empty record takes the place of a missing one, since the code below reads info without
  // checking it.
  if (!info) {
    plat::EngineLog::Error("GuoGuanBattleEnd: opened without the battle's end record", this);
    info = std::make_shared<BattleEndInfo>();
  }
  hurtRecords = args.size() > 1 ? HurtRecordsOf(args[1]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  // Hidden before the result is known: NimblyShowResult touches the slots only after a win, so a
  // loss relies on them being off already.
  for (const auto& r : rewards) SetActive(r ? r->sceneObject() : nullptr, false);
  // The success and the failure callback both need the one completion callback, so it sits behind
  // a shared pointer that each of them can copy.
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  std::function<void()> finished = [done] { (*done)(); };
  NimblyHttpWrapper* h = Holder();
  // A skipped battle is never reported; it shows as a loss
  if (info->bSkip || !h || !h->info) return NimblyShowResult(nullptr, std::move(finished));
  // The gate fought as the stored progress of its difficulty holds it
  const auto start = info->info.As<NimblyGuoGuanBattleReq>();
  const auto run = h->info->checkGuoGuanInfo(start ? start->current : 0);
  const auto gate = run ? run->CurretGuanQianInfo() : nullptr;
  // The reply can arrive after the window is gone. The weak reference then drops it, and the
  // completion callback is not called either.
  plat::LiveRef<GuoGuanBattleEndNimblyUIManager> self(this);
  h->NimblyGuoGuanBattleEnd(
      NimblyMakeEndReq(*info, gate.get()),
      [self, finished](std::shared_ptr<NimblyGuoGuanBattleEndResp> reply) {
        if (GuoGuanBattleEndNimblyUIManager* me = self.get()) me->NimblyShowResult(std::move(reply), finished);
      },
      // The request path has shown the error; the loss panel then offers "sure".
      [self, finished] {
        if (GuoGuanBattleEndNimblyUIManager* me = self.get()) me->NimblyShowResult(nullptr, finished);
      });
}

// A null reply stands for a loss and is replaced by an empty response, so battleResp is set from
// here on.
void GuoGuanBattleEndNimblyUIManager::NimblyShowResult(std::shared_ptr<NimblyGuoGuanBattleEndResp> reply,
                                                       std::function<void()> onFinished) {
  battleResp = reply ? std::move(reply) : std::make_shared<NimblyGuoGuanBattleEndResp>();
  const bool win = battleResp->isWin;
  // A result carrying the win flag alone
  battleEndRespInfo = GetBattleEndResp(win, {});
  plat::LiveRef<GuoGuanBattleEndNimblyUIManager> self(this);
  // The callback may run later, so it looks the window up again and reads the drops from
  // battleResp rather than from a captured reply.
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self, win] {
    GuoGuanBattleEndNimblyUIManager* me = self.get();
    if (!me || !win) return;
    const auto& drops = me->battleResp->drops;
    for (size_t i = 0; i < me->rewards.size(); ++i) {
      NimblyGuoGuanRewardItem* r = me->rewards[i].get();
      if (!r) continue;
      // With two drops, slots 0 and 1 are shown and bound while 2 and 3 are switched off. Drops
      // beyond the last slot are not shown.
      r->sceneObject()->SetActive(i < drops.size());
      if (i < drops.size()) r->NimblyBindValue(drops[i]);
    }
  });
}
