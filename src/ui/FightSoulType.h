#pragma once
// The kinds and qualities of fight souls, as plain integer constants. A red quality (star 6) and
// the red kinds (7 to 11) are independent: filters by quality test the star, rules on worn souls
// test the kind.
#include <cstdint>

struct FightSoulType {
  static constexpr int32_t FightSoulType_None = 0;  // no soul (an empty slot record)
  static constexpr int32_t FightSoulType_Jin = 1;   // metal
  static constexpr int32_t FightSoulType_Mu = 2;    // wood
  static constexpr int32_t FightSoulType_Shui = 3;  // water
  static constexpr int32_t FightSoulType_Huo = 4;   // fire
  static constexpr int32_t FightSoulType_Tu = 5;    // earth
  // Experience souls: stacked with a count and only ever fed to other souls.
  static constexpr int32_t FightSoulType_Exp = 6;
  // The five red kinds carry two attribute values (addVal and addVal_1).
  static constexpr int32_t FightSoulType_red_1 = 7;
  static constexpr int32_t FightSoulType_red_2 = 8;
  static constexpr int32_t FightSoulType_red_3 = 9;
  static constexpr int32_t FightSoulType_red_4 = 10;
  static constexpr int32_t FightSoulType_red_5 = 11;
};

struct FightSoulStar {
  static constexpr int32_t FightSoulStar_White = 1;
  static constexpr int32_t FightSoulStar_Green = 2;
  static constexpr int32_t FightSoulStar_Blue = 3;
  static constexpr int32_t FightSoulStar_Purple = 4;
  static constexpr int32_t FightSoulStar_Orange = 5;
  static constexpr int32_t FightSoulStar_Red = 6;
};
