// The bag's sort over a small table of item colours: the three keys as a table of pairs, and as a
// property over a random bag (a permutation in key order, equal keys left in any order).
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <tuple>
#include <vector>

#include "BagFixture.h"
#include "core/SysDelegate.h"
#include "generals/equipment/NimblyEItemType.h"
#include "generals/equipment/packageNimblyUIManager.h"
#include "pack/PackTables.h"
#include "resources/ResTableContainer.h"
#include "support/EngineFixture.h"

namespace {

using bag_test::Item;
using bag_test::ItemPtr;
using W = packageNimblyUIManager;

// Checks W::NimblySortList directly on item lists, with no window or server. The fixture builds
// two small tables in memory and hands them out through SysDelegate::loadResRoot, so the suite
// itself decides the colour behind each id. The pair test states the expected order by hand, while
// the random test recomputes the key with TypeRank and NimblyDropColor. A changed rank order
// therefore shows up in the pair test, not in the random one.
class BagSort : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Colours: "item_c<n>" has colour n; the skill books' colour is their break level + 1.
    pack::TableSource items{"item", {"itemName", "name", "color"}, {}};
    for (int c = 0; c <= 5; ++c) items.rows.push_back({"item_c" + std::to_string(c), "", std::to_string(c)});
    // By the break level + 1 rule, skill_low gets colour 1 and skill_high colour 5.
    pack::TableSource books{"skill_mat", {"matName", "skillName", "breakLevel"}, {{"skill_low", "", "0"}, {"skill_high", "", "4"}}};
    auto root = pack::BuildRoot({items, books});
    // Tables left loaded by an earlier test must go before the new loader is set, or lookups could
    // still read them.
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
  }
  void TearDown() override {
    // The loaded tables and the loader outlive the fixture object, so both are reset here to keep
    // them from the next test.
    ResTableContainer::UnloadAll();
    SysDelegate::Reset();
    EngineTest::TearDown();
  }
  // Whether a comes before b after sorting just the two (in both starting orders).
  static bool Before(const ItemPtr& a, const ItemPtr& b) {
    // A tie that keeps the input order would pass from one starting order and fail from the other,
    // so true means a strictly precedes b.
    for (bool swapped : {false, true}) {
      W::Items two = swapped ? W::Items{b, a} : W::Items{a, b};
      W::NimblySortList(two);
      if (two[0] != a) return false;
    }
    return true;
  }
};

TEST_F(BagSort, RankThenBetterColourThenLargerStack) {
  using T = NimblyEItemType;
  auto t = [](T type) { return static_cast<int32_t>(type); };
  // Where a higher key decides, the second item is given the better lower keys: item_c0 x1 as
  // LOOKFOR must still beat item_c5 x9 as BOX.
  struct Case {
    const char* what;
    ItemPtr first, second;
  } const cases[] = {
      {"same rank and colour: the larger stack", Item("item_c3", t(T::CANNOTUSE), 9), Item("item_c3", t(T::CANNOTUSE), 2)},
      {"same rank: the better colour whatever the count", Item("item_c4", t(T::CANNOTUSE), 1), Item("item_c2", t(T::CANNOTUSE), 50)},
      {"recruit items before boxes", Item("item_c0", t(T::LOOKFOR), 1), Item("item_c5", t(T::BOX), 9)},
      {"boxes before souls", Item("item_c0", t(T::BOX), 1), Item("item_c5", t(T::JIANGHUN), 9)},
      {"rank 0 kinds before experience", Item("item_c0", t(T::HorseSoul), 1), Item("item_c5", t(T::JINGYAN), 9)},
      {"experience before stamina", Item("item_c0", t(T::JINGYAN), 1), Item("item_c5", t(T::TILI), 9)},
      {"stamina before unusable items", Item("item_c0", t(T::TILI), 1), Item("item_c5", t(T::CANNOTUSE), 9)},
      {"unusable items before materials", Item("item_c0", t(T::CANNOTUSE), 1), Item("item_c5", t(T::CAILIAO), 9)},
      {"a skill book after every other material", Item("item_c0", t(T::CAILIAO), 1), Item("skill_high", t(T::CAILIAO), 9)},
      {"skill books by colour", Item("skill_high", t(T::CAILIAO), 1), Item("skill_low", t(T::CAILIAO), 9)},
      {"a type outside 0 to 10 ranks 0", Item("item_c0", 42, 1), Item("item_c5", t(T::JINGYAN), 9)},
      {"an id without a row after every coloured id", Item("item_c0", t(T::CANNOTUSE), 1), Item("no_row", t(T::CANNOTUSE), 9)},
      {"an empty cell (colour -1) after colour 0", Item("item_c0", t(T::BOX), 1), Item("", t(T::BOX), 9)},
  };
  for (const Case& c : cases) EXPECT_TRUE(Before(c.first, c.second)) << c.what;
}

TEST_F(BagSort, ARandomBagComesOutAsAPermutationInKeyOrder) {
  const std::vector<std::string> ids = {"item_c0", "item_c1", "item_c2", "item_c3", "item_c4",
                                        "item_c5", "skill_low", "skill_high", "no_row"};
  // The fixed seed lets a failing round be repeated.
  std::mt19937 rng(163);
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE(round);
    W::Items bag;
    const int n = 1 + static_cast<int>(rng() % 120);
    // Types run from -1 to 11, one step past each end of 0 to 10, and counts from 0 to 5. The cast
    // comes before the subtraction, so a draw of 0 gives -1 instead of wrapping.
    for (int i = 0; i < n; ++i)
      bag.push_back(Item(ids[rng() % ids.size()], static_cast<int32_t>(rng() % 13) - 1, static_cast<int32_t>(rng() % 6)));
    W::Items sorted = bag;
    W::NimblySortList(sorted);
    // Pointers are compared, so a lost, doubled or replaced item fails even if its fields match.
    ASSERT_TRUE(std::is_permutation(sorted.begin(), sorted.end(), bag.begin(), bag.end()));
    // Within one rank, colour 4 x1 gives (-4, -1), which is less than (-2, -50) for colour 2 x50.
    auto key = [](const ItemPtr& i) {
      // Ascending rank, then descending colour and count.
      return std::make_tuple(NimblyPackageItemKind::TypeRank(i->itemType, i->itemId),
                             -static_cast<int64_t>(NimblyDropHelper::NimblyDropColor(i->itemId)), -i->count);
    };
    // Only a smaller key after a larger one fails, which leaves ties free.
    for (size_t k = 1; k < sorted.size(); ++k) ASSERT_FALSE(key(sorted[k]) < key(sorted[k - 1])) << "at " << k;
  }
}

}  // namespace
