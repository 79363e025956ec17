#include "game/HorsesWiring.h"

#include "generals/horses/HorseComponents.h"

namespace game {

void WireHorses() { RegisterHorseComponents(); }

}  // namespace game
