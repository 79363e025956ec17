/*
 * Keeps its own hit-point count, copied from the bound unit's hp at init and reset; damage lowers
 * only this copy.
 */
#include "battle/NimblyFightWuJiang.h"

#include "platform/engine/SceneObject.h"

void NimblyFightWuJiang::NimblyInit(plat::SceneObject* soldier) {
  NimblyBindSoldier = soldier;
  Soldier* unit = soldier ? soldier->GetComponent<Soldier>() : nullptr;
  blood = unit ? unit->hp : 0;
}

void NimblyFightWuJiang::NimblyReset() {
  stopped = false;
  skillReady = false;
  plat::SceneObject* o = NimblyBindSoldier.get();
  Soldier* unit = o ? o->GetComponent<Soldier>() : nullptr;
  if (unit) blood = unit->hp;
}

void NimblyFightWuJiang::NimblyDecreaseBlood(int32_t decrease) {
  if (stopped) return;
  // Computed in 64 bits because a negative decrease adds: 2147483647 minus -1 would overflow
  // int32_t, and is capped instead.
  const int64_t left = static_cast<int64_t>(blood) - decrease;
  blood = left < 0 ? 0 : (left > INT32_MAX ? INT32_MAX : static_cast<int32_t>(left));
}
