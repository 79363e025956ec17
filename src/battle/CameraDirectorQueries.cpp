#include "battle/CameraDirectorQueries.h"

#include <algorithm>
#include <limits>

#include "records/BattleUnit.h"

namespace camera_queries {
namespace {

constexpr float kMax = std::numeric_limits<float>::max();

// The camera follows the mean every frame: the living test of Soldier::Alive is written out here
// (a handle answers only for a live object, so what is left is the life of its current record).
inline bool Living(const Soldier* s) { return s && s->fightData && s->fightData->life > 0; }

void CountAvg(const LevelBehaviour::SoldierList& list, plat::Vec2& sum, int32_t& cnt) {
  for (const auto& ref : list)
    if (Soldier* s = ref.get(); Living(s)) {
      sum += s->Pos();
      ++cnt;
    }
}

}  // namespace

int32_t ActiveEnemyBossCntOfPlayer(const LevelBehaviour& d) { return d.activeEnemyBossCnt; }

bool FrontZPosOfLiveBossEnemy(const LevelBehaviour& d, float& frontZ) {
  frontZ = kMax;
  bool any = false;
  for (const auto& ref : d.activeEnemy)
    if (Soldier* s = ref.get(); Living(s) && s->IsBoss()) {
      frontZ = std::min(frontZ, s->Pos().y);
      any = true;
    }
  return any;
}

bool MaxMinOfLiveWujiangPlayers(const LevelBehaviour& d, plat::Vec2& min, plat::Vec2& max) {
  min = plat::Vec2{kMax, kMax};
  max = plat::Vec2{-kMax, -kMax};
  bool any = false;
  for (const auto& ref : d.player)
    if (Soldier* s = ref.get(); Living(s) && s->IsWujiang()) {
      const plat::Vec2 p = s->Pos();
      min = plat::Vec2{std::min(min.x, p.x), std::min(min.y, p.y)};
      max = plat::Vec2{std::max(max.x, p.x), std::max(max.y, p.y)};
      any = true;
    }
  return any;
}

bool AvgPosOf(const LevelBehaviour& d, Soldier::CampType camp, bool withUs, bool withEnemies, plat::Vec2& avg) {
  const bool red = camp == Soldier::CampType::Red;
  plat::Vec2 sum;
  int32_t cnt = 0;
  if (withUs) CountAvg(red ? d.player : d.activeEnemy, sum, cnt);
  if (withEnemies) CountAvg(red ? d.activeEnemy : d.player, sum, cnt);
  avg = cnt == 0 ? plat::Vec2{} : sum / static_cast<float>(cnt);
  return cnt > 0;
}

}  // namespace camera_queries
