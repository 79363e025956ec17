#include "game/EquipmentWiring.h"

#include "generals/equipment/BagComponents.h"

namespace game {

void WireEquipment() { RegisterBagComponents(); }

}  // namespace game
