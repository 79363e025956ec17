/*
 * Registers the arena group's window classes, rows and shared components during start-up, so that
 * later code can open or add them by class name. WireStartUp calls it once, between the equipment
 * and the chat wiring. It works purely through static calls on the arena classes and two
 * namespaces: it keeps no state, fills no seam and adds no logout step, so a logout leaves these
 * registrations as they are.
 */
#include "game/ArenaWiring.h"

#include "modes/arena/CrossPvpFormationNimblyUIManager.h"
#include "modes/arena/CrossPvpNimblyUIManager.h"
#include "modes/arena/CrossPvpOppNimblyUIManager.h"
#include "modes/arena/CrossPvpRankWindows.h"
#include "modes/arena/MeleePvpformationNimblyUIManager.h"
#include "modes/arena/MeleePvpDetailNimblyUIManager.h"
#include "modes/arena/MeleePvpNimblyUIManager.h"
#include "modes/arena/MeleePvpRankWindows.h"
#include "modes/arena/MeleeRows.h"
#include "modes/arena/MeleedecNimblyUIManager.h"
#include "modes/arena/meleepvpbattleendNimblyUIManager.h"
#include "modes/arena/NimblyPVPBottomView.h"
#include "modes/arena/NimblyPVPOponentItem.h"
#include "modes/arena/NimblyWangZheBaseWindow.h"
#include "modes/arena/fightrecordNimblyUIManager.h"
#include "modes/arena/friendbattleNimblyUIManager.h"
#include "modes/arena/pvpNimblyUIManager.h"
#include "modes/arena/pvpbattleendNimblyUIManager.h"
#include "modes/arena/pvpdetailNimblyUIManager.h"
#include "modes/arena/pvphostilitydetailNimblyUIManager.h"
#include "modes/arena/wangzhehostilityNimblyUIManager.h"
#include "modes/arena/wangzheNimblyUIManager.h"
#include "modes/arena/wangzheoppNimblyUIManager.h"
#include "modes/arena/wangzheoppformationNimblyUIManager.h"
#include "modes/arena/wangzhevsNimblyUIManager.h"

namespace game {

// A new arena window needs its own registration in this list, or in one of the grouped functions
// called from it.
void WireArena() {
  fightrecordNimblyUIManager::RegisterWindowType();
  // The RegisterComponents calls cover parts that are added to a scene object inside a window, as
  // opposed to windows that are opened themselves.
  NimblyPVPBottomView::RegisterComponents();
  NimblyPVPOponentItem::RegisterComponents();
  NimblyWangZheBaseWindow::RegisterComponents();
  pvpNimblyUIManager::RegisterWindowType();
  pvpdetailNimblyUIManager::RegisterWindowType();
  pvphostilitydetailNimblyUIManager::RegisterWindowType();
  pvpbattleendNimblyUIManager::RegisterWindowType();
  friendbattleNimblyUIManager::RegisterWindowType();
  wangzheNimblyUIManager::RegisterWindowType();
  wangzheoppformationNimblyUIManager::RegisterWindowType();
  wangzheoppNimblyUIManager::RegisterWindowType();
  wangzhehostilityNimblyUIManager::RegisterWindowType();
  wangzhevsNimblyUIManager::RegisterWindowType();
  CrossPvpNimblyUIManager::RegisterWindowType();
  CrossPvpFormationNimblyUIManager::RegisterWindowType();
  // The rank windows are registered as a group by a free function of the namespace, as the melee
  // ones are below.
  crosspvp::RegisterRankWindows();
  CrossPvpOppNimblyUIManager::RegisterWindowType();
  melee::RegisterRows();
  MeleePvpformationNimblyUIManager::RegisterWindowType();
  MeleedecNimblyUIManager::RegisterWindowType();
  melee::RegisterRankWindows();
  MeleePvpDetailNimblyUIManager::RegisterWindowType();
  meleepvpbattleendNimblyUIManager::RegisterWindowType();
  MeleePvpNimblyUIManager::RegisterWindowType();
}

}  // namespace game
