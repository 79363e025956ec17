#pragma once
// The start requests of the battle modes that scripts start by command name: each is the body of
// its mode's start command, and the battle windows choose their end behaviour by its type.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

// "enterDefenceCityFight" (city defence).
struct TiaozhanShouchengData : plat::proto::Record {
  NIMBLY_RECORD(TiaozhanShouchengData);
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

// "enterFight" (idle-boss challenge).
struct TiaozhanGuajiData : plat::proto::Record {
  NIMBLY_RECORD(TiaozhanGuajiData);
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

// "AlwaysAttackBattle".
struct NimblyAlwaysAttackBattleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackBattleReq);
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields = Fields(PBF(1, wuJiangs), PBF(2, wiseSkillIds), PBF(3, bossID));
};

// "GuoGuanBattle".
struct NimblyGuoGuanBattleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGuoGuanBattleReq);
  std::string playerId;  // left empty by the client
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  int32_t current = 0;  // the gate fought
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, playerId), PBF(2, wuJiangs), PBF(3, wiseSkillIds), PBF(4, current), PBF(5, bossID));
};

// "startHengSao".
struct NimblyStartHengSaoReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartHengSaoReq);
  int32_t daGuanId = 0;
  int32_t xiaoGuanId = 0;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, daGuanId), PBF(2, xiaoGuanId), PBF(3, wuJiangs), PBF(4, wiseSkillIds), PBF(5, bossID));
};

// "LieZhuanBattle".
struct NimblyStartLieZhuanReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartLieZhuanReq);
  std::string wuJiangName;
  int32_t xiaoguanId = 0;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseskillIds;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, wuJiangName), PBF(2, xiaoguanId), PBF(3, wuJiangs), PBF(4, wiseskillIds), PBF(5, bossID));
};

// "ActivityPveBattle".
struct StartActivityPveReq : plat::proto::Record {
  NIMBLY_RECORD(StartActivityPveReq);
  std::string wuJiangName;
  int32_t xiaoguanId = 0;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseskillIds;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, wuJiangName), PBF(2, xiaoguanId), PBF(3, wuJiangs), PBF(4, wiseskillIds), PBF(5, bossID));
};

// "startMoWang".
struct NimblyStartMoWangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartMoWangReq);
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields = Fields(PBF(1, wuJiangs), PBF(2, wiseSkillIds), PBF(3, bossID));
};

// "PVEBattle".
struct NimblyStartPVEPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartPVEPB);
  int32_t daguanID = 0;
  int32_t xiaoguanID = 0;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, daguanID), PBF(2, xiaoguanID), PBF(3, wuJiangs), PBF(4, wiseSkillIds), PBF(5, bossID));
};

// "startQunXiong".
struct NimblyStartQunXiongReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartQunXiongReq);
  int32_t daGuanId = 0;
  int32_t xiaoGuanId = 0;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, daGuanId), PBF(2, xiaoGuanId), PBF(3, wuJiangs), PBF(4, wiseSkillIds), PBF(5, bossID));
};

// "startGeneralBattle" (a global stage of a server-wide activity).
struct NimblyStartGlobalPVEPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartGlobalPVEPB);
  int32_t levelID = 0;  // the global stage
  int32_t activityID = 0;  // the activity it belongs to
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, levelID), PBF(2, activityID), PBF(3, wuJiangs), PBF(4, wiseSkillIds), PBF(5, bossID));
};

// "startXianRen".
struct StartXianRenReq : plat::proto::Record {
  NIMBLY_RECORD(StartXianRenReq);
  int32_t levelId = 0;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields = Fields(PBF(1, levelId), PBF(2, wuJiangs), PBF(3, wiseSkillIds), PBF(4, bossID));
};

// "StartLegionBoss".
struct NimblyStartLegionBossReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartLegionBossReq);
  int32_t legionId = 0;
  std::string bossId;  // the legion boss
  int32_t level = 0;   // the boss's level
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseskillIds;
  std::string bossID;  // the boss of the player's formation
  static constexpr auto kFields = Fields(PBF(1, legionId), PBF(2, bossId), PBF(3, level), PBF(4, wuJiangs),
                                         PBF(5, wiseskillIds), PBF(6, bossID));
};

// The request that names one other player; "FriendBattle" (the friend spar) among others.
struct NimblySingleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleReq);
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

// "HuBaoBattle" (a robbery).
struct NimblyHuBaoBattleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoBattleReq);
  std::string playerId;  // the opponent
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, wuJiangs), PBF(3, wiseSkillIds));
};

// "PVPBattle" (the ladder arena).
struct NimblyStartPVPReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartPVPReq);
  std::string oppId;
  std::string oppName;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseskillIds;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, oppId), PBF(2, oppName), PBF(3, wuJiangs), PBF(4, wiseskillIds), PBF(5, bossID));
};

// "MeleeStartBattle" (the season melee arena): the formation's general names in slot order, its
// wise skills and the boss of the player's main formation. The server sends the set-up first; the
// shared PVP battle window knows the melee fight by this request's type.
struct NimblyMeleeStartBattleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMeleeStartBattleReq);
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields = Fields(PBF(1, wuJiangs), PBF(2, wiseSkillIds), PBF(3, bossID));
};

// "StartLegionWar": the player's legion, the chosen own team and the chosen enemy team. The same
// record is the start request of the legion-war battle and travels back in its end command.
struct NimblyStartLegionWarReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartLegionWarReq);
  int32_t legionId = 0;
  std::string myFormationName;
  std::string enemyPlayerId;
  std::string enemyFormationName;
  static constexpr auto kFields =
      Fields(PBF(1, legionId), PBF(2, myFormationName), PBF(3, enemyPlayerId), PBF(4, enemyFormationName));
};

// "reqZlzyBattleBegin" (a conquest barrier). Its fields are read by no native code: the scripts
// that start it encode them, and the battle windows go by the type alone.
struct NimblyreqConquerBattleBegin : plat::proto::Record {
  NIMBLY_RECORD(NimblyreqConquerBattleBegin);
  int32_t stateId = 0;
  int32_t citySid = 0;
  int32_t barrierSid = 0;  // the barrier fought
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;  // the main formation's therion boss, whatever formation fights
  static constexpr auto kFields = Fields(PBF(1, stateId), PBF(2, citySid), PBF(3, barrierSid), PBF(4, wuJiangs),
                                         PBF(5, wiseSkillIds), PBF(6, bossID));
};

// "TongTianBattle" (the tower).
struct NimblyTongTianBattleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianBattleReq);
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields = Fields(PBF(1, wuJiangs), PBF(2, wiseSkillIds), PBF(3, bossID));
};

// "startLimitBoss".
struct NimblyStartLimitBossReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartLimitBossReq);
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseskillIds;
  static constexpr auto kFields = Fields(PBF(1, wuJiangs), PBF(2, wiseskillIds));
};

// "BaZhenTuFightStart".
struct NimlbyBaZhenTuFightReq : plat::proto::Record {
  NIMBLY_RECORD(NimlbyBaZhenTuFightReq);
  int32_t curLayer = 0;
  int32_t guanQiaId = 0;
  std::vector<std::string> wuJiangs;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields =
      Fields(PBF(1, curLayer), PBF(2, guanQiaId), PBF(3, wuJiangs), PBF(4, wiseSkillIds), PBF(5, bossID));
};

// "TestPVPVBattle": the developer test battle between two formations of the battle test window,
// each side with its generals and its wise skills.
struct PVPReq : plat::proto::Record {
  NIMBLY_RECORD(PVPReq);
  std::vector<std::string> wujiangs;         // the first formation's general names
  std::vector<std::string> oppwujiangs;      // the second formation's general names
  std::vector<std::string> wiseskillids;     // the first formation's wise-skill ids
  std::vector<std::string> oppwiseskillids;  // the second formation's wise-skill ids
  static constexpr auto kFields =
      Fields(PBF(1, wujiangs), PBF(2, oppwujiangs), PBF(3, wiseskillids), PBF(4, oppwiseskillids));
};

// A fight value returned to scripts; no native operation reads it.
struct FightRateResp : plat::proto::Record {
  NIMBLY_RECORD(FightRateResp);
  float fightRate = 0;
  static constexpr auto kFields = Fields(PBF(1, fightRate));
};
