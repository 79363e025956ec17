// The unit's start and its main states on the real frame driver: the states bound by kind and the
// first state by fight mode, idle, move with its blocked checks and the generals' formation, the
// wait order, the attack state's combos, timing, hit windows and messages, the door's stages, and
// the shots of ranged attacks with their flight. Units are sample units on the director's lists;
// the states are observed through the routine records, the unit's fields and the hits that reached
// the victims' receivers.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/FlyBinder.h"
#include "battle/HitListener.h"
#include "battle/ModelComponents.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/FXManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Random.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/CharacterController.h"

namespace {

using Ids = RoutineId_Soldier;
using MoveState = Soldier::MoveState;
using AttackState = Soldier::AttackState;
using State = CoroutineBehaviour::State;

class SoldierStates : public BattleTest {
 protected:
  struct Placed {
    Camp camp;
    const char* name;
    plat::Vec2 at;
  };
  // Units made, placed and listed, none begun.
  std::vector<Soldier*> Put(const std::vector<Placed>& units, Mode m = Mode::PVE) {
    testing_support::BattleFieldBuilder f = Field();
    f.Mode(m).Road(40).Begin(false);
    for (const Placed& s : units) f.Unit(s.camp, s.name, s.at);
    std::vector<Soldier*> u = f.Build();
    for (Soldier* s : u) { EXPECT_TRUE(s); }
    return u;
  }
  // A target that stands still and does not die of the attacks.
  static void Dummy(Soldier* s) {
    s->fightData->life = 1000000000;
    s->oriFightData->life = 1000000000;
  }
  // Without the sample round skill of 1, which would take the last attack of every combo (the
  // only turn a melee unit asks for it; a ranged unit asks at every shot): normal attacks only.
  static void PlainAttacks(Soldier* s) { s->skills->Clear(); }
  void Start(Soldier* s, FightMode m = FightMode::Positive) {
    s->mode = m;
    director->StartSoldier(s);
  }
  static bool Runs(Soldier* s, int32_t id) { return s->GetState(id) == State::Running; }
  int32_t Hits(const Soldier* victim, const Soldier* attacker) const { return hits.ByAttack(victim, attacker); }
  static bool Attacking(Soldier* s) { return Runs(s, Ids::Attack); }
  // The weapon colliders of a melee unit are on.
  static bool WeaponOn(Soldier* s) {
    for (WeaponBinder* w : {s->leftWeapon.get(), s->rightWeapon.get()})
      if (w && w->collider() && w->collider()->enabled()) return true;
    return false;
  }
};

TEST_F(SoldierStates, BeginBindsTheStatesOfTheKindAndRunsTheFirstStateByModeOnTheNextFrame) {
  struct Case {
    const char* what;
    FightMode mode;
    int32_t first;
    MoveState moveState;
  } cases[] = {
      {"Positive marches", FightMode::Positive, Ids::Move, MoveState::Forward},
      {"Passive goes to its post", FightMode::Passive, Ids::Move, MoveState::DefenceAt},
      {"PVZ goes to its post", FightMode::PVZ, Ids::Move, MoveState::DefenceAt},
      {"Alarm stands idle", FightMode::Alarm, Ids::Idle, MoveState::NotInMove},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 10;
    Soldier* s = Put({{Camp::Red, "soldier_daobing", {x, 0}}})[0];
    s->DefendAt({x, -5});
    Start(s, c.mode);
    std::vector<int32_t> ids;
    for (const auto& [id, rec] : s->routineDict) ids.push_back(id);
    EXPECT_EQ(ids, (std::vector<int32_t>{4, 5, 6, 7, 8, 10, 11})) << "the states and the unit's one skill";
    EXPECT_EQ(s->moveState, MoveState::NotInMove) << "nothing ran inside Begin";
    Step();
    EXPECT_TRUE(Runs(s, c.first));
    EXPECT_EQ(s->moveState, c.moveState);
    const auto* bound = s->routineDict.at(c.first).get();
    s->Begin();  // once per life
    EXPECT_EQ(s->routineDict.at(c.first).get(), bound) << "a second Begin binds nothing again";
  }
  // The summoned fox alone binds the auto-revival.
  Soldier* f = Soldier::Attach(Definition("zhaohuan_huangyueying2_huli", 0), Camp::Red,
                               plat::SceneObject::Create("fox"));
  f->Begin();
  EXPECT_EQ(f->routineDict.count(Ids::AutoRevive), 1u);
  // A door binds its idle and the death only.
  WarriorData wd = Definition("door_city", WarriorData::FLAG_DEF_TARGET);
  Soldier* door = Soldier::Attach(wd, Camp::Black, plat::SceneObject::Create("gate"));
  door->Begin();
  std::vector<int32_t> ids;
  for (const auto& [id, rec] : door->routineDict) ids.push_back(id);
  EXPECT_EQ(ids, (std::vector<int32_t>{4, 6}));
  Step();
  EXPECT_TRUE(Runs(door, RoutineId_Door::Idle));
}

TEST_F(SoldierStates, InTheSkillPreviewEveryUnitStartsAtHalfLifeWithItsFullLifeAsTheMaximum) {
  std::vector<Soldier*> u = Put({{Camp::Red, "guanyu", {0, 0}}}, Mode::PVE_SHOWSKILL);
  u[0]->oriFightData->life = 12001;
  Start(u[0], FightMode::Alarm);
  EXPECT_EQ(u[0]->fightData->life, 6000) << "integer division";
  EXPECT_EQ(u[0]->fightData->totalLife, 12001);
  EXPECT_EQ(u[0]->TotalLife(), 12001);
  std::vector<Soldier*> v = Put({{Camp::Red, "liubei", {5, 0}}}, Mode::PVE);
  Start(v[0], FightMode::Alarm);
  EXPECT_EQ(v[0]->fightData->life, 9000) << "other modes keep the life";
}

TEST_F(SoldierStates, APassiveUnitAttacksOnlyWhatIsInReachRevengesItsAttackerOrGoesBackToItsPost) {
  // Far enemy within sight: never walked to.
  std::vector<Soldier*> u = Put({{Camp::Red, "soldier_daobing", {0, 0}}, {Camp::Black, "soldier_daobing", {0, 6}}});
  Soldier *unit = u[0], *enemy = u[1];
  Dummy(enemy);
  unit->DefendAt({0, 0});
  Start(unit, FightMode::Passive);
  for (int i = 0; i < 60; ++i) {
    Step();
    ASSERT_FALSE(Runs(unit, Ids::Attack));
    ASSERT_NE(unit->moveState, MoveState::Seek);
  }
  EXPECT_TRUE(Runs(unit, Ids::Idle));
  EXPECT_LT(std::abs(unit->pos.y), 0.1f) << "it kept its post";
  // Its attacker is answered.
  unit->attacker = enemy;
  unit->attackerId = enemy->soldierId;
  ASSERT_TRUE(StepUntil([&] { return Attacking(unit); }, 120));
  EXPECT_EQ(unit->lockTarget.get(), enemy);
  // Once the enemy is gone it walks back to its post and stands idle there.
  enemy->fightData->life = 0;
  ASSERT_TRUE(StepUntil([&] { return Runs(unit, Ids::Idle) && unit->IsInDefPos(); }, 300));
  // An enemy that steps into reach is attacked at once.
  std::vector<Soldier*> w = Put({{Camp::Black, "soldier_daobing", {0, 1.5f}}});
  Dummy(w[0]);
  EXPECT_TRUE(StepUntil([&] { return Attacking(unit) && unit->lockTarget.get() == w[0]; }, 30));
}

TEST_F(SoldierStates, APVZUnitAtItsPostGoesForTheTargetOfAnAllyEvenBeyondItsSight) {
  std::vector<Soldier*> u = Put({{Camp::Red, "soldier_daobing", {0, 0}},
                                 {Camp::Red, "soldier_daobing", {4, 0}},
                                 {Camp::Black, "soldier_daobing", {0, 40}}});
  Soldier *unit = u[0], *ally = u[1], *far = u[2];
  Dummy(far);
  unit->DefendAt({0, 0});
  Start(unit, FightMode::PVZ);
  Step(30);
  EXPECT_TRUE(Runs(unit, Ids::Idle)) << "nothing in sight and no ally's target: it keeps its post";
  EXPECT_LT(std::abs(unit->pos.y), 0.1f);
  ally->lockTarget = far;  // the ally is not begun: its target stays
  ASSERT_TRUE(StepUntil([&] { return Runs(unit, Ids::Move) && unit->lockTarget.get() == far; }, 10));
  EXPECT_EQ(unit->moveState, MoveState::Seek);
  Step(30);
  EXPECT_GT(unit->pos.y, 2.0f) << "it walks towards the ally's target";
}

TEST_F(SoldierStates, AFourthNonBossMeleeAttackerLooksForAnotherTargetWhileABossKeepsChasing) {
  struct Case {
    const char* what;
    const char* attacker;
    int32_t lockCnt;
    bool switches;
  } cases[] = {
      {"a soldier, target locked by 3", "soldier_daobing", 3, true},
      {"a soldier, target locked by 2", "soldier_daobing", 2, false},
      {"a boss, target locked by 3", "guanyu", 3, false},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 20;
    director->player.clear();
    director->activeEnemy.clear();
    // Within sight; the other enemy scores lower than the locked one (42.5 against 36 + 30).
    std::vector<Soldier*> u = Put({{Camp::Red, c.attacker, {x, 0}},
                                   {Camp::Black, "soldier_daobing", {x, 6}},
                                   {Camp::Black, "soldier_daobing", {x + 0.5f, 6.5f}}});
    Soldier *unit = u[0], *locked = u[1], *other = u[2];
    Start(unit);
    Step();
    unit->Seek(locked);
    locked->lockCnt = c.lockCnt;
    Step(2);
    EXPECT_EQ(unit->lockTarget.get(), c.switches ? other : locked);
    EXPECT_EQ(unit->moveState, MoveState::Seek);
  }
}

TEST_F(SoldierStates, NineSlowFramesInARowEndInTheCrowdStateUnlessAnEnemyIsInReach) {
  // A blocked unit: its controller is off, so every frame covers nothing.
  struct Case {
    const char* what;
    FightMode mode;
    bool enemyInReach;
    int32_t next;
  } cases[] = {
      {"marching with nothing in reach", FightMode::Positive, false, Ids::Crowd},
      {"back to the post with an enemy in reach", FightMode::Passive, true, Ids::Attack},
  };
  float x = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 20;
    std::vector<Placed> placed = {{Camp::Red, "soldier_daobing", {x, 0}}};
    if (c.enemyInReach) placed.push_back({Camp::Black, "soldier_daobing", {x - 1.5f, 0}});
    std::vector<Soldier*> u = Put(placed);
    Soldier* unit = u[0];
    if (c.enemyInReach) Dummy(u[1]);
    unit->DefendAt({x, 10});
    Start(unit, c.mode);
    Step();  // the move state's first frame
    unit->cc->SetEnabled(false);
    int frames = 0;
    while (!Runs(unit, c.next) && frames < 30) {
      Step();
      ++frames;
    }
    // Frames 1..9 are slow; the 10th sees more than 8 and runs the next state.
    EXPECT_EQ(frames, 10);
    if (c.next == Ids::Crowd) {
      EXPECT_EQ(unit->moveState, MoveState::Forward) << "the crowd state reads the move state";
      EXPECT_TRUE(StepUntil([&] { return Runs(unit, Ids::Move); }, 10)) << "the crowd state hands back";
    }
  }
}

TEST_F(SoldierStates, ARangedGeneralHoldsBehindTheMovingRearmostMeleeAtMostNinetyFramesAtATime) {
  struct Case {
    const char* what;
    float behind;  // the general's distance behind the melee general
    float meleeOffsetZ;
    bool meleeMoves;
    bool held;
  } cases[] = {
      {"a gap of 2 holds", 2, 0, true, true},
      {"the start offset widens the gap to 3.5", 2, -1.5f, true, false},
      {"a melee general that does not move holds nobody", 2, 0, false, false},
      {"a gap of 4 neither holds nor hurries", 4, 0, true, false},
  };
  float x = -15;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    x += 8;
    director->player.clear();
    // Side by side, so that the bodies never meet: the gaps count along the forward direction.
    std::vector<Soldier*> u = Put({{Camp::Red, "guanyu", {x + 3, 10}}, {Camp::Red, "liubei", {x, 10 - c.behind}}});
    Soldier *melee = u[0], *ranged = u[1];
    melee->startOffsetZ = c.meleeOffsetZ;
    melee->moveState = c.meleeMoves ? MoveState::Forward : MoveState::NotInMove;  // the melee is not begun
    Start(ranged);
    Step();
    int held = 0, longest = 0, moves = 0, firstMoves = 0;
    for (int i = 0; i < 200; ++i) {
      const plat::Vec2 before = ranged->pos;
      Step();
      if ((ranged->pos - before).SqrLength() < 1e-8f) {
        longest = std::max(longest, ++held);
      } else {
        held = 0;
        ++moves;
        if (i < 3) ++firstMoves;
      }
    }
    if (c.held) {
      EXPECT_EQ(firstMoves, 0);
      // Held up to 90 frames, freed for one, held again while the gap stays below 3.
      EXPECT_EQ(longest, 90);
      EXPECT_GT(moves, 0);
    } else {
      EXPECT_EQ(firstMoves, 3);
    }
  }
  // A ranged general far behind catches up faster than it marches.
  director->player.clear();
  std::vector<Soldier*> u = Put({{Camp::Red, "guanyu", {20, 20}}, {Camp::Red, "liubei", {20, 0}}});
  u[0]->moveState = MoveState::Forward;
  Start(u[1]);
  Step();
  const float y0 = u[1]->pos.y;
  Step(30);
  EXPECT_GT(u[1]->pos.y - y0, 4.5f) << "the catch-up speeds the march up by a quarter";
}

TEST_F(SoldierStates, WaitHoldsAMarchingUnitNineFramesPlayingTheIdleClip) {
  Soldier* unit = Put({{Camp::Red, "soldier_daobing", {0, 0}}})[0];
  Start(unit);
  Step(3);
  unit->Wait();
  int held = 0;
  std::vector<bool> moved;
  for (int i = 0; i < 15; ++i) {
    const plat::Vec2 before = unit->pos;
    Step();
    const bool m = (unit->pos - before).SqrLength() > 1e-8f;
    moved.push_back(m);
    if (!m) {
      ++held;
      EXPECT_TRUE(unit->IsPlaying(6));
    }
  }
  EXPECT_EQ(held, 9);
  EXPECT_EQ(std::find(moved.begin(), moved.end(), true) - moved.begin(), 9) << "the nine frames come first";
  EXPECT_FALSE(unit->wait);
  EXPECT_TRUE(unit->IsPlaying(13));
}

TEST_F(SoldierStates, CombosCycleTheJobsAttackClipsAndWrapOnTheLast) {
  struct Case {
    const char* name;
    std::vector<int32_t> clips;  // 6 calls
    std::vector<bool> last;
  } cases[] = {
      {"caocao", {0, 1, 2, 16, 0, 1}, {false, false, false, true, false, false}},
      {"guanyu", {0, 1, 0, 1, 0, 1}, {false, true, false, true, false, true}},
      // No attack columns: no normal attack at all.
      {"zhangfei", {-1, -1, -1, -1, -1, -1}, {false, false, false, false, false, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // zhangfei's job fills no attack columns.
    Soldier* s = Soldier::Attach(Definition(c.name, 0), Camp::Red, plat::SceneObject::Create(c.name));
    std::vector<int32_t> clips;
    std::vector<bool> last;
    for (int i = 0; i < 6; ++i) {
      int32_t clip = 99;
      last.push_back(s->GetMeleeAttackAni(clip));
      clips.push_back(clip);
    }
    EXPECT_EQ(clips, c.clips);
    EXPECT_EQ(last, c.last);
  }
  EXPECT_EQ(Soldier::ToAniId(3), 16);
  EXPECT_EQ(Soldier::ToAtkId(16), 3);
  EXPECT_EQ(Soldier::ToAniId(2), 2);
  EXPECT_EQ(Soldier::ToAtkId(6), 6);
}

TEST_F(SoldierStates, AUnitWhoseJobHasNoAttackClipsHoldsItsTargetWithoutAttacking) {
  WarriorData wd = Definition("zhangfei", WarriorData::FLAG_WUJIANG, 2, 0.8f);
  wd.data.attackInterval = 0.5f;
  testing_support::BattleFieldBuilder f = Field();
  std::vector<Soldier*> u = f.Mode(Mode::PVE)
                                .Road(40)
                                .Unit(Camp::Red, wd, {0, 0})
                                .Unit(Camp::Black, "soldier_daobing", {0, 1.8f})
                                .Begin(false)
                                .Build();
  ASSERT_TRUE(u[0] && u[1]);
  Soldier *unit = u[0], *enemy = u[1];
  ASSERT_EQ(unit->totalAtkCnt, 0);
  Dummy(enemy);
  Start(unit);
  ASSERT_TRUE(StepUntil([&] { return Attacking(unit) && unit->lockTarget.get() == enemy; }, 60));
  Step(60);
  EXPECT_TRUE(Attacking(unit)) << "it keeps its target";
  EXPECT_EQ(unit->atkState, AttackState::Preparing);
  EXPECT_TRUE(std::isinf(unit->lastAtkTime)) << "no attack in this life";
  EXPECT_EQ(unit->round, 0);
  EXPECT_EQ(unit->attackId, 0);
}

TEST_F(SoldierStates, AMeleeAttackPlaysTheComboAndHitsOncePerClipThroughItsWeapon) {
  std::vector<Soldier*> u = Put({{Camp::Red, "caocao", {0, 0}}, {Camp::Black, "soldier_daobing", {0, 1.8f}}});
  Soldier *unit = u[0], *enemy = u[1];
  Dummy(enemy);
  // Only a rage skill that is never full: no skill replaces an attack, and the rounds' rage shows.
  auto rage = std::make_shared<SkillData>();
  rage->name = "rage";
  rage->triggerType = SkillData::TRIGGER_QI;
  rage->triggerVal = 1e9f;
  unit->skills->Reload({rage}, -1, 0);
  unit->fightData->qiRoundFactor = 2;
  Start(unit);
  std::vector<int32_t> played;
  int32_t lastPlay = -1;
  int32_t switchedOn = 0;
  bool on = false;
  ASSERT_TRUE(StepUntil(
      [&] {
        const bool nowOn = WeaponOn(unit);
        if (nowOn && !on) ++switchedOn;
        on = nowOn;
        if (unit->playing && unit->playingId != lastPlay) {
          lastPlay = unit->playingId;
          const int32_t id = unit->playing->id;
          if ((id <= 2 || id == 16) && (played.empty() || unit->atkState == AttackState::Attacking)) played.push_back(id);
        }
        return played.size() >= 5;
      },
      600));
  EXPECT_EQ(played, (std::vector<int32_t>{0, 1, 2, 16, 0}));
  EXPECT_EQ(enemy->lockCnt, 1) << "the melee attacker holds its lock";
  EXPECT_EQ(switchedOn, unit->round) << "each hit window switches the weapons on once, in its own round";
  EXPECT_GE(unit->round, 4);
  float rageWanted = 0;
  for (int32_t r = 0; r < unit->round; ++r) rageWanted += 2 * unit->secPerAtk;
  EXPECT_FLOAT_EQ(unit->skills->qiSkill->RageVal(), rageWanted) << "each round gives its rage";
  // Leaving the attack gives the lock back.
  unit->Prepare();
  ASSERT_TRUE(StepUntil([&] { return Runs(unit, Ids::Idle) || Runs(unit, Ids::Move); }, 10));
  EXPECT_EQ(enemy->lockCnt, 0);
}

// A melee attacker that a skill hit kills while it attacks gives its lock back with its death, also
// while its attack waits in the air for a float-up child (the death clears the unit at once, the
// attack ends only once the unit has landed).
TEST_F(SoldierStates, AMeleeAttackerKilledBySkillHitWhileAttackingGivesItsLockBack) {
  for (bool inTheAir : {false, true}) {
    SCOPED_TRACE(inTheAir ? "its attack waits for a float-up" : "attacking");
    director->player.clear();
    director->activeEnemy.clear();
    const float x = inTheAir ? 20.0f : 0.0f;
    // A second unit of the attacker's side keeps the battle going after the death.
    std::vector<Soldier*> u = Put({{Camp::Red, "caocao", {x, 0}},
                                   {Camp::Black, "soldier_daobing", {x, 1.8f}},
                                   {Camp::Red, "soldier_daobing", {x + 6, -8}}});
    Soldier *unit = u[0], *enemy = u[1];
    Dummy(enemy);
    PlainAttacks(unit);
    Start(unit);
    ASSERT_TRUE(StepUntil([&] { return Attacking(unit) && enemy->lockCnt == 1; }, 300));
    if (inTheAir) {
      unit->FloatUp(2000, 10, 0);
      ASSERT_TRUE(StepUntil([&] { return unit->GetState(Ids::FloatUp) == State::Running; }, 10));
      ASSERT_EQ(unit->GetState(Ids::Attack), State::Suspended);
    }
    SkillData d;
    d.name = "blow";
    Soldier::Skill blow(enemy, SkillData::Create(d), 0);
    unit->SetLife(0);
    blow.SkillHit(unit);
    Step(2);
    EXPECT_EQ(enemy->lockCnt, 0) << "no attacker is left on it";
    EXPECT_FALSE(unit->lockHeld);
    if (inTheAir) { EXPECT_EQ(unit->GetState(Ids::Attack), State::Suspended) << "the attack has not ended yet"; }
    ASSERT_TRUE(StepUntil([&] { return unit->GetState(Ids::Attack) == State::Ended; }, 900));
    EXPECT_EQ(enemy->lockCnt, 0) << "and the attack's own end gives back nothing more";
  }
}

// A melee unit asks for its round skill only at the end of a combo, where the skill takes the last
// clip's hit window: the two-clip foot soldier with its round skill of 1 releases it at every second
// attack, twice over four attacks.
TEST_F(SoldierStates, AMeleeUnitsRoundSkillTakesOnlyTheLastAttackOfEachCombo) {
  std::vector<Soldier*> u = Put({{Camp::Red, "soldier_daobing", {0, 0}}, {Camp::Black, "soldier_daobing", {0, 1.8f}}});
  Soldier *unit = u[0], *enemy = u[1];
  Dummy(enemy);
  ASSERT_EQ(unit->totalAtkCnt, 2);
  ASSERT_FALSE(unit->isLongRange);
  const Soldier::Skill* round = nullptr;
  for (const auto& sk : unit->skills->allSkill)
    if (sk->sData->triggerType == SkillData::TRIGGER_ROUND) round = sk.get();
  ASSERT_TRUE(round);
  ASSERT_EQ(round->sData->triggerVal, 1);
  Start(unit);
  // The attacks begun, each at its own lastAtkTime; the releases counted when the fifth begins.
  std::vector<float> attacks;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (std::isfinite(unit->lastAtkTime) && (attacks.empty() || attacks.back() != unit->lastAtkTime))
          attacks.push_back(unit->lastAtkTime);
        return attacks.size() == 5;
      },
      900));
  EXPECT_EQ(round->releaseCnt, 2);
}

TEST_F(SoldierStates, AFrameThatCarriesTheClipOverItsHitWindowHitsNothing) {
  for (bool jump : {false, true}) {
    SCOPED_TRACE(jump ? "jumped over" : "played through");
    director->player.clear();
    director->activeEnemy.clear();
    const float x = jump ? 20.0f : 0.0f;
    std::vector<Soldier*> u = Put({{Camp::Red, "caocao", {x, 0}}, {Camp::Black, "soldier_daobing", {x, 1.8f}}});
    Soldier *unit = u[0], *enemy = u[1];
    Dummy(enemy);
    Start(unit);
    ASSERT_TRUE(StepUntil([&] { return unit->atkState == AttackState::Attacking; }, 300));
    std::shared_ptr<plat::AnimationState> clip = unit->GetAniState(0);
    ASSERT_TRUE(clip && unit->IsPlaying(0));
    ASSERT_LT(clip->time, 0.2f) << "the window of the first clip opens at frame 6";
    // The window is frames 6 to 12 of clip time: one frame carries the clip from before to after.
    if (jump) clip->time = 0.45f;
    bool everOn = false;
    ASSERT_TRUE(StepUntil(
        [&] {
          everOn = everOn || WeaponOn(unit);
          return unit->atkState != AttackState::Attacking;
        },
        300));
    EXPECT_EQ(unit->round, jump ? 0 : 1);
    EXPECT_EQ(everOn, !jump);
    EXPECT_FALSE(WeaponOn(unit)) << "off again after the clip";
  }
}

TEST_F(SoldierStates, TwoRangedUnitsOfOneIntervalDoNotAttackInLockStep) {
  plat::Random::Seed(77);
  std::vector<Soldier*> u = Put({{Camp::Red, "soldier_gongbing", {0, 0}},
                                 {Camp::Red, "soldier_gongbing", {2, 0}},
                                 {Camp::Black, "soldier_daobing", {1, 5}}});
  Dummy(u[2]);
  PlainAttacks(u[0]);
  PlainAttacks(u[1]);
  Start(u[0]);
  Start(u[1]);
  std::vector<float> times[2];
  ASSERT_TRUE(StepUntil(
      [&] {
        for (int k = 0; k < 2; ++k)
          if (u[k]->lastAtkTime > 0 && (times[k].empty() || times[k].back() != u[k]->lastAtkTime))
            times[k].push_back(u[k]->lastAtkTime);
        return times[0].size() >= 6 && times[1].size() >= 6;
      },
      900));
  times[0].resize(6);
  times[1].resize(6);
  EXPECT_NE(times[0], times[1]);
  const float interval = u[0]->fightData->attackInterval;
  for (int k = 0; k < 2; ++k)
    for (size_t i = 1; i < times[k].size(); ++i) {
      const float gap = times[k][i] - times[k][i - 1];
      EXPECT_GT(gap, interval - 0.15f);
      EXPECT_LE(gap, interval + 0.15f + 1.5f / 30);
    }
}

TEST_F(SoldierStates, AShotFliesFromTheWeaponToTheAimAndHitsItsTargetOnceForItsRound) {
  std::vector<Soldier*> u = Put({{Camp::Red, "soldier_gongbing", {0, 0}}, {Camp::Black, "soldier_daobing", {0, 6}}});
  Soldier *archer = u[0], *enemy = u[1];
  Dummy(enemy);
  PlainAttacks(archer);
  Start(archer);
  FXManager* fx = FXManager::instance();
  auto shotObject = [&]() -> plat::SceneObject* {
    for (const auto& ref : fx->cache)
      if (plat::SceneObject* o = ref.get(); o && o->activeSelf() && o->GetComponent<FlyBinder>()) return o;
    return nullptr;
  };
  ASSERT_TRUE(StepUntil([&] { return shotObject() != nullptr; }, 300));
  FlyBinder* b = shotObject()->GetComponent<FlyBinder>();
  EXPECT_EQ(b->Owner(), archer);
  EXPECT_EQ(b->round, archer->round);
  EXPECT_EQ(archer->round, 1) << "the round rises when the attack is launched";
  ASSERT_TRUE(StepUntil([&] { return Hits(enemy, archer) == 1; }, 120));
  EXPECT_TRUE(StepUntil([&] { return shotObject() == nullptr; }, 5)) << "a plain shot ends at its hit";
  // A shot that meets nobody ends 2.5 s after it left.
  enemy->hitListener->GetComponent<plat::Collider>()->SetEnabled(false);
  const int32_t r = archer->round;
  ASSERT_TRUE(StepUntil([&] { return archer->round > r && shotObject() != nullptr; }, 300));
  plat::LiveRef<plat::SceneObject> second(shotObject());
  auto flies = [&] { return second && second->activeSelf(); };
  int frames = 0;
  while (flies() && frames < 200) {
    Step();
    ++frames;
  }
  EXPECT_GE(frames, 74);
  EXPECT_LE(frames, 78);
}

TEST_F(SoldierStates, ARangedClipWithoutAnEffectShootsNothingAndTheAttacksGoOn) {
  std::vector<Soldier*> u = Put({{Camp::Red, "soldier_gongbing", {0, 0}}, {Camp::Black, "soldier_daobing", {0, 6}}});
  Soldier *archer = u[0], *enemy = u[1];
  Dummy(enemy);
  archer->BindAni(0, archer->GetAniInfo(0)->aniName, 0.1f);  // the same clip without its effect
  Start(archer);
  ASSERT_TRUE(StepUntil([&] { return archer->round >= 3; }, 600)) << "no attack hangs";
  Step(30);
  EXPECT_EQ(Hits(enemy, archer), 0);
  EXPECT_NE(archer->atkState, AttackState::Stopped);
}

TEST_F(SoldierStates, AMoveOrderForTheCurrentTargetLeavesTheAttackAndOthersEndIt) {
  std::vector<Soldier*> u = Put({{Camp::Red, "caocao", {0, 0}},
                                 {Camp::Black, "soldier_daobing", {0, 1.8f}},
                                 {Camp::Black, "soldier_daobing", {6, 8}}});
  Soldier *unit = u[0], *target = u[1], *other = u[2];
  Dummy(target);
  Start(unit);
  ASSERT_TRUE(StepUntil([&] { return Attacking(unit); }, 120));
  unit->Seek(target);
  Step(5);
  EXPECT_TRUE(Attacking(unit));
  EXPECT_EQ(unit->lockTarget.get(), target);
  unit->Seek(other);
  Step(2);
  EXPECT_FALSE(Attacking(unit));
  EXPECT_TRUE(Runs(unit, Ids::Move));
  EXPECT_EQ(unit->lockTarget.get(), other);
  EXPECT_EQ(unit->moveState, MoveState::Seek);
  EXPECT_EQ(target->lockCnt, 0);
  // Idle and march orders reach the idle and move states.
  unit->Prepare();
  Step(2);
  EXPECT_TRUE(Runs(unit, Ids::Idle) || Attacking(unit) || Runs(unit, Ids::Move));
  director->activeEnemy.clear();
  unit->Prepare();
  Step(2);
  EXPECT_TRUE(Runs(unit, Ids::Idle)) << "with nothing to do the unit stands idle";
  unit->Forward();
  Step(2);
  EXPECT_TRUE(Runs(unit, Ids::Move));
  EXPECT_EQ(unit->moveState, MoveState::Forward);
}

TEST_F(SoldierStates, ASkillMessageRunsTheSkillAsAChildThatSuspendsTheState) {
  std::vector<Soldier*> u = Put({{Camp::Red, "guanyu", {0, 0}}});
  Soldier* unit = u[0];
  ASSERT_TRUE(unit->IsSkillMsg(Ids::Skill));
  int skillFrames = 0;
  unit->Bind(
      Ids::Skill,
      [&skillFrames](int32_t, CoroutineBehaviour::Params) -> plat::Routine {
        for (int i = 0; i < 5; ++i) {
          ++skillFrames;
          co_yield plat::NextFrame();
        }
      },
      true);
  Start(unit, FightMode::Alarm);
  Step();
  ASSERT_TRUE(Runs(unit, Ids::Idle));
  unit->PostTo(Ids::Idle, Ids::Skill, CoroutineBehaviour::Params{});
  Step();
  EXPECT_TRUE(Runs(unit, Ids::Skill));
  // While the child runs, an enemy in sight is not looked for.
  std::vector<Soldier*> e = Put({{Camp::Black, "soldier_daobing", {0, 8}}});
  Dummy(e[0]);
  Step(2);
  EXPECT_EQ(unit->GetState(Ids::Idle), State::Suspended);
  EXPECT_EQ(unit->GetState(Ids::Move), State::Ended);
  ASSERT_TRUE(StepUntil([&] { return Runs(unit, Ids::Move) && unit->lockTarget.get() == e[0]; }, 20));
  EXPECT_EQ(skillFrames, 5);
  EXPECT_EQ(unit->GetState(Ids::Skill), State::Ended);
}

TEST_F(SoldierStates, ADeadUnitRunsTheDeathWhichAnnouncesItsEndAndThenItsVanishing) {
  std::vector<std::pair<int32_t, plat::SceneObject*>> events;
  world.bus->Subscribe(MsgDef::Notify_SoldierDead, MsgAction::Named(this, "dead", [&](const plat::Value& v) {
                         events.emplace_back(112, v.AsEngine<plat::SceneObject>());
                       }));
  world.bus->Subscribe(MsgDef::Notify_SoldierVanish, MsgAction::Named(this, "vanish", [&](const plat::Value& v) {
                         events.emplace_back(113, v.AsEngine<plat::SceneObject>());
                       }));
  std::vector<Soldier*> u = Put({{Camp::Red, "soldier_daobing", {0, 0}},
                                 {Camp::Red, "soldier_daobing", {5, 0}},
                                 {Camp::Black, "soldier_daobing", {10, 1}}});
  Start(u[0]);
  Start(u[1], FightMode::Alarm);
  Dummy(u[2]);
  Start(u[2], FightMode::Passive);
  Step(3);
  for (Soldier* s : u) s->fightData->life = 0;
  Step();
  std::vector<std::pair<int32_t, plat::SceneObject*>> dead;
  for (Soldier* s : u) dead.emplace_back(112, s->sceneObject());
  ASSERT_TRUE(StepUntil([&] { return events.size() >= 6; }, 600));
  ASSERT_EQ(events.size(), 6u);
  // Each death is announced before any vanishing.
  for (size_t k = 0; k < 3; ++k) { EXPECT_EQ(events[k].first, 112); }
  for (size_t k = 3; k < 6; ++k) { EXPECT_EQ(events[k].first, 113); }
  for (Soldier* s : u) {
    EXPECT_EQ(std::count(events.begin(), events.end(), std::make_pair(112, s->sceneObject())), 1);
    EXPECT_EQ(std::count(events.begin(), events.end(), std::make_pair(113, s->sceneObject())), 1);
    EXPECT_EQ(s->GetState(Ids::Idle), State::Ended);
    EXPECT_EQ(s->GetState(Ids::Move), State::Ended);
    EXPECT_EQ(s->GetState(Ids::Attack), State::Ended);
  }
}

TEST_F(SoldierStates, ADoorChangesItsClipOnceAtSeventyAndOnceAtFortyPercent) {
  WarriorData wd = Definition("door_city", WarriorData::FLAG_DEF_TARGET);
  wd.data.life = 1000;
  Soldier* door = Soldier::Attach(wd, Camp::Black, plat::SceneObject::Create("gate"));
  door->BindAni(0, "jianshi_hit", 0.1f);
  door->BindAni(1, "jianshi_hitLoop", 0.1f);
  door->Begin();
  Step(2);
  ASSERT_TRUE(Runs(door, RoutineId_Door::Idle));
  EXPECT_EQ(door->doorIdleState, Soldier::DoorIdleState::Full);
  const int32_t plays0 = door->playingId;
  struct Step_ {
    int64_t life;
    Soldier::DoorIdleState state;
    int32_t plays;
  } steps[] = {
      {700, Soldier::DoorIdleState::Full, 0},  // not below 70 %
      {699, Soldier::DoorIdleState::Half, 1},
      {900, Soldier::DoorIdleState::Half, 1},  // never back
      {400, Soldier::DoorIdleState::Half, 1},
      {399, Soldier::DoorIdleState::ToBroken, 2},
      {100, Soldier::DoorIdleState::ToBroken, 2},
  };
  for (const Step_& s : steps) {
    SCOPED_TRACE(s.life);
    door->fightData->life = s.life;
    Step(3);
    EXPECT_EQ(door->doorIdleState, s.state);
    EXPECT_EQ(door->playingId - plays0, s.plays);
  }
  EXPECT_TRUE(door->IsPlaying(1));
  door->fightData->life = 0;
  Step(2);
  EXPECT_TRUE(Runs(door, Ids::Dead) || door->GetState(RoutineId_Door::Idle) == State::Ended);
}

}  // namespace
