// The unit's hint that its main skill may be used.
#include "battle/ModelComponents.h"
#include "battle/Soldier.h"
#include "core/FXManager.h"
#include "core/QualityManager.h"
#include "platform/engine/Object.h"

void Soldier::HintUseMainSkill(bool canUse) {
  if (canUse && QualityManager::FullQiFx() && !hintUseMainSkill) {
    hintUseMainSkill = true;
    const std::string& fxName = SpecialFX::sf_name()[SpecialFX::sf_fullQi];
    FXManager* fx = FXManager::instance();
    if (fx && !fxName.empty()) {
      plat::LiveRef<Soldier> self(this);
      // The effect ends once the hint is withdrawn (or the unit is gone).
      fx->PlayLocal(fxName, sceneObject(), [self] { return !self || !self->hintUseMainSkill; }, nullptr);
    }
    return;
  }
  if (hintUseMainSkill) hintUseMainSkill = canUse;
}
