// The kill-level table reader with its effect bands, and the skill upgrade descriptions read once
// from a small "skillupgrade" table.
#include <gtest/gtest.h>

#include "GeneralsFixture.h"
#include "generals/GeneralListTables.h"
#include "support/EngineFixture.h"

namespace {

// Both tests read static tables through one small store: a kill table with just level 3, and three
// upgrade rows that give the skill slash two effects and guard one. The skill descriptions are
// kept in static state, so they are reset before the tables go in and again at the end, or one
// test's rows would answer in the next.
class WuJiangKillTblTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    world.Start();
    NimblySkillUpgradeDesp::Reset();
    // Has to come after world.Start(), which installs an empty set of tables.
    world.Tables({{"wujiangkill",
                   {"level", "title", "color", "icon", "r", "g", "b", "needCount"},
                   {{"3", "Captain", "ffcc00", "kill_3", "255", "51", "0", "120"}}},
                  {"skillupgrade",
                   {"id", "wujiangskill", "effect", "initialValue", "initialUpgrade", "additionalValue",
                    "additionalUpgrade"},
                   {{"1", "slash", "Damage {0}", "5%", "0.5%", "", ""},
                    {"2", "slash", "Stun {0}", "5%", "0.5%", "2", "1"},
                    {"3", "guard", "Armour {0}", "10", "2", "", ""}}}});
  }
  void TearDown() override {
    NimblySkillUpgradeDesp::Reset();
    world.Stop();
    EngineTest::TearDown();
  }
  generals_test::GeneralsWorld world;
};

TEST_F(WuJiangKillTblTest, KillLevelCellsAndEffectBands) {
  EXPECT_EQ(WuJiangKillTbl::getTitle(3, false), "Captain");
  EXPECT_EQ(WuJiangKillTbl::getTitle(3, true), "[ffcc00]Captain[-]");
  EXPECT_EQ(WuJiangKillTbl::getIcon(3), "kill_3");
  EXPECT_EQ(WuJiangKillTbl::getNeedCount(3), 120);
  // The cells hold 0 to 255 and the colour 0 to 1: 255 gives 1.0, 51 gives 51/255 = 0.2, and alpha
  // is 1.
  EXPECT_EQ(WuJiangKillTbl::GetColor(3), (plat::Color{1.0f, 0.2f, 0.0f, 1.0f}));
  EXPECT_EQ(WuJiangKillTbl::getNeedCount(9), 0);  // a level the table lacks

  const struct {
    int32_t level;
    const char* fx;
  } bands[] = {{0, ""}, {1, "fx_ui_zhanqian_0"}, {3, "fx_ui_zhanqian_0"}, {4, "fx_ui_zhanqian_1"},
               {9, "fx_ui_zhanqian_2"}, {10, "fx_ui_zhanqian_3"}, {12, "fx_ui_zhanqian_3"},
               {13, "fx_ui_zhanqian_4"}, {14, "fx_ui_zhanqian_4"}, {15, "fx_ui_zhanqian_5"}};
  for (const auto& b : bands) { EXPECT_EQ(WuJiangKillTbl::FxName(b.level), b.fx) << b.level; }
}

TEST_F(WuJiangKillTblTest, SkillDescriptionsJoinTheRowsAndAreReadOnce) {
  // Upgrades count from level 1, so level 3 adds two steps: 5% + 2 * 0.5% = 6%. The second row
  // also has an additional value, 2 + 2 * 1 = 4, appended as "+4"; empty additional cells append
  // nothing.
  EXPECT_EQ(NimblySkillUpgradeDesp::checkSkillDesp("slash", 3), "Damage 6%\nStun 6%+4");
  EXPECT_EQ(NimblySkillUpgradeDesp::checkSkillDesp("guard", 2), "Armour 12");
  EXPECT_EQ(NimblySkillUpgradeDesp::checkSkillDesp("none", 2), "");
  // With the store now empty, the next answer can come only from the rows kept by the first read.
  world.Tables({});
  EXPECT_EQ(NimblySkillUpgradeDesp::checkSkillDesp("guard", 1), "Armour 10");
}

}  // namespace
