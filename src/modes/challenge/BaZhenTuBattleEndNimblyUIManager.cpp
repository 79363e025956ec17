/*
 * Fills the end window of a fight from the opening parameters. NimblyDoInitShow unpacks the hurt
 * records and the reply, and NimblyLoadValue derives the result and gives it to the base's loader.
 * The two lists are filled in the callback passed to that loader, and only for a win.
 */
#include "modes/challenge/BaZhenTuBattleEndNimblyUIManager.h"

#include <utility>
#include <vector>

#include "battle/windows/NimblyBattleEndLists.h"
#include "modes/challenge/detail/ChallengeSteps.h"
#include "platform/engine/Log.h"
#include "platform/engine/TypeRegistry.h"
#include "records/BattleEnd.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"

using namespace challenge_detail;

void BaZhenTuBattleEndNimblyUIManager::RegisterWindowType() {
  // The window's class name as the window stack derives it from "ui_win_bazhentubattleend".
  plat::TypeRegistry::Instance().Register<BaZhenTuBattleEndNimblyUIManager>("bazhentubattleendNimblyUIManager");
}

void BaZhenTuBattleEndNimblyUIManager::NimblyInitOther() {
  // The base binds its own widgets first; the two lists are added to them.
  BattleEndManager::NimblyInitOther();
  plat::SceneObject* o = sceneObject();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 1)) wujiangList = l->GetOrAddComponent<NimblyBattleEndWuJiangList>();
  if (plat::SceneObject* l = ObjectAt(o, "objects", 2)) drops = l->GetOrAddComponent<NimblyBattleEndItemList>();
}

// The parameters go by position, and a missing one is tolerated: no records give an empty list,
// and no reply is logged and replaced by an empty one, which then counts as a loss.
void BaZhenTuBattleEndNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const plat::ValueArray none;
  const plat::ValueArray& args = pars ? *pars : none;
  hurtRecords = args.size() > 0 ? HurtRecordsOf(args[0]) : std::vector<std::shared_ptr<NimblyHurtRecord>>{};
  auto reply = args.size() > 1 ? args[1].As<NimblyBattleEndRespExt>() : nullptr;
  if (!reply) plat::EngineLog::Error("bazhentubattleend: opened without the fight's reply", this);
  auto done = std::make_shared<InitShowDone>(std::move(onFinished));
  NimblyLoadValue(reply ? std::move(reply) : std::make_shared<NimblyBattleEndRespExt>(), [done] { (*done)(); });
}

// The reply must not be null, as it is read at once; NimblyDoInitShow ensures this.
void BaZhenTuBattleEndNimblyUIManager::NimblyLoadValue(std::shared_ptr<NimblyBattleEndRespExt> reply,
                                                      std::function<void()> onFinished) {
  battleResp = std::move(reply);
  // A win needs both a result and its flag, so the callback below can read resp->items after
  // testing win alone.
  const bool win = battleResp->resp && battleResp->resp->isWin;
  battleEndRespInfo =
      GetBattleEndResp(win, battleResp->formation ? battleResp->formation->wuJiangs : std::vector<std::string>{});
  plat::LiveRef<BaZhenTuBattleEndNimblyUIManager> self(this);
  LoadBattleEndValue(battleEndRespInfo, std::move(onFinished), [self, win] {
    BaZhenTuBattleEndNimblyUIManager* me = self.get();
    if (!me || !win) return;
    if (NimblyBattleEndWuJiangList* l = me->wujiangList.get()) {
      // The list gets its own copy of the vector, so battleEndRespInfo keeps its generals.
      l->UpdateList(std::vector<std::shared_ptr<NimblyBattleEndWuJiang>>(me->battleEndRespInfo->wuJiangs), 0, false);
      l->Reposition();
    }
    if (NimblyBattleEndItemList* l = me->drops.get()) {
      l->UpdateList(std::vector<std::shared_ptr<BattleDropItem>>(me->battleResp->resp->items), 0, false);
      l->Reposition();
    }
  });
}
