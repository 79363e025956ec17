// The single-rank popup over the main window with lists as the modes hand them over: its title by
// type, the places' medals, values and separators, and a tapped place: nothing on the silent
// boards, the caller's callback when given, else the player's details fetched once into the
// caller's list.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RanksFixture.h"
#include "core/BoxedAction.h"
#include "meta/ranks/singlerankNimblyUIManager.h"
#include "ui/NimblyStarHelper.h"

namespace {

using P = singlerankNimblyUIManager;

class SingleRankPopup : public RanksTest {
 protected:
  // The places of the sample board of a type, as a mode hands them over.
  plat::Value Places(int32_t type, int32_t count, std::vector<std::shared_ptr<NimblyRankPlayerInfo>>* kept = nullptr) {
    plat::ValueArray rows;
    const auto board = boards.Board(type, count);
    for (const auto& p : board->infos) {
      if (kept) kept->push_back(p);
      rows.emplace_back(p);
    }
    return plat::Value(std::move(rows));
  }
  std::vector<NimblySingleRankItem*> Rows() const { return RowsOf<NimblySingleRankItem>(Win<P>()->rankList.get()); }
  bool Shows() { return StepUntil([&] { return Current() == P::kWindowName && Settled(); }); }
  bool Close() { return BackTo("ui_win_main"); }
};

// The title by type (an integer, its text, or an unreadable text read as 0), an empty list, and
// the rows: medals 1-3, the number from 4, the level for a value below 1, the plain value else,
// the separator on even places.
TEST_F(SingleRankPopup, TheTitleAndTheRowsFollowTheTypeAndThePlaces) {
  const struct {
    plat::Value type;
    int32_t read;
    std::string title;
  } titles[] = {
      {plat::Value(17), 17, "guoguan_rankTitle"},
      {plat::Value("16"), 16, "singlerank_rank"},
      {plat::Value("twelve"), 0, "singlerank_rank"},
  };
  for (const auto& t : titles) {
    SCOPED_TRACE(t.read);
    ASSERT_TRUE(ShowOverMain(P::kWindowName, {t.type, plat::Value(plat::ValueArray{}), plat::Value("fmt")}));
    EXPECT_EQ(Win<P>()->type, t.read);
    EXPECT_EQ(ui->LabelText("root/ui_win_singlerank/window/title"), L(t.title));
    EXPECT_TRUE(Rows().empty());
    ASSERT_TRUE(Close());
  }

  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> kept;
  plat::Value places = Places(4, 5, &kept);
  kept[0]->val = 0;
  kept[3]->val = 250;
  ASSERT_TRUE(ShowOverMain(P::kWindowName, {plat::Value(4), places, plat::Value("{0} damage")}));
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 5; }));
  for (NimblySingleRankItem* r : Rows()) {
    const int32_t place = r->val->rank;
    SCOPED_TRACE(place);
    EXPECT_EQ(r->medal->sceneObject()->activeSelf(), place <= 3);
    if (place <= 3) {
      EXPECT_EQ(r->medal->spriteName(), "ui_paihangbang_xiao" + std::to_string(place));
    }
    EXPECT_EQ(r->rank->sceneObject()->activeSelf(), place > 3);
    if (place > 3) {
      EXPECT_EQ(r->rank->text(), std::to_string(place));
    }
    EXPECT_EQ(r->separator->activeSelf(), place % 2 == 0);
    EXPECT_EQ(r->name->text(), "Ranked " + std::to_string(place));
    EXPECT_EQ(r->ValStrFormat, "{0} damage");
  }
  EXPECT_EQ(Rows()[0]->value->text(), NimblyStarHelper::NimblyLevelFormat(79));
  EXPECT_EQ(Rows()[3]->value->text(), "250");
}

// A tap on a place: the details are fetched once into the caller's list and shown over the hidden
// windows (the popup hides); the silent boards open nothing; a caller's callback takes the place
// instead of any request.
TEST_F(SingleRankPopup, ATappedPlaceOpensItsDetailsOnceOrGoesToTheCaller) {
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> kept;
  ASSERT_TRUE(ShowOverMain(P::kWindowName, {plat::Value(2), Places(2, 4, &kept), plat::Value("")}));
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 4; }));
  for (int i = 0; i < 2; ++i) {
    ASSERT_TRUE(TapRow(Rows()[1]));
    ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_playerdetail" && Settled(); }));
    EXPECT_FALSE(ui->Find("root/ui_win_singlerank")->activeSelf());
    EXPECT_EQ(Sent("RankPlayerDetail"), 1u);
    EXPECT_EQ(kept[1]->playerBaseInfo->wuJiangs.size(), 3u) << "the details stay in the caller's list";
    ASSERT_TRUE(BackTo(P::kWindowName));
  }
  EXPECT_EQ(Requests<NimblyRankPlayerDetailReq>("RankPlayerDetail").back()->rankType, 2);
  ASSERT_TRUE(Close());

  // The dice board's list, then one with a callback: neither asks; the callback has the place.
  ASSERT_TRUE(ShowOverMain(P::kWindowName, {plat::Value(12), Places(12, 3), plat::Value("")}));
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 3; }));
  EXPECT_TRUE(TapRow(Rows()[0]));
  ASSERT_TRUE(Close());
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> handed, given;
  plat::Value callback = BoxedRecordAction<NimblyRankPlayerInfo>::Make([&](const auto& p) { handed.push_back(p); });
  ASSERT_TRUE(ShowOverMain(P::kWindowName, {plat::Value(3), Places(3, 3, &given), plat::Value(""), callback}));
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 3; }));
  ASSERT_TRUE(TapRow(Rows()[2]));
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0], given[2]);
  EXPECT_EQ(Current(), P::kWindowName);
  // The one request so far is the first list's.
  ASSERT_TRUE(Close());
  ASSERT_TRUE(ShowOverMain(P::kWindowName, {plat::Value("6"), Places(6, 2), plat::Value("")}));
  ASSERT_TRUE(StepUntil([&] { return Rows().size() == 2; }));
  ASSERT_TRUE(TapRow(Rows()[0]));
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_playerdetail" && Settled(); }));
  EXPECT_EQ(Sent("RankPlayerDetail"), 2u);
  EXPECT_EQ(Sent("WangZheRankPlayerDetail"), 0u);
}

}  // namespace
