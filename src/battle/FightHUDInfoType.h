#pragma once
// The kind of a floating battle text over a unit (GlobalDelegate::showFightHUDText). For Enbuff
// and Debuff the value is a buff id, whose tip the text shows; for Interupted it is 0.
#include <cstdint>

enum class FightHUDInfoType : int32_t {
  Miss = 0,
  Hit = 1,
  CritHit = 2,
  HealHp = 3,
  BiteHp = 4,
  Enbuff = 5,
  Debuff = 6,
  Interupted = 7,
};
