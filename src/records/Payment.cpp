#include "records/Payment.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyGiftItem);
NIMBLY_RECORD_IMPL(NimblyHuoDongGift);
NIMBLY_RECORD_IMPL(NimblyPayGiftResp);
NIMBLY_RECORD_IMPL(NimblyLookForGiftResp);
NIMBLY_RECORD_IMPL(NimblyHuntSoulGiftResp);
NIMBLY_RECORD_IMPL(NimblyPayDayGiftResp);
NIMBLY_RECORD_IMPL(NimblyDailyPayGiftResp);
NIMBLY_RECORD_IMPL(NimblySpendGoldGiftResp);
NIMBLY_RECORD_IMPL(NimblyBuySilver);
NIMBLY_RECORD_IMPL(BuyResp);
NIMBLY_RECORD_IMPL(NimblyMonthCardResp);
NIMBLY_RECORD_IMPL(NimblyWelfareItem);
NIMBLY_RECORD_IMPL(LifeTimeCardResp);
NIMBLY_RECORD_IMPL(NimblyFirstPayGiftResp);
NIMBLY_RECORD_IMPL(NimblyVIPGiftResp);
NIMBLY_RECORD_IMPL(NimblyVIPLevelGiftResp);
NIMBLY_RECORD_IMPL(NimblyVIPLevelGiftItem);
NIMBLY_RECORD_IMPL(NimblyGrowthFundResp);
NIMBLY_RECORD_IMPL(NimblyGrowthFundLevelItem);
NIMBLY_RECORD_IMPL(NimblyLevelGiftResp);
NIMBLY_RECORD_IMPL(NimblyLevelGiftItem);
NIMBLY_RECORD_IMPL(NimblyLoginGiftResp);
NIMBLY_RECORD_IMPL(NimblyLoginGiftItem);
NIMBLY_RECORD_IMPL(NimblyOnlineGiftResp);
NIMBLY_RECORD_IMPL(NimblyCaiShenResp);
NIMBLY_RECORD_IMPL(NimblyCaiShenRewardItemList);
NIMBLY_RECORD_IMPL(NimblyCaiShenRewardItem);
NIMBLY_RECORD_IMPL(NimblyJuBaoPenResp);
NIMBLY_RECORD_IMPL(NimblyJuBaoPenRewardItemList);
NIMBLY_RECORD_IMPL(NimblyJuBaoPenRewardItem);
NIMBLY_RECORD_IMPL(NimblyFightRewardResp);
NIMBLY_RECORD_IMPL(NimblyFightRewardItem);
NIMBLY_RECORD_IMPL(NimblyCallOutGiftResp);
NIMBLY_RECORD_IMPL(CreateRoleRewardResp);
NIMBLY_RECORD_IMPL(NimblyDayPayLittleResp);
NIMBLY_RECORD_IMPL(NimblyDayPayLittleItem);
NIMBLY_RECORD_IMPL(NimblyLeiJiLoginGiftResp);
NIMBLY_RECORD_IMPL(NimblyLeiJiLoginTab);
NIMBLY_RECORD_IMPL(NimblyLeiJiLoginGiftItem);

void NimblyGiftItem::CopyFrom(const NimblyGiftItem& sou) {
  if (this == &sou) return;
  id = sou.id;
  itemId = sou.itemId;
  price = sou.price;
  isRecommend = sou.isRecommend;
  isFirstPay = sou.isFirstPay;
  giftType = sou.giftType;
  isCanBuy = sou.isCanBuy;
  count = sou.count;
  addCount = sou.addCount;
  firstAddCount = sou.firstAddCount;
}

void NimblyHuoDongGift::CopyFrom(const NimblyHuoDongGift& sou) {
  if (this == &sou) return;
  id = sou.id;
  count = sou.count;
  needCount = sou.needCount;
  ReceivedStatus = sou.ReceivedStatus;
  rewarItemList = sou.rewarItemList;
}

void NimblyPayGiftResp::CopyFrom(const NimblyPayGiftResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  activityID = sou.activityID;
  startTime = sou.startTime;
  endTime = sou.endTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  record_copy::EachOrRefill(huoDongGifts, sou.huoDongGifts);
}

void NimblyLookForGiftResp::CopyFrom(const NimblyLookForGiftResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  activityID = sou.activityID;
  startTime = sou.startTime;
  endTime = sou.endTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  record_copy::EachOrRefill(huoDongGifts, sou.huoDongGifts);
}

void NimblyHuntSoulGiftResp::CopyFrom(const NimblyHuntSoulGiftResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  activityID = sou.activityID;
  startTime = sou.startTime;
  endTime = sou.endTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  record_copy::EachOrRefill(huoDongGifts, sou.huoDongGifts);
}

void NimblyPayDayGiftResp::CopyFrom(const NimblyPayDayGiftResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  activityID = sou.activityID;
  startTime = sou.startTime;
  endTime = sou.endTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  record_copy::EachOrRefill(huoDongGifts, sou.huoDongGifts);
  // The total gift is copied in place; a record without one takes a copy.
  record_copy::Into(totalGift, sou.totalGift);
}

void NimblyDailyPayGiftResp::CopyFrom(const NimblyDailyPayGiftResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  activityID = sou.activityID;
  startTime = sou.startTime;
  endTime = sou.endTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  record_copy::EachOrRefill(huoDongGifts, sou.huoDongGifts);
}

void NimblySpendGoldGiftResp::CopyFrom(const NimblySpendGoldGiftResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  activityID = sou.activityID;
  record_copy::EachOrRefill(huoDongGifts, sou.huoDongGifts);
}

void NimblyBuySilver::CopyFrom(const NimblyBuySilver& sou) {
  if (this == &sou) return;
  price = sou.price;
  num = sou.num;
  buyCount = sou.buyCount;
  totalCount = sou.totalCount;
  success = sou.success;
  tenOldPrice = sou.tenOldPrice;
  tenPrice = sou.tenPrice;
  tenNum = sou.tenNum;
}

void BuyResp::CopyFrom(const BuyResp& sou) {
  if (this == &sou) return;
  price = sou.price;
  num = sou.num;
  buyCount = sou.buyCount;
  totalCount = sou.totalCount;
  success = sou.success;
}

void NimblyMonthCardResp::CopyFrom(const NimblyMonthCardResp& sou) {
  if (this == &sou) return;
  id = sou.id;
  received = sou.received;
  remainDays = sou.remainDays;
  record_copy::Refill(rewardItemList, sou.rewardItemList);
  monthCardGiftStatus = sou.monthCardGiftStatus;
  record_copy::Refill(buyItemList, sou.buyItemList);
  count = sou.count;
  record_copy::Refill(items, sou.items);
}

void NimblyWelfareItem::CopyFrom(const NimblyWelfareItem& sou) {
  if (this == &sou) return;
  status = sou.status;
  curCount = sou.curCount;
  needCount = sou.needCount;
  record_copy::AppendCopies(items, sou.items);
  id = sou.id;
}

void LifeTimeCardResp::CopyFrom(const LifeTimeCardResp& sou) {
  if (this == &sou) return;
  received = sou.received;
  isbuy = sou.isbuy;
  record_copy::Refill(rewardItemList, sou.rewardItemList);
  lifeTimeCardGiftStatus = sou.lifeTimeCardGiftStatus;
  record_copy::Refill(buyItemList, sou.buyItemList);
}

void NimblyFirstPayGiftResp::CopyFrom(const NimblyFirstPayGiftResp& sou) {
  if (this == &sou) return;
  ReceivedStatus = sou.ReceivedStatus;
  record_copy::Refill(rewardItemList, sou.rewardItemList);
}

void NimblyVIPGiftResp::CopyFrom(const NimblyVIPGiftResp& sou) {
  if (this == &sou) return;
  received = sou.received;
  rewardItemList = sou.rewardItemList;
}

void NimblyVIPLevelGiftResp::CopyFrom(const NimblyVIPLevelGiftResp& sou) {
  if (this == &sou) return;
  record_copy::EachOrAdopt(items, sou.items);
}

void NimblyVIPLevelGiftItem::CopyFrom(const NimblyVIPLevelGiftItem& sou) {
  if (this == &sou) return;
  vipLevel = sou.vipLevel;
  status = sou.status;
  if (!sou.rewardItems.empty()) rewardItems = sou.rewardItems;
  oriPrice = sou.oriPrice;
  nowPrice = sou.nowPrice;
}

void NimblyGrowthFundResp::CopyFrom(const NimblyGrowthFundResp& sou) {
  if (this == &sou) return;  // the same row list: copying each row onto itself changes nothing
  id = sou.id;
  isBought = sou.isBought;
  levelItems = sou.levelItems;
}

void NimblyGrowthFundLevelItem::CopyFrom(const NimblyGrowthFundLevelItem& sou) {
  if (this == &sou) return;
  status = sou.status;
  level = sou.level;
  gold = sou.gold;
}

void NimblyLevelGiftResp::CopyFrom(const NimblyLevelGiftResp& sou) {
  if (this == &sou) return;
  allReceived = sou.allReceived;
  if (allReceived) return;
  record_copy::EachOrAdopt(items, sou.items);
}

void NimblyLevelGiftItem::CopyFrom(const NimblyLevelGiftItem& sou) {
  if (this == &sou) return;
  level = sou.level;
  received = sou.received;
  if (!sou.rewardItems.empty()) rewardItems = sou.rewardItems;
}

void NimblyLoginGiftResp::CopyFrom(const NimblyLoginGiftResp& sou) {
  if (this == &sou) return;
  allReceived = sou.allReceived;
  if (allReceived) return;
  record_copy::EachOrAdopt(items, sou.items);
}

void NimblyLoginGiftItem::CopyFrom(const NimblyLoginGiftItem& sou) {
  if (this == &sou) return;
  day = sou.day;
  status = sou.status;
  if (!sou.rewardItems.empty()) rewardItems = sou.rewardItems;
}

void NimblyOnlineGiftResp::CopyFrom(const NimblyOnlineGiftResp& sou) {
  if (this == &sou) return;
  allRecieved = sou.allRecieved;
  nextTime = sou.nextTime;
  rewarItemList = sou.rewarItemList;
}

void NimblyCaiShenResp::CopyFrom(const NimblyCaiShenResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  activityID = sou.activityID;
  startTime = sou.startTime;
  endTime = sou.endTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  allRecieved = sou.allRecieved;
  needGold = sou.needGold;
  rewardItemList = sou.rewardItemList;
  vipLevel = sou.vipLevel;
}

void NimblyJuBaoPenResp::CopyFrom(const NimblyJuBaoPenResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  activityID = sou.activityID;
  startTime = sou.startTime;
  endTime = sou.endTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  allRecieved = sou.allRecieved;
  needGold = sou.needGold;
  rewardItemList = sou.rewardItemList;
  vipLevel = sou.vipLevel;
}

void NimblyFightRewardResp::CopyFrom(const NimblyFightRewardResp& sou) {
  if (this == &sou || sou.allReceived) return;
  record_copy::EachOrAdopt(items, sou.items);
}

void NimblyFightRewardItem::CopyFrom(const NimblyFightRewardItem& sou) {
  if (this == &sou) return;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  needFight = sou.needFight;
  received = sou.received;
  if (!sou.rewardItemList.empty()) rewardItemList = sou.rewardItemList;
}

void NimblyCallOutGiftResp::CopyFrom(const NimblyCallOutGiftResp& sou) {
  if (this == &sou) return;
  giftId = sou.giftId;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  record_copy::Refill(rewardItemList, sou.rewardItemList);
  status = sou.status;
  reminTime = sou.reminTime;
  timesup = sou.timesup;
}

void CreateRoleRewardResp::CopyFrom(const CreateRoleRewardResp& sou) {
  if (this == &sou) return;
  allRecieved = sou.allRecieved;
  rewarItemList = sou.rewarItemList;
  nextTime = sou.nextTime;
}

void NimblyDayPayLittleResp::CopyFrom(const NimblyDayPayLittleResp& sou) {
  if (this == &sou) return;
  record_copy::Refill(items, sou.items);
  isShow = sou.isShow;
}

void NimblyDayPayLittleItem::CopyFrom(const NimblyDayPayLittleItem& sou) {
  if (this == &sou) return;
  status = sou.status;
  id = sou.id;
  accMoney = sou.accMoney;
  record_copy::Refill(rewardItems, sou.rewardItems);
  title1 = sou.title1;
  title2 = sou.title2;
  desc = sou.desc;
}

void NimblyLeiJiLoginGiftResp::CopyFrom(const NimblyLeiJiLoginGiftResp& sou) {
  if (this == &sou) return;
  record_copy::Refill(tabs, sou.tabs);
}

void NimblyLeiJiLoginTab::CopyFrom(const NimblyLeiJiLoginTab& sou) {
  if (this == &sou) return;
  tabType = sou.tabType;
  title = sou.title;
  desc = sou.desc;
  tabTitle = sou.tabTitle;
  record_copy::Refill(leiJiItems, sou.leiJiItems);
  vipLevel = sou.vipLevel;
}

void NimblyLeiJiLoginGiftItem::CopyFrom(const NimblyLeiJiLoginGiftItem& sou) {
  if (this == &sou) return;
  status = sou.status;
  id = sou.id;
  curDays = sou.curDays;
  totalDays = sou.totalDays;
  loginDesc = sou.loginDesc;
  record_copy::Refill(rewardItems, sou.rewardItems);
  vipLevel = sou.vipLevel;
}
