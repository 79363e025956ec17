#pragma once
// The horse numbers the operations compare; the values are fixed.
#include <cstdint>

// The states of the horse panel.
enum class NimblyHorseCurStatus : int32_t {
  CurStatus = 0,
  EquipOrChange = 1,
  EatForder = 2,
  Consice = 3,
  BreakUp = 4,
  Talent = 5,
};

// The tabs of the horse list in the panel.
enum class EHorseTabType : int32_t {
  All = 0,
  NoEquipment = 1,
  Equipped = 2,
};

// The values of a talent's talentLevel; a level doubles as the quality number of the talent's
// frame. Ultima is the level the talent windows warn about before it is replaced.
enum class HorseTalentLevel : int32_t {
  Primary = 3,
  Middle = 4,
  Hight = 5,
  Ultima = 6,
};

// Horse kinds with a number each (several share one); no operation reads them.
enum class NimblyHorseType : int32_t {
  Horse_BaiHe = 2,
  Horse_HeiYun = 3,
  Horse_BenLei = 4,
  Horse_HuiYing = 4,
  Horse_BaiLong = 4,
  Horse_WuZhui = 4,
  Horse_WuYun = 4,
};
