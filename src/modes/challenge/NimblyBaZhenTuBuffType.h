#pragma once
// The kinds of an array gate's limit condition (BuffOrDebuffEffect::type). Kinds up to CLOSE_ATTACK
// change an attribute by a signed fraction; the last two strengthen or weaken the named generals.
#include <cstdint>

enum class NimblyBaZhenTuBuffType : int32_t {
  ATTACK = 0,
  PHISICAL_DEFENCE = 1,
  MAGIC_DEFENCE = 2,
  LIFE = 3,
  AGERYSPEED = 4,
  REMOTE_ATTACK = 5,
  MAGIC_ATTACK = 6,
  PHICAL_ATTACK = 7,
  CLOSE_ATTACK = 8,
  WUJIANG_INTENSIFY = 9,
  WUJIANG_WEAK = 10,
};
