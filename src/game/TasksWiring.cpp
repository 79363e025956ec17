#include "game/TasksWiring.h"

#include "meta/tasks/dailyTaskNimblyUIManager.h"

namespace game {

void WireTasks() { dailyTaskNimblyUIManager::RegisterWindowType(); }

}  // namespace game
