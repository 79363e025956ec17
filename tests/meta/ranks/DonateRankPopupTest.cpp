// The donation rank popup over the main window with the parameters a donation activity builds
// from its bands and its board: the rows of single places and of ranges, the players put on the
// first bands, the footer's own place and band rewards; and the building of those parameters.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RanksFixture.h"
#include "meta/ranks/donaterankNimblyUIManager.h"
#include "ui/NimblyDropHelper.h"

namespace {

using D = donaterankNimblyUIManager;

std::shared_ptr<NimblyRewardRecord> Band(int32_t from, int32_t to, int items) {
  auto b = std::make_shared<NimblyRewardRecord>();
  b->minRank = from;
  b->maxRank = to;
  b->silver = 100;
  b->gold = 10;
  for (int i = 0; i < items; ++i) {
    auto item = std::make_shared<NimblyRewardItem>();
    item->itemName = "item_" + std::to_string(from) + "_" + std::to_string(i);
    item->count = i + 1;
    b->items.push_back(item);
  }
  return b;
}

// The shown cells' item names.
std::vector<std::string> Cells(const RewardCells& cells) {
  std::vector<std::string> out;
  for (const auto& c : cells)
    if (c.get() && c->sceneObject()->activeSelf()) out.push_back(c->itemName);
  return out;
}

class DonateRankPopup : public RanksTest {
 protected:
  std::vector<donateItemProp*> Rows() const { return RowsOf<donateItemProp>(Win<D>()->donateRankListView.get()); }
};

// Bands (1-1), (2-2), (3-3), (4-10) over a board of two players: the players on the first two
// rows with their heads, "NoRank" without a head on the third, the range 4-10 with
// "DonateRankReward"; five rewards show three. Place 0 shows "CantGetOnRank" and no footer
// rewards; place 5 the rewards of its band.
TEST_F(DonateRankPopup, RowsAndFooterFollowTheBandsTheBoardAndTheOwnPlace) {
  const std::vector<std::shared_ptr<NimblyRewardRecord>> bands = {Band(1, 1, 5), Band(2, 2, 1), Band(3, 3, 0),
                                                                  Band(4, 10, 2)};
  for (int32_t mine : {0, 5}) {
    SCOPED_TRACE(mine);
    auto board = boards.Board(13, 2);
    board->myRank = mine;
    ASSERT_TRUE(ShowOverMain(D::kWindowName, D::DonateRankPars(bands, *board)));
    ASSERT_TRUE(StepUntil([&] { return Rows().size() == 4; }));
    D* w = Win<D>();
    EXPECT_EQ(w->myRank->text(), mine == 0 ? L("CantGetOnRank") : "5");
    const std::string myHead = NimblyDropHelper::NimblyDropIconKey(Holder()->NimblyPlayerInfo()->headTexture);
    EXPECT_TRUE(StepUntil([&] { return w->myHead->spriteName() == myHead; })) << myHead;
    const std::vector<std::string> footer =
        mine == 0 ? std::vector<std::string>{} : std::vector<std::string>{"item_4_0", "item_4_1"};
    EXPECT_EQ(Cells(w->cells), footer);
    const struct {
      std::string medal, place, name;
      bool head;
      std::vector<std::string> cells;
    } rows[] = {
        {"ui_paihangbang_one", "", "Ranked 1", true, {"item_1_0", "item_1_1", "item_1_2"}},
        {"ui_paihangbang_two", "", "Ranked 2", true, {"item_2_0"}},
        {"ui_paihangbang_three", "", L("NoRank"), false, {}},
        {"", "4-10", L("DonateRankReward"), false, {"item_4_0", "item_4_1"}},
    };
    for (size_t i = 0; i < 4; ++i) {
      SCOPED_TRACE(i);
      donateItemProp* r = Rows()[i];
      EXPECT_EQ(r->medal->sceneObject()->activeSelf() ? r->medal->spriteName() : "", rows[i].medal);
      EXPECT_EQ(r->rank->sceneObject()->activeSelf() ? r->rank->text() : "", rows[i].place);
      EXPECT_EQ(r->name->text(), rows[i].name);
      EXPECT_EQ(r->headObj->activeSelf(), rows[i].head);
      EXPECT_EQ(Cells(r->cells), rows[i].cells);
    }
    ASSERT_TRUE(BackTo("ui_win_main"));
  }
}

// The parameters' building: the n-th band takes the n-th place while the board has one, its items
// only (not its silver and gold); the own band is the first holding the place, none below place 1
// or outside every band; a place on a band of its own and a single place of 4 or more show the
// number.
TEST_F(DonateRankPopup, TheParametersComeFromTheBandsAndTheBoard) {
  const std::vector<std::shared_ptr<NimblyRewardRecord>> bands = {Band(1, 1, 1), nullptr, Band(2, 3, 1), Band(2, 5, 1),
                                                                  Band(6, 6, 1)};
  auto board = boards.Board(14, 2);
  const auto rows = D::BuildRows(bands, *board);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_TRUE(rows[0]->IsPlayer && rows[1]->IsPlayer);
  EXPECT_EQ(*rows[1]->nickname, "Ranked 2");
  EXPECT_EQ(rows[1]->head, board->infos[1]->playerBaseInfo->headTexture);
  EXPECT_FALSE(rows[2]->IsPlayer || rows[2]->nickname);
  EXPECT_EQ(rows[0]->rankRewards.size(), 1u) << "silver and gold are not carried";
  const struct {
    int32_t place;
    std::string band;  // the first item of the own band, "" for none
  } mine[] = {{-1, ""}, {0, ""}, {1, "item_1_0"}, {3, "item_2_0"}, {4, "item_2_0"}, {6, "item_6_0"}, {7, ""}};
  for (const auto& m : mine) {
    const auto own = D::BandRewards(bands, m.place);
    EXPECT_EQ(own ? (*own)[0]->itemName : "", m.band) << m.place;
  }
  board->myRank = 6;
  ASSERT_TRUE(ShowOverMain(D::kWindowName, D::DonateRankPars(bands, *board)));
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 4; }));
  EXPECT_EQ(Rows()[3]->rank->text(), "6");
  EXPECT_FALSE(Rows()[3]->medal->sceneObject()->activeSelf());
  EXPECT_EQ(Rows()[3]->name->text(), L("NoRank"));
  EXPECT_EQ(Rows()[2]->rank->text(), "2-5");
  EXPECT_EQ(Cells(Win<D>()->cells), (std::vector<std::string>{"item_6_0"}));
}

}  // namespace
