#include "game/TimedWiring.h"

#include "game/InitScene.h"
#include "modes/timed/NimblyHuBaoItemProp.h"
#include "modes/timed/NimblyHuSongItemProp.h"
#include "modes/timed/hubaoNimblyUIManager.h"
#include "modes/timed/hubaodetailNimblyUIManager.h"

namespace game {

void WireTimed() {
  // The escort: its window with the slots, the start dialog with the offer panels.
  hubaoNimblyUIManager::RegisterWindowType();
  hubaodetailNimblyUIManager::RegisterWindowType();
  NimblyHuBaoItemProp::RegisterComponents();
  NimblyHuSongItemProp::RegisterComponents();
  InitSceneHooks::Current().accountResets.push_back([] { hubaodetailNimblyUIManager::ResetStatics(); });
}

}  // namespace game
