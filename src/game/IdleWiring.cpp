/*
 * Has three window classes register themselves, one after another; nothing is kept here and no
 * call takes another's result.
 */
#include "game/IdleWiring.h"

#include "meta/idle/guajiNimblyUIManager.h"
#include "meta/idle/guajibossbattleNimblyUIManager.h"
#include "meta/idle/guajibossbattleendNimblyUIManager.h"

namespace game {

void WireIdle() {
  guajiNimblyUIManager::RegisterWindowType();
  guajibossbattleNimblyUIManager::RegisterWindowType();
  guajibossbattleendNimblyUIManager::RegisterWindowType();
}

}  // namespace game
