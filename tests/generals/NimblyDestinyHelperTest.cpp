// The displayed fight formula and the destinies over a hand-filled session holder: the formula's
// widths, rounding and clamps, which destinies count, the index's life and sharing, the unlocked
// destinies and the level-up test.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

#include "GeneralsFixture.h"
#include "generals/NimblyDestinyHelper.h"
#include "support/EngineFixture.h"

namespace {

using generals_test::GeneralsWorld;
using H = NimblyDestinyHelper;

// The tests fill the session holder through world and then ask the static helper. Its fight value
// is the base raised by a percentage (the given rate, completed destinies and legion research) and
// multiplied by one plus the rounded team factor. Destinies are looked up in an index built at the
// first read and kept until Clear, so those a test needs must be added before that read or
// followed by Clear. Starting and stopping the world both clear the index.
class NimblyDestinyHelperTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world.Start();
    // Replaces the empty tables installed by Start. The rows give a fractional rate, a zero rate
    // and a cell that cannot be read as a number.
    world.Tables({{"legiontech", {"type", "fightPerLevel"}, {{"attack", "1.5"}, {"life", "0"}, {"odd", "x"}}}});
  }
  void TearDown() override {
    world.Stop();
    EngineTest::TearDown();
  }
  // Keeps the list's order, so comparisons against it check the order as well as the content.
  std::vector<int32_t> Ids(const H::DestinyList& list) const {
    std::vector<int32_t> out;
    for (const auto& d : list) out.push_back(d->id);
    return out;
  }
  GeneralsWorld world;
};

TEST_F(NimblyDestinyHelperTest, TheFormulaRaisesTheBaseByTheRatesAndScalesItByTheRoundedTeamFactor) {
  world.General("A");
  world.General("B");
  world.General("C", false);
  // All three destinies are in place before the loop, whose first call builds the index that every
  // later case reads.
  world.Destiny(1, "A", {"A", "B"}, 5);     // complete
  world.Destiny(2, "A", {"A", "C"}, 1000);  // C is known only by its souls: adds nothing
  world.Destiny(3, "B", {"A", "B"}, 7);     // B's, not A's
  struct Case {
    const char* name;
    const char* general;
    int32_t fight;
    float rate;
    float team;
    std::vector<std::pair<std::string, int32_t>> research;
    int32_t asInt;
    int64_t asLong;
  };
  // Percentages add up before they are applied, and the team factor multiplies the result: for A,
  // 10 + 5 = 15, so 1000 * 1.15 * 1.2 = 1380. Research at level 2 gives 2 * 1.5 = 3 percent, hence
  // 1030, with the unreadable cell and the unknown type adding 0. For truncation, 999 * 1.005 =
  // 1003.995 becomes 1003.
  const Case cases[] = {
      {"no destiny, nothing else", "Z", 1000, 0, 0, {}, 1000, 1000},
      {"rate 10, one completed destiny of 5, team 0.2", "A", 1000, 10, 0.2f, {}, 1380, 1380},
      {"the team factor is rounded: 0.0000049 counts as 0", "Z", 1000000000, 0, 0.0000049f, {}, 1000000000, 1000000000},
      {"the team factor is rounded: 0.123456 counts as 0.12346", "Z", 1000000000, 0, 0.123456f, {}, 1123460000,
       1123460000},
      {"legion research: 1.5 per level at level 2, a cell that is no number, an unknown type", "Z", 1000, 0, 0,
       {{"attack", 2}, {"odd", 4}, {"none", 9}}, 1030, 1030},
      {"truncated toward zero", "Z", 999, 0.5f, 0, {}, 1003, 1003},
      {"negative: toward zero", "Z", -999, 0.5f, 0, {}, -1003, -1003},
      {"above the int range: the int form stops, the long form does not", "Z", 2000000000, 10, 0, {}, 2147483647,
       2200000000},
      {"below the int range: the smallest int", "Z", -2000000000, 10, 0, {}, std::numeric_limits<int32_t>::min(),
       -2200000000},
      {"above the 64-bit range", "Z", 2147483647, 1e12f, 0, {}, 2147483647, std::numeric_limits<int64_t>::max()},
      {"a NaN rate shows 0", "Z", 1000, std::nanf(""), 0, {}, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    world.holder->NimblyTeamFightSum = c.team;
    // The cases share one holder, so research left from one case would raise the fights of those
    // after it.
    world.holder->wuJCache.legionInfos.clear();
    for (const auto& [type, level] : c.research) world.Research(type, level);
    EXPECT_EQ(H::NimblygetFight(c.general, c.fight, c.rate), c.asInt);
    EXPECT_EQ(H::NimblygetLongFight(c.general, c.fight, c.rate), c.asLong);
  }
}

TEST_F(NimblyDestinyHelperTest, TheWidthsAreKeptAndNoConversionLeavesItsRange) {
  // (rate + 100) is formed in float: 2^27 + 100 rounds to 2^27 + 96 before it is widened.
  const float rate = 134217728.0f;
  // A base of 100 cancels the division by 100, so the result is the raised rate itself. Floats
  // just above 2^27 lie 16 apart, which is why adding 100 lands on 96; a sum formed in double
  // would give 134217828.
  EXPECT_EQ(H::FightValue("Z", 100, rate), 134217824.0);
  // The rates are summed in float too: 2^27 + 10 (a destiny) gives 2^27 + 16, + 100 then 2^27 + 112
  // (in double it would be 2^27 + 110).
  world.General("A");
  world.Destiny(1, "A", {"A"}, 10);
  H::Clear();  // the index was built by the first call
  EXPECT_EQ(H::FightValue("A", 100, rate), 134217840.0);
  // The team factor: halves to the even digit, nothing to round past 1e16.
  struct Round {
    double in;
    double out;
  };
  // Counted in units of the fifth decimal, 1.5 and 2.5 both go to 2 and 4.5 goes to 4, while 0.49
  // disappears.
  for (const Round& r : {Round{0.000015, 0.00002}, Round{0.000025, 0.00002}, Round{0.000045, 0.00004},
                         Round{-0.000025, -0.00002}, Round{0.0000049, 0}, Round{1e17, 1e17}}) {
    SCOPED_TRACE(r.in);
    EXPECT_EQ(H::RoundTeamFight(r.in), r.out);
  }
  struct Clamp {
    double x;
    int32_t asInt;
    int64_t asLong;
  };
  const double nan = std::nan("");
  const double inf = std::numeric_limits<double>::infinity();
  // The fraction is cut off before the range matters: 2147483647.9 still fits an int, and
  // 2147483648.0 is the first value that stops at the limit. For the long form 2^63 is one too
  // many, while -2^63 fits exactly. The smallest int is written as -2147483647 - 1 because
  // 2147483648 alone does not fit an int before the minus applies.
  for (const Clamp& c : {Clamp{2147483647.9, 2147483647, 2147483647}, Clamp{2147483648.0, 2147483647, 2147483648},
                         Clamp{-2147483648.9, -2147483647 - 1, -2147483648}, Clamp{-2147483649.0, -2147483647 - 1, -2147483649},
                         Clamp{-1.9, -1, -1}, Clamp{9223372036854775808.0, 2147483647, std::numeric_limits<int64_t>::max()},
                         Clamp{-9223372036854775808.0, -2147483647 - 1, std::numeric_limits<int64_t>::min()},
                         Clamp{-1e19, -2147483647 - 1, std::numeric_limits<int64_t>::min()},
                         Clamp{inf, 2147483647, std::numeric_limits<int64_t>::max()}, Clamp{nan, 0, 0}}) {
    SCOPED_TRACE(c.x);
    EXPECT_EQ(H::ToIntFight(c.x), c.asInt);
    EXPECT_EQ(H::ToLongFight(c.x), c.asLong);
  }
}

TEST_F(NimblyDestinyHelperTest, ADestinyCountsOnceEveryMemberIsOwned) {
  world.General("A");
  auto waiting = world.General("W", false);
  world.Destiny(1, "A", {"A", "W"}, 10);
  // No summary named Nobody exists, unlike W, whose summary exists but is not owned; both keep a
  // destiny from counting.
  world.Destiny(2, "A", {"A", "Nobody"}, 20);  // a member without a summary is not owned
  EXPECT_EQ(H::NimblygetFight("A", 1000, 0), 1000);
  EXPECT_TRUE(H::NimblyGetDestinies("A", true)->empty());
  EXPECT_EQ(Ids(*H::NimblyGetDestinies("A", false)), (std::vector<int32_t>{1, 2}));
  EXPECT_TRUE(H::NimblyGetUnlockedWujiangDestinies("A").empty());

  // There is no Clear here although the index is already built: ownership is read at each
  // computation and not stored, so destiny 1 now adds its 10 percent and 1000 becomes 1100.
  waiting->isWuJiang = true;  // recruited: counts at the next computation
  EXPECT_EQ(H::NimblygetFight("A", 1000, 0), 1100);
  EXPECT_EQ(Ids(*H::NimblyGetDestinies("A", true)), (std::vector<int32_t>{1}));
  // W owns no destiny and is only a member of this one, so this look-up goes by membership,
  // whereas NimblyGetDestinies goes by owner.
  EXPECT_EQ(Ids(H::NimblyGetUnlockedWujiangDestinies("W")), (std::vector<int32_t>{1}));
}

TEST_F(NimblyDestinyHelperTest, TheIndexSharesTheServersObjectsAndIsBuiltAgainOnlyAfterClear) {
  world.General("A");
  world.General("B");
  auto first = world.Destiny(1, "A", {"A"}, 10);
  // Nothing for an unknown general, a new list each time.
  auto none = H::NimblyGetDestinies("Z", false);
  EXPECT_TRUE(none->empty());
  none->push_back(first);
  EXPECT_TRUE(H::NimblyGetDestinies("Z", false)->empty());
  // The index's own list, holding the objects of NimblySysInfo.
  auto own = H::NimblyGetDestinies("A", false);
  EXPECT_EQ(own, H::NimblyGetDestinies("A", false));
  ASSERT_EQ(own->size(), 1u);
  EXPECT_EQ(own->front(), first);
  // A's only destiny is complete, so both lists hold the same entry; the filtered one is still a
  // separate list.
  EXPECT_NE(H::NimblyGetDestinies("A", true), own);
  // An upgrade in place is seen at once; a destiny added later is not, until the index is cleared.
  first->currentdestinyLv->fight = 30;
  world.Destiny(2, "A", {"A", "B"}, 5);
  // 1300 shows the changed 30 percent alone. Destiny 2 is complete as well and would make it 1350,
  // which is what the call after Clear returns.
  EXPECT_EQ(H::NimblygetFight("A", 1000, 0), 1300);
  H::Clear();
  EXPECT_FALSE(H::state().index.has_value());
  EXPECT_EQ(H::NimblygetFight("A", 1000, 0), 1350);
  EXPECT_TRUE(H::state().index.has_value());
  // A replaced index is the one read.
  H::Index replaced;
  // The destiny still names A as its owner but is filed under B. The key decides: A falls back to
  // 1000 and B receives the 30 percent.
  replaced["B"] = std::make_shared<H::DestinyList>(H::DestinyList{first});
  H::UpdateDestinies(replaced);
  EXPECT_EQ(H::NimblygetFight("A", 1000, 0), 1000);
  EXPECT_EQ(H::NimblygetFight("B", 1000, 0), 1300);
}

TEST_F(NimblyDestinyHelperTest, AnIndexIsNotBuiltBeforeTheServerLimitsArrive) {
  auto limits = world.holder->sysInfo;
  // A read without limits must leave the index unset. Were an empty one kept, the destiny added
  // below would stay unseen, since nothing here calls Clear.
  world.holder->sysInfo = nullptr;
  world.General("A");
  EXPECT_EQ(H::NimblygetFight("A", 1000, 0), 1000);
  EXPECT_FALSE(H::state().index.has_value());
  world.holder->sysInfo = limits;
  world.Destiny(1, "A", {"A"}, 10);
  EXPECT_EQ(H::NimblygetFight("A", 1000, 0), 1100);
}

TEST_F(NimblyDestinyHelperTest, UnlockedDestiniesGoThroughEveryDestinyAndKeepEachIdOnce) {
  for (const char* n : {"A", "B", "C"}) world.General(n);
  world.General("U", false);
  world.Destiny(1, "B", {"A", "B"});      // owned by B, names A
  world.Destiny(2, "A", {"A", "U"});      // not complete
  world.Destiny(3, "C", {"C", "A", "B"});
  world.Destiny(4, "C", {"C"});
  EXPECT_EQ(Ids(H::NimblyGetUnlockedWujiangDestinies("A")), (std::vector<int32_t>{1, 3}));
  // Destiny 1 is reached through two of the names and destiny 3 through all three, yet each
  // appears once.
  EXPECT_EQ(Ids(H::NimblyGetUnlockedDestinies({"B", "A", "C"})), (std::vector<int32_t>{1, 3, 4}));
  EXPECT_TRUE(H::NimblyGetUnlockedDestinies({}).empty());
}

TEST_F(NimblyDestinyHelperTest, ADestinyLevelsUpBelowTheCapWhenEveryMemberHasTheNextLevelsStars) {
  world.holder->sysInfo->destinyMaxLevel = 3;
  world.General("A", true, 1000, 3);
  auto b = world.General("B", true, 1000, 3);
  // The starting point meets each condition exactly: level 2 is below the cap of 3, and both
  // members have the 3 stars that level 3 asks for.
  auto d = world.Destiny(1, "A", {"A", "B"}, 0, 2);  // next level 3
  EXPECT_TRUE(H::CanlevelUp(*d));
  struct Case {
    const char* name;
    int32_t lv;
    int32_t starOfB;
    bool owned;
    bool can;
  };
  // Each refusal breaks a single condition. At the cap the stars are plentiful, one star short
  // means 2 against 3, and the member not owned has 9 stars. The last case also leaves both
  // members owned and with enough stars for the check after the loop.
  for (const Case& c : {Case{"at the cap", 3, 9, true, false}, Case{"a member one star short", 2, 2, true, false},
                        Case{"a member not owned", 2, 9, false, false}, Case{"stars above the next level", 1, 9, true, true}}) {
    SCOPED_TRACE(c.name);
    d->currentdestinyLv->lv = c.lv;
    d->nextdestinyLv->lv = c.lv + 1;
    b->star = c.starOfB;
    b->isWuJiang = c.owned;
    EXPECT_EQ(H::CanlevelUp(*d), c.can);
  }
  // Below the cap and with its members ready, the destiny can be refused only for the missing next
  // level.
  d->currentdestinyLv->lv = 1;
  d->nextdestinyLv = nullptr;
  EXPECT_FALSE(H::CanlevelUp(*d)) << "no next level";
}

}  // namespace
