// The expedition's tables as the packed sample content holds them, the event texts built from
// them, the state reading the windows share, and the cached state a reply is copied into.
#include <gtest/gtest.h>

#include <climits>
#include <memory>
#include <string>
#include <vector>

#include "ExploreFixture.h"
#include "resources/ResTableFullNameWrapper.h"
#include "ui/NimblyDropHelper.h"

namespace {

class ExploreTables : public ExploreTest {};

// What an integer getter returns when it has no value to give. Zero could not serve, since a VIP
// level of 0 is a real entry.
constexpr int32_t kMin = ResTableFullNameWrapper::kUndefinedInt;

// An empty cell, a missing row and a negative key all read alike, so a caller cannot tell them
// apart and has to test for the marker value before calculating with the result.
TEST_F(ExploreTables, CellsReadByRowAndColumnWithTheIntegerMinimumForEmptyCells) {
  ASSERT_TRUE(Ready());
  // The getters run while this array is being built, so it has to stay below Ready(), which brings
  // in the packed tables.
  struct Case {
    const char* what;
    int32_t got, want;
  } const ints[] = {
      {"hours of grade 1", NimblyExploreGradeTbl::getHour(1), 2},
      {"hours of grade 3", NimblyExploreGradeTbl::getHour(3), 8},
      {"an empty hour cell", NimblyExploreGradeTbl::getHour(9), kMin},
      {"a grade without a row", NimblyExploreGradeTbl::getHour(42), kMin},
      {"a negative grade", NimblyExploreGradeTbl::getHour(-1), kMin},
      {"level to unlock grade 2", NimblyExploreGradeTbl::getUnlockLevel(2), 30},
      {"an empty level cell", NimblyExploreGradeTbl::getUnlockLevel(9), kMin},
      {"VIP for one general", NimblyExploreWuJiangCountTbl::getUnlockVip(1), 0},
      {"VIP for three generals", NimblyExploreWuJiangCountTbl::getUnlockVip(3), 5},
      {"VIP for four generals (no row)", NimblyExploreWuJiangCountTbl::getUnlockVip(4), kMin},
  };
  for (const Case& c : ints) EXPECT_EQ(c.got, c.want) << c.what;
  EXPECT_EQ(NimblyExploreGradeTbl::getTitle(3), "A far journey");
  EXPECT_EQ(NimblyExploreGradeTbl::getLogo(1), "ui_explore_grade1");
  // Text columns differ from the integer ones: a missing row reads as an empty string.
  EXPECT_EQ(NimblyExploreGradeTbl::getTitle(42), "");
  // `map` picks the getter: true for the map's position, false for the general's marker. For
  // Changan the two are exact opposites, (300, -120) against (-300, 120). An unknown city yields
  // the integer minimum in x and y, but z stays 0.
  struct Pos {
    const char* city;
    bool map;
    float x, y;
  } const places[] = {
      {"Changan", true, 300, -120},
      {"Changan", false, -300, 120},
      {"Xuchang", false, 200, -80},
      {"Luoyang", true, 0, 0},
      {"Nowhere", true, static_cast<float>(kMin), static_cast<float>(kMin)},
  };
  for (const Pos& p : places) {
    SCOPED_TRACE(std::string(p.city) + (p.map ? " map" : " marker"));
    const plat::Vec3 at = p.map ? NimblyExploreCityTbl::getMapPos(p.city) : NimblyExploreCityTbl::getWuJiangPos(p.city);
    EXPECT_FLOAT_EQ(at.x, p.x);
    EXPECT_FLOAT_EQ(at.y, p.y);
    EXPECT_FLOAT_EQ(at.z, 0);
  }
  EXPECT_EQ(NimblyExploreCityTbl::StartCity(), "Luoyang") << "the start city is the localised key's row";
  // OrStart replaces only an empty name; any other name passes through unchanged, as Jianye does.
  EXPECT_EQ(NimblyExploreCityTbl::OrStart(""), "Luoyang");
  EXPECT_EQ(NimblyExploreCityTbl::OrStart("Jianye"), "Jianye");
}

// The text is the event's sentence joined to the outcome cell chosen by the index. Formatting
// happens only when a second general is given, so without one a "{0}" in the cell reaches the text
// as it stands.
TEST_F(ExploreTables, AnEventTextIsTheEventFollowedByItsOutcomeFormattedOnlyWithASecondGeneral) {
  ASSERT_TRUE(Ready());
  // The trailing space belongs to the event's own text, which is why it remains when the outcome
  // is empty or its index is out of range.
  const std::string merchant = "Met a travelling merchant. ";
  const std::string title = NimblyDropHelper::NimblyDropTitle("wujiang_sample_1");
  // With an empty title, the case with a second general would still pass if the name lookup found
  // nothing.
  ASSERT_FALSE(title.empty());
  struct Case {
    const char* what;
    int32_t id, index;
    std::string combo, want;
  } const cases[] = {
      {"outcome 0 is the column result0", 1, 0, "", merchant + "He paid for an escort."},
      {"no second general leaves the placeholder", 1, 1, "", merchant + "{0} bargained for a better price."},
      {"a second general in red with the general word", 1, 1, "wujiang_sample_1",
       merchant + "[ff0000]" + title + "[-]L(explorejiangjun) bargained for a better price."},
      {"an outcome without a placeholder ignores the general", 1, 0, "wujiang_sample_1",
       merchant + "He paid for an escort."},
      {"an empty outcome cell", 2, 2, "", "Found an abandoned camp. "},
      {"an index beyond the outcome columns", 1, 7, "", merchant},
      {"a negative index", 1, -1, "", merchant},
      {"an unknown event", 99, 0, "wujiang_sample_1", ""},
  };
  // For an unknown event the whole text is empty, even with a valid outcome index and a general
  // given.
  for (const Case& c : cases)
    EXPECT_EQ(NimblyExploreEventTbl::getEventAndResult(c.id, c.index, c.combo), c.want) << c.what;
}

// The status is decided first, and the time left counts only under status 1: 1 ms is still
// running, while 0 or less has ended. Status 0 is idle even with 5000 ms left, and other values
// such as 2 or -1 are unknown.
TEST_F(ExploreTables, TheStateIsReadFromTheStatusAndTheTimeLeft) {
  struct Case {
    int32_t status;
    int64_t leaveTime;
    NimblyExploreState want;
  } const cases[] = {
      {0, 0, NimblyExploreState::Idle},        {0, 5000, NimblyExploreState::Idle},
      {1, 1, NimblyExploreState::Running},     {1, INT64_MAX, NimblyExploreState::Running},
      {1, 0, NimblyExploreState::Ended},       {1, -999, NimblyExploreState::Ended},
      {1, INT64_MIN, NimblyExploreState::Ended}, {2, 5000, NimblyExploreState::Unknown},
      {-1, 0, NimblyExploreState::Unknown},
  };
  for (const Case& c : cases) {
    NimblyExploreResp r;
    r.status = c.status;
    r.leaveTime = c.leaveTime;
    EXPECT_EQ(NimblyGetExploreState(&r), c.want) << c.status << "/" << c.leaveTime;
  }
  // The cast chooses the overload, as the function also accepts a NimblyInitExploreResp pointer,
  // and a bare nullptr would not say which is meant.
  EXPECT_EQ(NimblyGetExploreState(static_cast<const NimblyExploreResp*>(nullptr)), NimblyExploreState::Idle);
  NimblyInitExploreResp fresh;
  EXPECT_EQ(NimblyGetExploreState(&fresh), NimblyExploreState::Idle) << "a new record has no expedition";
}

// A reply of as many generals as the cached state is copied into the cached item objects: they
// then hold the reply's events, and the window's next split marks each event with its general
// again. A reply of another length (an empty one here) replaces the list.
TEST_F(ExploreTables, AStateReplyCopiesIntoTheCachedItemsAndTheNextSplitMarksThemAgain) {
  PutExpedition({"wujiang_sample_0", "wujiang_sample_1"}, 1, 130);
  ASSERT_TRUE(OpenExplore());
  // The raw addresses are kept to prove identity later. They are only compared, never followed, so
  // it would do no harm if the items had been replaced.
  std::vector<NimblyExploreItem*> before;
  for (const auto& i : State().items) before.push_back(i.get());
  ASSERT_EQ(before.size(), 2u);
  ASSERT_FALSE(ShownEvents().empty());
  EXPECT_EQ(ShownEvents().front(), "wujiang_sample_0@0") << "the load marked the events it shows";
  // The server's next state: two other generals, no longer marked.
  PutExpedition({"wujiang_sample_2", "wujiang_sample_3"}, 1, 200);
  // Counted before the reload, so that the wait below is met by this request and not by an earlier
  // one.
  const size_t sent = Sent("LoadExploreResp");
  Win()->NimblyReloadValue();
  ASSERT_TRUE(StepUntil([&] { return Sent("LoadExploreResp") > sent && Settled(); }));
  // A sent request does not yet show that the cache has changed, so this waits for the new
  // general's name to appear in it.
  ASSERT_TRUE(StepUntil([&] { return State().items.size() == 2 && State().items[0]->wuJiang == "wujiang_sample_2"; }));
  for (size_t i = 0; i < 2; ++i) EXPECT_EQ(State().items[i].get(), before[i]) << "item " << i << " copied in place";
  EXPECT_EQ(State().items[1]->wuJiang, "wujiang_sample_3");
  // This has to be checked before NimblygetResults, whose split writes the marks back and would
  // hide that the copy had cleared them.
  EXPECT_EQ(State().items[0]->results.front()->wuJiang, "") << "the copied events come unmarked";
  Win()->NimblygetResults(false);
  for (const auto& item : State().items)
    for (const auto& e : item->results) EXPECT_EQ(e->wuJiang, item->wuJiang) << "every event marked again";
  EXPECT_EQ(Win()->wuJiangDic["wujiang_sample_2"], "Xuchang") << "the last city reached by 200 s";
  // An empty list replaces the cached one.
  PutExpedition({}, 0, 0);
  // The cache holds two items at this point, so the wait for an empty list can end only once the
  // new reply has been taken over. The status then reads 0 as well, which is the idle state.
  const size_t again = Sent("LoadExploreResp");
  Win()->NimblyReloadValue();
  ASSERT_TRUE(StepUntil([&] { return Sent("LoadExploreResp") > again && Settled() && State().items.empty(); }));
  EXPECT_EQ(State().status, 0);
}

}  // namespace
