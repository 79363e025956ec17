#include "records/TimedModes.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyMoWangResp);
NIMBLY_RECORD_IMPL(XianRenResp);
NIMBLY_RECORD_IMPL(NimblyRewardRecord);
NIMBLY_RECORD_IMPL(NimblyPVPInfo);
NIMBLY_RECORD_IMPL(NimblyWangZhePB);
NIMBLY_RECORD_IMPL(NimblyWangZheInfo);
NIMBLY_RECORD_IMPL(NimblyRouletteResp);
NIMBLY_RECORD_IMPL(NimblyRouletteItem);
NIMBLY_RECORD_IMPL(NimblyBoxRewardItem);
NIMBLY_RECORD_IMPL(NimblySingleRankResp);
NIMBLY_RECORD_IMPL(NimblyRankPlayerInfo);
NIMBLY_RECORD_IMPL(NimblyLimitWuJiangResp);
NIMBLY_RECORD_IMPL(NimblyDiceResp);
NIMBLY_RECORD_IMPL(NimblyNimblyDiceItem);
NIMBLY_RECORD_IMPL(NimblyInitExploreResp);
NIMBLY_RECORD_IMPL(NimblyExploreResp);
NIMBLY_RECORD_IMPL(NimblyExploreItem);
NIMBLY_RECORD_IMPL(NimblyEventResult);
NIMBLY_RECORD_IMPL(NimblyChangeExploreLevelIdResp);
NIMBLY_RECORD_IMPL(NimblyInitHuBaoResp);
NIMBLY_RECORD_IMPL(NimblyHuBaoResp);
NIMBLY_RECORD_IMPL(NimblyHuBaoItem);
NIMBLY_RECORD_IMPL(NimblyHuSongItem);
NIMBLY_RECORD_IMPL(NimblyConquerConfigInfo);
NIMBLY_RECORD_IMPL(NimblyState);
NIMBLY_RECORD_IMPL(NimblyCity);
NIMBLY_RECORD_IMPL(NimblyZlzyAttribute);
NIMBLY_RECORD_IMPL(NimblyLimitBossResp);
NIMBLY_RECORD_IMPL(NimblyLimitBossTime);
NIMBLY_RECORD_IMPL(NimblyFreePowerResp);
NIMBLY_RECORD_IMPL(NimblyFreePowerTime);
NIMBLY_RECORD_IMPL(NimblyCheckRewardResp);
NIMBLY_RECORD_IMPL(SnowmanInitResp);
NIMBLY_RECORD_IMPL(SnowManDonateReward);
NIMBLY_RECORD_IMPL(SnowManRewardItem);
NIMBLY_RECORD_IMPL(CaoChuanJieJianInitResp);
NIMBLY_RECORD_IMPL(CaoChuanJieJianDonateReward);
NIMBLY_RECORD_IMPL(CaoChuanJieJianRewardItem);
NIMBLY_RECORD_IMPL(DaYanSanJunInitResp);
NIMBLY_RECORD_IMPL(DaYanSanJunDonateReward);
NIMBLY_RECORD_IMPL(DaYanSanJunRewardItem);

NimblyMoWangResp::NimblyMoWangResp()
    : formation(std::make_shared<NimblyFormation>()) {}

void NimblyMoWangResp::CopyFrom(const NimblyMoWangResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  startTime = sou.startTime;
  endTime = sou.endTime;
  checkOutTime = sou.checkOutTime;
  isunlocked = sou.isunlocked;
  myRank = sou.myRank;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  record_copy::Into(formation, sou.formation);
  buffType = sou.buffType;
  buffValue = sou.buffValue;
  attackLowerLimit = sou.attackLowerLimit;
  attackHigherLimit = sou.attackHigherLimit;
  attackMoney = sou.attackMoney;
  lifeLowerLimit = sou.lifeLowerLimit;
  lifeHigherLimit = sou.lifeHigherLimit;
  lifeMoney = sou.lifeMoney;
  startTimeStr = sou.startTimeStr;
  endTimeStr = sou.endTimeStr;
  secondStartTime = sou.secondStartTime;
  secondEndTime = sou.secondEndTime;
  secondStartTimeStr = sou.secondStartTimeStr;
  secondEndTimeStr = sou.secondEndTimeStr;
  buffValueLife = sou.buffValueLife;
  buffValueAttack = sou.buffValueAttack;
}

XianRenResp::XianRenResp()
    : formation(std::make_shared<NimblyFormation>()) {}

void XianRenResp::CopyFrom(const XianRenResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  startTime = sou.startTime;
  endTime = sou.endTime;
  checkOutTime = sou.checkOutTime;
  isunlocked = sou.isunlocked;
  myRank = sou.myRank;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  record_copy::Into(formation, sou.formation);
  buffType = sou.buffType;
  buffValue = sou.buffValue;
  attackLowerLimit = sou.attackLowerLimit;
  attackHigherLimit = sou.attackHigherLimit;
  attackMoney = sou.attackMoney;
  lifeLowerLimit = sou.lifeLowerLimit;
  lifeHigherLimit = sou.lifeHigherLimit;
  lifeMoney = sou.lifeMoney;
  startTimeStr = sou.startTimeStr;
  endTimeStr = sou.endTimeStr;
  unlockLevelId = sou.unlockLevelId;
  currentLevelId = sou.currentLevelId;
  unlockLevels = sou.unlockLevels;
}

NimblyPVPInfo::NimblyPVPInfo()
    : formation(std::make_shared<NimblyFormation>()) {}

void NimblyPVPInfo::CopyFrom(const NimblyPVPInfo& sou) {
  if (this == &sou) return;
  rank = sou.rank;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  buyCount = sou.buyCount;
  buyMoney = sou.buyMoney;
  record_copy::Into(formation, sou.formation);
  nextFightTime = sou.nextFightTime;
  resetCDMoney = sou.resetCDMoney;
}

NimblyWangZhePB::NimblyWangZhePB()
    : info(std::make_shared<NimblyWangZheInfo>()) {}

void NimblyWangZhePB::CopyFrom(const NimblyWangZhePB& sou) {
  if (this == &sou) return;
  record_copy::Into(info, sou.info);
  CopyFormation(sou.formations);
  records = sou.records;
}

void NimblyWangZhePB::CopyFormation(const std::vector<std::shared_ptr<NimblyFormation>>& list) {
  record_copy::EachOrRefill(formations, list);
}

std::shared_ptr<NimblyWangZhePB> NimblyWangZhePB::Copied() const {
  auto copy = std::make_shared<NimblyWangZhePB>();
  copy->CopyFrom(*this);
  return copy;
}

void NimblyWangZheInfo::CopyFrom(const NimblyWangZheInfo& sou) {
  if (this == &sou) return;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  rank = sou.rank;
  buyCount = sou.buyCount;
  buyMoney = sou.buyMoney;
  nextFightTime = sou.nextFightTime;
  resetCDMoney = sou.resetCDMoney;
}

void NimblyRouletteResp::CopyFrom(const NimblyRouletteResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  leaveTime = sou.leaveTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  isFree = sou.isFree;
  nextFreeTime = sou.nextFreeTime;
  money = sou.money;
  tenMoney = sou.tenMoney;
  refreshCount = sou.refreshCount;
  refreshMoney = sou.refreshMoney;
  autoRefreshTime = sou.autoRefreshTime;
  refreshTimeString = sou.refreshTimeString;
  rouletteCount = sou.rouletteCount;
  items = sou.items;
  record_copy::AdoptWhenEmptyElseEach(rewards, sou.rewards);
  singleRankResp = sou.singleRankResp;
  myRank = sou.myRank;
}

void NimblyBoxRewardItem::CopyFrom(const NimblyBoxRewardItem& sou) {
  if (this == &sou) return;
  status = sou.status;
  count = sou.count;
  needCount = sou.needCount;
  rewardItems = sou.rewardItems;
}

NimblyRankPlayerInfo::NimblyRankPlayerInfo()
    : playerBaseInfo(std::make_shared<NimblyPlayerBaseInfo>()) {}

void NimblyLimitWuJiangResp::CopyFrom(const NimblyLimitWuJiangResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  leaveTime = sou.leaveTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  isFree = sou.isFree;
  nextFreeTime = sou.nextFreeTime;
  money = sou.money;
  tenMoney = sou.tenMoney;
  limitWuJiangCount = sou.limitWuJiangCount;
  limitWuJiang = sou.limitWuJiang;
  record_copy::AdoptWhenEmptyElseEach(rewards, sou.rewards);
  singleRankResp = sou.singleRankResp;
  myRank = sou.myRank;
}

NimblyDiceResp::NimblyDiceResp()
    : singleRankResp(std::make_shared<NimblySingleRankResp>()) {}

void NimblyDiceResp::CopyFrom(const NimblyDiceResp& sou) {
  if (this == &sou) return;
  timesup = sou.timesup;
  leaveTime = sou.leaveTime;
  startTimeString = sou.startTimeString;
  endTimeString = sou.endTimeString;
  laps = sou.laps;
  pos = sou.pos;
  sixCount = sou.sixCount;
  diceCount = sou.diceCount;
  items = sou.items;
  lapRewardItem = sou.lapRewardItem;
  sixRewardMaxCount = sou.sixRewardMaxCount;
  singleRankResp = sou.singleRankResp;
  myRank = sou.myRank;
  useGold = sou.useGold;
  unlockLevel = sou.unlockLevel;
  diceNeedGold = sou.diceNeedGold;
  progressCur = sou.progressCur;
  progressNeed = sou.progressNeed;
}

void NimblyNimblyDiceItem::CopyFrom(const NimblyNimblyDiceItem& sou) {
  if (this == &sou) return;
  id = sou.id;
  itemName = sou.itemName;
  count = sou.count;
}

void NimblyExploreResp::CopyFrom(const NimblyExploreResp& sou) {
  if (this == &sou) return;
  status = sou.status;
  grade = sou.grade;
  leaveTime = sou.leaveTime;
  // With as many entries as the source the own list stays (with the marks set on its events).
  if (items.empty() || items.size() != sou.items.size()) items = sou.items;
  nextFreeTime = sou.nextFreeTime;
}

NimblyHuBaoResp::NimblyHuBaoResp()
    : formation(std::make_shared<NimblyFormation>()) {}

void NimblyHuBaoResp::CopyFrom(const NimblyHuBaoResp& sou) {
  if (this == &sou) return;
  robPower = sou.robPower;
  maxRobPower = sou.maxRobPower;
  searchMoney = sou.searchMoney;
  unlockLevel = sou.unlockLevel;
  record_copy::AdoptWhenEmptyElseEach(items, sou.items);
  record_copy::Into(formation, sou.formation);
}

void NimblyHuBaoItem::CopyFrom(const NimblyHuBaoItem& sou) {
  if (this == &sou) return;
  pos = sou.pos;
  status = sou.status;
  type = sou.type;
  grade = sou.grade;
  leaveTime = sou.leaveTime;
  gold = sou.gold;
  val = sou.val;
  vipLevel = sou.vipLevel;
  record_copy::Into(formation, sou.formation);
}

bool NimblyHuBaoItem::IsLocked(int32_t playerVipLevel) const { return playerVipLevel < vipLevel; }

NimblyLimitBossResp::NimblyLimitBossResp()
    : formation(std::make_shared<NimblyFormation>()) {}

void NimblyLimitBossResp::CopyFrom(const NimblyLimitBossResp& sou) {
  if (this == &sou) return;
  startTime = sou.startTime;
  endTime = sou.endTime;
  bossName = sou.bossName;
  myRank = sou.myRank;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  record_copy::Into(formation, sou.formation);
  startTimeStr = sou.startTimeStr;
  endTimeStr = sou.endTimeStr;
  times = sou.times;
  maxWuJiangCount = sou.maxWuJiangCount;
}

void NimblyFreePowerResp::CopyFrom(const NimblyFreePowerResp& sou) {
  if (this == &sou) return;
  id = sou.id;
  timesup = sou.timesup;
  record_copy::EachOrAdopt(times, sou.times);
  freePowerType = sou.freePowerType;
}

void NimblyFreePowerTime::CopyFrom(const NimblyFreePowerTime& sou) {
  if (this == &sou) return;
  id = sou.id;
  received = sou.received;
  startTime = sou.startTime;
  endTime = sou.endTime;
  freePowerType = sou.freePowerType;
}
