// The expedition window as the player meets it, over the expedition the sample server keeps and
// the main sync carries: the idle window, the running one revealing its events one per second as
// the session clock lowers the time left, the ended one and its collect, and the clicks that do
// nothing or only move the map while an expedition runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "ExploreFixture.h"
#include "core/LocalPlayerData.h"
#include "platform/engine/Layers.h"
#include "platform/media/Camera.h"
#include "ui/NimblyDropHelper.h"
#include "ui/NimblyReceivedItemView.h"
#include "ui/NimblyRuleDialogView.h"

namespace {

using V = std::vector<std::string>;
const std::string g0 = "wujiang_sample_0", g1 = "wujiang_sample_1";

class ExploreWindow : public ExploreTest {
 protected:
  void SetUp() override {
    ExploreTest::SetUp();
    formats["exploretime"] = "{0}h{1}m";
  }
  plat::Vec3 At(const std::string& rel) const {
    plat::SceneObject* o = ui->Find(ExplorePath(rel));
    return o ? o->localPosition() : plat::Vec3{-1e9f, -1e9f, 0};
  }
  static V Sorted(V v) {
    std::sort(v.begin(), v.end());
    return v;
  }
};

TEST_F(ExploreWindow, OpensIdleOnTheCachedRecordWithItsCameraBannerSlotsAndOneTimeRules) {
  ASSERT_TRUE(OpenExplore());
  Explore* w = Win();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->myResp, Holder()->exploreCache.resp) << "the window reads the cached record itself";
  EXPECT_EQ(Sent("LoadExploreResp"), 1u);
  EXPECT_FALSE(LocalPlayerData::GetBool(NimblyRuleDialogView::FlagKey(Explore::kRuleDialogType), true));
  EXPECT_TRUE(Shown(ExplorePath("ExploreBtn")));
  EXPECT_EQ(Text(ExplorePath("ExploreBtn/label")), "L(explorestart)");
  EXPECT_EQ(Text(ExplorePath("started")), "");
  EXPECT_EQ(Text(ExplorePath("time")), "");
  EXPECT_EQ(Text(ExplorePath("exp")), "0");
  EXPECT_EQ(Text(ExplorePath("silver")), "0");
  EXPECT_TRUE(ShownEvents().empty());
  // VIP 3: one and two generals open, three locked.
  const bool open[] = {true, true, false};
  for (size_t i = 0; i < 3; ++i) {
    SCOPED_TRACE(i);
    ASSERT_NE(Slot(i), nullptr);
    EXPECT_EQ(Slot(i)->isUnlock, open[i]);
    EXPECT_EQ(Slot(i)->index, static_cast<int32_t>(i + 1));
    EXPECT_EQ(Shown(ExplorePath("slots/slot" + std::to_string(i + 1) + "/lock")), !open[i]);
    EXPECT_FALSE(Shown(ExplorePath("slots/slot" + std::to_string(i + 1) + "/marker")));
  }
  EXPECT_EQ(w->UnlockedSlots(), 2);
  // The banner of chapter 1 with its generals.
  EXPECT_EQ(Text(ExplorePath("daguan/name")), "The Peach Garden");
  EXPECT_EQ(Text(ExplorePath("daguan/weekly/name")), NimblyDropHelper::NimblyDropTitle(g0));
  EXPECT_EQ(Text(ExplorePath("daguan/daily0/name")), NimblyDropHelper::NimblyDropTitle("wujiang_zhaoyun"));
  EXPECT_FALSE(Shown(ExplorePath("visit")));
  EXPECT_FALSE(Shown(ExplorePath("guanqia")));
  // The camera, made once with the window's values.
  plat::SceneObject* cam = w->cfwCam.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_EQ(cam->name(), "ExploreCam");
  const plat::Camera* c = cam->GetComponent<plat::Camera>();
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(c->depth, 2);
  EXPECT_FLOAT_EQ(c->fieldOfView, 30);
  EXPECT_FLOAT_EQ(c->farClipPlane, 300);
  for (const char* layer : {"Default", "Body", "Weapon"}) EXPECT_TRUE(c->Draws(plat::Layers::NameToLayer(layer))) << layer;
}

// Opened 125 s into a two-hour expedition: everything due shows at once with its sums; then the
// clock jumps past three more events, which come one per second.
TEST_F(ExploreWindow, ShowsTheDueEventsAtOnceThenRevealsOnePerSecondAsTheClockRuns) {
  PutExpedition({g0, g1}, 1, 125);
  ASSERT_TRUE(OpenExplore());
  EXPECT_EQ(ShownEvents(), (V{g0 + "@0", g0 + "@60", g1 + "@60", g0 + "@120"}));
  EXPECT_EQ(Text(ExplorePath("exp")), "500");
  EXPECT_EQ(Text(ExplorePath("silver")), "500");
  EXPECT_TRUE(ShownRewards().empty());
  EXPECT_EQ(Text(ExplorePath("time")), "0h2m");
  EXPECT_EQ(Text(ExplorePath("started")).rfind("L(explorestarted)", 0), 0u);
  EXPECT_FALSE(Shown(ExplorePath("ExploreBtn"))) << "no action while running";
  EXPECT_EQ(Slot(0)->wuJiangName, g0);
  EXPECT_EQ(Slot(1)->wuJiangName, g1);
  EXPECT_EQ(Slot(2)->wuJiangName, "") << "a third slot without a general";
  // The time left drops by more than an hour at once: three events are due together.
  State().leaveTime -= 4000 * 1000;
  RunClock();
  struct Reveal {
    size_t count;
    std::string caption;
  };
  std::vector<Reveal> seen{{ShownEvents().size(), Text(ExplorePath("started"))}};
  ASSERT_TRUE(StepUntil(
      [&] {
        const size_t n = ShownEvents().size();
        if (n != seen.back().count) seen.push_back({n, Text(ExplorePath("started"))});
        return n == 7;
      },
      900));
  ASSERT_EQ(seen.size(), 4u) << "one event a step";
  for (size_t i = 1; i < seen.size(); ++i) {
    EXPECT_EQ(seen[i].count, seen[i - 1].count + 1);
    if (i > 1) EXPECT_NE(seen[i].caption, seen[i - 1].caption) << "each on a second of its own";
  }
  EXPECT_EQ(ShownEvents(), (V{g0 + "@0", g0 + "@60", g1 + "@60", g0 + "@120", g1 + "@180", g0 + "@3600", g0 + "@3630"}));
  EXPECT_EQ(Text(ExplorePath("exp")), "500");
  EXPECT_EQ(Sorted(ShownRewards()), (V{"item_3 x2", "item_4 x1", "wujiang_zhaoyun x1"}));
  // The markers followed the reveals; the map stands at the last one's city.
  EXPECT_FLOAT_EQ(At("slots/slot1/marker").x, NimblyExploreCityTbl::getWuJiangPos("Jianye").x);
  // The second general joined the first in Xuchang (the pair moved apart by 25 each); the first has
  // moved on since, the second keeps its place.
  EXPECT_FLOAT_EQ(At("slots/slot2/marker").x, NimblyExploreCityTbl::getWuJiangPos("Xuchang").x - 25);
  EXPECT_FLOAT_EQ(At("map").x, NimblyExploreCityTbl::getMapPos("Jianye").x);
}

TEST_F(ExploreWindow, TheEndedExpeditionShowsEverythingAndItsCollectTellsTheNewGeneralApart) {
  PutExpedition({g0, g1}, 1, 7200);
  ASSERT_TRUE(OpenExplore());
  EXPECT_EQ(Text(ExplorePath("time")), "L(exploredone)");
  EXPECT_TRUE(Shown(ExplorePath("ExploreBtn")));
  EXPECT_EQ(Text(ExplorePath("ExploreBtn/label")), "L(explorereward)");
  EXPECT_EQ(Text(ExplorePath("started")), "");
  EXPECT_EQ(ShownEvents().size(), 7u);
  EXPECT_EQ(Text(ExplorePath("exp")), "500");
  EXPECT_EQ(Text(ExplorePath("silver")), "500");
  for (int s = 1; s <= 2; ++s) EXPECT_FALSE(Shown(ExplorePath("slots/slot" + std::to_string(s) + "/marker"))) << s;
  // A refused collect changes nothing.
  explore.RefuseNext("GetExploreReward");
  Tap(ExplorePath("ExploreBtn"));
  ASSERT_TRUE(StepUntil([&] { return Sent("GetExploreReward") == 1 && Settled(); }));
  EXPECT_EQ(Text(ExplorePath("ExploreBtn/label")), "L(explorereward)");
  EXPECT_EQ(Win()->viewObj.get(), nullptr);
  // The collect: the received items, the new general told apart, and the window idle.
  Tap(ExplorePath("ExploreBtn"));
  ASSERT_TRUE(StepUntil([&] { return Win()->viewObj.get() != nullptr && Settled(); }));
  EXPECT_EQ(State().status, 0);
  auto* view = Win()->viewObj->GetComponent<NimblyReceivedItemView>();
  ASSERT_NE(view, nullptr);
  ASSERT_NE(view->itemList.get(), nullptr);
  ASSERT_TRUE(view->itemList->NimblyData());
  V got;
  for (const auto& i : *view->itemList->NimblyData())
    if (i) got.push_back(i->itemName + " x" + std::to_string(i->count));
  EXPECT_EQ(Sorted(got), (V{"exp_wujiang x500", "item_3 x2", "item_4 x1", "money_silver x500", "wujiang_zhaoyun x1"}));
  bool toldApart = false;
  for (const auto& s : view->lastShowcase)
    if (s && s->itemName == "wujiang_zhaoyun") toldApart = s->isNew;
  EXPECT_TRUE(toldApart) << "a general the player did not own shows as new";
  EXPECT_EQ(Text(ExplorePath("ExploreBtn/label")), "L(explorestart)");
  EXPECT_TRUE(ShownEvents().empty());
  EXPECT_TRUE(Win()->wuJiangDic.empty());
  EXPECT_TRUE(Win()->resultList.empty());
}

TEST_F(ExploreWindow, WhileRunningTheActionDoesNothingAndASlotOnlyMovesTheMap) {
  PutExpedition({g0}, 1, 61);
  ASSERT_TRUE(OpenExplore());
  Explore* w = Win();
  w->OnExploreBtnNimblyClick(nullptr);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), Explore::kWindowName);
  EXPECT_EQ(Sent("GetExploreReward"), 0u);
  EXPECT_EQ(Sent("StartExplore"), 0u);
  // The slot of the general sent moves the map to its last city; an empty one does nothing.
  w->mapObj->SetLocalPosition({1, 1, 0});
  Tap(ExplorePath("slots/slot1"));
  EXPECT_FLOAT_EQ(At("map").x, NimblyExploreCityTbl::getMapPos("Changan").x);
  EXPECT_FLOAT_EQ(At("map").y, NimblyExploreCityTbl::getMapPos("Changan").y);
  Tap(ExplorePath("slots/slot2"));
  EXPECT_EQ(Current(), Explore::kWindowName);
  // A slot above the player's VIP level: the VIP dialog and the floating text.
  const size_t alertsBefore = alerts.size();
  Tap(ExplorePath("slots/slot3"));
  EXPECT_EQ(NextToast(), "L(explorevipnotenough)");
  EXPECT_GT(alerts.size(), alertsBefore);
  EXPECT_EQ(Current(), Explore::kWindowName);
}

// The markers of the generals sent, as the load places them.
class ExploreMarkers : public ExploreWindow {};

TEST_F(ExploreMarkers, MarkersStandAtTheLastCitiesAndMoveApartOnOneSpot) {
  ASSERT_TRUE(Ready());
  Holder()->NimblyPlayerInfo()->VipLevel = 5;
  const float changan = NimblyExploreCityTbl::getWuJiangPos("Changan").x;
  const float jianye = NimblyExploreCityTbl::getWuJiangPos("Jianye").x;
  const float xuchang = NimblyExploreCityTbl::getWuJiangPos("Xuchang").x;
  const float start = NimblyExploreCityTbl::getWuJiangPos("Luoyang").x;
  const std::string g2 = "wujiang_sample_2";
  struct Case {
    const char* what;
    std::vector<std::string> generals;
    int64_t elapsed;
    // A group entry in another city with a reward (the group entry adds none).
    bool groupElsewhere;
    std::vector<float> x;
    int64_t silver;
  } const cases[] = {
      {"two in one city end 50 apart, the third alone", {g0, g1, g2}, 61, false,
       {changan + 25, changan - 25, jianye}, 600},
      {"three on the start spot end 100 apart", {g0, g1, g2}, 30, false, {start + 50, start, start - 50}, 0},
      {"a group entry moves its general's marker", {g0, g1}, 1, true, {xuchang, start}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PutExpedition(c.generals, 1, c.elapsed);
    if (c.groupElsewhere)
      ShapeExplore([](NimblyInitExploreResp& r) {
        auto& group = r.resp->items[0]->results[0];
        group->city = "Xuchang";
        group->rewardName = "money_silver";
        group->rewardCount = 9;
      });
    ASSERT_TRUE(ReopenExplore());
    for (size_t i = 0; i < c.x.size(); ++i) {
      const std::string marker = "slots/slot" + std::to_string(i + 1) + "/marker";
      EXPECT_TRUE(Shown(ExplorePath(marker))) << i;
      EXPECT_FLOAT_EQ(At(marker).x, c.x[i]) << i;
    }
    EXPECT_EQ(Text(ExplorePath("silver")), std::to_string(c.silver));
  }
}

}  // namespace
