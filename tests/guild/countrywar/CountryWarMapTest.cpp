// The map window against the sample map: its opening, the one-second tick, the silent refreshes,
// the walking team marker, the city markers with the sub-windows they and the buttons open, and
// the selected team's panel.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "CountryWarMapFixture.h"
#include "core/LayerManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "guild/countrywar/CountryWarCityTableHelper.h"
#include "guild/countrywar/CountryWarWorldEventList.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Layers.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Tween.h"
#include "ui/UIPageTable.h"

namespace {

// Each empty subclass of the fixture gives one group of tests its own suite name. The suites share
// the same pattern: open the map with the sample reply, change model objects or the scripted
// answers in place, let the window's tick act, then compare the model, the widgets and the count
// of requests sent.
class CountryWarMapOpening : public CountryWarMapTest {};
class CountryWarMapTick : public CountryWarMapTest {};
class CountryWarSilentRefresh : public CountryWarMapTest {};
class CountryWarTeamMarker : public CountryWarMapTest {};
class CountryWarCityMarkers : public CountryWarMapTest {};
class CountryWarSelectTeamInfoPanel : public CountryWarMapTest {};

using Map = CountryWarNimblyUIManager;
using C = sample::CountryContent;

// The place the city table gives for a city, with z cleared. Markers, roads and camera targets are
// all measured against this value, so the expected positions follow the table instead of being
// written out here.
plat::Vec3 At(int32_t city) {
  plat::Vec3 p = CountryWarCityTableHelper::CityPosition(city);
  p.z = 0;
  return p;
}
// The point at fraction t of the road from a to b. The fraction is not clamped: -0.5 gives a point
// half a road before a, which the walking-team test relies on when the remaining time exceeds the
// total.
plat::Vec3 Lerp(plat::Vec3 a, plat::Vec3 b, float t) { return {a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), 0}; }
// Compares x and y within half a unit and ignores z, since map objects may sit at different
// depths.
void ExpectNear(plat::Vec3 a, plat::Vec3 b, const std::string& what) {
  EXPECT_NEAR(a.x, b.x, 0.5f) << what;
  EXPECT_NEAR(a.y, b.y, 0.5f) << what;
}

// ---- the opening ----

TEST_F(CountryWarMapOpening, FillsTheModelAndShowsTheMap) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // The model holds the reply's own lists.
  EXPECT_EQ(CountryWarHelper::CountryWarFormationList().get(), &m->m_InitCountryWarResp->myFormations);
  EXPECT_EQ(CountryWarHelper::CountryWarFormationList()->size(), 3u);
  // The reply gives the period in seconds while the state keeps it in milliseconds, hence the
  // factor of 1000.
  EXPECT_EQ(St().m_RefreshWaitTime, C::kRefreshSeconds * 1000);
  EXPECT_EQ(St().m_AttackCosArmyToken, 2);
  EXPECT_EQ(St().m_ReviveCostGold, 20);
  EXPECT_EQ(CountryWarHelper::NeighborCityMoveTime(), C::kMoveTime);
  // Half of the move time, by integer division, goes with the stretch from a city to the middle of
  // the road, where events happen.
  EXPECT_EQ(CountryWarHelper::HalfNeighborCityMoveTime(), C::kMoveTime / 2);
  // One marker per city, at its table position under the city root.
  ASSERT_EQ(m->m_CityItems.size(), 12u);
  ASSERT_EQ(St().m_AllCityInfos.size(), 12u);
  for (auto& [id, item] : m->m_CityItems) {
    ASSERT_TRUE(item) << id;
    EXPECT_EQ(item->sceneObject()->parent(), m->m_CityRootObj.get());
    ExpectNear(item->sceneObject()->localPosition(), At(id), "city " + std::to_string(id));
  }
  // Tokens, events, hints, the first team and the camera.
  EXPECT_EQ(Text(m->m_ArmyTokenInfoLabel), "3/5");
  EXPECT_EQ(Text(m->m_ArmyTokenRecoverTimeLabel), "00:30");
  ASSERT_TRUE(m->m_PersonEventEnemyRoot);
  EXPECT_TRUE(m->m_PersonEventEnemyRoot->activeSelf());
  // The enemy of a person event stands halfway along the road between its two cities, so it gets t
  // = 0.5.
  ExpectNear(m->m_PersonEventEnemyRoot->localPosition(), Lerp(At(C::kEventCity1), At(C::kEventCity2), 0.5f), "enemy");
  ASSERT_TRUE(m->m_WorldEvetnList);
  EXPECT_EQ(m->m_WorldEvetnList->items.size(), 2u);
  EXPECT_TRUE(Shown(m->m_EncounterHint.get())) << "a team is in an encounter";
  ASSERT_TRUE(m->m_CurTeamFormation);
  EXPECT_EQ(m->m_CurTeamFormation, Team(C::kStandingTeam));
  EXPECT_TRUE(St().m_IsEnabelMapMove);
  ASSERT_TRUE(MapCam());
  EXPECT_EQ(MapCam()->sceneObject()->name(), Map::kCameraName);
  EXPECT_TRUE(MapCam()->orthographic);
  EXPECT_FLOAT_EQ(MapCam()->orthographicSize, m->m_MaxFiledValue);
  // The map camera draws a single layer and the map root must lie on that same layer. If either
  // moved to another layer, the map would not be drawn.
  EXPECT_EQ(MapCam()->cullingMask, plat::Layers::MaskOf(LayerManager::UI3DFxLayer));
  EXPECT_EQ(m->m_MapRoot->layer(), LayerManager::UI3DFxLayer);
  EXPECT_TRUE(m->m_UILayerCamera);
  // The hint markers follow the envelope's country-task state.
  EXPECT_EQ(Shown(m->countryTaskHint.get()), Map::CountryTaskHint());
  EXPECT_EQ(Shown(m->dailyTaskHint.get()), Map::CountryDailyTaskHint());
  // The status is changed on the holder and not on the window, so the hints can only follow when a
  // tick reads it again.
  Holder()->NimblyCountryTaskStatus = 2;
  Ticks(1);
  EXPECT_TRUE(Shown(m->countryTaskHint.get()));
  EXPECT_TRUE(Shown(m->taskHint.get()));
}

// A refused war leaves the map unopened: the main window takes the next change, and the map then
// opens with the war's reply.
TEST_F(CountryWarMapOpening, ARefusalEndsTheOpeningOnTheWindowBefore) {
  // The client is booted to its first window beforehand, so that the refused map has a window to
  // fall back on.
  ASSERT_TRUE(Open());
  ASSERT_TRUE(RefusedOpeningGoesBack("InitCountryWar", Map::kWindowName, [&] {
    Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), Map::kWindowName, std::nullopt, false, nullptr);
  }));
  EXPECT_EQ(M(), nullptr) << "the half-built map is gone";
  // Dragging must stay off after a refusal, as there is no map to move.
  EXPECT_FALSE(St().m_IsEnabelMapMove);
  EXPECT_TRUE(St().m_AllCityInfos.empty()) << "nothing stored from a refusal";
  ASSERT_TRUE(OpenMap());
  EXPECT_EQ(St().m_AllCityInfos.size(), 12u);
}

// Each case alters a fresh sample reply, opens the map with it and checks what was drawn or
// skipped. The cases share one boot, so the map is left and opened anew between them.
TEST_F(CountryWarMapOpening, DrawsOrSkipsOddReplies) {
  // `change` edits the reply before the server gives it; `check` runs once the map is open and its
  // first glide has ended.
  struct Case {
    std::string name;
    std::function<void(InitCountryWarResp&)> change;
    std::function<void()> check;
  };
  const std::vector<Case> cases = {
      {"nothing at all",
       [](InitCountryWarResp& r) {
         r = InitCountryWarResp();
         r.personEvent.reset();
       },
       [this] {
         EXPECT_TRUE(M()->m_CityItems.empty());
         EXPECT_FALSE(M()->m_CurTeamFormation);
         EXPECT_FALSE(Shown(M()->m_SkeletonObj.get()));
         EXPECT_FALSE(Shown(M()->m_PersonEventEnemyRoot.get()));
         EXPECT_EQ(St().m_RefreshWaitTime, 30000) << "no period: the default stays";
         // Two more ticks run over the empty lists, to show that the countdown copes with having
         // no teams, cities or events.
         Ticks(2);
       }},
      {"a negative period", [](InitCountryWarResp& r) { r.refreshSeconds = -5; },
       [] { EXPECT_EQ(St().m_RefreshWaitTime, 30000); }},
      {"a repeated city",
       [](InitCountryWarResp& r) {
         // The city is copied, not pushed again as the same pointer. Otherwise setting the owner
         // to 9 would change the first entry as well, and the check could not tell which of the
         // two was kept.
         auto again = std::make_shared<CountryWarCity>(*r.cities[2]);
         again->belongToCountry = 9;
         r.cities.push_back(again);
       },
       [this] {
         EXPECT_EQ(M()->m_CityItems.size(), 12u);
         EXPECT_NE(City(3)->belongToCountry, 9) << "the first is kept";
       }},
      {"no move time", [](InitCountryWarResp& r) { r.neighborCityMoveTime = 0; },
       [] {
         // With a move time of 0 there is nothing to divide the remaining time by, so the team is
         // expected at the road's end.
         const CountryWarTeamMoveInfo i = Map::CalculatePosition(C::kEventCity1, C::kEventCity2, 0, false);
         ExpectNear(i.m_CurrentPos, At(C::kEventCity2), "at the target");
       }},
      {"null entries and no buff",
       [](InitCountryWarResp& r) {
         // The null goes in front of the real teams, so that selecting the first team without a
         // check would pick it. The check expects three teams and the standing one selected.
         r.myFormations.insert(r.myFormations.begin(), nullptr);
         r.cities.push_back(nullptr);
         r.worldEvents.push_back(nullptr);
         for (auto& c : r.cities)
           if (c) c->buff.reset();
       },
       [this] {
         EXPECT_EQ(CountryWarHelper::CountryWarFormationList()->size(), 3u);
         EXPECT_EQ(M()->m_CurTeamFormation, Team(C::kStandingTeam));
         Ticks(1);
       }},
  };
  ASSERT_TRUE(Open());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new reply for each case, because the model holds the reply's own lists and a reply used
    // before would carry over earlier changes.
    auto reply = C::SampleMap();
    c.change(*reply);
    game.Replace("InitCountryWar",
                 [reply](const sample::GameServer::Command&) { return sample::GameServer::Answer::Ok(*reply); });
    // From the second case on, the map is still the current window. It has to be left first, as
    // OpenMap waits for a new InitCountryWar request.
    if (Current() == Map::kWindowName) {
      Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
      ASSERT_TRUE(WaitFor(kPlain));
    }
    ASSERT_TRUE(OpenMap());
    c.check();
  }
}

// ---- the tick ----

TEST_F(CountryWarMapTick, ActsOnceASecondOfRealTime) {
  // `frame` is the simulated frame length in seconds, `framesPerTick` the frames expected between
  // two ticks, and `offset` the milliseconds that tick should measure.
  struct Case {
    double frame;
    float timeScale;
    int framesPerTick;
    int32_t offset;
  };
  // A tick acts on the first frame at which a full second has passed and takes off the whole time
  // measured, not a flat 1,000 ms. Frames of 0.03 s reach 0.99 s after 33 and 1.02 s after 34, so
  // the offset is 1,020. One frame of 2.5 s gives a single tick of 2,500. At time scale 0 the
  // count is the same as at 1, as the tick runs on unscaled time.
  const Case cases[] = {
      {0.4, 1, 3, 1200}, {0.03, 1, 34, 1020}, {1.5, 1, 1, 1500}, {0.4, 0, 3, 1200}, {2.5, 1, 1, 2500}};
  // The clock reads as a float, so no case lands its second exactly on a frame's end: the
  // rounding of a time already hundreds of seconds long could move the tick by a frame.
  ASSERT_TRUE(OpenMap());
  // Timers far from running out: nothing is asked for, so the ticks follow each other undisturbed.
  for (auto& e : M()->m_InitCountryWarResp->worldEvents) e->leaveTime = 100000000;
  for (auto& city : *CountryWarHelper::CountryWarCityList()) city->leaveTime = 100000000;
  auto team = Team(C::kMovingTeam);
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "frames of " << c.frame << " s at scale " << c.timeScale);
    engine->clock().SetTimeScale(c.timeScale);
    Ticks(1, c.frame, false);  // lines the measurement up with a tick
    const int64_t cityBefore = City(C::kClosedCity)->leaveTime;
    const int64_t eventBefore = M()->m_InitCountryWarResp->worldEvents[1]->leaveTime;
    // Set after the tick that lines things up, so that the value checked below has been lowered by
    // exactly one tick.
    team->nextCityTime = 100000000;
    // Answers are not waited for here: draining would add many tiny frames and blur the count of
    // frames per tick.
    EXPECT_EQ(Ticks(1, c.frame, false), c.framesPerTick);
    // The measured time may be off by 1 ms from float rounding. The checks that follow therefore
    // use the measured offset itself and can demand exact equality for each timer.
    EXPECT_NEAR(M()->m_RefreshOffsetTime, c.offset, 1);
    EXPECT_EQ(M()->m_InitCountryWarResp->worldEvents[1]->leaveTime, eventBefore - M()->m_RefreshOffsetTime);
    EXPECT_EQ(City(C::kClosedCity)->leaveTime, cityBefore - M()->m_RefreshOffsetTime);
    EXPECT_EQ(team->nextCityTime, 100000000 - M()->m_RefreshOffsetTime);
  }
  engine->clock().SetTimeScale(1);
}

// A timer that runs out is handled in two steps: the tick that takes it below zero only marks the
// team or city, and the next tick sends the request and clears the way for no second one.
TEST_F(CountryWarMapTick, SendsOneRefreshPerRunOutTimer) {
  ASSERT_TRUE(OpenMap());
  auto team = Team(C::kStandingTeam);
  team->status = static_cast<int32_t>(ECountryWarFormation::Moving);
  // At 0.4 s a frame, a tick measures about 1,200 ms: 800 becomes -400 here, and the battle city's
  // 500 becomes -700.
  team->nextCityTime = 800;
  auto battle = City(C::kBattleCity);  // 500 ms left
  auto atZero = City(C::kStartCity);
  // Set to 0 by hand, so no tick brought it there. A timer already at 0 is not counted down and
  // never marked, unlike one that reaches 0 during a tick, which the next test covers.
  atZero->leaveTime = 0;
  Ticks(1, 0.4);
  EXPECT_LT(team->nextCityTime, 0);
  EXPECT_TRUE(battle->NeedRefresh) << "below 0: marked";
  // Still no request after the first tick, though its marks are set.
  EXPECT_EQ(TeamRefreshesOf(C::kStandingTeam), 0u);
  EXPECT_EQ(CityRefreshesOf(C::kBattleCity), 0u);
  Ticks(1, 0.4);
  EXPECT_EQ(TeamRefreshesOf(C::kStandingTeam), 1u);
  EXPECT_EQ(CityRefreshesOf(C::kBattleCity), 1u);
  Ticks(3, 0.4);
  EXPECT_EQ(TeamRefreshesOf(C::kStandingTeam), 1u) << "the reply stood it in its city";
  EXPECT_EQ(CityRefreshesOf(C::kStartCity), 0u) << "a city at exactly 0 waits for the full refresh";
  EXPECT_FALSE(atZero->NeedRefresh);
}

// A city timer that runs out exactly on a tick ends there, as the teams' and events' do, and is
// refreshed on the next tick rather than at the full refresh.
TEST_F(CountryWarMapTick, ACityEndingExactlyOnATickIsRefreshedOnTheNext) {
  ASSERT_TRUE(OpenMap());
  for (auto& e : M()->m_InitCountryWarResp->worldEvents) e->leaveTime = 100000000;
  for (auto& city : *CountryWarHelper::CountryWarCityList()) city->leaveTime = 100000000;
  auto city = City(C::kClosedCity);
  Ticks(1, 1.0, false);  // lines the measurement up with a tick
  // The clock reads as a float, so a one-second tick may measure a millisecond either side: the
  // tick is tried again until it measures exactly 1,000 ms.
  bool exact = false;
  // Both fields are set again on each attempt. A tick of 1,001 ms would leave the timer at -1 and
  // the city marked, and that mark would send a refresh before the attempt that counts.
  for (int attempt = 0; attempt < 20 && !exact; ++attempt) {
    city->leaveTime = 1000;
    city->NeedRefresh = false;
    // Ticks returns 0 when the map did not act within its bound of frames, so this stops the loop
    // from going on with a dead tick.
    ASSERT_GT(Ticks(1, 1.0, false), 0);
    exact = M()->m_RefreshOffsetTime == 1000;
  }
  ASSERT_TRUE(exact) << "no tick measured 1,000 ms";
  EXPECT_EQ(city->leaveTime, 0);
  EXPECT_TRUE(city->NeedRefresh) << "at 0: marked";
  const size_t before = CityRefreshesOf(C::kClosedCity);
  Ticks(1, 0.4);
  EXPECT_EQ(CityRefreshesOf(C::kClosedCity), before + 1);
}

TEST_F(CountryWarMapTick, HoldsEverythingWhileTheWholeWarIsAsked) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // The flag is set without a request being sent, so no reply comes to clear it and it holds
  // through all three ticks. The lines below give every kind of single refresh a reason to be
  // sent.
  m->m_InRefreshAll = true;  // as if the full refresh were under way
  Team(C::kStandingTeam)->NeedRefresh = true;
  City(C::kStartCity)->NeedRefresh = true;
  m->m_InitCountryWarResp->worldEvents[0]->leaveTime = 0;
  CountryWarHelper::CountryWarPersonEvent()->leaveTime = 0;
  const std::vector<std::string> commands = {"CountryWarRefreshFormation", "CountryWarRefreshCity",
                                             "CountryWarRefreshWorldEvent", "CountryWarRefreshPersonEvent",
                                             "CountryWarRefresh"};
  // Counts are taken as they stand and compared afterwards, so requests sent while opening do not
  // matter.
  std::vector<size_t> before;
  for (const auto& c : commands) before.push_back(Sent(c));
  Ticks(3, 1.0);
  for (size_t i = 0; i < commands.size(); ++i) EXPECT_EQ(Sent(commands[i]), before[i]) << commands[i];
}

TEST_F(CountryWarMapTick, AsksForTheWholeWarEveryPeriod) {
  ASSERT_TRUE(OpenMap());
  // Keep the other timers quiet.
  for (auto& e : M()->m_InitCountryWarResp->worldEvents) e->leaveTime = 1000000;
  // Keeps the waiting time as it was before the latest tick. When the loop ends, `before` is under
  // the 20,000 ms period and `before` plus the last offset is at or over it, which pins the
  // request to the tick that crossed it. Counted from zero with ticks of 1.7 s, that is the
  // twelfth: 18,700, then 20,400.
  int64_t before = 0;
  for (int i = 0; i < 30 && !M()->m_InRefreshAll; ++i) {
    before = M()->m_CurRefreshWaitTime;
    // The answers must not be drained inside the loop: the reply would clear m_InRefreshAll before
    // the loop's condition could see it.
    Ticks(1, 1.7, false);
  }
  ASSERT_TRUE(M()->m_InRefreshAll);
  EXPECT_LT(before, 20000);
  EXPECT_GE(before + M()->m_RefreshOffsetTime, 20000);
  Drain();
  EXPECT_EQ(Sent("CountryWarRefresh"), 1u);
  // Draining uses frames far too short for another tick, so the waiting time can still be read as
  // 0 after the reply.
  EXPECT_EQ(M()->m_CurRefreshWaitTime, 0);
  EXPECT_FALSE(M()->m_InRefreshAll);
}

TEST_F(CountryWarMapTick, RefreshesAnEncounterEveryTickOnceItsEventRanOut) {
  ASSERT_TRUE(OpenMap());
  auto e = CountryWarHelper::CountryWarPersonEvent();
  e->leaveTime = 0;
  // With event id 0 the person event itself is not asked for, which leaves the team's request as
  // the only effect of the run-out timer.
  e->eventId = 0;  // no person-event refresh
  for (int i = 1; i <= 3; ++i) {
    Ticks(1, 1.0);
    EXPECT_EQ(TeamRefreshesOf(C::kEncounterTeam), static_cast<size_t>(i)) << "tick " << i;
  }
}

// ---- silent refreshes ----

TEST_F(CountryWarSilentRefresh, WorldEventsMarkTheirCitiesAndTeams) {
  ASSERT_TRUE(OpenMap());
  auto standing = Team(C::kStandingTeam);
  // Moves the standing team into a city that an event names, so that it should be marked along
  // with the city. The moving team serves as the counter-example.
  standing->currentCity = C::kEventCity2;
  auto extra = std::make_shared<CountryWarWorldEvent>();
  extra->eventId = 9;
  extra->cityId = 99;  // a city the map lacks
  extra->leaveTime = 1000;
  auto reply = std::make_shared<CountryWarRefreshWorldEventResp>();
  const auto sample = C::SampleMap();
  for (const auto& w : sample->worldEvents) reply->worldEvents.push_back(w);
  reply->worldEvents.push_back(extra);
  game.Replace("CountryWarRefreshWorldEvent",
               [reply](const sample::GameServer::Command&) { return sample::GameServer::Answer::Ok(*reply); });
  // A run-out event makes the next tick ask for the world events, which brings the reply built
  // above.
  M()->m_InitCountryWarResp->worldEvents[0]->leaveTime = 0;
  Ticks(1, 1.0);
  Drain();
  EXPECT_FALSE(M()->m_InRefreshWorldEvent);
  // The marks can be seen here because no tick has followed the reply yet; the next one would turn
  // them into requests.
  EXPECT_TRUE(City(C::kEventCity2)->NeedRefresh);
  EXPECT_TRUE(City(C::kClosedCity)->NeedRefresh);
  EXPECT_TRUE(standing->NeedRefresh);
  EXPECT_FALSE(Team(C::kMovingTeam)->NeedRefresh);
  EXPECT_TRUE(log->Contains("names city 99"));
  // The reply's list replaces the old one of two. The event in the unknown city is logged but
  // still kept and listed, which makes three.
  EXPECT_EQ(M()->m_InitCountryWarResp->worldEvents.size(), 3u);
  EXPECT_EQ(M()->m_WorldEvetnList->items.size(), 3u);
}

TEST_F(CountryWarSilentRefresh, FailuresReleaseTheWindowsFlags) {
  // `trigger` makes a timer run out so that the next tick sends `command`; `flag` reads the
  // window's note that such a request is under way.
  struct Case {
    std::string command;
    sample::PostFault fault;
    std::function<void(Map&)> trigger;
    std::function<bool(const Map&)> flag;
  };
  auto world = [](Map& m) { m.m_InitCountryWarResp->worldEvents[0]->leaveTime = 0; };
  // The event id has to be non-zero, or the run-out event would send no request.
  auto person = [](Map&) {
    CountryWarHelper::CountryWarPersonEvent()->leaveTime = 0;
    CountryWarHelper::CountryWarPersonEvent()->eventId = 1;
  };
  // Puts the waiting time far beyond the period, so the next tick asks for the whole war.
  auto all = [](Map& m) { m.m_CurRefreshWaitTime = 1000000; };
  // Each command fails once with an error code and once with a dropped connection, since both ways
  // have to release the flag. One left set would block that refresh for good, and m_InRefreshAll
  // would hold back all the others too.
  const std::vector<Case> cases = {
      {"CountryWarRefreshWorldEvent", sample::PostFault::Code(942), world,
       [](const Map& m) { return m.m_InRefreshWorldEvent; }},
      {"CountryWarRefreshWorldEvent", sample::PostFault::Drop(), world,
       [](const Map& m) { return m.m_InRefreshWorldEvent; }},
      {"CountryWarRefreshPersonEvent", sample::PostFault::Code(942), person,
       [](const Map& m) { return m.m_InRefreshPersonEvent; }},
      {"CountryWarRefreshPersonEvent", sample::PostFault::Drop(), person,
       [](const Map& m) { return m.m_InRefreshPersonEvent; }},
      {"CountryWarRefresh", sample::PostFault::Code(942), all, [](const Map& m) { return m.m_InRefreshAll; }},
      {"CountryWarRefresh", sample::PostFault::Drop(), all, [](const Map& m) { return m.m_InRefreshAll; }},
  };
  ASSERT_TRUE(OpenMap());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.command + (c.fault.kind == sample::PostFault::Kind::Drop ? " dropped" : " 942"));
    const size_t before = Sent(c.command);
    game.InjectFault(c.command, c.fault);
    c.trigger(*M());
    Ticks(1, 1.0);
    EXPECT_EQ(Sent(c.command), before + 1);
    Drain();
    EXPECT_FALSE(c.flag(*M())) << "the flag stays set";
    // The next run-out timer asks again.
    c.trigger(*M());
    Ticks(1, 1.0);
    EXPECT_EQ(Sent(c.command), before + 2);
    Drain();
  }
}

TEST_F(CountryWarSilentRefresh, MergesReachTheWindowUntilItIsGone) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  // A merged team of the selected line-up redraws the panel; a merged city rebinds its marker.
  auto fresh = std::make_shared<CountryWarFormation>(*Team(C::kStandingTeam));
  // Only the force differs in the copy, so the label's change from the sample's value to 33/100
  // can come only from the merge.
  fresh->force = 33;
  CountryWarHelper::UpdateFormation(fresh);
  EXPECT_EQ(Text(m->m_CurSelectTeamInfo->m_ForceLabel), "33/100");
  auto city = std::make_shared<CountryWarCity>(*City(C::kEventCity1));
  city->belongToCountry = 3;
  CountryWarHelper::UpdateCity(city);
  EXPECT_EQ(SpriteOf(m->m_CityItems[C::kEventCity1]->m_CityOwnerSprite), "ui_guozhan_qizi3");
  // A reply that arrives once the map is gone changes nothing.
  auto team = Team(C::kMovingTeam);
  const int32_t force = team->force;
  // The answer carries the name that was asked for, so it would match the team if it were taken. A
  // force of 1 would then show up in the model.
  game.Replace("CountryWarRefreshFormation", [](const sample::GameServer::Command& cmd) {
    CountryWarFormation r;
    r.formation = std::make_shared<NimblyFormation>();
    r.formation->name = cmd.Decode<CountryWarRefreshFormationReq>()->formationName;
    r.force = 1;
    return sample::GameServer::Answer::Ok(r);
  });
  const size_t before = Sent("CountryWarRefreshFormation");
  m->RefreshFormation(team);
  // The window is disabled before any frame has run since the request, so the reply is certain to
  // arrive while it is off.
  m->SetEnabled(false);  // the reply finds the window no longer taking it
  ASSERT_TRUE(Replied("CountryWarRefreshFormation", before + 1));
  EXPECT_EQ(team->force, force);
  m->SetEnabled(true);
  Ctrl()->ChangeWindow(Ctrl()->CurrentWindowObject(), kPlain, std::nullopt, false, nullptr);
  ASSERT_TRUE(WaitFor(kPlain));
  // Leaving the map empties the shared model, so the next opening starts without old teams or
  // cities.
  EXPECT_TRUE(CountryWarHelper::CountryWarFormationList()->empty());
  EXPECT_TRUE(St().m_AllCityInfos.empty());
  EXPECT_FALSE(St().m_IsEnabelMapMove);
}

// ---- the team marker ----

TEST_F(CountryWarTeamMarker, StandsWalksAndMeets) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  const plat::Vec3 from = At(C::kEventCity1), to = At(C::kEventCity2), mid = Lerp(from, to, 0.5f);
  // A copy outside the model, so that no tick lowers its time.
  auto team = std::make_shared<CountryWarFormation>(*m->m_CurTeamFormation);
  m->m_CurTeamFormation = team;
  team->currentCity = C::kEventCity1;
  team->nextCity = C::kEventCity2;
  // Standing: hidden, the camera aims at the city.
  team->status = 0;
  team->nextCityTime = 0;
  m->BindFormationInfo();
  EXPECT_FALSE(Shown(m->m_SkeletonObj.get()));
  // The target is where the next camera glide would go; for a standing team that is its current
  // city.
  ExpectNear(m->m_MapTargetPosition, from, "standing");
  // In an encounter: at the middle, the tween off.
  team->status = static_cast<int32_t>(ECountryWarFormation::Encounter);
  m->BindFormationInfo();
  EXPECT_TRUE(Shown(m->m_SkeletonObj.get()));
  ExpectNear(m->m_SkeletonObj->localPosition(), mid, "encounter");
  // A running tween would carry the marker away from the middle, where the encounter holds it.
  EXPECT_FALSE(m->m_SkeletonTween->enabled());
  EXPECT_TRUE(log->Contains("发生遭遇战"));
  // A time above the total is logged and drawn from before the road's start.
  team->status = static_cast<int32_t>(ECountryWarFormation::Moving);
  // One and a half times the total is left, so the progress is 1 - 1.5 = -0.5 of the road.
  team->nextCityTime = C::kMoveTime + C::kMoveTime / 2;
  team->BHalfMoveTime = false;
  m->BindFormationInfo();
  EXPECT_TRUE(log->Contains("大于总移动时间"));
  ExpectNear(m->m_SkeletonTween->from, Lerp(from, to, -0.5f), "before the road");
  // Moving to the event's point with 15 s of 30 left: from a quarter of the road to the middle,
  // in 15 s of real time.
  team->nextCityTime = 15000;
  // With this set, the full 30 s cover only the first half of the road. Having 15 s left means
  // half of that stretch is done, 0.5 * 0.5 = 0.25 of the road, and the tween ends at 0.5.
  team->BHalfMoveTime = true;
  m->BindFormationInfo();
  ExpectNear(m->m_SkeletonTween->from, Lerp(from, to, 0.25f), "a quarter");
  ExpectNear(m->m_SkeletonTween->to, mid, "to the middle");
  EXPECT_FLOAT_EQ(m->m_SkeletonTween->duration, 15.0f);
  EXPECT_TRUE(m->m_SkeletonTween->enabled());
  EXPECT_TRUE(log->Contains("开始前往事件发生点"));
  const float facing = m->m_SkeletonObj->localEulerAngles().y;
  // The marker has angle 0 when the road leads left and is turned by 180 degrees when it leads
  // right. Adding 360 before the remainder brings a negative angle into the same range.
  EXPECT_NEAR(std::fmod(facing + 360.0f, 360.0f), to.x < from.x ? 0.0f : 180.0f, 0.5f);
  engine->clock().SetSimulatedFrameSeconds(0.5);
  // 20 frames of 0.5 s make 10 s of the 15, two thirds of the way from 0.25 to 0.5, or about 0.417
  // of the road. The 11 frames after that bring it to 15.5 s, past the end, where the marker must
  // stay at the middle.
  for (int i = 0; i < 20; ++i) Frame();
  ExpectNear(m->m_SkeletonObj->localPosition(), Lerp(from, to, 0.25f + 0.25f * 10 / 15), "at 10 s");
  for (int i = 0; i < 11; ++i) Frame();
  ExpectNear(m->m_SkeletonObj->localPosition(), mid, "arrived");
}

TEST_F(CountryWarTeamMarker, ATabSelectsItsTeamAndAHiddenMapHidesItsCamera) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  ASSERT_TRUE(m->m_TeamChangeTab);
  // The second tab selects the second team; the camera glides to it, then a reviving team warns.
  auto moving = Team(C::kMovingTeam);
  // The status is set before the tab is used, as the warning depends on the state of the team that
  // gets selected.
  moving->status = static_cast<int32_t>(ECountryWarFormation::Relive);
  warnings.clear();
  m->m_TeamChangeTab->Check(1, false);
  EXPECT_EQ(m->m_CurTeamFormation, moving);
  // The warning comes once the glide to the team is done, so frames have to be stepped until it
  // appears.
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }, 200));
  EXPECT_NE(warnings.back().content.find("countryWar_reviveTips"), std::string::npos) << warnings.back().content;
  EXPECT_TRUE(Shown(m->m_SkeletonObj.get())) << "on the road";
  // Hidden, the map's camera is off; shown again, it is on and the team is drawn again.
  m->NimblydoHide();
  EXPECT_FALSE(m->m_CfwCam->activeSelf());
  // Switched off by hand, so that seeing it again proves that unhiding draws the team anew.
  m->m_SkeletonObj->SetActive(false);
  m->NimblydoUnhide();
  EXPECT_TRUE(m->m_CfwCam->activeSelf());
  EXPECT_TRUE(Shown(m->m_SkeletonObj.get()));
}

// ---- cities and sub-windows ----

TEST_F(CountryWarCityMarkers, ShowTheirCitiesAndOpenTheirWindows) {
  ASSERT_TRUE(OpenMap());
  Map* m = M();
  CountryWarCityItem* battle = m->m_CityItems[C::kBattleCity].get();
  ASSERT_TRUE(battle);
  EXPECT_EQ(Text(battle->m_CityName), CountryWarCityTableHelper::CityName(C::kBattleCity));
  EXPECT_EQ(SpriteOf(battle->m_CityIcon), CountryWarCityTableHelper::CityIconName(C::kBattleCity));
  EXPECT_EQ(SpriteOf(battle->m_CityOwnerSprite), "ui_guozhan_qizi1");
  EXPECT_TRUE(Glowing(battle->m_CityStatusFx)) << "in battle";
  EXPECT_FALSE(Glowing(m->m_CityItems[C::kEventCity1]->m_CityStatusFx));
  EXPECT_TRUE(Glowing(m->m_CityItems[C::kStartCity]->m_FormationLocationFx)) << "the selected team stands there";
  // A city that leaves battle stops its effect.
  auto peace = std::make_shared<CountryWarCity>(*City(C::kBattleCity));
  peace->status = 0;
  // Merging rebinds the existing marker and does not build a new one, so `battle` can still be
  // used for the checks.
  CountryWarHelper::UpdateCity(peace);
  EXPECT_TRUE(battle->m_CityStatusFx->isStop);
  EXPECT_FALSE(battle->m_CityStatusFx->isPlayed);

  // `handler` is a method name to be called through Invoke, or one of three plain words for clicks
  // that need an argument and are called directly.
  struct Route {
    std::string handler;
    std::string window;
  };
  const Route routes[] = {{"OnFightRecordBtnNimblyClick", "ui_win_CountryWarFightRecord"},
                          {"OnFightRewardBtnNimblyClick", "ui_win_CountryWarFightReward"},
                          {"OnChangeFormationBtnNimblyClick", "ui_win_CountryWarTeamFormation"},
                          {"OnCountryDailyTaskNimblyClick", "ui_win_CountryDailyTask"},
                          {"OnCountryTaskNimblyClick", "ui_win_CountryTask"},
                          {"city", "ui_win_CountryWarCityDetail"},
                          {"person event", "ui_win_CountryWarEncounter"},
                          {"world event", "ui_win_CountryWarEventDetail"}};
  // The country task's window opens only when the player's own country is the one whose task is
  // running, so its id has to match for that route.
  auto country = std::make_shared<CountryWarCountry>();
  country->countryId = C::kCountry;
  St().m_MyCountryInfo = country;
  for (const Route& r : routes) {
    SCOPED_TRACE(r.handler);
    if (r.handler == "city")
      battle->OnCityClick(nullptr);
    else if (r.handler == "person event")
      m->OnPersonEventClick(CountryWarHelper::CountryWarPersonEvent());
    else if (r.handler == "world event")
      m->OnWorldEventClick(m->m_InitCountryWarResp->worldEvents[0]);
    else
      m->Invoke(m->sceneObject(), r.handler);
    ASSERT_TRUE(WaitFor(r.window)) << "current " << Current();
    // Opening a sub-window turns dragging off and returning turns it on again. Both are checked
    // for each route, as one that missed the second step would leave the map stuck.
    EXPECT_FALSE(St().m_IsEnabelMapMove) << "no drag while a sub-window is up";
    CountryWarHelper::DoReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(Map::kWindowName));
    EXPECT_TRUE(St().m_IsEnabelMapMove);
  }
  // Another country's task is not running: the float instead of the window.
  country->countryId = 2;
  // The state holds the same country object, so changing its id above is enough for this click to
  // take the other branch.
  m->OnCountryTaskNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "L(CountryWar_ContryTaskStatus2)");
  EXPECT_EQ(Current(), Map::kWindowName);
  // An encounter that no team holds any more turns the hint off.
  for (auto& t : *CountryWarHelper::CountryWarFormationList()) t->status = 0;
  // With all teams out of the encounter, the click opens no window and clears the hint instead.
  m->OnPersonEventClick(CountryWarHelper::CountryWarPersonEvent());
  EXPECT_FALSE(CountryWarHelper::ExistEncounter());
  EXPECT_FALSE(Shown(m->m_EncounterHint.get()));
  // The close button goes back.
  m->Invoke(m->sceneObject(), "OnCloseBtnNimblyClick");
  EXPECT_TRUE(StepUntil([&] { return Current() != Map::kWindowName && Settled(); }));
}

// ---- the selected team's panel ----

TEST_F(CountryWarSelectTeamInfoPanel, ShowsForceFightAndBuffs) {
  struct Case {
    std::string name;
    int32_t force, maxForce, status, city, protect;
    float slider;
    std::string buffs;
  };
  // A city's buff counts only while the team stands in that city, so status 1 drops it although
  // the current city is the same. A maximum of 0 gives a slider of 0 instead of a division by
  // zero. Each buff is a line ending in a newline, the city's first and the country's protection
  // after it.
  const Case cases[] = {
      {"in a city with a buff", 60, 100, 0, C::kStartCity, 0, 0.6f, "attack +10\n"},
      {"on the road", 60, 100, 1, C::kStartCity, 0, 0.6f, ""},
      {"no maximum", 5, 0, 0, C::kEventCity1, 0, 0.0f, ""},
      {"the country's protection too", 100, 100, 0, C::kStartCity, 5, 1.0f, "attack +10\nprotect 5\n"},
      {"only the country's protection", 100, 100, 0, C::kEventCity1, 5, 1.0f, "protect 5\n"},
  };
  ASSERT_TRUE(OpenMap());
  CountryWarSelectTeamInfo* panel = M()->m_CurSelectTeamInfo.get();
  ASSERT_TRUE(panel);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy is bound to the panel, so the cases do not alter the team in the model.
    CountryWarFormation team(*Team(C::kStandingTeam));
    team.force = c.force;
    team.maxForce = c.maxForce;
    team.status = c.status;
    team.currentCity = c.city;
    // A new country for each case; a protection of 0 must add no line to the buffs.
    auto country = std::make_shared<CountryWarCountry>();
    country->protectBuff = c.protect;
    St().m_MyCountryInfo = country;
    panel->BindValue(team);
    EXPECT_EQ(Text(panel->m_ForceLabel), std::to_string(c.force) + "/" + std::to_string(c.maxForce));
    EXPECT_FLOAT_EQ(panel->m_ForceSlider->value(), c.slider);
    // rfind with position 0 tests for a prefix. The number after it comes from the sample team and
    // is left open.
    EXPECT_EQ(Text(panel->m_FightLabel).rfind("fight ", 0), 0u);
    EXPECT_EQ(Text(panel->m_BuffLabel), c.buffs);
    EXPECT_EQ(panel->m_HasBuff, !c.buffs.empty());
    EXPECT_EQ(Shown(panel->m_BuffBtn.get()), !c.buffs.empty());
    EXPECT_FALSE(Shown(panel->m_BuffWindow.get()));
    // The buff window shows only while the button is held. Without buffs, a press must leave it
    // hidden.
    panel->OnPress(true);
    EXPECT_EQ(Shown(panel->m_BuffWindow.get()), !c.buffs.empty()) << "held";
    panel->OnPress(false);
    EXPECT_FALSE(Shown(panel->m_BuffWindow.get())) << "released";
  }
}

}  // namespace
