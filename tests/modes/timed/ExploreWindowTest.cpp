// The expedition window as the player meets it, over the expedition the sample server keeps and
// the main sync carries: the idle window, the running one revealing its events one per second as
// the session clock lowers the time left, the ended one and its collect, and the clicks that do
// nothing or only move the map while an expedition runs.
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "ExploreFixture.h"
#include "core/LocalPlayerData.h"
#include "platform/engine/Layers.h"
#include "platform/media/Camera.h"
#include "ui/DescProp.h"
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
  // The rules, made by the first press and shown again by the next.
  Tap(ExplorePath("Rule"));
  ASSERT_TRUE(StepUntil([&] { return w->ruleObj.get() != nullptr && w->ruleObj->activeSelf(); }));
  plat::SceneObject* rules = w->ruleObj.get();
  w->OnRuleCloseNimblyClick(nullptr);
  EXPECT_FALSE(rules->activeSelf());
  w->OnRuleNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return w->ruleObj.get() == rules && rules->activeSelf(); }));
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
    if (i > 1) {
      EXPECT_NE(seen[i].caption, seen[i - 1].caption) << "each on a second of its own";
    }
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

namespace {

class ExploreRows : public ExploreWindow {};

TEST_F(ExploreRows, EventRowsReadTheTimeAndTheTextOfAnEventOrAGroupEntry) {
  formats["exploreeventstartresult"] = "{0} left {1}\n";
  formats["exploreeventresult"] = "{0}|{1}|{2}|{3}|{4}";
  ASSERT_TRUE(Ready());
  struct Time {
    int32_t seconds;
    const char* want;
  } const times[] = {{0, "00:00:00"}, {3723, "01:02:03"}, {59, "00:00:59"}, {360000, "100:00:00"}, {-5, "00:00:00"}};
  for (const Time& t : times) EXPECT_EQ(NimblyExploreEventItemProp::TimeText(t.seconds), t.want) << t.seconds;
  const std::string t0 = NimblyDropHelper::NimblyDropTitle(g0) + "L(explorejiangjun)";
  const std::string t1 = NimblyDropHelper::NimblyDropTitle(g1) + "L(explorejiangjun)";
  struct Case {
    const char* what;
    int32_t id;
    std::string combo, city, want;
  } const cases[] = {
      {"a group entry, its trailing commas dropped", -1, g0 + "," + g1 + ",,", "Luoyang",
       t0 + " left Luoyang\n" + t1 + " left Luoyang"},
      {"a group entry of commas only", -1, ",,", "Luoyang", ""},
      {"a city with colour markup shows as text", -1, g0, "[ff0000]X", t0 + " left [\u200bff0000]X"},
      {"an event", 1, "", "Changan",
       t0 + "|Changan|Met a travelling merchant. He paid for an escort.|" +
           NimblyDropHelper::NimblyDropTitle("item_3") + "|2"},
  };
  for (const Case& c : cases) {
    NimblyEventResult r;
    r.eventId = c.id;
    r.comboWuJiang = c.combo;
    r.city = c.city;
    r.wuJiang = g0;
    r.rewardName = "item_3";
    r.rewardCount = 2;
    EXPECT_EQ(NimblyExploreEventItemProp::EventText(r), c.want) << c.what;
  }
  // A row of the list as drawn.
  PutExpedition({g0, g1}, 1, 61);
  ASSERT_TRUE(ReopenExplore());
  ASSERT_FALSE(Win()->eventList->items.empty());
  auto* row = Win()->eventList->items.front()->GetComponent<NimblyExploreEventItemProp>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->timeLabel->text(), "00:00:00");
  EXPECT_EQ(row->textLabel->text(), t0 + " left Luoyang\n" + t1 + " left Luoyang");
}

TEST_F(ExploreRows, RewardRowsMarkTheirKindAndShowTheTooltipWhilePressed) {
  PutExpedition({g0}, 1, 7200);
  ASSERT_TRUE(OpenExplore());
  NimblyExploreRewardItemProp* general = nullptr;
  NimblyExploreRewardItemProp* item = nullptr;
  for (plat::SceneObject* o : Win()->rewardList->items)
    if (auto* r = o->GetComponent<NimblyExploreRewardItemProp>()) {
      if (r->itemName == sample::ExploreContent::kNewGeneral) general = r;
      if (r->itemName == "item_3") item = r;
    }
  ASSERT_NE(general, nullptr);
  ASSERT_NE(item, nullptr);
  EXPECT_EQ(item->countLabel->text(), "x2");
  EXPECT_FALSE(item->pieceMark->sceneObject()->activeSelf());
  EXPECT_FALSE(item->skillBadge->sceneObject()->activeSelf());
  EXPECT_EQ(general->countLabel->text(), "x1");
  EXPECT_EQ(item->depth, -1);
  std::optional<plat::Vec2> at = ui->ScreenCentreOf(item->sceneObject());
  ASSERT_TRUE(at);
  ui->PressAt(*at);
  Step(2);
  EXPECT_GT(item->depth, 0) << "the depth taken at the first press";
  ASSERT_NE(DescProp::instance(), nullptr);
  EXPECT_EQ(DescProp::instance()->_itemName, "item_3");
  ui->Release();
  Step(2);
}

// States no server should send: nothing is revealed early, nothing is read past an end.
TEST_F(ExploreWindow, FaultyStatesRevealNothingEarlyAndDrawWhatTheyCan) {
  ShapeExplore([](NimblyInitExploreResp& r) {
    auto& s = *r.resp;
    s.status = 1;
    s.grade = 9;  // a row with empty cells
    s.leaveTime = INT64_MAX;
    s.items.clear();
    for (int i = 0; i < 4; ++i) {
      auto item = std::make_shared<NimblyExploreItem>();
      item->wuJiang = "wujiang_sample_" + std::to_string(i);
      for (int32_t sec : {-5, 0, INT32_MAX}) {
        auto e = std::make_shared<NimblyEventResult>();
        e->eventId = i == 3 ? -1 : 99;
        e->index = 12;
        e->city = "Atlantis";
        e->comboWuJiang = ",";
        e->rewardName = "item_3";
        e->rewardCount = 1;
        e->seconds = sec;
        item->results.push_back(e);
      }
      s.items.push_back(item);
    }
  });
  ASSERT_TRUE(OpenExplore());
  EXPECT_TRUE(ShownEvents().empty()) << "an unknown grade's hours are the integer minimum";
  EXPECT_EQ(Text(ExplorePath("exp")), "0");
  EXPECT_EQ(Text(ExplorePath("time")), "0h0m");
  EXPECT_EQ(Win()->resultList.size(), 12u);
  EXPECT_EQ(Slot(2)->wuJiangName, "wujiang_sample_2") << "three slots for four generals";
  // Ended: every event of every general, the group entries' rewards left out.
  ShapeExplore([](NimblyInitExploreResp& r) { r.resp->leaveTime = 0; });
  ASSERT_TRUE(ReopenExplore());
  EXPECT_EQ(ShownEvents().size(), 12u);
  EXPECT_EQ(ShownRewards(), (V{"item_3 x9"}));
  EXPECT_EQ(Text(ExplorePath("ExploreBtn/label")), "L(explorereward)");
}

}  // namespace
