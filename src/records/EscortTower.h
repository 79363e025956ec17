#pragma once
// The escort (HuBao) and tower (TongTian) commands: loading, starting and collecting escorts,
// searching and robbing, the robbery records; the tower's reset, battle end, sweep and charge, and
// the tower's formation-window row.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/CampaignRequests.h"
#include "records/Bag.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

struct FightSoulItem;
struct NimblyHuBaoItem;
struct NimblyHuBaoResp;
struct NimblyPackageItemInfo;
struct NimblyPlayerBaseInfo;
struct NimblyPlayerInfo;
struct NimblyRewardItem;
struct NimblyTongTianFloorItem;
struct NimblyTongTianInfo;

// ---- escort ----

// "LoadHuBaoResp": the player's own id.
struct NimblyHuBaoReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoReq);
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

// "StartHuSong", built by the caller.
struct NimblyStartHuSongReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyStartHuSongReq);
  std::vector<std::string> wuJiangs;  // general names
  int32_t pos = 0;  // the slot
  int32_t type = 0;
  int32_t grade = 0;
  std::vector<std::string> wiseSkillIds;
  std::string bossID;
  static constexpr auto kFields = Fields(
      PBF(1, wuJiangs), PBF(2, pos), PBF(3, type), PBF(4, grade), PBF(5, wiseSkillIds), PBF(6, bossID));
};

// The reply of "StartHuSong": the started slot.
struct NimblyEndHuSongResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyEndHuSongResp);
  bool success = false;
  std::shared_ptr<NimblyHuBaoItem> item;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, item));
};

// "GetHuBaoReward": collects the finished escort of a slot.
struct NimblyHuBaoRewardReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoRewardReq);
  int32_t pos = 0;
  static constexpr auto kFields = Fields(PBF(1, pos));
};

struct NimblyHuBaoRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoRewardResp);
  bool success = false;
  int32_t rewardGold = 0;
  int32_t rewardVal = 0;
  std::shared_ptr<NimblyHuBaoItem> item;  // the emptied slot
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyPackageItemInfo> packageItem;
  static constexpr auto kFields = Fields(
      PBF(1, success), PBF(2, rewardGold), PBF(3, rewardVal), PBF(4, item), PBF(5, playerInfo), PBF(6, packageItem));
};

// "HuBaoSearch": empty asks for any target, a player id for that player.
struct NimblyHuBaoSearchReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoSearchReq);
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

struct NimblyHuBaoSearchResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoSearchResp);
  bool success = false;
  int32_t searchMoney = 0;  // the silver price of the next search
  int32_t type = 0;  // kind of the escort found
  int32_t canRobVal = 0;  // what a won robbery takes
  std::shared_ptr<NimblyPlayerBaseInfo> oppInfo;  // the escort's owner
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(
      PBF(1, success), PBF(2, searchMoney), PBF(3, type), PBF(4, canRobVal), PBF(5, oppInfo), PBF(6, playerInfo));
};

// "HuBaoBattleEnd": the end of a robbery fight.
struct NimblyHuBaoBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoBattleEndReq);
  std::string playerId;  // the robbed player
  bool isWin = false;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, isWin));
};

struct NimblyHuBaoBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoBattleEndResp);
  bool isWin = false;
  int32_t type = 0;
  int32_t val = 0;
  int32_t gold = 0;  // the booty
  std::shared_ptr<NimblyHuBaoResp> resp;  // the player's new escort state
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> items;
  static constexpr auto kFields = Fields(
      PBF(1, isWin), PBF(2, type), PBF(3, val), PBF(4, gold), PBF(5, resp), PBF(6, playerInfo), PBF(7, items));
};

// One robbery of the player's escorts.
struct NimblyRobRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyRobRecord);
  std::string playerId;  // the robber
  bool isWin = false;  // the player's escort held (the robber lost)
  std::string time;  // shown as sent
  std::string nickName;  // of the robber
  int32_t level = 0;  // of the robber
  int32_t type = 0;  // of the robbed escort
  int32_t grade = 0;
  int32_t val = 0;  // what was lost
  int32_t gold = 0;
  bool revenged = false;  // the player has taken revenge
  static constexpr auto kFields = Fields(
      PBF(1, playerId), PBF(2, isWin), PBF(3, time), PBF(4, nickName), PBF(5, level), PBF(6, type), PBF(7, grade),
      PBF(8, val), PBF(9, gold), PBF(10, revenged));
};

// "GetRobRecords": the last robberies.
struct NimblyRobRecordReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyRobRecordReq);
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, count));
};

struct NimblyRobRecordResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRobRecordResp);
  std::vector<std::shared_ptr<NimblyRobRecord>> robRecords;
  static constexpr auto kFields = Fields(PBF(1, robRecords));
};

// ---- tower ----

// The reply of "ResetTongTian".
struct NimblyTongTianResetResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianResetResp);
  bool success = false;
  std::shared_ptr<NimblyTongTianInfo> info;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, info), PBF(3, playerInfo));
};

// One general's state after a tower fight.
struct NimblyTongTianResultWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianResultWuJiang);
  std::string name;
  bool isDead = false;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, isDead));
};

// "TongTianBattleEnd", built by the caller: the player's generals and the floor guards.
struct NimblyTongTianBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianBattleEndReq);
  bool isWin = false;
  std::vector<std::shared_ptr<NimblyTongTianResultWuJiang>> wuJiangs;
  std::vector<std::shared_ptr<NimblyTongTianResultWuJiang>> enemies;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, wuJiangs), PBF(3, enemies));
};

// The inner battle result of the tower battle end.
struct NimblyTongTianBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianBattleEndResp);
  bool isWin = false;
  bool isGameOver = false;  // the run is over
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, isGameOver), PBF(3, rewardItems));
};

// The reply of "TongTianBattleEnd".
struct TongTianBattleEndRespEx : plat::proto::Record {
  NIMBLY_RECORD(TongTianBattleEndRespEx);
  std::shared_ptr<NimblyTongTianBattleEndResp> resp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyTongTianInfo> info;
  std::vector<std::shared_ptr<NimblyTongTianFloorItem>> floors;
  std::vector<std::shared_ptr<FightSoulItem>> fightSoulItems;
  static constexpr auto kFields =
      Fields(PBF(1, resp), PBF(2, playerInfo), PBF(3, info), PBF(4, floors), PBF(5, fightSoulItems));
};

// "TongTianSaoDang": sweeps the tower.
struct NimblyTongTianSaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianSaoDangReq);
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

struct NimblyTongTianSaoDangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianSaoDangResp);
  bool success = false;
  std::shared_ptr<NimblyTongTianInfo> info;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<FightSoulItem>> fightSoulItems;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, info), PBF(3, playerInfo), PBF(4, fightSoulItems), PBF(5, rewardItems));
};

// The reply of "TongTianChongFeng" (the charge through the tower).
struct NimblyTongTianChongFengResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyTongTianChongFengResp);
  bool success = false;
  std::shared_ptr<NimblyTongTianInfo> info;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<FightSoulItem>> fightSoulItems;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, info), PBF(3, playerInfo), PBF(4, fightSoulItems), PBF(5, rewardItems));
};

// ---- the tower's formation window (not serialised) ----

// A candidate row with the tower's mark: the general has fallen in this run.
struct TongTianWuJiangEx : FormationWuJiangEx {
  bool isDead = false;
};
