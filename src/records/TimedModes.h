#pragma once
// Timed modes and activities: bosses, arenas, mini-games, escort, exploration, conquest and the donation events.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

struct NimblyFormation;
struct NimblyRewardItem;
struct NimblyWangZheInfo;
struct NimblyRewardRecord;
struct NimblyRouletteItem;
struct NimblyBoxRewardItem;
struct NimblySingleRankResp;
struct NimblyRankPlayerInfo;
struct NimblyPlayerBaseInfo;
struct NimblyNimblyDiceItem;
struct NimblyExploreResp;
struct NimblyExploreItem;
struct NimblyEventResult;
struct NimblyHuBaoResp;
struct NimblyHuSongItem;
struct NimblyHuBaoItem;
struct NimblyState;
struct NimblyCity;
struct NimblyLimitBossTime;
struct NimblyFreePowerTime;
struct SnowManDonateReward;
struct SnowManRewardItem;
struct CaoChuanJieJianDonateReward;
struct CaoChuanJieJianRewardItem;
struct DaYanSanJunDonateReward;
struct DaYanSanJunRewardItem;
struct NimblyMoWangResp;
struct XianRenResp;
struct NimblyPVPInfo;
struct NimblyWangZhePB;
struct NimblyRouletteResp;
struct NimblyLimitWuJiangResp;
struct NimblyDiceResp;
struct NimblyInitExploreResp;
struct NimblyChangeExploreLevelIdResp;
struct NimblyInitHuBaoResp;
struct NimblyConquerConfigInfo;
struct NimblyZlzyAttribute;
struct NimblyLimitBossResp;
struct NimblyFreePowerResp;
struct NimblyCheckRewardResp;
struct SnowmanInitResp;
struct CaoChuanJieJianInitResp;
struct DaYanSanJunInitResp;

// The MoWang world-boss state.
struct NimblyMoWangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMoWangResp);
  NimblyMoWangResp();
  bool timesup = false;  // an opening window is open now
  int64_t startTime = 0;  // time until the first window opens; at or below 0 once it has opened
  int64_t endTime = 0;  // time until the first window closes
  int64_t checkOutTime = 0;  // time until the check-out of the ranking
  bool isunlocked = false;  // carried and copied; the windows of this mode do not read it
  int32_t myRank = 0;  // the player's place in the ranking
  int32_t leaveCount = 0;  // fights left
  int32_t totalCount = 0;  // fights in all
  std::shared_ptr<NimblyFormation> formation;  // the formation offered for the next fight (created by the constructor)
  int32_t buffType = 0;  // carried and copied; the windows of this mode do not read it
  double buffValue = 0;  // carried and copied; the windows of this mode do not read it
  int32_t attackLowerLimit = 0;  // lowest attack buff that a purchase can give
  int32_t attackHigherLimit = 0;  // highest attack buff
  int32_t attackMoney = 0;  // gold price of the attack buff
  int32_t lifeLowerLimit = 0;  // lowest life buff
  int32_t lifeHigherLimit = 0;  // highest life buff
  int32_t lifeMoney = 0;  // gold price of the life buff
  std::string startTimeStr;  // shown opening time of the first window
  std::string endTimeStr;  // shown closing time of the first window
  int64_t secondStartTime = 0;  // time until the second window opens
  int64_t secondEndTime = 0;  // time until the second window closes
  std::string secondStartTimeStr;  // shown opening time of the second window
  std::string secondEndTimeStr;  // shown closing time of the second window
  double buffValueLife = 0;  // the life buff in force; 0 when none
  double buffValueAttack = 0;  // the attack buff in force; 0 when none
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, startTime), PBF(3, endTime), PBF(4, checkOutTime), PBF(5, isunlocked),
      PBF(6, myRank), PBF(7, leaveCount), PBF(8, totalCount), PBF(9, formation, Into), PBF(10, buffType),
      PBF(11, buffValue), PBF(12, attackLowerLimit), PBF(13, attackHigherLimit), PBF(14, attackMoney),
      PBF(15, lifeLowerLimit), PBF(16, lifeHigherLimit), PBF(17, lifeMoney), PBF(18, startTimeStr),
      PBF(19, endTimeStr), PBF(20, secondStartTime), PBF(21, secondEndTime), PBF(22, secondStartTimeStr),
      PBF(23, secondEndTimeStr), PBF(24, buffValueLife), PBF(25, buffValueAttack));
};

// The XianRen event state.
struct XianRenResp : plat::proto::Record {
  NIMBLY_RECORD(XianRenResp);
  XianRenResp();
  bool timesup = false;  // the battle window is open now
  int64_t startTime = 0;  // time until the battle window opens; at or below 0 once it has opened
  int64_t endTime = 0;  // time until it closes
  int64_t checkOutTime = 0;  // carried and copied; not counted down, no window reads it
  bool isunlocked = false;  // carried and copied; no window reads it
  int32_t myRank = 0;  // the player's place in the ranking
  int32_t leaveCount = 0;  // fights and sweeps left
  int32_t totalCount = 0;  // fights and sweeps allowed
  std::shared_ptr<NimblyFormation> formation;  // the formation of the mode
  int32_t buffType = 0;  // the buff in force (EXianRenBuffType); carried and copied
  double buffValue = 0;  // its strength; carried and copied
  int32_t attackLowerLimit = 0;  // lowest attack buff a purchase can give
  int32_t attackHigherLimit = 0;  // highest attack buff
  int32_t attackMoney = 0;  // price of the attack buff
  int32_t lifeLowerLimit = 0;  // lowest life buff
  int32_t lifeHigherLimit = 0;  // highest life buff
  int32_t lifeMoney = 0;  // price of the life buff
  std::string startTimeStr;  // shown opening time
  std::string endTimeStr;  // shown closing time
  int32_t unlockLevelId = 0;  // the stage reached: stages with an id up to it are open
  int32_t currentLevelId = 0;  // carried and copied; no window reads it
  // Per stage, in stage order (index = stage id from 0), the player level the stage needs.
  std::vector<int32_t> unlockLevels;
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, startTime), PBF(3, endTime), PBF(4, checkOutTime), PBF(5, isunlocked),
      PBF(6, myRank), PBF(7, leaveCount), PBF(8, totalCount), PBF(9, formation, Into), PBF(10, buffType),
      PBF(11, buffValue), PBF(12, attackLowerLimit), PBF(13, attackHigherLimit), PBF(14, attackMoney),
      PBF(15, lifeLowerLimit), PBF(16, lifeHigherLimit), PBF(17, lifeMoney), PBF(18, startTimeStr),
      PBF(19, endTimeStr), PBF(20, unlockLevelId), PBF(21, currentLevelId), PBF(22, unlockLevels));
};

// A ranking reward band.
struct NimblyRewardRecord : plat::proto::Record {
  NIMBLY_RECORD(NimblyRewardRecord);
  int32_t minRank = 0;  // first place of the band (for the new-role reward race: a duration in minutes)
  int32_t maxRank = 0;  // last place of the band
  int32_t silver = 0;  // silver granted; 0 for none
  int32_t gold = 0;  // gold granted; 0 for none
  std::vector<std::shared_ptr<NimblyRewardItem>> items;  // further rewards, in display order
  static constexpr auto kFields = Fields(
      PBF(1, minRank), PBF(2, maxRank), PBF(3, silver), PBF(4, gold), PBF(5, items));
};

// The ladder arena state.
struct NimblyPVPInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyPVPInfo);
  NimblyPVPInfo();
  int32_t rank = 0;  // ladder rank; below 1 = not ranked
  int32_t leaveCount = 0;  // challenges left today
  int32_t totalCount = 0;  // challenges per day
  int32_t buyCount = 0;  // challenges bought today
  int32_t buyMoney = 0;  // gold price of buying one challenge
  // The player's ladder formation, shown in the ladder window and offered for each challenge.
  std::shared_ptr<NimblyFormation> formation;
  int64_t nextFightTime = 0;  // cooldown before the next challenge, in milliseconds; 0 or below = no cooldown
  int32_t resetCDMoney = 0;  // gold price of clearing the cooldown
  static constexpr auto kFields = Fields(
      PBF(1, rank), PBF(2, leaveCount), PBF(3, totalCount), PBF(4, buyCount), PBF(5, buyMoney),
      PBF(6, formation, Into), PBF(7, nextFightTime), PBF(8, resetCDMoney));
};

// The WangZhe arena state.
struct NimblyWangZhePB : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZhePB);
  NimblyWangZhePB();
  std::vector<std::shared_ptr<NimblyFormation>> formations;  // the player's three arena formations
  std::shared_ptr<NimblyWangZheInfo> info;  // counters
  std::vector<std::shared_ptr<NimblyRewardRecord>> records;  // reward bands by rank
  static constexpr auto kFields = Fields(PBF(1, formations, EachOrRefill), PBF(2, info, Into), PBF(3, records));

  // Equal counts: each formation copied in place; else emptied and refilled with copies.
  void CopyFormation(const std::vector<std::shared_ptr<NimblyFormation>>& list);
  // A new record copied from this one.
  std::shared_ptr<NimblyWangZhePB> Copied() const;
  // True when the first three formations exist and each names at least one general (a challenge
  // needs all three); a record with fewer than three formations answers false.
  bool allFormationed() const;
};

// The WangZhe arena counters.
struct NimblyWangZheInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyWangZheInfo);
  int32_t leaveCount = 0;  // challenges left
  int32_t totalCount = 0;  // challenges of the period (shown as "left/total")
  int32_t rank = 0;  // the player's arena rank; below 1 means unranked
  int32_t buyCount = 0;  // challenges bought so far
  int32_t buyMoney = 0;  // gold price of the next purchase
  int64_t nextFightTime = 0;  // milliseconds until the next challenge is allowed; 0 or less means none
  int32_t resetCDMoney = 0;  // gold price of clearing the wait
  static constexpr auto kFields = Fields(
      PBF(1, leaveCount), PBF(2, totalCount), PBF(3, rank), PBF(4, buyCount), PBF(5, buyMoney),
      PBF(6, nextFightTime), PBF(7, resetCDMoney));
};

// The roulette state.
struct NimblyRouletteResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyRouletteResp);
  bool timesup = false;  // event running (not read by the window)
  int64_t leaveTime = 0;  // milliseconds until the event ends
  std::string startTimeString;  // start text (not shown)
  std::string endTimeString;  // end text (not shown)
  bool isFree = false;  // the next single spin is free
  int64_t nextFreeTime = 0;  // milliseconds until the next free spin
  int32_t money = 0;  // gold price of one spin
  int32_t tenMoney = 0;  // gold price of ten spins
  int32_t refreshCount = 0;  // refreshes done (not shown)
  int32_t refreshMoney = 0;  // silver price of a paid refresh
  int64_t autoRefreshTime = 0;  // milliseconds until the automatic refresh
  std::string refreshTimeString;  // not shown
  int32_t rouletteCount = 0;  // the player's spin count; the boxes' thresholds are spin counts
  std::vector<std::shared_ptr<NimblyRouletteItem>> items;  // the twelve cells, in cell order
  std::vector<std::shared_ptr<NimblyBoxRewardItem>> rewards;  // the six count-reward boxes in the order of their views
  std::shared_ptr<NimblySingleRankResp> singleRankResp;  // the points ranking (list of NimblyRankPlayerInfo)
  int32_t myRank = 0;  // the player's rank; below 1 means not ranked
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, leaveTime), PBF(3, startTimeString), PBF(4, endTimeString), PBF(5, isFree),
      PBF(6, nextFreeTime), PBF(7, money), PBF(8, tenMoney), PBF(9, refreshCount), PBF(10, refreshMoney),
      PBF(11, autoRefreshTime), PBF(12, refreshTimeString), PBF(13, rouletteCount), PBF(14, items),
      PBF(15, rewards, AdoptWhenEmptyElseEach), PBF(16, singleRankResp), PBF(17, myRank));
};

// One roulette cell or spin result.
struct NimblyRouletteItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyRouletteItem);
  int32_t id = 0;
  std::string itemName;
  int32_t count = 0;
  bool isSenior = false;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, itemName), PBF(3, count), PBF(4, isSenior));
};

// A count reward box.
struct NimblyBoxRewardItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyBoxRewardItem);
  int32_t status = 0;  // 0 below the threshold, 1 claimable, any other value claimed
  int32_t count = 0;  // not shown by the box view
  int32_t needCount = 0;  // the threshold (spin count, draw count)
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the box's rewards
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, count), PBF(3, needCount), PBF(4, rewardItems));
};

// A points ranking.
struct NimblySingleRankResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySingleRankResp);
  std::vector<std::shared_ptr<NimblyRankPlayerInfo>> players;  // first place first
  static constexpr auto kFields = Fields(PBF(1, players));
};

// One row of a ranking.
struct NimblyRankPlayerInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyRankPlayerInfo);
  NimblyRankPlayerInfo();
  std::shared_ptr<NimblyPlayerBaseInfo> playerBaseInfo;
  int32_t rank = 0;
  int64_t val = 0;
  static constexpr auto kFields = Fields(PBF(1, playerBaseInfo), PBF(2, rank), PBF(3, val));
};

// The limited-general draw state.
struct NimblyLimitWuJiangResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLimitWuJiangResp);
  bool timesup = false;  // event over flag; carried and copied, not read by this window
  int64_t leaveTime = 0;  // time left of the event; carried and copied, not read by this window
  std::string startTimeString;  // start of the event, a display text shown unchanged
  std::string endTimeString;  // end of the event, a display text shown unchanged
  bool isFree = false;  // the free one-draw is available now
  int64_t nextFreeTime = 0;  // milliseconds until the next free one-draw
  int32_t money = 0;  // gold price of one draw
  int32_t tenMoney = 0;  // gold price of ten draws
  int32_t limitWuJiangCount = 0;  // the player's event points, compared with the boxes' need counts
  std::string limitWuJiang;  // item name of the featured general: "wujiang_" followed by the general's name
  // The draw-count reward boxes, six of them, in ascending order of need count.
  std::vector<std::shared_ptr<NimblyBoxRewardItem>> rewards;
  std::shared_ptr<NimblySingleRankResp> singleRankResp;  // the points ranking: its players rows
  int32_t myRank = 0;  // the player's place in the ranking; below 1 means unranked
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, leaveTime), PBF(3, startTimeString), PBF(4, endTimeString), PBF(5, isFree),
      PBF(6, nextFreeTime), PBF(7, money), PBF(8, tenMoney), PBF(9, limitWuJiangCount), PBF(10, limitWuJiang),
      PBF(11, rewards, AdoptWhenEmptyElseEach), PBF(12, singleRankResp), PBF(13, myRank));
};

// The dice-board state.
struct NimblyDiceResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDiceResp);
  NimblyDiceResp();
  bool timesup = false;  // not read by the window
  int64_t leaveTime = 0;  // not read by the window
  std::string startTimeString;  // event start text
  std::string endTimeString;  // event end text
  int32_t laps = 0;  // laps completed
  int32_t pos = 0;  // position within the lap; the icon stands on cell pos − 1
  int32_t sixCount = 0;  // sixes thrown so far (after the throw in a throw reply)
  int32_t diceCount = 0;  // throws made
  std::vector<std::shared_ptr<NimblyNimblyDiceItem>> items;  // the cell rewards
  std::shared_ptr<NimblyBoxRewardItem> lapRewardItem;  // the lap box
  int32_t sixRewardMaxCount = 0;  // highest six count that still pays the six reward
  std::shared_ptr<NimblySingleRankResp> singleRankResp;  // the points ranking
  int32_t myRank = 0;  // the player's rank; below 1 means not ranked
  int32_t useGold = 0;  // gold used during the event
  int32_t unlockLevel = 0;  // player level needed to throw
  int32_t diceNeedGold = 0;  // gold per throw
  int32_t progressCur = 0;  // progress value shown as {0}
  int32_t progressNeed = 0;  // progress target shown as {1}
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, leaveTime), PBF(3, startTimeString), PBF(4, endTimeString), PBF(5, laps),
      PBF(6, pos), PBF(7, sixCount), PBF(8, diceCount), PBF(9, items), PBF(10, lapRewardItem),
      PBF(11, sixRewardMaxCount), PBF(12, singleRankResp), PBF(13, myRank), PBF(14, useGold),
      PBF(15, unlockLevel), PBF(16, diceNeedGold), PBF(17, progressCur), PBF(18, progressNeed));
};

// One dice-board cell reward.
struct NimblyNimblyDiceItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyNimblyDiceItem);
  int32_t id = 0;
  std::string itemName;
  int32_t count = 0;
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, itemName), PBF(3, count));
};

// The exploration state.
struct NimblyInitExploreResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitExploreResp);
  std::shared_ptr<NimblyExploreResp> resp;  // the current expedition state
  std::string weeklyWuJiang;  // the general named for this week for the chosen chapter
  std::vector<std::string> dailyWuJiangs;  // the generals named for today (the window shows three)
  int32_t exploreVisitMoney = 0;  // gold price of a paid visit
  int32_t exploreVisitVIP = 0;  // VIP level needed to visit
  int32_t levelId = 0;  // chosen chapter as a zero-based index: chapter id = levelId + 1
  static constexpr auto kFields = Fields(
      PBF(1, resp), PBF(2, weeklyWuJiang), PBF(3, dailyWuJiangs), PBF(4, exploreVisitMoney),
      PBF(5, exploreVisitVIP), PBF(6, levelId));
};

// The running expedition.
struct NimblyExploreResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyExploreResp);
  int32_t status = 0;  // 0 no expedition; 1 an expedition was started and its rewards are not yet collected
  int32_t grade = 0;  // grade of the running expedition (row of table "exploregrade"; gives its hours)
  int64_t leaveTime = 0;  // milliseconds until the expedition ends; below 1 means it has ended
  // One entry per general sent. CopyFrom: a list of the same length is copied item by item into the
  // items held (every field; the item objects stay), one of another length is refilled with copies.
  std::vector<std::shared_ptr<NimblyExploreItem>> items;
  int64_t nextFreeTime = 0;  // milliseconds until the next free visit; below 1 means the next visit is free
  static constexpr auto kFields = Fields(
      PBF(1, status), PBF(2, grade), PBF(3, leaveTime), PBF(4, items, EachOrRefill), PBF(5, nextFreeTime));
};

// One general sent on an expedition with its events.
struct NimblyExploreItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyExploreItem);
  std::string wuJiang;
  std::vector<std::shared_ptr<NimblyEventResult>> results;
  static constexpr auto kFields = Fields(PBF(1, wuJiang), PBF(2, results));
};

// One event of an expedition.
struct NimblyEventResult : plat::proto::Record {
  NIMBLY_RECORD(NimblyEventResult);
  int32_t eventId = 0;  // row of table "exploreevent"
  int32_t index = 0;  // which outcome text of the event row applies (the column "result" followed by this index)
  std::string city;  // the city where it happens (row key of table "explorecity")
  std::string rewardName;  // item name of the reward (NimblyRewardItem naming)
  int32_t rewardCount = 0;  // reward amount
  int32_t seconds = 0;  // seconds after the start of the expedition at which it happens
  std::string comboWuJiang;  // for an ordinary event: a second general taking part, or empty; for a group entry
  // Not on the wire: 
  std::string wuJiang;
  static constexpr auto kFields = Fields(
      PBF(1, eventId), PBF(2, index), PBF(3, city), PBF(4, rewardName), PBF(5, rewardCount), PBF(6, seconds),
      PBF(7, comboWuJiang));
};

// The reply of an exploration chapter change.
struct NimblyChangeExploreLevelIdResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyChangeExploreLevelIdResp);
  int32_t levelId = 0;
  std::string weeklyWuJiang;
  std::vector<std::string> dailyWuJiangs;
  static constexpr auto kFields = Fields(PBF(1, levelId), PBF(2, weeklyWuJiang), PBF(3, dailyWuJiangs));
};

// What an escort earns, its grade, and the state of an escort slot; the records carry them as plain
// integers, and a value outside these is taken as it comes (the windows have a default for each).
enum class NimblyEHuBaoType : int32_t { Silver = 0, Exp = 1, Item = 2 };
enum class NimblyEHuBaoGrade : int32_t { Low = 0, Midium = 1, High = 2 };
enum class NimblyEHuBaoStatus : int32_t {
  NotStart = 0,  // free
  Started = 1,   // under way
  Done = 2,      // time over, the reward waits to be collected
};

// The escort part of the main sync.
struct NimblyInitHuBaoResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyInitHuBaoResp);
  std::shared_ptr<NimblyHuBaoResp> resp;
  std::vector<std::shared_ptr<NimblyHuSongItem>> items;
  static constexpr auto kFields = Fields(PBF(1, resp), PBF(2, items));
};

// The player's escort state.
struct NimblyHuBaoResp : plat::proto::Record {
  NIMBLY_RECORD_OWN_COPY(NimblyHuBaoResp);
  NimblyHuBaoResp();
  int32_t robPower = 0;
  int32_t maxRobPower = 0;
  int32_t searchMoney = 0;
  int32_t unlockLevel = 0;
  std::vector<std::shared_ptr<NimblyHuBaoItem>> items;  // escort slots
  std::shared_ptr<NimblyFormation> formation;
  static constexpr auto kFields = Fields(
      PBF(1, robPower), PBF(2, maxRobPower), PBF(3, searchMoney), PBF(4, unlockLevel), PBF(5, items),
      PBF(6, formation, Into));

  // The scalars copied and the formation copied in place; an empty slot list takes the source's
  // slots, one of the same length is copied slot by slot, and one of another length is refilled
  // with copies of the source's slots.
  void CopyFrom(const NimblyHuBaoResp& sou);
};

// One escort slot.
struct NimblyHuBaoItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuBaoItem);
  int32_t pos = 0;
  int32_t status = 0;  // NimblyEHuBaoStatus
  int32_t type = 0;  // NimblyEHuBaoType
  int32_t grade = 0;  // NimblyEHuBaoGrade
  int64_t leaveTime = 0;  // ms left
  int32_t gold = 0;
  int32_t val = 0;
  int32_t vipLevel = 0;
  std::shared_ptr<NimblyFormation> formation;
  static constexpr auto kFields = Fields(
      PBF(1, pos), PBF(2, status), PBF(3, type), PBF(4, grade), PBF(5, leaveTime), PBF(6, gold), PBF(7, val),
      PBF(8, vipLevel), PBF(9, formation, Into));

  // Locked while the player's VIP level is below the slot's.
  bool IsLocked(int32_t playerVipLevel) const;
};

// One escort offer.
struct NimblyHuSongItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuSongItem);
  int32_t type = 0;
  int32_t grade = 0;
  int32_t hour = 0;
  static constexpr auto kFields = Fields(PBF(1, type), PBF(2, grade), PBF(3, hour));
};

// The conquest map configuration.
struct NimblyConquerConfigInfo : plat::proto::Record {
  NIMBLY_RECORD(NimblyConquerConfigInfo);
  std::vector<std::shared_ptr<NimblyState>> states;
  std::vector<std::shared_ptr<NimblyCity>> cities;
  static constexpr auto kFields = Fields(PBF(1, states), PBF(2, cities));
};

// One state of the conquest map.
struct NimblyState : plat::proto::Record {
  NIMBLY_RECORD(NimblyState);
  int32_t id = 0;
  std::string name;
  bool begin = false;
  int32_t headLevelSid = 0;
  int32_t nextSid = 0;
  int32_t banCountry = 0;
  int32_t vipLevel = 0;
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, name), PBF(3, begin), PBF(4, headLevelSid), PBF(5, nextSid), PBF(6, banCountry),
      PBF(7, vipLevel));
};

// One city of the conquest map.
struct NimblyCity : plat::proto::Record {
  NIMBLY_RECORD(NimblyCity);
  int32_t id = 0;
  std::string name;
  bool begin = false;
  int32_t stateSid = 0;
  int32_t nextSid = 0;
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, name), PBF(3, begin), PBF(4, stateSid), PBF(5, nextSid));
};

// The conquest team bonuses.
struct NimblyZlzyAttribute : plat::proto::Record {
  NIMBLY_RECORD(NimblyZlzyAttribute);
  int32_t teamPhyAtk = 0;
  int32_t teamMogAtk = 0;
  int32_t teamHp = 0;
  int32_t teamHit = 0;
  int32_t teamDodge = 0;
  int32_t teamCrit = 0;
  int32_t teamPhyAtkPercent = 0;
  int32_t teamMogAtkPercent = 0;
  int32_t teamHpPercent = 0;
  int32_t atkShu = 0;
  int32_t defShu = 0;
  int32_t atkWei = 0;
  int32_t defWei = 0;
  int32_t atkWu = 0;
  int32_t defWu = 0;
  int32_t atkQun = 0;
  int32_t defQun = 0;
  int32_t defBao = 0;
  static constexpr auto kFields = Fields(
      PBF(4, teamPhyAtk), PBF(5, teamMogAtk), PBF(6, teamHp), PBF(7, teamHit), PBF(8, teamDodge),
      PBF(9, teamCrit), PBF(10, teamPhyAtkPercent), PBF(11, teamMogAtkPercent), PBF(12, teamHpPercent),
      PBF(13, atkShu), PBF(14, defShu), PBF(15, atkWei), PBF(16, defWei), PBF(17, atkWu), PBF(18, defWu),
      PBF(19, atkQun), PBF(20, defQun), PBF(21, defBao));
};

// The limited-time boss state.
struct NimblyLimitBossResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLimitBossResp);
  NimblyLimitBossResp();
  int64_t startTime = 0;  // time until the boss opens; at or below 0 once open
  int64_t endTime = 0;  // time until the boss closes; below 0 once closed
  std::string bossName;  // the boss: row key of the table "limitboss" and name of its model
  int32_t myRank = 0;  // kept and copied; no window reads it
  int32_t leaveCount = 0;  // fights left
  int32_t totalCount = 0;  // fights in all
  std::shared_ptr<NimblyFormation> formation;  // the formation offered for the next fight (created by the constructor)
  std::string startTimeStr;  // shown opening time
  std::string endTimeStr;  // shown closing time
  std::vector<std::shared_ptr<NimblyLimitBossTime>> times;  // the battle windows (list created by the constructor)
  int32_t maxWuJiangCount = 0;  // how many generals a fight takes; chooses the formation window
  static constexpr auto kFields = Fields(
      PBF(1, startTime), PBF(2, endTime), PBF(3, bossName), PBF(4, myRank), PBF(5, leaveCount),
      PBF(6, totalCount), PBF(7, formation, Into), PBF(8, startTimeStr), PBF(9, endTimeStr), PBF(10, times),
      PBF(11, maxWuJiangCount));
};

// One battle window of the limited-time boss.
struct NimblyLimitBossTime : plat::proto::Record {
  NIMBLY_RECORD(NimblyLimitBossTime);
  int32_t id = 0;  // battle window id
  int64_t startTime = 0;  // time until this battle window opens
  int64_t endTime = 0;  // time until it closes
  std::string startTimeStr;  // shown opening time
  std::string endTimeStr;  // shown closing time
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, startTime), PBF(3, endTime), PBF(4, startTimeStr), PBF(5, endTimeStr));
};

// The free-stamina claim windows.
struct NimblyFreePowerResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyFreePowerResp);
  int32_t id = 0;  // id of the claim window open now (the one to claim)
  bool timesup = false;  // a claim window is open now
  std::vector<std::shared_ptr<NimblyFreePowerTime>> times;  // the day's claim windows
  int32_t freePowerType = 0;  // kind of the open window: 2 this window, 1 the tap game
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, timesup), PBF(3, times, EachOrAdopt), PBF(4, freePowerType));
};

// One free-stamina claim window.
struct NimblyFreePowerTime : plat::proto::Record {
  NIMBLY_RECORD(NimblyFreePowerTime);
  int32_t id = 0;
  bool received = false;
  int64_t startTime = 0;  // ms until it opens
  int64_t endTime = 0;  // ms until it ends
  int32_t freePowerType = 0;
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, received), PBF(3, startTime), PBF(4, endTime), PBF(5, freePowerType));
};

// A reward ranking reply.
struct NimblyCheckRewardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCheckRewardResp);
  std::vector<std::shared_ptr<NimblyRewardRecord>> records;
  int32_t myRank = 0;
  static constexpr auto kFields = Fields(PBF(1, records), PBF(2, myRank));
};

// The snowman donation event state.
struct SnowmanInitResp : plat::proto::Record {
  NIMBLY_RECORD(SnowmanInitResp);
  // The donation items of the event, each with its yield.
  std::vector<std::shared_ptr<SnowManDonateReward>> singleReward;
  int32_t needCount = 0;  // a total for the progress bar's plain ratio
  int32_t curCount = 0;  // the shared, server-wide donation count
  std::vector<std::shared_ptr<SnowManRewardItem>> rewards;  // the four targets
  bool timesup = false;  // true while the event runs
  int32_t activityID = 0;  // the event's id, sent with every claim
  int32_t myBuildCount = 0;  // the player's own donation count
  std::optional<int64_t> leaveTime;  // milliseconds until the event ends; the countdown lowers it in place
  std::optional<std::string> activityDes;  // the event's description, shown as sent
  std::optional<int32_t> myRank;  // the player's place in the ranking (the windows do not read it)
  // The reward brackets of the ranking (minRank, maxRank, items).
  std::vector<std::shared_ptr<NimblyRewardRecord>> rankRewards;
  static constexpr auto kFields = Fields(
      PBF(1, singleReward), PBF(2, needCount), PBF(3, curCount), PBF(4, rewards), PBF(5, timesup),
      PBF(6, activityID), PBF(7, myBuildCount), PBF(8, leaveTime), PBF(9, activityDes), PBF(10, myRank),
      PBF(11, rankRewards));
};

// One donation item of the snowman event and its yield.
struct SnowManDonateReward : plat::proto::Record {
  NIMBLY_RECORD(SnowManDonateReward);
  std::string donateItem;  // item name of the donation item (the bag's item id)
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // reward items shown as the yield of one donated unit
  int32_t donateScore = 0;  // score shown as the yield of one donated unit
  static constexpr auto kFields = Fields(PBF(1, donateItem), PBF(2, rewardItems), PBF(3, donateScore));
};

// One target of the snowman event.
struct SnowManRewardItem : plat::proto::Record {
  NIMBLY_RECORD(SnowManRewardItem);
  int32_t id = 0;  // the target's id
  int32_t status = 0;  // 0 locked (the shared count is below needCount), 1 reached and not yet claimed
  int32_t needCount = 0;  // the shared count at which the target is reached
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the contents of the target's box
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, status), PBF(3, needCount), PBF(4, rewardItems));
};

// The CaoChuanJieJian donation event state.
struct CaoChuanJieJianInitResp : plat::proto::Record {
  NIMBLY_RECORD(CaoChuanJieJianInitResp);
  // The donation items of the event, each with its yield.
  std::vector<std::shared_ptr<CaoChuanJieJianDonateReward>> singleReward;
  int32_t needCount = 0;  // a total for the progress bar's plain ratio
  int32_t curCount = 0;  // the shared, server-wide donation count
  std::vector<std::shared_ptr<CaoChuanJieJianRewardItem>> rewards;  // the four targets
  bool timesup = false;  // true while the event runs
  int32_t activityID = 0;  // the event's id, sent with every claim
  int32_t myBuildCount = 0;  // the player's own donation count
  std::optional<int64_t> leaveTime;  // milliseconds until the event ends; the countdown lowers it in place
  std::optional<std::string> activityDes;  // the event's description, shown as sent
  std::optional<int32_t> myRank;  // the player's place in the ranking (the windows do not read it)
  // The reward brackets of the ranking (minRank, maxRank, items).
  std::vector<std::shared_ptr<NimblyRewardRecord>> rankRewards;
  static constexpr auto kFields = Fields(
      PBF(1, singleReward), PBF(2, needCount), PBF(3, curCount), PBF(4, rewards), PBF(5, timesup),
      PBF(6, activityID), PBF(7, myBuildCount), PBF(8, leaveTime), PBF(9, activityDes), PBF(10, myRank),
      PBF(11, rankRewards));
};

// One donation item of the CaoChuanJieJian event and its yield.
struct CaoChuanJieJianDonateReward : plat::proto::Record {
  NIMBLY_RECORD(CaoChuanJieJianDonateReward);
  std::string donateItem;  // item name of the donation item (the bag's item id)
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // reward items shown as the yield of one donated unit
  int32_t donateScore = 0;  // score shown as the yield of one donated unit
  static constexpr auto kFields = Fields(PBF(1, donateItem), PBF(2, rewardItems), PBF(3, donateScore));
};

// One target of the CaoChuanJieJian event.
struct CaoChuanJieJianRewardItem : plat::proto::Record {
  NIMBLY_RECORD(CaoChuanJieJianRewardItem);
  int32_t id = 0;  // the target's id
  int32_t status = 0;  // 0 locked (the shared count is below needCount), 1 reached and not yet claimed
  int32_t needCount = 0;  // the shared count at which the target is reached
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the contents of the target's box
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, status), PBF(3, needCount), PBF(4, rewardItems));
};

// The DaYanSanJun donation event state.
struct DaYanSanJunInitResp : plat::proto::Record {
  NIMBLY_RECORD(DaYanSanJunInitResp);
  // The donation items of the event, each with its yield.
  std::vector<std::shared_ptr<DaYanSanJunDonateReward>> singleReward;
  int32_t needCount = 0;  // a total for the progress bar's plain ratio
  int32_t curCount = 0;  // the shared, server-wide donation count
  std::vector<std::shared_ptr<DaYanSanJunRewardItem>> rewards;  // the four targets
  bool timesup = false;  // true while the event runs
  int32_t activityID = 0;  // the event's id, sent with every claim
  int32_t myBuildCount = 0;  // the player's own donation count
  std::optional<int64_t> leaveTime;  // milliseconds until the event ends; the countdown lowers it in place
  std::optional<std::string> activityDes;  // the event's description, shown as sent
  std::optional<int32_t> myRank;  // the player's place in the ranking (the windows do not read it)
  // The reward brackets of the ranking (minRank, maxRank, items).
  std::vector<std::shared_ptr<NimblyRewardRecord>> rankRewards;
  static constexpr auto kFields = Fields(
      PBF(1, singleReward), PBF(2, needCount), PBF(3, curCount), PBF(4, rewards), PBF(5, timesup),
      PBF(6, activityID), PBF(7, myBuildCount), PBF(8, leaveTime), PBF(9, activityDes), PBF(10, myRank),
      PBF(11, rankRewards));
};

// One donation item of the DaYanSanJun event and its yield.
struct DaYanSanJunDonateReward : plat::proto::Record {
  NIMBLY_RECORD(DaYanSanJunDonateReward);
  std::string donateItem;  // item name of the donation item (the bag's item id)
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // reward items shown as the yield of one donated unit
  int32_t donateScore = 0;  // score shown as the yield of one donated unit
  static constexpr auto kFields = Fields(PBF(1, donateItem), PBF(2, rewardItems), PBF(3, donateScore));
};

// One target of the DaYanSanJun event.
struct DaYanSanJunRewardItem : plat::proto::Record {
  NIMBLY_RECORD(DaYanSanJunRewardItem);
  int32_t id = 0;  // the target's id
  int32_t status = 0;  // 0 locked (the shared count is below needCount), 1 reached and not yet claimed
  int32_t needCount = 0;  // the shared count at which the target is reached
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the contents of the target's box
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, status), PBF(3, needCount), PBF(4, rewardItems));
};
