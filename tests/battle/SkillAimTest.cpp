// A release's aiming: the positions of position-locked skills with their fall-backs, the units of
// unit-locked skills with their tie rules, and the two-means clustering for the densest group.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/SoldierSkill.h"
#include "platform/engine/Random.h"

namespace {

using Skill = Soldier::Skill;

class SkillAim : public BattleTest {
 protected:
  std::shared_ptr<Skill> SkillOf(Soldier* owner, int32_t lock, float effectDist = 0) {
    auto d = std::make_shared<SkillData>();
    d->name = "aim";
    d->triggerType = SkillData::TRIGGER_QI;
    d->triggerVal = 100;
    d->lockType = lock;
    d->effectDist = effectDist;
    d->damFactor = 1;
    return std::make_shared<Skill>(owner, SkillData::Create(*d), 0);
  }
  static void ExpectPos(plat::Vec2 got, plat::Vec2 want, const std::string& what) {
    EXPECT_NEAR(got.x, want.x, 1e-4f) << what;
    EXPECT_NEAR(got.y, want.y, 1e-4f) << what;
  }
  LevelBehaviour::SoldierList Enemies(Soldier* caster) { return director->GetEnemies(caster->Camp()); }
};

TEST_F(SkillAim, DensestGroupByTwoMeans) {
  // The caster at the origin faces +y (Red). Each case places Black units and names the answer.
  struct Case {
    const char* what;
    std::vector<plat::Vec2> enemies;
    plat::Vec2 want;
  } cases[] = {
      {"three and two ahead, 10 apart: the three", {{0, 5}, {10, 5}, {0, 6}, {10, 6}, {0, 7}}, {0, 6}},
      {"three and two ahead, the nearest 2.5 apart: all five",
       {{0, 5}, {2.5f, 5}, {0, 6}, {3.5f, 5}, {0, 7}},
       {1.2f, 5.6f}},
      {"two ahead, three behind: only the three behind count",
       {{0, 5}, {1, 5}, {-20, -5}, {-20, -6}, {-20, -7}},
       {-20, -6}},
      {"a single enemy: its position", {{7, 3}}, {7, 3}},
      {"one ahead and one behind: the tie goes to the one ahead", {{0, -1}, {4, 4}}, {4, 4}},
  };
  for (const Case& c : cases) {
    std::vector<Spot> spots;
    for (plat::Vec2 p : c.enemies) spots.push_back({Camp::Black, p});
    std::vector<Soldier*> u = Units(spots);
    auto sk = SkillOf(u[0], SkillData::LOCK_MOST_DENSE_POS);
    ExpectPos(sk->AimPos(SkillData::LOCK_MOST_DENSE_POS), c.want, c.what);
    director->GetUs(Camp::Red).clear();
    director->GetUs(Camp::Black).clear();
  }
}

TEST_F(SkillAim, EmptyAimsFallBack) {
  // No enemy at all: two ahead of the caster, for the centre and for the densest group.
  std::vector<Soldier*> u = Units({{Camp::Red, {3, 1}, 0}});
  auto sk = SkillOf(u[0], SkillData::LOCK_ALL_ENEMY_CENTER, 5);
  ExpectPos(sk->AimPos(SkillData::LOCK_ALL_ENEMY_CENTER), {0, 2}, "enemy centre without enemies");
  ExpectPos(sk->MaxOf2Mean({}, 4), {0, 2}, "densest group of none");
  // The only other ally has no life: nobody alive in range, so the caster's own position.
  u[0]->fightData->life = 0;
  ExpectPos(sk->AimPos(SkillData::LOCK_ALL_ALLY_CENTER), {0, 0}, "ally centre with nobody alive");
  // Lock types without a position and no battle camera: no position.
  for (int32_t lock : {SkillData::LOCK_NONE, SkillData::LOCK_NEAREST, SkillData::LOCK_CAMERA_CENTER}) {
    const plat::Vec2 p = sk->AimPos(lock);
    EXPECT_EQ(p.x, Skill::kNoPos) << lock;
    EXPECT_EQ(p.y, Skill::kNoPos) << lock;
  }
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_RANDOM_ONE)->AimPerson(nullptr), nullptr);
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_NEAREST)->AimPerson(nullptr), nullptr);
}

TEST_F(SkillAim, EnemiesPresentButNoneAliveInRangeGiveTheNoEnemyAnswer) {
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 3}, 0}, {Camp::Black, {0, 30}}, {Camp::Black, {1, 30}}});
  auto sk = SkillOf(u[0], SkillData::LOCK_MOST_DENSE_POS, 5);
  const plat::Vec2 p = sk->AimPos(SkillData::LOCK_MOST_DENSE_POS);
  ExpectPos(p, {0, 2}, "the dead one is near, the live ones far out of range");
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y));
}

TEST_F(SkillAim, CentresTakeTheLiveUnitsInRange) {
  std::vector<Soldier*> u = Units({{Camp::Black, {2, 2}},
                                   {Camp::Black, {4, 4}},
                                   {Camp::Black, {-2, 3}, 0},  // dead
                                   {Camp::Black, {0, 50}},     // out of range
                                   {Camp::Red, {-4, 0}}});
  auto sk = SkillOf(u[0], SkillData::LOCK_ALL_ENEMY_CENTER, 8);
  ExpectPos(sk->AimPos(SkillData::LOCK_ALL_ENEMY_CENTER), {3, 3}, "enemy centre");
  ExpectPos(sk->AimPos(SkillData::LOCK_ALL_ALLY_CENTER), {-2, 0}, "ally centre, the caster included");
  // Without a range limit every live enemy counts.
  auto far = SkillOf(u[0], SkillData::LOCK_ALL_ENEMY_CENTER, 0);
  ExpectPos(far->AimPos(SkillData::LOCK_ALL_ENEMY_CENTER), {2, 56.0f / 3}, "no range limit");
}

TEST_F(SkillAim, PersonLocksAndTheirTies) {
  // Black units in list order: a at share 0.5, b at share 0.5 (later), c nearest melee, d a far
  // archer.
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 9}, 500},
                                   {Camp::Black, {0, 8}, 500},
                                   {Camp::Black, {0, 2}, 900},
                                   {Camp::Black, {0, 6}, 1000, true}});
  Soldier *a = u[1], *b = u[2], *c = u[3], *d = u[4];
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_LOWEST_HP_PERCENT)->AimPerson(nullptr), b) << "equal shares: the later";
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_NEAREST)->AimPerson(nullptr), c);
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_NEAREST_RANGE_FIRST)->AimPerson(nullptr), d) << "the archer first";
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_NOW_TARGET)->AimPerson(a), a);
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_NOW_TARGET)->AimPerson(nullptr), c) << "no target: the nearest";
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_NONE)->AimPerson(a), nullptr);
  d->isLongRange = false;
  EXPECT_EQ(SkillOf(u[0], SkillData::LOCK_NEAREST_RANGE_FIRST)->AimPerson(nullptr), c) << "melee only: the nearest";

  // Equal distances: the later in the list.
  auto sk = SkillOf(u[0], SkillData::LOCK_NEAREST);
  a->pos = {3, 0};
  b->pos = {-3, 0};
  c->pos = {0, 10};
  d->pos = {0, 10};
  EXPECT_EQ(sk->LockNearest(Enemies(u[0])), b);
  EXPECT_EQ(sk->LockNearest({}), nullptr);

  // Random picks cover the list and only the list.
  std::set<Soldier*> picked;
  auto rnd = SkillOf(u[0], SkillData::LOCK_RANDOM_ONE);
  for (int i = 0; i < 400; ++i) picked.insert(rnd->AimPerson(nullptr));
  EXPECT_EQ(picked, (std::set<Soldier*>{a, b, c, d}));
}

TEST_F(SkillAim, WeakestAllyTiesToTheEarlier) {
  std::vector<Soldier*> u = Units({{Camp::Red, {1, 0}, 400},
                                   {Camp::Red, {2, 0}, 400},
                                   {Camp::Red, {3, 0}, 700, true},
                                   {Camp::Red, {4, 0}, 800, true}});
  u[4]->oriFightData->life = 4000;  // share 0.2, the lowest
  const LevelBehaviour::SoldierList& us = director->GetUs(Camp::Red);
  EXPECT_EQ(Skill::FindWeakest(us, false, false), u[1]) << "equal life: the earlier";
  EXPECT_EQ(Skill::FindWeakest(us, true, false), u[3]) << "long range only";
  EXPECT_EQ(Skill::FindWeakest(us, false, true), u[4]) << "by share of the starting life";
  EXPECT_EQ(Skill::FindWeakest({}, false, false), nullptr);
}

}  // namespace
