// The country war's model: the team and city merges with their listeners, the army-token
// recovery, the personal event and the half-time cut on the road it blocks, ClearAll and the
// state's reset.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "CountryWarModelFixture.h"
#include "platform/engine/Component.h"

namespace {

using H = CountryWarHelper;

class CountryWarModel : public CountryWarModelTest {
 protected:
  // Team and city listeners that note who was called with what.
  std::vector<std::string> calls;
  H::UpdateFormationDelegate TeamListener(const std::string& who) {
    return H::UpdateFormationDelegate(this, "team-" + who, [this, who](const std::shared_ptr<CountryWarFormation>& t) {
      calls.push_back(who + ":" + t->formation->name.value_or(""));
    });
  }
  H::UpdateCityDelegate CityListener(const std::string& who) {
    return H::UpdateCityDelegate(this, "city-" + who, [this, who](const std::shared_ptr<CountryWarCity>& c) {
      calls.push_back(who + ":" + std::to_string(c->cityId));
    });
  }
};

// A merge copies into the first stored team of the same name and tells the listeners, in the order
// they were added; status 4 turns the encounter flag on even without a matching team; nothing is
// ever added, and only the list's setter turns the flag off.
TEST_F(CountryWarModel, TeamMergeCopiesIntoTheStoredTeamAndNeverAddsOne) {
  auto first = Team("0"), second = Team("1"), twin = Team("1");
  auto resp = Store({first, second, twin});
  H::AddUpdateFormation(TeamListener("a"));
  H::AddUpdateFormation(TeamListener("b"));

  auto unknown = Team("9", 0, 0, 0, 4);
  H::UpdateFormation(unknown);
  EXPECT_TRUE(H::ExistEncounter()) << "an encounter of a team the model lacks still counts";
  EXPECT_EQ(resp->myFormations.size(), 3u);
  EXPECT_TRUE(calls.empty());

  auto fresh = Team("1", 3, 4, 9000);
  fresh->force = 55;
  H::UpdateFormation(fresh);
  EXPECT_EQ(second->force, 55) << "the first team of the name takes the copy";
  EXPECT_EQ(twin->force, 0);
  EXPECT_EQ(resp->myFormations[1], second) << "the stored object stays";
  EXPECT_EQ(calls, (std::vector<std::string>{"a:1", "b:1"}));
  EXPECT_TRUE(H::ExistEncounter()) << "a merge never turns the flag off";

  calls.clear();
  H::UpdateFormation(nullptr);
  auto noLineUp = std::make_shared<CountryWarFormation>();
  H::UpdateFormation(noLineUp);
  H::UpdateFormations({Team("0"), nullptr, Team("7")});
  EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "b:0"})) << "only the known team";
  EXPECT_EQ(resp->myFormations.size(), 3u);

  H::CountryWarFormationList(H::ListOf(resp, &InitCountryWarResp::myFormations));
  EXPECT_FALSE(H::ExistEncounter()) << "the list's setter recomputes it";
  twin->status = 4;
  H::CountryWarFormationList(H::ListOf(resp, &InitCountryWarResp::myFormations));
  EXPECT_TRUE(H::ExistEncounter());
}

TEST_F(CountryWarModel, CityMergeCopiesIntoTheFirstCityOfTheId) {
  auto a = City(3), b = City(3), c = City(5);
  Store({}, {a, b, c});
  H::AddUpdateCity(CityListener("map"));
  H::UpdateCities({City(3, 2), City(8, 1), nullptr, City(5, 1)});
  EXPECT_EQ(a->belongToCountry, 2);
  EXPECT_EQ(b->belongToCountry, 0);
  EXPECT_EQ(c->belongToCountry, 1);
  EXPECT_EQ(calls, (std::vector<std::string>{"map:3", "map:5"}));
  EXPECT_EQ(H::CountryWarCityList()->size(), 3u);
}

// 3 of 5 tokens recovering 60,000 ms each: 0 and -5,000 bring a token and the rest of the time, 1
// brings none; at 5 of 5 nothing is stored. Each call broadcasts whether a token is recovering.
TEST_F(CountryWarModel, ArmyTokensRecoverOneAtMostPerCall) {
  struct Case {
    int32_t count, max;
    int64_t stored, given;
    int32_t countAfter;
    int64_t storedAfter;
    bool recovering;
  };
  const Case cases[] = {
      {3, 5, 777, 0, 4, 60000, true},     {3, 5, 777, -5000, 4, 55000, true}, {3, 5, 777, 1, 3, 1, true},
      {5, 5, 777, 0, 5, 777, false},      {5, 5, 777, 30000, 5, 777, false},  {4, 5, 777, 0, 5, 60000, false},
      {3, 5, 777, -90000, 4, -30000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.count << "/" << c.max << " given " << c.given);
    H::CountryWarArmyTokenCount(c.count);
    H::CountryWarArmyTokenMaxCount(c.max);
    H::ArmyTokenRecoverTime(60000);
    H::State().nextArmyTokenRecoverTime = c.stored;
    tokenEvents.clear();
    H::CountryWarNextArmyTokenRecoverTime(c.given);
    EXPECT_EQ(H::CountryWarArmyTokenCount(), c.countAfter);
    EXPECT_EQ(H::CountryWarNextArmyTokenRecoverTime(), c.storedAfter);
    EXPECT_EQ(tokenEvents, std::vector<bool>{c.recovering});
    EXPECT_EQ(H::ArmyTokenEnough(), c.countAfter > 0);
  }
}

// A move of 60,000 ms (half 30,000) and the event on the road 7-12: a team on that road with more
// than half a move left is cut by the half, either way; one past the middle, one on another road
// and any team while the event is over keep their time; a second cut changes nothing.
TEST_F(CountryWarModel, HalfTimeCutOnlyOnTheEventsRoadAboveTheHalf) {
  H::SetNeighborCityMoveTimes(60000);
  EXPECT_EQ(H::HalfNeighborCityMoveTime(), 30000);
  struct Case {
    const char* what;
    int32_t from, to;
    int64_t left;
    bool live;
    int64_t after;
    bool half;
  };
  const Case cases[] = {
      {"12 to 7", 12, 7, 50000, true, 20000, true},
      {"7 to 12", 7, 12, 50000, true, 20000, true},
      {"exactly half left", 12, 7, 30000, true, 30000, false},
      {"12 to 9", 12, 9, 50000, true, 50000, false},
      {"the event is over", 12, 7, 50000, false, 50000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    *H::CountryWarPersonEvent() = *Event(2, 7, 12, c.live ? 60000 : 0);
    auto team = Team("0", c.from, c.to, c.left);
    H::CheckFormationMoveTime(*team);
    EXPECT_EQ(team->nextCityTime, c.after);
    EXPECT_EQ(team->BHalfMoveTime, c.half);
    H::CheckFormationMoveTime(*team);
    EXPECT_EQ(team->nextCityTime, c.after) << "the cut is applied once";
  }
  H::SetNeighborCityMoveTimes(45001);
  EXPECT_EQ(H::HalfNeighborCityMoveTime(), 22500);
  EXPECT_EQ(H::NeighborCityMoveTime(), 45001);
}

// The setter copies into the one stored event and broadcasts 152; an event without an id stops
// there, one with an id logs its road by the table's names and cuts every team on the road.
TEST_F(CountryWarModel, PersonalEventCopiesBroadcastsAndCutsTheTeamsOnItsRoad) {
  CountryWarCityTableHelper::InitTable();
  H::SetNeighborCityMoveTimes(60000);
  auto onRoad = Team("0", 12, 7, 50000), elsewhere = Team("1", 12, 9, 50000);
  Store({onRoad, elsewhere});
  const auto stored = H::CountryWarPersonEvent();
  stored->npcId = "npc-1";

  H::CountryWarPersonEvent(Event(0, 7, 12));
  EXPECT_EQ(personEvents, 1);
  EXPECT_EQ(H::CountryWarPersonEvent(), stored);
  EXPECT_FALSE(log().Contains("事件发生在"));
  EXPECT_EQ(onRoad->nextCityTime, 50000) << "no event: no cut";

  H::CountryWarPersonEvent(Event(4, 7, 12));
  EXPECT_EQ(personEvents, 2);
  EXPECT_EQ(stored->eventId, 4);
  EXPECT_EQ(stored->npcId, "npc-1");
  EXPECT_TRUE(log().Contains("事件发生在Xiangyang与Chaisang之间"));
  EXPECT_EQ(onRoad->nextCityTime, 20000);
  EXPECT_TRUE(onRoad->BHalfMoveTime);
  EXPECT_EQ(elsewhere->nextCityTime, 50000);

  // A merged team on the road is cut after its copy.
  H::UpdateFormation(Team("0", 7, 12, 45000));
  EXPECT_EQ(onRoad->nextCityTime, 15000);
  H::CountryWarPersonEvent(nullptr);
  EXPECT_EQ(personEvents, 3) << "a null event changes nothing but is still told";
}

// Listeners run in the order they were added; a pair added twice runs once; a pair built afresh
// removes the one added, and only that one; one removed during a call still runs that time; one
// whose owner is gone runs no more.
TEST_F(CountryWarModel, ListenersAreHeldByOwnerAndOperation) {
  auto team = Team("0");
  Store({team}, {City(1)});
  EXPECT_FALSE(H::CheckFormationUpdate());
  H::AddUpdateFormation(TeamListener("a"));
  H::AddUpdateFormation(TeamListener("b"));
  H::AddUpdateFormation(TeamListener("a"));
  H::AddUpdateFormation(H::UpdateFormationDelegate(this, "remover", [this](const auto&) {
    calls.push_back("remover");
    H::RemoveUpdateFormation(TeamListener("c"));
  }));
  H::AddUpdateFormation(TeamListener("c"));
  EXPECT_TRUE(H::CheckFormationUpdate());
  EXPECT_FALSE(H::CheckCityUpdate());
  H::UpdateFormation(Team("0"));
  EXPECT_EQ(calls, (std::vector<std::string>{"a:0", "b:0", "remover", "c:0"}));

  calls.clear();
  H::RemoveUpdateFormation(TeamListener("a"));
  H::UpdateAllFormation();
  EXPECT_EQ(calls, (std::vector<std::string>{"b:0", "remover"})) << "c was removed during the last call";

  // A window's listener: once its object is destroyed it is neither called nor counted.
  auto* window = plat::SceneObject::Create("ui_win_test")->AddComponent<plat::Component>();
  H::AddUpdateCity(H::UpdateCityDelegate(window, "UpdateCity", [this](const auto&) { calls.push_back("window"); }));
  EXPECT_TRUE(H::CheckCityUpdate());
  plat::Destroy(window->sceneObject());
  Step();
  calls.clear();
  H::UpdateCity(City(1));
  EXPECT_TRUE(calls.empty());
  EXPECT_FALSE(H::CheckCityUpdate());
}

// ClearAll empties the very lists (the stored reply sees it) and ends the war status; the logout's
// reset also puts every value back and drops the listeners and the lobby's state.
TEST_F(CountryWarModel, ClearAllEmptiesTheListsAndResetPutsEverythingBack) {
  auto resp = Store({Team("0")}, {City(1)});
  H::CountryWarStatus(1);
  H::CountryWarArmyTokenCount(3);
  H::SetNeighborCityMoveTimes(60000);
  *H::CountryWarPersonEvent() = *Event(2, 7, 12);
  H::ExistEncounter(true);
  H::ClearAll();
  EXPECT_TRUE(resp->myFormations.empty() && resp->cities.empty());
  EXPECT_EQ(H::CountryWarStatus(), 0);
  EXPECT_EQ(H::CountryWarArmyTokenCount(), 3);
  EXPECT_EQ(H::NeighborCityMoveTime(), 60000);
  EXPECT_EQ(H::CountryWarPersonEvent()->eventId, 2);
  EXPECT_TRUE(H::ExistEncounter());

  CountryWarState& s = H::State();
  resp = Store({Team("0")}, {City(1)});
  s.m_MyCountryInfo = std::make_shared<CountryWarCountry>();
  s.m_PraisePlayerDic["z1#p1"] = true;
  s.m_AllCityInfos[1] = City(1);
  s.m_IsEnabelMapMove = true;
  s.m_RefreshWaitTime = 5000;
  H::AddUpdateCity(CityListener("map"));
  const auto event = H::CountryWarPersonEvent();
  s.Reset();
  EXPECT_TRUE(resp->myFormations.empty() && resp->cities.empty()) << "emptied in place";
  EXPECT_EQ(H::CountryWarPersonEvent(), event);
  EXPECT_EQ(event->eventId, 0);
  EXPECT_EQ(H::CountryWarArmyTokenCount(), 0);
  EXPECT_EQ(H::NeighborCityMoveTime(), 0);
  EXPECT_FALSE(H::ExistEncounter());
  EXPECT_EQ(s.m_MyCountryInfo, nullptr);
  EXPECT_TRUE(s.m_PraisePlayerDic.empty() && s.m_AllCityInfos.empty());
  EXPECT_FALSE(s.m_IsEnabelMapMove);
  EXPECT_EQ(s.m_RefreshWaitTime, 30000);
  EXPECT_EQ(s.m_AttackCosArmyToken, 1);
  EXPECT_EQ(s.m_ReviveCostGold, 1);
  EXPECT_EQ(s.m_TotalWuJiangCount, 5);
  EXPECT_FALSE(H::CheckCityUpdate());
}

}  // namespace
