/*
 * Registers the bag, equipment, book technique and exclusive forge parts through free functions,
 * then appends the weapon panel's reset to the logout steps shared with other wirings.
 */
#include "game/EquipmentWiring.h"

#include "generals/equipment/BagComponents.h"
#include "generals/equipment/BookTechNimblyUIManager.h"
#include "generals/equipment/ExclusiveForgeRows.h"
#include "game/InitScene.h"
#include "generals/equipment/WeaponUpgradeNimblyUIManager.h"

namespace game {

void WireEquipment() {
  RegisterBagComponents();
  RegisterEquipmentPanels();
  RegisterBookTechPanel();
  RegisterExclusiveForgeComponents();
  InitSceneHooks::Current().accountResets.push_back([] { WeaponUpgradeNimblyUIManager::ResetStatics(); });
}

}  // namespace game
