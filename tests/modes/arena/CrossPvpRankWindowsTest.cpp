// The cross-server arena's ranking and title reward windows opened from the main window, on the
// client's real start-up against the sample server: medals, titles, names and dividers of the
// ranking rows; the reward rows' conditions, cells and the player's title; the reward table
// fetched once per main window.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "CrossPvpFixture.h"
#include "modes/arena/CrossPvpRankWindows.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

namespace {

// Opens the arena's main window, taps a side button and compares the drawn rows of the ranking or
// reward list with the sample server's data. The tests share one pattern: wait for the window,
// poll the row collector until four rows carry data, then check each row's labels and active
// objects. Expectations are chosen by the rank or title a row holds, so no test depends on the
// order in which rows are returned. Answers set up by a test must be in place before the tap that
// opens the window.
class CrossPvpRankWindows : public CrossPvpTest {
 protected:
  // The rows of a list window in data order.
  template <class Row>
  std::vector<Row*> Rows(const char* window) const {
    std::vector<Row*> rows;
    plat::SceneObject* o = WindowObject(window);
    // A window that is not up gives an empty list, so a polling caller keeps stepping instead of
    // failing on null.
    if (!o) return rows;
    std::vector<Row*> all;
    for (Row* r : o->GetComponentsInChildren<Row>(false)) all.push_back(r);
    // Rows without a value are dropped because callers read through NimblyValue() unchecked.
    for (Row* r : all)
      if (r->NimblyValue()) rows.push_back(r);
    return rows;
  }
  // A missing label reads "(none)", which keeps it distinct from a label that is present but
  // empty, as title_4's condition is.
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l ? l->text() : "(none)"; }
  static bool On(plat::SceneObject* o) { return o && o->activeInHierarchy(); }
};

TEST_F(CrossPvpRankWindows, RankRowsShowMedalsTitlesAsSentAndDividers) {
  ASSERT_TRUE(OpenArena());
  TapArena("side/Rank");
  ASSERT_TRUE(WaitFor(CrossPvpRankNimblyUIManager::kWindowName));
  std::vector<NimblyCrossPvpRankItem*> rows;
  ASSERT_TRUE(StepUntil([&] {
    // Collected afresh on each step, so the pointers used below come from the pass that found all
    // four rows.
    rows = Rows<NimblyCrossPvpRankItem>(CrossPvpRankNimblyUIManager::kWindowName);
    return rows.size() == 4;
  }));
  EXPECT_EQ(Sent("initCrossPvp"), 1u) << "the ranking window sends nothing";
  for (NimblyCrossPvpRankItem* row : rows) {
    const int32_t rank = row->NimblyValue()->rank;
    SCOPED_TRACE(rank);
    // Medal and number exclude each other: rank 3 shows the sprite ending in 3 and hides its
    // number, rank 4 shows "4" and no medal.
    const bool medal = rank <= 3;
    EXPECT_EQ(On(row->medal->sceneObject()), medal);
    EXPECT_EQ(On(row->rank->sceneObject()), !medal);
    if (medal) {
      EXPECT_EQ(row->medal->spriteName(), "ui_paihangbang_xiao" + std::to_string(rank));
    } else {
      EXPECT_EQ(Text(row->rank), std::to_string(rank));
    }
    EXPECT_EQ(On(row->line.get()), rank % 2 == 0);
    EXPECT_EQ(Text(row->title), "-1") << "shown as sent";
    // Rank 2 is expected without the "12." zone prefix that the other names carry.
    EXPECT_EQ(Text(row->name), rank == 2 ? "Rival 2" : "12.Rival " + std::to_string(rank));
  }
}

TEST_F(CrossPvpRankWindows, RewardRowsShowConditionsCellsAndThePlayersTitle) {
  // Two different texts, so a row's condition also tells which format key was used.
  formats["crossPvpScore"] = "score {0}";
  formats["CrossPVP_rankReward"] = "rank {0}";
  ASSERT_TRUE(OpenArena());
  TapArena("side/Reward");
  ASSERT_TRUE(WaitFor(CrossPvpRankRewardNimblyUIManager::kWindowName));
  auto* window = Window<CrossPvpRankRewardNimblyUIManager>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->myOfficial, "title_3");
  // Counted from zero: title_3 is the table's second row.
  EXPECT_EQ(window->StartIndex(), 1) << "the row of the player's title";
  std::vector<NimblyCrossPvpRankRewardProp*> rows;
  ASSERT_TRUE(StepUntil([&] {
    rows = Rows<NimblyCrossPvpRankRewardProp>(CrossPvpRankRewardNimblyUIManager::kWindowName);
    return rows.size() == 4;
  }));
  struct Expect {
    const char* condition;
    size_t rewards;
    bool mine;
  };
  // The map sorts by title, which is not the table's order; it serves only for lookup.
  const std::map<std::string, Expect> expected = {{"title_1", {"rank 1", 2, false}},
                                                  {"title_3", {"score 1500", 3, true}},
                                                  {"title_4", {"", 1, false}},
                                                  {"title_2", {"rank 2", 4, false}}};
  for (NimblyCrossPvpRankRewardProp* row : rows) {
    const std::string title = row->NimblyValue()->official;
    SCOPED_TRACE(title);
    // Stops here on an unlisted title, since at() would throw.
    ASSERT_EQ(expected.count(title), 1u);
    const Expect& e = expected.at(title);
    EXPECT_EQ(Text(row->title), title);
    EXPECT_EQ(Text(row->condition), e.condition);
    EXPECT_EQ(On(row->myOfficialHint.get()), e.mine);
    for (size_t i = 0; i < NimblyCrossPvpRankRewardProp::kCells; ++i) {
      NimblyRankRewardItemProp* cell = row->items[i].get();
      ASSERT_NE(cell, nullptr);
      // With title_3's three rewards, cells 0 to 2 read x10, x20 and x30, and any later cell is
      // null with an empty count.
      EXPECT_EQ(cell->isNull, i >= e.rewards) << i;
      EXPECT_EQ(Text(cell->count), i < e.rewards ? "x" + std::to_string(10 * (i + 1)) : "") << i;
    }
  }
  // The table is kept for the main window's life.
  Step(4);
  ui->Click(std::string("root/") + CrossPvpRankRewardNimblyUIManager::kWindowName + "/window/CloseBtn");
  ASSERT_TRUE(WaitFor(W::kWindowName));
  TapArena("side/Reward");
  ASSERT_TRUE(WaitFor(CrossPvpRankRewardNimblyUIManager::kWindowName));
  // Still one request after two openings from the same main window.
  EXPECT_EQ(Sent("CheckCrossPvpReward"), 1u);
}

TEST_F(CrossPvpRankWindows, WithoutTheTitleTheTableStartsAtItsFirstRowUnmarked) {
  ASSERT_TRUE(OpenArena());
  // Set before the tap, so the window opens with a title that matches no row and the start index
  // falls back to 0.
  Counters().pvpInfo->official = "unknown";
  TapArena("side/Reward");
  ASSERT_TRUE(WaitFor(CrossPvpRankRewardNimblyUIManager::kWindowName));
  auto* window = Window<CrossPvpRankRewardNimblyUIManager>();
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(window->StartIndex(), 0);
  std::vector<NimblyCrossPvpRankRewardProp*> rows;
  // The wait also gives the loop below something to check; over an empty list it would pass
  // without testing anything.
  ASSERT_TRUE(StepUntil([&] {
    rows = Rows<NimblyCrossPvpRankRewardProp>(CrossPvpRankRewardNimblyUIManager::kWindowName);
    return rows.size() == 4;
  }));
  for (NimblyCrossPvpRankRewardProp* row : rows) EXPECT_FALSE(On(row->myOfficialHint.get()));
}

}  // namespace
