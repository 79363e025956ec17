#include "game/GrowthWiring.h"

#include "generals/growth/InheritModelStage.h"
#include "generals/growth/NimblyTitleScript.h"
#include "generals/growth/ShowWujiangNimblyUIManager.h"

namespace game {

void WireGrowth() {
  // The new-general showcase that every window gaining generals opens by name, and the draw
  // results' title card.
  ShowWujiangNimblyUIManager::RegisterWindowType();
  NimblyTitleScript::RegisterComponent();
  // The inheritance window's model stage, which its template carries with its settings.
  growth::RegisterInheritModelStage();
}

}  // namespace game
