// The inheritance window's rules without widgets: the cost by break level, the difference texts,
// the counting frames, the forging check and the weapons' private copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "generals/growth/WuJiangInheritRules.h"
#include "platform/proto/Record.h"
#include "records/Bag.h"
#include "records/BossForgeWiseRequests.h"
#include "records/Generals.h"

namespace {

using growth::WuJiangAttribute;

std::shared_ptr<WuJiangBase> General(int32_t breakLevel) {
  auto g = std::make_shared<WuJiangBase>();
  g->breakLevel = breakLevel;
  return g;
}

// Every weapon gets one attribute record of its own, so the copy test can tell a deep copy from
// one that shares its attributes.
std::shared_ptr<ExclusiveWeapon> Weapon(const std::string& owner, int32_t state, int64_t rest, float crit = 0) {
  auto w = std::make_shared<ExclusiveWeapon>();
  w->wuJiangName = owner, w->weaponState = state, w->forgeRestTime = rest;
  auto a = std::make_shared<ExclusiveAttributeItem>();
  a->attributeName = "crit", a->formerAttribute = crit;
  w->exclusiveAttributes.push_back(a);
  return w;
}

// The greater of the two levels is the index into the list: levels 2 and 5 read entry 5, which is
// 60. An index below 0 or past the end costs 0, and so does a missing general.
TEST(WuJiangInheritRulesTest, CostIsTheEntryAtTheGreaterBreakLevel) {
  const std::vector<int32_t> seven = {10, 20, 30, 40, 50, 60, 70};
  const std::vector<int32_t> three = {10, 20, 30};
  struct Case {
    const char* what;
    const std::vector<int32_t>* list;
    // The marker lies far from -3 and -1, which are real inputs of the negative case.
    int32_t left, right;  // -100: no general on that side
    int32_t cost;
  };
  const std::vector<Case> cases = {
      {"2 and 5", &seven, 2, 5, 60},  {"5 and 2", &seven, 5, 2, 60},       {"both 0", &seven, 0, 0, 10},
      {"a short list", &three, 2, 5, 0}, {"a negative level", &seven, -3, -1, 0}, {"the last entry", &seven, 6, 1, 70},
      {"one side empty", &seven, 2, -100, 0}, {"no list", nullptr, 2, 5, 0},
  };
  const std::vector<int32_t> none;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // The owners live through the call; the rule itself takes plain pointers, and null means an
    // empty side.
    auto l = c.left == -100 ? nullptr : General(c.left);
    auto r = c.right == -100 ? nullptr : General(c.right);
    EXPECT_EQ(growth::GetWuJiangInheritCost(c.list ? *c.list : none, l.get(), r.get()), c.cost);
  }
}

TEST(WuJiangInheritRulesTest, DifferenceTexts) {
  struct Case {
    int32_t before, later;
    const char* text;
  };
  // A gain is green with a plus, a loss red with a minus, and no change shows four blanks and a
  // dash. Large values are rounded to seven digits: 12345678 becomes 1.234568E+07, while 120 stays
  // plain.
  for (const Case& c : {Case{100, 220, "[86c23d]+120[-]"}, Case{220, 100, "[e52c2c]-120[-]"},
                        Case{7, 7, "[dc8e6c]    -[-]"}, Case{0, 0, "[dc8e6c]    -[-]"},
                        Case{0, 12345678, "[86c23d]+1.234568E+07[-]"}}) {
    SCOPED_TRACE(c.later);
    EXPECT_EQ(growth::GetAttributeValue(c.before, c.later), c.text);
  }
}

TEST(WuJiangInheritRulesTest, CountingFramesEndOnTheLaterValues) {
  WuJiangAttribute before, later;
  for (int i = 0; i < WuJiangAttribute::kCount; ++i) {
    before.At(i) = 100 * i + 1;
    // A float cannot hold 2147483000 exactly, so the last frame has to take the later value
    // itself. The -50 makes one value count down through zero.
    later.At(i) = i == 3 ? 2147483000 : (i == 4 ? -50 : 300 * i + 7);
  }
  // The last frame: exactly the later values, experience 0.
  WuJiangAttribute want = later;
  want.exp = 0;
  EXPECT_EQ(growth::CountingFrame(before, later, 1.0f), want);
  // Progress beyond 1 is held at the end and does not run past the later values.
  EXPECT_EQ(growth::CountingFrame(before, later, 3.0f), want);
  // Half way, truncated toward zero: level 1 → 7 gives 4; hurt 401 → -50 gives 175 (175.5).
  const WuJiangAttribute half = growth::CountingFrame(before, later, 0.5f);
  EXPECT_EQ(half.level, 4);
  EXPECT_EQ(half.hurt, 175);
  EXPECT_EQ(half.exp, 0);
  // Before the first step: the before values.
  want = before;
  want.exp = 0;
  EXPECT_EQ(growth::CountingFrame(before, later, 0.0f), want);
}

// Both conditions are needed: state 2 without rest time is not forging, and neither is state 1
// with 5000 left.
TEST(WuJiangInheritRulesTest, ForgingNeedsStateTwoAndRestTime) {
  ExclusiveWeaponsAttributeResp list;
  list.exclusiveWeapons = {Weapon("idle", 2, 0), Weapon("forging", 2, 1), Weapon("forge", 1, 5000), nullptr};
  struct Case {
    const char* name;
    bool forging;
  };
  // The name "nobody" matches no weapon, so the search goes through to the null entry at the end
  // and has to pass over it.
  for (const Case& c : {Case{"idle", false}, Case{"forging", true}, Case{"forge", false}, Case{"nobody", false}}) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(growth::IsWeaponForging(&list, c.name), c.forging);
  }
  EXPECT_FALSE(growth::IsWeaponForging(nullptr, "forging"));
}

TEST(WuJiangInheritRulesTest, ThePreviewCopyLeavesTheRealWeaponsAlone) {
  ExclusiveWeaponsAttributeResp real;
  real.exclusiveWeapons = {Weapon("A", 3, 0, 5), Weapon("B", 3, 0, 6)};
  // A snapshot to compare with at the end, independent of the real list.
  const auto before = plat::proto::Clone(real);
  auto copy = growth::CopyWeapons(&real);
  ASSERT_NE(copy, nullptr);
  // Remembers the address, to show that the reply is written into the existing weapon and does not
  // replace it.
  ExclusiveWeapon* copyOfB = copy->exclusiveWeapons[1].get();
  // A reply's weapons over the copy: B changed, an unknown general skipped.
  growth::CopyWeaponsOver(*copy, {Weapon("B", 4, 0, 9), Weapon("Z", 4, 0, 1), nullptr});
  EXPECT_EQ(copy->exclusiveWeapons.size(), 2u);
  EXPECT_EQ(copy->exclusiveWeapons[1].get(), copyOfB);
  EXPECT_EQ(copyOfB->weaponState, 4);
  EXPECT_FLOAT_EQ(copyOfB->exclusiveAttributes[0]->formerAttribute, 9);
  // The real list and its attribute records are as they were, field by field.
  EXPECT_EQ(plat::proto::Diff(*before, real), "");
  EXPECT_EQ(growth::CopyWeapons(nullptr), nullptr);
}

}  // namespace
