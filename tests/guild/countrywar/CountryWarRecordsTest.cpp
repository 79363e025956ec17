// The country-war records: what each merge keeps, shares or copies afresh, the fields that never
// travel, the new replies' empty parts, the world-event merge, and the small values the records
// answer themselves.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/CountryWarRequests.h"

namespace {

std::shared_ptr<CountryWarFormation> Team(const std::string& name, std::vector<std::string> generals = {}) {
  auto t = std::make_shared<CountryWarFormation>();
  t->formation = std::make_shared<NimblyFormation>();
  t->formation->name = name;
  t->formation->wuJiangs = std::move(generals);
  return t;
}

std::shared_ptr<CountryWarWorldEvent> World(int64_t startTime, const std::string& title, int64_t leaveTime = 1000) {
  auto e = std::make_shared<CountryWarWorldEvent>();
  e->startTime = startTime;
  e->eventTitle = title;
  e->leaveTime = leaveTime;
  return e;
}

std::shared_ptr<NimblyTaskVitalityBox> Box(int32_t status, int64_t vitality) {
  auto b = std::make_shared<NimblyTaskVitalityBox>();
  b->status = status;
  b->vitality = vitality;
  b->items.push_back(std::make_shared<NimblyRewardItem>());
  return b;
}

// A team's merge goes into the line-up it holds (keeping its boss), takes every wire field and
// clears the three run-time flags; a city's merge shares the fresh buff.
TEST(CountryWarRecords, TeamAndCityMergesKeepTheHeldLineUpAndShareTheBuff) {
  auto held = Team("0", {"guanyu"});
  held->formation->bossID = "boss_held";
  held->InRefresh = held->NeedRefresh = held->BHalfMoveTime = true;
  const std::shared_ptr<NimblyFormation> lineUp = held->formation;
  auto fresh = Team("0", {"zhangfei", "", "liubei"});
  fresh->formation->bossID = "boss_fresh";
  fresh->status = 4;
  fresh->nextCityTime = 50000;
  fresh->currentCity = 12;
  fresh->nextCity = 7;
  held->CopyFrom(*fresh);
  EXPECT_EQ(held->formation, lineUp) << "the line-up object is kept";
  EXPECT_NE(held->formation, fresh->formation);
  EXPECT_EQ(held->formation->wuJiangs, (std::vector<std::string>{"zhangfei", "", "liubei"}));
  EXPECT_EQ(held->formation->bossID, "boss_held") << "the line-up's copy never takes the boss";
  EXPECT_EQ(held->status, 4);
  EXPECT_EQ(held->nextCityTime, 50000);
  EXPECT_EQ(held->currentCity, 12);
  EXPECT_FALSE(held->InRefresh || held->NeedRefresh || held->BHalfMoveTime);

  auto bare = std::make_shared<CountryWarFormation>();
  bare->CopyFrom(*fresh);
  ASSERT_NE(bare->formation, nullptr) << "a team without a line-up gets a copy";
  EXPECT_NE(bare->formation, fresh->formation);

  CountryWarCity city;
  city.InRefresh = city.NeedRefresh = true;
  CountryWarCity freshCity;
  freshCity.cityId = 7;
  freshCity.buff = std::make_shared<CountryWarCityBuff>();
  freshCity.buff->buffType = 2;
  city.CopyFrom(freshCity);
  EXPECT_EQ(city.buff, freshCity.buff) << "the buff object is shared";
  EXPECT_EQ(city.cityId, 7);
  EXPECT_FALSE(city.InRefresh || city.NeedRefresh);
}

// The personal event and the task records never share an entry with the reply they were copied
// from; the daily tasks' boxes are copied in place while the task list is taken as it is.
TEST(CountryWarRecords, EventAndTaskMergesCopyTheirEntriesAfresh) {
  CountryWarPersonEvent stored;
  stored.npcId = "npc-7";
  stored.rewardItems.push_back(std::make_shared<NimblyRewardItem>());
  CountryWarPersonEvent fresh;
  fresh.eventId = 3;
  fresh.city1 = 7;
  fresh.city2 = 12;
  fresh.npcNickName = "Bandit";
  for (int i = 0; i < 2; ++i) {
    auto r = std::make_shared<NimblyRewardItem>();
    r->itemName = "item_" + std::to_string(i);
    fresh.rewardItems.push_back(r);
  }
  fresh.npcWuJiangs.push_back(std::make_shared<CountryWarNPCWuJiang>());
  stored.CopyFrom(fresh);
  EXPECT_EQ(plat::proto::Diff(stored, fresh), "");
  EXPECT_EQ(stored.npcId, "npc-7") << "the client's own id stays";
  ASSERT_EQ(stored.rewardItems.size(), 2u);
  for (size_t i = 0; i < 2; ++i) EXPECT_NE(stored.rewardItems[i], fresh.rewardItems[i]) << i;
  EXPECT_NE(stored.npcWuJiangs[0], fresh.npcWuJiangs[0]);

  NimblyInitCountryTaskVitalityBox info;
  info.countryTaskVitalityBox = std::make_shared<NimblyCountryTaskVitalityBox>();
  const auto chain = info.countryTaskVitalityBox;
  NimblyInitCountryTaskVitalityBox reply;
  reply.status = 1;
  reply.countryTaskVitalityBox = std::make_shared<NimblyCountryTaskVitalityBox>();
  reply.countryTaskVitalityBox->taskID = "t1";
  reply.countryTaskVitalityBox->countryTaskVitalityBoxes = {Box(1, 100), Box(2, 200)};
  reply.singleTaskVitalityBox = std::make_shared<NimblySingleTaskVitalityBox>();
  info.CopyFrom(reply);
  EXPECT_EQ(info.countryTaskVitalityBox, chain) << "the chain is copied in place";
  EXPECT_EQ(chain->taskID, "t1");
  ASSERT_EQ(chain->countryTaskVitalityBoxes.size(), 2u);
  EXPECT_NE(chain->countryTaskVitalityBoxes[0], reply.countryTaskVitalityBox->countryTaskVitalityBoxes[0]);
  EXPECT_NE(chain->countryTaskVitalityBoxes[0]->items[0], reply.countryTaskVitalityBox->countryTaskVitalityBoxes[0]->items[0]);
  ASSERT_NE(info.singleTaskVitalityBox, nullptr);
  EXPECT_NE(info.singleTaskVitalityBox, reply.singleTaskVitalityBox);

  NimblyInitCountryDailyTask daily;
  daily.myBoxInfo = std::make_shared<NimblyInitTaskVitalityBox>();
  const auto boxes = daily.myBoxInfo;
  NimblyInitCountryDailyTask dailyReply;
  dailyReply.myBoxInfo = std::make_shared<NimblyInitTaskVitalityBox>();
  dailyReply.myBoxInfo->curVitality = 50;
  dailyReply.tasks = {std::make_shared<NimblyTaskContent>()};
  daily.CopyFrom(dailyReply);
  EXPECT_EQ(daily.myBoxInfo, boxes);
  EXPECT_EQ(boxes->curVitality, 50);
  EXPECT_EQ(daily.tasks, dailyReply.tasks) << "the task list is taken as it is";
}

// The run-time flags and the event's client id never travel, and the new map replies start (and
// decode) with empty lists and an empty personal event.
TEST(CountryWarRecords, ClientFieldsStayOffTheWireAndNewRepliesHoldAnEmptyEvent) {
  auto team = Team("2");
  team->InRefresh = team->NeedRefresh = team->BHalfMoveTime = true;
  auto back = plat::proto::Decode<CountryWarFormation>(plat::proto::Encode(*team));
  ASSERT_NE(back, nullptr);
  EXPECT_FALSE(back->InRefresh || back->NeedRefresh || back->BHalfMoveTime);
  EXPECT_EQ(back->formation->name, "2");
  CountryWarPersonEvent e;
  e.npcId = "npc-7";
  EXPECT_EQ(plat::proto::Decode<CountryWarPersonEvent>(plat::proto::Encode(e))->npcId, "");

  InitCountryWarResp init;
  CountryWarRefreshResp refresh;
  for (const CountryWarPersonEvent* ev : {init.personEvent.get(), refresh.personEvent.get()}) {
    ASSERT_NE(ev, nullptr);
    EXPECT_EQ(plat::proto::Diff(*ev, CountryWarPersonEvent()), "");
  }
  EXPECT_TRUE(init.myFormations.empty() && init.cities.empty() && init.worldEvents.empty() && init.fightBoxIds.empty());
  EXPECT_TRUE(refresh.myFormations.empty() && refresh.cities.empty() && refresh.worldEvents.empty());
  CountryWarRefreshResp noEvent;
  noEvent.personEvent = nullptr;
  noEvent.timeStatus = 1;
  auto decoded = plat::proto::Decode<CountryWarRefreshResp>(plat::proto::Encode(noEvent));
  ASSERT_NE(decoded, nullptr);
  EXPECT_NE(decoded->personEvent, nullptr) << "a reply without the event decodes with an empty one";
  EXPECT_EQ(decoded->timeStatus, 1);
}

// Held A (t1), B (t2) with B' (t2), C (t3): B takes B's values in its own object, then C; A goes.
// Duplicate start times pair from the back; null entries are dropped; the argument is consumed.
TEST(CountryWarRecords, WorldEventMergeMatchesByStartTime) {
  struct Case {
    const char* what;
    std::vector<std::shared_ptr<CountryWarWorldEvent>> held, fresh;
    std::vector<std::string> titles;  // afterwards, in order
    std::vector<size_t> keptObjects;  // indices into held that are the first entries afterwards
  };
  auto a = World(1, "A"), b = World(2, "B"), c = World(3, "C"), b2 = World(2, "B'", 5000);
  auto d1 = World(9, "D1"), d2 = World(9, "D2"), e1 = World(9, "E1"), e2 = World(9, "E2");
  std::vector<Case> cases = {
      {"the merge of the record", {a, b}, {b2, c}, {"B'", "C"}, {1}},
      {"nothing held", {}, {a, c}, {"A", "C"}, {}},
      {"nothing fresh", {a, b}, {}, {}, {}},
      {"a repeated start time pairs from the back", {d1, d2}, {e1, e2}, {"E1", "E2"}, {0, 1}},
      {"null entries are dropped", {nullptr, World(4, "F")}, {nullptr, World(4, "F'")}, {"F'"}, {1}},
  };
  for (Case& k : cases) {
    SCOPED_TRACE(k.what);
    InitCountryWarResp resp;
    for (const auto& h : k.held) resp.worldEvents.push_back(h ? plat::proto::Clone(*h) : nullptr);
    const std::vector<std::shared_ptr<CountryWarWorldEvent>> before = resp.worldEvents;
    std::vector<std::shared_ptr<CountryWarWorldEvent>> fresh;
    for (const auto& f : k.fresh) fresh.push_back(f ? plat::proto::Clone(*f) : nullptr);
    resp.UpdateWorldEvents(fresh);
    EXPECT_TRUE(fresh.empty()) << "the argument is consumed";
    std::vector<std::string> titles;
    for (const auto& e : resp.worldEvents) titles.push_back(e ? e->eventTitle : "(null)");
    EXPECT_EQ(titles, k.titles);
    for (size_t i = 0; i < k.keptObjects.size(); ++i) EXPECT_EQ(resp.worldEvents[i], before[k.keptObjects[i]]) << i;
  }
  InitCountryWarResp resp;
  resp.worldEvents = {plat::proto::Clone(*b)};
  std::vector<std::shared_ptr<CountryWarWorldEvent>> fresh = {plat::proto::Clone(*b2)};
  resp.UpdateWorldEvents(fresh);
  EXPECT_EQ(resp.worldEvents[0]->leaveTime, 5000) << "every field is taken";
}

// What the records answer themselves: the city detail's permissions, the protect buff, the road
// and the live event, and the thresholds of a chain's boxes (none for an empty chain).
TEST(CountryWarRecords, SmallValuesOfTheRecords) {
  CountryWarCityDetail detail;
  EXPECT_TRUE(detail.CanMove() && detail.CanAttack() && detail.CanShowDefender());
  detail.moveStatus = 6;
  detail.attackStatus = 3;
  detail.showDefenderStatus = -1;
  EXPECT_FALSE(detail.CanMove() || detail.CanAttack() || detail.CanShowDefender());

  CountryWarCountry country;
  EXPECT_FALSE(country.HasProtectBuff());
  country.protectBuff = 1;
  EXPECT_TRUE(country.HasProtectBuff());

  auto team = Team("0");
  team->currentCity = 12;
  team->nextCity = 7;
  EXPECT_TRUE(team->IsNearbyCities(7, 12));
  EXPECT_TRUE(team->IsNearbyCities(12, 7));
  EXPECT_FALSE(team->IsNearbyCities(12, 9));

  CountryWarPersonEvent e;
  e.eventId = 1;
  EXPECT_FALSE(e.IsLive()) << "no time left";
  e.leaveTime = 1;
  EXPECT_TRUE(e.IsLive());
  e.eventId = 0;
  EXPECT_FALSE(e.IsLive());

  struct Case {
    const char* what;
    std::vector<std::shared_ptr<NimblyTaskVitalityBox>> boxes;
    std::optional<int64_t> max, near;
  };
  const Case cases[] = {
      {"no boxes", {}, std::nullopt, std::nullopt},
      {"two of three reached", {Box(1, 100), Box(3, 200), Box(2, 300)}, 300, 300},
      {"all reached", {Box(1, 100), Box(3, 200)}, 200, std::nullopt},
      {"out of order, the list's order counts", {Box(2, 500), Box(2, 100)}, 100, 500},
      {"a null last box", {Box(2, 100), nullptr}, std::nullopt, 100},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    NimblyCountryTaskVitalityBox chain;
    chain.countryTaskVitalityBoxes = c.boxes;
    EXPECT_EQ(chain.MaxTargetNum(), c.max);
    EXPECT_EQ(chain.NearTargetNum(), c.near);
  }
}

}  // namespace

namespace {

// The lobby's situation starts with its time block and no reports and keeps them absent through
// the wire until sent; the city count per country; the praise key; the 64-bit praise total; the
// viewer's stamps never travel.
TEST(CountryWarRecords, TheLobbysRecords) {
  CountryWarSituation fresh;
  ASSERT_TRUE(fresh.timeInfo);
  EXPECT_FALSE(fresh.yesterdayReport);
  EXPECT_FALSE(fresh.resultReport);
  EXPECT_TRUE(fresh.countries.empty() && fresh.ranks.empty() && fresh.praiseList.empty());

  CountryWarSituation s;
  for (int32_t owner : {1, 2, 1, 3, 1}) {
    auto c = std::make_shared<CountryWarCitySituation>();
    c->belongToCountry = owner;
    s.citySituations.push_back(c);
  }
  s.citySituations.push_back(nullptr);
  EXPECT_EQ(s.OccupationCount(1), 3);
  EXPECT_EQ(s.OccupationCount(4), 0);
  s.resultReport = std::make_shared<CountryWarReport>();
  s.resultReport->occupiedCities = {6, 7};
  auto back = plat::proto::Decode<CountryWarSituation>(plat::proto::Encode(s));
  ASSERT_TRUE(back);
  EXPECT_FALSE(back->yesterdayReport);
  ASSERT_TRUE(back->resultReport);
  EXPECT_EQ(back->resultReport->occupiedCities, (std::vector<int32_t>{6, 7}));

  CountryWarRankPlayer p;
  p.zone = "z1";
  EXPECT_EQ(p.PraisePlayerId(), "z1#");
  p.playerBaseInfo = std::make_shared<NimblyPlayerBaseInfo>();
  p.playerBaseInfo->playerID = "p9";
  p.RankType = 1;
  p.LeaveLikeCount = 3;
  EXPECT_EQ(p.PraisePlayerId(), "z1#p9");
  auto player = plat::proto::Decode<CountryWarRankPlayer>(plat::proto::Encode(p));
  ASSERT_TRUE(player);
  EXPECT_EQ(player->RankType, 0);
  EXPECT_EQ(player->LeaveLikeCount, 0);

  CountryWarLikeResp like;
  like.totalLike = int64_t{1} << 40;
  auto liked = plat::proto::Decode<CountryWarLikeResp>(plat::proto::Encode(like));
  ASSERT_TRUE(liked);
  EXPECT_EQ(liked->totalLike, int64_t{1} << 40);

  CountryWarRank nobody;
  EXPECT_FALSE(nobody.HasPlayer());
  nobody.rankPlayer = std::make_shared<CountryWarRankPlayer>();
  EXPECT_FALSE(nobody.HasPlayer());
  nobody.rankPlayer->playerBaseInfo = std::make_shared<NimblyPlayerBaseInfo>();
  EXPECT_FALSE(nobody.HasPlayer());
  nobody.rankPlayer->playerBaseInfo->playerName = "x";
  EXPECT_TRUE(nobody.HasPlayer());
}

}  // namespace
