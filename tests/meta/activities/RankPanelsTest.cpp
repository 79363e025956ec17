// The hub's two rank panels and their rows in the real hub against the sample server: medals for
// places 1 to 3 and numbers from 4, the head or its absence, the reward cells, drags for three
// places or more, the ranked amount and the own place or the not-ranked marker, and a place's
// details fetched (rank type 6) and shown over the hidden windows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActivityHubFixture.h"
#include "ArenaGiftContent.h"
#include "meta/ranks/ActivityRankPanels.h"
#include "platform/widgets/ScrollView.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"

namespace {

class RankPanelsTest : public ActivityHubTest {
 protected:
  void SetUp() override {
    ActivityHubTest::SetUp();
    sample::ArenaGiftContent::Register(game);  // the ladder players' details
  }
  ActivityRankPanel* Panel() const {
    plat::SceneObject* o = Win() ? Win()->currentObj.get() : nullptr;
    return o ? o->GetComponent<ActivityRankPanel>() : nullptr;
  }
  std::vector<secondActivityItemProp*> Rows() const {
    std::vector<secondActivityItemProp*> out;
    plat::SceneObject* grid = Panel() && Panel()->list ? Panel()->list->sceneObject()->Find("Grid") : nullptr;
    for (size_t i = 0; grid && i < grid->childCount(); ++i)
      if (grid->GetChild(i)->activeSelf())
        if (auto* r = grid->GetChild(i)->GetComponent<secondActivityItemProp>()) out.push_back(r);
    return out;
  }
  static bool Drags(const secondActivityItemProp* r) {
    return r->cells[0]->sceneObject()->GetComponent<plat::ui::DragScroll>()->enabled();
  }
};

using SecondActivityRow = RankPanelsTest;
using ActivityRankPanels = RankPanelsTest;

TEST_F(SecondActivityRow, MedalsToThreeNumbersFromFourHeadsAndRewardCells) {
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{21})}));
  ASSERT_TRUE(dynamic_cast<xiaofeirankNimblyUIManager*>(Panel()));
  const auto rows = Rows();
  ASSERT_EQ(rows.size(), 4u);
  struct Case {
    const char* medal;  // null: the number shows
    const char* number;
    bool head;
  };
  const Case cases[] = {{"ui_paihangbang_one", nullptr, true},
                        {"ui_paihangbang_two", nullptr, false},
                        {"ui_paihangbang_three", nullptr, true},
                        {nullptr, "4", true}};
  for (size_t i = 0; i < rows.size(); ++i) {
    SCOPED_TRACE(i);
    const Case& c = cases[i];
    EXPECT_EQ(rows[i]->background->sceneObject()->activeSelf(), c.medal != nullptr);
    EXPECT_EQ(rows[i]->rank->sceneObject()->activeSelf(), c.medal == nullptr);
    if (c.medal) {
      EXPECT_EQ(rows[i]->background->spriteName(), c.medal);
    }
    if (c.number) {
      EXPECT_EQ(rows[i]->rank->text(), c.number);
    }
    EXPECT_EQ(rows[i]->headObj->activeSelf(), c.head);
    EXPECT_EQ(rows[i]->name->text(), "player " + std::to_string(i + 1));
    // Three rewards: the fourth cell is hidden.
    EXPECT_TRUE(rows[i]->cells[2]->sceneObject()->activeSelf());
    EXPECT_FALSE(rows[i]->cells[3]->sceneObject()->activeSelf());
  }
}

TEST_F(ActivityRankPanels, FewPlacesDoNotDragTheOwnPlaceOrTheMarkerAndTheAmountWhenGiven) {
  ASSERT_TRUE(Open({plat::Value(Reply()), plat::Value(int32_t{9})}));
  ASSERT_TRUE(dynamic_cast<xiaofeirankNimblyUIManager*>(Panel()));
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_FALSE(Drags(rows[0]));
  EXPECT_TRUE(Panel()->unRank->activeSelf());
  EXPECT_EQ(Panel()->myRank->text(), "");
  EXPECT_EQ(Panel()->amount->text(), "0");  // an empty amount leaves the layout's text

  ASSERT_TRUE(Select(IdOf(10)));
  ASSERT_TRUE(dynamic_cast<zhanlirankNimblyUIManager*>(Panel()));
  rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_TRUE(Drags(rows[0]));
  EXPECT_FALSE(Panel()->unRank->activeSelf());
  EXPECT_EQ(Panel()->myRank->text(), "2");
  EXPECT_EQ(Panel()->amount->text(), "12345");
}

TEST_F(ActivityRankPanels, APlaceShowsItsPlayersDetailsAndAPlaceWithoutSummaryDoesNothing) {
  auto reply = Reply([](TotalDataResp& r) { r.rightdata->FindSecondActivity(IdOf(10))->secondsinglelist[1]->playerBaseInfo = nullptr; });
  ASSERT_TRUE(Open({plat::Value(reply), plat::Value(int32_t{10})}));
  ActivityRankPanel* panel = Panel();
  ASSERT_TRUE(panel);
  auto rows = Rows();
  ASSERT_EQ(rows.size(), 3u);
  panel->OnDetailNimblyClick(rows[1]->val);
  Step(5);
  EXPECT_EQ(Sent("RankPlayerDetail"), 0u);
  EXPECT_EQ(Current(), Hub::kWindowName);

  panel->OnDetailNimblyClick(rows[0]->val);
  ASSERT_TRUE(StepUntil([this] { return Current() == "ui_win_playerdetail" && Settled(); }));
  ASSERT_EQ(Sent("RankPlayerDetail"), 1u);
  auto req = plat::proto::Decode<NimblyRankPlayerDetailReq>(game.CommandsNamed("RankPlayerDetail").back().plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->rankType, 6);
  EXPECT_EQ(req->playerId, "ladder-1");
  EXPECT_FALSE(rows[0]->val->playerBaseInfo->wuJiangs.empty());  // filled from the reply
  EXPECT_FALSE(panel->sceneObject()->activeSelf());
}

}  // namespace
