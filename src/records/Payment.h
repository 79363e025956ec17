#pragma once
// Recharge products, gifts, cards and the purchase states the payment cache holds.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/proto/Record.h"
#include "records/SessionCore.h"

struct NimblyRewardItem;
struct NimblyHuoDongGift;
struct NimblyWelfareItem;
struct NimblyVIPLevelGiftItem;
struct NimblyGrowthFundLevelItem;
struct NimblyLevelGiftItem;
struct NimblyLoginGiftItem;
struct NimblyCaiShenRewardItemList;
struct NimblyCaiShenRewardItem;
struct NimblyJuBaoPenRewardItemList;
struct NimblyJuBaoPenRewardItem;
struct NimblyFightRewardItem;
struct NimblyDayPayLittleItem;
struct NimblyLeiJiLoginTab;
struct NimblyLeiJiLoginGiftItem;
struct NimblyGiftItem;
struct NimblyPayGiftResp;
struct NimblyLookForGiftResp;
struct NimblyHuntSoulGiftResp;
struct NimblyPayDayGiftResp;
struct NimblyDailyPayGiftResp;
struct NimblySpendGoldGiftResp;
struct NimblyBuySilver;
struct BuyResp;
struct NimblyMonthCardResp;
struct LifeTimeCardResp;
struct NimblyFirstPayGiftResp;
struct NimblyVIPGiftResp;
struct NimblyVIPLevelGiftResp;
struct NimblyGrowthFundResp;
struct NimblyLevelGiftResp;
struct NimblyLoginGiftResp;
struct NimblyOnlineGiftResp;
struct NimblyCaiShenResp;
struct NimblyJuBaoPenResp;
struct NimblyFightRewardResp;
struct NimblyCallOutGiftResp;
struct CreateRoleRewardResp;
struct NimblyDayPayLittleResp;
struct NimblyLeiJiLoginGiftResp;

// One recharge product.
struct NimblyGiftItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyGiftItem);
  int32_t id = 0;  // the item's id; sent as productId when an order is created
  std::string itemId;
  float price = 0;  // price in real money, shown through "payCurrency"
  bool isRecommend = false;  // carried, not shown by this window
  bool isFirstPay = false;  // the first purchase of this item still earns its first-pay bonus
  int32_t giftType = 0;  // 0 and 3 ordinary gold packages, 1 month card, 2 growth fund, 5 lifetime card
  bool isCanBuy = false;  // the server allows a purchase now (used for types 1, 2, 5)
  int32_t count = 0;  // gold (or points) the item gives; fills "{0}" of "desc1"
  int32_t addCount = 0;  // bonus gold of a repeat purchase
  int32_t firstAddCount = 0;  // bonus gold of the first purchase
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, itemId), PBF(3, price), PBF(4, isRecommend), PBF(5, isFirstPay), PBF(6, giftType),
      PBF(7, isCanBuy), PBF(8, count), PBF(9, addCount), PBF(10, firstAddCount));
};

// One gift of an activity.
struct NimblyHuoDongGift : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuoDongGift);
  int32_t id = 0;  // gift id within the activity; sent as giftID when claiming
  int32_t count = 0;  // progress reached
  int32_t needCount = 0;  // progress needed
  int32_t ReceivedStatus = 0;  // 0 target not met, 1 claimable, 2 claimed
  std::vector<std::shared_ptr<NimblyRewardItem>> rewarItemList;  // the rewards
  int32_t subTaskId = 0;  // sub-task id; not read by these panels
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, count), PBF(3, needCount), PBF(4, ReceivedStatus), PBF(5, rewarItemList),
      PBF(6, subTaskId, Never));
};

// The recharge gift activity.
struct NimblyPayGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPayGiftResp);
  bool timesup = false;  // true while the activity runs
  int32_t activityID = 0;  // activity id, sent with every claim
  int64_t startTime = 0;  // milliseconds until the activity starts; 0 or less once it has started
  int64_t endTime = 0;  // milliseconds until the activity ends
  std::string startTimeString;  // start date as display text
  std::string endTimeString;  // end date as display text
  std::vector<std::shared_ptr<NimblyHuoDongGift>> huoDongGifts;  // the gifts
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, activityID), PBF(3, startTime), PBF(4, endTime), PBF(5, startTimeString),
      PBF(6, endTimeString), PBF(7, huoDongGifts, EachOrRefill));
};

// The recruitment gift activity.
struct NimblyLookForGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLookForGiftResp);
  bool timesup = false;  // true while the activity runs
  int32_t activityID = 0;  // activity id, sent with every claim
  int64_t startTime = 0;  // milliseconds until the activity starts; 0 or less once it has started
  int64_t endTime = 0;  // milliseconds until the activity ends
  std::string startTimeString;  // start date as display text
  std::string endTimeString;  // end date as display text
  std::vector<std::shared_ptr<NimblyHuoDongGift>> huoDongGifts;  // the gifts
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, activityID), PBF(3, startTime), PBF(4, endTime), PBF(5, startTimeString),
      PBF(6, endTimeString), PBF(7, huoDongGifts, EachOrRefill));
};

// The soul-hunt gift activity.
struct NimblyHuntSoulGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyHuntSoulGiftResp);
  bool timesup = false;  // true while the activity runs
  int32_t activityID = 0;  // activity id, sent with every claim
  int64_t startTime = 0;  // milliseconds until the activity starts; 0 or less once it has started
  int64_t endTime = 0;  // milliseconds until the activity ends
  std::string startTimeString;  // start date as display text
  std::string endTimeString;  // end date as display text
  std::vector<std::shared_ptr<NimblyHuoDongGift>> huoDongGifts;  // the gifts
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, activityID), PBF(3, startTime), PBF(4, endTime), PBF(5, startTimeString),
      PBF(6, endTimeString), PBF(7, huoDongGifts, EachOrRefill));
};

// The pay-day gift activity.
struct NimblyPayDayGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyPayDayGiftResp);
  bool timesup = false;  // true while the activity runs
  int32_t activityID = 0;  // activity id, sent with every claim
  int64_t startTime = 0;  // milliseconds until the activity starts; 0 or less once it has started
  int64_t endTime = 0;  // milliseconds until the activity ends
  std::string startTimeString;  // start date as display text
  std::string endTimeString;  // end date as display text
  std::vector<std::shared_ptr<NimblyHuoDongGift>> huoDongGifts;  // the gifts
  std::shared_ptr<NimblyHuoDongGift> totalGift;  // only in NimblyPayDayGiftResp: the gift for the whole activity
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, activityID), PBF(3, startTime), PBF(4, endTime), PBF(5, startTimeString),
      PBF(6, endTimeString), PBF(7, huoDongGifts, EachOrRefill), PBF(8, totalGift, Into));
};

// The daily payment gift activity.
struct NimblyDailyPayGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDailyPayGiftResp);
  bool timesup = false;  // true while the activity runs
  int32_t activityID = 0;  // activity id, sent with every claim
  int64_t startTime = 0;  // milliseconds until the activity starts; 0 or less once it has started
  int64_t endTime = 0;  // milliseconds until the activity ends
  std::string startTimeString;  // start date as display text
  std::string endTimeString;  // end date as display text
  std::vector<std::shared_ptr<NimblyHuoDongGift>> huoDongGifts;  // the gifts
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, activityID), PBF(3, startTime), PBF(4, endTime), PBF(5, startTimeString),
      PBF(6, endTimeString), PBF(7, huoDongGifts, EachOrRefill));
};

// The gold-spending gift activity.
struct NimblySpendGoldGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblySpendGoldGiftResp);
  bool timesup = false;  // true while the activity runs
  int32_t activityID = 0;  // activity id, sent with every claim
  int64_t startTime = 0;  // milliseconds until the activity starts; 0 or less once it has started
  int64_t endTime = 0;  // milliseconds until the activity ends
  std::string startTimeString;  // start date as display text
  std::string endTimeString;  // end date as display text
  std::vector<std::shared_ptr<NimblyHuoDongGift>> huoDongGifts;  // the gifts
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, activityID), PBF(3, startTime, Never), PBF(4, endTime, Never),
      PBF(5, startTimeString, Never), PBF(6, endTimeString, Never), PBF(7, huoDongGifts, EachOrRefill));
};

// The silver purchase state.
struct NimblyBuySilver : plat::proto::Record {
  NIMBLY_RECORD(NimblyBuySilver);
  int32_t price = 0;  // gold price of one shake
  int32_t num = 0;  // silver of one shake before any critical multiple
  int32_t buyCount = 0;  // shakes bought today
  int32_t totalCount = 0;  // not read by the client
  bool success = false;  // the purchase succeeded (in a reply)
  int32_t tenOldPrice = 0;  // price of ten shakes without the discount (shown struck out)
  int32_t tenPrice = 0;  // gold price of ten shakes
  int32_t tenNum = 0;  // not read by the client
  static constexpr auto kFields = Fields(
      PBF(1, price), PBF(2, num), PBF(3, buyCount), PBF(4, totalCount), PBF(5, success), PBF(6, tenOldPrice),
      PBF(7, tenPrice), PBF(8, tenNum));
};

// The stamina purchase state.
struct BuyResp : plat::proto::Record {
  NIMBLY_RECORD(BuyResp);
  int32_t price = 0;  // gold price of the next purchase
  int32_t num = 0;  // stamina gained by it
  int32_t buyCount = 0;  // purchases made today
  int32_t totalCount = 0;  // not read by the client
  bool success = false;  // the purchase succeeded (in a reply)
  static constexpr auto kFields = Fields(
      PBF(1, price), PBF(2, num), PBF(3, buyCount), PBF(4, totalCount), PBF(5, success));
};

// The month card state.
struct NimblyMonthCardResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyMonthCardResp);
  std::string id;  // the card's id; sent back with the daily claim
  bool received = false;  // today's reward has been claimed
  int32_t remainDays = 0;  // days of the card left
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;  // the daily reward
  int32_t monthCardGiftStatus = 0;  // state of the month card gift: 0 not on offer, 1 on offer and to be bought
  std::vector<std::shared_ptr<NimblyRewardItem>> buyItemList;  // the rewards of the month card gift
  int32_t count = 0;  // the number of month cards bought
  std::vector<std::shared_ptr<NimblyWelfareItem>> items;  // the welfare rows
  static constexpr auto kFields = Fields(
      PBF(1, id), PBF(2, received), PBF(3, remainDays), PBF(4, rewardItemList, Refill), PBF(5, monthCardGiftStatus),
      PBF(6, buyItemList, Refill), PBF(7, count), PBF(8, items, Refill));
};

// One welfare row of the month card.
struct NimblyWelfareItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyWelfareItem);
  int32_t status = 0;  // 0 not yet reached, 1 claimable, 2 claimed
  int32_t curCount = 0;  // month cards bought so far
  int32_t needCount = 0;  // month cards needed for this row
  std::vector<std::shared_ptr<NimblyRewardItem>> items;  // the row's rewards; a row carries two
  int32_t id = 0;  // the row's id; sent with its claim
  static constexpr auto kFields = Fields(
      PBF(1, status), PBF(2, curCount), PBF(3, needCount), PBF(4, items, AppendCopies), PBF(5, id));
};

// The lifetime card state.
struct LifeTimeCardResp : plat::proto::Record {
  NIMBLY_RECORD(LifeTimeCardResp);
  bool received = false;  // today's reward has been claimed
  bool isbuy = false;  // the lifetime card is held
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;  // the daily reward
  int32_t lifeTimeCardGiftStatus = 0;  // state of the lifetime card gift, with the values of monthCardGiftStatus
  std::vector<std::shared_ptr<NimblyRewardItem>> buyItemList;  // the rewards of the lifetime card gift
  static constexpr auto kFields = Fields(
      PBF(1, received), PBF(2, isbuy), PBF(3, rewardItemList, Refill), PBF(4, lifeTimeCardGiftStatus),
      PBF(5, buyItemList, Refill));
};

// The first-payment gift state.
struct NimblyFirstPayGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyFirstPayGiftResp);
  int32_t ReceivedStatus = 0;  // 0 not paid yet, 1 paid and claimable, 2 claimed
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;  // the reward
  static constexpr auto kFields = Fields(PBF(1, ReceivedStatus), PBF(2, rewardItemList, Refill));
};

// The VIP gift.
struct NimblyVIPGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyVIPGiftResp);
  bool received = false;  // the VIP gift has been claimed
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;  // its rewards
  static constexpr auto kFields = Fields(PBF(1, received), PBF(2, rewardItemList));
};

// The offers of every VIP level.
struct NimblyVIPLevelGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyVIPLevelGiftResp);
  std::vector<std::shared_ptr<NimblyVIPLevelGiftItem>> items;  // keyed by vipLevel
  static constexpr auto kFields = Fields(PBF(1, items, EachOrAdopt));
};

// The offer of one VIP level.
struct NimblyVIPLevelGiftItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyVIPLevelGiftItem);
  int32_t vipLevel = 0;  // the VIP level of the offer; its key
  int32_t status = 0;  // 0 not purchasable yet, 1 purchasable, 2 bought
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // what the offer gives
  int32_t oriPrice = 0;  // the price shown as the former price
  int32_t nowPrice = 0;  // the gold price paid
  static constexpr auto kFields = Fields(
      PBF(1, vipLevel), PBF(2, status), PBF(3, rewardItems, KeepWhenSourceEmpty), PBF(4, oriPrice), PBF(5, nowPrice));
};

// One growth fund.
struct NimblyGrowthFundResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyGrowthFundResp);
  std::string id;  // the fund's id; sent with every claim
  bool isBought = false;  // the player has bought the fund
  std::vector<std::shared_ptr<NimblyGrowthFundLevelItem>> levelItems;  // the fund's rows
  static constexpr auto kFields = Fields(PBF(1, id), PBF(2, isBought), PBF(3, levelItems));
};

// One row of a growth fund.
struct NimblyGrowthFundLevelItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyGrowthFundLevelItem);
  int32_t status = 0;  // 0 the fund is not bought
  int32_t level = 0;  // the player level the row needs; also the row's key in the table "growthfund"
  int32_t gold = 0;  // the gold the row gives
  static constexpr auto kFields = Fields(PBF(1, status), PBF(2, level), PBF(3, gold));
};

// The level gifts.
struct NimblyLevelGiftResp : plat::proto::Record {
  NIMBLY_RECORD_OWN_COPY(NimblyLevelGiftResp);
  std::vector<std::shared_ptr<NimblyLevelGiftItem>> items;  // rows keyed by level
  bool allReceived = false;
  static constexpr auto kFields = Fields(PBF(1, items), PBF(2, allReceived));

  // Copies allReceived and stops when it is set; else the rows as the VIP-level offers do.
  void CopyFrom(const NimblyLevelGiftResp& sou);
};

// One level gift.
struct NimblyLevelGiftItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyLevelGiftItem);
  int32_t level = 0;
  bool received = false;
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields = Fields(PBF(1, level), PBF(2, received), PBF(3, rewardItems, KeepWhenSourceEmpty));
};

// The login gifts.
struct NimblyLoginGiftResp : plat::proto::Record {
  NIMBLY_RECORD_OWN_COPY(NimblyLoginGiftResp);
  std::vector<std::shared_ptr<NimblyLoginGiftItem>> items;  // rows keyed by day
  bool allReceived = false;
  static constexpr auto kFields = Fields(PBF(1, items), PBF(2, allReceived));

  // Copies allReceived and stops when it is set; else the rows as the VIP-level offers do.
  void CopyFrom(const NimblyLoginGiftResp& sou);
};

// One login gift.
struct NimblyLoginGiftItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyLoginGiftItem);
  int32_t day = 0;
  int32_t status = 0;  // 0 not yet, 1 claimable, 2 claimed
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;
  static constexpr auto kFields = Fields(PBF(1, day), PBF(2, status), PBF(3, rewardItems, KeepWhenSourceEmpty));
};

// The online-time gift.
struct NimblyOnlineGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyOnlineGiftResp);
  bool allRecieved = false;  // every online gift has been received
  int64_t nextTime = 0;  // milliseconds until the next gift can be claimed; 0 or below means claimable now
  // The next gift's rewards (the window shows one or two).
  std::vector<std::shared_ptr<NimblyRewardItem>> rewarItemList;
  static constexpr auto kFields = Fields(PBF(1, allRecieved), PBF(2, nextTime), PBF(3, rewarItemList));
};

// The money-god gift.
struct NimblyCaiShenResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCaiShenResp);
  bool timesup = false;  // the activity is running (started and not ended)
  int32_t activityID = 0;  // the activity's id (not read by the panel)
  int64_t startTime = 0;  // milliseconds until the start; 0 or less once started
  int64_t endTime = 0;  // milliseconds until the end
  std::string startTimeString;  // start as display text
  std::string endTimeString;  // end as display text
  bool allRecieved = false;  // the player has already claimed
  int32_t needGold = 0;  // gold to pay for the claim
  std::shared_ptr<NimblyCaiShenRewardItemList> rewardItemList;  // the record of claims
  int32_t vipLevel = 0;  // VIP level needed to claim
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, activityID), PBF(3, startTime), PBF(4, endTime), PBF(5, startTimeString),
      PBF(6, endTimeString), PBF(7, allRecieved), PBF(8, needGold), PBF(9, rewardItemList), PBF(10, vipLevel));
};

// The claims of the money-god gift.
struct NimblyCaiShenRewardItemList : plat::proto::Record {
  NIMBLY_RECORD(NimblyCaiShenRewardItemList);
  std::vector<std::shared_ptr<NimblyCaiShenRewardItem>> items;
  static constexpr auto kFields = Fields(PBF(1, items));
};

// One claim of the money-god gift.
struct NimblyCaiShenRewardItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyCaiShenRewardItem);
  std::string playerName;
  int32_t useGold = 0;  // gold paid
  int32_t rewardGold = 0;  // gold won
  static constexpr auto kFields = Fields(PBF(1, playerName), PBF(2, useGold), PBF(3, rewardGold));
};

// The treasure-bowl gift.
struct NimblyJuBaoPenResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyJuBaoPenResp);
  bool timesup = false;
  int32_t activityID = 0;
  int64_t startTime = 0;
  int64_t endTime = 0;
  std::string startTimeString;
  std::string endTimeString;
  bool allRecieved = false;
  int32_t needGold = 0;
  std::shared_ptr<NimblyJuBaoPenRewardItemList> rewardItemList;
  int32_t vipLevel = 0;
  static constexpr auto kFields = Fields(
      PBF(1, timesup), PBF(2, activityID), PBF(3, startTime), PBF(4, endTime), PBF(5, startTimeString),
      PBF(6, endTimeString), PBF(7, allRecieved), PBF(8, needGold), PBF(9, rewardItemList), PBF(10, vipLevel));
};

// The claims of the treasure-bowl gift.
struct NimblyJuBaoPenRewardItemList : plat::proto::Record {
  NIMBLY_RECORD(NimblyJuBaoPenRewardItemList);
  std::vector<std::shared_ptr<NimblyJuBaoPenRewardItem>> items;
  static constexpr auto kFields = Fields(PBF(1, items));
};

// One claim of the treasure-bowl gift.
struct NimblyJuBaoPenRewardItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyJuBaoPenRewardItem);
  std::string playerName;
  int32_t useGold = 0;
  int32_t rewardGold = 0;
  static constexpr auto kFields = Fields(PBF(1, playerName), PBF(2, useGold), PBF(3, rewardGold));
};

// The fight-value rewards.
struct NimblyFightRewardResp : plat::proto::Record {
  NIMBLY_RECORD_OWN_COPY(NimblyFightRewardResp);
  bool allReceived = false;
  std::vector<std::shared_ptr<NimblyFightRewardItem>> items;  // rows keyed by needFight
  static constexpr auto kFields = Fields(PBF(1, allReceived), PBF(2, items));

  // Nothing is copied when the source has allReceived set; allReceived itself is never copied.
  void CopyFrom(const NimblyFightRewardResp& sou);
};

// One fight-value reward row.
struct NimblyFightRewardItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyFightRewardItem);
  int32_t leaveCount = 0;  // claims left of the row's total
  int32_t totalCount = 0;  // the row's total number of claims; from 100000000 up the panel shows no count
  int32_t needFight = 0;  // the top fight value needed; the row's key
  bool received = false;  // the player has claimed the row
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;  // the row's rewards
  static constexpr auto kFields = Fields(
      PBF(1, leaveCount), PBF(2, totalCount), PBF(3, needFight), PBF(4, received),
      PBF(5, rewardItemList, KeepWhenSourceEmpty));
};

// The call-out gift.
struct NimblyCallOutGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyCallOutGiftResp);
  int32_t giftId = 0;  // the gift's id
  std::string description;  // description text; not shown by the panel
  std::string ruleContent;  // rule text, shown in ruleLabel
  std::string content;  // the text to shout, shown in contentLabel and put into the chat input
  std::string startTimeString;  // start date as text; not shown by the panel
  std::string endTimeString;  // end date as text; not shown by the panel
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItemList;  // the rewards
  int32_t status = 0;  // 2 when the reward has been given; any other value while it has not
  int64_t reminTime = 0;
  bool timesup = false;  // the gift runs
  static constexpr auto kFields = Fields(
      PBF(1, giftId), PBF(2, description, Never), PBF(3, ruleContent, Never), PBF(4, content, Never),
      PBF(5, startTimeString), PBF(6, endTimeString), PBF(7, rewardItemList, Refill), PBF(8, status),
      PBF(9, reminTime), PBF(10, timesup));
};

// The role-creation reward state.
struct CreateRoleRewardResp : plat::proto::Record {
  NIMBLY_RECORD(CreateRoleRewardResp);
  bool allRecieved = false;  // every reward has been received
  std::vector<std::shared_ptr<NimblyRewardItem>> rewarItemList;  // the next reward
  int64_t nextTime = 0;  // milliseconds until the next reward can be claimed; below 1 means claimable now
  static constexpr auto kFields = Fields(PBF(1, allRecieved), PBF(2, rewarItemList), PBF(3, nextTime));
};

// The small daily recharge offer.
struct NimblyDayPayLittleResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyDayPayLittleResp);
  std::vector<std::shared_ptr<NimblyDayPayLittleItem>> items;  // the tiers, at most three
  bool isShow = false;  // carried, not read by the client
  static constexpr auto kFields = Fields(PBF(1, items, Refill), PBF(2, isShow));
};

// One tier of the small daily recharge offer.
struct NimblyDayPayLittleItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyDayPayLittleItem);
  int32_t status = 0;  // 0 locked (the day's amount is still below accMoney), 1 claimable, 2 claimed
  int32_t id = 0;  // the tier's id, sent when claiming
  int32_t accMoney = 0;  // the day's recharge amount the tier needs
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the tier's rewards (at most four shown)
  std::string title1;  // first title line
  std::string title2;  // second title line
  std::string desc;  // description
  static constexpr auto kFields = Fields(
      PBF(1, status), PBF(2, id), PBF(3, accMoney), PBF(4, rewardItems, Refill), PBF(5, title1), PBF(6, title2),
      PBF(7, desc));
};

// The cumulative login gifts.
struct NimblyLeiJiLoginGiftResp : plat::proto::Record {
  NIMBLY_RECORD(NimblyLeiJiLoginGiftResp);
  std::vector<std::shared_ptr<NimblyLeiJiLoginTab>> tabs;
  static constexpr auto kFields = Fields(PBF(1, tabs, Refill));
};

// One tab of the cumulative login gifts.
struct NimblyLeiJiLoginTab : plat::proto::Record {
  NIMBLY_RECORD(NimblyLeiJiLoginTab);
  int32_t tabType = 0;  // the tab's kind, sent as type in a claim
  std::string title;  // title shown while the tab is selected
  std::string desc;  // description shown while the tab is selected
  std::string tabTitle;  // caption of the tab button
  std::vector<std::shared_ptr<NimblyLeiJiLoginGiftItem>> leiJiItems;  // the rows
  int32_t vipLevel = 0;
  static constexpr auto kFields = Fields(
      PBF(1, tabType), PBF(2, title), PBF(3, desc), PBF(4, tabTitle), PBF(5, leiJiItems, Refill), PBF(6, vipLevel));
};

// One row of a cumulative login tab.
struct NimblyLeiJiLoginGiftItem : plat::proto::Record {
  NIMBLY_RECORD(NimblyLeiJiLoginGiftItem);
  int32_t status = 0;  // 0 not yet claimable, 1 claimable, 2 claimed
  int32_t id = 0;  // the row's id, sent as id in a claim
  int32_t curDays = 0;  // login days counted so far
  int32_t totalDays = 0;  // login days needed
  std::string loginDesc;  // format of the row title: {0} the row's VIP level (empty text when it is 0)
  std::vector<std::shared_ptr<NimblyRewardItem>> rewardItems;  // the rewards; the row shows the first three
  int32_t vipLevel = 0;  // VIP level the row asks for (used by tab type 1)
  static constexpr auto kFields = Fields(
      PBF(1, status), PBF(2, id), PBF(3, curDays), PBF(4, totalDays), PBF(5, loginDesc), PBF(6, rewardItems, Refill),
      PBF(7, vipLevel));
};
