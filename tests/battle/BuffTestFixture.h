#pragma once
// The buff suites' base: plain-object units with attack 100 and neutral defences, the HUD slot's
// texts and the damage events recorded, exact seeded draws, and stepping by game time.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "BattleTestFixture.h"
#include "battle/FightHUDInfoType.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "battle/XSRandom.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace buff_test {

struct Text {
  Soldier* who;
  FightHUDInfoType type;
  int32_t value;
};

struct Blood {
  plat::SceneObject* who;
  int64_t amount;
  double time;
};

class BuffTest : public BattleTest {
 protected:
  void SetUp() override {
    BattleTest::SetUp();
    if (HasFatalFailure()) return;
    director->gaming = true;
    GlobalDelegate::showFightHUDText = [this](Soldier* t, bool, FightHUDInfoType type, int32_t v) {
      texts.push_back(Text{t, type, v});
    };
    world.bus->Subscribe(MsgDef::Notify_DecreaseBlood, MsgAction::Named(this, "blood", [this](const plat::Value& v) {
                           const plat::ValueArray& a = v.AsArray();
                           const int64_t amount = a[2].IsInt64() ? a[2].AsInt64() : a[2].AsInt32();
                           bloods.push_back(Blood{a[0].AsEngine<plat::SceneObject>(), amount, Now()});
                         }));
  }
  void TearDown() override {
    GlobalDelegate::Reset();
    BattleTest::TearDown();
  }
  static double Now() { return plat::Engine::Current().clock().timeD(); }

  // A unit of a plain object with attack 100, defence multipliers 1, and that life (also its
  // total). It has two skills that never fire ("s0", "s1") to send buffs from;
  // s0 carries the enbuff entries given.
  Soldier* Unit(const std::string& name, Camp camp, int64_t life = 1000, int32_t flag = 0,
                std::vector<int32_t> enbuffs = {}) {
    WarriorData wd = Definition(name, flag);
    for (const char* n : {"s0", "s1"}) {
      auto sk = std::make_shared<SkillData>();
      sk->name = n;
      if (wd.skill.empty()) sk->enbuffs = enbuffs;
      sk->triggerType = SkillData::TRIGGER_QI;
      sk->triggerVal = 1e9f;
      wd.skill.push_back(sk);
    }
    Soldier* s = Soldier::Attach(wd, camp, plat::SceneObject::Create(name));
    for (FightData* fd : {s->fightData.get(), s->oriFightData.get()}) {
      fd->_atk = 100;
      fd->_phyDefPercent = fd->_magDefPercent = 1;
      fd->minDefPercent = 0;
      fd->maxDefPercent = 10;
      fd->minCountryFactor = 0.05f;
      fd->maxCountryFactor = 10;
      fd->_desWei = fd->_desShu = fd->_desWu = fd->_desQun = 0;
      fd->_antiWei = fd->_antiShu = fd->_antiWu = fd->_antiQun = 0;
      fd->life = fd->totalLife = life;
    }
    return s;
  }
  // Sets the battle's generator so that its next Randf() is r.
  void RollNext(float r) { BattleTest::RollNext(director->Rand(), r); }
  static Soldier::Skill* SkillOf(Soldier* s, size_t i) { return s->skills->allSkill[i].get(); }
  size_t BloodsOn(const Soldier* s) const {
    size_t n = 0;
    for (const Blood& b : bloods) n += b.who == s->sceneObject() ? 1 : 0;
    return n;
  }
  // Steps frames for that many seconds of game time.
  void StepSeconds(double sec) {
    const double end = Now() + sec - 1e-6;
    while (Now() < end) Step();
  }

  std::vector<Text> texts;
  std::vector<Blood> bloods;
};

}  // namespace buff_test
