// The expedition window's split of a state into revealed and pending events at an elapsed time,
// the rewards and totals of the revealed ones, their order, and the spreading of markers that
// share a spot: tables of (elapsed, events) against what the window then shows.
#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "ExploreFixture.h"
#include "ui/NimblyDropHelper.h"

namespace {

// One event row of a test table. An `id` of -1 makes a group entry: it is revealed in its turn
// like the others but adds nothing to the rewards.
struct Ev {
  int32_t id;
  std::string reward;
  int32_t count;
  int32_t seconds;
  std::string city = "Changan";
};

// Builds a started state (status 1) with the generals and their events in the order given, since
// both orders matter to the split. The events' own `wuJiang` stays blank, so a general's name seen
// on an event later was put there by the split. The time left is not set either, because the tests
// pass the elapsed time in directly.
std::shared_ptr<NimblyExploreResp> StateOf(const std::vector<std::pair<std::string, std::vector<Ev>>>& generals) {
  auto r = std::make_shared<NimblyExploreResp>();
  r->status = 1;
  for (const auto& [name, events] : generals) {
    auto item = std::make_shared<NimblyExploreItem>();
    item->wuJiang = name;
    for (const Ev& e : events) {
      auto ev = std::make_shared<NimblyEventResult>();
      ev->eventId = e.id;
      ev->rewardName = e.reward;
      ev->rewardCount = e.count;
      ev->seconds = e.seconds;
      ev->city = e.city;
      item->results.push_back(ev);
    }
    r->items.push_back(item);
  }
  return r;
}

// Reads the general's mark on each event, so it suits only events that a split has already
// handled; a fresh event from StateOf would read "@60" with no name.
std::vector<std::string> Names(const std::vector<NimblyEventResultPtr>& events) {
  std::vector<std::string> out;
  for (const auto& e : events) out.push_back(e->wuJiang + "@" + std::to_string(e->seconds));
  return out;
}

std::vector<std::string> Rewards(const std::vector<NimblyRewardItemPtr>& rewards) {
  std::vector<std::string> out;
  for (const auto& r : rewards) out.push_back(r->itemName + " x" + std::to_string(r->count));
  return out;
}

using V = std::vector<std::string>;

class ExploreSplit : public ExploreTest {};

TEST_F(ExploreSplit, EventsBeforeTheElapsedTimeAreRevealedAndSummedTheOthersWaitInOrder) {
  ASSERT_TRUE(Ready());  // the packed tables (the drop colours of the reward order)
  // Neither list is in time order, both generals have an event at 60 s, and item_3 occurs in both,
  // so sorting, ties and adding up across generals are all exercised. The group entry "item_5" at
  // 5 s must show among the events but never among the rewards.
  const auto a = StateOf({{"a", {{1, "money_silver", 100, 60, "Changan"}, {2, "item_3", 2, 10, "Xuchang"},
                                 {3, "exp_wujiang", 30, 200, "Jianye"}}},
                          {"b", {{1, "exp_wujiang", 20, 60, "Jianye"}, {-1, "item_5", 9, 5, "Luoyang"},
                                 {2, "item_3", 1, 30, "Xuchang"}, {2, "item_4", 5, 40, "Xuchang"}}}});
  // With `getAll` set the elapsed time plays no part: 0 then reveals all seven events, and no
  // cities are reported. Cities follow list order, not time: at 61 s general "a" has the 60 s
  // event (Changan) and the 10 s event (Xuchang) due, and Xuchang wins because it stands later in
  // the list.
  struct Case {
    const char* what;
    int64_t elapsed;
    bool getAll;
    V revealed, pending;
    int64_t exp, silver;
    V rewards;
    std::map<std::string, std::string> cities;
  } const cases[] = {
      {"nothing at the start", 0, false, {}, {"b@5", "a@10", "b@30", "b@40", "a@60", "b@60", "a@200"}, 0, 0, {}, {}},
      {"an event at the elapsed second still waits", 60, false, {"b@5", "a@10", "b@30", "b@40"},
       {"a@60", "b@60", "a@200"}, 0, 0, {"item_4 x5", "item_3 x3"}, {{"a", "Xuchang"}, {"b", "Xuchang"}}},
      {"one second later both of that second, in the generals' order", 61, false,
       {"b@5", "a@10", "b@30", "b@40", "a@60", "b@60"}, {"a@200"}, 20, 100, {"item_4 x5", "item_3 x3"},
       {{"a", "Xuchang"}, {"b", "Xuchang"}}},
      {"everything once ended", 0, true, {"b@5", "a@10", "b@30", "b@40", "a@60", "b@60", "a@200"}, {}, 50, 100,
       {"item_4 x5", "item_3 x3"}, {}},
      {"a negative elapsed time (an unknown grade) reveals nothing", -7200, false, {},
       {"b@5", "a@10", "b@30", "b@40", "a@60", "b@60", "a@200"}, 0, 0, {}, {}},
      {"a huge elapsed time reveals everything", INT64_MAX / 2, false,
       {"b@5", "a@10", "b@30", "b@40", "a@60", "b@60", "a@200"}, {}, 50, 100, {"item_4 x5", "item_3 x3"},
       {{"a", "Jianye"}, {"b", "Xuchang"}}},
  };
  // All cases share one state, so a split must neither reorder nor use up the events in it, or the
  // later cases would fail.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<NimblyEventResultPtr> pending;
    std::map<std::string, std::string> cities;
    const auto shown = Explore::Split(*a, c.elapsed, c.getAll, pending, cities);
    EXPECT_EQ(Names(shown), c.revealed);
    EXPECT_EQ(Names(pending), c.pending);
    EXPECT_EQ(cities, c.cities) << "the city of each general's last due event in its own list";
    // Starting from -1 shows that SumRewards sets both totals itself, even to 0 when nothing is
    // due. At the end exp is 20 + 30 = 50.
    int64_t exp = -1, silver = -1;
    EXPECT_EQ(Rewards(Explore::SumRewards(*a, c.elapsed, c.getAll, exp, silver)), c.rewards);
    EXPECT_EQ(exp, c.exp);
    EXPECT_EQ(silver, c.silver);
  }
  // Every split marks every event with its general, revealed or not.
  for (const auto& item : a->items)
    for (const auto& e : item->results) EXPECT_EQ(e->wuJiang, item->wuJiang);
}

TEST_F(ExploreSplit, RewardsAddUpByNameAndSortByColourThenCount) {
  ASSERT_TRUE(Ready());
  // The expected order below rests on these colours: item_5 must outrank item_4 although both end
  // with a count of 1, and item_2 must tie with box_silver so that the count decides between them.
  ASSERT_GT(NimblyDropHelper::NimblyDropColor("item_5"), NimblyDropHelper::NimblyDropColor("item_4"));
  ASSERT_EQ(NimblyDropHelper::NimblyDropColor("item_2"), NimblyDropHelper::NimblyDropColor("box_silver"));
  std::vector<NimblyRewardItemPtr> rewards;
  int64_t exp = 0, silver = 0;
  const struct {
    int32_t id;
    std::string name;
    int32_t count;
  } steps[] = {{1, "item_2", 1}, {1, "box_silver", 3}, {-1, "item_5", 50}, {1, "item_4", 1},
               {1, "exp_wujiang", 7}, {1, "item_2", 4}, {1, "money_silver", 9}, {1, "item_5", 1}};
  // Each step goes into the same list and totals, as a running sum. item_2 comes twice, 1 and then
  // 4, and must end as one entry of 5 in its first place.
  for (const auto& s : steps) {
    NimblyEventResult e;
    e.eventId = s.id;
    e.rewardName = s.name;
    e.rewardCount = s.count;
    Explore::NimblyAddResult(e, rewards, exp, silver);
  }
  // Experience and silver go to their totals and get no entry in the reward list.
  EXPECT_EQ(exp, 7);
  EXPECT_EQ(silver, 9);
  EXPECT_EQ(Rewards(rewards), (V{"item_2 x5", "box_silver x3", "item_4 x1", "item_5 x1"})) << "a group entry adds nothing";
  // Higher colour comes first whatever the count, so item_4 x1 passes item_2 x5; within one colour
  // the larger count leads.
  Explore::NimblySortRewardList(rewards);
  EXPECT_EQ(Rewards(rewards), (V{"item_5 x1", "item_4 x1", "item_2 x5", "box_silver x3"}));
}

// The result holds one horizontal offset per marker, in input order. Markers sharing a spot are
// spaced 50 apart around it, the earlier one to the positive side: 25 and -25 for two, 50, 0 and
// -50 for three. They need not be neighbours in the list.
TEST_F(ExploreSplit, MarkersOnOneSpotMoveApart) {
  // `q` is 0.005 off `p` on both axes and still counts as the same spot, while the last case's
  // 0.02 in y alone already counts as apart.
  const plat::Vec3 p{10, 20, 0}, q{10.005f, 19.995f, 0}, far{11, 20, 0};
  struct Case {
    const char* what;
    std::vector<plat::Vec3> at;
    std::vector<float> dx;
  } const cases[] = {
      {"one marker", {p}, {0}},
      {"two on one spot", {p, q}, {25, -25}},
      {"two apart", {p, far}, {0, 0}},
      {"three on one spot", {p, q, p}, {50, 0, -50}},
      {"the first and second", {p, q, far}, {25, -25, 0}},
      {"the first and third", {p, far, q}, {25, 0, -25}},
      {"the second and third", {far, p, q}, {0, 25, -25}},
      {"all apart", {p, far, {12, 20, 0}}, {0, 0, 0}},
      {"x alike, y apart", {p, {10, 20.02f, 0}}, {0, 0}},
  };
  for (const Case& c : cases) EXPECT_EQ(Explore::SpreadOffsets(c.at), c.dx) << c.what;
}

}  // namespace
