// The buff pool over real units of the director, stepped by the frame driver in simulated time:
// value decoding, records per sender and skill, stacking and exact undoing of the attribute
// buffs, per-second ticks, record ends, halos, the clearing operations, and the texts and body
// effects (recorded calls of the HUD slot; effects under the unit's bones).
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "BuffTestFixture.h"
#include "battle/FightHUDInfoType.h"
#include "battle/SoldierBuffs.h"
#include "battle/SoldierSkill.h"
#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"

namespace {

using Ids = SkillData::BuffIds;
using buff_test::Blood;
using buff_test::Text;

class SoldierBuffs : public buff_test::BuffTest {};

TEST_F(SoldierBuffs, ValuesDecodeAsThousandthsOrWholeNumbersAndShieldsAndTicksFromTheSendersAttack) {
  struct Case {
    const char* what;
    int32_t id;
    float raw;
    float senderAtk;
    float val;
  } cases[] = {
      {"1500 is 1.5", Ids::incAtk, 1500, 100, 1.5f},
      {"-3 is 3", Ids::incAtk, -3, 100, 3},
      {"0 is 0", Ids::incAtk, 0, 100, 0},
      {"a general shield of 500 from attack 2000 absorbs 1000", Ids::hpShield, 500, 2000, 1000},
      {"the physical shield: attack-based too", Ids::phyShield, 250, 2000, 500},
      {"the heal: attack-based, negative raw values included", Ids::heal, -2, 100, -0.2f},
      {"a packed country value -30150 stays whole", Ids::antiCountry, -30150, 100, 30150},
      {"decAtk of 1 would zero the attack: kept below 1", Ids::decAtk, 1000, 100, 0.999f},
      {"decHit of -1 (whole 1) likewise", Ids::decHit, -1, 100, 0.999f},
      {"decCritChance of 1.5 likewise", Ids::decCritChance, 1500, 100, 0.999f},
      {"decPhyDef divides by 1 + p: not clamped", Ids::decPhyDef, 1000, 100, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* sender = Unit("sender", Camp::Black);
    Soldier* u = Unit("u", Camp::Red);
    sender->fightData->_atk = c.senderAtk;
    u->buff->Enable(c.id, sender, nullptr, c.raw, -1);
    Soldier::Buff* b = u->buff->GetBuff(c.id);
    ASSERT_EQ(b->recs.size(), 1u);
    EXPECT_FLOAT_EQ(b->recs[0]->val, c.val);
    EXPECT_EQ(b->recs[0]->leftSec, Soldier::BuffRec::kForever) << "no time limit";
  }
  EXPECT_FLOAT_EQ(Soldier::Buffs::ExtractVal(250), 0.25f);
  int32_t countries = 0;
  float percent = 0;
  Soldier::Buffs::DecodeCountry(30150, countries, percent);
  EXPECT_EQ(countries, 3);
  EXPECT_FLOAT_EQ(percent, 0.15f);
}

// A packed entry of the lowest int decodes to 2^31, past the int range: every buff that unpacks its
// value reads it as the largest int (214748 above the packing's 10000s, 3647 below them), in the
// sanitizer tree as elsewhere.
TEST_F(SoldierBuffs, APackedValueBeyondTheIntRangeUnpacksAsTheLargestInt) {
  const float lowest = static_cast<float>(std::numeric_limits<int32_t>::min());
  ASSERT_EQ(Soldier::Buffs::ExtractVal(lowest), 2147483648.0f);
  struct Case {
    const char* what;
    int32_t id;
    std::function<void(Soldier* u, Soldier* sender)> check;
  } cases[] = {
      {"the damage multiplier", Ids::damLamda,
       [](Soldier* u, Soldier*) {
         const Soldier::DamLamda& b = u->buff->damLamda();
         EXPECT_FALSE(b.onPhyDam);  // 214748 has neither bit 0 nor bit 1
         EXPECT_FALSE(b.onMagDam);
         EXPECT_FLOAT_EQ(b.factor, 6.47f);
         EXPECT_FALSE(b.isInc);
       }},
      {"anti-country", Ids::antiCountry,
       [](Soldier* u, Soldier*) {
         // countries 214748: of the four bits, Wu (4) and Qun (8); 3.647 each
         EXPECT_FLOAT_EQ(u->fightData->_antiWei, 0);
         EXPECT_FLOAT_EQ(u->fightData->_antiShu, 0);
         EXPECT_FLOAT_EQ(u->fightData->_antiWu, 3.647f);
         EXPECT_FLOAT_EQ(u->fightData->_antiQun, 3.647f);
       }},
      {"des-country", Ids::desCountry,
       [](Soldier* u, Soldier*) {
         EXPECT_FLOAT_EQ(u->fightData->_desWei, 0);
         EXPECT_FLOAT_EQ(u->fightData->_desWu, 3.647f);
         EXPECT_FLOAT_EQ(u->fightData->_desQun, 3.647f);
       }},
      {"instant death: a chance far above 1 kills", Ids::die,
       [](Soldier* u, Soldier* sender) {
         EXPECT_EQ(u->Hp(), 0);
         EXPECT_EQ(sender->killCnt, 1);
       }},
      {"the trigger", Ids::trigger,
       [](Soldier* u, Soldier*) {
         EXPECT_FLOAT_EQ(u->buff->trigger().p, 214.748f);
         EXPECT_FLOAT_EQ(u->buff->trigger().coolDownSec, 364.7f);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* sender = Unit("sender", Camp::Black);
    Soldier* u = Unit("u", Camp::Red);
    u->buff->Enable(c.id, sender, SkillOf(sender, 0), lowest, 5);
    ASSERT_TRUE(u->buff->IsEnabled(c.id));
    c.check(u, sender);
  }
}

TEST_F(SoldierBuffs, EveryAttributeBuffChangesItsFieldAndItsUndoRestoresItExactly) {
  using Read = std::function<float(Soldier*)>;
  struct Case {
    int32_t id;
    float raw;
    Read read;
    float factor;  // the value while on, over the value before
  } cases[] = {
      {Ids::incAtk, 200, [](Soldier* s) { return s->fightData->_atk; }, 1.2f},
      {Ids::decAtk, 200, [](Soldier* s) { return s->fightData->_atk; }, 0.8f},
      {Ids::decAtk, 1000, [](Soldier* s) { return s->fightData->_atk; }, 0.001f},
      {Ids::incPhyDef, 250, [](Soldier* s) { return s->fightData->_phyDefPercent; }, 1 / 1.25f},
      {Ids::decPhyDef, 250, [](Soldier* s) { return s->fightData->_phyDefPercent; }, 1.25f},
      {Ids::incMagDef, 250, [](Soldier* s) { return s->fightData->_magDefPercent; }, 1 / 1.25f},
      {Ids::decMagDef, 250, [](Soldier* s) { return s->fightData->_magDefPercent; }, 1.25f},
      {Ids::incHit, 500, [](Soldier* s) { return s->fightData->_hitPercent; }, 1.5f},
      {Ids::decHit, 500, [](Soldier* s) { return s->fightData->_hitPercent; }, 0.5f},
      {Ids::incDodge, 500, [](Soldier* s) { return s->fightData->_dodgePercent; }, 1 / 1.5f},
      {Ids::incCritChance, 500, [](Soldier* s) { return s->fightData->_critPercent; }, 1.5f},
      {Ids::decCritChance, 500, [](Soldier* s) { return s->fightData->_critPercent; }, 0.5f},
      {Ids::incMoveSpeed, 500, [](Soldier* s) { return s->_speed; }, 1.5f},
      {Ids::decMoveSpeed, 500, [](Soldier* s) { return s->_speed; }, 1 / 1.5f},
      {Ids::incAtkSpeed, 500, [](Soldier* s) { return s->_atkSpeedFactor; }, 1.5f},
      {Ids::decAtkSpeed, 500, [](Soldier* s) { return s->_atkSpeedFactor; }, 1 / 1.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    Soldier* u = Unit("u", Camp::Red);
    u->fightData->_hitPercent = 0.8f;
    u->fightData->_dodgePercent = 0.9f;
    u->fightData->_critPercent = 0.2f;
    u->_speed = 7;  // the stored field changes directly: 7 x 1.5 is above the clamp of the property
    u->_atkSpeedFactor = 1.8f;
    const float before = c.read(u);
    u->buff->Enable(c.id, u, nullptr, c.raw, 5);
    EXPECT_NEAR(c.read(u), before * c.factor, 1e-4f * before);
    u->buff->Terminate(c.id);
    EXPECT_FLOAT_EQ(c.read(u), before);
  }
  // The country buffs add to the fractions of the packed countries (Wei and Shu) and take it back.
  Soldier* u = Unit("u", Camp::Red);
  u->buff->Enable(Ids::antiCountry, u, nullptr, -30150, 5);
  u->buff->Enable(Ids::desCountry, u, nullptr, -40200, 5);
  EXPECT_FLOAT_EQ(u->fightData->_antiWei, 0.15f);
  EXPECT_FLOAT_EQ(u->fightData->_antiShu, 0.15f);
  EXPECT_FLOAT_EQ(u->fightData->_antiWu, 0);
  EXPECT_FLOAT_EQ(u->fightData->_desWu, 0.2f);
  u->buff->Terminate();
  EXPECT_FLOAT_EQ(u->fightData->_antiWei, 0);
  EXPECT_FLOAT_EQ(u->fightData->_desWu, 0);
}

TEST_F(SoldierBuffs, RecordsOfTwoSendersStackAndEndInEitherOrderWhileTheSameSkillRefreshes) {
  struct Case {
    const char* what;
    float secA, secB;  // durations of the 0.2 record of a and the 0.5 record of b
  } cases[] = {{"a ends first", 1, 2}, {"b ends first", 2, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Soldier* a = Unit("a", Camp::Red);
    Soldier* b = Unit("b", Camp::Red);
    Soldier* u = Unit("u", Camp::Red);
    u->buff->Enable(Ids::incAtk, a, nullptr, 200, c.secA);
    u->buff->Enable(Ids::incAtk, b, nullptr, 500, c.secB);
    EXPECT_FLOAT_EQ(u->fightData->atk(), 100 * 1.2f * 1.5f);
    StepSeconds(1.1);
    EXPECT_EQ(u->buff->GetBuff(Ids::incAtk)->recs.size(), 1u);
    EXPECT_FLOAT_EQ(u->fightData->atk(), c.secA < c.secB ? 150 : 120);
    StepSeconds(1.1);
    EXPECT_FALSE(u->buff->IsEnabled(Ids::incAtk));
    EXPECT_FLOAT_EQ(u->fightData->atk(), 100);
  }
  // The same skill of the same unit twice: one record, the first multiplier undone before the
  // second applies; the unit's other skill and the unit without a skill each add their own.
  Soldier* a = Unit("a", Camp::Red);
  Soldier* u = Unit("u", Camp::Red);
  u->buff->Enable(Ids::incAtk, a, SkillOf(a, 0), 200, 5);
  u->buff->Enable(Ids::incAtk, a, SkillOf(a, 0), 500, 5);
  EXPECT_EQ(u->buff->GetBuff(Ids::incAtk)->recs.size(), 1u);
  EXPECT_FLOAT_EQ(u->fightData->atk(), 150);
  u->buff->Enable(Ids::incAtk, a, SkillOf(a, 1), 200, 5);
  u->buff->Enable(Ids::incAtk, a, nullptr, 200, 5);
  EXPECT_EQ(u->buff->GetBuff(Ids::incAtk)->recs.size(), 3u);
  EXPECT_FLOAT_EQ(u->fightData->atk(), 100 * 1.5f * 1.2f * 1.2f);
  EXPECT_EQ(u->buff->GetBuff(Ids::incAtk)->lastSender(), a);
  // A replacing kind keeps one record whoever sends it.
  Soldier* b = Unit("b", Camp::Red);
  u->buff->Enable(Ids::reflect, a, nullptr, 300, 5);
  u->buff->Enable(Ids::reflect, b, nullptr, 400, 5);
  ASSERT_EQ(u->buff->reflect().recs.size(), 1u);
  EXPECT_FLOAT_EQ(u->buff->reflect().Val(), 0.4f);
  EXPECT_EQ(u->buff->reflect().lastSender(), b);
}

// The pool answers IsEnabled from a bit a buff; after every way a record comes or goes it must
// say what the buff's own records say, for every id.
TEST_F(SoldierBuffs, ThePoolsAnswerFollowsEveryBuffsRecords) {
  Soldier* a = Unit("a", Camp::Black);
  Soldier* b = Unit("b", Camp::Black);
  Soldier* u = Unit("u", Camp::Red, 100000);
  auto agrees = [u](const char* step) {
    SCOPED_TRACE(step);
    for (int32_t id = 0; id < Ids::totalCnt; ++id)
      EXPECT_EQ(u->buff->IsEnabled(id), !u->buff->GetBuff(id)->recs.empty()) << "id " << id;
  };
  u->buff->Enable(Ids::incAtk, a, nullptr, 200, 1);
  u->buff->Enable(Ids::incAtk, b, nullptr, 200, 3);
  u->buff->Enable(Ids::reflect, a, nullptr, 300, 5);
  u->buff->Enable(Ids::reflect, b, nullptr, 400, 5);
  u->buff->Enable(Ids::decAtk, a, nullptr, 200, -1);
  u->buff->Enable(Ids::poison, b, nullptr, 100, 10);
  agrees("enabled");
  EXPECT_TRUE(u->buff->IsEnabled(Ids::incAtk));
  StepSeconds(1.5);
  agrees("one of two records timed out");
  EXPECT_TRUE(u->buff->IsEnabled(Ids::incAtk));
  u->buff->reflect().SetVal(0);
  agrees("a value set to 0");
  EXPECT_FALSE(u->buff->IsEnabled(Ids::reflect));
  b->fightData->life = 0;
  Step();
  agrees("the sender died");
  EXPECT_FALSE(u->buff->IsEnabled(Ids::poison));
  EXPECT_FALSE(u->buff->IsEnabled(Ids::incAtk));
  EXPECT_TRUE(u->buff->IsEnabled(Ids::decAtk));
  u->buff->ClearDebuffs();
  agrees("debuffs cleared");
  u->buff->Enable(Ids::incAtk, a, nullptr, 200, 5);
  u->buff->Terminate();
  agrees("terminated");
  for (int32_t id = 0; id < Ids::totalCnt; ++id) EXPECT_FALSE(u->buff->IsEnabled(id)) << id;
}

TEST_F(SoldierBuffs, AHealTicksAtOnceAndEverySecondAndASecondHealerTicksOnTheFirstOnesTimes) {
  Soldier* healer = Unit("healer", Camp::Red);
  Soldier* u = Unit("u", Camp::Red);
  u->fightData->life = 100;
  u->buff->Enable(Ids::heal, healer, nullptr, 100, 2.5f);  // 10 a tick from attack 100
  ASSERT_EQ(BloodsOn(u), 1u) << "the first tick at once";
  StepSeconds(4);
  EXPECT_EQ(BloodsOn(u), 3u) << "t, t + 1, t + 2 within 2.5 s";
  EXPECT_EQ(u->Hp(), 130);
  EXPECT_FALSE(u->buff->IsEnabled(Ids::heal));
  EXPECT_EQ(healer->totaltreatment, 30);
  for (const Blood& b : bloods) { EXPECT_EQ(b.amount, -10); }
  size_t healTexts = 0;
  for (const Text& t : texts) healTexts += t.type == FightHUDInfoType::HealHp && t.value == 10 ? 1 : 0;
  EXPECT_EQ(healTexts, 3u);

  // Two healers: the second one's records tick with the first one's.
  bloods.clear();
  Soldier* second = Unit("second", Camp::Red);
  const double t0 = Now();
  u->buff->Enable(Ids::heal, healer, nullptr, 100, 10);
  StepSeconds(0.5);
  u->buff->Enable(Ids::heal, second, nullptr, 100, 10);
  EXPECT_EQ(BloodsOn(u), 1u) << "no tick of its own on arrival";
  StepSeconds(2.2);
  ASSERT_EQ(BloodsOn(u), 5u);
  EXPECT_DOUBLE_EQ(bloods[0].time, t0);
  EXPECT_DOUBLE_EQ(bloods[1].time, bloods[2].time);
  EXPECT_DOUBLE_EQ(bloods[3].time, bloods[4].time);
  EXPECT_NEAR(bloods[1].time - t0, 1, 0.05);
  EXPECT_EQ(second->totaltreatment, 20);
}

TEST_F(SoldierBuffs, ARecordEndsTheFrameAfterItsSenderDiesAndStaysWhenItsOwnerDies) {
  Soldier* sender = Unit("sender", Camp::Black);
  Soldier* u = Unit("u", Camp::Red, 10000);
  u->buff->Enable(Ids::poison, sender, nullptr, 100, 10);  // 10 a tick
  StepSeconds(1.1);
  EXPECT_EQ(BloodsOn(u), 2u);
  EXPECT_EQ(u->Hp(), 10000 - 20);
  sender->fightData->life = 0;
  Step();
  EXPECT_FALSE(u->buff->IsEnabled(Ids::poison)) << "the next frame";
  StepSeconds(2);
  EXPECT_EQ(BloodsOn(u), 2u) << "no more ticks";

  // The owner's death leaves its records until the unit is cleaned up.
  Soldier* living = Unit("living", Camp::Black);
  Soldier* v = Unit("v", Camp::Red);
  v->buff->Enable(Ids::incAtk, living, nullptr, 200, 1);
  v->fightData->life = 0;
  StepSeconds(2);
  EXPECT_TRUE(v->buff->IsEnabled(Ids::incAtk));
  v->Terminate();
  EXPECT_FALSE(v->buff->IsEnabled(Ids::incAtk));
  EXPECT_FLOAT_EQ(v->fightData->atk(), 100);
}

// A record without time limit (a halo's) does not look at the lives every frame but waits for a
// unit's possible death: each way its sender can stop living ends it, and undoes it, in the frame
// in which a countdown looking every frame ends it.
TEST_F(SoldierBuffs, ALastingRecordEndsAsSoonAfterItsSenderStopsLivingWhicheverWay) {
  const struct Case {
    const char* how;
    std::function<void(Soldier*)> end;
    int frames;  // until the record has ended
  } cases[] = {
      {"a blow", [](Soldier* s) { s->DecHp(1e6f, Soldier::HitDamType::Normal, nullptr); }, 1},
      {"the instant death", [](Soldier* s) { s->SetLife(0); }, 1},
      // the object goes at the end of the next frame, after that frame's routines
      {"destroyed while living", [](Soldier* s) { plat::Destroy(s->sceneObject()); }, 2},
  };
  for (const bool watch : {true, false})
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.how) + (watch ? ", waiting for a death" : ", looking every frame"));
      Soldier::Buff::watchLives = watch;
      Soldier* sender = Unit("sender", Camp::Black);
      Soldier* u = Unit("u", Camp::Red);
      u->buff->Enable(Ids::decAtk, sender, nullptr, 200, -1);
      Step(3);
      EXPECT_TRUE(u->buff->IsEnabled(Ids::decAtk));
      EXPECT_FLOAT_EQ(u->fightData->atk(), 80);
      c.end(sender);
      int frames = 0;
      while (frames < 5 && u->buff->IsEnabled(Ids::decAtk)) {
        Step();
        ++frames;
      }
      EXPECT_EQ(frames, c.frames);
      EXPECT_FLOAT_EQ(u->fightData->atk(), 100);
    }
  Soldier::Buff::watchLives = true;
}

TEST_F(SoldierBuffs, EnableIgnoresIdsOutsideThePoolAndDeadOwnersWithoutTellingTheTrigger) {
  Soldier* sender = Unit("sender", Camp::Black);
  Soldier* u = Unit("u", Camp::Red);
  RecordingTrigger& trigger = RecordTriggers(u);
  for (int32_t id : {52, 60, -1, -52}) u->buff->Enable(id, sender, nullptr, 500, 5);
  EXPECT_EQ(u->buff->GetBuff(52), nullptr);
  EXPECT_EQ(u->buff->GetBuff(-1), nullptr);
  u->fightData->life = 0;
  u->buff->Enable(Ids::incAtk, sender, nullptr, 500, 5);
  for (int32_t id = 0; id < Ids::totalCnt; ++id) { EXPECT_FALSE(u->buff->IsEnabled(id)) << id; }
  EXPECT_FLOAT_EQ(u->fightData->atk(), 100);
  EXPECT_TRUE(trigger.reported.empty());
  // A taken effect, and one resisted by its roll, both reach the trigger buff.
  u->fightData->life = 1000;
  u->buff->Enable(Ids::incAtk, sender, nullptr, 500, 5);
  u->buff->Enable(Ids::stun, sender, nullptr, 0, 5);  // chance 0: lands only on a zero draw
  EXPECT_EQ(trigger.reported, (std::vector<int32_t>{Ids::incAtk, Ids::stun}));
}

TEST_F(SoldierBuffs, AHaloChangesTheUnitWithoutTextAndOnlyClearingTheDebuffsEndsIt) {
  Soldier* sender = Unit("sender", Camp::Black);
  Soldier* u = Unit("u", Camp::Red);
  u->buff->Enable(Ids::decAtk, sender, nullptr, 200, -1);
  u->buff->Enable(Ids::incAtk, sender, nullptr, 500, 30);
  u->buff->Enable(Ids::incPhyDef, sender, nullptr, 500, 30);
  EXPECT_FLOAT_EQ(u->fightData->atk(), 100 * 0.8f * 1.5f);
  ASSERT_EQ(texts.size(), 2u) << "the timed buffs only";
  EXPECT_EQ(texts[0].type, FightHUDInfoType::Enbuff);
  EXPECT_EQ(texts[0].value, Ids::incAtk);
  StepSeconds(3);
  EXPECT_TRUE(u->buff->IsEnabled(Ids::decAtk)) << "no time limit";
  u->buff->ClearAllBuffExceptHalo();
  EXPECT_TRUE(u->buff->IsEnabled(Ids::decAtk));
  EXPECT_FALSE(u->buff->IsEnabled(Ids::incAtk));
  EXPECT_FALSE(u->buff->IsEnabled(Ids::incPhyDef));
  EXPECT_FLOAT_EQ(u->fightData->atk(), 80);
  u->buff->ClearDebuffs();
  EXPECT_FALSE(u->buff->IsEnabled(Ids::decAtk));
  EXPECT_FLOAT_EQ(u->fightData->atk(), 100);
  EXPECT_EQ(texts.size(), 2u);
}

TEST_F(SoldierBuffs, BuffTextsGoToTheHudAndBodyEffectsPlayOnlyOnBossesAndInThePreview) {
  auto effects = [](const plat::SceneObject* o) {
    size_t n = 0;
    if (o)
      for (plat::SceneObject* c : o->children())
        n += !c->destroyPending() && c->activeSelf() && c->name() == "fx_buff_atk" ? 1 : 0;
    return n;
  };
  Soldier* general = Make("guanyu", Camp::Red);
  Soldier* soldier = Make("soldier_daobing", Camp::Red);
  ASSERT_TRUE(general && soldier);
  ASSERT_TRUE(general->IsBoss());
  ASSERT_FALSE(soldier->IsBoss());
  general->buff->Enable(Ids::incAtk, general, nullptr, 200, 5);
  soldier->buff->Enable(Ids::incAtk, soldier, nullptr, 200, 5);
  soldier->buff->Enable(Ids::stun, soldier, nullptr, -1, 5);
  EXPECT_EQ(effects(general->Chest()), 1u);
  EXPECT_EQ(effects(soldier->Chest()), 0u) << "no body effect on an ordinary unit";
  // Every activation with a tip asks the HUD (whose text system shows buff texts on bosses only).
  ASSERT_EQ(texts.size(), 3u);
  EXPECT_EQ(texts[1].who, soldier);
  EXPECT_EQ(texts[1].type, FightHUDInfoType::Enbuff);
  EXPECT_EQ(texts[2].type, FightHUDInfoType::Debuff);
  EXPECT_EQ(texts[2].value, Ids::stun);
  general->buff->Terminate(Ids::incAtk);
  Step();
  EXPECT_EQ(effects(general->Chest()), 0u);
  // In the skill preview an ordinary unit shows them too.
  director->mode = Mode::PVE_SHOWSKILL;
  soldier->buff->Terminate(Ids::incAtk);
  soldier->buff->Enable(Ids::incAtk, soldier, nullptr, 200, 5);
  EXPECT_EQ(effects(soldier->Chest()), 1u);
}

TEST_F(SoldierBuffs, WritingTheValueOfAValueBuffEndsItAtZeroAndIsLoggedWithoutARecord) {
  Soldier* u = Unit("u", Camp::Red);
  u->buff->reflect().SetVal(0.5f);
  EXPECT_TRUE(log().Contains("running is null, can't set it's val."));
  EXPECT_FALSE(u->buff->reflect().IsEnabled());
  u->buff->Enable(Ids::reflect, u, nullptr, 300, 5);
  u->buff->reflect().SetVal(0.7f);
  EXPECT_FLOAT_EQ(u->buff->reflect().Val(), 0.7f);
  u->buff->reflect().SetVal(0);
  EXPECT_FALSE(u->buff->reflect().IsEnabled());
  EXPECT_EQ(u->buff->reflect().Val(), 0);
}

}  // namespace
