#include "game/DescendantsWiring.h"

#include "social/descendants/DescendantNimblyUIManager.h"

namespace game {

void WireDescendants() { DescendantNimblyUIManager::RegisterWindowType(); }

}  // namespace game
