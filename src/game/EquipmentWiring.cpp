#include "game/EquipmentWiring.h"

#include "generals/equipment/BagComponents.h"
#include "generals/equipment/WeaponUpgradeNimblyUIManager.h"

namespace game {

void WireEquipment() {
  RegisterBagComponents();
  RegisterEquipmentPanels();
}

}  // namespace game
