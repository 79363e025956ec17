#pragma once
// The battle suites' base: a fresh engine in simulated time with the battle's world over the packed
// sample content (testing_support::BattleContent), the sample units' assets cached, and a field
// builder on the director.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>

#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/SoldierBuffs.h"
#include "battle/XSRandom.h"
#include "records/BattleUnit.h"
#include "support/BattleField.h"
#include "support/DirectorTrace.h"
#include "support/HitRecorder.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

// A unit's trigger buff that notes every situation reported to it, then acts as the real one.
class RecordingTrigger : public Soldier::Trigger {
 public:
  using Soldier::Trigger::Trigger;
  void TryTrigger(int32_t situationId) override {
    reported.push_back(situationId);
    Soldier::Trigger::TryTrigger(situationId);
  }
  std::vector<int32_t> reported;
};

class BattleTest : public testing_support::EngineTest {
 protected:
  using Camp = Soldier::CampType;
  using Mode = LevelBehaviour::Mode;

  struct Spot {
    Camp camp;
    plat::Vec2 pos;
    int64_t life = 1000;
    bool longRange = false;
  };
  // Sample foot soldiers of life 1000 in PVE on a road of 40: a caster of the Red camp at the
  // origin (first), then the units given, placed and not begun, each with its spot's life and range.
  std::vector<Soldier*> Units(const std::vector<Spot>& spots) {
    auto b = Field().Mode(Mode::PVE).Road(40).Begin(false);
    std::shared_ptr<WarriorData> base = director->GetWarriorData("soldier_daobing");
    EXPECT_TRUE(base);
    if (!base) return {};
    WarriorData wd = *base;
    wd.data.life = 1000;
    wd.data.totalLife = 1000;
    b.Unit(Camp::Red, wd, {0, 0});
    for (const Spot& s : spots) b.Unit(s.camp, wd, s.pos);
    std::vector<Soldier*> u = b.Build();
    for (size_t i = 0; i < spots.size(); ++i) {
      Soldier* s = u[i + 1];
      EXPECT_TRUE(s);
      if (!s) continue;
      s->fightData->life = spots[i].life;
      s->isLongRange = spots[i].longRange;
    }
    return u;
  }
  // Sets a generator so that its next Randf() is r (a multiple of 2^-24 in [0, 1)). With s[1] = 0
  // the next output is a ^ (a >> 17), a = s[0] ^ (s[0] << 23); both steps are inverted.
  static void RollNext(XSRandom& g, float r) {
    const double k = static_cast<double>(r) * 16777216.0;
    ASSERT_EQ(k, std::floor(k)) << r << " is not a 24-bit draw";
    const uint64_t out = static_cast<uint64_t>(k) << 40;
    uint64_t a = out;
    for (int i = 0; i < 4; ++i) a = out ^ (a >> 17);
    uint64_t s0 = a;
    for (int i = 0; i < 3; ++i) s0 = a ^ (s0 << 23);
    g.s[0] = s0;
    g.s[1] = 0;
    XSRandom check = g;
    ASSERT_EQ(check.Randf(), r);
  }

  // The units of the sample content whose assets every battle suite caches.
  static std::vector<std::string> SampleUnits() {
    return {"guanyu", "liubei", "caocao", "zhaohuan_wusheng", "soldier_daobing", "soldier_gongbing", "zhangfei"};
  }

  void SetUp() override {
    EngineTest::SetUp();
    std::string why;
    ASSERT_TRUE(world.Start(engine(), testing_support::ContentDataDir(), &why)) << why;
    ASSERT_TRUE(world.CacheUnits(SampleUnits(), &why)) << why;
    director = world.director;
    trace.Restart();
    hits.Restart();
    log().Clear();
  }
  void TearDown() override {
    if (HasFailure())
      for (const std::string& line : log().texts()) std::cerr << "log: " << line << "\n";
    world.Stop();
    EngineTest::TearDown();
  }

  testing_support::BattleFieldBuilder Field() { return testing_support::BattleFieldBuilder(*director); }
  // The set-ups the director accepted and its calls to the battle camera.
  testing_support::DirectorTrace trace;
  // The hits that reached the units' entry points.
  testing_support::HitRecorder hits;
  // One unit of a sample definition made by the director (not placed, not begun).
  Soldier* Make(const std::string& name, Camp camp) {
    std::shared_ptr<WarriorData> wd = director->GetWarriorData(name);
    EXPECT_TRUE(wd) << name;
    return wd ? director->CreateSoldier(camp, *wd) : nullptr;
  }
  Soldier* Make(const WarriorData& wd, Camp camp) { return director->CreateSoldier(camp, wd); }
  // A definition of no sample model: attach it to a plain object.
  static WarriorData Definition(const std::string& name, int32_t flag, float height = 2, float radius = 0.5f) {
    WarriorData wd;
    wd.warriorName = name;
    wd.flag = flag;
    wd.height = height;
    wd.bodyRadius = radius;
    wd.atkRange = 2;
    wd.speed = 4;
    wd.mass = 70;
    wd.data.life = 1000;
    return wd;
  }
  bool StepUntil(const std::function<bool()>& done, int maxFrames = 300) { return world.StepUntil(done, maxFrames); }
  // A record of that decoded value from the sender, without time limit, given to the unit's buff
  // of that id as the pool would give it (no decoding, no immunity test, also on a dead unit).
  // Puts a RecordingTrigger in the unit's pool in place of its trigger buff.
  static RecordingTrigger& RecordTriggers(Soldier* unit) {
    auto t = std::make_unique<RecordingTrigger>(unit);
    t->Id = SkillData::BuffIds::trigger;
    RecordingTrigger& ref = *t;
    unit->buff->buffPool[static_cast<size_t>(SkillData::BuffIds::trigger)] = std::move(t);
    return ref;
  }
  static void PutRecord(Soldier* unit, int32_t buffId, float val, Soldier* sender) {
    auto rec = std::make_shared<Soldier::BuffRec>();
    rec->sender = sender;
    rec->val = val;
    rec->sec = rec->leftSec = -1;
    unit->buff->GetBuff(buffId)->TryEnable(rec);
  }

  testing_support::BattleContent world;
  LevelBehaviour* director = nullptr;
};
