#pragma once
// Small steps shared by the buff pool's files: the director, game time, floating texts, the
// damage event, rounding and truncation of values and the statistics owner of a summon.
#include <cmath>
#include <cstdint>
#include <limits>

#include "battle/BattleTime.h"
#include "battle/FightHUDInfoType.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Value.h"

namespace buff_support {

inline LevelBehaviour* Director() { return LevelBehaviour::instance(); }

// The battle's game time.
inline float Now() { return battle_time::Game(); }
inline float FrameDelta() { return plat::Engine::Current().clock().deltaTime(); }

inline void ShowText(Soldier* unit, FightHUDInfoType type, int32_t value) {
  if (!unit || !GlobalDelegate::showFightHUDText) return;
  LevelBehaviour* d = Director();
  const bool fromLeftToRight = d ? d->FromLeftToRight(unit->camp) : unit->camp == Soldier::CampType::Red;
  GlobalDelegate::showFightHUDText(unit, fromLeftToRight, type, value);
}

// Event 115 with [unit, hit type, amount].
inline void BroadcastDecreaseBlood(Soldier* unit, Soldier::HitDamType hdt, plat::Value amount) {
  if (auto* bus = MsgCenter::instance())
    bus->Broadcast(MsgDef::Notify_DecreaseBlood,
                   plat::Value(plat::ValueArray{plat::Value(unit->sceneObject()), plat::Value(hdt), std::move(amount)}));
}

// x rounded to the nearest integer, halves to even, saturated to int32 (0 for NaN).
inline int32_t RoundToInt32(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(std::nearbyint(x));
}

// x truncated toward zero, saturated to int32 (0 for NaN): the packed values of the server's
// skill entries, which may lie beyond the range (an entry of the lowest int decodes to 2^31).
inline int32_t TruncToInt32(float x) {
  if (std::isnan(x)) return 0;
  if (x >= 2147483647.0f) return std::numeric_limits<int32_t>::max();
  if (x <= -2147483648.0f) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(x);
}

// The unit that takes a unit's statistics: its summoner when it is a summon that has one.
inline Soldier* StatsOwner(Soldier* s) {
  if (s && s->IsSummon())
    if (Soldier* o = s->summonOwner.get()) return o;
  return s;
}

}  // namespace buff_support
