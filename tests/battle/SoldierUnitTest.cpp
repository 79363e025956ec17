// The battle unit over real parts: models, clips, weapons and tables of the packed sample content,
// the real model wrapper in the battle's slots, the director made by its class name, the physics
// stand-in and the frame driver in simulated time.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/HitListener.h"
#include "battle/ModelComponents.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/AABB2D.h"
#include "core/Circle2D.h"
#include "core/InitBehaviour.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Layers.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Audio.h"
#include "platform/media/Renderer.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"

namespace {

using LocalUtils::AdditionalMath::AABB2D;
using LocalUtils::AdditionalMath::Circle2D;

// The tests make units on top of BattleTest, either from content by name through Make or on bare
// scene objects through Soldier::Attach, and then read the unit's fields directly. The director
// carries the mode, the scripted level and the pool. The message bus and the recorded camera calls
// show what a unit did to its surroundings. Mode and quality have to be set before a unit is made
// when they decide something fixed at creation. gtest builds a new fixture object for each test,
// so members of the fixture do not carry over.
class SoldierUnit : public BattleTest {
 protected:
  // An unbound reference gives "(none)", so a missing bone shows up as a readable name mismatch
  // instead of a dereference of null.
  static std::string NameOf(const plat::LiveRef<plat::SceneObject>& o) { return o ? o->name() : std::string("(none)"); }
  static int Layer(const char* name) { return plat::Layers::NameToLayer(name); }
};

TEST_F(SoldierUnit, CreationBindsTheDefinitionTheTablesAndTheModel) {
  Soldier* gy = Make("guanyu", Camp::Red);
  ASSERT_TRUE(gy);
  plat::SceneObject* o = gy->sceneObject();
  EXPECT_EQ(o->name(), "guanyu");
  EXPECT_EQ(o->layer(), Layer("Body"));
  EXPECT_EQ(gy->country, 2) << "2 to the country index";
  EXPECT_EQ(gy->maxGrade, 3);
  EXPECT_EQ(gy->job, "daobing");
  EXPECT_FALSE(gy->isLongRange);
  EXPECT_FALSE(gy->isGirl);
  EXPECT_FALSE(gy->canPlayNormalHitAniMode) << "a player's general";
  EXPECT_EQ(gy->Hp(), 12000);
  ASSERT_TRUE(gy->fightData && gy->oriFightData);
  // This compares the two pointers, not their contents: a change made to fightData during battle
  // must not reach the original figures.
  EXPECT_NE(gy->fightData, gy->oriFightData) << "two separate records";
  EXPECT_EQ(gy->renderQueue, 2000);
  EXPECT_TRUE(gy->steer && gy->skills && gy->buff && gy->dubManager);
  EXPECT_EQ(gy->skills->allSkill.size(), 2u);
  EXPECT_EQ(gy->buff->buffPool.size(), 52u);
  // One harmful and one helpful buff are checked, so a table that gave both the same IsDebuff
  // value would fail.
  EXPECT_TRUE(gy->buff->Get(SkillData::BuffIds::stun)->IsDebuff);
  EXPECT_FALSE(gy->buff->Get(SkillData::BuffIds::incAtk)->IsDebuff);

  // The character controller stands on the ground with the definition's measures.
  ASSERT_TRUE(gy->cc);
  // A centre at height 1 with a height of 2 spans 0 to 2, so the foot of the capsule is on the
  // ground, and midHeight below is that same centre height.
  EXPECT_EQ(gy->cc->center, (plat::Vec3{0, 1, 0}));
  EXPECT_EQ(gy->cc->height, 2.0f);
  EXPECT_EQ(gy->cc->radius, 0.8f);
  EXPECT_EQ(gy->midHeight, 1.0f);

  // The right-hand weapon from its row, on the weapon layer of the unit's body layer, with a
  // collider (a melee unit) that starts switched off.
  ASSERT_TRUE(gy->rightWeapon);
  EXPECT_FALSE(gy->leftWeapon);
  EXPECT_EQ(gy->rightWeaponName, "weapon_qinglong");
  EXPECT_EQ(gy->rightWeapon->sceneObject()->parent(), gy->rightWeaponPivot.get());
  EXPECT_EQ(gy->rightWeapon->sceneObject()->layer(), Layer("Weapon"));
  EXPECT_EQ(gy->rightWeapon->Owner(), gy);
  ASSERT_TRUE(gy->rightWeapon->collider());
  // The disabled state is checked before EnableWeaponCollision is called; the other way round, a
  // collider that was on from the start would go unnoticed.
  EXPECT_FALSE(gy->rightWeapon->collider()->enabled());
  gy->EnableWeaponCollision(true);
  EXPECT_TRUE(gy->rightWeapon->collider()->enabled());

  // The three audio channels by priority, and the subscription to main-skill sounding.
  std::vector<int> priorities;
  for (plat::AudioSource* a : o->GetComponents<plat::AudioSource>()) priorities.push_back(a->priority);
  // Comparing whole vectors fixes the number of channels and their order on the object as well as
  // the values.
  EXPECT_EQ(priorities, (std::vector<int>{60, 200, 0}));
  // Exactly one listener is expected, so a unit that subscribed twice during creation would be
  // caught too.
  EXPECT_EQ(world.bus->ListenerCount(MsgDef::Notify_MainSkillSounding), 1u);

  // A ranged unit of the enemy's camp: its layers, no weapon collider, and hurt clips allowed.
  Soldier* archer = Make("soldier_gongbing", Camp::Black);
  ASSERT_TRUE(archer);
  EXPECT_TRUE(archer->isLongRange);
  EXPECT_TRUE(archer->isGirl) << "the \"isgirl\" cell above 0";
  EXPECT_TRUE(archer->canPlayNormalHitAniMode);
  // The Black camp uses the layer names ending in 1, against plain "Body" and "Weapon" for the Red
  // unit above.
  EXPECT_EQ(archer->sceneObject()->layer(), Layer("Body1"));
  ASSERT_TRUE(archer->rightWeapon);
  EXPECT_EQ(archer->rightWeapon->sceneObject()->layer(), Layer("Weapon1"));
  EXPECT_EQ(archer->rightWeapon->sceneObject()->GetComponent<plat::Collider>(), nullptr);
  EXPECT_EQ(archer->RangeFlySpeed(), 12.0f);
  EXPECT_EQ(archer->RangeFlySpeedY(), 3.0f);

  // Hurt clips are never played by anyone in the arenas.
  for (Mode m : {Mode::PVP, Mode::PVE_LIEZHUAN, Mode::PVP_TONGTIAN}) {
    // The mode goes in before Make because the flag is settled during creation. The archer above,
    // of the same camp, had it true under the fixture's own mode, so the mode makes the difference
    // here.
    director->mode = m;
    Soldier* s = Make("soldier_daobing", Camp::Black);
    ASSERT_TRUE(s);
    EXPECT_FALSE(s->canPlayNormalHitAniMode) << static_cast<int>(m);
  }
}

TEST_F(SoldierUnit, AttackCountsAndWindowsFollowTheJobColumns) {
  // A row describes either a ranged unit, with one start time per attack, or a melee unit, with
  // one window per attack. guanyu has count 2 and two windows, caocao has count 4 and four start
  // times, and zhangfei has neither.
  struct Case {
    const char* name;
    int32_t count;
    std::vector<float> rangeStart;
    // Only points 1 and 2 of the four in a window are compared. The first guanyu window gives 9/30
    // = 0.3 and 15/30 = 0.5. The comparison is exact, so the fractions are written as divisions by
    // 30 rather than as rounded decimals.
    std::vector<std::vector<float>> windows;  // the inner boundaries of each melee window
  } cases[] = {
      {"guanyu", 2, {}, {{9.0f / 30, 15.0f / 30}, {12.0f / 30, 18.0f / 30}}},  // attacks 1 and 2 only
      {"liubei", 1, {0.5f}, {}},                                             // the archers' job
      {"caocao", 4, {6.0f / 30, 8.0f / 30, 10.0f / 30, 12.0f / 30}, {}},  // given a shot speed below
      {"soldier_gongbing", 1, {0.5f}, {}},
      {"zhangfei", 0, {}, {}},  // a row without attack columns
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Soldier* s = nullptr;
    if (std::string(c.name) == "zhangfei") {
      s = Make(Definition("zhangfei", WarriorData::FLAG_WUJIANG), Camp::Red);
    } else if (std::string(c.name) == "caocao") {
      std::shared_ptr<WarriorData> sample = director->GetWarriorData("caocao");
      ASSERT_TRUE(sample);
      // The record is copied by value, so the shot speed set below stays in this copy and the
      // director's own record for "caocao" is untouched.
      WarriorData shooter = *sample;
      // The speed has to be in the definition before Make. With it the unit is expected to have
      // four shot start times and no melee windows.
      shooter.rangeSpeed1 = 8;
      s = Make(shooter, Camp::Red);
    } else {
      s = Make(c.name, Camp::Red);
    }
    ASSERT_TRUE(s);
    EXPECT_EQ(s->totalAtkCnt, c.count);
    EXPECT_EQ(s->rangeStart, c.rangeStart);
    // The size is asserted before the loop because the loop indexes meleeTest by the expected
    // windows; for ranged rows both are empty and the loop does not run.
    ASSERT_EQ(s->meleeTest.size(), c.windows.size());
    for (size_t i = 0; i < c.windows.size(); ++i) {
      ASSERT_EQ(s->meleeTest[i].points.size(), 4u);
      EXPECT_EQ(s->meleeTest[i].points[1], c.windows[i][0]);
      EXPECT_EQ(s->meleeTest[i].points[2], c.windows[i][1]);
    }
  }
}

TEST_F(SoldierUnit, ClipsBonesAndSecondsPerAttack) {
  Soldier* gy = Make("guanyu", Camp::Red);
  ASSERT_TRUE(gy);
  // 17 default clips in the column order of the job's state table, each with its effect; the
  // unit's "actor_res" row replaces the effects of clips 0 and 16 and gives clip 0 its hand effect.
  // Its first skill's "skill_res" row adds its action (20) and preparation (30) clips.
  EXPECT_EQ(gy->aniDict.size(), 19u);
  EXPECT_EQ(gy->GetAniInfo(20)->aniName, "daobing_atkAll");
  EXPECT_EQ(gy->GetAniInfo(30)->aniName, "daobing_prepare");
  EXPECT_EQ(gy->GetAniInfo(6)->aniName, "daobing_stand");
  // The attack clips are not adjacent: ids 0, 1 and 2 are followed by 16 for the fourth attack,
  // which is why the mean below takes those four ids.
  EXPECT_EQ(gy->GetAniInfo(16)->aniName, "daobing_atk4");
  EXPECT_TRUE(gy->GetAniInfo(13)->state) << "cached clips are bound with their states";
  EXPECT_EQ(gy->GetAniInfo(0)->fxName, "fx_guanyu_atk1");
  EXPECT_EQ(gy->GetAniInfo(0)->subFxName, "fx_guanyu_atk1_hand");
  // Clip 1 keeps the effect of the job, while clips 0 and 16 carry the unit's own; this shows that
  // the override works per clip and does not replace the whole set.
  EXPECT_EQ(gy->GetAniInfo(1)->fxName, "fx_daobing_atk2");
  EXPECT_EQ(gy->GetAniInfo(16)->fxName, "fx_guanyu_atk4");
  EXPECT_EQ(gy->GetAniInfo(1)->subFxName, "");
  // The slots cover ids 0 to 16 only, although aniDict has 19 entries: the skill clips 20 and 30
  // lie beyond this vector and must not be used as an index into it.
  EXPECT_EQ(gy->actSounds.size(), 17u) << "one action sound slot per clip id";
  EXPECT_EQ(gy->hitSounds.size(), 4u);
  // Melee: 2 x the mean of clips 0, 1, 2 and 16 (1, 0.8, 1.2, 1 s), above the attack interval 1.2.
  EXPECT_FLOAT_EQ(gy->secPerAtk, 2.0f);
  // Ranged: clip 0 alone (0.6 s) gives 1.2, below the interval 1.6, which wins.
  Soldier* archer = Make("soldier_gongbing", Camp::Red);
  EXPECT_FLOAT_EQ(archer->secPerAtk, 1.6f);

  // A state table that names 16 clips binds none.
  Soldier* zf = Make(Definition("zhangfei", WarriorData::FLAG_WUJIANG), Camp::Red);
  ASSERT_TRUE(zf);
  // Binding is all or nothing: 16 names against the 17 expected leave the dictionary empty and
  // write a log line, but the unit itself is still created.
  EXPECT_TRUE(zf->aniDict.empty());
  EXPECT_TRUE(log().Contains("Default Animation unmatched. 16 soldier: zhangfei"));

  // Bones in walk order; the walk stops at the 10th match with a whole-body mesh (guanyu) and at
  // the 11th with head and body meshes (zhangfei), so the decoys after them are never bound.
  for (Soldier* s : {gy, zf}) {
    // zhangfei has no clips at this point, so the loop also shows that binding bones does not
    // depend on binding clips.
    SCOPED_TRACE(s->sceneObject()->name());
    EXPECT_EQ(NameOf(s->waist), "Bip01 Spine");
    EXPECT_EQ(NameOf(s->chest), "Bip01 Spine1");
    EXPECT_EQ(NameOf(s->top), "Bip01 Head");
    EXPECT_EQ(NameOf(s->leftShoulder), "ShoulderL");
    EXPECT_EQ(NameOf(s->rightForearm), "Bip01 R Forearm");
    EXPECT_EQ(NameOf(s->leftWeaponPivot), "PropL");
    EXPECT_EQ(NameOf(s->leftHand), "Bip01 L Hand");
    EXPECT_EQ(NameOf(s->rightHand), "Bip01 R Hand");
    EXPECT_EQ(s->ShootPivot(), s->rightWeaponPivot.get());
  }
  // The nine bones and pivots checked above plus one mesh make the 10 matches of guanyu; with a
  // head and a body mesh zhangfei comes to 11. A whole-body mesh therefore goes with an empty
  // headMat.
  EXPECT_EQ(NameOf(gy->allMat), "guanyu_all");
  EXPECT_FALSE(gy->headMat);
  EXPECT_EQ(NameOf(zf->headMat), "zf_head");
  EXPECT_EQ(NameOf(zf->bodyMat), "zf_body");

  // Jobs 60 and 61 bind their six own clips; job 200 binds nothing.
  plat::SceneObject* plain = plat::SceneObject::Create("plain");
  Soldier* s60 = Soldier::Attach(Definition("shashi", 0), Camp::Black, plain);
  EXPECT_EQ(s60->job, "job60");
  ASSERT_EQ(s60->aniDict.size(), 6u);
  EXPECT_EQ(s60->GetAniInfo(2)->aniName, "job60_die1");
  EXPECT_EQ(s60->GetAniInfo(5)->aniName, "job60_hit3_a");
  Soldier* door = Soldier::Attach(Definition("door_city", WarriorData::FLAG_DEF_TARGET), Camp::Black,
                                  plat::SceneObject::Create("gate"));
  EXPECT_TRUE(door->aniDict.empty());
}

TEST_F(SoldierUnit, EachKindGetsItsHitReceiverReachAndController) {
  // The flag alone tells the rows apart. A reach of 0 also stands for the strategist and the
  // therion, and for them the reach shape is not checked at all.
  struct Case {
    const char* what;
    int32_t flag;
    bool listener, box, controllerOn;
    float reach;  // the reach circle's radius; 0 for the door's box
  } cases[] = {
      {"a plain soldier", 0, true, false, true, 0.7f},
      {"a flagged unit", WarriorData::FLAG_SUMMON, true, false, true, 0.5f},
      {"a door", WarriorData::FLAG_DEF_TARGET, true, true, true, 0},
      {"a strategist", WarriorData::FLAG_WISE, false, false, false, 0},
      {"a therion", WarriorData::FLAG_THERION, false, false, true, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    plat::SceneObject* o = plat::SceneObject::Create("unit");
    // The object is moved off the origin before Attach, so a position that left the object out
    // would show. For the door, the box centre (0, 0) on the ground plus (4, 7) gives the pos (4,
    // 7) expected below.
    o->SetPosition({4, 0, 7});
    Soldier* s = Soldier::Attach(Definition("unit", c.flag), Camp::Black, o);
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cc->enabled(), c.controllerOn);
    EXPECT_EQ(static_cast<bool>(s->hitListener), c.listener);
    if (c.listener) {
      plat::SceneObject* l = s->hitListener->sceneObject();
      EXPECT_EQ(l->name(), "hitListener");
      EXPECT_EQ(l->parent(), o);
      EXPECT_EQ(l->layer(), Layer("SBody1"));
      EXPECT_EQ(s->hitListener->soldier.get(), s);
      auto* body = l->GetComponent<plat::Rigidbody>();
      ASSERT_TRUE(body);
      // A kinematic body without gravity is not moved by the simulation, so the listener stays
      // with the unit it is parented to.
      EXPECT_TRUE(body->isKinematic);
      EXPECT_FALSE(body->useGravity);
      EXPECT_EQ(body->mass, 70.0f);
      if (c.box) {
        auto* box = l->GetComponent<plat::BoxCollider>();
        ASSERT_TRUE(box);
        EXPECT_TRUE(box->isTrigger);
        EXPECT_EQ(box->center, (plat::Vec3{0, 2.76f, 0}));
        EXPECT_EQ(box->size, (plat::Vec3{10.78f, 6, 3.55f}));
        // The cast yields null for a different shape, so it checks that a door reaches by box and
        // not by circle. The half extents come from the x and z sizes; the height of 6 plays no
        // part on the ground plane.
        auto* reach = dynamic_cast<AABB2D*>(s->inRangeBox.get());
        ASSERT_TRUE(reach);
        EXPECT_EQ(reach->half, (plat::Vec2{10.78f / 2, 3.55f / 2}));
        EXPECT_EQ(s->pos, (plat::Vec2{4, 7})) << "the box centre on the ground plus the box object's position";
      } else {
        auto* capsule = l->GetComponent<plat::CapsuleCollider>();
        ASSERT_TRUE(capsule);
        EXPECT_TRUE(capsule->isTrigger);
        EXPECT_EQ(capsule->center, (plat::Vec3{0, 1, 0}));
        EXPECT_FLOAT_EQ(capsule->height, 2.4f);
        // The hit capsule has radius 0.7 for both capsule rows, while the reach circle is 0.7 for
        // the plain soldier and 0.5 for the flagged unit. The two sizes are separate and must not
        // be derived from each other.
        EXPECT_FLOAT_EQ(capsule->radius, 0.7f);
      }
    }
    if (c.reach > 0) {
      auto* reach = dynamic_cast<Circle2D*>(s->inRangeBox.get());
      ASSERT_TRUE(reach);
      EXPECT_FLOAT_EQ(reach->radius, c.reach);
    }
    // A therion's controller remains enabled but has no extent, unlike the strategist's, which is
    // switched off.
    if (c.flag == WarriorData::FLAG_THERION) {
      EXPECT_EQ(s->cc->height, 0.0f);
      EXPECT_EQ(s->cc->radius, 0.0f);
      EXPECT_EQ(s->cc->center, (plat::Vec3{}));
    }
  }
}

TEST_F(SoldierUnit, BossesScaleByModeScriptedLevelAndKind) {
  // The rows vary flag, mode, scripted level and name, because the scale depends on their
  // combination. With reachScaled false the attack range stays at the definition's 2 even when the
  // body grows.
  struct Case {
    const char* what;
    const char* name;
    int32_t flag;
    Mode mode;
    int32_t specId;
    plat::Vec3 scale;
    bool reachScaled;
  } cases[] = {
      {"a general", "gen", WarriorData::FLAG_WUJIANG, Mode::PVE, 0, {1, 1, 1}, true},
      {"a main boss", "caocao", WarriorData::FLAG_MAIN_BOSS, Mode::PVE, 0, {1.2f, 1.2f, 1.2f}, true},
      {"a main boss that is an object", "caocao", WarriorData::FLAG_MAIN_BOSS | WarriorData::FLAG_OBJECT, Mode::PVE, 0,
       {1, 1, 1}, true},
      {"a world boss with its row", "caocao", WarriorData::FLAG_MAIN_BOSS, Mode::PVE_WORLDBOSS, 0, {2, 2.5f, 2}, false},
      {"the limited world boss too", "caocao", WarriorData::FLAG_WORLD_BOSS, Mode::PVE_LIMIT_WORLDBOSS, 0, {2, 2.5f, 2},
       false},
      {"a world boss without a row", "gen", WarriorData::FLAG_MAIN_BOSS, Mode::PVE_WORLDBOSS, 0, {1, 1, 1}, false},
      {"a boss of scripted level 1", "zhangjiao_boss", WarriorData::FLAG_MAIN_BOSS, Mode::PVE, 1, {2.5f, 2.5f, 2.5f},
       false},
      {"scripted level 1 without boss in the name", "zhangjiao", WarriorData::FLAG_MAIN_BOSS, Mode::PVE, 1,
       {1.2f, 1.2f, 1.2f}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Mode and scripted level are both written for every row, since the director is shared by the
    // rows and a value left from the row before would change the scale.
    director->mode = c.mode;
    director->specId = c.specId;
    trace.cameraCalls.clear();
    Soldier* s = Soldier::Attach(Definition(c.name, c.flag, 2, 0.5f), Camp::Black, plat::SceneObject::Create(c.name));
    ASSERT_TRUE(s);
    EXPECT_EQ(s->sceneObject()->localScale(), c.scale);
    EXPECT_EQ(s->localScale, c.scale);
    // Ground sizes use the mean of x and z, heights use y. For the world boss (2, 2.5, 2) the mean
    // is 2, so the body radius is 0.5 x 2 = 1, midHeight is 2.5 and the range stays 2. For a main
    // boss at 1.2 they are 0.6, 1.2 and 2.4.
    const float mean = (c.scale.x + c.scale.z) / 2;
    EXPECT_FLOAT_EQ(s->bodyRadius, 0.5f * mean);
    EXPECT_FLOAT_EQ(s->midHeight, c.scale.y);
    EXPECT_FLOAT_EQ(s->atkRange, c.reachScaled ? 2 * mean : 2);
    EXPECT_FALSE(s->canPlayNormalHitAniMode);
    auto* reach = dynamic_cast<Circle2D*>(s->inRangeBox.get());
    ASSERT_TRUE(reach);
    EXPECT_FLOAT_EQ(reach->radius, s->bodyRadius);
    // The hit capsule takes the radius before scaling (its object is scaled with the unit).
    EXPECT_FLOAT_EQ(s->hitListener->sceneObject()->GetComponent<plat::CapsuleCollider>()->radius, 0.7f);
  }
  // The world boss's row gives the camera its focus length; the camera is a recorded seam.
  director->mode = Mode::PVE_WORLDBOSS;
  // World boss rows ran in the loop above, so the record is emptied to make the single expected
  // call belong to the Attach that follows.
  trace.cameraCalls.clear();
  Soldier::Attach(Definition("caocao", WarriorData::FLAG_MAIN_BOSS), Camp::Black, plat::SceneObject::Create("b"));
  ASSERT_EQ(trace.cameraCalls.size(), 1u);
  EXPECT_EQ(trace.cameraCalls[0].what, "BattleCamera.WorldBossFocusLength");
  EXPECT_EQ(trace.cameraCalls[0].value, 18.0f);
}

TEST_F(SoldierUnit, PropertiesClampReadAndWriteAsTheUnitRules) {
  Soldier* s = Soldier::Attach(Definition("unit", 0), Camp::Red, plat::SceneObject::Create("unit"));
  // The range is 0 to 8. The third figure is the raw field after speed() has been called, so the
  // two checks in the loop must stay in this order.
  struct Speed {
    float stored, read, after;
  } speeds[] = {{9, 8, 8}, {-1, 0, 0}, {5, 5, 5}, {8, 8, 8}};
  for (const Speed& c : speeds) {
    SCOPED_TRACE(c.stored);
    s->SetSpeed(c.stored);
    EXPECT_EQ(s->speed(), c.read);
    EXPECT_EQ(s->_speed, c.after) << "a value out of range is stored back clamped";
  }
  struct Factor {
    float stored, read;
  } factors[] = {{3, 2}, {0.1f, 0.5f}, {1.5f, 1.5f}};
  for (const Factor& c : factors) {
    SCOPED_TRACE(c.stored);
    // The factor reads within 0.5 to 2, but unlike the speed the raw field keeps what was set:
    // after storing 3, code that reads _atkSpeedFactor directly gets 3, not 2.
    s->SetAtkSpeedFactor(c.stored);
    EXPECT_EQ(s->atkSpeedFactor(), c.read);
    EXPECT_EQ(s->_atkSpeedFactor, c.stored) << "reading leaves the stored factor";
  }
  // Place clamps and stores the speed, faces the motion and sets the velocity.
  s->SetSpeed(12);
  // The stored 12 becomes 8, and the direction (0, -1) gives the velocity (0, -8). The second
  // ground coordinate maps to world z, so pos (1.5, -3) is the world position (1.5, 0, -3).
  s->Place(1.5f, -3, {0, -1});
  EXPECT_EQ(s->pos, (plat::Vec2{1.5f, -3}));
  EXPECT_EQ(s->laneX, 1.5f);
  EXPECT_EQ(s->sceneObject()->position(), (plat::Vec3{1.5f, 0, -3}));
  EXPECT_NEAR(s->sceneObject()->forward().z, -1, 1e-5);
  EXPECT_EQ(s->_speed, 8.0f);
  EXPECT_EQ(s->vel, (plat::Vec2{0, -8}));

  // Life figures.
  s->fightData->totalLife = 0;
  s->fightData->life = 250;
  EXPECT_EQ(s->TotalLife(), 250) << "life when totalLife is 0";
  EXPECT_FLOAT_EQ(s->leftHpRate(), 0.25f);
  EXPECT_EQ(s->StartLife(), 1000);
  // This relies on the pos (1.5, -3) left by Place. Being 0.05 off on both axes still counts as in
  // place, while 0.2 off on x does not.
  s->defPos = {1.55f, -3.05f};
  EXPECT_TRUE(s->IsInDefPos());
  s->defPos = {1.7f, -3};
  EXPECT_FALSE(s->IsInDefPos());
  EXPECT_EQ(s->GetSummonPrefix("wusheng"), "zhaohuan_wusheng");

  // Moving like a player: every unit in PVP, else by kind.
  struct Move {
    int32_t flag;
    Mode mode;
    bool asPlayer;
  } moves[] = {{0, Mode::PVP, true}, {0, Mode::PVE, false}, {WarriorData::FLAG_WUJIANG, Mode::PVE, true},
               {WarriorData::FLAG_MOVE_AS_PLAYER, Mode::PVE_DEF, true}};
  // One unit serves for all rows because MoveAsPlayer looks at the flag and the mode when it is
  // called, not at creation.
  for (const Move& c : moves) {
    director->mode = c.mode;
    s->flag = c.flag;
    EXPECT_EQ(s->MoveAsPlayer(), c.asPlayer) << c.flag << " in " << static_cast<int>(c.mode);
  }
  s->flag = WarriorData::FLAG_MAIN_BOSS | WarriorData::FLAG_OBJECT;
  // The object bit does not take away the boss status, even though in the scaling test it keeps
  // such a boss at scale 1.
  EXPECT_TRUE(s->IsBoss());
  EXPECT_FALSE(s->IsWujiang()) << "an object is never a general";
}

TEST_F(SoldierUnit, GradesRiseByOneOrByTheStepUpToTheHighestAndAnnounceThemselves) {
  std::vector<int32_t> ups;
  int clears = 0;
  world.bus->Subscribe(MsgDef::Notify_GradeUp,
                       MsgAction::Named(this, "up", [&](const plat::Value& v) { ups.push_back(v.AsInt32()); }));
  world.bus->Subscribe(MsgDef::Notify_GradeClear, MsgAction::Named(this, "clear", [&](const plat::Value&) { ++clears; }));
  Soldier* s = Soldier::Attach(Definition("unit", 1), Camp::Red, plat::SceneObject::Create("unit"));
  // A step of 0 counts as 1, so 0 + 0 of 2 gives 1. Larger steps stop at the maximum: 1 + 3 of 2
  // gives 2. A unit already at the maximum stays there and sends nothing.
  struct Case {
    int32_t grade, maxGrade, up, want;
    bool announced;
  } cases[] = {{0, 2, 0, 1, true}, {0, 2, 1, 1, true}, {0, 5, 3, 3, true}, {1, 2, 3, 2, true}, {2, 2, 1, 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.grade << " + " << c.up << " of " << c.maxGrade);
    ups.clear();
    s->grade = c.grade;
    s->maxGrade = c.maxGrade;
    s->GradeUp(c.up);
    EXPECT_EQ(s->grade, c.want);
    if (c.announced) {
      EXPECT_EQ(s->skills->nowGrade, c.want) << "the skills take the new grade";
    }
    // Comparing the whole list checks that the message goes out once, and that it carries the
    // grade reached rather than the step: 1 + 3 of 2 announces 2.
    EXPECT_EQ(ups, c.announced ? std::vector<int32_t>{c.want} : std::vector<int32_t>{});
  }
  s->GradeClear();
  EXPECT_EQ(s->grade, 0);
  EXPECT_EQ(s->skills->nowGrade, 0);
  EXPECT_EQ(clears, 1);
}

TEST_F(SoldierUnit, IdsAreConsecutiveAndTheDirectorsPoolRevivesByNameAndCamp) {
  Soldier* a = Make("soldier_daobing", Camp::Black);
  Soldier* b = Make("soldier_daobing", Camp::Black);
  ASSERT_TRUE(a && b);
  EXPECT_EQ(b->soldierId, a->soldierId + 1);

  // A life's figures, then death: the director pools the unit.
  a->killCnt = 3;
  a->totalDam = 900;
  a->normalDam = 400;
  a->totaltreatment = 120;
  a->skills->skillTotalDam = {100, 200, 0};
  a->round = 7;
  a->started = true;
  // and the state of that life: attackers locked on it, flags, its attack and its targets
  a->lockCnt = 4;
  a->isSkilling = a->isForcing = a->hitByAtkAning = a->isMoveSlow = true;
  a->attackId = 2;
  a->atkState = Soldier::AttackState::Attacking;
  a->_atkSpeedFactor = 1.7f;
  a->hitBySkillState = Soldier::HitBySkillState::Push;
  a->freezeCnt = 2;
  a->peaceTime = 5;
  a->otherSkillSounding = 1;
  a->moveState = Soldier::MoveState::Seek;
  a->attacker = b;
  a->lockTarget = b;
  // The life goes to 0 first, so that the unit is handed to the pool as a dead one.
  a->fightData->life = 0;
  director->Cache(a);
  EXPECT_FALSE(a->sceneObject()->activeSelf());
  EXPECT_EQ(a->sceneObject()->parent(), nullptr);
  EXPECT_EQ(a->round, 0);
  EXPECT_FALSE(a->skills->HasSkill()) << "the state clear drops the skills";
  // A pooled unit has its controller and hit collider off and its subscription removed, so it
  // takes no part in the battle while it waits.
  EXPECT_FALSE(a->cc->enabled());
  EXPECT_FALSE(a->hitListener->sceneObject()->GetComponent<plat::Collider>()->enabled());
  EXPECT_EQ(world.bus->ListenerCount(MsgDef::Notify_MainSkillSounding), 1u) << "only b still listens";

  // The other camp gets a new unit; the same name and camp gets the pooled one, with a new id and
  // every figure of the earlier life zeroed.
  Soldier* red = Make("soldier_daobing", Camp::Red);
  ASSERT_TRUE(red);
  EXPECT_NE(red, a);
  EXPECT_EQ(red->soldierId, b->soldierId + 1);
  Soldier* again = Make("soldier_daobing", Camp::Black);
  // The same pointer is expected, so code that kept a pointer to the dead unit now sees the
  // revived one; the changed soldierId is what tells the two lives apart.
  ASSERT_EQ(again, a);
  EXPECT_EQ(a->soldierId, red->soldierId + 1);
  EXPECT_EQ(a->Hp(), 1500);
  EXPECT_FALSE(a->started);
  EXPECT_EQ(a->lockCnt, 0) << "no attacker of the earlier life is counted";
  EXPECT_FALSE(a->isSkilling || a->isForcing || a->hitByAtkAning || a->isMoveSlow);
  EXPECT_EQ(a->attackId, 0);
  EXPECT_EQ(a->atkState, Soldier::AttackState::Stopped);
  EXPECT_EQ(a->_atkSpeedFactor, 1);
  EXPECT_EQ(a->hitBySkillState, Soldier::HitBySkillState::Stopped);
  EXPECT_EQ(a->freezeCnt, 0);
  EXPECT_EQ(a->peaceTime, 0);
  EXPECT_EQ(a->otherSkillSounding, 0);
  EXPECT_EQ(a->moveState, Soldier::MoveState::NotInMove);
  // Both references pointed at b, which is still alive, so they are empty because the reset
  // cleared them and not because their target went away.
  EXPECT_FALSE(a->attacker);
  EXPECT_FALSE(a->lockTarget);
  EXPECT_EQ(a->killCnt, 0);
  EXPECT_EQ(a->totalDam, 0);
  EXPECT_EQ(a->normalDam, 0);
  EXPECT_EQ(a->totaltreatment, 0);
  EXPECT_EQ(a->GetSkillDamage(), (std::vector<int64_t>{0, 0, 0}));
  EXPECT_EQ(a->skills->allSkill.size(), 1u) << "reloaded from the definition";
  EXPECT_TRUE(a->cc->enabled());
  EXPECT_TRUE(a->hitListener->sceneObject()->GetComponent<plat::Collider>()->enabled());
  // The listeners are b, red and the revived a; the revival subscribes again exactly once.
  EXPECT_EQ(world.bus->ListenerCount(MsgDef::Notify_MainSkillSounding), 3u);
  // The pool is empty again.
  EXPECT_EQ(director->LoadCache("soldier_daobing", Camp::Black), nullptr);
}

TEST_F(SoldierUnit, ClearingAUnitThatHoldsTheSkillSlowMotionEndsItAndItsHighlightAndCloseUp) {
  Soldier* gy = Make("guanyu", Camp::Red);
  Soldier* other = Make("liubei", Camp::Red);
  ASSERT_TRUE(gy && other);
  // The scale is set away from the original so that the return to (1, 1, 1) can be seen after the
  // clear.
  gy->sceneObject()->SetLocalScale({3, 3, 3});
  gy->attacker = other;
  gy->moveState = Soldier::MoveState::Forward;
  director->SkillSlow().SlowOne();
  director->SkillHighlight().Enable(gy, LevelBehaviour::Highlight::Type::Release);
  // The material is fetched once and read again after the clear, so the check is that the same
  // material returns from intensity 5 to 1.
  auto* material = gy->allMat->GetComponent<plat::Renderer>()->material().get();
  EXPECT_FLOAT_EQ(material->GetFloat("_LocalIntensity"), 5);

  // LastSlow names the unit that holds the slow motion, and a clear ends it only for that unit.
  // Here the count stays at 1 and the camera is not called, yet gy's own highlight, scale,
  // attacker and move state are still reset.
  director->LastSlow = other;  // another unit's slow motion: left alone
  gy->ClearState();
  EXPECT_EQ(director->SkillSlow().ScaleCnt(), 1);
  EXPECT_TRUE(trace.cameraCalls.empty());
  EXPECT_EQ(gy->sceneObject()->localScale(), (plat::Vec3{1, 1, 1})) << "back to the scale it was given";
  EXPECT_FLOAT_EQ(material->GetFloat("_LocalIntensity"), 1);
  EXPECT_FALSE(gy->attacker);
  EXPECT_EQ(gy->moveState, Soldier::MoveState::NotInMove);

  // The first clear already ended the highlight, so it is enabled again to let the second clear
  // end it together with the slow motion.
  director->SkillHighlight().Enable(gy, LevelBehaviour::Highlight::Type::Release);
  director->LastSlow = gy;
  gy->ClearState();
  EXPECT_FALSE(director->LastSlow);
  // The count must get back to 0 along with the time scale of 1, otherwise simulated time would go
  // on running slowly after the unit that slowed it was cleared.
  EXPECT_EQ(director->SkillSlow().ScaleCnt(), 0);
  EXPECT_EQ(plat::Engine::Current().clock().timeScale(), 1.0f);
  EXPECT_EQ(director->SkillHighlight().cnt, 0);
  ASSERT_EQ(trace.cameraCalls.size(), 1u);
  EXPECT_EQ(trace.cameraCalls[0].what, "BattleCamera.StopCloseup");
  EXPECT_EQ(trace.cameraCalls[0].target.get(), gy->sceneObject());
  EXPECT_FLOAT_EQ(trace.cameraCalls[0].value, 0.1f);
}

TEST_F(SoldierUnit, TheUpdateWaitsForTheStartAndPutsTheModelBackOnTheGround) {
  // Begin(false) leaves the unit unstarted, so the frames before StartSoldier show that an update
  // without a start changes nothing.
  std::vector<Soldier*> units = Field().Unit(Camp::Red, "guanyu", {0, 0}).Begin(false).Build();
  ASSERT_TRUE(units[0]);
  Soldier* s = units[0];
  plat::SceneObject* o = s->sceneObject();
  o->SetPosition({0, 2, 0});
  Step(5);
  EXPECT_EQ(o->position().y, 2.0f) << "nothing before Begin";
  director->StartSoldier(s);
  EXPECT_TRUE(StepUntil([&] { return o->position().y == 0; }, 10));
  // Only the height is corrected; the unit does not drift sideways while it is put back on the
  // ground.
  EXPECT_EQ(o->position().x, 0.0f);
  // Without life nothing runs.
  s->fightData->life = 0;
  o->SetPosition({0, 2, 0});
  Step(5);
  EXPECT_EQ(o->position().y, 2.0f);
}

TEST_F(SoldierUnit, AShadowSwitchedOffByTheQualitySettingStaysHiddenUntilShown) {
  Soldier* gy = Make("guanyu", Camp::Red);
  ASSERT_TRUE(gy && gy->planeShadow) << "actor shadows are on at graphics level 2";
  PlaneShadow* shadow = gy->planeShadow.get();
  EXPECT_EQ(shadow->height, 0.03f);
  EXPECT_EQ(shadow->pivot.get(), gy->chest.get());
  plat::SceneObject* plane = shadow->shadow.get();
  ASSERT_TRUE(plane);
  EXPECT_EQ(plane->parent(), gy->sceneObject());
  gy->Place(2, 5, {0, 1});
  Step();
  // The plane takes x and z from the chest bone and its height from the shadow's own 0.03, not
  // from the bone.
  EXPECT_EQ(plane->position(), (plat::Vec3{2, 0.03f, 5}));

  testing_support::BattleContent::Quality(0);
  Step();
  EXPECT_TRUE(shadow->hide);
  EXPECT_FALSE(plane->activeSelf());
  testing_support::BattleContent::Quality(2);
  Step(3);
  // Hiding happens by itself when the quality drops, but showing needs an explicit Show, so code
  // that raises the quality has to call it for shadows that were hidden.
  EXPECT_FALSE(plane->activeSelf()) << "the setting alone does not bring it back";
  shadow->Show();
  EXPECT_TRUE(plane->activeSelf());

  // With actor shadows off a unit gets none, and a revived unit drops the one it had.
  testing_support::BattleContent::Quality(0);
  EXPECT_FALSE(Make("liubei", Camp::Red)->planeShadow);
  gy->fightData->life = 0;
  director->Cache(gy);
  ASSERT_EQ(Make("guanyu", Camp::Red), gy);
  Step();
  EXPECT_FALSE(gy->planeShadow);
  // Both the unit's reference and the component on the scene object are checked after a frame,
  // since a component left behind could still run without the unit knowing of it.
  EXPECT_EQ(gy->sceneObject()->GetComponent<PlaneShadow>(), nullptr);
}

// The plane is placed again only after something its place comes from has changed; after each
// kind of change it stands where a placement made afresh puts it, bit for bit.
TEST_F(SoldierUnit, AShadowFollowsEveryChangeOfItsBoneItsModelItsHeightAndItsPlane) {
  Soldier* gy = Make("guanyu", Camp::Red);
  ASSERT_TRUE(gy && gy->planeShadow);
  PlaneShadow* shadow = gy->planeShadow.get();
  plat::SceneObject* plane = shadow->shadow.get();
  plat::SceneObject* bone = shadow->pivot.get();
  ASSERT_TRUE(plane && bone);
  plat::SceneObject* other = plat::SceneObject::Create("other");
  // The future parent stands off the origin, so that the plane's local and world positions differ
  // once it hangs under it.
  other->SetLocalPosition({1, 2, 3});
  struct Change {
    const char* what;
    std::function<void()> apply;
  };
  // The rows build on each other and their order matters: the last one moves "other", which
  // affects the plane only because the row before has parented it there. Heights also persist, so
  // from the setter row on the plane is expected at 0.125.
  const Change changes[] = {
      {"the unit placed", [&] { gy->Place(2, 5, {0, 1}); }},
      {"the bone moved", [&] { bone->SetLocalPosition(bone->localPosition() + plat::Vec3{0.25f, 0, -0.5f}); }},
      {"the bone's parent turned", [&] { bone->parent()->SetLocalEulerAngles({0, 30, 0}); }},
      {"the model moved", [&] { gy->sceneObject()->SetPosition({-3, 0, 7}); }},
      {"the model turned", [&] { gy->sceneObject()->SetRotation(plat::Quat::Euler(0, 75, 0)); }},
      {"the height set", [&] { shadow->height = 0.5f; }},
      {"the height set through its setter", [&] { shadow->ShadowHeight(0.125f); }},
      {"the plane moved by another", [&] { plane->SetPosition({9, 9, 9}); }},
      {"the plane under another parent", [&] { plane->SetParent(other, true); }},
      {"that parent moved", [&] { other->SetPosition({4, 0, 4}); }},
  };
  // One frame runs before the first change, so the plane already has a settled place and each row
  // tests the reaction to a change rather than the first placement.
  Step();
  for (const Change& c : changes) {
    SCOPED_TRACE(c.what);
    c.apply();
    Step();
    const plat::Vec3 at = bone->position();
    const plat::Vec3 want = {at.x, shadow->height, at.z};
    // The expected place is converted to the parent's space, because that is what the plane
    // stores. With the parent at (4, 0, 4), unturned and unscaled, a wanted point (x, 0.125, z)
    // becomes (x - 4, 0.125, z - 4). Without a parent, local and world are the same.
    const plat::Vec3 local = plane->parent() ? plane->parent()->InverseTransformPoint(want) : want;
    // The local position has to match bit for bit, which catches a skipped placement that is
    // merely close. The world position is worked out again through the parent and may round, so it
    // gets a tolerance of 1e-4.
    EXPECT_TRUE(plat::SameBits(plane->localPosition(), local));
    EXPECT_NEAR(plane->position().x, at.x, 1e-4);
    EXPECT_NEAR(plane->position().z, at.z, 1e-4);
  }
}

}  // namespace
