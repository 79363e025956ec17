// The hint dots, lock marks and button states of the general detail window over a hand-filled
// session holder: a general offered nothing, then one change at a time; the button looks and
// visibility by the gates and the review flag.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "GeneralsFixture.h"
#include "generals/WuJiangHintDots.h"
#include "net/NimblyFightSoulCache.h"
#include "net/NimblyPVECache.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"
#include "support/EngineFixture.h"

namespace {

using generals::WuJiangHintDots;
using generals_test::GeneralsWorld;

// The members are public because the case lambdas reach them through a reference to this class
// from inside the derived test class, which protected access would not allow.
class WuJiangHintDotsTest : public testing_support::EngineTest {
 public:
  // Builds a general for whom no dot lights, so that each case can blame its dot on one change.
  // The table test calls it again for every case on the same object, so it has to reset everything
  // a case may have touched.
  void SetUp() override {
    EngineTest::SetUp();
    world.Start();
    // Assigned anew because the fixture object outlives a case. Worn souls, awakening items and
    // kill levels are appended to the record and would pile up otherwise.
    g = NimblyWuJiang();
    yaoshuis.clear();
    weapons = ExclusiveWeaponsAttributeResp();
    // The skill cap by break level: 10 at break level 0 and 20 at 1. The active skill set below at
    // level 10 therefore stands at its cap, and at 9 it has room for one level.
    world.Tables({{"skillbreakuplevel", {"breakLevel", "level"}, {{"0", "10"}, {"1", "20"}}}});
    P().Level = 50;
    auto& s = S();
    // Every one of these gates is open for a player at level 50, so a case locks one by raising
    // its level or its stage.
    for (int32_t* gate : {&s.starupLevel, &s.equipupLevel, &s.weaponupLevel, &s.skillupLevel, &s.unlockFightSoulLevel,
                          &s.levelupLevel, &s.unlockKillLevel, &s.unlockHorseLevel})
      *gate = 10;
    // The current stage number is 10, so 5 is passed and the value 11 used by the cases is the
    // first one that locks.
    for (int32_t* stage : {&s.starupLevelId, &s.equipupLevelId, &s.weaponupLevelId, &s.skillupLevelId,
                           &s.unlockFightSoulLevelId, &s.levelupLevelId, &s.unlockKillLevelId, &s.unlockHorseLevelId})
      *stage = 5;
    // Magic weapons, sworn bonds, books and the forge are locked by level.
    s.unLockMagicWeaponLevel = s.unlockSwornLevel = s.unlockBookTechLevel = s.unlockExclusiveForgeLevel = 60;
    s.maxWuJiangStar = 5;
    s.maxWuJiangLevel = 60;
    s.maxEquipStar = 5;
    s.maxSkillLevel = 100;
    s.maxSkillBreakLevel = 5;
    s.maxKillLevel = 5;
    // The level at which each of the five slots opens. At level 50 the first four are open and the
    // fifth, at 60, is not, so a general wearing 4 souls has no free slot until a case lowers that
    // value to 50.
    s.fightSoul0Level = 10;
    s.fightSoul1Level = 20;
    s.fightSoul2Level = 30;
    s.fightSoul3Level = 40;
    s.fightSoul4Level = 60;
    // Chapter 2, stage 1: stage number 10.
    world.holder->SetNimblyCurrentDaGuanIndex(2);
    world.holder->pveCache.currentXiaoGuanIndex = 1;

    // Offered nothing: at the highest star, every piece at the general's level, the skills at
    // their caps, no materials, no souls, a horse, no kills towards the next level.
    summary = world.General("A");
    summary->soulCount = 0;
    g.name = "A";
    // Below the player's 50, so there is room for a potion to raise the general. Only the empty
    // potion list keeps the level-up dot off, and a case that sets the player to 30 takes that
    // room away.
    g.detail->level = 30;
    g.detail->star = 5;
    // Has no effect at the top star. Once a case lowers the star to 4, the 10 souls it gives are
    // exactly enough.
    g.nextStarupSoul = 10;
    // Equipment may rise as far as the general's own level, so 30 leaves no room and a single
    // piece at 29 is enough for the dot.
    for (auto* e : {g.weapon.get(), g.cloth.get(), g.accessory.get()}) e->detail->level = 30;
    g.activeSkill->type = 1;
    g.activeSkill->detail->level = 10;
    g.horse->horseName = "horse_chitu";
    // The first level asks for 100 kills. Three kill items of 20 add 60, so 40 kills reach 100 and
    // light the dot, while 39 give 99 and do not.
    for (int32_t level : {1, 2}) {
      auto k = std::make_shared<NimblyKillDetail>();
      k->level = level;
      k->killNum = 100 * level;
      g.killDetails.push_back(k);
    }
  }
  void TearDown() override {
    world.Stop();
    EngineTest::TearDown();
  }
  ::NimblyPlayerInfo& P() { return *world.holder->playerInfo; }
  ::NimblySysInfo& S() { return *world.holder->sysInfo; }
  // Also builds the kill items, which share this record type. The exp value matters only there, so
  // potions leave it at 0.
  static std::shared_ptr<NimblyYaoShuiItem> Potion(const std::string& item, int32_t exp = 0) {
    auto y = std::make_shared<NimblyYaoShuiItem>();
    y->name = item;
    y->exp = exp;
    return y;
  }
  // Puts a soul into the holder's cache, not onto the general. The id follows the cache size, so
  // souls added one after another get different ids.
  void Soul(int32_t type) {
    auto s = std::make_shared<FightSoulItem>();
    s->id = static_cast<int32_t>(world.holder->fightSoulCache.soulItems.size()) + 1;
    s->type = type;
    world.holder->fightSoulCache.NimblyUpdateFightSoul(s);
  }
  // Puts souls of types 1 to count directly on the general, leaving the cache of held souls
  // untouched.
  void Wear(int32_t count) {
    for (int32_t type = 1; type <= count; ++type) {
      auto s = std::make_shared<FightSoul>();
      s->soulItem->type = type;
      g.fightSouls.push_back(s);
    }
  }
  // Adds nine awakening items, of which the first ones, as many as asked for, are active. Cases
  // that set Maxlevel to 1 afterwards put the general at its top awakening level, where exactly 8
  // active items light the dot and 7 or 9 do not.
  void Awake(int32_t level, int active) {
    g.wujiangAwakeInfo->level = level;
    g.wujiangAwakeInfo->Maxlevel = 5;
    for (int i = 0; i < 9; ++i) {
      auto item = std::make_shared<NimblyAwakeItemMat>();
      item->id = i;
      item->isActive = i < active;
      g.wujiangAwakeInfo->curAwakeItems.push_back(item);
    }
  }
  // Works everything out again from the current state on each call, so a change must be made
  // before it is called.
  WuJiangHintDots Dots() { return generals::NimblyLoadHint(g, yaoshuis, &weapons); }

  GeneralsWorld world;
  // The cached short record of the same general. Soul count and the star used for destinies are
  // read from here, so setting them on g would not reach those checks.
  std::shared_ptr<WuJiangBase> summary;
  NimblyWuJiang g;
  generals::YaoShuiList yaoshuis;
  ExclusiveWeaponsAttributeResp weapons;
};

// Compares every dot in every case, including those expected to stay dark, so a change that lights
// a second dot fails too.
TEST_F(WuJiangHintDotsTest, EachDotFromOneChange) {
  using Change = std::function<void(WuJiangHintDotsTest&)>;
  struct Case {
    const char* name;
    // Receives the fixture itself, so one function can alter the player, the system limits, the
    // bag and the general together.
    Change change;
    WuJiangHintDots dots;
  };
  // A dot not named in a row is expected to be off. Many rows come in pairs on both sides of a
  // limit: with the player at 50, an unlock level of 50 keeps the horse dot dark and 49 lights it,
  // because that comparison is strict.
  const std::vector<Case> cases = {
      {"nothing", [](auto&) {}, {}},
      // level-up with potions
      {"a held potion", [](auto& t) { t.yaoshuis = {Potion("exp_1")}, t.world.Bag("exp_1", 1); }, {.levelup = true}},
      {"a held potion, the player at the general's level",
       [](auto& t) { t.yaoshuis = {Potion("exp_1")}, t.world.Bag("exp_1", 1), t.P().Level = 30; }, {}},
      // horse: the fight-soul level, strictly above, and the stage
      {"no horse, level at the fight-soul unlock level",
       [](auto& t) { t.g.horse->horseName = "", t.S().unlockFightSoulLevel = 50; }, {}},
      {"no horse, one level above", [](auto& t) { t.g.horse->horseName = "", t.S().unlockFightSoulLevel = 49; },
       {.horse = true}},
      {"no horse, stage below", [](auto& t) { t.g.horse->horseName = "", t.S().unlockFightSoulLevelId = 11; }, {}},
      // star-up and awakening
      {"souls for a star", [](auto& t) { t.g.detail->star = 4, t.summary->soulCount = 10; }, {.startup = true}},
      {"8 active awakening items", [](auto& t) { t.Awake(1, 8), t.g.wujiangAwakeInfo->Maxlevel = 1; }, {.startup = true}},
      {"7 active awakening items", [](auto& t) { t.Awake(1, 7), t.g.wujiangAwakeInfo->Maxlevel = 1; }, {}},
      {"9 active awakening items", [](auto& t) { t.Awake(1, 9), t.g.wujiangAwakeInfo->Maxlevel = 1; }, {}},
      {"awakening souls below the top level",
       [](auto& t) { t.Awake(1, 0), t.g.wujiangAwakeInfo->needMat = std::make_shared<NimblyUseMaterial>(),
                     t.g.wujiangAwakeInfo->needMat->needCount = 3, t.summary->soulCount = 3; },
       {.startup = true}},
      {"seven stars, never awakened", [](auto& t) { t.g.detail->star = 7, t.S().maxWuJiangStar = 7; }, {.startup = true}},
      // equipment: break levels 2, 1, 1 break up only the armour and the accessory
      {"the weapon ahead: its materials light nothing",
       [](auto& t) { t.g.weapon->detail->breakLevel = 2, t.g.cloth->detail->breakLevel = 1, t.g.accessory->detail->breakLevel = 1,
                     t.g.weaponMat1->name = "wm", t.g.weaponMat2->name = "iron", t.world.Bag("wm", 1), t.world.Bag("iron", 1); },
       {}},
      {"the armour at the lowest break level",
       [](auto& t) { t.g.weapon->detail->breakLevel = 2, t.g.cloth->detail->breakLevel = 1, t.g.accessory->detail->breakLevel = 1,
                     t.g.clothMat1->name = "cm", t.g.clothMat2->name = "iron", t.world.Bag("cm", 1), t.world.Bag("iron", 1); },
       {.weaponBreakup = true}},
      {"the weapon ahead still levels up", [](auto& t) { t.g.weapon->detail->breakLevel = 2, t.g.weapon->detail->level = 29; },
       {.weaponBreakup = true}},
      // skills
      {"the active skill below its cap", [](auto& t) { t.g.activeSkill->detail->level = 9, t.P().skillNum = 1; },
       {.skillLevelup = true}},
      {"the active skill without a skill point", [](auto& t) { t.g.activeSkill->detail->level = 9; }, {}},
      {"the active skill at its cap with the material",
       [](auto& t) { t.g.activeSkillMat->name = "book", t.g.activeSkillMat->needCount = 2, t.world.Bag("book", 2); },
       {.skillLevelup = true}},
      // fight souls: with 4 worn only the fifth slot's level opens one, with 5 never
      {"4 worn, fifth slot locked", [](auto& t) { t.Wear(4), t.Soul(5); }, {}},
      {"4 worn, fifth slot open", [](auto& t) { t.Wear(4), t.Soul(5), t.S().fightSoul4Level = 50; }, {.fightSoul = true}},
      {"5 worn", [](auto& t) { t.Wear(5), t.Soul(1), t.S().fightSoul4Level = 1; }, {}},
      {"none worn, a soul held", [](auto& t) { t.Soul(3); }, {.fightSoul = true}},
      // kill levels: the kills made, or with the held kill items
      {"kills for the next level", [](auto& t) { t.g.killNum = 100; }, {.kill = true}},
      {"kills with kill items",
       [](auto& t) { t.g.killNum = 40, t.world.holder->wuJCache.wuJiangKillItems = {Potion("kill_1", 20)}, t.world.Bag("kill_1", 3); },
       {.kill = true}},
      {"kill items short by one",
       [](auto& t) { t.g.killNum = 39, t.world.holder->wuJCache.wuJiangKillItems = {Potion("kill_1", 20)}, t.world.Bag("kill_1", 3); },
       {}},
      // books, the forge, the destiny
      {"a technique waiting for its break-through",
       [](auto& t) { t.g.bookTechs = {std::make_shared<NimblyBookTech>()}, t.g.bookTechs[0]->isBreakUp = true; }, {.book = true}},
      {"the book of an inactive technique",
       [](auto& t) { t.g.bookTechs = {std::make_shared<NimblyBookTech>()}, t.g.bookTechs[0]->techType = "qns", t.world.Bag("book_qns", 1); },
       {.book = true}},
      {"a forge complete",
       [](auto& t) { t.weapons.exclusiveWeapons = {std::make_shared<ExclusiveWeapon>()}, t.weapons.exclusiveWeapons[0]->wuJiangName = "A",
                     t.weapons.exclusiveWeapons[0]->weaponState = 3; },
       {.exclusiveForge = true}},
      {"a destiny that can level up",
       [](auto& t) { t.S().destinyMaxLevel = 5, t.summary->star = 2, t.world.Destiny(1, "A", {"A"}); }, {.destiny = true}},
      // gates: magic weapons on every general, the locks, the descendant button
      {"magic weapons open", [](auto& t) { t.S().unLockMagicWeaponLevel = 1; }, {.magicWeapon = true}},
      {"star-up and kills locked by the stage",
       [](auto& t) { t.S().starupLevelId = 11, t.S().unlockKillLevelId = 11; }, {.starUpLock = true, .killLock = true}},
      {"sworn bonds open", [](auto& t) { t.S().unlockSwornLevel = 50; }, {.descendantBtn = true}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once, so each case first tears that state down and
    // builds a fresh one. The last SetUp is matched by the framework's own TearDown.
    TearDown();
    SetUp();
    c.change(*this);
    const WuJiangHintDots d = Dots();
    EXPECT_EQ(d.levelup, c.dots.levelup);
    EXPECT_EQ(d.weaponBreakup, c.dots.weaponBreakup);
    EXPECT_EQ(d.skillLevelup, c.dots.skillLevelup);
    EXPECT_EQ(d.fightSoul, c.dots.fightSoul);
    EXPECT_EQ(d.horse, c.dots.horse);
    EXPECT_EQ(d.book, c.dots.book);
    EXPECT_EQ(d.exclusiveForge, c.dots.exclusiveForge);
    EXPECT_EQ(d.startup, c.dots.startup);
    EXPECT_EQ(d.kill, c.dots.kill);
    EXPECT_EQ(d.destiny, c.dots.destiny);
    EXPECT_EQ(d.magicWeapon, c.dots.magicWeapon);
    EXPECT_EQ(d.starUpLock, c.dots.starUpLock);
    EXPECT_EQ(d.killLock, c.dots.killLock);
    EXPECT_EQ(d.descendantBtn, c.dots.descendantBtn);
  }
}

// The order of the potion list decides, not the amount held or the time it was added: exp_2 with
// one piece takes over from exp_3 with two.
TEST_F(WuJiangHintDotsTest, TheFirstHeldPotionKindIsTaken) {
  yaoshuis = {Potion("exp_1"), Potion("exp_2"), Potion("exp_3")};
  // With none of the listed kinds in the bag the result is null, so callers have to check it.
  EXPECT_EQ(generals::NimblyHasYaoShui(yaoshuis), nullptr);
  world.Bag("exp_3", 2);
  EXPECT_EQ(generals::NimblyHasYaoShui(yaoshuis), yaoshuis[2]);
  world.Bag("exp_2", 1);
  EXPECT_EQ(generals::NimblyHasYaoShui(yaoshuis), yaoshuis[1]);
}

TEST_F(WuJiangHintDotsTest, ButtonsFollowTheGatesAndTheReviewFlag) {
  // One above the player's level of 50, the smallest value that locks. The book gate on the next
  // line, at exactly 50, is open.
  S().unlockHorseLevel = 51;  // horses locked
  S().unlockBookTechLevel = 50;  // books open by level, though the stage is below any gate
  S().unlockExclusiveForgeLevel = 51;
  S().skillupLevelId = 11;  // skills locked by the stage
  const auto b = generals::NimblyLoadBtns();
  // The values go by button position, so this list has to keep the order and the length of the
  // enabled array.
  const bool expected[generals::kGrowthButtonCount] = {true, true, true, false, true, false, true, false, false};
  for (int i = 0; i < generals::kGrowthButtonCount; ++i) { EXPECT_EQ(b.enabled[i], expected[i]) << "button " << i; }

  using V = generals::WuJiangButtonVisibility;
  // Horse and forge are hidden because their level gates of 51 are not met. The other four are
  // open by level and, where they have one, by stage.
  EXPECT_EQ(generals::NimblyLoadIsHideBtn(false),
            (V{.horseBtn = false, .bookBtn = true, .fightSoulBtn = true, .exclusiveForgeBtn = false, .startUpbtn = true,
               .killBtn = true}));
  EXPECT_EQ(generals::NimblyLoadIsHideBtn(true), V{}) << "the review flag hides them all";
  // The same call showed the book button at a gate of 50. A gate of 0 is lower than the player's
  // level too, yet it hides the button.
  S().unlockBookTechLevel = 0;
  EXPECT_FALSE(generals::NimblyLoadIsHideBtn(false).bookBtn) << "a book level below 1 never shows the button";
}

}  // namespace
