#pragma once
// The arena records that no command header holds: one fight of the ladder, best-of-three or
// cross-server arena as the fight-record commands list it ("InitPVPFightRecord",
// "InitWangZheFightRecord", "InitCrossPVPFightRecord"; the reply is NimblyPVPFightRecordResp in
// ArenaRequests.h).
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/ArenaRequests.h"
#include "records/SessionCore.h"
#include "records/WelfareRequests.h"

// One fight of the player in an arena. A new record holds an empty opponent, an empty best-of-three
// entry and no damage records. Every field copies plainly (a copy shares the nested records).
struct NimblyFightRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyFightRecord);
  NimblyFightRecord();
  int64_t id = 0;  // record id
  std::string time;  // fight time as display text
  int32_t rankChange = 0;  // signed change of the rank (ladder, best-of-three) or of the points (cross-server)
  bool win = false;  // the player won this fight
  bool myChanllenge = false;  // the player attacked (true) or was attacked (false)
  bool revenged = false;  // a lost defence the player has already answered
  // The opponent; its generals may be missing until the arena window fetches the details.
  std::shared_ptr<NimblyPlayerBaseInfo> oppInfo;
  std::shared_ptr<NimblyWangZheRankPlayerInfo> wangzheInfo;  // the opponent's best-of-three entry
  std::vector<std::shared_ptr<NimblyHurtRecord>> hurtRecords;  // damage statistics, one per round
  int64_t timestamp = 0;  // fight time as a number
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, time), PBF(3, rankChange), PBF(4, win), PBF(5, myChanllenge), PBF(6, revenged),
             PBF(7, oppInfo), PBF(8, wangzheInfo), PBF(9, hurtRecords), PBF(10, timestamp));
};

// ---- the season melee arena ----
// Every time below is a 64-bit count of milliseconds still to go. A nested record the server leaves
// out stays null unless the constructor says otherwise; lists start empty.

struct NimblyFormation;      // records/Generals.h
struct NimblyWuJiang;        // records/Generals.h
struct WuJiangBase;          // records/Generals.h
struct FightSoulItem;        // records/Generals.h
struct NimblyHorseBase;      // records/Horses.h
struct NimblyPackageItemInfo;  // records/Bag.h
struct LevelInfo;            // records/LevelInfo.h

// One player of the arena (the matched opponent or a ranking row). A new record holds an empty
// public summary.
struct NimblyMeleePVPPlayerInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPPlayerInfo);
  NimblyMeleePVPPlayerInfo();
  std::shared_ptr<NimblyPlayerBaseInfo> playerBaseInfo;
  int32_t rank = 0;
  int32_t score = 0;
  int32_t grade = 0;  // row key of "pvp_melee"
  std::string declaration;  // spoken by the player's generals when shown as an opponent
  int32_t winCount = 0;
  float percent = 0;  // ranking position
  std::string zone;  // zone label, shown before the name
  static constexpr auto kFields = Fields(PBF(1, playerBaseInfo), PBF(2, rank), PBF(3, score), PBF(4, grade),
                                         PBF(5, declaration), PBF(6, winCount), PBF(7, percent), PBF(8, zone));
};

// One recorded fight: won or lost, score and power gained. CopyFrom copies the three fields.
struct NimblyMeleePVPFightRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPFightRecord);
  bool isWin = false;
  int32_t score = 0;
  int32_t power = 0;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, score), PBF(3, power));
};

// The player's season state (also the whole reply of "RefreshMeleePVP"). CopyFrom copies all 27
// fields; nested records and lists of records are shared with the source.
struct NimblyMeleePvpInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePvpInfo);
  int32_t status = 0;  // 2 matched; 3, 4, 5 results to show; else not matched
  int32_t leaveCount = 0;  // attempts left
  int32_t totalCount = 0;  // attempts at most
  int32_t battleCount = 0;  // fights fought
  int64_t leaveFightTime = 0;  // time left to fight the matched opponent
  int64_t nextRecoverTime = 0;  // time until the next attempt recovers
  int64_t totalRecoverTime = 0;  // carried, not read
  int32_t grade = 0;  // row key of "pvp_melee"
  int32_t score = 0;
  int32_t nextGradeScore = 0;
  float percent = 0;  // ranking position, in the unit of the reward rows' bounds
  int32_t rank = 0;
  int32_t todayBattleCount = 0;
  int32_t todayNeedCount = 0;  // fights today that open the daily chest
  int32_t totalWinCount = 0;
  std::string declaration;
  std::shared_ptr<NimblyMeleePVPPlayerInfo> oppPlayerInfo;  // while status is 2
  std::vector<std::shared_ptr<NimblyMeleePVPFightRecord>> fightRecords;
  bool isGradeUp = false;  // a grade rise still to be shown
  int64_t startTime = 0;  // time until the season opens; 0 or less once open
  int64_t endTime = 0;  // time until the season closes; below 0 once over
  std::shared_ptr<NimblyFormation> formation;  // the player's melee team
  int32_t refreshMoney = 0;  // silver price of one opponent refresh
  int32_t rewardStatus = 0;  // daily chest: 1 ready, 2 claimed, else not ready
  int32_t refreshCount = 0;  // opponent refreshes used
  int32_t CanRefreshCount = 0;  // opponent refreshes allowed
  int32_t myFight = 0;  // compared with opponents by the automatic fights
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, leaveCount), PBF(3, totalCount), PBF(4, battleCount), PBF(5, leaveFightTime),
             PBF(6, nextRecoverTime), PBF(7, totalRecoverTime), PBF(8, grade), PBF(9, score), PBF(10, nextGradeScore),
             PBF(11, percent), PBF(12, rank), PBF(13, todayBattleCount), PBF(14, todayNeedCount),
             PBF(15, totalWinCount), PBF(16, declaration), PBF(17, oppPlayerInfo), PBF(18, fightRecords),
             PBF(19, isGradeUp), PBF(20, startTime), PBF(21, endTime), PBF(22, formation), PBF(23, refreshMoney),
             PBF(24, rewardStatus), PBF(25, refreshCount), PBF(26, CanRefreshCount), PBF(27, myFight));
};

// The season runs while it has opened (startTime 0 or less) and not closed (endTime 0 or more).
// Despite its name the test answers true while the season is running.
bool NimblyisTimeInvalid(const NimblyMeleePvpInfo& info);

// The season's formation rules; each non-zero rule bars a class of generals.
struct NimblyMeleePvpMode : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePvpMode);
  int32_t wuJiangCount = 0;  // generals a team holds
  std::vector<int32_t> countries;  // barred countries (the general's county)
  int32_t gender = 0;  // 1 male barred, 2 female barred
  int32_t posType = 0;  // 1 front row barred, 2 back row barred
  int32_t hurtType = 0;  // 1 physical barred, 2 magic barred
  std::vector<std::string> wuJiangNames;  // barred generals
  std::vector<int32_t> buffs;  // carried, not read
  static constexpr auto kFields = Fields(PBF(1, wuJiangCount), PBF(2, countries), PBF(3, gender), PBF(4, posType),
                                         PBF(5, hurtType), PBF(6, wuJiangNames), PBF(7, buffs));
};

// The player's result in the previous season.
struct NimblyMeleeLastSeasonInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleeLastSeasonInfo);
  int32_t score = 0;
  int32_t rank = 0;
  float percent = 0;
  int32_t grade = 0;
  int32_t totalWinCount = 0;
  static constexpr auto kFields =
      Fields(PBF(1, score), PBF(2, rank), PBF(3, percent), PBF(4, grade), PBF(5, totalWinCount));
};

// One reward row of the daily chest or the season reward.
struct NimblyMeleePvpRewardItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePvpRewardItem);
  int32_t grade = 0;
  int32_t rank = 0;  // for the highest grade: the rank of the row; below 1 no rank condition
  float start = 0;  // lower ranking-position bound (exclusive)
  float end = 0;  // upper ranking-position bound (inclusive)
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields = Fields(PBF(1, grade), PBF(2, rank), PBF(3, start), PBF(4, end), PBF(5, rewardItems));
};

// One ranking row.
struct NimblyMeleeRank : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleeRank);
  std::shared_ptr<NimblyMeleePVPPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, playerInfo));
};

// Reply of "MeleeRank" to the rank button.
struct NimblyMeleeRankResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleeRankResp);
  std::vector<std::shared_ptr<NimblyMeleeRank>> rankList;
  static constexpr auto kFields = Fields(PBF(1, rankList));
};

// Reply of "InitMeleePvp": the whole arena state.
struct NimblyInitMeleePvpInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitMeleePvpInfo);
  std::shared_ptr<NimblyMeleePvpInfo> meleePvpInfo;
  std::shared_ptr<NimblyMeleePvpMode> meleePvpMode;
  std::vector<std::shared_ptr<NimblyMeleePvpRewardItem>> dailyRewardItems;
  std::vector<std::shared_ptr<NimblyMeleePvpRewardItem>> seasonRewardItems;  // may be empty
  int32_t maxGrade = 0;  // only rows of this grade are told apart by rank and position
  std::shared_ptr<NimblyMeleeLastSeasonInfo> lastSeasonInfo;  // null when there was none
  std::vector<std::shared_ptr<NimblyMeleeRank>> lastRankList;
  std::vector<int32_t> sliverCostList;  // handed to the automatic-fight set-up window
  static constexpr auto kFields =
      Fields(PBF(1, meleePvpInfo), PBF(2, meleePvpMode), PBF(3, dailyRewardItems), PBF(4, seasonRewardItems),
             PBF(5, maxGrade), PBF(6, lastSeasonInfo), PBF(7, lastRankList), PBF(8, sliverCostList));

  using Row = std::shared_ptr<NimblyMeleePvpRewardItem>;
  // The daily chest's and the season's reward row for a grade, rank and ranking position.
  Row GetDailyReward(int32_t grade, int32_t rank, float percent) const;
  Row GetSeasonReward(int32_t grade, int32_t rank, float percent) const;
  // The first row of the grade that qualifies: below maxGrade the grade's first row; at maxGrade
  // the exact-rank row, the rank row reaching the position, or the position row whose bounds hold
  // it (a NaN bound never qualifies); above it none. With none, the list's first row whatever its
  // grade; null for an empty list.
  Row GetReward(const std::vector<Row>& rows, int32_t grade, int32_t rank, float percent) const;
};

// Reply of "MeleePVPJoin".
struct NimblyMeleePVPJoinResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPJoinResp);
  int32_t status = 0;  // 2 matched; else "MeleePVPJoinStatus_" + status
  int32_t meleePVPStatus = 0;  // the season state's new status
  std::shared_ptr<NimblyMeleePVPPlayerInfo> oppPlayerInfo;
  std::shared_ptr<NimblyFormation> formation;  // carried, not read
  int64_t leaveFightTime = 0;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, meleePVPStatus), PBF(3, oppPlayerInfo),
                                         PBF(4, formation), PBF(5, leaveFightTime));
};

// Reply of "RefreshMeleePVPOPP ".
struct NimblyMeleePVPRefreshOPPResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPRefreshOPPResp);
  int32_t status = 0;  // 0 a new opponent; else "meleePVPRefreshStatus_" + status
  std::shared_ptr<NimblyMeleePVPPlayerInfo> oppPlayerInfo;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // the player after paying
  int32_t refreshCount = 0;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, oppPlayerInfo), PBF(3, playerInfo), PBF(4, refreshCount));
};

// Reply of "MeleeStartBattle" (the request is NimblyMeleeStartBattleReq, records/BattleStarts.h).
struct NimblyMeleeStartBattleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleeStartBattleResp);
  int32_t status = 0;  // 0 may start; 7 refused, refresh; else "meleeBattleStatus_" + status
  std::shared_ptr<LevelInfo> info;  // the battle's set-up
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, info));
};

// "MeleePvpBattleEnd".
struct NimblyMeleePvpBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePvpBattleEndReq);
  bool isWin = false;
  static constexpr auto kFields = Fields(PBF(1, isWin));
};
struct NimblyMeleePvpBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePvpBattleEndResp);
  std::shared_ptr<NimblyMeleePVPFightRecord> record;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t status = 0;  // 2 the result was not accepted
  static constexpr auto kFields = Fields(PBF(1, record), PBF(2, playerInfo), PBF(3, status));
};

// Reply of "GetBattleReward" (the daily chest).
struct NimblyGetBattleRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGetBattleRewardResp);
  bool success = false;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;  // changed generals
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;  // changed bag items
  int32_t rewardStatus = 0;  // the chest's new state
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, playerInfo), PBF(3, infos), PBF(4, packageItems), PBF(5, rewardStatus));
};

// "MeleePVPDeclaration" and its reply.
struct NimblyMeleePVPDeclarationReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPDeclarationReq);
  std::string declaration;
  static constexpr auto kFields = Fields(PBF(1, declaration));
};
struct NimblyMeleePVPDeclarationResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPDeclarationResp);
  std::string declaration;
  static constexpr auto kFields = Fields(PBF(1, declaration));
};

// The arena's own copies of the player's generals with its fight souls and horses (reply of
// "InitMeleePVPEquip" and "MeleePVPAutoEquip").
struct NimblyMeleePVPEquipInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPEquipInfo);
  std::vector<std::shared_ptr<FightSoulItem>> soulItems;
  std::vector<std::shared_ptr<NimblyHorseBase>> horses;
  std::vector<std::shared_ptr<NimblyWuJiang>> wuJiangs;
  static constexpr auto kFields = Fields(PBF(1, soulItems), PBF(2, horses), PBF(3, wuJiangs));
};

// "MeleePVPAutoEquip": the generals to equip.
struct NimblyMeleePVPAutoEquipReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPAutoEquipReq);
  std::vector<std::string> wuJiangs;
  static constexpr auto kFields = Fields(PBF(1, wuJiangs));
};

// Reply of the melee fight-soul and horse commands.
struct NimblyMeleePVPRefreshWuJiangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleePVPRefreshWuJiangResp);
  bool success = false;
  std::shared_ptr<NimblyWuJiang> wuJiang;
  std::vector<std::shared_ptr<FightSoulItem>> soulItems;
  std::vector<std::shared_ptr<NimblyHorseBase>> horses;
  std::shared_ptr<NimblyWuJiang> anotherWuJiang;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, wuJiang), PBF(3, soulItems), PBF(4, horses), PBF(5, anotherWuJiang));
};

// The melee arena's commands.
namespace melee_cmd {
inline constexpr const char* kInit = "InitMeleePvp";
inline constexpr const char* kRefresh = "RefreshMeleePVP";
inline constexpr const char* kJoin = "MeleePVPJoin";
inline constexpr const char* kRefreshOpp = "RefreshMeleePVPOPP ";  // the server's name ends in one blank
inline constexpr const char* kStartBattle = "MeleeStartBattle";
inline constexpr const char* kBattleEnd = "MeleePvpBattleEnd";
inline constexpr const char* kGetBattleReward = "GetBattleReward";
inline constexpr const char* kRank = "MeleeRank";
inline constexpr const char* kInitEquip = "InitMeleePVPEquip";
inline constexpr const char* kAutoEquip = "MeleePVPAutoEquip";
inline constexpr const char* kDeclaration = "MeleePVPDeclaration";
inline constexpr const char* kEquipFightSoul = "MeleePVPEquipFightSoul";
inline constexpr const char* kUnloadFightSoul = "MeleePVPUnloadFightSoul";
inline constexpr const char* kEquipFightSoulOne = "MeleePVPEquipFightSoulOne";
inline constexpr const char* kUnloadFightSoulOne = "MeleePVPUnloadFightSoulOne";
inline constexpr const char* kEquipHorse = "MeleePVPEquipHorse";
inline constexpr const char* kChangeHorse = "MeleePVPChangeHorse";
inline constexpr const char* kUnloadHorse = "MeleePVPUnloadHorse";
}  // namespace melee_cmd
