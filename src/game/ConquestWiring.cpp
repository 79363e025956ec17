/*
 * Registers the conquest windows and fills the slots that lead into them from the main window, the
 * battle window and the rule view. The configuration request runs through the live request holder
 * and answers by callback, while the barrier reload acts on whichever window the battle hands
 * over. One step is also appended to the shared list of account resets, so this wiring is meant to
 * run once per start-up.
 */
#include "game/ConquestWiring.h"

#include <functional>
#include <memory>
#include <utility>

#include "battle/windows/battleNimblyUIManager.h"
#include "core/PresentationDelegate.h"
#include "game/InitScene.h"
#include "hub/mainNimblyUIManager.h"
#include "modes/conquest/ConquerAppointTitleNimblyUIManager.h"
#include "modes/conquest/ConquerBarrierNimblyUIManager.h"
#include "modes/conquest/ConquerBarrierdetailNimblyUIManager.h"
#include "modes/conquest/ConquerBattleendNimblyUIManager.h"
#include "modes/conquest/ConquerLookForNimblyUIManager.h"
#include "modes/conquest/ConquerCenterDetailNimblyUIManager.h"
#include "modes/conquest/ConquerNimblyUIManager.h"
#include "modes/conquest/ConquerRankNimblyUIManager.h"
#include "modes/conquest/ConquerStateAwardNimblyUIManager.h"
#include "net/NimblyHttpWrapper.h"
#include "records/TimedModes.h"

namespace game {

void WireConquest() {
  ConquerNimblyUIManager::RegisterWindowType();
  ConquerRankNimblyUIManager::RegisterWindowType();
  ConquerBarrierNimblyUIManager::RegisterWindowType();
  ConquerBarrierdetailNimblyUIManager::RegisterWindowType();
  ConquerBattleendNimblyUIManager::RegisterWindowType();
  ConquerStateAwardNimblyUIManager::RegisterWindowType();
  ConquerLookForNimblyUIManager::RegisterWindowType();
  ConquerCenterDetailNimblyUIManager::RegisterWindowType();
  ConquerAppointTitleNimblyUIManager::RegisterWindowType();
  // The main window's conquest button: the configuration from the cache, else fetched once.
  MainWindowSeams::Current().conquerConfig = [](std::function<void(bool nonEmpty)> answer) {
    // Without a live holder the request ends here and the answer is not called.
    NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
    if (!h) return;
    // The answer is moved into the callback, which then owns it and stays valid even if the reply
    // comes after this function has returned.
    h->NimblyGetConquerConfigInfo([answer = std::move(answer)](std::shared_ptr<NimblyConquerConfigInfo> config) {
      // The flag tells only whether a configuration object arrived; its contents are not examined.
      if (answer) answer(config != nullptr);
    });
  };
  // A skipped barrier fight reloads the city window's barriers when it is current again.
  battleNimblyUIManager::seams().afterConquerSkip = [](UIManager* current) {
    // The cast gives null for a null pointer or another window class, so only a current barrier
    // window reloads.
    if (auto* city = dynamic_cast<ConquerBarrierNimblyUIManager*>(current)) city->ReloadBarrierInfo();
  };
  PresentationDelegate::enableConquerMapMove = &ConquerNimblyUIManager::NimblyEnableMapMoveWhenCurrent;
  InitSceneHooks::Current().accountResets.push_back([] { ConquerNimblyUIManager::ResetStatics(); });
}

}  // namespace game
