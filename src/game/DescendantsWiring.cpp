/*
 * Registers the descendant and master-apprentice windows by class, and four stage windows in a
 * separate registry whose key is the window's asset constant.
 */
#include "game/DescendantsWiring.h"

#include "social/descendants/DescendantBeginUIManager.h"
#include "social/descendants/DescendantImages.h"
#include "social/descendants/DescendantMarrageUIManager.h"
#include "social/descendants/DescendantMarriedUIManager.h"
#include "social/descendants/DescendantNimblyUIManager.h"
#include "social/descendants/DescendantStageManager.h"
#include "social/descendants/DescendantTrainUIManager.h"
#include "social/descendants/MasterApprenticesNimblyUIManager.h"

namespace game {

void WireDescendants() {
  DescendantNimblyUIManager::RegisterWindowType();
  MasterApprenticesNimblyUIManager::RegisterWindowType();
  // the stage windows, by their assets
  DescendantStageRegistry::Register<DescendantBeginUIManager>(descendant::kBeginWindow);
  DescendantStageRegistry::Register<DescendantTrainUIManager>(descendant::kTrainWindow);
  // This class and the next differ by only a few letters, as do their keys. Keep each class with
  // its own constant, because the key decides which class serves a stage window.
  DescendantStageRegistry::Register<DescendantMarrageUIManager>(descendant::kMarrageWindow);
  DescendantStageRegistry::Register<DescendantMarriedUIManager>(descendant::kMarriedWindow);
}

}  // namespace game
