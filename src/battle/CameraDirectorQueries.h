#pragma once
// The director's unit queries that the battle camera reads, over the director's side lists:
// living units only, positions as ground vectors (x, z). Kept apart from the director so that the
// camera does not depend on how the director groups its own queries.
#include <cstdint>

#include "battle/LevelBehaviour.h"
#include "platform/engine/Math.h"

namespace camera_queries {

// The living bosses opposing the player.
int32_t ActiveEnemyBossCntOfPlayer(const LevelBehaviour& d);
// The smallest z of the living enemy bosses; false (and the largest float) when there is none.
bool FrontZPosOfLiveBossEnemy(const LevelBehaviour& d, float& frontZ);
// The component-wise bounds of the player's living generals; false when there is none.
bool MaxMinOfLiveWujiangPlayers(const LevelBehaviour& d, plat::Vec2& min, plat::Vec2& max);
// The mean position of the living units of the camp's own list and / or its opponents'; false
// and zero when there is none.
bool AvgPosOf(const LevelBehaviour& d, Soldier::CampType camp, bool withUs, bool withEnemies, plat::Vec2& avg);
inline bool AvgPosOfLiveAll(const LevelBehaviour& d, plat::Vec2& avg) {
  return AvgPosOf(d, Soldier::CampType::Red, true, true, avg);
}

}  // namespace camera_queries
