// The idle window's rows and figures: the short number format at its edges; the ranking rows'
// medals, colours and separators; the squad rows' head frames by break level, their labels and the
// price buttons filling the row's request.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "IdleFixture.h"
#include "meta/idle/GuajiLists.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyStarHelper.h"

namespace {

// Checks how the idle window turns plain numbers and server records into the texts, sprites and
// colours of its ranking and squad rows. The formatter is tested alone; the other tests open the
// window over the sample server and compare each row with the record at the same index. Replies
// are altered through idle.Shape before the window opens, so its first drawing already uses the
// changed data.
TEST(GuajiShortNumber, ThousandsAndMillionsWithOneDecimalAndThePlainNumberBelow) {
  // The unit is chosen from the raw number before rounding: 999999 is below a million, so it is
  // divided by 1000 and 999.999 rounds to "1000.0K". Negative numbers are below the first
  // threshold and stay plain.
  const struct {
    int32_t z;
    const char* shown;
  } cases[] = {
      {999, "999"},          {1000, "1.0K"},    {1500, "1.5K"},   {999999, "1000.0K"},
      {1000000, "1.0M"},     {2500000, "2.5M"}, {0, "0"},         {-1500, "-1500"},
      {INT32_MAX, "2147.5M"},
  };
  for (const auto& c : cases) EXPECT_EQ(AddWujiangItem::x(c.z), c.shown) << c.z;
}

class GuajiRows : public IdleTest {};

TEST_F(GuajiRows, RankingRowsWearMedalsBelowFourColoursByPlaceAndSeparatorsOnEvenRanks) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle());
  const struct {
    int32_t rank;
    bool medal;
    const char* colour;
    bool separator;
  } cases[] = {
      {1, true, "f27c12", false}, {2, true, "e864fa", true}, {3, true, "26ad3c", false},
      {4, false, "ffffff", true}, {5, false, "ffffff", false},
  };
  const auto state = idle.State("");
  // One case per rank, so the loop below can index both lists with the same number.
  ASSERT_EQ(state->ranks.size(), 5u);
  for (size_t i = 0; i < 5; ++i) {
    const auto& c = cases[i];
    SCOPED_TRACE(c.rank);
    GuajiRankItem* row = RankRow(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->medal->sceneObject()->activeSelf(), c.medal);
    // Medal and number exclude each other: ranks 1 to 3 show the sprite, later ones the text.
    EXPECT_EQ(row->rank->sceneObject()->activeSelf(), !c.medal);
    if (c.medal) {
      EXPECT_EQ(row->medal->spriteName(), "ui_com_paiming" + std::to_string(c.rank));
    } else {
      EXPECT_EQ(row->rank->text(), std::to_string(c.rank));
    }
    const auto& r = *state->ranks[i];
    // Player names are escaped for the label's markup.
    EXPECT_EQ(row->playerName->text(), "[" + std::string(c.colour) + "]" + EscapeMarkup(r.nickName) + "[-]");
    EXPECT_EQ(row->guanqia->text(), "[" + std::string(c.colour) + "]" + std::to_string(r.Guanqia) + "关[-]");
    EXPECT_EQ(row->line->activeSelf(), c.separator);
  }
}

TEST_F(GuajiRows, RankingRowsWithRankZeroOrRepeatedRanksAreDrawnWithoutAMedal) {
  idle.Shape([](GuajiResp& r) {
    // Zero is below four as well, so the medal needs a lower bound too; the row shows the number
    // instead.
    r.ranks[0]->rank = 0;
    r.ranks[1]->rank = 3;
    r.ranks[2]->rank = 3;
  });
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle());
  GuajiRankItem* zero = RankRow(0);
  ASSERT_NE(zero, nullptr);
  EXPECT_FALSE(zero->medal->sceneObject()->activeSelf());
  EXPECT_EQ(zero->rank->text(), "0");
  // The medal follows the record's rank, not the row's place: the second row wears medal 3.
  for (size_t i : {1u, 2u}) {
    GuajiRankItem* row = RankRow(i);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->medal->spriteName(), "ui_com_paiming3");
  }
}

TEST_F(GuajiRows, SquadRowsShowFramesByBreakLevelShortFiguresAndFillTheirRequestOnEveryPress) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle());
  // The list is copied, so it stays usable after the state it came from.
  const auto squad = idle.State("")->playerData->guanQiaWuJiangList;
  const struct {
    size_t row;
    int32_t breakLevel;
    const char* atk;
    const char* prices[3];
  } cases[] = {
      {0, 0, "ATK:995", {"消耗500", "消耗1.5K", "消耗1.0M"}},        // level 9
      {1, 1, "ATK:1.0K", {"消耗999", "消耗1000.0K", "消耗2.5M"}},    // level 10
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    // Figures use the short format: 999999 reads "消耗1000.0K". Levels 9 and 10 lie on either side
    // of the first break, so their frames differ.
    AddWujiangItem* row = SquadRow(c.row);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(row->waikuang->spriteName(), NimblyStarHelper::NimblyGetHeadFrameName(c.breakLevel));
    EXPECT_EQ(row->Lv->text(), NimblyStarHelper::NimblyLevelFormat(squad[c.row]->Lv));
    EXPECT_EQ(row->ATK->text(), c.atk);
    EXPECT_EQ(row->HP->text(), "HP:" + AddWujiangItem::x(squad[c.row]->HP));
    EXPECT_EQ(row->xiaohao1->text(), c.prices[0]);
    EXPECT_EQ(row->xiaohao10->text(), c.prices[1]);
    EXPECT_EQ(row->xiaohao100->text(), c.prices[2]);
  }
  // The row's own request: one object, refilled by each button.
  AddWujiangItem* row = SquadRow(1);
  ASSERT_NE(row, nullptr);
  // Kept to prove that each press refills this object instead of replacing it.
  const auto request = row->sendVal;
  // The step is a code, not the number of levels: Add100 sends 3. The order is mixed so that a
  // value left over from the press before would not match.
  const struct {
    void (AddWujiangItem::*press)();
    int32_t step;
    int32_t price;
  } presses[] = {{&AddWujiangItem::Add100, 3, 2500000}, {&AddWujiangItem::Add1, 1, 999}, {&AddWujiangItem::Add10, 2, 999999}};
  for (const auto& p : presses) {
    row->onLevelup = nullptr;  // only the filling here; the level-up is the window's suite
    (row->*p.press)();
    EXPECT_EQ(row->sendVal, request);
    EXPECT_EQ(request->LevelUp, p.step);
    EXPECT_EQ(request->wujiangming, "liubei");
    // The price is kept in full, 2500000, while the label shows "2.5M".
    EXPECT_EQ(row->xiaohaoValuezhi, p.price);
  }
}

TEST_F(GuajiRows, AReplyWithGapsIsDrawnWithDefaults) {
  idle.Shape([](GuajiResp& r) {
    auto& squad = r.playerData->guanQiaWuJiangList;
    squad[0]->Lv = -5;
    // A negative price is below a thousand, so it is printed as it is: "消耗-20".
    squad[0]->level1 = -20;
    squad[0]->nickName = "nobody_in_actor";
    // Cuts the squad to the one altered row, the count given to OpenIdle below.
    squad.resize(1);
    r.playerData->bossName = "nobody_in_actor";
  });
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle(1));
  AddWujiangItem* row = SquadRow(0);
  ASSERT_NE(row, nullptr);
  // Level -5 gets the frame of break level 0, the same as level 9.
  EXPECT_EQ(row->waikuang->spriteName(), NimblyStarHelper::NimblyGetHeadFrameName(0));
  EXPECT_EQ(row->xiaohao1->text(), "消耗-20");
  // A name the actor table does not know gives an empty label, not the raw key.
  EXPECT_EQ(row->nickName->text(), "");
  EXPECT_EQ(Text("BossName"), "");
}

}  // namespace
