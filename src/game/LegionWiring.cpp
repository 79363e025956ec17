/*
 * Connects the legion windows to the code that opens or refreshes them. WireLegion registers the
 * window classes, then fills callback slots belonging to the battle window, the main window and
 * the legion window. The main window's legion slot runs InitLegion, which sends a request and
 * turns the reply into a LegionAnswer for the caller's callback. The slots are plain assignments,
 * so a later assignment to the same slot replaces the one made here.
 */
#include "game/LegionWiring.h"

#include <functional>
#include <memory>
#include <utility>

#include "guild/legion/ChooseLegionFlagNimblyUIManager.h"
#include "guild/legion/LegionActivityNimblyUIManager.h"
#include "guild/legion/LegionMailDetailUIManager.h"
#include "guild/legion/LegionWarRecordWindows.h"
#include "guild/legion/addLegionNimblyUIManager.h"
#include "guild/legion/createLegionNimblyUIManager.h"
#include "guild/legion/donateNimblyUIManager.h"
#include "guild/legion/legionMailNimblyUIManager.h"
#include "guild/legion/legionNimblyUIManager.h"
#include "guild/legion/legionWarNimblyUIManager.h"
#include "guild/legion/legionWarSetTeamNimblyUIManager.h"
#include "guild/legion/legionwarbattleendNimblyUIManager.h"
#include "guild/legion/legionwarselectNimblyUIManager.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "guild/legion/legionbossNimblyUIManager.h"
#include "guild/legion/legionbossbattleendNimblyUIManager.h"
#include "guild/legion/legiondecNimblyUIManager.h"
#include "guild/legion/legiontechNimblyUIManager.h"
#include "guild/legion/legionmemberdetailNimblyUIManager.h"
#include "guild/legion/legionpacketNimblyUIManager.h"
#include "hub/mainNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Value.h"
#include "records/Envelope.h"
#include "records/Legion.h"
#include "records/SessionCore.h"

namespace game {

namespace {

// A reply's nested record as a window parameter: null when the reply left it out.
template <class R>
plat::Value Part(const std::shared_ptr<R>& record) {
  // The pointer is tested first, so a missing record becomes a default Value and not one built
  // from a null shared_ptr.
  return record ? plat::Value(record) : plat::Value();
}

// Asks for the player's legion state and gives the converted reply to done. The result comes only
// through done, which is not called when there is no wrapper instance or the reply is null, so a
// caller must not count on getting an answer.
void InitLegion(std::function<void(const MainWindowSeams::LegionAnswer&)> done) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  if (!h) return;
  h->NimblyHttpRequest<ServerAccept, NimblyInitLegionResp>(
      "InitLegion", std::make_shared<ServerAccept>(),
      [done = std::move(done)](std::shared_ptr<NimblyInitLegionResp> reply) {
        if (!reply || !done) return;
        MainWindowSeams::LegionAnswer a;
        // isLegion tells the two cases apart. Both records are passed on in either case, and one
        // that the reply lacks becomes an empty Value.
        a.isLegion = reply->isLegion;
        a.legionInfo = Part(reply->legionInfo);
        a.addLegion = Part(reply->addLegion);
        a.remainingTime = reply->remainingTime;
        done(a);
      },
      nullptr);
}

// The mail panel on the legion window's mail page, added at its first show and bound on every one.
void BindMail(plat::SceneObject* page, const std::shared_ptr<NimblyLegionInfo>& legion,
              const std::shared_ptr<NimblySelfInfo>& self, const std::shared_ptr<NimblyPlayerBaseInfo>& myInfo,
              legionNimblyUIManager::LegionUpdate update) {
  // With a null page nothing is bound and update is dropped uncalled. GetOrAddComponent reuses the
  // panel of an earlier show, so repeated binds do not stack panels.
  if (page) page->GetOrAddComponent<LegionMailDetailUIManager>()->NimblyBindValue(legion, self, myInfo, std::move(update));
}

}  // namespace

void WireLegion() {
  legionNimblyUIManager::RegisterWindowType();
  legionpacketNimblyUIManager::RegisterWindowType();
  legionmemberdetailNimblyUIManager::RegisterWindowType();
  legiondecNimblyUIManager::RegisterWindowType();
  ChooseLegionFlagNimblyUIManager::RegisterWindowType();
  donateNimblyUIManager::RegisterWindowType();
  createLegionNimblyUIManager::RegisterWindowType();
  addLegionNimblyUIManager::RegisterWindowType();
  legionMailNimblyUIManager::RegisterWindowType();
  LegionActivityNimblyUIManager::RegisterWindowType();
  legionbossNimblyUIManager::RegisterWindowType();
  legionbossbattleendNimblyUIManager::RegisterWindowType();
  legiontechNimblyUIManager::RegisterWindowType();
  legionWarNimblyUIManager::RegisterWindowType();
  legionWarSetTeamNimblyUIManager::RegisterWindowType();
  legionWarBattleRecordNimblyUIManager::RegisterWindowType();
  LegionwarRecordDetailNimblyUIManager::RegisterWindowType();
  LegionWarMemberTeamNimblyUIManager::RegisterWindowType();
  LegionWarRankNimblyUIManager::RegisterWindowType();
  legionWarSituationNimblyUIManager::RegisterWindowType();
  legionwarselectNimblyUIManager::RegisterWindowType();
  legionwarbattleendNimblyUIManager::RegisterWindowType();
  // After a legion-war fight the battle window goes back to the war window, which asks anew.
  pvpbattleNimblyUIManager::seams().refreshLegionWar = [](UIManager* window) {
    // The cast gives null for a null window or one of another class, so the refresh reaches only a
    // legion war window and is otherwise ignored.
    if (auto* war = dynamic_cast<legionWarNimblyUIManager*>(window)) war->NimblyRefreshValue();
  };
  // After a refused fight result (or the result window) the enemy selection asks for its teams anew.
  pvpbattleNimblyUIManager::seams().reloadLegionWarSelect = [](UIManager* window) {
    if (auto* select = dynamic_cast<legionwarselectNimblyUIManager*>(window)) select->NimblyReloadValue();
  };
  // InitLegion is local to this source file, so the main window can reach it only through this
  // slot.
  MainWindowSeams::Current().initLegion = &InitLegion;
  legionNimblyUIManager::seams().bindMail = &BindMail;
}

}  // namespace game
