#pragma once
// The battle's own game and real time: counted from the mark the director's set-up puts on the
// engine's clock (plat::Clock::Mark). Whatever the battle times (cooldowns, attack intervals, buffs,
// flights, slow motions, camera moves) is measured on these, so that a battle plays out the same
// whatever the engine ran before it. A reading taken before the mark is not comparable with one
// taken after it.
#include "platform/engine/Engine.h"

namespace battle_time {

inline float Game() { return plat::Engine::Current().clock().sinceMark(); }
inline double GameD() { return plat::Engine::Current().clock().sinceMarkD(); }
inline float Real() { return plat::Engine::Current().clock().realSinceMark(); }
inline double RealD() { return plat::Engine::Current().clock().realSinceMarkD(); }

}  // namespace battle_time
