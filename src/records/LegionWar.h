#pragma once
// The records of the legion war: the request naming the legion, the war's state ("InitLegionWar":
// schedule, both legions, the formations), registration, the team change, the battle teams and
// the fight start, and the battle end: the state of each general after the fight, the end
// command's body and its reply. The battle's start request (NimblyStartLegionWarReq) is in
// records/BattleStarts.h with the other start requests.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Generals.h"

struct LevelInfo;
struct NimblyStartLegionWarReq;

// The steps every round of the war runs through (plain integer constants: the records carry them
// as numbers, and a number outside these is drawn as a running step).
struct NimblyLegionWarStep {
  static constexpr int32_t NotStart = 0;
  static constexpr int32_t Register = 1;
  static constexpr int32_t Prepare = 2;
  static constexpr int32_t Fight = 3;
  static constexpr int32_t End = 4;
};

// The lanes of the war's teams. A formation row of lane -1 (Placeholder) is an empty row of an
// own-team list: it never leaves the client and is skipped wherever formations are read.
struct NimblyLegionWarFormationPos {
  static constexpr int32_t Placeholder = -1;
  static constexpr int32_t None = 0;
  static constexpr int32_t Up = 1;
  static constexpr int32_t Middle = 2;
  static constexpr int32_t Down = 3;
  // Lanes 1 to 3 are on the field; 0 and anything else are on no lane.
  static constexpr bool OnLane(int32_t pos) { return pos >= Up && pos <= Down; }
};

// One general's state after a legion-war fight: life lost and rage for a survivor, 0 for the dead.
struct NimblyLegionWarBattleWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarBattleWuJiang);
  std::string name;
  int32_t bloodLoss = 0;
  bool isDead = false;
  float anger = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, bloodLoss), PBF(3, isDead), PBF(4, anger));
  // The log form: name--True--bloodLoss (False for a survivor).
  std::string ToString() const;
};

// "LegionWarBattleEnd": the battle's start request, its result and both sides' generals in the
// order of the battle's unit results.
struct NimblyLegionWarBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarBattleEndReq);
  std::shared_ptr<NimblyStartLegionWarReq> startReq;
  bool isWin = false;
  std::vector<std::shared_ptr<NimblyLegionWarBattleWuJiang>> wuJiangs;
  std::vector<std::shared_ptr<NimblyLegionWarBattleWuJiang>> enemies;
  static constexpr auto kFields = Fields(PBF(1, startReq), PBF(2, isWin), PBF(3, wuJiangs), PBF(4, enemies));
};

// Reply of "LegionWarBattleEnd": the status (NimblyLegionWarBattleEndStatus), the result the
// server recorded and both teams after the fight (each general's life, full life and dead flag).
// NimblyLegionWarTeamWuJiang is declared further down, so the record is too.
struct NimblyLegionWarBattleEndStatus {
  static constexpr int32_t Success = 0;
  static constexpr int32_t NoMatchLegion = 1;
  static constexpr int32_t AttackInvalid = 2;
  static constexpr int32_t AlreadyDead = 3;
  static constexpr int32_t WrongDate = 4;
};

// The request naming the player's legion ("InitLegionWar" among others).
struct NimblyLegionWarReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarReq);
  int32_t legionId = 0;
  static constexpr auto kFields = Fields(PBF(1, legionId));
};

// One round of the war: its number (from 1), the step it is in, when it starts (a date-time text),
// whether the player's legion won it (meaningful once ended) and its opponent (both texts empty
// when there was none).
struct NimblyLegionWarSchedule : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarSchedule);
  int32_t round = 0;
  int32_t step = 0;
  std::string startTimeStr;
  bool win = false;
  std::string zone;
  std::string legionName;
  static constexpr auto kFields =
      Fields(PBF(1, round), PBF(2, step), PBF(3, startTimeStr), PBF(4, win), PBF(5, zone), PBF(6, legionName));
};

// When one step of the current round starts.
struct NimblyLegionWarStepTime : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarStepTime);
  int32_t step = 0;
  std::string startTimeStr;
  static constexpr auto kFields = Fields(PBF(1, step), PBF(2, startTimeStr));
};

// The war's calendar and its running countdowns, in milliseconds as the server saw them when it
// answered (the war clock, guild/legion/NimblyLegionWarClock.h, lowers them).
struct NimblyLegionWarScheduleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarScheduleResp);
  std::vector<std::shared_ptr<NimblyLegionWarSchedule>> schedules;
  std::vector<std::shared_ptr<NimblyLegionWarStepTime>> stepTimes;
  int64_t leaveTime = 0;          // until the current step ends
  int64_t leaveFightTime = 0;     // the fight step keeps fighting closed this long
  int64_t leaveRegisterTime = 0;  // the register step opens registration after this long
  static constexpr auto kFields = Fields(PBF(1, schedules), PBF(2, stepTimes), PBF(3, leaveTime),
                                         PBF(4, leaveFightTime), PBF(5, leaveRegisterTime));
};

// One legion's figures on one lane.
struct NimblyLegionWarPosDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarPosDetail);
  int32_t pos = 0;
  int32_t totalAttackCount = 0;
  int32_t totalDefenseCount = 0;
  int32_t leaveAttackCount = 0;
  int32_t leaveDefenseCount = 0;
  int32_t aliveAttackWuJiangCount = 0;
  int32_t aliveDefenseWuJiangCount = 0;
  static constexpr auto kFields =
      Fields(PBF(1, pos), PBF(2, totalAttackCount), PBF(3, totalDefenseCount), PBF(4, leaveAttackCount),
             PBF(5, leaveDefenseCount), PBF(6, aliveAttackWuJiangCount), PBF(7, aliveDefenseWuJiangCount));
};

// A legion in the war: zone, name, level, flag ("ui_skill_" and the flag's row of table "skill"),
// war score and one entry of figures per lane.
struct NimblyLegionWarLegionDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarLegionDetail);
  std::string zone;
  std::string legionName;
  int32_t level = 0;
  std::string icon;
  int32_t score = 0;
  std::vector<std::shared_ptr<NimblyLegionWarPosDetail>> posDetails;
  static constexpr auto kFields = Fields(PBF(1, zone), PBF(2, legionName), PBF(3, level), PBF(4, icon),
                                         PBF(5, score), PBF(6, posDetails));

  // Attack (defence) teams over every lane; 0 without lanes. Summed in 64 bits and held to the
  // 32-bit range.
  int32_t allAttackTeamCount() const;
  int32_t allDefenseTeamCount() const;
  // Takes another detail's score and lane figures (sharing its lane records); zone, name, level
  // and flag stay. A null detail changes nothing.
  void UpdateLegionDetail(const std::shared_ptr<NimblyLegionWarLegionDetail>& detail);
};

// One of the player's own war teams: its lane (1 to 3, 0 on none, -1 an empty row) and formation.
struct NimblyLegionWarFormation : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarFormation);
  int32_t pos = 0;
  std::shared_ptr<NimblyFormation> formation = std::make_shared<NimblyFormation>();
  static constexpr auto kFields = Fields(PBF(1, pos), PBF(2, formation));
  // (The default CopyFrom takes pos and shares the source's formation.)
};

// A general of a team as lane lists show it.
struct NimblyLegionWarWuJiangBase : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarWuJiangBase);
  std::string name;
  int32_t star = 0;
  int32_t breakLevel = 0;
  int32_t level = 0;
  int32_t fight = 0;
  static constexpr auto kFields =
      Fields(PBF(1, name), PBF(2, star), PBF(3, breakLevel), PBF(4, level), PBF(5, fight));
};

// A team on a lane: its owner, lane, generals and wise-skill states.
struct NimblyLegionWarMemberFormation : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarMemberFormation);
  std::string nickName;
  int32_t pos = 0;
  std::vector<std::shared_ptr<NimblyLegionWarWuJiangBase>> wuJiangs;
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseskillDatas;
  static constexpr auto kFields = Fields(PBF(1, nickName), PBF(2, pos), PBF(3, wuJiangs), PBF(4, wiseskillDatas));
};

// The player's own war teams and the teams the other members put on lanes.
struct NimblyLegionWarAllFormation : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarAllFormation);
  std::vector<std::shared_ptr<NimblyLegionWarFormation>> myformations;
  std::vector<std::shared_ptr<NimblyLegionWarMemberFormation>> allMemberFormations;
  static constexpr auto kFields = Fields(PBF(1, myformations), PBF(2, allMemberFormations));
};

// Reply of "InitLegionWar": the whole war state. A new reply holds an empty own legion; the enemy
// legion stays null unless the server sends it, which is how readers know no opponent is known.
// The formations and the schedule are null until sent (readers take null as empty).
struct NimblyInitLegionWarResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitLegionWarResp);
  std::shared_ptr<NimblyLegionWarAllFormation> allFormation;
  std::shared_ptr<NimblyLegionWarScheduleResp> schedule;
  std::shared_ptr<NimblyLegionWarLegionDetail> myLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
  std::shared_ptr<NimblyLegionWarLegionDetail> enemyLegionDetail;
  int32_t step = 0;
  bool registered = false;
  int32_t winCount = 0;
  bool matched = false;
  bool canFight = false;
  static constexpr auto kFields =
      Fields(PBF(1, allFormation), PBF(2, schedule), PBF(3, myLegionDetail), PBF(4, enemyLegionDetail), PBF(5, step),
             PBF(6, registered), PBF(7, winCount), PBF(8, matched), PBF(9, canFight));
};

// Reply of "LegionWarRegister". 0 and 3 both leave the legion registered.
struct NimblyLegionWarRegisterStatus {
  static constexpr int32_t Success = 0;
  static constexpr int32_t NoAuthority = 1;
  static constexpr int32_t WrongDate = 2;
  static constexpr int32_t Registered = 3;
};
struct NimblyLegionWarRegisterResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarRegisterResp);
  int32_t status = 0;
  static constexpr auto kFields = Fields(PBF(1, status));
};

// "LegionWarChangeFormation": the complete new list of the player's own war teams (a team left out
// is deleted), and its reply with every team and the own legion's figures after the change.
struct NimblyLegionWarChangeFormationStatus {
  static constexpr int32_t Success = 0;
  static constexpr int32_t WrongDate = 1;
};
struct NimblyLegionWarChangeFormationReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarChangeFormationReq);
  int32_t legionId = 0;
  std::vector<std::shared_ptr<NimblyLegionWarFormation>> formations;
  static constexpr auto kFields = Fields(PBF(1, legionId), PBF(2, formations));
};
struct NimblyLegionWarChangeFormationResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarChangeFormationResp);
  std::shared_ptr<NimblyLegionWarAllFormation> allFormation;
  std::shared_ptr<NimblyLegionWarLegionDetail> myLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
  int32_t status = 0;
  static constexpr auto kFields = Fields(PBF(1, allFormation), PBF(2, myLegionDetail), PBF(3, status));
};

// A general of a battle team with its life.
struct NimblyLegionWarTeamWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarTeamWuJiang);
  std::string name;
  int32_t fight = 0;
  int32_t star = 0;
  int32_t breakLevel = 0;
  int32_t level = 0;
  bool isDead = false;
  int64_t life = 0;
  int64_t totalLife = 0;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, fight), PBF(3, star), PBF(4, breakLevel), PBF(5, level),
                                         PBF(6, isDead), PBF(7, life), PBF(8, totalLife));
  // The log form: name--True--life--totalLife (False for a living general).
  std::string ToString() const;
};

// A team on a lane in the fight step, with its owner, its lock and its generals' life.
struct NimblyLegionWarTeam : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarTeam);
  int32_t pos = 0;
  std::string formationName;
  std::string playerId;
  std::string nickName;
  std::string headTexture;
  int64_t leaveFightTime = 0;  // locked this long while another player fights it
  std::string attackPlayerId;
  std::string attackNickName;
  bool showWuJiang = false;
  std::vector<std::shared_ptr<NimblyLegionWarTeamWuJiang>> wuJiangs;
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseskillDatas;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, pos), PBF(2, formationName), PBF(3, playerId), PBF(4, nickName), PBF(5, headTexture),
             PBF(6, leaveFightTime), PBF(7, attackPlayerId), PBF(8, attackNickName), PBF(9, showWuJiang),
             PBF(10, wuJiangs), PBF(11, wiseskillDatas), PBF(12, bossID));

  // The generals' fight summed (in 64 bits, held to the 32-bit range).
  int32_t Fight() const;
  // Every general fallen; also true for a team without generals (a null entry counts as fallen).
  bool AllDead() const;
  // Not locked by another player's fight.
  bool CanSelect() const { return leaveFightTime < 1; }
  // The first general, or null for a team without generals.
  std::shared_ptr<NimblyLegionWarTeamWuJiang> FirstWuJiang() const;
};

// Reply of "LegionWarGetBattleTeam", and part of two other replies: both legions' battle teams.
struct NimblyLegionWarAllTeam : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarAllTeam);
  std::vector<std::shared_ptr<NimblyLegionWarTeam>> myTeams;
  std::vector<std::shared_ptr<NimblyLegionWarTeam>> enemyTeams;
  static constexpr auto kFields = Fields(PBF(1, myTeams), PBF(2, enemyTeams));
};

// Reply of "RefreshLegionDetail": both legions and the battle teams (the enemy selection closes
// when the teams are left out).
struct NimblyRefreshLegionDetailResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRefreshLegionDetailResp);
  std::shared_ptr<NimblyLegionWarLegionDetail> myLegionDetail = std::make_shared<NimblyLegionWarLegionDetail>();
  std::shared_ptr<NimblyLegionWarLegionDetail> enemyLegionDetail;
  std::shared_ptr<NimblyLegionWarAllTeam> allTeam;
  static constexpr auto kFields = Fields(PBF(1, myLegionDetail), PBF(2, enemyLegionDetail), PBF(3, allTeam));
};

// Reply of "StartLegionWar": the battle's set-up on success, the current teams when refused.
struct NimblyStartLegionWarStatus {
  static constexpr int32_t Success = 0;
  static constexpr int32_t NoMatchLegion = 1;
  static constexpr int32_t Locked = 2;
  static constexpr int32_t AllDead = 3;
  static constexpr int32_t WrongDate = 4;
};
struct NimblyStartLegionWarResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartLegionWarResp);
  int32_t status = 0;
  std::shared_ptr<LevelInfo> levelInfo;
  std::shared_ptr<NimblyLegionWarAllTeam> allTeam;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, levelInfo), PBF(3, allTeam));
};

// Reply of "LegionWarBattleEnd" (the constants of NimblyLegionWarBattleEndStatus repeated under
// the record's own name, as the battle window reads them).
struct NimblyLegionWarBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarBattleEndResp);
  static constexpr int32_t Success = NimblyLegionWarBattleEndStatus::Success;
  static constexpr int32_t NoMatchLegion = NimblyLegionWarBattleEndStatus::NoMatchLegion;
  static constexpr int32_t AttackInvalid = NimblyLegionWarBattleEndStatus::AttackInvalid;
  static constexpr int32_t AlreadyDead = NimblyLegionWarBattleEndStatus::AlreadyDead;
  static constexpr int32_t WrongDate = NimblyLegionWarBattleEndStatus::WrongDate;
  int32_t status = 0;
  bool isWin = false;
  std::vector<std::shared_ptr<NimblyLegionWarTeamWuJiang>> wuJiangs;
  std::vector<std::shared_ptr<NimblyLegionWarTeamWuJiang>> enemies;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, isWin), PBF(3, wuJiangs), PBF(4, enemies));
};

// ---- the war's lists: the ranking, the fight records, the situation ----

// One legion of "LegionWarRank": its zone's database name, its id within the zone, name, flag, the
// rounds it won and its place (from 1).
struct LegionWarRankItem : plat::proto::Record {
  NIMBLY_RECORD(LegionWarRankItem);
  std::string zone;
  int32_t legionId = 0;
  std::string legionName;
  std::string icon;
  int32_t winCount = 0;
  int32_t rank = 0;
  static constexpr auto kFields = Fields(PBF(1, zone), PBF(2, legionId), PBF(3, legionName), PBF(4, icon),
                                         PBF(5, winCount), PBF(6, rank));
  // The key a legion is known by across zones: zone, "#" and the legion id.
  std::string Key() const { return zone + "#" + std::to_string(legionId); }
};

// Reply of "LegionWarRank" (request ServerAccept).
struct NimblyLegionWarRankResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarRankResp);
  std::vector<std::shared_ptr<LegionWarRankItem>> items;
  static constexpr auto kFields = Fields(PBF(1, items));
};

// One side of a fight record: the player, his levels and his generals after the fight.
struct NimblyLegionWarFightRecordPlayer : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarFightRecordPlayer);
  std::string nickName;
  std::string headTexture;
  int32_t level = 0;
  int32_t vipLevel = 0;
  std::vector<std::shared_ptr<NimblyLegionWarTeamWuJiang>> wuJiangs;
  static constexpr auto kFields =
      Fields(PBF(1, nickName), PBF(2, headTexture), PBF(3, level), PBF(4, vipLevel), PBF(5, wuJiangs));
};

// One fight of the player's legion: whether it attacked, the lane, whether its side won, when, and
// both players (present from construction).
struct NimblyLegionWarFightRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarFightRecord);
  bool isAttack = false;
  int32_t pos = 0;
  bool isWin = false;
  int64_t time = 0;
  std::shared_ptr<NimblyLegionWarFightRecordPlayer> player = std::make_shared<NimblyLegionWarFightRecordPlayer>();
  std::shared_ptr<NimblyLegionWarFightRecordPlayer> enemy = std::make_shared<NimblyLegionWarFightRecordPlayer>();
  static constexpr auto kFields =
      Fields(PBF(1, isAttack), PBF(2, pos), PBF(3, isWin), PBF(4, time), PBF(5, player), PBF(6, enemy));
};

// Reply of "LegionWarFightRecord" (request NimblyLegionWarReq).
struct NimblyLegionWarFightRecordResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarFightRecordResp);
  std::vector<std::shared_ptr<NimblyLegionWarFightRecord>> records;
  static constexpr auto kFields = Fields(PBF(1, records));
};

// One player of the current war's situation: his side, his kills, his generals still alive and the
// reward he can expect.
struct NimblyLegionWarRewardItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarRewardItem);
  bool isOurTeam = false;
  std::string playerId;
  std::string nickName;
  std::string headTexture;
  int32_t killCount = 0;
  int32_t aliveCount = 0;
  int32_t expectedRewards = 0;
  static constexpr auto kFields = Fields(PBF(1, isOurTeam), PBF(2, playerId), PBF(3, nickName), PBF(4, headTexture),
                                         PBF(5, killCount), PBF(6, aliveCount), PBF(7, expectedRewards));
};

// Reply of "LegionWarReward" (request NimblyLegionWarReq).
struct NimblyLegionWarRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionWarRewardResp);
  std::vector<std::shared_ptr<NimblyLegionWarRewardItem>> items;
  static constexpr auto kFields = Fields(PBF(1, items));
};
