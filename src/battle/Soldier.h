#pragma once
// The battle unit, as the code outside the units reads it: its camp, whether it is a boss, and
// its health.
#include <cstdint>

#include "platform/engine/Component.h"

class Soldier : public plat::Component {
 public:
  // The side of a unit.
  enum class CampType : int32_t { Red = 0, Black = 1 };

  CampType campType = CampType::Red;
  bool isBoss = false;
  int32_t hp = 0;
};
