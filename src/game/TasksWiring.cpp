#include "game/TasksWiring.h"

#include "meta/tasks/dailyTaskNimblyUIManager.h"
#include "meta/tasks/signNimblyUIManager.h"

namespace game {

void WireTasks() {
  dailyTaskNimblyUIManager::RegisterWindowType();
  signNimblyUIManager::RegisterWindowType();
}

}  // namespace game
