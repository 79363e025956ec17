/*
 * Calls the static RegisterWindowType of four window manager classes one after another; no state
 * is kept and no result passes between the calls.
 */
#include "game/TasksWiring.h"

#include "meta/tasks/dailyTaskNimblyUIManager.h"
#include "meta/tasks/dropguideNimblyUIManager.h"
#include "meta/tasks/goaltaskNimblyUIManager.h"
#include "meta/tasks/signNimblyUIManager.h"

namespace game {

void WireTasks() {
  dailyTaskNimblyUIManager::RegisterWindowType();
  signNimblyUIManager::RegisterWindowType();
  goaltaskNimblyUIManager::RegisterWindowType();
  dropguideNimblyUIManager::RegisterWindowType();
}

}  // namespace game
