// The range tests over units on the director's side lists: the enemy search's scores and tie rule,
// reach shapes, and the own-side body tests through real casts of the physics stand-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/InternalTime.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierGrid.h"
#include "battle/SoldierSteer.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"

namespace {

using Ids = SkillData::BuffIds;

class SoldierTargeting : public BattleTest {
 protected:
  // A unit of a plain object, placed and appended to its camp's list.
  Soldier* Put(const std::string& name, Camp camp, plat::Vec2 at, int32_t flag = 0) {
    WarriorData wd = Definition(name, flag);
    wd.visionRange = 30;
    Soldier* s = Soldier::Attach(wd, camp, plat::SceneObject::Create(name));
    s->Place(at.x, at.y, LevelBehaviour::GetForward(camp));
    director->GetUs(camp).emplace_back(s);
    return s;
  }
  static std::string NameOf(const Soldier* s) { return s ? s->sceneObject()->name() : std::string("(none)"); }

  // A small seeded generator of the tests' fields: a number in [lo, hi).
  struct Draw {
    uint32_t seed;
    float operator()(float lo, float hi) {
      seed = seed * 1664525u + 1013904223u;
      return lo + (hi - lo) * static_cast<float>(seed >> 8) / static_cast<float>(1u << 24);
    }
  };
  // Moves `moves` units drawn from the list within the frame: the first off the field to `away`,
  // the next `jumps` - 1 anywhere in lo..hi, the rest by a step of at most `step` on each axis.
  static void Jostle(LevelBehaviour::SoldierList& list, Draw& rnd, int moves, plat::Vec2 away, int jumps, plat::Vec2 lo,
                     plat::Vec2 hi, float step) {
    for (int m = 0; m < moves; ++m) {
      Soldier* e = list[static_cast<size_t>(rnd(0, static_cast<float>(list.size()) - 0.01f))].get();
      if (!e) continue;
      if (m == 0) {
        e->pos = away;
      } else if (m < jumps) {
        e->pos = {rnd(lo.x, hi.x), rnd(lo.y, hi.y)};
      } else {
        e->pos = e->pos + plat::Vec2{rnd(-step, step), rnd(-step, step)};
      }
    }
  }
};

TEST_F(SoldierTargeting, TheSearchPicksTheLowestScoreAndTiesKeepTheLaterEnemy) {
  struct Enemy {
    const char* name;
    plat::Vec2 at;
    int32_t lockCnt = 0;
    bool ranged = false;
    bool hidden = false;
    int32_t flag = 0;
  };
  struct Case {
    const char* what;
    std::vector<Enemy> enemies;  // in list order
    const char* expected;
    float startOffsetZ = 0;
  } cases[] = {
      {"no enemy", {}, "(none)"},
      {"20 behind scores 200: beats 20 ahead (400)", {{"behind", {0, -20}}, {"ahead", {0, 20}}}, "behind"},
      {"20 behind (200) loses to 190 ahead", {{"behind", {0, -20}}, {"ahead", {0, std::sqrt(190.0f)}}}, "ahead"},
      {"20 behind (200) beats 210 ahead", {{"behind", {0, -20}}, {"ahead", {0, std::sqrt(210.0f)}}}, "behind"},
      {"ahead beyond sight: no candidate", {{"far", {0, 31}}}, "(none)"},
      {"ahead exactly at the sight: no candidate", {{"edge", {0, 30}}}, "(none)"},
      {"far behind is still a candidate", {{"back", {0, -100}}}, "back"},
      {"two melee attackers locked on add 20", {{"free", {1, 5}}, {"locked", {-1, 5}, 2}}, "free"},
      {"a ranged enemy adds 100", {{"archer", {0, 10}, 0, true}, {"melee", {0, std::sqrt(150.0f)}}}, "melee"},
      {"a hidden enemy loses to a far lockable one", {{"far", {0, 25}}, {"hidden", {0, 1}, 0, false, true}}, "far"},
      {"a hidden enemy is taken when alone", {{"hidden", {0, 1}, 0, false, true}}, "hidden"},
      {"equal scores: the later entry", {{"first", {3, 4}}, {"second", {-3, 4}}}, "second"},
      {"equal scores behind: the later entry", {{"first", {3, -4}}, {"second", {-4, -3}}}, "second"},
      {"startOffsetZ 0.5 makes s = -50 score 0", {{"near", {0, 1}}, {"behind", {0, -10}}}, "behind", 0.5f},
      // 128 behind against 30 ahead without the offset; | -128 + 50 | = 78 against 80 with it.
      {"startOffsetZ 0.5 before the absolute value", {{"ahead", {0, std::sqrt(30.0f)}}, {"behind", {0, -16}}}, "behind",
       0.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    director->player.clear();
    director->activeEnemy.clear();
    Soldier* unit = Put("unit", Camp::Red, {0, 0});
    unit->startOffsetZ = c.startOffsetZ;
    for (const Enemy& e : c.enemies) {
      Soldier* s = Put(e.name, Camp::Black, e.at, e.flag);
      s->lockCnt = e.lockCnt;
      s->isLongRange = e.ranged;
      if (e.hidden) PutRecord(s, Ids::hide, 0, s);
    }
    const uint64_t before = Soldier::SearchStats::Current().scored;
    EXPECT_EQ(NameOf(unit->SearchEnemy()), c.expected);
    EXPECT_LE(Soldier::SearchStats::Current().scored - before, c.enemies.size()) << "each enemy scored at most once";
  }
}

TEST_F(SoldierTargeting, DeadEnemiesAndTherionsAreSkippedAndAMeleeGeneralPrefersEnemyGenerals) {
  director->mode = Mode::PVE;
  Soldier* general = Put("general", Camp::Red, {2, 0}, WarriorData::FLAG_WUJIANG);
  Soldier* dead = Put("dead", Camp::Black, {2, 1});
  dead->fightData->life = 0;
  Put("therion", Camp::Black, {2, 1}, WarriorData::FLAG_THERION);
  // The general's x lies on the side of its generals' mean x: every ordinary enemy ahead gets
  // +300, so the enemy general 18 away (324) beats the soldier 10 away (100 + 300).
  Put("soldier", Camp::Black, {2, 10});
  Put("enemyGeneral", Camp::Black, {2, 18}, WarriorData::FLAG_WUJIANG);
  const uint64_t before = Soldier::SearchStats::Current().scored;
  EXPECT_EQ(NameOf(general->SearchEnemy()), "enemyGeneral");
  EXPECT_EQ(Soldier::SearchStats::Current().scored - before, 2u) << "the dead and the therion are not scored";
  // On the other side of its generals' mean x the ordinary enemy gets -300: | 100 - 300 | = 200.
  Put("farGeneral", Camp::Red, {-8, -50}, WarriorData::FLAG_WUJIANG);  // mean x -3
  EXPECT_EQ(NameOf(general->SearchEnemy()), "soldier");
  // Outside a PVE-like battle there is no centre term: the soldier (116) beats the general (340).
  director->mode = Mode::PVP;
  general->pos = {-2, 0};
  EXPECT_EQ(NameOf(general->SearchEnemy()), "soldier");
}

TEST_F(SoldierTargeting, TheDefenceModeResetsTheGuardedUnitAndSpecialAttackersGoForIt) {
  Soldier* guard = Put("guard", Camp::Red, {0, 0});
  director->defTarget = guard;
  guard->lockCnt = 5;
  Soldier* attacker = Put("attacker", Camp::Black, {0, 20}, WarriorData::FLAG_CASTLE_ATTACKER);
  Soldier* other = Put("other", Camp::Red, {0, 18});
  director->mode = Mode::PVE;
  attacker->SearchEnemy();
  EXPECT_EQ(guard->lockCnt, 5) << "only the defence mode resets it";
  director->mode = Mode::PVE_DEF;
  EXPECT_EQ(attacker->SearchEnemy(), guard);
  EXPECT_EQ(guard->lockCnt, 0);
  guard->lockCnt = 3;
  other->SearchEnemy();  // any camp's search resets it
  EXPECT_EQ(guard->lockCnt, 0);
  guard->fightData->life = 0;
  EXPECT_EQ(attacker->SearchEnemy(), other) << "a dead guarded unit is not returned";
}

TEST_F(SoldierTargeting, ReachTestsAreStrictAndTheLaterEnemyInReachIsReturned) {
  Soldier* unit = Put("unit", Camp::Red, {0, 0});
  unit->atkRange = 2;
  Soldier* a = Put("a", Camp::Black, {0, 2.5f});
  Soldier* b = Put("b", Camp::Black, {0, -2.5f});
  // Plain units' reach circles: the body radius plus 0.2 (0.7); the sum 2.7.
  EXPECT_TRUE(unit->IsInAtkRange(a));
  EXPECT_EQ(unit->InRangeEnemy(), b);
  PutRecord(b, Ids::hide, 0, b);
  EXPECT_EQ(unit->InRangeEnemy(), a) << "an enemy that cannot be locked is passed over";
  a->pos = {0, 2.7f};
  EXPECT_FALSE(unit->IsInAtkRange(a)) << "exactly the radius sum apart";
  a->pos = {0, 2.69f};
  EXPECT_TRUE(unit->IsInAtkRange(a));
  // A door's box: a square of half-side atkRange must overlap it strictly (half depth 1.775).
  WarriorData wd = Definition("door_city", WarriorData::FLAG_DEF_TARGET);
  Soldier* door = Soldier::Attach(wd, Camp::Black, plat::SceneObject::Create("gate"));
  door->pos = {0, 3.775f};
  EXPECT_FALSE(unit->IsInAtkRange(door));
  door->pos = {0, 3.77f};
  EXPECT_TRUE(unit->IsInAtkRange(door));
}

TEST_F(SoldierTargeting, RevengeNeedsTheSameLifeOfTheLastAttackerWithinSight) {
  Soldier* unit = Put("unit", Camp::Red, {0, 0});
  Soldier* enemy = Put("enemy", Camp::Black, {0, 10});
  unit->attackerId = enemy->soldierId;
  EXPECT_TRUE(unit->CanRevenge(enemy));
  enemy->pos = {0, 30};
  EXPECT_FALSE(unit->CanRevenge(enemy)) << "at the sight ahead";
  enemy->pos = {0, -40};
  EXPECT_TRUE(unit->CanRevenge(enemy)) << "behind is always within sight";
  unit->attackerId = enemy->soldierId + 1;
  EXPECT_FALSE(unit->CanRevenge(enemy));
  unit->attackerId = enemy->soldierId;
  PutRecord(enemy, Ids::hide, 0, enemy);
  EXPECT_FALSE(unit->CanRevenge(enemy));
}

TEST_F(SoldierTargeting, OwnBodiesInTheWayAreFoundByCastsOnTheOwnLayerOnly) {
  Soldier* unit = Put("unit", Camp::Red, {0, 0});
  Soldier* target = Put("target", Camp::Black, {0, 8});
  EXPECT_FALSE(unit->IsObstacled({0, 1}, 5));
  EXPECT_FALSE(unit->HasBrotherBetween(target));
  Soldier* foe = Put("foe", Camp::Black, {0, 3});
  EXPECT_FALSE(unit->IsObstacled({0, 1}, 5)) << "an enemy body is not an obstacle";
  Soldier* brother = Put("brother", Camp::Red, {0.3f, 3});
  EXPECT_TRUE(unit->IsObstacled({0, 1}, 5));
  EXPECT_FALSE(unit->IsObstacled({0, 1}, 1.5f)) << "beyond the distance";
  EXPECT_FALSE(unit->IsObstacled({0, -1}, 5));
  EXPECT_TRUE(unit->HasBrotherBetween(target));
  brother->cc->SetEnabled(false);
  EXPECT_FALSE(unit->IsObstacled({0, 1}, 5)) << "a switched-off body";
  EXPECT_FALSE(unit->HasBrotherBetween(unit)) << "no distance, no direction";

  // The line test at mid height meets the first shape of any layer (here the brother's body or
  // its hit capsule) and reports its point and the object's centre.
  plat::Vec2 hitP{9, 9}, centerP{9, 9};
  ASSERT_TRUE(unit->Linecast({0.3f, 1}, {0.3f, 6}, hitP, centerP));
  EXPECT_EQ(centerP, (plat::Vec2{0.3f, 3}));
  EXPECT_FLOAT_EQ(hitP.x, 0.3f);
  EXPECT_GT(hitP.y, 2.2f);
  EXPECT_LE(hitP.y, 2.5f + 1e-3f);
  EXPECT_FALSE(unit->Linecast({5, 1}, {5, 6}, hitP, centerP));
  EXPECT_EQ(hitP, plat::Vec2{});
  EXPECT_EQ(centerP, plat::Vec2{});
  (void)foe;
}

TEST_F(SoldierTargeting, SidestepsGoToTheEmptierSideForGeneralsAndByFieldHalfForOthers) {
  Soldier* general = Put("general", Camp::Red, {0, 0}, WarriorData::FLAG_WUJIANG);
  const plat::Vec2 ahead{0, 1};
  const plat::Vec2 right{1, 0};
  bool isRight = false;
  Put("l1", Camp::Red, {-1, 0});
  Put("l2", Camp::Red, {-2, 1});
  Put("r1", Camp::Red, {1, 0});
  Put("r2", Camp::Red, {2, -1});
  Put("inLine", Camp::Red, {0, 5});
  EXPECT_EQ(general->GetTurnDirOf(ahead, isRight), right);
  EXPECT_TRUE(isRight) << "two each side: right";
  Put("r3", Camp::Red, {3, 0});
  EXPECT_EQ(general->GetTurnDirOf(ahead, isRight), -right);
  EXPECT_FALSE(isRight);
  EXPECT_EQ(Soldier::TrackTurnDirOf(ahead, true), right);
  EXPECT_EQ(Soldier::TrackTurnDirOf(ahead, false), -right);

  // Others: the right-hand perpendicular of the camp's forward direction when the unit stands on
  // the right half of the field, whatever the target direction.
  struct Case {
    Camp camp;
    float x;
    bool right;
    plat::Vec2 dir;
  } cases[] = {
      {Camp::Red, 0, true, {1, 0}},
      {Camp::Red, -1, false, {-1, 0}},
      {Camp::Black, 2, false, {1, 0}},
      {Camp::Black, -2, true, {-1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    Soldier* s = Put("s", c.camp, {c.x, 0});
    EXPECT_EQ(s->GetTurnDirOf({0.6f, 0.8f}, isRight), c.dir);
    EXPECT_EQ(isRight, c.right);
  }
}

TEST_F(SoldierTargeting, ThePlayerPositionsAreTheSidesExtremeBossUnits) {
  auto boss = [&](const char* name, float y, bool ranged, float atkRange) {
    Soldier* s = Put(name, Camp::Red, {0, y}, WarriorData::FLAG_WUJIANG);
    s->isLongRange = ranged;
    s->atkRange = atkRange;
    return s;
  };
  Put("soldier", Camp::Red, {0, 50});
  boss("meleeBack", -3, false, 2);
  boss("meleeFront", 5, false, 2);
  Soldier* tie = boss("meleeFrontTie", 5, false, 2);
  boss("midRange", 40, true, 4);
  boss("archer", 3, true, 8);
  Soldier* lastMelee = nullptr;
  Soldier* headMelee = nullptr;
  Soldier* headRange = nullptr;
  director->player.front()->GetPlayerPosition(lastMelee, headMelee, headRange);
  EXPECT_EQ(NameOf(lastMelee), "meleeBack");
  EXPECT_EQ(headMelee, tie) << "ties keep the unit met first, walking from the end";
  EXPECT_EQ(NameOf(headRange), "archer") << "mid-range units are skipped";
}

TEST_F(SoldierTargeting, ReadingThePositionBackMarksABlockedMoveSlow) {
  Soldier* unit = Put("unit", Camp::Red, {0, 0});
  Step(1);
  const float dt = InternalTime::deltaTime();
  ASSERT_GT(dt, 0);
  unit->vel = {0, 4};
  unit->steer->SmoothedHead({0, 1});
  unit->Move();
  const plat::Vec2 delta = unit->AjustMove();
  EXPECT_NEAR(delta.y, -4 * dt, 1e-5f);
  EXPECT_FALSE(unit->isMoveSlow) << "moved at full velocity";
  EXPECT_NEAR(unit->pos.y, 4 * dt, 1e-5f);

  Put("wall", Camp::Red, {0, unit->pos.y + 1.01f});  // bodies of radius 0.5, 0.01 apart
  unit->Move();
  unit->AjustMove();
  EXPECT_TRUE(unit->isMoveSlow) << "blocked by an own body";

  // A forced move turns the model to the smoothed heading once it moved noticeably.
  unit->steer->SmoothedHead({1, 0});
  unit->sceneObject()->SetPosition({0.05f, 0, unit->pos.y});
  unit->AjustGo();
  EXPECT_NEAR(unit->sceneObject()->forward().z, 1, 1e-4f) << "a small move keeps the facing";
  unit->sceneObject()->SetPosition({2, 0, unit->pos.y});
  unit->AjustGo();
  EXPECT_NEAR(unit->sceneObject()->forward().x, 1, 1e-4f);
  EXPECT_EQ(unit->pos, (plat::Vec2{2, unit->sceneObject()->position().z}));
}

TEST_F(SoldierTargeting, SeekOrdersTheMoveStateAndTauntOrdersEnemiesStrictlyWithinTheRadius) {
  Soldier* unit = Put("unit", Camp::Red, {0, 0});
  std::vector<Soldier*> enemies = {Put("near", Camp::Black, {0, 2}), Put("edge", Camp::Black, {3, 0}),
                                   Put("far", Camp::Black, {0, 9})};
  for (Soldier* e : enemies) {
    e->Bind(
        RoutineId_Soldier::Move,
        [](int32_t, CoroutineBehaviour::Params) -> plat::Routine {
          for (;;) co_yield plat::NextFrame();
        },
        true);
    e->RunImmediate(RoutineId_Soldier::Move);
  }
  auto ordered = [](Soldier* e, Soldier* target) {
    int32_t id = 0;
    CoroutineBehaviour::MsgBody body;
    if (!e->GetMessage(RoutineId_Soldier::Move, id, body)) return false;
    EXPECT_EQ(id, RoutineId_Soldier::Move);
    EXPECT_TRUE(body && body->size() == 2u);
    EXPECT_EQ((*body)[0].AsEnum<Soldier::MoveState>(), Soldier::MoveState::Seek);
    EXPECT_EQ((*body)[1].AsEngine<Soldier>(), target);
    return true;
  };
  unit->Taunt(0);
  for (Soldier* e : enemies) { EXPECT_FALSE(ordered(e, unit)) << NameOf(e); }
  unit->Taunt(3);
  EXPECT_TRUE(ordered(enemies[0], unit));
  EXPECT_FALSE(ordered(enemies[1], unit)) << "exactly at the radius";
  EXPECT_FALSE(ordered(enemies[2], unit));
  enemies[2]->Seek(unit);
  EXPECT_TRUE(ordered(enemies[2], unit));

  for (const char* job : {"job19", "job26"}) EXPECT_EQ(Soldier::GetSeekFactor(job), 1.0f) << job;
  for (const char* job : {"job1", "", "job190"}) EXPECT_EQ(Soldier::GetSeekFactor(job), 0.0f) << job;
}

// The rule itself, every enemy scored, for the search to be held against.
Soldier* FullScoring(LevelBehaviour& d, Soldier& u) {
  float avg = 0;
  if (u.camp == Soldier::CampType::Red && d.IsPVELikeBattleLevel()) {
    float sum = 0;
    int32_t cnt = 0;
    for (const auto& ref : d.GetUs(u.camp))
      if (Soldier* g = ref.get(); Soldier::Alive(g) && g->IsWujiang()) {
        sum += g->pos.x;
        ++cnt;
      }
    if (cnt > 0) avg = sum / static_cast<float>(cnt);
  }
  const plat::Vec2 forward = LevelBehaviour::GetForward(u.camp);
  const LevelBehaviour::SoldierList& list = d.GetUs(LevelBehaviour::GetEnemyCamp(u.camp));
  float best = std::numeric_limits<float>::max();
  Soldier* pick = nullptr;
  for (size_t i = list.size(); i-- > 0;) {
    Soldier* e = list[i].get();
    if (!e || e->IsTherion() || !Soldier::Alive(e)) continue;
    const plat::Vec2 diff = e->pos - u.pos;
    const float along = plat::Vec2::Dot(diff, forward);
    if (!(along < u.visionRange)) continue;
    float s = diff.SqrLength() * (along >= 0 ? 1.0f : -1.0f);
    if (s <= 0) {
      s = s * 0.5f;
    } else if (u.IsBoss() && !u.isLongRange && !e->IsBoss()) {
      float k = avg * u.pos.x;
      k = k < 0 ? -20.0f : (k > 0 ? 20.0f : 0.0f);
      s = s + (k + static_cast<float>(e->lockCnt)) * 15;
    } else {
      s = s + (e->isLongRange ? 100.0f : static_cast<float>(e->lockCnt) * 10);
    }
    if (!e->CanBeLocked()) s = s + 10000000000.0f;
    const float score = std::abs(s + u.startOffsetZ * 100);
    if (score < best) {
      best = score;
      pick = e;
    }
  }
  return pick;
}

// The search reads the grid nearest first and stops early. On a crowded field (attackers locked
// on, ranged, hidden, dead, therion and general enemies, enemies behind, searchers with start
// offsets, a melee general with the generals' centre term), inside frames while enemies move,
// jump off the grid, die and are replaced in the list between searches, it must pick what scoring
// every enemy picks, and score far fewer.
TEST_F(SoldierTargeting, TheSearchOnACrowdedFieldPicksWhatScoringEveryEnemyPicks) {
  director->mode = Mode::PVE;
  Draw rnd{99};
  std::vector<Soldier*> searchers = {
      Put("meleeGeneral", Camp::Red, {1, 0}, WarriorData::FLAG_WUJIANG), Put("rangedGeneral", Camp::Red, {-3, -2}, WarriorData::FLAG_WUJIANG),
      Put("plain", Camp::Red, {0, 1}), Put("offset", Camp::Red, {4, -1}), Put("backOffset", Camp::Red, {-6, 2}),
      Put("archer", Camp::Red, {2, -4})};
  searchers[1]->isLongRange = true;
  searchers[3]->startOffsetZ = 0.3f;
  searchers[4]->startOffsetZ = -0.7f;
  searchers[5]->isLongRange = true;
  Put("farGeneral", Camp::Red, {-9, -8}, WarriorData::FLAG_WUJIANG);
  auto enemy = [&](int k) {
    const int32_t flag = k % 29 == 0 ? WarriorData::FLAG_THERION : (k % 19 == 0 ? WarriorData::FLAG_WUJIANG : 0);
    Soldier* e = Put("e" + std::to_string(k), Camp::Black, {rnd(-10, 10), rnd(-8, 16)}, flag);
    e->lockCnt = static_cast<int32_t>(rnd(0, 5));
    e->isLongRange = k % 5 == 0;
    if (k % 11 == 0) PutRecord(e, Ids::hide, 0, e);
    if (k % 23 == 0) e->fightData->life = 0;
    return e;
  };
  for (int k = 0; k < 160; ++k) enemy(k);
  // Pairs at equal distances: the tie rule.
  Put("tieA", Camp::Black, {3, 5});
  Put("tieB", Camp::Black, {-3, 5});
  int next = 160, searches = 0, wrong = 0;
  uint64_t scored = 0;
  auto check = [&] {
    for (Soldier* u : searchers) {
      const uint64_t before = Soldier::SearchStats::Current().scored;
      Soldier* got = u->SearchEnemy();
      scored += Soldier::SearchStats::Current().scored - before;
      ++searches;
      Soldier* want = FullScoring(*director, *u);
      if (got != want) {
        ++wrong;
        ADD_FAILURE() << NameOf(u) << " picked " << NameOf(got) << ", the rule picks " << NameOf(want);
      }
    }
  };
  const auto hook = engine().driver().AddHook(plat::FrameDriver::Slot::AfterFrame, "searches", [&] {
    ASSERT_TRUE(engine().driver().inFrame()) << "the grid is kept for the frame only inside one";
    LevelBehaviour::SoldierList& list = director->GetUs(Camp::Black);
    for (int round = 0; round < 4 && wrong == 0; ++round) {
      check();
      // Moves within the frame: small steps, jumps across the field, one off the grid and back.
      Jostle(list, rnd, 12, {300, -300}, 4, {-10, -8}, {10, 16}, 0.5f);
      check();
      if (round == 1) {
        // One leaves the list and another joins it: the same size.
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(rnd(0, 100)));
        enemy(next++);
      } else if (round == 2) {
        list.pop_back();
      }
      for (Soldier* u : searchers) u->pos = u->pos + plat::Vec2{rnd(-0.3f, 0.3f), rnd(-0.3f, 0.3f)};
    }
  });
  Step(20);
  engine().driver().RemoveHook(hook);
  EXPECT_EQ(wrong, 0);
  EXPECT_GT(searches, 900);
  EXPECT_LT(scored, static_cast<uint64_t>(searches) * 160 / 4) << "a search scores a small part of the field";
}

// A searcher far off the field (up to the largest floats) lies off the grid's cells: its search
// walks the grid from the nearest edge and picks what scoring every enemy picks.
TEST_F(SoldierTargeting, ASearcherFarOffTheFieldPicksWhatScoringEveryEnemyPicks) {
  director->mode = Mode::PVE;
  Draw rnd{17};
  for (int k = 0; k < 40; ++k) Put("e" + std::to_string(k), Camp::Black, {rnd(-10, 10), rnd(-5, 15)});
  const plat::Vec2 spots[] = {{3e38f, 0}, {-3e38f, 5}, {0, 3e38f}, {0, -3e38f}, {1e7f, 2}, {-2e6f, -1e6f}};
  std::vector<Soldier*> searchers;
  for (const plat::Vec2& at : spots) searchers.push_back(Put("far", Camp::Red, at));
  int checked = 0, found = 0;
  const auto hook = engine().driver().AddHook(plat::FrameDriver::Slot::AfterFrame, "searches", [&] {
    if (checked > 0) return;
    for (Soldier* u : searchers) {
      Soldier* got = u->SearchEnemy();
      EXPECT_EQ(got, FullScoring(*director, *u)) << u->pos.x << ", " << u->pos.y << " picked " << NameOf(got);
      found += got ? 1 : 0;
      ++checked;
    }
  });
  Step(2);
  engine().driver().RemoveHook(hook);
  EXPECT_EQ(checked, 6);
  EXPECT_GT(found, 0) << "the nearer far searchers still find an enemy";
}

// A unit that sees no enemy is answered by the box of all the enemies' places, without reading
// their rows; the box widens as an enemy moves within the frame, into another cell or inside one.
TEST_F(SoldierTargeting, ASearcherThatSeesNoEnemyFindsNoneUntilOneComesIntoSight) {
  director->mode = Mode::PVE;
  Draw rnd{5};
  // Sight 30 along +y: `edge` sees no place above y -6.9, `rear` none above y -8.1.
  Soldier* edge = Put("edge", Camp::Red, {2, -36.9f});
  Soldier* rear = Put("rear", Camp::Red, {0, -38.1f});
  for (int k = 0; k < 60; ++k) Put("e" + std::to_string(k), Camp::Black, {rnd(-10, 10), rnd(-5.5f, 16)});
  // The enemy that comes into sight, the lowest: the grid's first row of cells spans y -9.5 to -6.5.
  Soldier* comer = Put("comer", Camp::Black, {4, -6.5f});
  int checked = 0;
  auto expectSearch = [&](Soldier* u, Soldier* want, const char* when) {
    Soldier* got = u->SearchEnemy();
    EXPECT_EQ(got, FullScoring(*director, *u)) << NameOf(u) << " " << when;
    EXPECT_EQ(got, want) << NameOf(u) << " " << when << ": picked " << NameOf(got);
    ++checked;
  };
  const auto hook = engine().driver().AddHook(plat::FrameDriver::Slot::AfterFrame, "searches", [&] {
    if (checked > 0) return;
    expectSearch(edge, nullptr, "before any move");
    expectSearch(rear, nullptr, "before any move");
    comer->pos = {4, -7};  // into the first row
    expectSearch(edge, comer, "after the move into another cell");
    expectSearch(rear, nullptr, "after the move into another cell");
    comer->pos = {4, -9.2f};  // within that cell
    expectSearch(rear, comer, "after the move within the cell");
  });
  Step(2);
  engine().driver().RemoveHook(hook);
  EXPECT_EQ(checked, 5);
}

// The crowd state visits only the enemies the grid may have near. Whatever the field (enemies of
// many reaches, dead ones, moves within the frame, jumps off the grid, list changes), every
// enemy in sight or in reach of a walker must be among them; and where few are near, few are set.
TEST_F(SoldierTargeting, TheGridsNearEnemiesHoldEveryEnemyInSightOrInReach) {
  Draw rnd{7};
  for (int k = 0; k < 200; ++k) {
    Soldier* e = Put("e" + std::to_string(k), Camp::Black, {rnd(-40, 40), rnd(-10, 60)});
    e->inRangeReach = k % 13 == 0 ? rnd(2, 6) : rnd(0.2f, 1);
    if (k % 17 == 0) e->fightData->life = 0;
  }
  // The nearest row of the field, with a walker whose sight ends at it (below): the box of all
  // the places must not turn that walker away where the row would not.
  Put("edge", Camp::Black, {3, -10.5f})->inRangeReach = 0.2f;
  struct Walker {
    plat::Vec2 at, forward;
    float sight, range;
  };
  const float d = std::sqrt(0.5f);
  const Walker walkers[] = {{{0, -20}, {0, 1}, 5, 1},     {{0, -20}, {0, 1}, 30, 0.5f}, {{10, 70}, {0, -1}, 8, 2},
                            {{-45, 20}, {d, d}, 3, 0.5f}, {{5, 25}, {0, 1}, -20, 3},    {{20, 10}, {-d, d}, 12, 1.5f},
                            {{0, 30}, {1, 0}, 0.5f, 0},   {{3, -14.5f}, {0, 1}, 4.001f, 0}};
  SoldierGrid& grid = SoldierGrid::Current();
  std::vector<uint64_t> bits;
  int answered = 0, missed = 0;
  size_t set = 0, near = 0;
  auto check = [&] {
    const LevelBehaviour::SoldierList& list = director->GetUs(Camp::Black);
    for (const Walker& w : walkers) {
      auto reachOf = [&](float maxReach) { return (maxReach + w.range) * 1.5f + 0.01f; };
      if (!grid.Near(static_cast<int>(Camp::Black), list, w.at, w.forward, w.sight, reachOf, list.size(), bits)) continue;
      ++answered;
      for (size_t i = 0; i < list.size(); ++i) {
        const Soldier* e = list[i].get();
        const bool isSet = ((bits[i / 64] >> (i % 64)) & 1) != 0;
        set += isSet;
        if (!e) continue;
        // The crowd state's own place tests.
        const plat::Vec2 diff = e->pos - w.at;
        const float reach = (e->inRangeReach + w.range) * 1.5f + 0.01f;
        if (!(plat::Vec2::Dot(diff, w.forward) < w.sight) && !(diff.SqrLength() < reach * reach)) continue;
        ++near;
        if (!isSet) {
          ++missed;
          ADD_FAILURE() << "enemy " << i << " at (" << e->pos.x << ", " << e->pos.y << ") is near a walker at (" << w.at.x
                        << ", " << w.at.y << ") and not set";
        }
      }
    }
  };
  const auto hook = engine().driver().AddHook(plat::FrameDriver::Slot::AfterFrame, "near", [&] {
    LevelBehaviour::SoldierList& list = director->GetUs(Camp::Black);
    for (int round = 0; round < 3 && missed == 0; ++round) {
      check();
      // One off the grid (it cannot answer until built again), jumps, small steps.
      Jostle(list, rnd, 20, {500, 500}, 6, {-40, -10}, {40, 60}, 1);
      check();
      if (round == 1) list.erase(list.begin() + static_cast<std::ptrdiff_t>(rnd(0, 150)));
    }
  });
  Step(10);
  engine().driver().RemoveHook(hook);
  EXPECT_EQ(missed, 0);
  EXPECT_GT(answered, 60);
  EXPECT_GT(near, 0u);
  EXPECT_LT(set, static_cast<size_t>(answered) * 200 / 2) << "the grid sets a part of the field";
}

// More units near than the caller can use: false, and the part answers false at once for the
// next frames, without building its grid, then answers again.
TEST_F(SoldierTargeting, TooManyNearEnemiesPauseTheGridsAnswers) {
  for (int k = 0; k < 40; ++k) Put("e" + std::to_string(k), Camp::Black, {static_cast<float>(k % 8), static_cast<float>(k / 8)});
  SoldierGrid& grid = SoldierGrid::Current();
  std::vector<uint64_t> bits;
  auto reachOf = [](float maxReach) { return maxReach + 1; };
  std::vector<int> answers;  // 1: answered, 0: false, by frame
  const auto hook = engine().driver().AddHook(plat::FrameDriver::Slot::AfterFrame, "near", [&] {
    const LevelBehaviour::SoldierList& list = director->GetUs(Camp::Black);
    // The first frame asks with room for 10 (all 40 are in sight), the later ones with room for all.
    const size_t room = answers.empty() ? 10 : list.size();
    answers.push_back(grid.Near(static_cast<int>(Camp::Black), list, {0, -5}, {0, 1}, 50, reachOf, room, bits));
  });
  Step(static_cast<int>(SoldierGrid::kNearPause) + 2);
  engine().driver().RemoveHook(hook);
  ASSERT_EQ(answers.size(), static_cast<size_t>(SoldierGrid::kNearPause) + 2);
  EXPECT_EQ(std::count(answers.begin(), answers.begin() + SoldierGrid::kNearPause, 1), 0);
  EXPECT_EQ(answers[SoldierGrid::kNearPause], 1);
}

TEST(SoldierGridBits, TheHighestSetBitBelowAPlace) {
  const std::vector<uint64_t> bits = {(uint64_t{1} << 0) | (uint64_t{1} << 63), 0, uint64_t{1} << 5};
  struct Case {
    size_t below, want;
  } cases[] = {{0, SIZE_MAX}, {1, 0}, {63, 0}, {64, 63}, {65, 63}, {128, 63}, {133, 63}, {134, 133}, {192, 133}};
  for (const Case& c : cases) EXPECT_EQ(SoldierGrid::HighestBelow(bits, c.below), c.want) << "below " << c.below;
  EXPECT_EQ(SoldierGrid::HighestBelow(std::vector<uint64_t>{0, 0}, 128), SIZE_MAX);
}

}  // namespace
