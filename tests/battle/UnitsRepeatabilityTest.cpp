// Whole battles of the units repeat: for one battle per kind of content (melee, ranged, round, pound,
// time and rage skills, flights, static colliders, summons, halos, control and shields, a main skill
// with its preparation, units revived from the pool) and a mixed battle of 100 units, the course log
// is byte-equal over two runs with the same two seeds one after the other in one process, each on a
// fresh engine (state left in statics or process-wide caches shows), over runs on the same engine
// after the earlier battles (what the engine's clock or physics world kept shows), over a run whose
// frames stop for a while of wall time at one frame and go on (work that reads the wall clock
// between frames shows), and over a run whose lasting buff records look at their units' lives every
// frame rather than when a unit may have died; another seed of either generator gives another
// course.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/SkillColliderNew.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/SceneUtils.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"
#include "support/BattleFixture.h"

namespace {

using testing_support::BattleFixture;
using Camp = Soldier::CampType;
using Ids = SkillData::BuffIds;

std::shared_ptr<SkillData> Sk(const char* name, int32_t trigger, float value, int32_t scope, int32_t lock) {
  auto s = std::make_shared<SkillData>();
  s->name = name;
  s->triggerType = trigger;
  s->triggerVal = value;
  s->scopeType = scope;
  s->lockType = lock;
  s->damFactor = 1;
  s->effectDist = 8;
  return s;
}

std::shared_ptr<ParamBoxData> Circle(float r) {
  auto b = std::make_shared<ParamBoxData>();
  b->type = ParamBoxData::TYPE_CIRCLE;
  b->param = {r};
  return b;
}

// A general of that camp's side with one main skill, full rage at the start.
WarriorData General(const WarriorData& base, const std::shared_ptr<SkillData>& main) {
  WarriorData wd = base;
  wd.flag = WarriorData::FLAG_WUJIANG;
  wd.skill = {main};
  wd.mainSkillId = 0;
  wd.lq = main->triggerVal;
  wd.data.life = wd.data.totalLife = 6000;
  return wd;
}

struct Scenario {
  const char* name;
  int32_t frames;
  std::function<void(BattleFixture::Shape&, LevelBehaviour&)> shape;
  // After the units were made and begun.
  std::function<void(BattleFixture&)> after;
  // Before each frame k (from 0).
  std::function<void(BattleFixture&, int32_t k)> frame;
  // Before the battle is built.
  std::function<void(LevelBehaviour&)> before;
};

void LongBlades(BattleFixture& b) { BattleFixture::LongBlades(b); }

void AutoMain(BattleFixture& b) {
  for (Soldier* s : b.units()) s->autoReleaseMainSkill = true;
}

// A static collider for each unit's skill named "collide": a box 2 wide and 3 long ahead of the
// unit, open over frames 3 to 9 of each release.
void Colliders(BattleFixture& b) {
  for (Soldier* s : b.units())
    for (const std::shared_ptr<Soldier::Skill>& sk : s->skills->allSkill) {
      if (sk->Name() != "collide") continue;
      plat::SceneObject* o = plat::SceneObject::Create("skill_volume");
      auto* box = o->AddComponent<plat::BoxCollider>();
      box->isTrigger = true;
      box->center = {0, 1, 1.5f};
      box->size = {2, 2, 3};
      auto* c = o->AddComponent<SkillColliderNew>();
      c->SetFrames({3}, {9});
      c->SetSkill(sk);
      o->SetPosition(s->sceneObject()->position());
      o->SetRotation(s->sceneObject()->rotation());
      LocalUtils::Utils::MakeRelation(o, s->sceneObject(), false);
      o->SetActive(false);
      sk->skillCollider = c;
    }
}

const Scenario kScenarios[] = {
    {"melee", 450,
     [](BattleFixture::Shape& s, LevelBehaviour&) {
       s.meleePerSide = 6;
       s.rangedPerSide = 0;
     },
     LongBlades, nullptr, nullptr},
    {"ranged", 450,
     [](BattleFixture::Shape& s, LevelBehaviour&) {
       s.meleePerSide = 0;
       s.rangedPerSide = 6;
       s.edit = [](Camp, int32_t, WarriorData& wd) { wd.skill.clear(); };  // plain shots
     },
     nullptr, nullptr, nullptr},
    {"round_pound_time_rage", 450,
     [](BattleFixture::Shape& s, LevelBehaviour&) {
       s.meleePerSide = s.rangedPerSide = 4;
       auto rage = Sk("rage", SkillData::TRIGGER_QI, 60, SkillData::SCOPE_PARAM_BOX_LOCAL, SkillData::LOCK_NOW_TARGET);
       rage->paramBoxData = Circle(4);
       s.skills = {Sk("round", SkillData::TRIGGER_ROUND, 2, SkillData::SCOPE_SINGLE, SkillData::LOCK_NOW_TARGET),
                   Sk("pound", SkillData::TRIGGER_POUND, 2, SkillData::SCOPE_SINGLE, SkillData::LOCK_NEAREST),
                   Sk("time", SkillData::TRIGGER_TIME, 3, SkillData::SCOPE_ALL, SkillData::LOCK_NONE), rage};
     },
     LongBlades, nullptr, nullptr},
    {"flights", 450,
     [](BattleFixture::Shape& s, LevelBehaviour&) {
       s.meleePerSide = 2;
       s.rangedPerSide = 4;
       // The shot skill's resource row gives the flight effect.
       auto trace = Sk("skill_def_shoot", SkillData::TRIGGER_ROUND, 2, SkillData::SCOPE_FLY_SINGLE_TRACE,
                       SkillData::LOCK_NOW_TARGET);
       trace->flySpeed = 12;
       auto pairs = Sk("skill_def_shoot", SkillData::TRIGGER_TIME, 2, SkillData::SCOPE_PARAM_BOX_WORLD,
                       SkillData::LOCK_MOST_DENSE_POS);
       pairs->flyInfo = {0.1f, 10, 0.3f, 14};
       pairs->paramBoxData = Circle(2.5f);
       auto box = Sk("skill_def_shoot", SkillData::TRIGGER_QI, 40, SkillData::SCOPE_FLY_COLLIDER_BOX, SkillData::LOCK_NONE);
       box->flySpeed = 10;
       s.skills = {trace, pairs, box};
     },
     nullptr, nullptr, nullptr},
    {"static_colliders", 450,
     [](BattleFixture::Shape& s, LevelBehaviour&) {
       s.meleePerSide = s.rangedPerSide = 4;
       s.skills = {Sk("collide", SkillData::TRIGGER_ROUND, 1, SkillData::SCOPE_STATIC_COLLIDER_BOX, SkillData::LOCK_NOW_TARGET)};
     },
     Colliders, nullptr, nullptr},
    {"summons", 600,
     [](BattleFixture::Shape& s, LevelBehaviour& d) {
       s.meleePerSide = s.rangedPerSide = 3;
       std::shared_ptr<WarriorData> guanyu = d.GetWarriorData("guanyu");
       s.edit = [guanyu](Camp, int32_t k, WarriorData& wd) {
         if (k == 0 && guanyu) wd = *guanyu;
       };
     },
     [](BattleFixture& b) {
       AutoMain(b);
       for (Soldier* s : b.units())
         s->skills->AddQi(1000);
     },
     nullptr, nullptr},
    {"halos", 450,
     [](BattleFixture::Shape& s, LevelBehaviour&) {
       s.meleePerSide = s.rangedPerSide = 3;
       auto halo = Sk("halo", SkillData::TRIGGER_BEGIN, 0, SkillData::SCOPE_ALL, SkillData::LOCK_NONE);
       halo->damFactor = 0;
       halo->debuffs = {Ids::decPhyDef, 300, -1, Ids::decAtk, 200, -1};
       halo->enbuffs = {SkillData::ENBUFF_TARGET_ALL, Ids::incAtk, 200, 0};
       s.skills = {Sk("round", SkillData::TRIGGER_ROUND, 2, SkillData::SCOPE_SINGLE, SkillData::LOCK_NOW_TARGET), halo};
     },
     nullptr,
     [](BattleFixture& b, int32_t k) {
       // A reinforcement of each side takes the field at 3 s: the other side's halo reaches it.
       if (k != 90) return;
       for (Camp camp : {Camp::Red, Camp::Black}) {
         if (b.Reinforce(camp, "soldier_gongbing", {0, camp == Camp::Red ? -14.0f : 14.0f})) continue;
         ADD_FAILURE() << "no reinforcement";
       }
     },
     nullptr},
    {"control_and_shields", 450,
     [](BattleFixture::Shape& s, LevelBehaviour&) {
       s.meleePerSide = s.rangedPerSide = 4;
       auto stun = Sk("stun", SkillData::TRIGGER_ROUND, 2, SkillData::SCOPE_SINGLE, SkillData::LOCK_NOW_TARGET);
       stun->debuffs = {Ids::stun, 0, 800, Ids::frost, 300, 1500};
       auto shield = Sk("shield", SkillData::TRIGGER_TIME, 2, SkillData::SCOPE_NONE, SkillData::LOCK_NONE);
       shield->damFactor = 0;
       shield->enbuffs = {SkillData::ENBUFF_TARGET_LOWEST_HP, Ids::phyShield, 300, 3000, SkillData::ENBUFF_TARGET_ME,
                          Ids::hpShield, 200, 2000};
       auto silence = Sk("silence", SkillData::TRIGGER_TIME, 3, SkillData::SCOPE_ALL, SkillData::LOCK_NONE);
       silence->damFactor = 0.3f;
       silence->debuffs = {Ids::silence, 0, 1500, Ids::freeze, 0, 500};
       s.skills = {stun, shield, silence};
     },
     nullptr, nullptr, nullptr},
    {"main_skill_preparation", 600,
     [](BattleFixture::Shape& s, LevelBehaviour& d) {
       s.meleePerSide = s.rangedPerSide = 3;
       std::shared_ptr<WarriorData> base = d.GetWarriorData("soldier_daobing");
       s.edit = [base](Camp, int32_t k, WarriorData& wd) {
         if (k != 0 || !base) return;
         auto main = Sk("breaker", SkillData::TRIGGER_QI, 100, SkillData::SCOPE_PARAM_BOX_LOCAL, SkillData::LOCK_NOW_TARGET);
         main->paramBoxData = Circle(5);
         main->prepareSec = 1;
         main->damFactor = 3;
         main->debuffs = {Ids::stun, 0, 1000};
         wd = General(*base, main);
       };
     },
     [](BattleFixture& b) {
       AutoMain(b);
       for (Soldier* s : b.units())
         s->skills->AddQi(1000);
     },
     nullptr, nullptr},
    {"revived_from_the_pool", 450,
     [](BattleFixture::Shape& s, LevelBehaviour&) { s.meleePerSide = s.rangedPerSide = 4; }, LongBlades, nullptr,
     [](LevelBehaviour& d) {
       // Dead units of the battle's kinds wait in the pool: the battle's units are those, revived.
       for (Camp camp : {Camp::Red, Camp::Black})
         for (const char* name : {"soldier_daobing", "soldier_gongbing"}) {
           std::shared_ptr<WarriorData> wd = d.GetWarriorData(name);
           for (int i = 0; wd && i < 3; ++i)
             if (Soldier* u = d.CreateSoldier(camp, *wd)) {
               u->fightData->life = 0;
               d.Cache(u);
             }
         }
     }},
    {"mixed_100", 600, [](BattleFixture::Shape& s, LevelBehaviour& d) { s = BattleFixture::Mixed(d, 50); }, nullptr,
     nullptr, nullptr},
};

// Empty when equal, else the first line where the two logs part.
std::string FirstDifference(const std::string& a, const std::string& b) {
  if (a == b) return {};
  size_t at = 0;
  while (at < a.size() && at < b.size() && a[at] == b[at]) ++at;
  const size_t from = a.rfind('\n', at == 0 ? 0 : at - 1);
  const size_t start = from == std::string::npos ? 0 : from + 1;
  auto line = [start](const std::string& t) { return t.substr(start, t.find('\n', start) - start); };
  return "\"" + line(a) + "\" vs \"" + line(b) + "\"";
}

class Content : public BattleTest, public testing::WithParamInterface<Scenario> {
 protected:
  // The course log of the scenario's battle; with pauseAt >= 0 its frames stop for a while of wall
  // time before that frame.
  // With idleFrames >= 0 the battle follows the previous one on the same engine and world, after
  // that many frames without a battle.
  std::string Fight(int64_t battleSeed, uint64_t engineSeed, int32_t pauseAt = -1, int32_t idleFrames = -1) {
    const Scenario& sc = GetParam();
    // Otherwise each battle is on a fresh engine and world of this process: its clocks start at 0,
    // while the process's statics and the content's caches stay.
    if (idleFrames >= 0)
      world.engine->driver().Run(idleFrames);
    else if (fought_ > 0) {
      TearDown();
      SetUp();
    }
    ++fought_;
    if (sc.before) sc.before(*director);
    BattleFixture b(world);
    BattleFixture::Shape shape;
    if (sc.shape) sc.shape(shape, *director);
    // Every unit can dodge and crit, so that the battle's generator decides hits of every kind.
    shape.edit = [own = shape.edit](Camp camp, int32_t k, WarriorData& wd) {
      if (own) own(camp, k, wd);
      wd.data.dodgeRate = 80;
      wd.data.critRate = 300;
    };
    std::string why;
    EXPECT_TRUE(b.Build(shape, battleSeed, engineSeed, &why)) << why;
    if (sc.after) sc.after(b);
    for (int32_t k = 0; k < sc.frames && !b.Over(); ++k) {
      if (k == pauseAt) std::this_thread::sleep_for(std::chrono::milliseconds(120));
      if (sc.frame) sc.frame(b, k);
      b.Run(1);
    }
    return b.log().text();
  }
  int fought_ = 0;
};

TEST_P(Content, TheSameSeedsGiveTheSameCourseAndAnotherSeedOfEitherGeneratorAnother) {
  const std::string base = Fight(7, 11);
  EXPECT_NE(base.find(" blood "), std::string::npos) << "the battle fights";
  EXPECT_EQ(FirstDifference(Fight(7, 11), base), "") << "the same seeds, one battle after the other";
  EXPECT_EQ(FirstDifference(Fight(7, 11, GetParam().frames / 3), base), "") << "the same seeds, the frames stopped for a while";
  // On one engine the battle times itself from its start and the world hands its colliders the
  // places a fresh one would: what ran before does not reach the course. (The fixture frees only
  // the units: the last battle's arrows land within their 2.5 s of flight before the next starts.)
  EXPECT_EQ(FirstDifference(Fight(7, 11, -1, 91), base), "") << "after another battle on the same engine";
  EXPECT_EQ(FirstDifference(Fight(7, 11, -1, 901), base), "") << "after 901 more idle frames on the same engine";
  {
    // The countdowns of the records without time limit look at both lives every frame, instead of
    // waiting for a unit's possible death: a write that takes a life to 0 without saying so shows.
    Soldier::Buff::watchLives = false;
    const std::string looked = Fight(7, 11);
    Soldier::Buff::watchLives = true;
    EXPECT_EQ(FirstDifference(looked, base), "") << "the halos' records looking at the lives every frame";
  }
  EXPECT_NE(Fight(8, 11), base) << "another battle seed";
  EXPECT_NE(Fight(7, 12), base) << "another engine seed";
}

INSTANTIATE_TEST_SUITE_P(UnitsRepeatability, Content, testing::ValuesIn(kScenarios),
                         [](const testing::TestParamInfo<Scenario>& p) { return std::string(p.param.name); });

}  // namespace
