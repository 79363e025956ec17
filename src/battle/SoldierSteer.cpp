#include "battle/SoldierSteer.h"

#include "battle/Soldier.h"

SoldierSteer::SoldierSteer(Soldier* entity) : entity(entity) {}

void SoldierSteer::Update(float) {
  force = {};
  state = 0;
}

plat::Vec2 SoldierSteer::SmoothedHead() const {
  if (!(smoothHead == plat::Vec2{})) return smoothHead.Normalized();
  const Soldier* s = entity.get();
  return s ? s->ForwardDir() : plat::Vec2{0, 1};
}
