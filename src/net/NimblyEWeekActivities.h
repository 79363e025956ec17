#pragma once
// The timed activities of the week, as indexes into the main sync's week-activity flags.
#include <cstdint>

namespace NimblyEWeekActivities {
enum : int32_t {
  Roulette = 0,
  LimitWuJiang = 1,
  BuyPower = 2,
  XianRen = 3,
  HengSao = 4,
  PVE = 5,
  LegionBoss = 6,
  PVEDoubleSoul = 7,
  JuBaoPen = 8,
  Dice = 9,
  PVE_Hard = 10,
  PVE_Hell = 11,
  ACTIVITY_PVE = 12,
  Snowman = 13,
  CaoChuanJieJian = 14,
  DaYanSanJun = 15,
};
}  // namespace NimblyEWeekActivities
