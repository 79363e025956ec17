// The melee arena's records on the wire and in the windows' hands, and the rules read off them: the
// field tags the server relies on (nested records absent until sent, lists empty), the season
// state's copy that shares its nested records, the season test, and the reward row lookup of the
// daily chest and the season reward.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "WireCases.h"
#include "platform/proto/Record.h"
#include "records/Arena.h"
#include "records/Generals.h"

namespace {

using wire_cases::FromBytes;
using wire_cases::WireCase;

// Each case decodes hand-written bytes. A key is the tag times 8 plus the wire type, so 0x28 is
// tag 5 as a varint. Changing a tag in a record breaks its case here.
TEST(MeleeRecords, FieldsAreReadFromTheirTagsAndMissingPartsKeepTheirDefaults) {
  const std::vector<WireCase> cases = {
      {"init: nothing sent leaves the season records absent and the lists empty",
       [] {
         auto r = FromBytes<NimblyInitMeleePvpInfo>({0x28, 0x07});
         return r && r->maxGrade == 7 && !r->meleePvpInfo && !r->meleePvpMode && !r->lastSeasonInfo &&
                r->dailyRewardItems.empty() && r->seasonRewardItems.empty() && r->lastRankList.empty() &&
                r->sliverCostList.empty();
       }},
      {"init: last season (6) with its grade (4), silver costs (8) one entry each",
       [] {
         // 0x32 opens tag 6 with two bytes inside, where 0x20 0x03 is tag 4 with the value 3. Then
         // 0x40 comes twice, once for each entry of the list: 5 and 10.
         auto r = FromBytes<NimblyInitMeleePvpInfo>({0x32, 0x02, 0x20, 0x03, 0x40, 0x05, 0x40, 0x0A});
         return r && r->lastSeasonInfo && r->lastSeasonInfo->grade == 3 && r->sliverCostList == std::vector<int32_t>{5, 10};
       }},
      {"state: endTime (21) below 0 as a long, myFight (27), CanRefreshCount (26)",
       [] {
         // Keys above tag 15 take two bytes: 0xA8 0x01 is 168, or 21 times 8. The ten bytes after
         // it are -1 as a 64-bit varint. Tag 27 comes before tag 26 here, so the order of fields
         // must not matter.
         auto r = FromBytes<NimblyMeleePvpInfo>({0xA8, 0x01, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01,
                                                 0xD8, 0x01, 0x09, 0xD0, 0x01, 0x02});
         return r && r->endTime == -1 && r->myFight == 9 && r->CanRefreshCount == 2 && r->fightRecords.empty() &&
                !r->oppPlayerInfo && !r->formation;
       }},
      {"state: percent (11) as a float",
       [] {
         // 0x5D is tag 11 with a fixed four-byte value, lowest byte first: 0x41200000, which is
         // 10.0.
         auto r = FromBytes<NimblyMeleePvpInfo>({0x5D, 0x00, 0x00, 0x20, 0x41});
         return r && r->percent == 10.0f;
       }},
      {"player: zone (8); a new one holds an empty public summary",
       [] {
         // No bytes are sent for the summary, yet it must exist, unlike the nested records of the
         // season state, which stay null until sent.
         auto r = FromBytes<NimblyMeleePVPPlayerInfo>({0x42, 0x01, 'z'});
         return r && r->zone == "z" && r->playerBaseInfo;
       }},
      {"reward row: rewards (5), the bounds (3, 4) as floats",
       [] {
         auto r = FromBytes<NimblyMeleePvpRewardItem>({0x2A, 0x02, 0x10, 0x02, 0x1D, 0x00, 0x00, 0x20, 0x41, 0x25, 0x00,
                                                       0x00, 0xA0, 0x41});
         return r && r->rewardItems.size() == 1 && r->rewardItems[0]->count == 2 && r->start == 10.0f && r->end == 20.0f;
       }},
      {"mode: countries (2) one entry each, names (6)",
       [] {
         // The country 0 is sent explicitly and must stay in the list as an entry of its own.
         auto r = FromBytes<NimblyMeleePvpMode>({0x10, 0x00, 0x10, 0x03, 0x32, 0x01, 'a'});
         return r && r->countries == std::vector<int32_t>{0, 3} && r->wuJiangNames == std::vector<std::string>{"a"};
       }},
      {"equipment: generals (3)",
       [] {
         // A nested record of length 0 still adds one general with default values.
         auto r = FromBytes<NimblyMeleePVPEquipInfo>({0x1A, 0x00});
         return r && r->wuJiangs.size() == 1 && r->soulItems.empty() && r->horses.empty();
       }},
  };
  for (const WireCase& c : cases) EXPECT_TRUE(c.decodesRight()) << c.what;
}

TEST(MeleeRecords, TheSeasonStateCopiesEveryFieldAndSharesItsNestedRecords) {
  // Every plain field gets a nonzero value, since one left at its default would encode the same
  // whether copied or not. A field added to the record needs a value here too. The leave time of 2
  // to the power of 40 would show a copy cut to 32 bits.
  NimblyMeleePvpInfo src;
  src.status = 2, src.leaveCount = 3, src.totalCount = 5, src.battleCount = 7, src.leaveFightTime = int64_t{1} << 40;
  src.nextRecoverTime = 11, src.totalRecoverTime = 13, src.grade = 4, src.score = 900, src.nextGradeScore = 1000;
  src.percent = 12.5f, src.rank = 17, src.todayBattleCount = 2, src.todayNeedCount = 3, src.totalWinCount = 19;
  src.declaration = "hi", src.isGradeUp = true, src.startTime = -1, src.endTime = 99, src.refreshMoney = 50;
  src.rewardStatus = 1, src.refreshCount = 1, src.CanRefreshCount = 4, src.myFight = 123456;
  src.oppPlayerInfo = std::make_shared<NimblyMeleePVPPlayerInfo>();
  src.formation = std::make_shared<NimblyFormation>();
  src.fightRecords.push_back(std::make_shared<NimblyMeleePVPFightRecord>());
  NimblyMeleePvpInfo copy;
  copy.CopyFrom(src);
  EXPECT_EQ(plat::proto::Encode(copy), plat::proto::Encode(src)) << "every field";
  // Equal bytes would also come from a deep copy, so the pointers are compared: a change made to a
  // nested record through the copy shows in the source as well.
  EXPECT_EQ(copy.oppPlayerInfo, src.oppPlayerInfo);
  EXPECT_EQ(copy.formation, src.formation);
  ASSERT_EQ(copy.fightRecords.size(), 1u);
  EXPECT_EQ(copy.fightRecords[0], src.fightRecords[0]);
}

// Despite its name, the function returns true while the season runs: a start of at most 0 together
// with an end of at least 0. Both bounds count as running, so 0 and 0 is true while 1 and 0 is
// false.
TEST(MeleeRecords, TheSeasonRunsWhileOpenedAndNotClosed) {
  struct Case {
    int64_t start, end;
    bool running;
  } const cases[] = {{0, 0, true}, {-5, 100, true}, {1, 0, false}, {0, -1, false}, {1, -1, false}};
  for (const Case& c : cases) {
    NimblyMeleePvpInfo info;
    info.startTime = c.start;
    info.endTime = c.end;
    EXPECT_EQ(NimblyisTimeInvalid(info), c.running) << c.start << ", " << c.end;
  }
}

std::shared_ptr<NimblyMeleePvpRewardItem> Row(int32_t grade, int32_t rank, float start, float end) {
  auto r = std::make_shared<NimblyMeleePvpRewardItem>();
  r->grade = grade;
  r->rank = rank;
  r->start = start;
  r->end = end;
  return r;
}

// (rows, grade, rank, percent) -> the index of the row chosen, or none. The highest grade is 5.
TEST(MeleeRewardLookup, PicksTheRowOfTheGradeRankAndPosition) {
  // Comparisons with NaN are false, so neither a NaN bound nor a NaN position can place a player
  // in a range.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // The cases below name rows by their index here, and the order also decides which row is the
  // first of its grade and which is the fallback, so a new row belongs at the end.
  const std::vector<std::shared_ptr<NimblyMeleePvpRewardItem>> rows = {
      Row(1, 0, 0, 0),    // 0
      Row(3, 0, 0, 0),    // 1 the first of grade 3
      Row(3, 0, 0, 0),    // 2
      Row(5, 1, 0, 0),    // 3 exactly rank 1
      Row(5, 2, 0, 30),   // 4 rank 2 while the position is at most 30
      Row(5, 0, 10, 20),  // 5 positions (10, 20]
      Row(5, 0, nan, 50), // 6 a NaN bound
      Row(5, 0, 20, 40),  // 7 positions (20, 40]
      Row(6, 0, 0, 100),  // 8 above the highest grade
  };
  // At the highest grade the rank rows come first, then the ranges, then row 0 whatever its grade.
  // Rank 2 at 35 is past row 4's end of 30 and lands in row 7, (20, 40]. Position 10 is outside
  // (10, 20] and ends at row 0.
  struct Case {
    const char* what;
    int32_t grade, rank;
    float percent;
    std::optional<size_t> row;
  } const cases[] = {
      {"a lower grade takes its first row among several", 3, 99, 99, 1},
      {"an exact-rank row with start and end 0", 5, 1, 90, 3},
      {"a rank row reaching the position", 5, 2, 30, 4},
      {"a rank row past its position falls to the position rows", 5, 2, 35, 7},
      {"a position row holds its upper bound", 5, 0, 20, 5},
      {"a position row leaves out its lower bound", 5, 0, 10, 0},
      {"a NaN bound never qualifies", 5, 0, 45, 0},
      {"a NaN position never qualifies", 5, 0, nan, 0},
      {"above the highest grade no row qualifies: the first row", 6, 0, 50, 0},
      {"a grade with no rows: none, never another grade's row", 2, 0, 0, std::nullopt},
  };
  NimblyInitMeleePvpInfo info;
  // Below this grade the first row of the grade is taken and rank and position are ignored. Grade
  // 6 lies above it, so not even row 8, whose range holds 50, is chosen.
  info.maxGrade = 5;
  info.dailyRewardItems = rows;
  info.seasonRewardItems = rows;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Both lists hold the same rows, so the daily and the season lookup must choose alike.
    for (const auto& got : {info.GetDailyReward(c.grade, c.rank, c.percent), info.GetSeasonReward(c.grade, c.rank, c.percent)}) {
      if (!c.row) {
        EXPECT_FALSE(got);
        continue;
      }
      ASSERT_TRUE(got);
      // Compares pointers: the lookup hands out the list's own row, and rows 1 and 2, which have
      // equal contents, are told apart.
      EXPECT_EQ(got, rows[*c.row]);
    }
  }
  info.seasonRewardItems.clear();
  EXPECT_FALSE(info.GetSeasonReward(5, 1, 0)) << "an empty list has no row to fall back on";
  // The fallback to the first row hands on whatever is there, so a list holding only null gives
  // null and must not be dereferenced on the way.
  EXPECT_FALSE(info.GetReward({nullptr}, 5, 1, 0)) << "a null first row stays none";
}

}  // namespace
