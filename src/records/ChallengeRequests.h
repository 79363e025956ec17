/*
 * Defines the message bodies that the challenge modes exchange with the server, as plain data with
 * no logic of their own. Each record lists its members and then a kFields table that pairs every
 * member with a tag number. A fight typically runs through two of them: an end request reports the
 * outcome and the damage or kills, and its reply brings back the mode's new state together with
 * refreshed player data. Nested records are held by shared_ptr, so they start null, and a copied
 * record shares its nested objects with the source.
 */
#pragma once
// The request and reply records of the challenge-mode commands: endless attack, HengSao,
// QunXiong, the global stages, MoWang and XianRen.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/CampaignRequests.h"
#include "records/Bag.h"
#include "records/Campaign.h"
#include "records/Challenge.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

// Forward declarations are enough here because a shared_ptr member or a vector of them may name an
// incomplete type. Code that creates or dereferences one of these objects needs the full
// definition.
struct BattleDropItem;
struct NimblyAlwaysAttackDaGuanItem;
struct NimblyAlwaysAttackInfo;
struct NimblyAlwaysAttackWuJiang;
struct NimblyHengSaoDaGuanInfo;
struct NimblyHengSaoXiaoGuanInfo;
struct NimblyMoWangResp;
struct NimblyPackageItemInfo;
struct NimblyPlayerInfo;
struct NimblyQunXiongDaGuanInfo;
struct NimblyQunXiongXiaoGuanInfo;
struct NimblyWuJiang;
struct WuJiangBase;
struct XianRenResp;
struct NimblyAlwaysAttackResultWuJiang;
struct NimblyAlwaysAttackResultEnemy;
struct NimblyAlwaysAttackBattleEndResp;
struct NimblyHengSaoBattleEnd;

// ---- endless attack ----

// One candidate of the endless-attack formation window (not serialised).
struct AlwaysAttackWuJiangEx : FormationWuJiangEx {
  bool isDead = false;
  int32_t totalBlood = 0;    // the general's life
  // With a life of 1000 and a carried loss of 1200 this would hold -200, so code that draws a bar
  // or a ratio from it has to cope with values below zero.
  int32_t currentBlood = 0;  // life minus the carried blood loss; not clamped
};

// The mode's opening state, built from the cache: both fields are the cached objects.
struct NimblyAlwaysAttackInitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackInitResp);
  // Both fields point at the cache itself, so a write through them changes the cached state for
  // every other holder. Treat them as read-only unless that is wanted.
  std::shared_ptr<NimblyAlwaysAttackInfo> alwaysAttackInfo;
  std::vector<std::shared_ptr<NimblyAlwaysAttackDaGuanItem>> daguans;
  // The tag, not the position in the struct, identifies a field, so an existing number must stay
  // with its field and a new member takes an unused one. kFields stands after the members because
  // a static member's initializer can only name members that are already declared.
  static constexpr auto kFields = Fields(PBF(1, alwaysAttackInfo), PBF(2, daguans));
};

// One own general's result of an endless-attack fight.
struct NimblyAlwaysAttackResultWuJiang : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackResultWuJiang);
  // The name is the only thing here that tells which general the result belongs to; there is no
  // numeric id beside it.
  std::string name;
  bool isDead = false;    // fell in this fight (or is missing from the battle result)
  int32_t bloodLoss = 0;  // HP lost
  // A float, unlike the integer blood loss, so a fractional rage value survives; converting it to
  // an integer would drop that part.
  float anger = 0;        // rage at the end
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, isDead), PBF(3, bloodLoss), PBF(4, anger));
};

// One enemy's result after a lost endless-attack fight.
struct NimblyAlwaysAttackResultEnemy : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackResultEnemy);
  // Enemies carry no name in this record. The format, row and position numbers have to be read
  // together to tell which enemy is meant.
  int32_t armyFormatID = 0;
  int32_t rowID = 0;
  int32_t posID = 0;
  bool isDead = false;
  int32_t bloodLoss = 0;
  static constexpr auto kFields =
      Fields(PBF(1, armyFormatID), PBF(2, rowID), PBF(3, posID), PBF(4, isDead), PBF(5, bloodLoss));
};

// "AlwaysAttackBattleEnd": built whole by the battle-end window.
struct NimblyAlwaysAttackBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackBattleEndReq);
  bool isWin = false;
  std::vector<std::shared_ptr<NimblyAlwaysAttackResultWuJiang>> wuJiangs;
  // The elements describe enemies after a lost fight, so a reader must accept an empty list, which
  // is also the default.
  std::vector<std::shared_ptr<NimblyAlwaysAttackResultEnemy>> enemies;
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, wuJiangs), PBF(3, enemies), PBF(4, killItems));
};

// The endless-attack battle outcome handed to the end window.
struct NimblyAlwaysAttackBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackBattleEndResp);
  bool isWin = false;
  int32_t silver = 0;
  bool isGameOver = false;  // the run has ended; carried states are cleared
  std::vector<std::shared_ptr<BattleDropItem>> rewardItems;
  // The element type differs from that of the request's wuJiangs: the request reports what one
  // fight cost, while this list holds the state that results from it.
  std::vector<std::shared_ptr<NimblyAlwaysAttackWuJiang>> wuJiangs;  // new carried state per general
  static constexpr auto kFields =
      Fields(PBF(1, isWin), PBF(2, silver), PBF(3, isGameOver), PBF(4, rewardItems), PBF(5, wuJiangs));
};

// The reply of "AlwaysAttackBattleEnd".
struct NimblyAlwaysAttackBattleEndRespEx : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackBattleEndRespEx);
  // The outcome sits one level down, so isWin, silver and isGameOver are read through this
  // pointer, which is null in a new record. The other fields are refreshed data to be stored
  // beside it.
  std::shared_ptr<NimblyAlwaysAttackBattleEndResp> resp;
  std::shared_ptr<NimblyAlwaysAttackInfo> alwaysAttackInfo;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, alwaysAttackInfo), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems));
};

// "AlwaysAttackSaoDang" and "AlwaysAttackChongFeng".
struct NimblyAlwaysAttackSaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackSaoDangReq);
  int32_t val = 0;  // always 0
  static constexpr auto kFields = Fields(PBF(1, val));
};

// Flat, unlike the battle-end reply: silver and rewardItems stand next to the refreshed data
// instead of inside a nested outcome record.
struct NimblyAlwaysAttackSaoDangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackSaoDangResp);
  // Starts false, so a reply in which the field was never set reads as a failure.
  bool success = false;
  std::shared_ptr<NimblyAlwaysAttackInfo> info;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::vector<std::shared_ptr<WuJiangBase>> infos;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<BattleDropItem>> rewardItems;
  // Same field name as in NimblyAlwaysAttackBattleEndResp but another element type, so code
  // written for one list does not fit the other.
  std::vector<std::shared_ptr<NimblyBattleEndWuJiang>> wuJiangs;
  int32_t silver = 0;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, info), PBF(3, playerInfo), PBF(4, infos),
                                         PBF(5, packageItems), PBF(6, rewardItems), PBF(7, wuJiangs), PBF(8, silver));
};

// The reply of "AlwaysAttackRestart".
struct NimblyAlwaysAttackRestartResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAlwaysAttackRestartResp);
  // This reply brings only the run and the player. Generals and bag items are not part of it and
  // cannot be refreshed from it.
  bool success = false;
  std::shared_ptr<NimblyAlwaysAttackInfo> info;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, info), PBF(3, playerInfo));
};

// ---- HengSao ----

struct NimblyHengSaoSaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoSaoDangReq);
  // Spelled with Id here but with ID in NimblyHengSaoEndPB, so code cannot be moved between the
  // two requests unchanged.
  int32_t daguanId = 0;
  int32_t xiaoguanId = 0;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, daguanId), PBF(2, xiaoguanId), PBF(3, count));
};

// There is no success flag. All three members are pointers that start null, so a reader checks
// each one before using it.
struct NimblyHengSaoSaoDangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoSaoDangResp);
  std::shared_ptr<NimblyHengSaoDaGuanInfo> daGuanInfo;
  std::shared_ptr<NimblyHengSaoXiaoGuanInfo> xiaoGuanInfo;
  std::shared_ptr<NimblyBattleEndRespExt> battleEndResp;
  static constexpr auto kFields = Fields(PBF(1, daGuanInfo), PBF(2, xiaoGuanInfo), PBF(3, battleEndResp));
};

// "HengSaoBattleEnd": built by the battle-end window.
struct NimblyHengSaoEndPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoEndPB);
  int32_t daguanID = 0;
  int32_t xiaoguanID = 0;
  // The client's own count. The figure to show comes back in NimblyHengSaoBattleEnd::killCount: if
  // 12 is sent and the server counts 10, the result shows 10.
  int32_t killCount = 0;
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;
  static constexpr auto kFields = Fields(PBF(1, daguanID), PBF(2, xiaoguanID), PBF(3, killCount), PBF(4, killItems));
};

// The HengSao result shown.
struct NimblyHengSaoBattleEnd : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoBattleEnd);
  int32_t killCount = 0;  // the kill count as the server counts it
  std::vector<std::shared_ptr<NimblyBattleEndWuJiang>> wuJiangs;
  std::vector<std::shared_ptr<BattleDropItem>> items;
  int32_t rank = 0;  // the player's rank after the fight
  static constexpr auto kFields = Fields(PBF(1, killCount), PBF(2, wuJiangs), PBF(3, items), PBF(4, rank));
};

// Splits into refreshed data (player, stage records, bag items, generals) and battleEnd, the part
// that is displayed. The generals arrive as NimblyWuJiang here, not as the WuJiangBase used by the
// endless-attack replies.
struct NimblyHengSaoBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHengSaoBattleEndResp);
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<NimblyHengSaoDaGuanInfo> daGuanInfo;
  std::shared_ptr<NimblyHengSaoXiaoGuanInfo> xiaoGuanInfo;
  std::vector<std::shared_ptr<NimblyPackageItemInfo>> packageItems;
  std::vector<std::shared_ptr<NimblyWuJiang>> wuJiangDetails;
  std::shared_ptr<NimblyHengSaoBattleEnd> battleEnd;
  static constexpr auto kFields = Fields(PBF(1, playerInfo), PBF(2, daGuanInfo), PBF(3, xiaoGuanInfo),
                                         PBF(4, packageItems), PBF(5, wuJiangDetails), PBF(6, battleEnd));
};

// ---- QunXiong and the global stages ----

struct NimblyQunXiongEndPB : plat::proto::Record {
  NIMBLY_RECORD(NimblyQunXiongEndPB);
  int32_t daguanID = 0;
  int32_t xiaoguanID = 0;
  bool isWin = false;
  int32_t activePlayerCount = 0;
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;
  int32_t duration = 0;
  // Tags and types match NimblyGlobalPVEEndReq field for field; only the names at tags 1, 2 and 4
  // differ. They remain separate types, so a change to one does not carry over to the other.
  static constexpr auto kFields = Fields(PBF(1, daguanID), PBF(2, xiaoguanID), PBF(3, isWin),
                                         PBF(4, activePlayerCount), PBF(5, killItems), PBF(6, duration));
};

// "endGeneralBattle".
struct NimblyGlobalPVEEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyGlobalPVEEndReq);
  int32_t activityID = 0;
  int32_t levelID = 0;
  bool isWin = false;
  int32_t activeCount = 0;  // generals alive
  std::vector<std::shared_ptr<KillWuJiangItem>> killItems;
  int32_t duration = 0;
  static constexpr auto kFields = Fields(PBF(1, activityID), PBF(2, levelID), PBF(3, isWin), PBF(4, activeCount),
                                         PBF(5, killItems), PBF(6, duration));
};

// ---- MoWang ----

struct NimblyMoWangReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMoWangReq);
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

struct NimblyMoWangBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMoWangBattleEndReq);
  // A total of 3000000000 would not fit in an int32_t, whose limit is 2147483647, so the value
  // must stay 64 bits wide on its whole way into this field.
  int64_t hurt = 0;  // the damage dealt
  static constexpr auto kFields = Fields(PBF(1, hurt));
};

struct NimblyMoWangBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMoWangBattleEndResp);
  bool success = false;  // the fight was accepted
  int64_t totalHurt = 0;  // the damage to show
  std::shared_ptr<NimblyMoWangResp> moWangResp;  // the new mode state
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, totalHurt), PBF(3, moWangResp));
};

struct NimblyMoWangBuffReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyMoWangBuffReq);
  int32_t buffType = 0;
  static constexpr auto kFields = Fields(PBF(1, buffType));
};

// Returns the mode state and the player together, so one reply is enough to refresh both.
struct NimblyMoWangBuffResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMoWangBuffResp);
  bool success = false;
  std::shared_ptr<NimblyMoWangResp> moWangResp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, moWangResp), PBF(3, playerInfo));
};

// The request of the single-rank commands.
struct NimblySingleRankReq : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleRankReq);
  // Several commands share this record and nothing in it says which one is meant; the command name
  // alone decides that.
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, count));
};

// ---- XianRen ----

struct XianRenReq : plat::proto::Record {
  NIMBLY_RECORD(XianRenReq);
  std::string playerId;
  static constexpr auto kFields = Fields(PBF(1, playerId));
};

// Not interchangeable with NimblyMoWangBattleEndReq: here tag 1 is the win flag and the damage is
// at tag 2, while there the damage is at tag 1.
struct XianRenBattleEndReq : plat::proto::Record {
  NIMBLY_RECORD(XianRenBattleEndReq);
  bool isWin = false;
  int64_t hurt = 0;  // the damage dealt, full 64 bits
  static constexpr auto kFields = Fields(PBF(1, isWin), PBF(2, hurt));
};

// The reply of "XianRenBattleEnd" and "XianRenSaoDang".
struct XianRenBattleEndResp : plat::proto::Record {
  NIMBLY_RECORD(XianRenBattleEndResp);
  bool success = false;
  // As wide as the hurt value of the request, so a large total is not cut off.
  int64_t totalHurt = 0;
  std::shared_ptr<XianRenResp> xianRenResp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t addSilver = 0;
  static constexpr auto kFields =
      Fields(PBF(1, success), PBF(2, totalHurt), PBF(3, xianRenResp), PBF(4, playerInfo), PBF(5, addSilver));
};

struct XianRenBuffReq : plat::proto::Record {
  NIMBLY_RECORD(XianRenBuffReq);
  int32_t buffType = 0;
  static constexpr auto kFields = Fields(PBF(1, buffType));
};

// Has the layout of NimblyMoWangBuffResp, with the XianRen state at tag 2 in place of the MoWang
// state.
struct XianRenBuffResp : plat::proto::Record {
  NIMBLY_RECORD(XianRenBuffResp);
  bool success = false;
  std::shared_ptr<XianRenResp> xianRenResp;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields = Fields(PBF(1, success), PBF(2, xianRenResp), PBF(3, playerInfo));
};

// Has no reply type of its own: the answer arrives as a XianRenBattleEndResp, so a sweep's result
// can be handled by the code that handles a fight's.
struct XianRenSaoDangReq : plat::proto::Record {
  NIMBLY_RECORD(XianRenSaoDangReq);
  int32_t levelId = 0;
  static constexpr auto kFields = Fields(PBF(1, levelId));
};
