// The aiming of a skill release: the position of a position-locked skill, the unit of a unit-locked
// one, and the choosers they are built from. Distances are compared squared; every random pick
// reads the engine's unseeded generator, never the battle's seeded one.
#include <limits>

#include "battle/LevelBehaviour.h"
#include "battle/SoldierSkill.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"

namespace {

// Start value of the minimum searches below. They compare with a strict less-than, so a search
// that meets no candidate leaves its result null.
constexpr float kLargest = std::numeric_limits<float>::max();

// Squaring keeps the order of distances, so the nearest unit is the same without a root. A limit
// compared with this must be squared too: the 9.0f in MaxOf2Mean means 3 units.
float SqrDist(plat::Vec2 a, plat::Vec2 b) { return (a - b).SqrLength(); }

// The units are dereferenced unchecked, so callers filter out null first. An empty list gives the
// zero vector instead of a division by zero.
plat::Vec2 Mean(const std::vector<Soldier*>& units) {
  plat::Vec2 sum;
  for (const Soldier* u : units) sum += u->pos;
  return units.empty() ? plat::Vec2{} : sum / static_cast<float>(units.size());
}

}  // namespace

// Gives the kNoPos pair when the owner or the battle is gone, or when the lock type is not one of
// the position locks. The box hit in SkillDelivery.cpp recognises that pair by its x alone.
plat::Vec2 Soldier::Skill::AimPos(int32_t lockType) {
  const plat::Vec2 none{kNoPos, kNoPos};
  Soldier* o = owner.get();
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!o || !d) return none;
  switch (lockType) {
    case SkillData::LOCK_ALL_ENEMY_CENTER:
    case SkillData::LOCK_ALL_ALLY_CENTER: {
      const bool allies = lockType == SkillData::LOCK_ALL_ALLY_CENTER;
      const SoldierList list = allies ? d->GetUs(o->camp) : d->GetEnemies(o->camp);
      std::vector<Soldier*> taken;
      for (const plat::LiveRef<Soldier>& ref : list) {
        Soldier* u = ref.get();
        if (u && u->IsAlive() && IsInRange(u)) taken.push_back(u);
      }
      if (!taken.empty()) return Mean(taken);
      // With nobody alive in range, an ally skill falls back to the owner's own position and an
      // enemy skill to 2 units ahead of it: from (1, 3) facing (0, 1) that is (1, 5).
      return allies ? o->pos : o->pos + o->ForwardDir() * 2.0f;
    }
    case SkillData::LOCK_MOST_DENSE_POS:
      return MaxOf2Mean(d->GetEnemies(o->camp), 4);
    case SkillData::LOCK_CAMERA_CENTER: {
      plat::Camera* cam = LevelBehaviour::seams().battleCamera ? LevelBehaviour::seams().battleCamera() : nullptr;
      if (!cam || !cam->sceneObject()) return none;
      const plat::Vec3 p = cam->sceneObject()->position();
      return {p.x, p.z};
    }
    default:
      return none;
  }
}

// The answer may be null, and nowTarget matters for LOCK_NOW_TARGET alone. None of these choosers
// tests the skill's range.
Soldier* Soldier::Skill::AimPerson(Soldier* nowTarget) {
  Soldier* o = owner.get();
  LevelBehaviour* d = LevelBehaviour::instance();
  if (!o || !d) return nullptr;
  const int32_t lock = sData->lockType;
  switch (lock) {
    case SkillData::LOCK_LOWEST_HP_PERCENT: {
      const SoldierList enemies = d->GetEnemies(o->camp);
      Soldier* best = nullptr;
      float bestShare = kLargest;
      // Walking from the back with a strict comparison lets the later list entry win a tie: shares
      // 0.5, 0.3, 0.3 pick the third unit. Turning the walk round would change the chosen target.
      for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        Soldier* e = it->get();
        if (!e) continue;
        const int64_t maxLife = e->oriFightData ? e->oriFightData->OriLife() : 0;
        // A unit without starting life counts as having none left.
        const float share = maxLife > 0 ? static_cast<float>(e->Hp()) / static_cast<float>(maxLife) : 0.0f;
        if (share < bestShare) {
          bestShare = share;
          best = e;
        }
      }
      return best;
    }
    case SkillData::LOCK_NEAREST_RANGE_FIRST: {
      const SoldierList enemies = d->GetEnemies(o->camp);
      Soldier* best = nullptr;
      float bestDist = kLargest;
      for (auto it = enemies.rbegin(); it != enemies.rend(); ++it) {
        Soldier* e = it->get();
        if (!e || !e->isLongRange) continue;
        const float dist = SqrDist(e->pos, o->pos);
        if (dist < bestDist) {
          bestDist = dist;
          best = e;
        }
      }
      // A long-range enemy wins however far away it stands, say at 8 units against a melee one at
      // 2. The whole list is searched by distance when it holds no long-range unit.
      return best ? best : LockNearest(enemies);
    }
    case SkillData::LOCK_NEAREST:
      return LockNearest(d->GetEnemies(o->camp));
    case SkillData::LOCK_NOW_TARGET:
      return nowTarget ? nowTarget : LockNearest(d->GetEnemies(o->camp));
    case SkillData::LOCK_RANDOM_ONE: {
      const SoldierList enemies = d->GetEnemies(o->camp);
      if (enemies.empty()) return nullptr;
      // The upper bound is the list size, so the index relies on Range leaving that bound out. The
      // picked reference may have expired, which gives null.
      return enemies[static_cast<size_t>(plat::Random::Range(0, static_cast<int>(enemies.size())))].get();
    }
    default:
      return nullptr;
  }
}

Soldier* Soldier::Skill::LockNearest(const SoldierList& activeEnemy) const {
  const Soldier* o = owner.get();
  if (!o) return nullptr;
  Soldier* best = nullptr;
  float bestDist = kLargest;
  for (auto it = activeEnemy.rbegin(); it != activeEnemy.rend(); ++it) {
    Soldier* e = it->get();
    if (!e) continue;
    const float dist = SqrDist(e->pos, o->pos);
    if (dist < bestDist) {
      bestDist = dist;
      best = e;
    }
  }
  return best;
}

// Splits the larger group of enemies in range into two clusters and aims at the middle of the
// bigger one, or of the whole group when the clusters nearly touch. maxIter caps the refinement
// passes.
plat::Vec2 Soldier::Skill::MaxOf2Mean(const SoldierList& enemy, int32_t maxIter) {
  Soldier* o = owner.get();
  if (!o) return {kNoPos, kNoPos};
  const plat::Vec2 fallback = o->pos + o->ForwardDir() * 2.0f;
  std::vector<Soldier*> all;
  for (const plat::LiveRef<Soldier>& ref : enemy)
    if (Soldier* e = ref.get()) all.push_back(e);
  if (all.empty()) return fallback;
  if (all.size() == 1) return all[0]->pos;

  std::vector<Soldier*> ahead, behind;
  for (auto it = all.rbegin(); it != all.rend(); ++it) {
    Soldier* e = *it;
    if (!e->IsAlive() || !IsInRange(e)) continue;
    (e->pos.y >= o->pos.y ? ahead : behind).push_back(e);
  }
  // Enemies before and behind the owner, split by y, are not mixed, so the aim does not land
  // between them around the owner. At equal numbers the group ahead is taken.
  const std::vector<Soldier*>& group = ahead.size() >= behind.size() ? ahead : behind;
  // Enemies present but none alive in range: nothing to cluster, the same answer as no enemy.
  if (group.empty()) return fallback;
  if (group.size() == 1) return group[0]->pos;

  // The seeds are the first two entries of the unfiltered list, which has at least two here; they
  // need not belong to the group.
  plat::Vec2 c1 = all[0]->pos, c2 = all[1]->pos;
  // Labels start at 1, so a first pass that puts everyone into cluster 1 already counts as stable.
  std::vector<int> label(group.size(), 1);
  std::vector<Soldier*> a, b;
  for (int32_t pass = 0; pass < maxIter; ++pass) {
    a.clear();
    b.clear();
    bool stable = true;
    for (size_t k = group.size(); k-- > 0;) {
      const plat::Vec2 p = group[k]->pos;
      const int l = SqrDist(p, c2) <= SqrDist(p, c1) ? 2 : 1;
      (l == 2 ? b : a).push_back(group[k]);
      if (label[k] != l) stable = false;
      label[k] = l;
    }
    // An empty cluster keeps its old centre. The centres are updated before the stability test, so
    // they match the final lists. With units and seeds on a line at 0, 1, 10 and seeds 0 and 1,
    // the centres go (0, 5.5), then (0.5, 10), and the third pass is stable.
    if (!a.empty()) c1 = Mean(a);
    if (!b.empty()) c2 = Mean(b);
    if (stable) break;
  }
  // One pair across the clusters closer than 3 units is enough to treat the group as a single
  // crowd.
  if (!a.empty()) {
    for (const Soldier* x : a)
      for (const Soldier* y : b)
        if (SqrDist(x->pos, y->pos) < 9.0f) return Mean(group);
  }
  return b.size() > a.size() ? c2 : c1;
}

// Mean of the larger side in range, without a life test or clustering. No owner or nobody in range
// gives the zero vector, not the kNoPos pair.
plat::Vec2 Soldier::Skill::AvgMean(const SoldierList& enemy) {
  const Soldier* o = owner.get();
  if (!o) return {};
  std::vector<Soldier*> ahead, behind;
  for (auto it = enemy.rbegin(); it != enemy.rend(); ++it) {
    Soldier* e = it->get();
    if (!e || !IsInRange(e)) continue;
    (e->pos.y >= o->pos.y ? ahead : behind).push_back(e);
  }
  return Mean(ahead.size() >= behind.size() ? ahead : behind);
}

// The forward walk lets the earlier entry win a tie, unlike LockNearest. The measure can change
// the choice: between 300 of 1000 and 200 of 400 life, raw life picks the second unit, the rate
// the first (0.3 against 0.5).
Soldier* Soldier::Skill::FindWeakest(const SoldierList& soldiers, bool longRangeOnly, bool useHpRate) {
  Soldier* best = nullptr;
  float bestVal = kLargest;
  for (const plat::LiveRef<Soldier>& ref : soldiers) {
    Soldier* u = ref.get();
    if (!u || (longRangeOnly && !u->isLongRange)) continue;
    float val = static_cast<float>(u->Hp());
    if (useHpRate) {
      const int64_t start = u->StartLife();
      // A unit without starting life counts as having none left.
      val = start > 0 ? val / static_cast<float>(start) : 0.0f;
    }
    if (val < bestVal) {
      bestVal = val;
      best = u;
    }
  }
  return best;
}
