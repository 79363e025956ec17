#pragma once
// The legion records: the legion as its members see it, the player's own standing in it, one
// member with his red packets, what "InitLegion" answers (the legion window's records for a member,
// the join list for a player without a legion), the join list's legions and details, the flags
// offered for choice, and the request and reply records of the legion's commands with their
// status numbers.
//
// Nested records and lists are null or empty in a new record unless a comment says otherwise; a
// reply that leaves one out keeps it so.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"

struct LevelInfo;
struct NimblyFormation;
struct NimblyLegionTech;
struct NimblyPlayerBaseInfo;
struct NimblyPlayerInfo;
struct NimblyRankPlayerInfo;
struct NimblyRewardItem;
struct NimblyRewardRecord;

// ===== roles, conditions, kinds =====

// The roles as they travel in memberType and duty; the shown name is the localised
// "legionMemberType_" followed by the role.
struct NimblyMemberType {
  static constexpr const char* DUTY_CHIEF = "Chief";
  static constexpr const char* DUTY_SUBCHIEF = "SubChief";
  static constexpr const char* DUTY_SOLDIER = "Soldier";
  static constexpr const char* kNameKeyPrefix = "legionMemberType_";
};

// Join conditions (addLegionCond, cond).
struct NimblyAddLegionCond {
  static constexpr int32_t cond_verification = 0;  // the legion approves each application
  static constexpr int32_t cond_any = 1;           // anyone joins at once
  static constexpr int32_t cond_nobody = 2;        // closed
};

// Donation kinds (donateType).
struct NimblyDonateType {
  static constexpr int32_t type_junior = 0;  // donate1SilverCount silver
  static constexpr int32_t type_middle = 1;  // donate2SilverCount silver
  static constexpr int32_t type_senior = 2;  // donate3GoldCount gold
};

// ===== the legion, its members, the player's standing =====

// The legion as its members see it. CopyFrom copies all 24 fields.
struct NimblyLegionInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionInfo);
  int32_t id = 0;  // the armyId of requests
  std::string name;
  std::string flag;  // a skill icon name: "ui_skill_" and a row key of the table "skill"
  int32_t member = 0;
  int32_t maxMember = 0;
  int32_t needLevel = 0;  // player level needed to join
  int32_t level = 0;
  int32_t maxLevel = 0;
  int32_t currentExp = 0;
  int32_t nextExp = 0;
  std::string declaration;
  bool hasApply = false;  // applications are waiting
  int32_t donate1SilverCount = 0;
  int32_t donate1Val = 0;
  int32_t donate2SilverCount = 0;
  int32_t donate2Val = 0;
  int32_t donate3GoldCount = 0;
  int32_t donate3Val = 0;
  bool hasSendMail = false;  // today's legion mail was sent
  int32_t addLegionCond = 0;  // NimblyAddLegionCond
  int32_t donate1Exp = 0;
  int32_t donate2Exp = 0;
  int32_t donate3Exp = 0;
  int32_t dailyLimitExp = 0;  // daily limit of donated experience
  static constexpr auto kFields =
      Fields(PBF(1, id), PBF(2, name), PBF(3, flag), PBF(4, member), PBF(5, maxMember), PBF(6, needLevel), PBF(7, level),
             PBF(8, maxLevel), PBF(9, currentExp), PBF(10, nextExp), PBF(11, declaration), PBF(12, hasApply),
             PBF(13, donate1SilverCount), PBF(14, donate1Val), PBF(15, donate2SilverCount), PBF(16, donate2Val),
             PBF(17, donate3GoldCount), PBF(18, donate3Val), PBF(19, hasSendMail), PBF(20, addLegionCond),
             PBF(21, donate1Exp), PBF(22, donate2Exp), PBF(23, donate3Exp), PBF(24, dailyLimitExp));
};

// The player's own standing in his legion: the features open to him, his role, today's donation
// and legion duels. CopyFrom copies all ten fields.
struct NimblySelfInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblySelfInfo);
  bool enableBattle = false;
  bool enableBoss = false;
  bool enableStore = false;
  bool enableDonate = false;
  bool enableTech = false;
  std::string memberType;  // NimblyMemberType
  bool hasDonate = false;  // donated today
  int32_t todayDonate = 0;
  int32_t todayBattleCount = 0;  // legion duels fought today
  int32_t maxBattleCount = 0;    // and allowed
  static constexpr auto kFields = Fields(PBF(1, enableBattle), PBF(2, enableBoss), PBF(3, enableStore), PBF(4, enableDonate),
                                         PBF(5, enableTech), PBF(6, memberType), PBF(7, hasDonate), PBF(8, todayDonate),
                                         PBF(9, todayBattleCount), PBF(10, maxBattleCount));
};

// One red packet a member offers.
struct NimblyPacket : plat::proto::Record {
  NIMBLY_RECORD(NimblyPacket);
  int32_t id = 0;
  static constexpr auto kFields = Fields(PBF(1, id));
};

// One member of the legion. Besides the wire fields, hasBattleCount (never on the wire): the player
// may still duel today, the same on every member (the legion window sets it from the player's own
// NimblySelfInfo). CopyFrom copies the nine wire fields, the packets as fresh copies of the other
// member's, and keeps hasBattleCount.
struct NimblyLegionMember : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionMember);
  std::string playerId;
  std::string nickName;
  int32_t level = 0;
  std::string memberType;  // NimblyMemberType
  std::string loginTime;   // last login, shown as sent
  std::string headTexture;
  std::vector<std::shared_ptr<NimblyPacket>> packets;  // the red packets still open
  int32_t todayDonate = 0;
  int32_t weekDonate = 0;
  bool hasBattleCount = false;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, nickName), PBF(3, level), PBF(4, memberType),
                                         PBF(5, loginTime), PBF(6, headTexture), PBF(7, packets, Refill),
                                         PBF(8, todayDonate), PBF(9, weekDonate));
};

// What the legion window opens with: the legion, the player's standing, the members and the
// player's own public summary (the home side of a duel).
struct NimblyInitLegionInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitLegionInfo);
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblySelfInfo> selfInfo;
  std::vector<std::shared_ptr<NimblyLegionMember>> members;
  std::shared_ptr<NimblyPlayerBaseInfo> myInfo;
  static constexpr auto kFields = Fields(PBF(1, legionInfo), PBF(2, selfInfo), PBF(3, members), PBF(4, myInfo));
};

// A row of the table "legionActivities" (never on the wire): the legion's activity entries.
struct NimblyLegionActivity {
  int32_t activityID = 0;  // 1 legion boss, 2 legion war, 3 legion hunting
  std::string activityName;
  int32_t activityStatus = 0;  // below 1: closed
  std::string Texture;  // the entry's picture (a texture asset)
};

// ===== the join list =====

// A legion in the join list. isApplied (never on the wire): the player has applied to it, set by
// checkIsApplied.
struct NimblyLegion : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegion);
  int32_t id = -1;
  std::string name;
  int32_t level = 0;
  int32_t member = 0;
  int32_t maxMember = 0;
  std::string cheifId;
  std::string cheifName;
  bool isApplied = false;
  // isApplied = whether id is among the ids of the legions the player has applied to.
  void checkIsApplied(const std::vector<int32_t>& appliedIds);
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, name), PBF(3, level), PBF(4, member), PBF(5, maxMember),
                                         PBF(6, cheifId), PBF(7, cheifName));
};

// A legion's detail before joining.
struct NimblyLegionDetail : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionDetail);
  std::shared_ptr<NimblyLegion> legion;
  int32_t needLevel = 0;
  int32_t cond = 0;  // NimblyAddLegionCond
  std::string flag;
  std::string declaration;
  static constexpr auto kFields = Fields(PBF(1, legion), PBF(2, needLevel), PBF(3, cond), PBF(4, flag), PBF(5, declaration));
};

// The player's application state in the join window. CopyFrom copies maxApplyCount and legionId
// and replaces the applied ids with the other record's; the name and the founding price stay.
struct NimblyAddLegionInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyAddLegionInfo);
  int32_t maxApplyCount = 0;  // legions the player may apply to at once
  std::vector<int32_t> appliedIds;
  int32_t legionId = 0;  // the legion the player now belongs to; below 1 when none
  std::string legionName;
  int32_t createMoney = 0;  // gold price of founding a legion
  static constexpr auto kFields = Fields(PBF(1, maxApplyCount), PBF(2, appliedIds), PBF(3, legionId),
                                         PBF(4, legionName, Never), PBF(5, createMoney, Never));
};

// The join list: the legions, the player's application state and the legion chosen at opening.
struct NimblyAddLegionResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAddLegionResp);
  std::vector<std::shared_ptr<NimblyLegion>> legions;
  std::shared_ptr<NimblyAddLegionInfo> legionInfo;
  std::shared_ptr<NimblyLegionDetail> detail;
  static constexpr auto kFields = Fields(PBF(1, legions), PBF(2, legionInfo), PBF(3, detail));
};

// A flag offered for choice (never on the wire): a sprite name of the table "skill" (column
// "iconFullName") and its atlas (column "atlasName" of the same row). Flags are held by
// shared_ptr and compare by identity.
struct NimblyLegionFlag {
  std::string name;
  std::string atlasName;
};

// ===== "InitLegion" and the membership query =====

// Reply of "InitLegion" (request ServerAccept): for a member the legion window's records, for a
// player without a legion the join list and the milliseconds before he may join again. A reply
// carries one side; the other stays null.
struct NimblyInitLegionResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitLegionResp);
  bool isLegion = false;
  std::shared_ptr<NimblyAddLegionResp> addLegion;
  std::shared_ptr<NimblyInitLegionInfo> legionInfo;
  int64_t remainingTime = 0;  // 0 or less: free to join
  static constexpr auto kFields = Fields(PBF(1, isLegion), PBF(2, addLegion), PBF(3, legionInfo), PBF(4, remainingTime));
};

struct IsInLegionResp : plat::proto::Record {
  NIMBLY_RECORD(IsInLegionResp);
  bool isInLegion = false;
  int32_t legionId = 0;
  static constexpr auto kFields = Fields(PBF(1, isInLegion), PBF(2, legionId));
};

// ===== the legion, join, create and donation windows' commands =====
// playerId in a request is the player's own id, armyId the legion id.

// "CreateLegion"; the declaration goes through the word filter.
struct NimblyCreateLegionReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyCreateLegionReq);
  std::string name;
  std::string flag;
  std::string decalaration;
  static constexpr auto kFields = Fields(PBF(1, name), PBF(2, flag), PBF(3, decalaration));
};
struct NimblyCreateLegionResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCreateLegionResp);
  int32_t status = 0;  // NimblyCreateLegionStatus
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t legionId = 0;  // the new legion
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, playerInfo), PBF(3, legionId));
};
struct NimblyCreateLegionStatus {
  static constexpr int32_t status_success = 0;
  static constexpr int32_t status_IsMember = 1;
  static constexpr int32_t status_sameName = 2;
};

// "legionDetail".
struct NimblyLegionDetailReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionDetailReq);
  int32_t legionId = 0;
  static constexpr auto kFields = Fields(PBF(1, legionId));
};
struct NimblyLegionDetailResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionDetailResp);
  std::shared_ptr<NimblyLegionDetail> detail;
  std::shared_ptr<NimblyAddLegionInfo> info;
  static constexpr auto kFields = Fields(PBF(1, detail), PBF(2, info));
};

// "addLegion" and "cancelAddLegion" (whose reply is a NimblyAddLegionInfo).
struct LegionAddReq : plat::proto::Record {
  NIMBLY_RECORD(LegionAddReq);
  int32_t legionId = 0;
  static constexpr auto kFields = Fields(PBF(1, legionId));
};
struct NimblyLegionAddResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionAddResp);
  std::shared_ptr<NimblyAddLegionInfo> info;
  int32_t status = 0;  // NimblyAddLegionStatus
  int32_t level = 0;   // the level the status text names
  static constexpr auto kFields = Fields(PBF(1, info), PBF(2, status), PBF(3, level));
};
struct NimblyAddLegionStatus {
  static constexpr int32_t status_success = 0;
  static constexpr int32_t status_WaitApproval = 1;
  static constexpr int32_t status_isFull = 2;
  static constexpr int32_t status_needLevel = 3;
  static constexpr int32_t status_Nobody = 4;
  static constexpr int32_t status_isMember = 5;
  static constexpr int32_t status_maxApplied = 6;
  static constexpr int32_t status_noLegion = 7;
};

// One line of the legion log: a day heading (empty content, date names the day) or an event with
// its time in date; both shown as sent.
struct NimblyLegionLogVal : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionLogVal);
  std::string date;
  std::string content;
  static constexpr auto kFields = Fields(PBF(1, date), PBF(2, content));
};

// "CheckLegionLog".
struct NimblyLegionLogReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionLogReq);
  std::string playerId;
  int32_t armyId = 0;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId));
};
struct NimblyLegionLogResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionLogResp);
  std::vector<std::shared_ptr<NimblyLegionLogVal>> logs;
  bool success = false;  // false when the player is no longer in the legion
  static constexpr auto kFields = Fields(PBF(1, logs), PBF(2, success));
};

// One application to the legion.
struct NimblyApplyRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyApplyRecord);
  std::string playerId;
  std::string nickName;
  int32_t level = 0;
  std::string headTexture;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, nickName), PBF(3, level), PBF(4, headTexture));
};

// "CheckLegionApply".
struct NimblyLegionApplyReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionApplyReq);
  std::string playerId;
  int32_t armyId = 0;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId));
};
struct NimblyLegionApplyResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionApplyResp);
  std::vector<std::shared_ptr<NimblyApplyRecord>> records;
  int32_t status = 0;
  static constexpr auto kFields = Fields(PBF(1, records), PBF(2, status));
};

// "ApprovalApply": the chief or a sub-chief accepts or refuses an application.
struct NimblyApprovalApplyReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyApprovalApplyReq);
  std::string cheifId;   // the approving player
  std::string playerId;  // the applicant
  int32_t armyId = 0;
  bool accept = false;
  static constexpr auto kFields = Fields(PBF(1, cheifId), PBF(2, playerId), PBF(3, armyId), PBF(4, accept));
};
struct NimblyApprovalApplyResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyApprovalApplyResp);
  int32_t status = 0;  // NimblyApplyStatus
  std::shared_ptr<NimblyLegionMember> member;  // the new member, when one joined
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, member));
};
struct NimblyApplyStatus {
  static constexpr int32_t Pass = 0;
  static constexpr int32_t NoAuthority = 1;
  static constexpr int32_t Joined = 2;
  static constexpr int32_t ApplyCanceled = 3;
  static constexpr int32_t Full = 4;
  static constexpr int32_t JoinedOther = 5;
  static constexpr int32_t Deny = 6;
  static constexpr int32_t NoSuchArmy = 7;
};

// "LegionBattle", a duel with a member.
struct NimblyLegionBattleReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionBattleReq);
  std::string oppId;  // the member's player id
  static constexpr auto kFields = Fields(PBF(1, oppId));
};
struct NimblyLegionBattleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionBattleResp);
  int32_t status = 0;  // NimblyLegionBattleStatus
  std::shared_ptr<NimblySelfInfo> selfInfo;  // with the new duel count
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  std::shared_ptr<LevelInfo> levelInfo;  // the battle set-up
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, selfInfo), PBF(3, playerInfo), PBF(4, levelInfo));
};
struct NimblyLegionBattleStatus {
  static constexpr int32_t status_success = 0;
  static constexpr int32_t status_NoCount = 1;  // no duel left today
  static constexpr int32_t status_NotInArmy = 2;
};

// "donate".
struct NimblyDonateReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDonateReq);
  std::string playerId;
  int32_t donateType = 0;  // NimblyDonateType
  int32_t armyId = 0;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, donateType), PBF(3, armyId));
};
struct NimblyDonateResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDonateResp);
  int32_t status = 0;  // NimblyDonateStatus
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  std::shared_ptr<NimblySelfInfo> selfInfo;
  std::shared_ptr<NimblyLegionMember> member;  // the player's own member entry
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  static constexpr auto kFields =
      Fields(PBF(1, status), PBF(2, legionInfo), PBF(3, selfInfo), PBF(4, member), PBF(5, playerInfo));
};
struct NimblyDonateStatus {
  static constexpr int32_t status_Success = 0;
  static constexpr int32_t status_Donated = 1;  // already donated today
  static constexpr int32_t status_NotInArmy = 2;
};

// ===== red packets =====

// "pickPacket": the player takes a share of a member's first red packet.
struct NimblyLegionPacketReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionPacketReq);
  std::string playerId;
  int32_t armyId = 0;
  std::string memberId;  // the member who offers the packet
  int32_t packetId = 0;  // the first of his packets
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId), PBF(3, memberId), PBF(4, packetId));
};
// Who took how much of a packet.
struct NimblyLegionPacketLog : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionPacketLog);
  std::string playerId;
  std::string nickName;
  int32_t gold = 0;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, nickName), PBF(3, gold));
};
struct NimblyLegionPacketResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionPacketResp);
  int32_t status = 0;  // NimblyLegionPacketStatus
  std::shared_ptr<NimblyLegionMember> member;  // the packet's owner afterwards; absent when he has left
  int32_t gold = 0;                            // the player's share
  int32_t pickedCount = 0;                     // shares taken so far
  int32_t allCount = 0;                        // shares of the packet
  std::vector<std::shared_ptr<NimblyLegionPacketLog>> logs;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;
  int32_t totalGold = 0;  // gold of the whole packet
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, member), PBF(3, gold), PBF(4, pickedCount),
                                         PBF(5, allCount), PBF(6, logs), PBF(7, playerInfo), PBF(8, totalGold));
};
struct NimblyLegionPacketStatus {
  static constexpr int32_t Status_Success = 0;
  static constexpr int32_t Status_PacketIsEmpty = 1;
  static constexpr int32_t Status_NotInArmy = 2;
  static constexpr int32_t Status_GotBefore = 3;
};

// ===== the legion's features =====

// One legion boss. Its state: active (isActive, it can be fought while leaveCount is above 0),
// waiting (not active, leaveTime above 0: milliseconds until it can be summoned again) or
// summonable (not active, leaveTime 0 or below). bossId names its general (icon, talent, model);
// bossId followed by the decimal level is its row of the table "legionboss".
struct NimblyLegionBossItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionBossItem);
  std::string bossId;
  int32_t level = 0;
  bool isActive = false;
  int64_t leaveTime = 0;
  int64_t totalLife = 0;
  int64_t leaveLife = 0;
  int32_t myRank = 0;  // the player's damage rank; below 1: not ranked
  int64_t myHurt = 0;  // the player's damage to this boss
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> players;  // the damage ranking; val is the damage
  std::vector<std::shared_ptr<NimblyRewardItem>> rewards;       // the rewards shown for the boss
  int32_t leaveCount = 0;  // fights left for the player
  int32_t totalCount = 0;  // fights allowed
  std::shared_ptr<NimblyFormation> formation;  // the player's formation for this boss
  // CopyFrom takes every field; the lists and the formation are taken over as they are (shared).
  static constexpr auto kFields = Fields(PBF(1, bossId), PBF(2, level), PBF(3, isActive), PBF(4, leaveTime),
                                         PBF(5, totalLife), PBF(6, leaveLife), PBF(7, myRank), PBF(8, myHurt),
                                         PBF(9, players), PBF(10, rewards), PBF(11, leaveCount), PBF(12, totalCount),
                                         PBF(13, formation));
};

// Reply of "InitLegionBoss" (request ServerAccept): the legion's bosses in the server's order and
// the reward bands by damage rank.
struct NimblyLegionBoss : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionBoss);
  std::vector<std::shared_ptr<NimblyLegionBossItem>> bosses;
  std::vector<std::shared_ptr<NimblyRewardRecord>> rankRewards;
  static constexpr auto kFields = Fields(PBF(1, bosses), PBF(2, rankRewards));
  // Copies the item into the first listed boss of its bossId; nothing for a null item or an id that
  // is not listed.
  void UpdateBossItem(const std::shared_ptr<NimblyLegionBossItem>& item);
};

// "ReloadLegionBossItem" (reply NimblyLegionBossItem): one boss as it stands now.
struct NimblyReloadLegionBossItemReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyReloadLegionBossItemReq);
  int32_t legionId = 0;
  std::string bossId;
  static constexpr auto kFields = Fields(PBF(1, legionId), PBF(2, bossId));
};

// "ActiveLegionBoss": a chief or sub-chief summons the boss.
struct NimblyActiveLegionBossReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyActiveLegionBossReq);
  int32_t legionId = 0;
  std::string bossId;
  static constexpr auto kFields = Fields(PBF(1, legionId), PBF(2, bossId));
};
// Its status is shown as "legionboss_summonstatus_" followed by the number; 3 closes the boss window.
struct NimblyActiveLegionBossResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyActiveLegionBossResp);
  int32_t status = 0;
  std::shared_ptr<NimblyLegionBossItem> legionBossItem;  // the boss afterwards
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, legionBossItem));
};
struct NimblyActiveLegionBossStatus {
  static constexpr int32_t CloseWindow = 3;   // the window closes once the warning is confirmed
  static constexpr int32_t NoAuthority = 5;   // shown to a member who is neither chief nor sub-chief
};

// Reply of "InitLegionTech" (request ServerAccept): the legion's technologies.
struct NimblyLegionTechResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLegionTechResp);
  std::vector<std::shared_ptr<NimblyLegionTech>> techs;  // empty when new
  static constexpr auto kFields = Fields(PBF(1, techs));

  // The entry of tech's type takes all of tech's fields (it keeps its identity, so a holder of the
  // entry sees the change); tech is appended when no entry has its type. A null changes nothing.
  void UpdateTech(const std::shared_ptr<NimblyLegionTech>& tech);
};

// The currency of a legion research.
struct NimblyLegionResearchType {
  static constexpr int32_t Contribution = 0;  // the player's legion contribution (jt)
  static constexpr int32_t Gold = 1;
  static constexpr int32_t Token = 2;  // the bag item "item_xiaohao_lingpaiyanjiu"
};

// The status of a legion research; "legiontech_" + the number is its text.
struct NimblyLegionResearchStatus {
  static constexpr int32_t AddExp = 0;
  static constexpr int32_t LevelUp = 1;
  static constexpr int32_t NotInLegion = 2;
  static constexpr int32_t NoCount = 3;
  static constexpr int32_t LegionLevelTooLow = 4;
  static constexpr int32_t MaxTechLevel = 5;
  static constexpr int32_t CurrentLegionMaxTechLevel = 6;
  static constexpr int32_t MoneyNotEnough = 7;
};

// The legion technologies (row keys of table "legiontech").
struct NimblyLegionTechType {
  static constexpr const char* FrontLife = "frontlife";
  static constexpr const char* BackLife = "backlife";
  static constexpr const char* FrontHurt = "fronthurt";
  static constexpr const char* BackHurt = "backhurt";
  static constexpr const char* FrontHit = "fronthit";
  static constexpr const char* BackHit = "backhit";
  static constexpr const char* FrontDodge = "frontdodge";
  static constexpr const char* BackDodge = "backdodge";
  static constexpr const char* FrontCrit = "frontcrit";
  static constexpr const char* BackCrit = "backcrit";
  static constexpr const char* HuBao = "hubao";
  static constexpr const char* XianRen = "xianren";
};

// ===== the member actions =====

// "Appoint": hand over the chief role or appoint a sub-chief.
struct NimblyAppointReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyAppointReq);
  std::string playerId;  // the acting player
  int32_t armyId = 0;
  std::string memberId;
  std::string duty;  // "Chief" or "SubChief"
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId), PBF(3, memberId), PBF(4, duty));
};
struct NimblyAppointResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyAppointResp);
  int32_t status = 0;  // NimblyAppointStatus
  std::shared_ptr<NimblyLegionMember> member;
  std::string memberType;  // the acting player's role afterwards
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, member), PBF(3, memberType));
};
struct NimblyAppointStatus {
  static constexpr int32_t status_Success = 0;
  static constexpr int32_t status_NoAuthority = 1;
  static constexpr int32_t status_NoSuchMember = 2;
  static constexpr int32_t status_NoSuchArmy = 3;
  static constexpr int32_t status_MaxCount = 4;
};

// "Demote": a sub-chief back to soldier.
struct NimblyDemoteReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDemoteReq);
  std::string playerId;
  int32_t armyId = 0;
  std::string memberId;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId), PBF(3, memberId));
};
struct NimblyDemoteResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDemoteResp);
  int32_t status = 0;  // NimblyDemoteStatus
  std::shared_ptr<NimblyLegionMember> member;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, member));
};
struct NimblyDemoteStatus {
  static constexpr int32_t status_Success = 0;
  static constexpr int32_t status_NoSuchArmy = 1;
  static constexpr int32_t status_NoAutority = 2;
  static constexpr int32_t status_TargetIsNotSubChief = 3;
};

// "Dimiss": dismiss a member.
struct NimblyDimissReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyDimissReq);
  std::string playerId;
  int32_t armyId = 0;
  std::string memberId;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId), PBF(3, memberId));
};
struct NimblyDimissResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDimissResp);
  int32_t status = 0;  // NimblyDimissStatus
  static constexpr auto kFields = Fields(PBF(1, status));
};
struct NimblyDimissStatus {
  static constexpr int32_t status_Success = 0;
  static constexpr int32_t status_NoAuthority = 1;
  static constexpr int32_t status_TargetNotInTheArmy = 2;
  static constexpr int32_t status_NoSuchArmy = 3;
  static constexpr int32_t status_CanNotDismissTarget = 4;
};

// "quitLegion": leave the legion.
struct NimblyQuitReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyQuitReq);
  std::string playerId;
  int32_t armyId = 0;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId));
};
struct NimblyQuitResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyQuitResp);
  int32_t status = 0;  // NimblyQuitStatus
  static constexpr auto kFields = Fields(PBF(1, status));
};
struct NimblyQuitStatus {
  static constexpr int32_t status_Success = 0;
  static constexpr int32_t status_NotInTheArmy = 1;
  static constexpr int32_t status_NoSuchArmy = 2;
  static constexpr int32_t status_ChiefCanNotQuit = 3;
};

// ===== the settings and the declaration =====

// "legionSet": flag, join condition, required level and declaration at once.
struct LegionSetReq : plat::proto::Record {
  NIMBLY_RECORD(LegionSetReq);
  std::string playerId;
  int32_t armyId = 0;
  std::string flag;
  int32_t addCond = 0;
  int32_t needLevel = 0;
  std::string declaration;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId), PBF(3, flag), PBF(4, addCond),
                                         PBF(5, needLevel), PBF(6, declaration));
};
struct LegionSetResp : plat::proto::Record {
  NIMBLY_RECORD(LegionSetResp);
  int32_t status = 0;  // LegionSetStatus
  std::shared_ptr<NimblyLegionInfo> legion;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, legion));
};
struct LegionSetStatus {
  static constexpr int32_t status_success = 0;
  static constexpr int32_t status_NoArmy = 1;
  static constexpr int32_t status_NoAuth = 2;
};

// "ChangeDec": a new declaration alone.
struct NimblyChangeDecReq : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeDecReq);
  std::string playerId;
  int32_t armyId = 0;
  std::string decalaration;
  static constexpr auto kFields = Fields(PBF(1, playerId), PBF(2, armyId), PBF(3, decalaration));
};
struct NimblyChangeDecResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeDecResp);
  int32_t status = 0;  // NimblyLegionDecStatus
  std::shared_ptr<NimblyLegionInfo> legionInfo;
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, legionInfo));
};
struct NimblyLegionDecStatus {
  static constexpr int32_t status_success = 0;
  static constexpr int32_t status_NoArmy = 1;
  static constexpr int32_t status_NoAuth = 2;
};
