// A skill definition as the battle reads it: derived properties, the effect ids' tests and tips from
// the real table store, the entry-list reader and the decoding of parameter values.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "battle/SkillEntries.h"
#include "core/SysDelegate.h"
#include "pack/PackTables.h"
#include "records/BattleUnit.h"
#include "resources/ResTableContainer.h"
#include "support/EngineFixture.h"

namespace {

using Ids = SkillData::BuffIds;

// Each row starts from a default SkillData and sets just the fields its case is about, so a
// property that comes out true does so because of those fields. The result is returned by value
// and can be built inside a table row.
SkillData Skill(const std::function<void(SkillData&)>& set) {
  SkillData s;
  set(s);
  return s;
}

TEST(SkillDataProperties, FollowTheScopeLockEffectsAndFlight) {
  struct Case {
    const char* what;
    SkillData skill;
    // Holds a pointer to a const member function such as &SkillData::TargetEnemy; std::function
    // calls it on the skill it is given, so one loop can check different properties.
    std::function<bool(const SkillData&)> property;
    bool expected;
  };
  const Case cases[] = {
      {"no damage and no debuffs hit no enemy, even everywhere",
       Skill([](SkillData& s) { s.scopeType = SkillData::SCOPE_ALL; }), &SkillData::TargetEnemy, false},
      {"a damage factor targets enemies", Skill([](SkillData& s) { s.damFactor = 0.5f; }), &SkillData::TargetEnemy, true},
      {"debuffs alone target enemies", Skill([](SkillData& s) { s.debuffs = {34, 0, 1000}; }), &SkillData::TargetEnemy, true},
      {"enbuffs target friends", Skill([](SkillData& s) { s.enbuffs = {1, 0, 100, 1000}; }), &SkillData::TargetFriend, true},
      {"a direct hit needs a computed scope",
       Skill([](SkillData& s) { s.damFactor = 1; s.scopeType = SkillData::SCOPE_MELEE_WEAPON_BOX; }),
       &SkillData::WillDirectHitEnemy, false},
      {"and an enemy target", Skill([](SkillData& s) { s.scopeType = SkillData::SCOPE_FLY_SINGLE_TRACE; }),
       &SkillData::WillDirectHitEnemy, false},
      {"a homing damage skill hits directly",
       Skill([](SkillData& s) { s.damFactor = 1; s.scopeType = SkillData::SCOPE_FLY_SINGLE_TRACE; }),
       &SkillData::WillDirectHitEnemy, true},
      {"flight by speed", Skill([](SkillData& s) { s.flySpeed = 0.1f; }), &SkillData::IsFlySkill, true},
      {"flight by stages", Skill([](SkillData& s) { s.flyInfo = {0, 1}; }), &SkillData::IsFlySkill, true},
      {"no flight", Skill([](SkillData& s) { s.flySpeed = -1; }), &SkillData::IsFlySkill, false},
      {"a static collider box is multi-stage without flights",
       Skill([](SkillData& s) { s.scopeType = SkillData::SCOPE_STATIC_COLLIDER_BOX; }), &SkillData::IsMultiStage, true},
      {"flights make any scope multi-stage", Skill([](SkillData& s) { s.flyInfo = {0.5f, 3}; }), &SkillData::IsMultiStage,
       true},
      {"a fly collider is single-stage", Skill([](SkillData& s) { s.scopeType = SkillData::SCOPE_FLY_COLLIDER_BOX; }),
       &SkillData::IsMultiStage, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.property(c.skill), c.expected);
  }

  // Scopes and locks by kind: which value answers which property.
  for (int32_t scope = -1; scope <= 9; ++scope) {
    SCOPED_TRACE(scope);
    const SkillData s = Skill([scope](SkillData& k) { k.scopeType = scope; });
    // Physical and logical scopes never overlap, and the parameter boxes 5 and 6 are a subset of
    // the logical ones. Scope 5, for example, answers false, true, true. The values -1, 0 and 9
    // answer false to all three, so an unset or unlisted scope must not fall into either group.
    EXPECT_EQ(s.IsPhysicalScope(), scope == 3 || scope == 4 || scope == 7);
    EXPECT_EQ(s.IsLogicalScope(), scope == 1 || scope == 2 || scope == 5 || scope == 6 || scope == 8);
    EXPECT_EQ(s.IsParamBox(), scope == 5 || scope == 6);
  }
  for (int32_t lock = 0; lock <= 11; ++lock) {
    SCOPED_TRACE(lock);
    const SkillData s = Skill([lock](SkillData& k) { k.lockType = lock; });
    // A lock is of one kind at most: 8 locks a position and no person, 3 a person and no position.
    // The values 0, 1, 6, 7 and 11 are neither.
    EXPECT_EQ(s.LockPosition(), lock == 5 || lock == 8 || lock == 9 || lock == 10);
    EXPECT_EQ(s.LockPerson(), lock == 2 || lock == 3 || lock == 4);
  }
}

// flyInfo holds pairs whose second number is the speed. Here the speeds 10 and 20 add up to 30,
// and twice that over the length 4 gives 15. Without flyInfo the answer is flySpeed.
TEST(SkillDataProperties, AverageFlightSpeed) {
  EXPECT_FLOAT_EQ(Skill([](SkillData& s) { s.flyInfo = {0.2f, 10, 0.5f, 20}; }).AvgFlySpeed(), 15);
  EXPECT_FLOAT_EQ(Skill([](SkillData& s) { s.flySpeed = 7; }).AvgFlySpeed(), 7);
  // When both are set, flyInfo wins: 2 * 4 / 2 gives 4 and the flySpeed of 7 plays no part.
  EXPECT_FLOAT_EQ(Skill([](SkillData& s) {
                    s.flySpeed = 7;
                    s.flyInfo = {0.1f, 4};
                  }).AvgFlySpeed(),
                  4);
  // An odd length: twice the speeds over the length.
  EXPECT_FLOAT_EQ(Skill([](SkillData& s) { s.flyInfo = {0, 6, 1}; }).AvgFlySpeed(), 4);
}

TEST(SkillDataBuffIds, BreakingAbilityAndBootEffects) {
  for (int32_t id = -1; id <= 80; ++id) {
    SCOPED_TRACE(id);
    // The list is spelled out by name, so an effect added to the breaking ones makes this loop
    // fail until it is added here too. The loop also covers -1, which must answer false to all
    // three questions.
    const bool breaks = id == Ids::pull || id == Ids::flee || id == Ids::freeze || id == Ids::stun ||
                        id == Ids::silence || id == Ids::push || id == Ids::bounce || id == Ids::breakHit;
    EXPECT_EQ(Ids::WillBreakSkill(id), breaks);
    EXPECT_EQ(Ids::IsAbilityDebuff(id), id >= 19 && id <= 25);
    EXPECT_EQ(Ids::NeedBoot(id), id == 13);
  }
  // The entry that carries a push's parameters does not break a skill; only the push itself does.
  EXPECT_FALSE(Ids::WillBreakSkill(Ids::pushParam));
  EXPECT_TRUE(Ids::WillBreakSkill(Ids::push));
}

class SkillDataTips : public testing_support::EngineTest {
 protected:
  // The tips, the loaded tables and the load delegate are static and outlive the fixture. All
  // three are reset here, before the engine goes down, or a later test would read this test's
  // tables.
  void TearDown() override {
    SkillData::BuffIds::ClearTip();
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
    EngineTest::TearDown();
  }
  // Replaces the whole table store. Loaded tables are dropped first, so the next lookup has to go
  // through the new delegate. The tips are deliberately left alone: a test that wants them read
  // again must call ClearTip itself.
  static void Tables(std::vector<pack::TableSource> tables) {
    auto root = pack::BuildRoot(tables);
    ResTableContainer::UnloadAll();
    // The delegate runs after this function has returned, so it keeps its own copy of root. It
    // ignores the requested path and flag and answers each request with the same root.
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
  }
};

TEST_F(SkillDataTips, EachPoolBuffTakesItsRowsTipFromTheTableStore) {
  Tables({{"skill_buff_res",
           {"buffId", "fxFullName", "tip"},
           {{"0", "fx_buff_0", "Attack up"}, {"13", "fx_bite", ""}, {"51", "", "Undying"}, {"52", "", "beyond"}, {"x", "", "y"}}}});
  SkillData::BuffIds::ClearTip();
  const auto& tips = SkillData::BuffIds::tip();
  // Also guards against the row whose id is "x": if that id were read as 0, its tip "y" would
  // replace "Attack up".
  EXPECT_EQ(tips[0], "Attack up");
  EXPECT_EQ(tips[13], "");
  EXPECT_EQ(tips[51], "Undying");
  // Slots without a row stay empty, and so does 13, whose row has an empty tip. The row with id 52
  // lies past the last slot checked, 51, and must not disturb the others.
  for (size_t i = 1; i < 51; ++i) { EXPECT_EQ(tips[i], "") << i; }

  // Read once: a changed table shows only after the tips are cleared.
  Tables({{"skill_buff_res", {"buffId", "tip"}, {{"0", "Changed"}}}});
  EXPECT_EQ(SkillData::BuffIds::tip()[0], "Attack up");
  SkillData::BuffIds::ClearTip();
  EXPECT_EQ(SkillData::BuffIds::tip()[0], "Changed");

  // Without the table every tip is empty.
  Tables({{"actor", {"actorName"}, {{"a"}}}});
  SkillData::BuffIds::ClearTip();
  // The store itself is present here, with an actor table; just skill_buff_res is absent. That has
  // to give empty tips, not a failure or the tips read earlier.
  for (const std::string& t : SkillData::BuffIds::tip()) { EXPECT_EQ(t, ""); }
}

// The stage form sets the entry length. A single-stage enbuff is target, id, value, duration (4
// numbers) and a debuff is the same without the target (3). A multi-stage skill adds the stage at
// the end, making 5 and 4. Reading with the wrong length would shift each entry after the first.
TEST(SkillDataEntries, ReadInEntriesOfTheSkillsStageForm) {
  struct Case {
    const char* what;
    SkillData skill;
    SkillEntryList list;
    // Fields in order: list, offset, target, id, value, duration, stage. The offset is the index
    // of the entry's first number in the raw list, not a count of entries. Debuffs carry target 0,
    // and single-stage entries carry stage -1.
    std::vector<SkillEntry> expected;
  };
  using L = SkillEntryList;
  const Case cases[] = {
      {"single-stage enbuffs of 4", Skill([](SkillData& s) { s.enbuffs = {1, 16, -1, 0, 4, 0, 200, 5000}; }),
       L::Enbuffs,
       {{L::Enbuffs, 0, 1, 16, -1, 0, -1}, {L::Enbuffs, 4, 4, 0, 200, 5000, -1}}},
      {"single-stage debuffs of 3", Skill([](SkillData& s) { s.debuffs = {34, 0, 1500, 60, 500, -1}; }), L::Debuffs,
       {{L::Debuffs, 0, 0, 34, 0, 1500, -1}, {L::Debuffs, 3, 0, 60, 500, -1, -1}}},
      {"a static collider box: enbuffs of 5",
       Skill([](SkillData& s) {
         // The scope alone makes this skill multi-stage, so the ten numbers split into two entries
         // of 5, the second starting at offset 5 with stage 2. Split by 4 they would leave two
         // numbers over.
         s.scopeType = SkillData::SCOPE_STATIC_COLLIDER_BOX;
         s.enbuffs = {4, 11, 200, 0, 0, 1, 0, 150, 5000, 2};
       }),
       L::Enbuffs,
       {{L::Enbuffs, 0, 4, 11, 200, 0, 0}, {L::Enbuffs, 5, 1, 0, 150, 5000, 2}}},
      {"flights: debuffs of 4",
       Skill([](SkillData& s) {
         s.flyInfo = {0.1f, 5};
         s.debuffs = {22, 200, 3000, 1};
       }),
       L::Debuffs,
       {{L::Debuffs, 0, 0, 22, 200, 3000, 1}}},
      {"empty", SkillData(), L::Debuffs, {}},
      {"an incomplete trailing entry is left out", Skill([](SkillData& s) { s.debuffs = {19, 100, 2000, 20, 5}; }),
       L::Debuffs, {{L::Debuffs, 0, 0, 19, 100, 2000, -1}}},
      {"a list shorter than one entry gives none", Skill([](SkillData& s) { s.enbuffs = {1, 0, 100}; }), L::Enbuffs,
       {}},
  };
  auto same = [](const SkillEntry& a, const SkillEntry& b) {
    return a.list == b.list && a.offset == b.offset && a.target == b.target && a.id == b.id && a.value == b.value &&
           a.duration == b.duration && a.stage == b.stage;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<SkillEntry> got = SkillEntries::Read(c.skill, c.list);
    // Must stop the case on a mismatch, because the loop below indexes both lists by the same i.
    ASSERT_EQ(got.size(), c.expected.size());
    for (size_t i = 0; i < got.size(); ++i) { EXPECT_TRUE(same(got[i], c.expected[i])) << "entry " << i; }
  }
}

TEST(SkillDataEntries, AnIncompleteEntryIsLoggedOncePerSkill) {
  plat::LogCapture log;
  // Both lists are faulty: five enbuff numbers are one entry of 4 and 1 left over, and two debuff
  // numbers do not reach one entry of 3.
  SkillData s = Skill([](SkillData& k) {
    k.name = "odd";
    k.enbuffs = {1, 0, 100, 1000, 9};
    k.debuffs = {34, 0};
  });
  EXPECT_EQ(SkillEntries::Enbuffs(s).size(), 1u);
  EXPECT_EQ(SkillEntries::Enbuffs(s).size(), 1u);
  EXPECT_TRUE(SkillEntries::Debuffs(s).empty());
  // Three reads over two faulty lists give one line, so the limit is per skill and not per list.
  // The list read first is the one the message names.
  EXPECT_EQ(log.Count("skill odd: "), 1u);
  EXPECT_TRUE(log.Contains("skill odd: enbuffs hold 5 numbers, not whole entries of 4; the last 1 are left out"));
  // A copy made for a battle is a skill of its own.
  auto copy = SkillData::Create(s);
  EXPECT_TRUE(SkillEntries::Debuffs(*copy).empty());
  EXPECT_EQ(log.Count("skill odd: "), 2u);
}

TEST(SkillDataEntries, ParameterValuesDecodeByTheRuleAndItsThreeExceptions) {
  using L = SkillEntryList;
  struct Case {
    const char* what;
    SkillEntry entry;
    // In order p, q, maskP, maskQ, decoded from the entry's value and duration. An effect that
    // uses a mask leaves the matching number at 0, as skillDamAmp does with q.
    SkillParamValues expected;
  };
  const Case cases[] = {
      {"0 is 0", {L::Debuffs, 0, 0, Ids::push, 0, 0, -1}, {0, 0, 0, 0}},
      {"0 or less is the whole number", {L::Debuffs, 0, 0, Ids::push, -3, -5, -1}, {3, 5, 0, 0}},
      {"above 0 thousandths", {L::Debuffs, 0, 0, Ids::floatUp, 250, 1500, -1}, {0.25f, 1.5f, 0, 0}},
      {"an enbuff parameter by the rule", {L::Enbuffs, 0, 1, Ids::saf, 300, -2, -1}, {0.3f, 2, 0, 0}},
      {"an enbuff summon: thousandths without the negative rule", {L::Enbuffs, 0, 1, Ids::summon, -500, 2000, -1},
       {-0.5f, 2, 0, 0}},
      {"a debuff summon follows the rule", {L::Debuffs, 0, 0, Ids::summon, -5, 2000, -1}, {5, 2, 0, 0}},
      {"skillDamAmp: factor by the rule, raw mask", {L::Debuffs, 0, 0, Ids::skillDamAmp, 250, -7, -1},
       {0.25f, 0, 0, -7}},
      {"triggerParam: both masks negated back", {L::Enbuffs, 0, 1, Ids::triggerParam, -3, 12, -1}, {0, 0, 3, -12}},
      {"the lowest mask stays itself", {L::Enbuffs, 0, 1, Ids::triggerParam, INT32_MIN, 0, -1}, {0, 0, INT32_MIN, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const SkillParamValues v = SkillEntries::ParamValues(c.entry);
    EXPECT_FLOAT_EQ(v.p, c.expected.p);
    EXPECT_FLOAT_EQ(v.q, c.expected.q);
    EXPECT_EQ(v.maskP, c.expected.maskP);
    EXPECT_EQ(v.maskQ, c.expected.maskQ);
  }
  // The negation of INT32_MIN does not fit in an int32_t, so the sign has to be dropped after the
  // change to a wider or floating type. The float holds 2147483648 exactly, being a power of two.
  EXPECT_EQ(SkillEntries::DecodeParam(INT32_MIN), 2147483648.0f);
}

}  // namespace
