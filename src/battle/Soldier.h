#pragma once
// The battle unit, as the code outside the units reads it: its camp.
#include <cstdint>

class Soldier {
 public:
  // The side of a unit.
  enum class CampType : int32_t { Red = 0, Black = 1 };
};
