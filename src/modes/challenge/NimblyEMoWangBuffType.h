#pragma once
// The buffs sold before a fight with the demon boss ("MoWangBuff"'s buffType).
#include <cstdint>

enum class NimblyEMoWangBuffType : int32_t {
  None = 0,
  Attack = 1,
  Life = 2,
};
