// The displayed fight formula on the real path: the sample player's main sync against the sample
// server (its destinies, legion research and a team fight factor in the reply envelope), the
// sample content's tables, and the catalogue's general list sorted through the holder's seam.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "core/SysDelegate.h"
#include "generals/GeneralsWiring.h"
#include "generals/NimblyDestinyHelper.h"
#include "generals/WuJiangFight.h"
#include "generals/WuJiangHint.h"
#include "net/NimblyWuJiangCache.h"
#include "pack/PackTables.h"
#include "records/AllRecords.h"
#include "resources/ResTableContainer.h"
#include "support/TestPaths.h"

namespace {

std::string General(int i) { return "wujiang_sample_" + std::to_string(i); }

std::vector<std::string> Names(const std::vector<std::shared_ptr<WuJiangBase>>& list) {
  std::vector<std::string> out;
  for (const auto& g : list) out.push_back(g ? g->name : "<null>");
  return out;
}

class WuJiangFightMainSyncTest : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    const std::string source = testing_support::SourceDir();
    pack::TablesResult tables = pack::PackTables(source + "/content/tables");
    ASSERT_TRUE(tables.ok) << tables.error;
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root = tables.root](const std::string&, bool) { return root; };
    NimblyDestinyHelper::Clear();
    generals::BindHolder(*wrapper);
    sample::EnvelopeSide::Data side;
    side.teamFightSum = 0.05f;
    game.envelopeSide().Set("syncMainInfo", side);
    bool done = false;
    wrapper->NimblyLoadMain([&](auto) { done = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return done && !wrapper->isRequiring; }));
  }
  void TearDown() override {
    NimblyDestinyHelper::Clear();
    ResTableContainer::UnloadAll();
    CatalogueTest::TearDown();
  }
};

TEST_F(WuJiangFightMainSyncTest, TheGeneralListIsSortedByTheDisplayedFight) {
  ASSERT_FLOAT_EQ(wrapper->NimblyTeamFightSum, 0.05f);
  // Base fights 20000 + 500 i; every general gains the attack research (1 per level, level 3), the
  // first general its completed destiny (10); the third general's destiny waits for a general the
  // player knows only by its souls; the team factor is 5 percent.
  struct Case {
    int general;
    int32_t fight;
  };
  for (const Case& c : {Case{0, 23730}, Case{1, 22170}, Case{2, 22711}, Case{7, 25415}}) {
    SCOPED_TRACE(c.general);
    auto g = wrapper->NimblyGetWuJiang(General(c.general));
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(wrapper->wuJiangFight(*g), c.fight);
    EXPECT_EQ(generals::GetFight(*g), c.fight);
    EXPECT_EQ(generals::Fight(*wrapper->NimblyGetWuJiangDetail(General(c.general))), c.fight);
  }
  // The formation list sorts the cache without the formation first: the first general, last by its
  // base fight, passes the fourth's neighbours.
  bool listed = false;
  wrapper->NimblyLoadFormation(wrapper->BattleFormation(), nullptr, [&](auto) { listed = true; }, nullptr);
  ASSERT_TRUE(listed);
  EXPECT_EQ(Names(wrapper->NimblyGetAllWuJiangs()),
            (std::vector<std::string>{General(7), General(6), General(5), General(4), General(0), General(3), General(2),
                                      General(1)}));
  EXPECT_EQ(wrapper->NimblyTopFight(), 25415 + 24874 + 24333 + 23793 + 23730);

  // Once the waiting general is recruited, the third general's destiny counts.
  wrapper->NimblyGetWuJiang(General(8))->isWuJiang = true;
  EXPECT_EQ(generals::Fight(*wrapper->NimblyGetWuJiang(General(2))), 24916);
}

TEST_F(WuJiangFightMainSyncTest, TheLogoutEmptiesTheIndexAndTheNextUseReadsTheLimitsAgain) {
  EXPECT_EQ(NimblyDestinyHelper::NimblyGetDestinies(General(0), true)->size(), 1u);
  ASSERT_TRUE(NimblyDestinyHelper::state().index.has_value());
  // A destiny the server adds after the index was built is not seen until the reset.
  auto late = std::make_shared<NimblyDestiny>();
  late->id = 9;
  late->wuJiang = General(1);
  late->wuJiangs = {General(1)};
  late->currentdestinyLv = std::make_shared<NimblyDestinyLvItem>();
  late->currentdestinyLv->fight = 100;
  wrapper->sysInfo->destinyItems.push_back(late);
  EXPECT_TRUE(NimblyDestinyHelper::NimblyGetDestinies(General(1), false)->empty());

  wrapper->NimblyClearForLogout();
  EXPECT_FALSE(NimblyDestinyHelper::state().index.has_value());
  EXPECT_EQ(NimblyDestinyHelper::NimblyGetDestinies(General(1), false)->size(), 1u);
}

TEST_F(WuJiangFightMainSyncTest, TheHintDotReadsTheSampleTables) {
  // The sample generals are owned with their equipment at level 20, below their own level, and
  // the sample prices are 0: each can level a piece up, so the main window's generals dot shows.
  auto g = wrapper->NimblyGetWuJiang(General(3));
  EXPECT_TRUE(generals::CanLevelUp(*g));
  EXPECT_TRUE(wrapper->wuJiangHint(*g));
  EXPECT_TRUE(wrapper->NimblyHasJiangCe());
  EXPECT_FALSE(wrapper->wuJiangHint(*wrapper->NimblyGetWuJiang(General(9)))) << "known by its souls only";
  // A break-up takes both materials of a piece from the row of the general's break level (0).
  wrapper->sysInfo->maxEquipStar = 5;
  EXPECT_FALSE(generals::CanBreakUp(*g));
  for (auto [item, count] : {std::pair{"cloth_stone", 1}, std::pair{"iron_ore", 2}}) {
    auto bag = std::make_shared<NimblyPackageItemInfo>();
    bag->itemId = item;
    bag->count = count;
    wrapper->wuJCache.NimblyUpdatePackageItem(bag);
  }
  EXPECT_TRUE(generals::CanBreakUp(*g));
}

}  // namespace
