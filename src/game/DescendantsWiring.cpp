#include "game/DescendantsWiring.h"

#include "social/descendants/DescendantBeginUIManager.h"
#include "social/descendants/DescendantImages.h"
#include "social/descendants/DescendantNimblyUIManager.h"
#include "social/descendants/DescendantStageManager.h"

namespace game {

void WireDescendants() {
  DescendantNimblyUIManager::RegisterWindowType();
  // the stage windows, by their assets
  DescendantStageRegistry::Register<DescendantBeginUIManager>(descendant::kBeginWindow);
}

}  // namespace game
