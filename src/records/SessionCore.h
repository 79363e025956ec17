#pragma once
// The player records, the server-sent limits and the small records the session holder keeps.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Generals.h"
#include "records/MailTasks.h"
#include "records/TimedModes.h"

struct NimblyPlayerWuJiangInfo;
struct NimblyWiseSkillData;
struct GradeInfo;
struct NimblyFreePowerTime;
struct NimblyPlayerInfo;
struct NimblyPlayerMailInfo;
struct NimblyRewardItem;
struct NimblyDestinyLvItem;
struct NimblyBuyCount;
struct NimblyDaGuanReward;
struct NimblyVIPLevelInfo;
struct NimblyPassReward;
struct NimblyDestiny;
struct HorseTalentLockInfo;
struct BuySaodangCountCost;
struct RankNeedScore;
struct BuyConsumeGoodInfo;
struct HorseTalentShowInfo;
struct BuyCountLimit;
struct NimblyPlayerBaseInfo;
struct NimblyRankPlayerDetailResp;
struct NimblyLoadTimeResp;
struct NimblySetNicknameRequest;
struct ServerAccept;
struct GradeFightDicInfo;
struct NimblyFriendRecord;
struct NimblySysInfo;

// The signed-in player: level, VIP, currencies, stamina and skill points.
struct NimblyPlayerInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyPlayerInfo);
  std::string playerId;  // the player's id; the login window also writes it directly after login
  std::string nickName;  // display name
  int32_t VipLevel = 0;  // VIP level
  int32_t currentMoney = 0;  // amount recharged towards the VIP levels
  int32_t nextVipNeedMoney = 0;  // amount needed for the next VIP level
  int32_t Exp = 0;  // experience within the current level
  int32_t NextExp = 0;  // experience needed for the next level; the player windows show Exp / NextExp
  int32_t Level = 0;  // player level; every unlock gate compares it
  int32_t gold = 0;  // premium currency (store currency code "yuanbao")
  int64_t silver = 0;  // common currency
  int32_t power = 0;  // stamina
  int32_t Status = 0;  // status number sent by the server
  int32_t maxPower = 0;  // stamina ceiling of regeneration
  int32_t popularity = 0;  // store currency "gcbz"
  int32_t honor = 0;  // store currency "jjc"
  int32_t moneyWZ = 0;  // store currency "wz"
  std::string headTexture;  // name of the player's head picture
  int32_t skillNum = 0;  // skill points
  int32_t maxSkillNum = 0;  // skill-point ceiling of regeneration
  int32_t skillNumRecoverTime = 0;  // seconds for one skill point; the countdown restarts at this value
  int32_t resetSkillNumMoney = 0;  // gold price of refilling the skill points
  int32_t jt = 0;  // store currency used by every store code without a currency of its own
  int32_t todaySpendGold = 0;  // gold spent today; the spend-gold activity compares it
  bool guoGuanRewarded = false;  // whether the GuoGuan reward has been taken; the GuoGuan hint shows while it is false
  int32_t hb = 0;  // store currency "hb"
  int32_t jg = 0;  // store currency "jg"
  int32_t zl = 0;  // store currency "zlzy" (conquest); the conquest reward adds to it locally
  int32_t zj = 0;  // store currency "zj"
  int32_t jf = 0;  // store currency "jf"
  int32_t hc = 0;  // store currency "hc"
  int32_t changenamePrice = 0;  // gold price of renaming the player
  int32_t sjbs = 0;  // store currency "sjbs"
  static constexpr auto kFields = Fields(
      PBF(1, playerId), PBF(2, nickName), PBF(3, VipLevel), PBF(4, currentMoney), PBF(5, nextVipNeedMoney),
      PBF(6, Exp), PBF(7, NextExp), PBF(8, Level), PBF(9, gold), PBF(10, silver), PBF(11, power),
      PBF(12, Status), PBF(13, maxPower), PBF(14, popularity), PBF(15, honor), PBF(16, moneyWZ),
      PBF(17, headTexture), PBF(18, skillNum), PBF(19, maxSkillNum), PBF(20, skillNumRecoverTime),
      PBF(21, resetSkillNumMoney), PBF(22, jt), PBF(23, todaySpendGold), PBF(24, guoGuanRewarded), PBF(25, hb),
      PBF(26, jg), PBF(27, zl), PBF(28, zj), PBF(29, jf), PBF(30, hc), PBF(31, changenamePrice), PBF(32, sjbs));

  // Nothing happens when info is absent.
  void CopyFrom(const std::shared_ptr<NimblyPlayerInfo>& info);
};

// Another player's public summary (ranks, arenas, friends, chat, legions).
struct NimblyPlayerBaseInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyPlayerBaseInfo);
  std::string playerID;  // the other player's id
  std::string playerName;  // display name
  std::string headTexture;  // head picture name
  int32_t level = 0;  // player level
  int32_t fight = 0;  // fight value as the server reports it
  // The player's shown generals, each with its own fight.
  std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>> wuJiangs;
  int32_t vipLevel = 0;  // VIP level
  std::string armyName;  // name of the player's army
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseskillDatas;  // wise-skill states
  std::string bossID;  // boss of the player's formation
  static constexpr auto kFields = Fields(
      PBF(1, playerID), PBF(2, playerName), PBF(3, headTexture), PBF(4, level), PBF(5, fight),
      PBF(6, wuJiangs), PBF(7, vipLevel), PBF(8, armyName), PBF(9, wiseskillDatas), PBF(10, bossID));

  // The sum of the shown generals' fight values, in 64 bits; the member fight does not enter it.
  int64_t GetFight() const;
  // Takes the shown generals, the army name and the wise skills of a rank detail reply.
  void UpdatePlayerInfo(const NimblyRankPlayerDetailResp& detail);
};

// One shown general of another player.
struct NimblyPlayerWuJiangInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyPlayerWuJiangInfo);
  std::string wuJiangName;  // the general's name (row key of the general tables)
  int32_t weaponHandType = 0;  // how the model holds its weapon
  std::string weaponModelName;  // the weapon model
  std::string weaponAssistName;  // the second (assist) weapon model
  int32_t star = 0;  // star count
  int32_t level = 0;  // the general's level
  int32_t breakLevel = 0;  // break-through level (colour of the name)
  int32_t fight = 0;  // the general's fight value
  float height = 0;  // the model's height
  bool isAwake = false;  // the general is awakened
  std::vector<std::shared_ptr<GradeInfo>> fightGrades;  // grade entries: type (int) and percent (float)
  static constexpr auto kFields = Fields(
      PBF(1, wuJiangName), PBF(2, weaponHandType), PBF(3, weaponModelName), PBF(4, weaponAssistName),
      PBF(5, star), PBF(6, level), PBF(7, breakLevel), PBF(8, fight), PBF(9, height), PBF(10, isAwake),
      PBF(11, fightGrades));
};

// The detail of a ranked player: shown generals, army and wise skills.
struct NimblyRankPlayerDetailResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRankPlayerDetailResp);
  std::vector<std::shared_ptr<NimblyPlayerWuJiangInfo>> wuJiangs;
  std::string armyName;
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseskillDatas;
  static constexpr auto kFields = Fields(PBF(1, wuJiangs), PBF(2, armyName), PBF(3, wiseskillDatas));
};

// The server's time record: the daily refresh, draw and activity countdowns, the clock and the player.
struct NimblyLoadTimeResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLoadTimeResp);
  int64_t refreshTime = 0;  // milliseconds until the next daily refresh of the server
  int64_t nextFreeTime = 0;  // milliseconds until the next free gold draw
  int64_t nextSilverFreeTime = 0;  // milliseconds until the next free silver draw
  int64_t payGiftStartTime = 0;  // milliseconds until the pay-gift activity opens
  int64_t payGiftEndTime = 0;  // milliseconds until it closes
  int32_t dayTime = 0;  // time value in milliseconds kept with the mails
  // Free-stamina claim windows: id, received, startTime, endTime, freePowerType.
  std::vector<std::shared_ptr<NimblyFreePowerTime>> freePowerTimes;
  std::shared_ptr<NimblyPlayerInfo> playerInfo;  // fresh player record
  bool hasMail = false;  // whether mails carries mails to merge
  std::shared_ptr<NimblyPlayerMailInfo> mails;  // mails
  int64_t lookForGiftStartTime = 0;  // draw-gift activity opens in
  int64_t lookForGiftEndTime = 0;  // draw-gift activity closes in
  int64_t payDayGiftStartTime = 0;  // pay-day activity opens in
  int64_t payDayGiftEndTime = 0;  // pay-day activity closes in
  int64_t dailyPayGiftStartTime = 0;  // daily-pay activity opens in
  int64_t dailyPayGiftEndTime = 0;  // daily-pay activity closes in
  int64_t spendGoldGiftStartTime = 0;  // spend-gold activity opens in
  int64_t spendGoldGiftEndTime = 0;  // spend-gold activity closes in
  int64_t huntSoulGiftStartTime = 0;  // hunt-soul gift activity opens in
  int64_t huntSoulGiftEndTime = 0;  // hunt-soul gift activity closes in
  int64_t secretStoreStartTime = 0;  // secret store opens in
  int64_t secretStoreEndTime = 0;  // secret store closes in
  int64_t serverTime = 0;  // the server's clock in milliseconds
  int32_t monthCardPersonCount = 0;  // number of month-card buyers
  static constexpr auto kFields = Fields(
      PBF(1, refreshTime), PBF(2, nextFreeTime), PBF(3, nextSilverFreeTime), PBF(4, payGiftStartTime),
      PBF(5, payGiftEndTime), PBF(6, dayTime), PBF(7, freePowerTimes), PBF(8, playerInfo), PBF(9, hasMail),
      PBF(10, mails), PBF(11, lookForGiftStartTime), PBF(12, lookForGiftEndTime), PBF(13, payDayGiftStartTime),
      PBF(14, payDayGiftEndTime), PBF(15, dailyPayGiftStartTime), PBF(16, dailyPayGiftEndTime),
      PBF(17, spendGoldGiftStartTime), PBF(18, spendGoldGiftEndTime), PBF(19, huntSoulGiftStartTime),
      PBF(20, huntSoulGiftEndTime), PBF(21, secretStoreStartTime), PBF(22, secretStoreEndTime),
      PBF(23, serverTime), PBF(24, monthCardPersonCount));
};

// The request that confirms a new player's nickname.
struct NimblySetNicknameRequest : plat::proto::Record {
  NIMBLY_RECORD(NimblySetNicknameRequest);
  std::string nickname;
  std::string channel;
  std::string sub_channel;
  std::string plat;
  std::string udid;
  std::string imei;
  std::string androidid;
  static constexpr auto kFields = Fields(
      PBF(1, nickname), PBF(2, channel), PBF(3, sub_channel), PBF(4, plat), PBF(5, udid), PBF(6, imei),
      PBF(7, androidid));
};

// The one-text request that commands without a record of their own send.
struct ServerAccept : plat::proto::Record {
  NIMBLY_RECORD(ServerAccept);
  std::string accStr;  // one argument (empty when the command needs none)
  static constexpr auto kFields = Fields(PBF(1, accStr));
};

// The reward for passing one campaign stage.
struct NimblyPassReward : plat::proto::Record {
  NIMBLY_RECORD(NimblyPassReward);
  int32_t levelId = 0;  // campaign stage id (same numbering as CurrentLevelId)
  bool isSpecial = false;
  // Null on construction, not an empty list.
  std::optional<std::vector<std::shared_ptr<NimblyRewardItem>>> rewardItems;
  static constexpr auto kFields = Fields(PBF(1, levelId), PBF(2, isSpecial), PBF(3, rewardItems));
};

// One reward: an item name (kind prefix and key) and a count.
struct NimblyRewardItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardItem);
  std::string itemName;  // item name (kind prefix + key, or an item-table key)
  int32_t count = 0;  // how many
  static constexpr auto kFields = Fields(PBF(1, itemName), PBF(2, count));
};

// The daily allowances of one VIP level.
struct NimblyVIPLevelInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyVIPLevelInfo);
  int32_t vip = 0;  // the VIP level of the row
  int32_t payMoney = 0;  // amount paid that the level requires; no reader
  int32_t pvpCount = 0;  // no reader (the ladder's purchase allowance is pvpCount of NimblyBuyCount)
  int32_t alwaysAttackCount = 0;  // daily tries of endless attack
  int32_t tongTianCount = 0;  // daily tries of the TongTian tower
  int32_t vipFightSoulNum = 0;  // how many fight souls the player may hold
  int32_t legionHuntCount = 0;  // no reader
  static constexpr auto kFields = Fields(
      PBF(1, vip), PBF(2, payMoney), PBF(3, pvpCount), PBF(4, alwaysAttackCount), PBF(5, tongTianCount),
      PBF(6, vipFightSoulNum), PBF(7, legionHuntCount));
};

// How many purchases of each kind one VIP level allows per day.
struct NimblyBuyCount : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuyCount);
  int32_t vip = 0;  // the VIP level of the row
  int32_t silverCount = 0;  // silver purchases per day
  int32_t pvpCount = 0;
  int32_t pveCount = 0;  // stamina purchases per day
  int32_t pveGuanQiaCount = 0;
  int32_t liezhuanGuanQiaCount = 0;
  int32_t alwaysAttackCount = 0;
  int32_t freeFillSignCount = 0;
  int32_t wangZheCount = 0;
  int32_t bookTechCount = 0;
  int32_t tavernTalkCount = 0;
  int32_t chlidPosCount = 0;
  int32_t bookTrainCount = 0;
  int32_t apprenticeCount = 0;
  static constexpr auto kFields = Fields(
      PBF(1, vip), PBF(2, silverCount), PBF(3, pvpCount), PBF(4, pveCount), PBF(5, pveGuanQiaCount),
      PBF(6, liezhuanGuanQiaCount), PBF(7, alwaysAttackCount), PBF(8, freeFillSignCount), PBF(9, wangZheCount),
      PBF(10, bookTechCount), PBF(11, tavernTalkCount), PBF(12, chlidPosCount), PBF(13, bookTrainCount),
      PBF(14, apprenticeCount));
};

// The price row of one counted purchase.
struct BuyCountLimit : plat::proto::Record {
  NIMBLY_RECORD(BuyCountLimit);
  int32_t type = 0;  // the purchase kind (its values are agreed with the features that use it)
  int32_t buyCount = 0;  // the purchase the row prices
  int32_t needGold = 0;  // gold price of that purchase
  int32_t needVipLevel = 0;  // VIP level needed for that purchase
  int32_t needLevel = 0;  // player level needed for that purchase
  static constexpr auto kFields = Fields(
      PBF(1, type), PBF(2, buyCount), PBF(3, needGold), PBF(4, needVipLevel), PBF(5, needLevel));

  // The row prices exactly this purchase (the level itself is compared by the caller).
  bool CheckLevelEnough(int32_t count) const;
  // The row suits a purchase count: its buyCount is at least the count and the VIP level is enough.
  bool IsAdatpeForBuyCount(int32_t count, int32_t playerVipLevel) const;
  // The row is exactly this purchase and the VIP level is enough.
  bool IsAdatpeOnceBuyCount(int32_t count, int32_t playerVipLevel) const;
};

// The gold cost of buying sweep counts.
struct BuySaodangCountCost : plat::proto::Record {
  NIMBLY_RECORD(BuySaodangCountCost);
  int32_t hasbuyCount = 0;
  int32_t num = 0;
  int32_t needCostGold = 0;
  static constexpr auto kFields = Fields(PBF(1, hasbuyCount), PBF(2, num), PBF(3, needCostGold));
};

// A consumable good on sale.
struct BuyConsumeGoodInfo : plat::proto::Record {
  NIMBLY_RECORD(BuyConsumeGoodInfo);
  std::string itemId;
  int32_t itemPrice = 0;  // gold per unit
  int32_t itemMaxBuyCount = 0;  // most units per purchase
  static constexpr auto kFields = Fields(PBF(1, itemId), PBF(2, itemPrice), PBF(3, itemMaxBuyCount));
};

// The costs for one number of locked horse talents.
struct HorseTalentLockInfo : plat::proto::Record {
  NIMBLY_RECORD(HorseTalentLockInfo);
  int32_t lockNum = 0;  // number of locked talent slots this row prices; also the lock limit of its VIP tier
  int32_t refreshCost = 0;
  int32_t lockCost = 0;  // gold added to each refresh when exactly lockNum slots are locked
  int32_t VIPLimit = 0;  // VIP level from which this row's lock count is allowed
  static constexpr auto kFields = Fields(PBF(1, lockNum), PBF(2, refreshCost), PBF(3, lockCost), PBF(4, VIPLimit));
};

// A shown horse talent.
struct HorseTalentShowInfo : plat::proto::Record {
  NIMBLY_RECORD(HorseTalentShowInfo);
  int32_t talentId = 0;
  std::string talentName;
  std::string attribute;
  int32_t talentLevel = 0;
  static constexpr auto kFields = Fields(
      PBF(1, talentId), PBF(2, talentName), PBF(3, attribute), PBF(4, talentLevel));
};

// A destiny (fate bond) between generals.
struct NimblyDestiny : plat::proto::Record {
  NIMBLY_RECORD(NimblyDestiny);
  int32_t id = 0;
  std::shared_ptr<NimblyDestinyLvItem> currentdestinyLv;
  std::shared_ptr<NimblyDestinyLvItem> nextdestinyLv;  // absent at the top level
  std::vector<std::string> wuJiangs;
  std::string wuJiang;
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, currentdestinyLv), PBF(3, nextdestinyLv), PBF(4, wuJiangs), PBF(5, wuJiang));
};

// One level of a destiny with its bonuses.
struct NimblyDestinyLvItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyDestinyLvItem);
  int32_t lv = 0;
  int32_t hurt = 0;  // attack percent
  int32_t life = 0;  // life percent
  int32_t crit = 0;
  int32_t defCrit = 0;
  int32_t fight = 0;  // fight percent
  std::string name;
  static constexpr auto kFields = Fields(
      PBF(1, lv), PBF(2, hurt), PBF(3, life), PBF(4, crit), PBF(5, defCrit), PBF(6, fight), PBF(7, name));
};

// The lowest score that enters an activity ranking.
struct RankNeedScore : plat::proto::Record {
  NIMBLY_RECORD(RankNeedScore);
  int32_t rankType = 0;  // 2 dice board, 3 roulette
  int32_t needScore = 0;
  static constexpr auto kFields = Fields(PBF(1, rankType), PBF(2, needScore));
};

// The star reward box of one campaign chapter.
struct NimblyDaGuanReward : plat::proto::Record {
  NIMBLY_RECORD(NimblyDaGuanReward);
  int32_t id = 0;  // chapter id
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  int32_t star = 0;  // star threshold
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, rewardItems), PBF(3, star));
};

// One range of the fight grade letters.
struct GradeFightDicInfo : plat::proto::Record {
  NIMBLY_RECORD(GradeFightDicInfo);
  std::string grade;
  float start = 0;
  float end = 0;
  static constexpr auto kFields = Fields(PBF(1, grade), PBF(2, start), PBF(3, end));
};

// One friend.
struct NimblyFriendRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyFriendRecord);
  std::string playerId;  // the friend's player id
  std::string nickName;  // display name
  std::string headTexture;  // item name of the head picture
  int32_t level = 0;  // player level
  int32_t vipLevel = 0;  // VIP level, 0 for none
  int32_t fight = 0;  // fight value
  bool hasPower = false;  // the friend has sent power that the player has not claimed yet
  bool canReward = false;  // the player may still send power to this friend
  std::string loginTime;  // last login, shown as the server formats it
  bool hasChat = false;  // a private message from this friend is waiting (the row's dot)
  static constexpr auto kFields = Fields(
      PBF(1, playerId), PBF(2, nickName), PBF(3, headTexture), PBF(4, level), PBF(5, vipLevel), PBF(6, fight),
      PBF(7, hasPower), PBF(8, canReward), PBF(9, loginTime), PBF(10, hasChat));
  // The client's own marks, never on the wire: a record from a reply has both false, and a copy
  // from a reply leaves them as they were.
  bool selected = false;  // this friend's private chat is open
  bool deleted = false;  // this friend was chosen for deletion
  bool isSelected() const { return selected; }
  void isSelected(bool on) { selected = on; }
  bool isDeleted() const { return deleted; }
  void isDeleted(bool on) { deleted = on; }
};

// The server-sent limits and feature unlock levels of the zone.
struct NimblySysInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblySysInfo);
  int32_t maxVipLevel = 0;
  int32_t pveLevel = 0;
  int32_t equipupLevel = 0;
  int32_t weaponupLevel = 0;
  int32_t unlockLiezhuanLevel = 0;
  int32_t starupLevel = 0;
  int32_t unlockPvpLadderLevel = 0;
  int32_t unlockLilianLevel = 0;
  int32_t skillupLevel = 0;
  int32_t levelupLevel = 0;
  int32_t cashcowLevel = 0;
  int32_t lookForLevel = 0;
  int32_t wujiangDetailLevel = 0;
  int32_t huodongLevel = 0;
  int32_t zhaoxiangLevel = 0;
  int32_t dailyTaskLevel = 0;
  int32_t maxWuJiangLevel = 0;
  int32_t maxWuJiangStar = 0;
  int32_t maxEquipStar = 0;
  int32_t maxEquipLevel = 0;
  int32_t maxSkillBreakLevel = 0;
  int32_t otherLevel = 0;
  std::vector<std::shared_ptr<NimblyBuyCount>> buyCountList;
  int32_t unlockFightSoulLevel = 0;
  int32_t fightSoul0Level = 0;
  int32_t fightSoul1Level = 0;
  int32_t fightSoul2Level = 0;
  int32_t fightSoul3Level = 0;
  int32_t fightSoul4Level = 0;
  int32_t fightSoulMaxLevel = 0;
  int32_t maxFightSoulNum = 0;  // no reader
  int32_t unLockQunXiongLevel = 0;
  int32_t unlockMoWangLevel = 0;
  int32_t unLockHuBaoLevel = 0;
  int32_t unlockTongTianLevel = 0;
  int32_t unlockWangZheLevel = 0;
  std::vector<std::shared_ptr<NimblyDaGuanReward>> daGuanRewards;
  std::vector<std::shared_ptr<NimblyVIPLevelInfo>> vipLevelInfos;
  int32_t saodanglingPrice = 0;  // no reader
  int32_t saodanglingMaxBuyCount = 0;  // no reader
  int32_t unlockJiangliLevel = 0;
  int32_t unlockSkill0 = 0;
  int32_t unlockSkill1 = 0;
  int32_t unlockSkill2 = 0;
  int32_t maxKillLevel = 0;
  int32_t unlockXianRenLevel = 0;
  int32_t unlockRankLevel = 0;
  int32_t unlockKillLevel = 0;
  int32_t pveLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t equipupLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t weaponupLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockLiezhuanLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t starupLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockPvpLadderLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockLilianLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t skillupLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t levelupLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t cashcowLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t lookForLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t wujiangDetailLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t huodongLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t zhaoxiangLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t dailyTaskLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t otherLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockFightSoulLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unLockQunXiongLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockMoWangLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockXianRenLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockRankLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unLockHuBaoLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockTongTianLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockWangZheLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockJiangliLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockKillLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t saodangVIPLevel = 0;
  int32_t maxSkillLevel = 0;
  int32_t unlockExploreLevel = 0;
  int32_t unlockExploreLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t mainHuoDongLevel = 0;
  int32_t unlockJTLevel = 0;
  int32_t unlockJTLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockChat = 0;
  std::vector<std::shared_ptr<NimblyPassReward>> passRewards;
  int32_t unlockGuoGuan = 0;
  int32_t unlockCrossPVP = 0;
  int32_t unlockHorseLevel = 0;
  int32_t unlockHorseLevelId = 0;  // stage id of the gate
  int32_t unlockLegionBossLevel = 0;
  int32_t unlockBookTechLevel = 0;
  int32_t unlockExclusiveForgeLevel = 0;
  int32_t unlockMeleeLevel = 0;
  std::vector<std::string> showWuJiangs;
  int32_t unlockWiseskillLevel = 0;
  int32_t unlockWiseskillLevelId = 0;  // stage id of the gate
  std::vector<std::shared_ptr<NimblyDestiny>> destinyItems;
  int32_t unlockconquerLevel = 0;
  int32_t unlockconquerLevelId = 0;  // stage id of the gate
  int32_t zlzyWuJiangMaxTitle = 0;
  int32_t zlzyCityMaxLevel = 0;
  int32_t unlockFriendLevel = 0;
  int32_t unlockSwornLevel = 0;
  int32_t unlockSwornLevelId = -1;  // stage id of the gate; -1 means no requirement
  int32_t unlockBaGuaLevel = 0;
  int32_t unlockBaGuaLevelId = 0;  // stage id of the gate
  int32_t unlockTalentHorseLevel = 0;
  std::vector<std::shared_ptr<HorseTalentLockInfo>> horseLockInfos;
  int32_t destinyMaxLevel = 0;
  std::vector<std::shared_ptr<BuySaodangCountCost>> saodangCost;
  int32_t unlockFastSaoDangLevel = 0;  // no reader
  int32_t unlockFastSaoDangVIPLv = 0;  // no reader
  std::vector<std::shared_ptr<RankNeedScore>> rankNeedScoreList;
  int32_t unlockTalentPlayerLevel = 0;
  int32_t unlockSkipBtnLevel = 0;
  bool showLeiJiLogin = false;
  std::string inheritItemId;
  std::vector<int32_t> wuJiangInheritCostArr;
  int32_t unlockWujiangInhertVIPLv = 0;
  int32_t unlockWujiangInhertLevel = 0;
  int32_t unlockWujiangInhertLevelId = 0;  // stage id of the gate
  std::vector<int32_t> vipLimitShow;
  int32_t unLockOptimize = 0;
  int32_t showRechargeBattleLose = 0;
  std::vector<std::shared_ptr<BuyConsumeGoodInfo>> consumeGoodInfos;
  int32_t unLockFactionSkill = 0;
  int32_t unlockTherionBossLevel = 0;
  int32_t unlockWorldBossLevel = 0;  // no reader
  float searchFightLimit = 0;
  int32_t hostingFightLimitLevel = 0;
  float searchOppWaitTime = 0;
  int32_t crossPvpSearchCount = 0;  // no reader
  int32_t unLockMagicWeaponLevel = 0;
  int32_t unLockMagicWeaponLevelId = 0;  // stage id of the gate
  int32_t unLockWeaponDisplayLevel = 0;
  std::vector<std::shared_ptr<HorseTalentShowInfo>> horseTalentShowInfoList;  // empty list; no reader
  std::vector<std::shared_ptr<BuyCountLimit>> buyCountLimit;
  int32_t unlockCountryWarLevel = 0;
  static constexpr auto kFields = Fields(
      PBF(1, maxVipLevel), PBF(2, pveLevel), PBF(3, equipupLevel), PBF(4, weaponupLevel),
      PBF(5, unlockLiezhuanLevel), PBF(6, starupLevel), PBF(7, unlockPvpLadderLevel),
      PBF(8, unlockLilianLevel), PBF(9, skillupLevel), PBF(10, levelupLevel), PBF(11, cashcowLevel),
      PBF(12, lookForLevel), PBF(13, wujiangDetailLevel), PBF(14, huodongLevel), PBF(15, zhaoxiangLevel),
      PBF(16, dailyTaskLevel), PBF(17, maxWuJiangLevel), PBF(18, maxWuJiangStar), PBF(19, maxEquipStar),
      PBF(20, maxEquipLevel), PBF(21, maxSkillBreakLevel), PBF(22, otherLevel), PBF(23, buyCountList),
      PBF(24, unlockFightSoulLevel), PBF(25, fightSoul0Level), PBF(26, fightSoul1Level),
      PBF(27, fightSoul2Level), PBF(28, fightSoul3Level), PBF(29, fightSoul4Level), PBF(30, fightSoulMaxLevel),
      PBF(31, maxFightSoulNum), PBF(32, unLockQunXiongLevel), PBF(33, unlockMoWangLevel),
      PBF(34, unLockHuBaoLevel), PBF(35, unlockTongTianLevel), PBF(36, unlockWangZheLevel),
      PBF(37, daGuanRewards), PBF(38, vipLevelInfos), PBF(39, saodanglingPrice),
      PBF(40, saodanglingMaxBuyCount), PBF(41, unlockJiangliLevel), PBF(42, unlockSkill0),
      PBF(43, unlockSkill1), PBF(44, unlockSkill2), PBF(45, maxKillLevel), PBF(46, unlockXianRenLevel),
      PBF(47, unlockRankLevel), PBF(48, unlockKillLevel), PBF(49, pveLevelId), PBF(50, equipupLevelId),
      PBF(51, weaponupLevelId), PBF(52, unlockLiezhuanLevelId), PBF(53, starupLevelId),
      PBF(54, unlockPvpLadderLevelId), PBF(55, unlockLilianLevelId), PBF(56, skillupLevelId),
      PBF(57, levelupLevelId), PBF(58, cashcowLevelId), PBF(59, lookForLevelId), PBF(60, wujiangDetailLevelId),
      PBF(61, huodongLevelId), PBF(62, zhaoxiangLevelId), PBF(63, dailyTaskLevelId), PBF(64, otherLevelId),
      PBF(65, unlockFightSoulLevelId), PBF(66, unLockQunXiongLevelId), PBF(67, unlockMoWangLevelId),
      PBF(68, unlockXianRenLevelId), PBF(69, unlockRankLevelId), PBF(70, unLockHuBaoLevelId),
      PBF(71, unlockTongTianLevelId), PBF(72, unlockWangZheLevelId), PBF(73, unlockJiangliLevelId),
      PBF(74, unlockKillLevelId), PBF(75, saodangVIPLevel), PBF(76, maxSkillLevel),
      PBF(77, unlockExploreLevel), PBF(78, unlockExploreLevelId), PBF(79, mainHuoDongLevel),
      PBF(80, unlockJTLevel), PBF(81, unlockJTLevelId), PBF(82, unlockChat), PBF(83, passRewards),
      PBF(84, unlockGuoGuan), PBF(85, unlockCrossPVP), PBF(86, unlockHorseLevel), PBF(87, unlockHorseLevelId),
      PBF(88, unlockLegionBossLevel), PBF(89, unlockBookTechLevel), PBF(90, unlockExclusiveForgeLevel),
      PBF(91, unlockMeleeLevel), PBF(92, showWuJiangs), PBF(93, unlockWiseskillLevel),
      PBF(94, unlockWiseskillLevelId), PBF(95, destinyItems), PBF(96, unlockconquerLevel),
      PBF(97, unlockconquerLevelId), PBF(98, zlzyWuJiangMaxTitle), PBF(99, zlzyCityMaxLevel),
      PBF(100, unlockFriendLevel), PBF(101, unlockSwornLevel), PBF(102, unlockSwornLevelId),
      PBF(103, unlockBaGuaLevel), PBF(104, unlockBaGuaLevelId), PBF(105, unlockTalentHorseLevel),
      PBF(106, horseLockInfos), PBF(107, destinyMaxLevel), PBF(108, saodangCost),
      PBF(109, unlockFastSaoDangLevel), PBF(110, unlockFastSaoDangVIPLv), PBF(111, rankNeedScoreList),
      PBF(112, unlockTalentPlayerLevel), PBF(113, unlockSkipBtnLevel), PBF(114, showLeiJiLogin),
      PBF(115, inheritItemId), PBF(116, wuJiangInheritCostArr), PBF(117, unlockWujiangInhertVIPLv),
      PBF(118, unlockWujiangInhertLevel), PBF(119, unlockWujiangInhertLevelId), PBF(120, vipLimitShow),
      PBF(121, unLockOptimize), PBF(122, showRechargeBattleLose), PBF(123, consumeGoodInfos),
      PBF(124, unLockFactionSkill), PBF(125, unlockTherionBossLevel), PBF(126, unlockWorldBossLevel),
      PBF(127, searchFightLimit), PBF(128, hostingFightLimitLevel), PBF(129, searchOppWaitTime),
      PBF(130, crossPvpSearchCount), PBF(131, unLockMagicWeaponLevel), PBF(132, unLockMagicWeaponLevelId),
      PBF(133, unLockWeaponDisplayLevel), PBF(134, horseTalentShowInfoList), PBF(135, buyCountLimit),
      PBF(136, unlockCountryWarLevel));

  // The first pass-reward row of the given stage id (the holder's next pass-reward stage of a
  // difficulty), or null; "all received" when there is none.
  std::shared_ptr<NimblyPassReward> NextPassReward(int32_t nextPassRewardLevelId) const;
  bool PassRewardAllReceived(int32_t nextPassRewardLevelId) const;
  // The first row of the player's VIP level, or null.
  std::shared_ptr<NimblyBuyCount> CurrentVIPBuyCount(int32_t playerVipLevel) const;
  std::shared_ptr<NimblyVIPLevelInfo> CurrentVIPLevelInfo(int32_t playerVipLevel) const;
  // Counted purchases of a type, for the caller's current purchase count n.
  int32_t GetTodayCanBuyCount(int32_t type, int32_t n, int32_t playerVipLevel) const;
  int32_t GetTodayBuyCountMaxNeedGold(int32_t type, int32_t n, int32_t playerVipLevel) const;
  int32_t GetTodayBuyCountOnceGold(int32_t type, int32_t n, int32_t playerVipLevel) const;
  bool IsTodayBuyAllCount(int32_t type, int32_t n) const;
  // The first row of the type that prices exactly purchase n (the row whose needLevel the level
  // limit check compares), or null.
  std::shared_ptr<BuyCountLimit> BuyCountLevelLimitRow(int32_t type, int32_t n) const;
};
