// The growth hints of a general summary over a hand-filled session holder and small tables: each
// hint from a summary that is offered nothing, one change at a time.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GeneralsFixture.h"
#include "generals/WuJiangHint.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyPVECache.h"
#include "records/Generals.h"
#include "support/EngineFixture.h"

namespace {

using generals_test::GeneralsWorld;

// The fixture keeps one general, g, whose state together with the holder's offers no hint, so a
// test proves a rule by changing what that rule reads. The hint functions take just the general;
// player, limits, caches and stage reach them through the session holder that world sets up.
class WuJiangHintTest : public testing_support::EngineTest {
 public:
  void SetUp() override {
    EngineTest::SetUp();
    world.Start();
    // Material rows are keyed by general name and break level, "A_1" being general A at break
    // level 1; skill rows put the skill slot between them, so "A_SK0_0" is slot 0 at break level
    // 0. A renamed general therefore finds no row.
    world.Tables({
        {"wujiangbreakupmat",
         {"key", "weaponMat1", "weaponMat1Count", "weaponMat2", "weaponMat2Count", "armMat1", "armMat1Count", "armMat2",
          "armMat2Count", "accMat1", "accMat1Count", "accMat2", "accMat2Count"},
         {{"A_1", "wmat", "1", "iron", "2", "amat", "1", "iron", "2", "cmat", "1", "iron", "2"},
          {"A_2", "wmat_hi", "1", "iron", "2", "amat_hi", "1", "iron", "2", "cmat_hi", "1", "iron", "2"}}},
        {"skillbreakuplevel", {"breakLevel", "level"}, {{"0", "10"}, {"1", "20"}, {"2", ""}}},
        {"wujiangskillupmat", {"key", "skillMat", "skillMatCount"},
         {{"A_SK0_0", "book0", "3"}, {"A_SK1_1", "book1", "1"}, {"A_SK2_2", "book2", "1"}}},
    });
    // This comes last because Prepare writes through the holder and asks the started world for a
    // general. The tables are loaded once here, while Prepare can run again within a test.
    Prepare();
  }
  // A fresh player, fresh limits, empty caches and the general offered nothing.
  void Prepare() {
    // New objects, not reset fields, so silver, skill points or limits set by an earlier case are
    // dropped. A reference from P() or S() taken before this call no longer refers to the current
    // objects.
    world.holder->playerInfo = std::make_shared<NimblyPlayerInfo>();
    world.holder->sysInfo = std::make_shared<NimblySysInfo>();
    world.holder->wuJCache.NimblyClear();
    world.holder->fightSoulCache.Nimblyclear();
    P().Level = 50;
    auto& s = S();
    // Player-level gates. Level 50 passes them all, and a case closes them by setting the player
    // to 9, one below 10.
    for (int32_t* gate : {&s.starupLevel, &s.equipupLevel, &s.weaponupLevel, &s.skillupLevel, &s.unlockFightSoulLevel,
                          &s.levelupLevel})
      *gate = 10;
    // Stage gates, compared with the current stage number. Stage 10 set below passes 5, and
    // raising a gate to 11 closes it.
    for (int32_t* stage : {&s.starupLevelId, &s.equipupLevelId, &s.weaponupLevelId, &s.skillupLevelId,
                           &s.unlockFightSoulLevelId, &s.levelupLevelId})
      *stage = 5;
    s.maxWuJiangStar = 5;
    s.maxEquipStar = 5;
    s.maxSkillLevel = 100;
    s.maxSkillBreakLevel = 5;
    s.maxWuJiangLevel = 60;
    // The player level at which each of the five fight-soul slots opens. Level 50 just reaches the
    // fifth, so a player at 49 has four open slots and a general wearing four souls gets no offer.
    s.fightSoul0Level = 10;
    s.fightSoul1Level = 20;
    s.fightSoul2Level = 30;
    s.fightSoul3Level = 40;
    s.fightSoul4Level = 50;
    // Chapter 2, stage 1: stage number 10.
    world.holder->SetNimblyCurrentDaGuanIndex(2);
    world.holder->pveCache.currentXiaoGuanIndex = 1;

    // Offered nothing: at the highest star, every piece at the general's level, the weapon above
    // the general's break level, each skill at its break level's highest level (the third with no
    // level in the table), all five fight-soul types worn.
    g = world.General("A");
    // The star equals maxWuJiangStar, which rules out a star-up whatever the souls. Cases drop it
    // to 4 and then hold 10 souls, exactly nextStarupSoul, or 9, one short.
    g->star = 5;
    g->soulCount = 0;
    g->nextStarupSoul = 10;
    // Kept below both the player's level 50 and maxWuJiangLevel 60, so the potion test starts with
    // room for a level-up and can close either limit separately.
    g->level = 30;
    g->weaponLevel = g->armLevel = g->accLevel = 30;
    g->weaponNextMoney = g->armNextMoney = g->accNextMoney = 100;
    // The lowest of the three break levels 2, 1 and 1 picks the material row, here "A_1". Only the
    // armour and accessory stand at that level, so holding the weapon's material of that row
    // offers nothing.
    g->breakLevel = 1;
    g->weaponBreakLevel = 2;
    g->armBreakLevel = 1;
    g->accBreakLevel = 1;
    // Slot 0 stands at level 10, the highest for break level 0, so its next step is a break-up
    // paid with three of book0. Lowering it to 9 makes the next step a level-up paid with a point
    // and silver.
    g->skill0BreakLevel = 0;
    g->skill0Level = 10;
    g->skill1BreakLevel = 1;
    g->skill1Level = 20;
    g->skill2BreakLevel = 2;
    g->skill2Level = 25;
    // The same price as the equipment level-ups, so 100 silver is exactly enough and 99 is one
    // short.
    g->skill0Money = g->skill1Money = g->skill2Money = 100;
    g->equipedSoulTypes = {1, 2, 3, 4, 5};
  }
  void TearDown() override {
    // Undone in the reverse order of SetUp, since the world was started on top of the engine.
    world.Stop();
    EngineTest::TearDown();
  }
  ::NimblyPlayerInfo& P() { return *world.holder->playerInfo; }
  ::NimblySysInfo& S() { return *world.holder->sysInfo; }
  // Puts one soul of the given type into the cache. The id is one past the current count, so the
  // first soul after Prepare has emptied the cache gets id 1.
  void Soul(int32_t type) {
    auto s = std::make_shared<FightSoulItem>();
    s->id = static_cast<int32_t>(world.holder->fightSoulCache.soulItems.size()) + 1;
    s->type = type;
    world.holder->fightSoulCache.NimblyUpdateFightSoul(s);
  }

  GeneralsWorld world;
  // Prepare assigns this anew, so dereference it after that call and not before.
  std::shared_ptr<WuJiangBase> g;
};

// Expected answers of the five separate checks. All default to false, so {} means no offer and a
// case names just what it expects.
struct Offers {
  bool starUp = false, levelUp = false, breakUp = false, skillUp = false, soul = false;
};

TEST_F(WuJiangHintTest, EachHintFromOneChange) {
  using Change = std::function<void(WuJiangHintTest&, WuJiangBase&)>;
  // The hint is stored apart from the offers because it is not simply their union: a general that
  // is not owned can pass CanStarUp and still give no hint.
  struct Case {
    const char* name;
    Change change;
    Offers offers;
    bool hint;
  };
  const std::vector<Case> cases = {
      {"nothing", [](auto&, auto&) {}, {}, false},
      // star up
      {"souls for a star below the highest", [](auto&, WuJiangBase& w) { w.star = 4, w.soulCount = 10; },
       {.starUp = true}, true},
      {"not owned, though it has the souls", [](auto&, WuJiangBase& w) { w.star = 4, w.soulCount = 10, w.isWuJiang = false; },
       {.starUp = true}, false},
      {"one soul short", [](auto&, WuJiangBase& w) { w.star = 4, w.soulCount = 9; }, {}, false},
      {"stage below the gate", [](WuJiangHintTest& t, WuJiangBase& w) { w.star = 4, w.soulCount = 10, t.S().starupLevelId = 11; }, {}, false},
      {"player below the gate", [](WuJiangHintTest& t, WuJiangBase& w) { w.star = 4, w.soulCount = 10, t.P().Level = 9; }, {}, false},
      // equipment level-up
      {"the armour below the general with the silver", [](WuJiangHintTest& t, WuJiangBase& w) { w.armLevel = 29, t.P().silver = 100; },
       {.levelUp = true}, true},
      {"the accessory, one silver short", [](WuJiangHintTest& t, WuJiangBase& w) { w.accLevel = 29, t.P().silver = 99; }, {}, false},
      // equipment break-up: the lowest break level's row, only the pieces at that level
      {"the weapon's materials: the weapon is above the lowest break level",
       [](WuJiangHintTest& t, auto&) { t.world.Bag("wmat", 1), t.world.Bag("iron", 2); }, {}, false},
      {"the armour's materials of break level 1",
       [](WuJiangHintTest& t, auto&) { t.world.Bag("amat", 1), t.world.Bag("iron", 2); }, {.breakUp = true}, true},
      {"the accessory's materials of break level 1",
       [](WuJiangHintTest& t, auto&) { t.world.Bag("cmat", 1), t.world.Bag("iron", 2); }, {.breakUp = true}, true},
      {"the armour's materials of break level 2",
       [](WuJiangHintTest& t, auto&) { t.world.Bag("amat_hi", 1), t.world.Bag("iron", 2); }, {}, false},
      {"one of the two materials short",
       [](WuJiangHintTest& t, auto&) { t.world.Bag("amat", 1), t.world.Bag("iron", 1); }, {}, false},
      {"the armour below its required general level",
       [](WuJiangHintTest& t, WuJiangBase& w) { t.world.Bag("amat", 1), t.world.Bag("iron", 2), w.nextBreakClothLevel = 31; },
       {}, false},
      {"the armour at the highest equipment star",
       [](WuJiangHintTest& t, auto&) { t.world.Bag("amat", 1), t.world.Bag("iron", 2), t.S().maxEquipStar = 1; }, {}, false},
      {"a general without a row", [](WuJiangHintTest& t, WuJiangBase& w) {
         // With the name "B" the row looked up is no longer "A_1", and the held materials must not
         // count without one.
         t.world.Bag("amat", 1), t.world.Bag("iron", 2), w.name = "B";
       }, {}, false},
      // skills
      {"at the break level's highest level, its break material held",
       [](WuJiangHintTest& t, auto&) { t.world.Bag("book0", 3); }, {.skillUp = true}, true},
      {"at the highest level, the material short", [](WuJiangHintTest& t, auto&) { t.world.Bag("book0", 2); }, {}, false},
      {"at the highest break level", [](WuJiangHintTest& t, auto&) { t.world.Bag("book0", 3), t.S().maxSkillBreakLevel = 0; },
       {}, false},
      {"one level below, a point and the silver", [](WuJiangHintTest& t, WuJiangBase& w) { w.skill0Level = 9, t.P().skillNum = 1, t.P().silver = 100; },
       {.skillUp = true}, true},
      {"one level below, no point left", [](WuJiangHintTest& t, WuJiangBase& w) { w.skill0Level = 9, t.P().skillNum = 0, t.P().silver = 100; },
       {}, false},
      {"one level below, but not below the general", [](WuJiangHintTest& t, WuJiangBase& w) {
         // The skill at 9 is below its break level's limit of 10 but equal to the general's level,
         // which blocks it. The equipment is lowered to 9 as well so that it stays level with the
         // general.
         w.skill0Level = 9, w.level = 9, t.P().skillNum = 1, t.P().silver = 100, w.weaponLevel = w.armLevel = w.accLevel = 9;
       }, {}, false},
      {"the skill locked by the general's break level",
       [](WuJiangHintTest& t, auto&) { t.world.Bag("book0", 3), t.S().unlockSkill0 = 2; }, {}, false},
      {"at the highest skill level", [](WuJiangHintTest& t, auto&) { t.world.Bag("book0", 3), t.S().maxSkillLevel = 10; }, {}, false},
      {"no level in the table: neither level-up nor break-up",
       [](WuJiangHintTest& t, WuJiangBase& w) { t.world.Bag("book2", 1), w.skill2Level = 0, t.P().skillNum = 1, t.P().silver = 100; },
       {}, false},
      // fight souls
      {"four worn, the fifth kind in the bag, at the fifth slot's level",
       [](WuJiangHintTest& t, WuJiangBase& w) { w.equipedSoulTypes = {1, 2, 3, 4}, t.Soul(6), t.Soul(5); }, {.soul = true}, true},
      {"four worn, only worn kinds in the bag", [](WuJiangHintTest& t, WuJiangBase& w) { w.equipedSoulTypes = {1, 2, 3, 4}, t.Soul(2); },
       {}, false},
      {"four worn, below the fifth slot's level",
       [](WuJiangHintTest& t, WuJiangBase& w) { w.equipedSoulTypes = {1, 2, 3, 4}, t.Soul(5), t.P().Level = 49; }, {}, false},
      {"five worn", [](WuJiangHintTest& t, auto&) { t.Soul(5); }, {}, false},
      {"none worn, the first slot open", [](WuJiangHintTest& t, WuJiangBase& w) { w.equipedSoulTypes.clear(), t.Soul(1); },
       {.soul = true}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Resetting before each change keeps the cases independent of their order.
    Prepare();
    c.change(*this, *g);
    // All five checks run for every case, so a change that wrongly opens a second kind of offer
    // fails too.
    EXPECT_EQ(generals::CanStarUp(*g), c.offers.starUp);
    EXPECT_EQ(generals::CanLevelUp(*g), c.offers.levelUp);
    EXPECT_EQ(generals::CanBreakUp(*g), c.offers.breakUp);
    EXPECT_EQ(generals::CanSkillUp(*g), c.offers.skillUp);
    EXPECT_EQ(generals::CanEquipFightSoul(*g), c.offers.soul);
    EXPECT_EQ(generals::Hint(*g), c.hint);
  }
}

TEST_F(WuJiangHintTest, APotionLevelUpNeedsAPotionHeldAndRoomBelowBothLimits) {
  auto potion = std::make_shared<NimblyYaoShuiItem>();
  potion->name = "potion";
  // The cache lists which potions exist, while the bag says how many are held. The first
  // expectation shows that a listed potion with none in the bag is not enough.
  world.holder->wuJCache.yaoshuis.push_back(potion);
  EXPECT_FALSE(generals::CanLevelUpWuJiang(*g)) << "no potion held";
  world.Bag("potion", 1);
  EXPECT_TRUE(generals::CanLevelUpWuJiang(*g));
  EXPECT_FALSE(generals::Hint(*g)) << "not one of the hint's";
  // Level 50 equals the player's level, and equality already refuses the level-up.
  g->level = 50;  // the player's level
  EXPECT_FALSE(generals::CanLevelUpWuJiang(*g));
  // Back to 30 so that the next refusal comes from maxWuJiangLevel alone, again at equality.
  g->level = 30;
  world.holder->sysInfo->maxWuJiangLevel = 30;
  EXPECT_FALSE(generals::CanLevelUpWuJiang(*g));
}

TEST_F(WuJiangHintTest, NoHintWithoutThePlayerOrTheLimits) {
  g->star = 4;
  g->soulCount = 10;
  // Confirms that the star-up gives a hint first; otherwise the false below would prove nothing
  // about the missing limits.
  ASSERT_TRUE(generals::Hint(*g));
  world.holder->sysInfo = nullptr;
  EXPECT_FALSE(generals::Hint(*g));
  NimblySkill skill;
  // Without limits there is no unlock level to read, and the answer is 0.
  EXPECT_EQ(generals::CheckNeedBreakLevel(skill), 0);
}

TEST_F(WuJiangHintTest, ASkillsUnlockBreakLevelGoesByItsType) {
  auto& s = *world.holder->sysInfo;
  // Three different values, so reading the wrong field shows up in the result.
  s.unlockSkill0 = 1;
  s.unlockSkill1 = 3;
  s.unlockSkill2 = 5;
  NimblySkill skill;
  // Types 1, 2 and 3 read unlockSkill0, unlockSkill1 and unlockSkill2. Type 0 matches none of the
  // three and gets 5, the value of unlockSkill2, like type 3.
  for (auto [type, level] : {std::pair{1, 1}, std::pair{2, 3}, std::pair{3, 5}, std::pair{0, 5}}) {
    skill.type = type;
    EXPECT_EQ(generals::CheckNeedBreakLevel(skill), level) << "type " << type;
  }
}

}  // namespace
