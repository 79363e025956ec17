#include "battle/hud/NimblyFightWuJiang.h"

#include "platform/engine/SceneObject.h"

namespace {

// The unit's current life, as the card shows it (within the range of its counter).
int32_t LifeOf(const Soldier* unit) {
  const int64_t hp = unit ? unit->Hp() : 0;
  return hp < 0 ? 0 : (hp > INT32_MAX ? INT32_MAX : static_cast<int32_t>(hp));
}

}  // namespace

void NimblyFightWuJiang::NimblyInit(plat::SceneObject* soldier) {
  NimblyBindSoldier = soldier;
  Soldier* unit = soldier ? soldier->GetComponent<Soldier>() : nullptr;
  blood = LifeOf(unit);
}

void NimblyFightWuJiang::NimblyReset() {
  stopped = false;
  skillReady = false;
  plat::SceneObject* o = NimblyBindSoldier.get();
  Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr;
  if (unit) blood = LifeOf(unit);
}

void NimblyFightWuJiang::NimblyDecreaseBlood(int64_t decrease) {
  if (stopped) return;
  // Compared before subtracting, so that no amount of either sign overflows.
  if (decrease >= blood)
    blood = 0;
  else if (decrease <= static_cast<int64_t>(blood) - INT32_MAX)
    blood = INT32_MAX;
  else
    blood = static_cast<int32_t>(blood - decrease);
}
