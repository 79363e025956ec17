#pragma once
// The buffs of the XianRen boss ("XianRenBuff"'s buffType and the state's buff in force).
#include <cstdint>

enum class NimblyEXianRenBuffType : int32_t {
  None = 0,
  Attack = 1,
  Life = 2,
};
