#include "game/ArenaWiring.h"

#include "modes/arena/NimblyPVPBottomView.h"
#include "modes/arena/NimblyPVPOponentItem.h"
#include "modes/arena/fightrecordNimblyUIManager.h"

namespace game {

void WireArena() {
  fightrecordNimblyUIManager::RegisterWindowType();
  NimblyPVPBottomView::RegisterComponents();
  NimblyPVPOponentItem::RegisterComponents();
}

}  // namespace game
