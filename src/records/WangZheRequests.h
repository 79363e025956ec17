#pragma once
// The eight-trigram array's battle end and sweep, and the best-of-three arena (WangZhe): its
// formations, rank, bought attempts, wait reset and opponents.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/ArenaRequests.h"
#include "records/CampaignRequests.h"
#include "records/Generals.h"
#include "records/LevelInfo.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct KillWuJiangItem;
struct LevelInfo;
struct NimblyHurtRecord;
struct NimblyFormation;
struct NimblyPlayerInfo;
struct NimblyWangZheInfo;
struct WuJiangBase;

// ---- eight-trigram array ----

// "BaZhenTuFightEnd", built by the caller.
struct NimblyBaZhenTuBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaZhenTuBattleEndReq);
  int32_t curLayer = 0;
  int32_t guanQia = 0;
  bool isWin = false;
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;
  static constexpr auto kFields = Fields(PBF(1, curLayer), PBF(2, guanQia), PBF(3, isWin), PBF(4, killItems));
};

// "BaZhenTuSaoDang": sweeps a cleared stage of a layer.
struct NimblyBaZhenTuSaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyBaZhenTuSaoDangReq);
  int32_t curLayer = 0;
  int32_t guanQia = 0;
  static constexpr auto kFields = Fields(PBF(1, curLayer), PBF(2, guanQia));
};

// ---- best-of-three arena ----

// "WangZheChangeFormation".
struct NimblyWangZheChangeFormationReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheChangeFormationReq);
  std::vector<std::shared_ptr<NimblyFormation>> formations;
  static constexpr auto kFields = Fields(PBF(1, formations));
};

struct NimblyWangZheChangeFormationResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheChangeFormationResp);
  bool success = false;
  static constexpr auto kFields = Fields(PBF(1, success));
};

// The reply of "LoadWangZheRank".
struct NimblyWangZheRank : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheRank);
  int32_t rank = 0;
  static constexpr auto kFields = Fields(PBF(1, rank));
};

// The reply of "BuyWangZheCount".
struct NimblyBuyWangZheResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyWangZheResp);
  bool success = false;
  std::shared_ptr<NimblyWangZheInfo> wangZheInfo;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, wangZheInfo), PBF(3, playerInfo));
};

// The reply of "WangZheResetCD".
struct NimblyWangZheResetCDResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheResetCDResp);
  bool success = false;
  std::shared_ptr<NimblyWangZheInfo> wangZheInfo;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, wangZheInfo), PBF(3, playerInfo));
};

// "SelectWangZheOpp": the formations go along only when they changed.
struct NimblyWangZheSelectOppReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheSelectOppReq);
  bool changeFormation = false;
  std::vector<std::shared_ptr<NimblyFormation>> formations;
  static constexpr auto kFields = Fields(PBF(1, changeFormation), PBF(2, formations));
};

// A candidate opponent.
struct NimblyWangZheOpp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheOpp);
  std::string playerId;
  std::string nickName;
  int32_t rank = 0;  // decides which of its formations are hidden
  int32_t level = 0;
  std::string headTexture;
  std::vector<std::shared_ptr<NimblyFormation>> formations;  // the opponent's three formations
  std::vector<std::shared_ptr<WuJiangBase>> wuJiangs;  // summaries of the generals in them
  int32_t vipLevel = 0;
  std::string armyName;  // legion name; empty when none
  static constexpr auto kFields = Fields(
      PBF(1, playerId), PBF(2, nickName), PBF(3, rank), PBF(4, level), PBF(5, headTexture), PBF(6, formations),
      PBF(7, wuJiangs), PBF(8, vipLevel), PBF(9, armyName));
};

// An opponent who fought the player, with the time of the fight; declared for the protocol, read
// by no window.
struct NimblyWangZheHositility : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheHositility);
  std::shared_ptr<NimblyWangZheOpp> opp;
  std::string time;
  static constexpr auto kFields = Fields(PBF(1, opp), PBF(2, time));
};

struct NimblySelectWangZheOppResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySelectWangZheOppResp);
  std::vector<std::shared_ptr<NimblyWangZheOpp>> opps;
  static constexpr auto kFields = Fields(PBF(1, opps));
};

// "WangZheBattle": the formations go along only when they changed.
struct NimblyWangZheBattleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheBattleReq);
  std::string oppId;
  bool changeFormation = false;
  std::vector<std::shared_ptr<NimblyFormation>> formations;
  static constexpr auto kFields = Fields(PBF(1, oppId), PBF(2, changeFormation), PBF(3, formations));
};

// The reply of "WangZheBattle": one battle set-up per round.
struct NimblyWangZheBattleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheBattleResp);
  std::vector<std::shared_ptr<LevelInfo>> levelInfos;
  static constexpr auto kFields = Fields(PBF(1, levelInfos));
};

// "WangZheBattleEnd": the result of the series and the damage of each round.
struct NimblyWangZheBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheBattleEndReq);
  std::string oppId;
  int32_t winCount = 0;
  int32_t loseCount = 0;
  std::vector<std::shared_ptr<NimblyHurtRecord>> hurtRecords;
  static constexpr auto kFields = Fields(PBF(1, oppId), PBF(2, winCount), PBF(3, loseCount), PBF(4, hurtRecords));
};

struct NimblyWangZheBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheBattleEndResp);
  bool isWin = false;
  std::shared_ptr<NimblyWangZheInfo> wangZheInfo;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, wangZheInfo));
};
