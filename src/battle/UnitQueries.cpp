// The director's queries over the field: picks among the units of a side, mean and extreme
// positions of the living units, and the walls of the road. None of them changes a list.
#include <algorithm>
#include <cmath>
#include <limits>

#include "battle/LevelBehaviour.h"
#include "records/BattleUnit.h"

namespace {

constexpr float kMaxFloat = std::numeric_limits<float>::max();

}  // namespace

Soldier* LevelBehaviour::FindFirst(CampType camp, bool withUs, bool withEnemies, const Match& match) const {
  auto first = [&match](const SoldierList& list) -> Soldier* {
    for (const auto& ref : list)
      if (Soldier* s = ref.get(); s && match(s)) return s;
    return nullptr;
  };
  const SoldierList& us = camp == CampType::Red ? player : activeEnemy;
  const SoldierList& them = camp == CampType::Red ? activeEnemy : player;
  if (withUs)
    if (Soldier* s = first(us)) return s;
  if (withEnemies)
    if (Soldier* s = first(them)) return s;
  return nullptr;
}

Soldier* LevelBehaviour::DoSelect(const SoldierList& candi, const Comp& compFunc, Soldier* selected) {
  for (const auto& ref : candi)
    if (Soldier* s = ref.get(); Soldier::Alive(s) && compFunc(selected, s)) selected = s;
  return selected;
}

Soldier* LevelBehaviour::Select(CampType camp, bool withUs, bool withEnemies, const Comp& compFunc) const {
  const SoldierList& us = camp == CampType::Red ? player : activeEnemy;
  const SoldierList& them = camp == CampType::Red ? activeEnemy : player;
  Soldier* selected = nullptr;
  if (withUs) selected = DoSelect(us, compFunc, selected);
  if (withEnemies) selected = DoSelect(them, compFunc, selected);
  return selected;
}

// ---- positions ----

void LevelBehaviour::CountAvg(const SoldierList& list, plat::Vec2& avgPos, int32_t& cnt) {
  // The battle camera averages every frame: the living test of Soldier::Alive written out (a handle
  // answers only for a live object, so what is left is the life of the unit's current record). The
  // sums run in locals: through the references, each unit's sum would wait on the store of the last
  // one. The additions are the same, in the same order.
  plat::Vec2 sum = avgPos;
  int32_t n = cnt;
  for (const auto& ref : list)
    if (Soldier* s = ref.get(); s && s->fightData && s->fightData->life > 0) {
      sum += s->Pos();
      ++n;
    }
  avgPos = sum;
  cnt = n;
}

bool LevelBehaviour::GetAvgPosOf(CampType camp, bool withUs, bool withEnemies, plat::Vec2& avgPos) const {
  avgPos = plat::Vec2{};
  int32_t cnt = 0;
  if (withUs) CountAvg(camp == CampType::Red ? player : activeEnemy, avgPos, cnt);
  if (withEnemies) CountAvg(camp == CampType::Red ? activeEnemy : player, avgPos, cnt);
  if (cnt == 0) {
    avgPos = plat::Vec2{};
    return false;
  }
  avgPos = avgPos / static_cast<float>(cnt);
  return true;
}

bool LevelBehaviour::GetAvgPosOfLiveAll(plat::Vec2& pos) const { return GetAvgPosOf(CampType::Red, true, true, pos); }

bool LevelBehaviour::GetFrontZPosOfLiveBossPlayer(float& frontZ) const {
  frontZ = -kMaxFloat;
  bool any = false;
  for (const auto& ref : player)
    if (Soldier* s = ref.get(); Soldier::Alive(s) && s->IsBoss()) {
      frontZ = std::max(frontZ, s->Pos().y);
      any = true;
    }
  return any;
}

bool LevelBehaviour::GetFrontZPosOfLiveBossEnemy(float& frontZ) const {
  frontZ = kMaxFloat;
  bool any = false;
  for (const auto& ref : activeEnemy)
    if (Soldier* s = ref.get(); Soldier::Alive(s) && s->IsBoss()) {
      frontZ = std::min(frontZ, s->Pos().y);
      any = true;
    }
  return any;
}

namespace {

bool MaxMinOfLiveWujiang(const LevelBehaviour::SoldierList& list, plat::Vec2& min, plat::Vec2& max) {
  min = plat::Vec2{kMaxFloat, kMaxFloat};
  max = plat::Vec2{-kMaxFloat, -kMaxFloat};
  bool any = false;
  for (const auto& ref : list)
    if (Soldier* s = ref.get(); Soldier::Alive(s) && s->IsWujiang()) {
      const plat::Vec2 p = s->Pos();
      min = plat::Vec2{std::min(min.x, p.x), std::min(min.y, p.y)};
      max = plat::Vec2{std::max(max.x, p.x), std::max(max.y, p.y)};
      any = true;
    }
  return any;
}

}  // namespace

bool LevelBehaviour::GetMaxMinOfLiveWujiangPlayers(plat::Vec2& min, plat::Vec2& max) const {
  return MaxMinOfLiveWujiang(player, min, max);
}

bool LevelBehaviour::GetMaxMinOfLiveWujiangEnemies(plat::Vec2& min, plat::Vec2& max) const {
  return MaxMinOfLiveWujiang(activeEnemy, min, max);
}

bool LevelBehaviour::IsBossPlayerHasLongRange() const {
  return std::any_of(player.begin(), player.end(), [](const plat::LiveRef<Soldier>& s) { return s && s->IsLongRange(); });
}

// ---- the walls of the road ----

bool LevelBehaviour::TestIfKnockwall(plat::Vec2 pos, plat::Vec2 dir, float& dist) const {
  const plat::Vec2 e = pos + dir * dist;
  bool knock = false;
  if (e.x < -roadMaxX) {
    if (dir.x != 0) dist = std::fabs((-roadMaxX - pos.x) / dir.x);
    knock = true;
  } else if (e.x > roadMaxX) {
    if (dir.x != 0) dist = std::fabs((roadMaxX - pos.x) / dir.x);
    knock = true;
  }
  float c = 0;
  if (e.y < -originYOffset)
    c = -originYOffset - pos.y;
  else if (e.y > roadLength - originYOffset)
    c = roadLength - originYOffset - pos.y;
  else
    return knock;
  if (dir.y != 0) dist = std::fabs(std::min(c / dir.y, dist));
  return true;
}
