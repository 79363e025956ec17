#include "game/TimedWiring.h"

#include "game/InitScene.h"
#include "modes/timed/NimblyHuBaoItemProp.h"
#include "modes/timed/NimblyHuSongItemProp.h"
#include "modes/timed/exploreNimblyUIManager.h"
#include "modes/timed/exploreformationNimblyUIManager.h"
#include "modes/timed/hubaoNimblyUIManager.h"
#include "modes/timed/hubaobattleendNimblyUIManager.h"
#include "modes/timed/hubaodetailNimblyUIManager.h"
#include "modes/timed/hubaoitemdetailNimblyUIManager.h"
#include "modes/timed/hubaorobrecordNimblyUIManager.h"
#include "modes/timed/shouchengNimblyUIManager.h"
#include "modes/timed/shouchengbattleNimblyUIManager.h"
#include "modes/timed/shouchengbattleendNimblyUIManager.h"
#include "modes/timed/hubaosearchNimblyUIManager.h"

namespace game {

void WireTimed() {
  // The escort: its window with the slots, the start dialog with the offer panels.
  hubaoNimblyUIManager::RegisterWindowType();
  hubaodetailNimblyUIManager::RegisterWindowType();
  // The running escort's detail, the search dialog, the robbery's end window and the robbery list.
  hubaoitemdetailNimblyUIManager::RegisterWindowType();
  hubaosearchNimblyUIManager::RegisterWindowType();
  hubaobattleendNimblyUIManager::RegisterWindowType();
  hubaorobrecordNimblyUIManager::RegisterWindowType();
  NimblyHuBaoItemProp::RegisterComponents();
  NimblyHuSongItemProp::RegisterComponents();
  // The expedition window.
  exploreNimblyUIManager::RegisterWindowType();
  // Its start windows: the formation and the grade.
  exploreformationNimblyUIManager::RegisterWindowType();
  shouchengNimblyUIManager::RegisterWindowType();
  shouchengbattleNimblyUIManager::RegisterWindowType();
  shouchengbattleendNimblyUIManager::RegisterWindowType();
  InitSceneHooks::Current().accountResets.push_back([] { hubaodetailNimblyUIManager::ResetStatics(); });
}

}  // namespace game
