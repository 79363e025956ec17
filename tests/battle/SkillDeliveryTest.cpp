// What a release delivers: the enbuff receivers by target type, pre-enbuffs, delayed direct hits
// and their release hold, one skill hit (debuffs by stage, amplification, reactions and skill
// deaths) and summons.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/RoutineIds.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/SceneObject.h"

namespace {

using Skill = Soldier::Skill;
using Ids = SkillData::BuffIds;

class SkillDelivery : public BattleTest {
 protected:
  // The skill gets a copy made by SkillData::Create, so a test can build several skills from one
  // SkillData. Changes to d after this call do not reach the skill, which is why the tests fill in
  // d first.
  std::shared_ptr<Skill> SkillOf(Soldier* owner, std::shared_ptr<SkillData> d) {
    auto s = std::make_shared<Skill>(owner, SkillData::Create(*d), 0);
    return s;
  }
  static std::shared_ptr<SkillData> Data(int32_t scope = SkillData::SCOPE_SINGLE) {
    auto d = std::make_shared<SkillData>();
    d->name = "deliver";
    d->triggerType = SkillData::TRIGGER_QI;
    d->triggerVal = 100;
    d->scopeType = scope;
    return d;
  }
  float Now() { return engine().clock().time(); }
};

TEST_F(SkillDelivery, EnbuffReceiversByTargetType) {
  // Allies in list order: caster (melee), m1 melee 300, r1 range 500, r2 range 200, r3 range 900.
  std::vector<Soldier*> u = Units({{Camp::Red, {1, 0}, 300},
                                   {Camp::Red, {2, 0}, 500, true},
                                   {Camp::Red, {3, 0}, 200, true},
                                   {Camp::Red, {4, 0}, 900, true}});
  Soldier *me = u[0], *m1 = u[1], *r1 = u[2], *r2 = u[3], *r3 = u[4];
  // Puts the caster above all the others, so r2 with 200 is the answer wherever the lowest life
  // decides.
  me->fightData->life = 1000;
  struct Case {
    int32_t target;
    std::vector<Soldier*> want;
  } cases[] = {
      {SkillData::ENBUFF_TARGET_ME, {me}},
      {SkillData::ENBUFF_TARGET_MELEE_FIRST, {me, m1}},
      {SkillData::ENBUFF_TARGET_RANGE_FIRST, {r1, r2, r3}},
      {SkillData::ENBUFF_TARGET_ALL, {me, m1, r1, r2, r3}},
      {SkillData::ENBUFF_TARGET_LOWEST_HP_RATE, {r2}},
      {SkillData::ENBUFF_TARGET_LOWEST_HP, {r2}},
      {SkillData::ENBUFF_TARGET_ALL_RANGE_PHY, {}},
      {SkillData::ENBUFF_TARGET_HIDE, {r2}},  // two melee allies: the lowest life of all
      {42, {}},
  };
  // Each case gives the skill one entry with the target type under test and collects the receivers
  // in the order of the callbacks. The comparison is on vectors, so the order counts as well as
  // the set.
  for (const Case& c : cases) {
    auto d = Data();
    d->enbuffs = {c.target, Ids::incAtk, 100, 1000};
    auto sk = SkillOf(me, d);
    std::vector<Soldier*> got;
    log().Clear();
    sk->ForeachEnbuffTarget([&](Soldier*, Skill*, size_t, Soldier* t) { got.push_back(t); }, false);
    std::vector<Soldier*> want = c.want;
    // Which long-range units attack physically depends on their unit data, so this row of the
    // table is left empty and the expected receivers are worked out here, in list order.
    if (c.target == SkillData::ENBUFF_TARGET_ALL_RANGE_PHY)
      for (Soldier* r : {r1, r2, r3})
        if (r->fightData->IsPhyAtk()) want.push_back(r);
    EXPECT_EQ(got, want) << c.target;
    if (c.target == 42) { EXPECT_TRUE(log().Contains("unsupport buff target type 42")); }
  }

  // One melee ally with three long-range ones: the melee first, then the first long-range one.
  director->GetUs(Camp::Red) = {me, r1, r2, r3};
  {
    auto d = Data();
    // Entry one finds a single melee unit, the caster, and fills its second place with r1. Entry
    // two has an unknown target type and must not end the walk. Entry three then gives r2, whose
    // 200 is the lowest life among the long-range units. Together that makes me, r1, r2.
    d->enbuffs = {SkillData::ENBUFF_TARGET_MELEE_FIRST, Ids::incAtk, 100, 1000,  //
                  99, Ids::incAtk, 100, 1000,                                    // skipped, logged
                  SkillData::ENBUFF_TARGET_HIDE, Ids::incAtk, 100, 1000};        // one melee: weakest range
    std::vector<Soldier*> got;
    SkillOf(me, d)->ForeachEnbuffTarget([&](Soldier*, Skill*, size_t, Soldier* t) { got.push_back(t); }, false);
    EXPECT_EQ(got, (std::vector<Soldier*>{me, r1, r2}));
  }
}

TEST_F(SkillDelivery, PreEnbuffsComeBeforeTheActAndNeverAtHitTime) {
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 5}}});
  Soldier* me = u[0];
  auto d = Data();
  d->enbuffs = {SkillData::ENBUFF_TARGET_ME, Ids::hide, -1, 1000,  // pre-enbuff
                SkillData::ENBUFF_TARGET_ME, Ids::incAtk, 200, 1000};
  auto sk = SkillOf(me, d);
  // This call is more than a question: it also applies the pre-enbuffs, which is why the hide is
  // already on at the next check. Calling it has that side effect on the receivers.
  EXPECT_TRUE(sk->HasPreEnbuff(u[1]));
  EXPECT_TRUE(me->buff->IsEnabled(Ids::hide));
  EXPECT_TRUE(sk->WaitPreEnbuff());
  std::vector<size_t> entries;
  sk->ForeachEnbuffTarget([&](Soldier*, Skill*, size_t ith, Soldier*) { entries.push_back(ith); }, false);
  // The index handed to the callback is the entry's offset in the raw list. The second entry of a
  // list of fours therefore shows up as 4, not 1.
  EXPECT_EQ(entries, (std::vector<size_t>{4})) << "only the entry that is no pre-enbuff";
  ASSERT_TRUE(StepUntil([&] { return !sk->WaitPreEnbuff(); }, 200)) << "the hide of 1 s runs out";

  auto plain = Data();
  plain->enbuffs = {SkillData::ENBUFF_TARGET_ME, Ids::incAtk, 200, 1000};
  EXPECT_FALSE(SkillOf(me, plain)->HasPreEnbuff(nullptr));
}

TEST_F(SkillDelivery, DelayedHitsHoldTheReleaseAndAreDroppedWhenItEndsUnlessTheyRunAfterIt) {
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 3}}});
  Soldier *me = u[0], *enemy = u[1];
  auto sk = SkillOf(me, Data());
  // Stands in for a running release. The count is above 0 while a release goes on, and each
  // pending hit adds one to it, so the release cannot finish before the hit has landed.
  sk->runningCnt = 1;
  const float start = Now();
  sk->DirectHit(SkillData::SCOPE_SINGLE, enemy, 0.5f, false);
  EXPECT_EQ(sk->runningCnt, 2) << "the pending hit holds the release";
  ASSERT_TRUE(StepUntil([&] { return hits.BySkill(enemy, me) == 1; }, 100));
  EXPECT_GE(Now() - start, 0.5f - 1e-4f);
  EXPECT_EQ(sk->runningCnt, 1);

  // The release ends before the hit: dropped, unless it runs after the release.
  sk->DirectHit(SkillData::SCOPE_SINGLE, enemy, 0.5f, false);
  // Queued with the same delay as the hit above, so the last argument, which lets it run after the
  // release, decides which of the two survives. With this scope no target is needed: the hit
  // reaches the enemy although nullptr is passed.
  sk->DirectHit(SkillData::SCOPE_ALL, nullptr, 0.5f, true);
  sk->runningCnt = 0;
  const float t = Now();
  // One second is twice the delay, so both hits have had their chance by the end. One earlier hit
  // plus the surviving one makes 2; a third would mean that the hit tied to the release had landed
  // too.
  StepUntil([&] { return Now() - t > 1; }, 100);
  EXPECT_EQ(hits.BySkill(enemy, me), 2) << "only the hit that runs after the release";

  // A delay of 0 acts inside the call.
  sk->runningCnt = 1;
  // There is no Step between this call and the checks, so the hit has to be counted before
  // DirectHit returns, and the running count must be left as it was.
  sk->DirectHit(SkillData::SCOPE_SINGLE, enemy, 0, false);
  EXPECT_EQ(hits.BySkill(enemy, me), 3);
  EXPECT_EQ(sk->runningCnt, 1);
}

TEST_F(SkillDelivery, ParamBoxHitsTheEnemiesInsideIt) {
  // A circle of radius 3 around the caster.
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 2}}, {Camp::Black, {0, 20}}, {Camp::Black, {0, -10}}});
  auto d = Data(SkillData::SCOPE_PARAM_BOX_LOCAL);
  d->paramBoxData = std::make_shared<ParamBoxData>();
  d->paramBoxData->type = ParamBoxData::TYPE_CIRCLE;
  // The circle's one parameter is its radius. The enemy at distance 2 is inside; those at 20 and
  // 10 are outside.
  d->paramBoxData->param = {3};
  auto sk = SkillOf(u[0], d);
  ASSERT_TRUE(sk->directBox);
  sk->DoHitByParamBox();
  EXPECT_EQ(hits.BySkill(u[1], u[0]), 1);
  EXPECT_EQ(hits.BySkill(u[2], u[0]), 0);
  EXPECT_EQ(hits.BySkill(u[3], u[0]), 0);
  // A world box without an aim hits nobody.
  auto w = Data(SkillData::SCOPE_PARAM_BOX_WORLD);
  w->paramBoxData = d->paramBoxData;
  auto world = SkillOf(u[0], w);
  world->DoHitByParamBox();
  EXPECT_EQ(hits.BySkill(u[1], u[0]), 1);
  // The same circle now lies around {0, 19}: the enemy at {0, 20} is 1 away and is hit, while the
  // one at {0, 2} is 17 away.
  world->targetPos = {0, 19};
  world->DoHitByParamBox();
  EXPECT_EQ(hits.BySkill(u[2], u[0]), 1) << "the world box at the aim";
}

TEST_F(SkillDelivery, ASkillHitAppliesItsStageDebuffsAmplifiesAndKills) {
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 2}, 250}, {Camp::Black, {0, 3}, 900}});
  Soldier *me = u[0], *low = u[1], *high = u[2];
  director->gaming = true;
  auto d = Data();
  d->damFactor = 1;
  // Entries of three. The factor 2000 is in thousandths, so 2.0, and 300 sets the threshold at
  // 0.3. The unit with life 250 of 1000 is at 0.25 and takes the doubled factor; the one with 900
  // is at 0.9 and keeps 1.0.
  d->debuffs = {Ids::skillDamAmp, 2000, 16, Ids::skillDamAmpParam, 300, 0, Ids::decAtk, 100, 5000};
  auto sk = SkillOf(me, d);
  EXPECT_FLOAT_EQ(sk->GetSkillDamFactor(low), 2.0f) << "below 30 % of its starting life";
  EXPECT_FLOAT_EQ(sk->GetSkillDamFactor(high), 1.0f);
  sk->SkillHit(high);
  EXPECT_TRUE(high->buff->IsEnabled(Ids::decAtk));
  EXPECT_LT(high->Hp(), 900);

  // A target left without life by a push-death skill starts its dead routine with the push body.
  std::vector<std::string> dead;
  // The handler writes to the local vector, so it has to be unsubscribed before the test returns.
  // A subscription is found again by its owner and name, which is why Unsubscribe below can pass
  // an empty function.
  world.bus->Subscribe(MsgDef::Notify_SoldierDead, MsgAction::Named(this, "dead", [&](const plat::Value& v) {
                         if (auto* o = v.AsEngine<plat::SceneObject>()) dead.push_back(o->name());
                       }));
  low->Begin();
  // Life is set directly and not taken by a hit, so the death is first dealt with inside SkillHit,
  // where the skill's dieType is at hand.
  low->fightData->life = 0;
  auto pushDeath = Data();
  auto killer = SkillOf(me, pushDeath);
  killer->dieType = Soldier::DieType::Push;
  killer->SkillHit(low);
  EXPECT_TRUE(StepUntil([&] { return !dead.empty(); }, 30));
  world.bus->Unsubscribe(MsgDef::Notify_SoldierDead, MsgAction::Named(this, "dead", [](const plat::Value&) {}));
}

TEST_F(SkillDelivery, InARoundOnlyItsStagesEntriesApplyAndAStageAtTheInt32LimitBelongsToNone) {
  // A multi-stage skill: every entry carries its 0-based stage, which comes from the skill's data.
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 2}, 900}});
  Soldier *me = u[0], *foe = u[1];
  director->gaming = true;
  auto d = Data(SkillData::SCOPE_STATIC_COLLIDER_BOX);
  ASSERT_TRUE(d->IsMultiStage());
  // Entries of five, the stage last. Rounds count from 1 and stages from 0, so round 1 takes stage
  // 0. A stage of INT32_MAX has no round: adding 1 to it in an int32_t would overflow, so the
  // comparison must not rely on that sum.
  d->enbuffs = {SkillData::ENBUFF_TARGET_ME, Ids::incAtk, 100, 1000, INT32_MAX,  //
                SkillData::ENBUFF_TARGET_ME, Ids::incAtk, 100, 1000, 0};
  d->debuffs = {Ids::decAtk, 100, 5000, INT32_MAX,  //
                Ids::decAtkSpeed, 100, 5000, 0};
  for (int32_t round : {1, 2}) {
    SCOPED_TRACE(round);
    auto sk = SkillOf(me, d);
    sk->multiSkillRound = round;
    std::vector<size_t> entries;
    sk->ForeachEnbuffTarget([&](Soldier*, Skill*, size_t ith, Soldier*) { entries.push_back(ith); }, true);
    // Round 1 gives the second entry, at offset 5. Round 2 would need stage 1, which neither entry
    // has, so it gives none.
    EXPECT_EQ(entries, round == 1 ? std::vector<size_t>{5} : std::vector<size_t>{});
    // The debuff of round 1 lasts 5000 ms and would still be on in round 2. Without this the last
    // check could not tell an old effect from a new one.
    foe->buff->Terminate(Ids::decAtkSpeed);
    sk->SkillHit(foe);
    EXPECT_FALSE(foe->buff->IsEnabled(Ids::decAtk));
    EXPECT_EQ(foe->buff->IsEnabled(Ids::decAtkSpeed), round == 1);
  }
}

TEST_F(SkillDelivery, APushOnATargetAlreadyPushedRollsNothingAndEnds) {
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 2}}});
  Soldier *me = u[0], *t = u[1];
  director->gaming = true;
  auto d = Data();
  d->damFactor = 1;
  auto sk = SkillOf(me, d);
  // The pointer leads into the skill's own parameters, so what is written through it is what
  // SkillHit reads below. A chance of 1 would make a push certain if it were rolled, so the
  // outcome does not hang on luck.
  Skill::SpecParam* p = sk->specParams->GetParam(-1);
  ASSERT_TRUE(p);
  p->hitType = Soldier::HitReactionType::Push;
  p->hitReactionP = 1;
  t->hitBySkillState = Soldier::HitBySkillState::Push;
  sk->SkillHit(t);
  EXPECT_EQ(t->hitBySkillState, Soldier::HitBySkillState::Stopped) << "the reaction ends at once";
}

TEST_F(SkillDelivery, ASecondSummonOfTheSameKindKillsTheFirst) {
  std::vector<Soldier*> u = Units({});
  Soldier* me = u[0];
  // Comes from the real unit data, so the test needs a warrior of this name there. It then becomes
  // the sole entry of the player's data, before the skill is made.
  std::shared_ptr<WarriorData> sum = director->GetWarriorData("zhaohuan_wusheng");
  ASSERT_TRUE(sum);
  director->playerData = {sum};
  director->gaming = true;
  auto d = Data();
  d->name = "wusheng";
  d->enbuffs = {SkillData::ENBUFF_TARGET_ME, Ids::summon, 0, 0};
  auto sk = SkillOf(me, d);
  ASSERT_TRUE(sk->specParams->Param().summonParam);
  std::vector<plat::SceneObject*> created;
  // DoSummon hands nothing back to the test, and the new unit may appear some frames later. The
  // creation message is how the test learns of it and gets its object.
  world.bus->Subscribe(MsgDef::Notify_SoldierCreate, MsgAction::Named(this, "created", [&](const plat::Value& v) {
                         if (auto* o = v.AsEngine<plat::SceneObject>()) created.push_back(o);
                       }));
  // No aim is given, so the place comes from the caster, who stands at the origin facing +y: 1 to
  // the right and 1 ahead make {1, 1}.
  sk->DoSummon({Skill::kNoPos, Skill::kNoPos});
  ASSERT_TRUE(StepUntil([&] { return created.size() == 1; }, 50));
  Soldier* first = created[0]->GetComponent<Soldier>();
  ASSERT_TRUE(first);
  EXPECT_NEAR(first->pos.x, 1, 1e-4f) << "in front and to the right of the caster";
  EXPECT_NEAR(first->pos.y, 1, 1e-4f);
  EXPECT_EQ(first->summonOwner.get(), me);
  sk->DoSummon({5, 5});
  ASSERT_TRUE(StepUntil([&] { return created.size() == 2; }, 50));
  EXPECT_FALSE(first->IsAlive()) << "the earlier summon of the kind dies";
  world.bus->Unsubscribe(MsgDef::Notify_SoldierCreate, MsgAction::Named(this, "created", [](const plat::Value&) {}));
}

}  // namespace

namespace {

class SkillProjectile : public SkillDelivery {
 protected:
  // A skill of the scope whose projectile is a cached effect that lives 3 s.
  std::shared_ptr<Skill> Flying(Soldier* owner, int32_t scope) {
    auto d = Data(scope);
    d->lockType = SkillData::LOCK_NEAREST;
    d->flySpeed = 10;
    auto sk = SkillOf(owner, d);
    // Set on the finished skill and not in its data. The life of 3 s is well above the flight
    // time: 8 units at a speed of 10 take about 0.8 s, so a shot is not lost to its effect running
    // out.
    sk->flyFxFullName = "fx_skill_wusheng_hit";
    sk->flyLifeSec = 3;
    return sk;
  }
};

TEST_F(SkillProjectile, AShotHitsItsTargetOutlivesItsReleaseButNeverLaunchesAfterIt) {
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 8}}});
  Soldier *me = u[0], *enemy = u[1];
  auto sk = Flying(me, SkillData::SCOPE_SINGLE);
  auto skillHits = [&] { return hits.BySkill(enemy, me); };
  struct Case {
    const char* what;
    float flyStart;
    int endAfterFrames;  // the release ends after this many frames (-1: it goes on)
    int want;
  } cases[] = {{"a plain shot", 0, -1, 1},
               {"a shot in flight when the release ends", 0, 3, 1},
               {"a launch delay that outlasts the release", 0.5f, 3, 0}};
  for (const Case& c : cases) {
    const int before = skillHits();
    sk->runningCnt = 1;
    // A frame is a thirtieth of a second, so the 90 frames below are 3 s. A release that ends
    // after 3 frames ends at 0.1 s: a shot without delay is then in the air and still hits, while
    // one waiting 0.5 s has not left and must not.
    me->StartCoroutine(sk->DoSkillFly(plat::LiveRef<Soldier>(enemy), enemy->pos, c.flyStart, 10, me->Round()));
    for (int f = 0; f < 90; ++f) {
      // Checked before the frame is stepped, so exactly endAfterFrames frames have run by then.
      // With -1 the test is never true and the release lasts through the loop.
      if (f == c.endAfterFrames) sk->runningCnt = 0;
      Step();
    }
    EXPECT_EQ(skillHits() - before, c.want) << c.what;
    sk->runningCnt = 0;
  }
  // Without a projectile effect nothing flies.
  sk->flyFxFullName = "no_such_fx";
  // The release is running again, so the missing effect is the one thing left that can stop the
  // shot. Sixty frames are 2 s, more than the flight would take.
  sk->runningCnt = 1;
  const int before = skillHits();
  me->StartCoroutine(sk->DoSkillFly(plat::LiveRef<Soldier>(enemy), enemy->pos, 0, 10, me->Round()));
  Step(60);
  EXPECT_EQ(skillHits(), before);
}

TEST_F(SkillProjectile, AHomingShotTurnsTowardsAMovingTarget) {
  std::vector<Soldier*> u = Units({{Camp::Black, {0, 8}}});
  Soldier *me = u[0], *enemy = u[1];
  auto sk = Flying(me, SkillData::SCOPE_FLY_SINGLE_TRACE);
  sk->runningCnt = 1;
  me->StartCoroutine(sk->DoSkillFly(plat::LiveRef<Soldier>(enemy), enemy->pos, 0, 10, me->Round()));
  // The target runs sideways at 3 per second; a straight shot at its first place would miss it.
  const bool hit = StepUntil(
      [&] {
        // The unit's battle position and its scene object are moved together, since nothing else
        // keeps them in step here. The battle plane's y is the scene's z.
        enemy->pos.x += 0.1f;
        enemy->sceneObject()->SetPosition({enemy->pos.x, 0, enemy->pos.y});
        return hits.BySkill(enemy, me) == 1;
      },
      80);
  EXPECT_TRUE(hit);
  // At 0.1 per frame this means that the target had moved for more than five frames when it was
  // hit, so the hit did not happen at its first place.
  EXPECT_GT(enemy->pos.x, 0.5f);
}

}  // namespace
