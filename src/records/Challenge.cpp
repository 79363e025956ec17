#include "records/Challenge.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyAlwaysAttackInfo);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackDaGuanItem);
NIMBLY_RECORD_IMPL(BattleDropItem);
NIMBLY_RECORD_IMPL(NimblyAlwaysAttackWuJiang);
NIMBLY_RECORD_IMPL(NimblyTongTianInitResp);
NIMBLY_RECORD_IMPL(NimblyTongTianInfo);
NIMBLY_RECORD_IMPL(NimblyTongTianWuJiangItem);
NIMBLY_RECORD_IMPL(NimblyTongTianFloorItem);
NIMBLY_RECORD_IMPL(NimblyNimblyTongTianGuardWuJiang);
NIMBLY_RECORD_IMPL(NimblyGuoGuanInitInfo);
NIMBLY_RECORD_IMPL(NimblyGuoGuanInfo);
NIMBLY_RECORD_IMPL(NimblyGuoGuanGuanQiaInfo);
NIMBLY_RECORD_IMPL(NimblyGuoGuanEnemy);
NIMBLY_RECORD_IMPL(GuoGuanPlayerInfo);

void NimblyAlwaysAttackInfo::CopyFrom(const NimblyAlwaysAttackInfo& sou) {
  if (this == &sou) return;
  currentDaGuan = sou.currentDaGuan;
  status = sou.status;
  passed = sou.passed;
  todayCount = sou.todayCount;
  totalCount = sou.totalCount;
  minWuJiangLevel = sou.minWuJiangLevel;
  wuJiangs = sou.wuJiangs;
  wiseskillDatas = sou.wiseskillDatas;
  chongFengCount = sou.chongFengCount;
}

int32_t NimblyAlwaysAttackInfo::LeaveCount(int32_t allowance) const { return allowance - todayCount; }

bool NimblyAlwaysAttackInfo::CanFight(int32_t allowance) const {
  int32_t left = LeaveCount(allowance);
  return (left >= 0 && status == 1) || (left >= 1 && status == 0);
}

bool NimblyAlwaysAttackInfo::CanSaoDang(int32_t allowance) const {
  return LeaveCount(allowance) >= 1 && status == 0 && passed;
}

bool NimblyAlwaysAttackInfo::CanChongFeng(int32_t allowance) const {
  return LeaveCount(allowance) >= 1 && chongFengCount >= 1 && status == 0 && !passed;
}

bool NimblyAlwaysAttackInfo::CanRestart(int32_t allowance) const { return LeaveCount(allowance) >= 1 && status != 0; }

std::string NimblyAlwaysAttackDaGuanItem::ConvertDropItem(const std::string& rewardName) {
  if (rewardName.find('[') == std::string::npos) return rewardName;
  return rewardName.find("wujiang") != std::string::npos ? "item_suijiwujiang1" : "item_tongyongcailiao1";
}

void BattleDropItem::CopyFrom(const BattleDropItem& sou) {
  if (this == &sou) return;
  name = sou.name;
  count = sou.count;
}

void NimblyAlwaysAttackWuJiang::CopyFrom(const NimblyAlwaysAttackWuJiang& sou) {
  if (this == &sou) return;
  name = sou.name;
  isDead = sou.isDead;
  bloodLoss = sou.bloodLoss;
  killNum = sou.killNum;
  addNum = sou.addNum;
  killLevel = sou.killLevel;
  isAwake = sou.isAwake;
}

NimblyTongTianInfo::NimblyTongTianInfo()
    : formation(std::make_shared<NimblyFormation>()) {}

void NimblyTongTianInfo::CopyFrom(const NimblyTongTianInfo& sou) {
  if (this == &sou) return;
  todayCount = sou.todayCount;
  totalCount = sou.totalCount;
  currentFloor = sou.currentFloor;
  minWuJiangLevel = sou.minWuJiangLevel;
  isStarted = sou.isStarted;
  isGameOver = sou.isGameOver;
  passed = sou.passed;
  record_copy::Into(formation, sou.formation);
  record_copy::Refill(wuJiangs, sou.wuJiangs);
  canChongFeng = sou.canChongFeng;
}

void NimblyTongTianWuJiangItem::CopyFrom(const NimblyTongTianWuJiangItem& sou) {
  if (this == &sou) return;
  name = sou.name;
  isDead = sou.isDead;
}

void NimblyTongTianFloorItem::CopyFrom(const NimblyTongTianFloorItem& sou) {
  if (this == &sou) return;
  floorId = sou.floorId;
  guarderName = sou.guarderName;
  guarderNickName = sou.guarderNickName;
  headTexture = sou.headTexture;
  fight = sou.fight;
  record_copy::Refill(wuJiangs, sou.wuJiangs);
  dropItems = sou.dropItems;
  bossID = sou.bossID;
}

void NimblyNimblyTongTianGuardWuJiang::CopyFrom(const NimblyNimblyTongTianGuardWuJiang& sou) {
  if (this == &sou) return;
  wuJiangName = sou.wuJiangName;
  star = sou.star;
  level = sou.level;
  breakLevel = sou.breakLevel;
  isDead = sou.isDead;
  isAwake = sou.isAwake;
}

std::shared_ptr<NimblyGuoGuanInfo> NimblyGuoGuanInitInfo::checkGuoGuanInfo(int32_t current) const {
  return current < 1000 ? normal : hard;
}

void NimblyGuoGuanInfo::CopyFrom(const NimblyGuoGuanInfo& sou) {
  if (this == &sou) return;
  current = sou.current;
  deadWuJs = sou.deadWuJs;
  record_copy::Refill(guanQias, sou.guanQias);
}

bool NimblyGuoGuanInfo::IsNormal() const { return current < 1000; }

std::shared_ptr<NimblyGuoGuanGuanQiaInfo> NimblyGuoGuanInfo::CurretGuanQianInfo() const {
  for (const auto& g : guanQias)
    if (g && g->GuanQia == current) return g;
  return nullptr;
}

bool NimblyGuoGuanInfo::isDead(const std::string& wuJ) const {
  return std::find(deadWuJs.begin(), deadWuJs.end(), wuJ) != deadWuJs.end();
}

void NimblyGuoGuanGuanQiaInfo::CopyFrom(const NimblyGuoGuanGuanQiaInfo& sou) {
  if (this == &sou) return;
  GuanQia = sou.GuanQia;
  record_copy::Refill(enemies, sou.enemies);
  record_copy::Refill(drops, sou.drops);
  fastestPlayer = sou.fastestPlayer;
  lowestPlayer = sou.lowestPlayer;
  debuffType = sou.debuffType;
  debuffPersent = sou.debuffPersent;
  conditionDesc = sou.conditionDesc;
}

void NimblyGuoGuanEnemy::CopyFrom(const NimblyGuoGuanEnemy& sou) {
  if (this == &sou) return;
  name = sou.name;
  totalBlood = sou.totalBlood;
  bloodLoss = sou.bloodLoss;
  isDead = sou.isDead;
  anger = sou.anger;
  maxAnger = sou.maxAnger;
  star = sou.star;
  breakLevel = sou.breakLevel;
}
