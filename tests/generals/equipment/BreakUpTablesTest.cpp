// The two break-up tables: the highest equipment break level a player level allows, walked from
// the last row of "breakupunlocklevel" (the packed sample table and small tables that are out of
// order or hold cells that are no numbers), and the row key of "wujiangbreakupmat".
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "core/SysDelegate.h"
#include "generals/GeneralTables.h"
#include "pack/PackTables.h"
#include "resources/ResTableContainer.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

using Tbl = NimblyBreakUpUnlockLevelTbl;

class BreakUpTables : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = nullptr;
    EngineTest::TearDown();
  }
  void Serve(const std::vector<pack::TableSource>& tables) {
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root = pack::BuildRoot(tables)](const std::string&, bool) { return root; };
  }
  void ServeSample() {
    const std::string source = testing_support::SourceDir();
    pack::TablesResult tables = pack::PackTables(source + "/content/tables");
    ASSERT_TRUE(tables.ok) << tables.error;
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root = tables.root](const std::string&, bool) { return root; };
  }
  static pack::TableSource Unlocks(std::vector<std::vector<std::string>> rows) {
    return {Tbl::tblName, {Tbl::breakLevel, Tbl::unlockLevel}, std::move(rows)};
  }
};

TEST_F(BreakUpTables, TheSampleTableGivesTheLastRowThePlayerLevelReaches) {
  ServeSample();
  ASSERT_FALSE(HasFatalFailure());
  // The sample rows: break level n from player level 10 n, n = 1 to 5.
  struct Case {
    int32_t playerLevel;
    int32_t maxBreakLevel;
  };
  const Case cases[] = {{0, 0}, {9, 0}, {10, 1}, {29, 2}, {30, 3}, {49, 4}, {50, 5}, {99, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.playerLevel);
    EXPECT_EQ(Tbl::NimblygetCurrentMaxBreakLevel(c.playerLevel), c.maxBreakLevel);
  }
}

TEST_F(BreakUpTables, RowsAreWalkedFromTheLastAsTheyStandAndRowsWithoutNumbersAreSkippedWithOneLine) {
  struct Case {
    const char* name;
    std::vector<std::vector<std::string>> rows;
    int32_t playerLevel;
    int32_t maxBreakLevel;
    size_t logLines;
  };
  const Case cases[] = {
      {"several rows qualify: the last in table order", {{"1", "5"}, {"2", "8"}, {"3", "12"}}, 20, 3, 0},
      {"out of order: the walk stops at the last row that qualifies", {{"3", "12"}, {"1", "5"}, {"2", "30"}}, 20, 1, 0},
      {"cells that are no numbers are passed over",
       {{"1", "5"}, {"2", "ten"}, {"x", "1"}, {"3", ""}, {"4", "12.5"}}, 20, 1, 1},
      {"only bad rows", {{"2", "ten"}, {"x", "1"}}, 20, 0, 1},
      {"an empty table", {}, 20, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Serve({Unlocks(c.rows)});
    log().Clear();
    EXPECT_EQ(Tbl::NimblygetCurrentMaxBreakLevel(c.playerLevel), c.maxBreakLevel);
    EXPECT_EQ(log().Count("breakupunlocklevel: rows without whole numbers skipped"), c.logLines)
        << testing::PrintToString(log().texts());
  }
  // Without the table nothing qualifies.
  Serve({});
  EXPECT_EQ(Tbl::NimblygetCurrentMaxBreakLevel(99), 0);
}

TEST_F(BreakUpTables, TheMaterialRowKeyIsTheNameAndTheBreakLevel) {
  EXPECT_EQ(NimblyBreakUpMatTbl::GetKey("wujiang_sample_3", 0), "wujiang_sample_3_0");
  EXPECT_EQ(NimblyBreakUpMatTbl::GetKey("guanyu", 12), "guanyu_12");
  ServeSample();
  ASSERT_FALSE(HasFatalFailure());
  // The key finds the sample row of the general's break level.
  EXPECT_EQ(generals::TableCell(NimblyBreakUpMatTbl::name, NimblyBreakUpMatTbl::GetKey("wujiang_sample_1", 1),
                                NimblyBreakUpMatTbl::weaponMat2Count),
            "4");
}

}  // namespace
