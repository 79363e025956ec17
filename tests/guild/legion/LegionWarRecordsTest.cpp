// The legion war's state records on the wire (their tags, the enemy legion absent until sent, the
// fresh records' own parts), the legion figures and their update, the battle teams' derived values
// and a general's log text; the war clock (whole seconds with the fraction carried, each time by
// the war's step, huge and negative times) and its texts (the remaining time, the two-digit
// padding, the dates the server may send).
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "LegionWarFixture.h"
#include "RecordTags.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"

namespace {

using Names = std::vector<std::string>;

TEST(LegionWarRecords, EveryRecordKeepsTheServersTags) {
  struct Case {
    const char* record;
    const plat::proto::RecordInfo& info;
    Names names;
  };
  const Case cases[] = {
      {"schedule", NimblyLegionWarSchedule::Schema(), {"round", "step", "startTimeStr", "win", "zone", "legionName"}},
      {"step time", NimblyLegionWarStepTime::Schema(), {"step", "startTimeStr"}},
      {"schedule reply", NimblyLegionWarScheduleResp::Schema(),
       {"schedules", "stepTimes", "leaveTime", "leaveFightTime", "leaveRegisterTime"}},
      {"lane figures", NimblyLegionWarPosDetail::Schema(),
       {"pos", "totalAttackCount", "totalDefenseCount", "leaveAttackCount", "leaveDefenseCount",
        "aliveAttackWuJiangCount", "aliveDefenseWuJiangCount"}},
      {"legion", NimblyLegionWarLegionDetail::Schema(), {"zone", "legionName", "level", "icon", "score", "posDetails"}},
      {"own formation", NimblyLegionWarFormation::Schema(), {"pos", "formation"}},
      {"lane general", NimblyLegionWarWuJiangBase::Schema(), {"name", "star", "breakLevel", "level", "fight"}},
      {"lane team", NimblyLegionWarMemberFormation::Schema(), {"nickName", "pos", "wuJiangs", "wiseskillDatas"}},
      {"all formations", NimblyLegionWarAllFormation::Schema(), {"myformations", "allMemberFormations"}},
      {"war state", NimblyInitLegionWarResp::Schema(),
       {"allFormation", "schedule", "myLegionDetail", "enemyLegionDetail", "step", "registered", "winCount", "matched",
        "canFight"}},
      {"register reply", NimblyLegionWarRegisterResp::Schema(), {"status"}},
      {"change request", NimblyLegionWarChangeFormationReq::Schema(), {"legionId", "formations"}},
      {"change reply", NimblyLegionWarChangeFormationResp::Schema(), {"allFormation", "myLegionDetail", "status"}},
      {"battle general", NimblyLegionWarTeamWuJiang::Schema(),
       {"name", "fight", "star", "breakLevel", "level", "isDead", "life", "totalLife"}},
      {"battle team", NimblyLegionWarTeam::Schema(),
       {"pos", "formationName", "playerId", "nickName", "headTexture", "leaveFightTime", "attackPlayerId",
        "attackNickName", "showWuJiang", "wuJiangs", "wiseskillDatas", "bossID"}},
      {"battle teams", NimblyLegionWarAllTeam::Schema(), {"myTeams", "enemyTeams"}},
      {"refresh reply", NimblyRefreshLegionDetailResp::Schema(), {"myLegionDetail", "enemyLegionDetail", "allTeam"}},
      {"start reply", NimblyStartLegionWarResp::Schema(), {"status", "levelInfo", "allTeam"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.record);
    EXPECT_EQ(NamesByTag(c.info), c.names);
  }
}

// A reply without the enemy legion leaves it absent (no opponent known) while the own legion is
// there even when the server leaves it out; a sent enemy comes through. A new formation record has
// its own empty formation, which CopyFrom shares; the fresh replies have their own legion.
TEST(LegionWarRecords, TheEnemyLegionIsAbsentUntilSentAndTheFreshRecordsHoldTheirParts) {
  NimblyInitLegionWarResp sent;
  sent.myLegionDetail = nullptr;
  sent.step = NimblyLegionWarStep::Prepare;
  sent.winCount = 2;
  auto without = plat::proto::Decode<NimblyInitLegionWarResp>(plat::proto::Encode(sent));
  ASSERT_NE(without, nullptr);
  EXPECT_EQ(without->enemyLegionDetail, nullptr);
  ASSERT_NE(without->myLegionDetail, nullptr);
  EXPECT_TRUE(without->myLegionDetail->legionName.empty());
  EXPECT_TRUE(without->myLegionDetail->posDetails.empty());
  EXPECT_EQ(without->step, NimblyLegionWarStep::Prepare);
  EXPECT_EQ(without->winCount, 2);

  sent.enemyLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
  sent.enemyLegionDetail->legionName = "Wu";
  sent.schedule = std::make_shared<NimblyLegionWarScheduleResp>();
  sent.schedule->leaveTime = int64_t{1} << 40;  // beyond 32 bits
  auto with = plat::proto::Decode<NimblyInitLegionWarResp>(plat::proto::Encode(sent));
  ASSERT_NE(with, nullptr);
  ASSERT_NE(with->enemyLegionDetail, nullptr);
  EXPECT_EQ(with->enemyLegionDetail->legionName, "Wu");
  EXPECT_EQ(with->schedule->leaveTime, int64_t{1} << 40);

  NimblyLegionWarFormation a, b;
  ASSERT_NE(a.formation, nullptr);
  EXPECT_NE(a.formation, b.formation);
  EXPECT_TRUE(a.formation->wuJiangs.empty());
  b.pos = NimblyLegionWarFormationPos::Down;
  a.CopyFrom(b);
  EXPECT_EQ(a.pos, NimblyLegionWarFormationPos::Down);
  EXPECT_EQ(a.formation, b.formation);

  EXPECT_NE(NimblyLegionWarChangeFormationResp().myLegionDetail, nullptr);
  EXPECT_NE(NimblyRefreshLegionDetailResp().myLegionDetail, nullptr);
  EXPECT_EQ(NimblyRefreshLegionDetailResp().enemyLegionDetail, nullptr);
  EXPECT_TRUE(NimblyLegionWarChangeFormationReq().formations.empty());
}

std::shared_ptr<NimblyLegionWarPosDetail> Lane(int32_t pos, int32_t attack, int32_t defence) {
  auto d = std::make_shared<NimblyLegionWarPosDetail>();
  d->pos = pos;
  d->totalAttackCount = attack;
  d->totalDefenseCount = defence;
  return d;
}

// The lane sums (none: 0; a null lane counts nothing; huge counts held to 32 bits), and the update
// that takes score and lanes only.
TEST(LegionWarRecords, TheLegionsFiguresSumTheLanesAndAnUpdateTakesOnlyScoreAndLanes) {
  NimblyLegionWarLegionDetail own;
  EXPECT_EQ(own.allAttackTeamCount(), 0);
  EXPECT_EQ(own.allDefenseTeamCount(), 0);
  own.posDetails = {Lane(1, 2, 1), nullptr, Lane(2, 3, 0), Lane(3, 0, 4)};
  EXPECT_EQ(own.allAttackTeamCount(), 5);
  EXPECT_EQ(own.allDefenseTeamCount(), 5);
  own.posDetails.push_back(Lane(3, std::numeric_limits<int32_t>::max(), 0));
  EXPECT_EQ(own.allAttackTeamCount(), std::numeric_limits<int32_t>::max());

  own.zone = "S1";
  own.legionName = "Shu";
  own.level = 7;
  own.icon = "ui_skill_x";
  own.score = 3;
  auto reply = std::make_shared<NimblyLegionWarLegionDetail>();
  reply->zone = "other";
  reply->legionName = "other";
  reply->level = 1;
  reply->icon = "other";
  reply->score = 40;
  reply->posDetails = {Lane(1, 6, 6)};
  own.UpdateLegionDetail(reply);
  EXPECT_EQ(own.zone, "S1");
  EXPECT_EQ(own.legionName, "Shu");
  EXPECT_EQ(own.level, 7);
  EXPECT_EQ(own.icon, "ui_skill_x");
  EXPECT_EQ(own.score, 40);
  ASSERT_EQ(own.posDetails.size(), 1u);
  EXPECT_EQ(own.posDetails[0], reply->posDetails[0]);
  own.UpdateLegionDetail(nullptr);
  EXPECT_EQ(own.score, 40);
}

std::shared_ptr<NimblyLegionWarTeamWuJiang> General(bool dead, int32_t fight = 0) {
  auto w = std::make_shared<NimblyLegionWarTeamWuJiang>();
  w->name = "zhaoyun";
  w->isDead = dead;
  w->fight = fight;
  w->life = dead ? 0 : 250;
  w->totalLife = 1000;
  return w;
}

// (generals, lock) -> AllDead, CanSelect, Fight; and the general's log text.
TEST(LegionWarRecords, TheBattleTeamsDerivedValues) {
  using G = std::shared_ptr<NimblyLegionWarTeamWuJiang>;
  struct Case {
    const char* name;
    std::vector<G> generals;
    int64_t leaveFightTime;
    bool allDead;
    bool canSelect;
    int32_t fight;
  };
  const Case cases[] = {
      {"all dead, free", {General(true, 10), General(true, 20)}, 0, true, true, 30},
      {"one alive, locked 1 ms", {General(true, 10), General(false, 5)}, 1, false, false, 15},
      {"no generals", {}, -5, true, true, 0},
      {"a null general counts as fallen", {nullptr, General(true)}, std::numeric_limits<int64_t>::max(), true, false, 0},
      {"fights beyond 32 bits", {General(false, std::numeric_limits<int32_t>::max()), General(false, 9)}, 0, false, true,
       std::numeric_limits<int32_t>::max()},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    NimblyLegionWarTeam team;
    team.wuJiangs = c.generals;
    team.leaveFightTime = c.leaveFightTime;
    EXPECT_EQ(team.AllDead(), c.allDead);
    EXPECT_EQ(team.CanSelect(), c.canSelect);
    EXPECT_EQ(team.Fight(), c.fight);
    EXPECT_EQ(team.FirstWuJiang(), c.generals.empty() ? nullptr : c.generals.front());
  }
  EXPECT_EQ(General(false)->ToString(), "zhaoyun--False--250--1000");
  EXPECT_EQ(General(true)->ToString(), "zhaoyun--True--0--1000");
}

class LegionWarClock : public LegionWarTest {};
class ClockOwner : public plat::Component {};

// The times each step lowers: leaveTime always, the fight lock in step 3, the registration wait in
// step 1; a time at 0 or below stays; the largest time is lowered without overflow.
TEST_F(LegionWarClock, EachStepLowersItsOwnTimes) {
  constexpr int64_t kMax = std::numeric_limits<int64_t>::max();
  constexpr int64_t kMin = std::numeric_limits<int64_t>::min();
  struct Case {
    int32_t step;
    int64_t leave, fight, reg;
    int64_t leaveAfter, fightAfter, regAfter;
  };
  const Case cases[] = {
      {NimblyLegionWarStep::Register, 5000, 5000, 5000, 3000, 5000, 3000},
      {NimblyLegionWarStep::Prepare, 5000, 5000, 5000, 3000, 5000, 5000},
      {NimblyLegionWarStep::Fight, 5000, 1500, 5000, 3000, -500, 5000},
      {7, 1, 0, -3, -1999, 0, -3},
      {NimblyLegionWarStep::Fight, kMax, kMin, kMin, kMax - 2000, kMin, kMin},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.step);
    NimblyInitLegionWarResp war;
    war.step = c.step;
    war.schedule = std::make_shared<NimblyLegionWarScheduleResp>();
    war.schedule->leaveTime = c.leave;
    war.schedule->leaveFightTime = c.fight;
    war.schedule->leaveRegisterTime = c.reg;
    NimblyLegionWarClock::LowerWar(war, 2000);
    EXPECT_EQ(war.schedule->leaveTime, c.leaveAfter);
    EXPECT_EQ(war.schedule->leaveFightTime, c.fightAfter);
    EXPECT_EQ(war.schedule->leaveRegisterTime, c.regAfter);
  }
  NimblyInitLegionWarResp none;  // no schedule: nothing to lower
  NimblyLegionWarClock::LowerWar(none, 1000);
  EXPECT_TRUE(NimblyLegionWarClock::Elapsed(0));
  EXPECT_FALSE(NimblyLegionWarClock::Elapsed(1));

  NimblyLegionWarAllTeam teams;
  teams.myTeams = {std::make_shared<NimblyLegionWarTeam>(), nullptr};
  teams.enemyTeams = {std::make_shared<NimblyLegionWarTeam>()};
  teams.myTeams[0]->leaveFightTime = 1500;
  teams.enemyTeams[0]->leaveFightTime = 0;
  NimblyLegionWarClock::LowerTeams(teams, 1000);
  EXPECT_EQ(teams.myTeams[0]->leaveFightTime, 500);
  EXPECT_EQ(teams.enemyTeams[0]->leaveFightTime, 0);
}

// The war's routine over real time in uneven frames: passes at 0, 1.6 and 2.1 s lower 0, 1000 and
// 1000 ms (the 0.6 s carried over), never 1600 at once; a 1 ms time is not elapsed until a pass
// lowers it.
TEST_F(LegionWarClock, TheRoutineLowersWholeSecondsAndCarriesTheFraction) {
  ASSERT_TRUE(OpenHost());
  auto war = std::make_shared<NimblyInitLegionWarResp>();
  war->step = NimblyLegionWarStep::Fight;
  war->schedule = std::make_shared<NimblyLegionWarScheduleResp>();
  war->schedule->leaveTime = 10000;
  war->schedule->leaveFightTime = 1;
  std::vector<int64_t> passes;
  plat::SceneObject* owner = plat::SceneObject::Create("warClock");
  owner->SetParent(WindowObject(kHost));
  auto* c = owner->AddComponent<ClockOwner>();
  NimblyLegionWarClock::Start(*c, "RefreshTime", [&passes, war](int64_t ms) {
    passes.push_back(ms);
    NimblyLegionWarClock::LowerWar(*war, ms);
    return true;
  });
  EXPECT_EQ(passes, (std::vector<int64_t>{0}));
  EXPECT_FALSE(NimblyLegionWarClock::Elapsed(war->schedule->leaveFightTime));
  Seconds(1.6);
  EXPECT_EQ(passes, (std::vector<int64_t>{0, 1000}));
  EXPECT_EQ(war->schedule->leaveTime, 9000);
  EXPECT_TRUE(NimblyLegionWarClock::Elapsed(war->schedule->leaveFightTime));
  Seconds(0.5);
  EXPECT_EQ(passes, (std::vector<int64_t>{0, 1000, 1000}));
  EXPECT_EQ(war->schedule->leaveTime, 8000);
  Seconds(0.3);
  EXPECT_EQ(passes.size(), 3u);
}

// The remaining time with whole hours past 23 and the padding; the dates the server may send.
TEST_F(LegionWarClock, TheTextsOfTimesAndDates) {
  ASSERT_TRUE(Ready());
  const int64_t hms = ((int64_t{100} * 60 + 5) * 60 + 7) * 1000 + 999;
  EXPECT_EQ(NimblyLegionWarClock::LeaveTimeText(hms), "100:05:07");
  EXPECT_EQ(NimblyLegionWarClock::LeaveTimeText(59999), "00:00:59");
  EXPECT_EQ(NimblyLegionWarClock::LeaveTimeText(-4000), "00:00:00");
  EXPECT_FALSE(NimblyLegionWarClock::LeaveTimeText(std::numeric_limits<int64_t>::max()).empty());
  for (auto [n, text] : {std::pair<int64_t, const char*>{0, "00"}, {9, "09"}, {10, "10"}, {100, "100"}})
    EXPECT_EQ(NimblyLegionWarClock::CompleteZero(n), text);

  struct Case {
    const char* text;
    const char* shown;
  };
  const Case cases[] = {
      {"2026-03-07 20:00:00", "3/7"},   {"2026/12/25 08:30:05", "12/25"}, {"2026-3-7 9:05:00", "3/7"},
      {"2024-02-29 00:00:00", "2/29"},  {"2026-11-09", "11/9"},           {"", ""},
      {"tomorrow", ""},                 {"2026-02-29 10:00:00", ""},      {"2026-13-01 10:00:00", ""},
      {"2026-03-07 25:00:00", ""},      {"2026-03/07 10:00:00", ""},      {"2026-03-07 10:00:00 junk", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(NimblyLegionWarClock::DateText(c.text), c.shown);
  }
}

}  // namespace
