// The campaign's reward tables read through the table store, over the sample content's tables as
// the pack library builds them: cells by chapter id or pass reward id in decimal, absent rows,
// columns and cells, and the integer cells' undefined value.
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "core/SysDelegate.h"
#include "modes/stages/NimblyPVEDaguanJiangLiTbl.h"
#include "modes/stages/NimblyPassRewardTbl.h"
#include "modes/stages/NimblyQunXiongTbl.h"
#include "records/Campaign.h"
#include "pack/PackTables.h"
#include "resources/ResTableContainer.h"
#include "resources/ResTableFullNameWrapper.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace {

class StageTables : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    const std::string root = testing_support::SourceDir();
    pack::TablesResult packed = pack::PackTables(root + "/content/tables");
    ASSERT_TRUE(packed.ok) << packed.error;
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [tables = packed.root](const std::string&, bool) { return tables; };
  }
  void TearDown() override {
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = nullptr;
    EngineTest::TearDown();
  }
};

TEST_F(StageTables, ChapterRewardCellsByChapterIdAndItemNumber) {
  using T = NimblyPVEDaguanJiangLiTbl;
  struct Case {
    const char* what;
    std::optional<std::string> got, expected;
  } cases[] = {
      {"first box of chapter 1", T::getItemName(1, 1), "box_silver"},
      {"third box of chapter 1", T::getItemName(1, 3), "wujiang_guanyu"},
      {"second text of chapter 1", T::getDesc(1, 2), "20 stars"},
      {"money of chapter 1", T::getMoney(1), "20000"},
      {"hard chapter 101, second box", T::getItemName(101, 2), "soul_wujiang_zhaoyun"},
      {"hard chapter without a third box", T::getItemName(101, 3), ""},
      {"no column item4", T::getItemName(1, 4), std::nullopt},
      {"no column item0", T::getDesc(1, 0), std::nullopt},
      {"no row for chapter 2", T::getMoney(2), std::nullopt},
      {"a negative id has no row", T::getItemName(-1, 1), std::nullopt},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(c.got, c.expected);
  }
}

TEST_F(StageTables, PassRewardCellsAndTheUndefinedInteger) {
  using T = NimblyPassRewardTbl;
  EXPECT_EQ(T::NimblygetStar(9), 3);
  EXPECT_EQ(T::NimblygetColor(9), 2);
  EXPECT_EQ(T::NimblygetDesc(9), "Clear the first chapter");
  EXPECT_EQ(T::NimblygetStar(1003), 6);
  EXPECT_EQ(T::NimblygetColor(2003), 5);
  EXPECT_EQ(T::NimblygetDesc(10), std::nullopt);

  // An empty cell and an absent row answer the undefined value, each with its line.
  log().Clear();
  EXPECT_EQ(T::NimblygetStar(2003), ResTableFullNameWrapper::kUndefinedInt);
  EXPECT_TRUE(log().Contains("tblName: pvepassreward, key: 2003, colName: star is not defined."));
  EXPECT_EQ(T::NimblygetColor(10), ResTableFullNameWrapper::kUndefinedInt);
  EXPECT_TRUE(log().Contains("tblName: pvepassreward, key: 10, colName: color is not defined."));
}

// The QunXiong rows by chapter and stage, in plain numbers: the rows the mode's windows show are the
// rows whose grades the in-battle window gives the enemies of a QunXiong battle.
TEST_F(StageTables, QunXiongRowsByChapterAndStage) {
  struct Case {
    int32_t chapter, stage;
    const char* title;
    int32_t star, breakLevel;
  } cases[] = {
      {1, 2, "Shu 2", 2, 1},
      {3, 4, "Wei 4", 3, 3},
      {2, 0, "", ResTableFullNameWrapper::kUndefinedInt, ResTableFullNameWrapper::kUndefinedInt},  // no stage 0
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.chapter) + "-" + std::to_string(c.stage));
    EXPECT_EQ(NimblyQunXiongTbl::Cell(NimblyQunXiongTbl::GetXiaoGuanKey(c.chapter, c.stage), NimblyQunXiongTbl::title),
              c.title);
    const std::string row = NimblyQunXiongKeys::XiaoGuan(c.chapter, c.stage);
    EXPECT_EQ(ResTableFullNameWrapper::GetIntItem(NimblyQunXiongKeys::kTable, row, "star"), c.star);
    EXPECT_EQ(ResTableFullNameWrapper::GetIntItem(NimblyQunXiongKeys::kTable, row, "breakLevel"), c.breakLevel);
  }
  EXPECT_EQ(NimblyQunXiongTbl::Cell(NimblyQunXiongTbl::GetDaGuanKey(4), NimblyQunXiongTbl::title), "Heroes of Qun");
}

}  // namespace
