// The escort's table and slot rule over the sample content's tables as the client loads them: the
// row keys, the cells of a row and of a row the table lacks, the reward icon and the reward item of
// each kind with the defaults of a kind outside the three, and the VIP lock of a slot.
#include <gtest/gtest.h>

#include <string>

#include "EscortFixture.h"
#include "modes/timed/NimblyHuBaoTbl.h"
#include "records/TimedModes.h"

namespace {

// The tables as the client's start-up loads them from the packed sample content.
class EscortRecords : public EscortTest {};

TEST_F(EscortRecords, TheTableByKindAndGradeWithTheDefaultsOfAnUnknownKind) {
  ASSERT_TRUE(Ready());
  using T = NimblyHuBaoTbl;
  struct Case {
    int32_t type, grade;
    std::string key, icon, rewardIcon, reward;
  } const cases[] = {
      {0, 2, "0_2", "ui_gjhb_silver3", "ui_main_yinbi", "money_silver"},
      {1, 0, "1_0", "ui_gjhb_exp1", "ui_com_jingyanyaoshui1", "item_xiaohao_jingyan_3"},
      {2, 1, "2_1", "ui_gjhb_item2", "ui_com_cailiao77", "money_hb"},
      // Kinds and grades the table does not hold: empty cells, the material's icon and silver.
      {3, 0, "3_0", "", "ui_com_cailiao77", "money_silver"},
      {-1, 7, "-1_7", "", "ui_com_cailiao77", "money_silver"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    EXPECT_EQ(T::GetKey(c.type, c.grade), c.key);
    EXPECT_EQ(T::Cell(c.key, T::icon), c.icon);
    EXPECT_EQ(T::GetIcon(c.type), c.rewardIcon);
    EXPECT_EQ(T::GetRewardName(c.type), c.reward);
  }
  EXPECT_EQ(T::Cell("0_2", T::rewardIcon), T::GetIcon(0)) << "the row's reward picture is its kind's icon";
  EXPECT_FALSE(T::Cell("1_1", T::name).empty());
  EXPECT_EQ(T::Cell("0_2", "nocolumn"), "");
}

TEST_F(EscortRecords, ASlotIsLockedOnlyBelowItsVipLevel) {
  NimblyHuBaoItem slot;
  slot.vipLevel = 3;
  const struct {
    int32_t playerVip;
    bool locked;
  } cases[] = {{0, true}, {2, true}, {3, false}, {4, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.playerVip);
    EXPECT_EQ(slot.IsLocked(c.playerVip), c.locked);
  }
}

}  // namespace
