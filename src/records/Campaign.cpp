#include "records/Campaign.h"

#include <algorithm>

#include "platform/proto/RecordImpl.h"
#include "records/AllRecords.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyDaGuanIndex);
NIMBLY_RECORD_IMPL(NimblyDaGuanInfo);
NIMBLY_RECORD_IMPL(NimblyDaGuanDetail);
NIMBLY_RECORD_IMPL(NimblyXiaoGuan);
NIMBLY_RECORD_IMPL(NimblyPveChapterRewardResp);
NIMBLY_RECORD_IMPL(NimblyLieZhuanItem);
NIMBLY_RECORD_IMPL(NimblyLieZhuanXiaoGuan);
NIMBLY_RECORD_IMPL(ActivityItem);
NIMBLY_RECORD_IMPL(ActivityXiaoGuan);
NIMBLY_RECORD_IMPL(ActivityPveInitResp);
NIMBLY_RECORD_IMPL(ActivtySummon);
NIMBLY_RECORD_IMPL(NimblyHengSaoInitPB);
NIMBLY_RECORD_IMPL(NimblyHengSaoDaGuanAll);
NIMBLY_RECORD_IMPL(NimblyHengSaoDaGuanInfo);
NIMBLY_RECORD_IMPL(NimblyHengSaoXiaoGuanInfo);
NIMBLY_RECORD_IMPL(NimblyQunXiongInitPB);
NIMBLY_RECORD_IMPL(NimblyQunXiongDaGuanAll);
NIMBLY_RECORD_IMPL(NimblyQunXiongDaGuanInfo);
NIMBLY_RECORD_IMPL(NimblyQunXiongXiaoGuanInfo);
NIMBLY_RECORD_IMPL(NimblyTherionBossHintInfo);
NIMBLY_RECORD_IMPL(NimblyTherionBossSimple);
NIMBLY_RECORD_IMPL(NimblyTherionBossActiveTips);

void NimblyDaGuanIndex::CopyFrom(const NimblyDaGuanIndex& sou) {
  if (this == &sou) return;
  id = sou.id;
  locked = sou.locked;
  pass = sou.pass;
  boxStatus = sou.boxStatus;
  boxStatusList = sou.boxStatusList;
  difficulty = sou.difficulty;
  unLockLevel = sou.unLockLevel;
}

void NimblyDaGuanInfo::CopyFrom(const NimblyDaGuanInfo& sou) {
  if (this == &sou) return;
  id = sou.id;
  locked = sou.locked;
  pass = sou.pass;
  star = sou.star;
  boxStatus = sou.boxStatus;
  boxStatusList = sou.boxStatusList;
  difficulty = sou.difficulty;
  unLockLevel = sou.unLockLevel;
}

void NimblyDaGuanDetail::CopyFrom(const NimblyDaGuanDetail& sou) {
  if (this == &sou) return;
  record_copy::Into(info, sou.info);
  record_copy::EachOrRefill(xiaoGuans, sou.xiaoGuans);
}

void NimblyXiaoGuan::CopyFrom(const NimblyXiaoGuan& sou) {
  if (this == &sou) return;
  daguanID = sou.daguanID;
  id = sou.id;
  locked = sou.locked;
  pass = sou.pass;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  power = sou.power;
  silver = sou.silver;
  exp = sou.exp;
  level = sou.level;
  gold = sou.gold;
  buyCount = sou.buyCount;
  dropItems = sou.dropItems;
  star = sou.star;
  fight = sou.fight;
  canSweep = sou.canSweep;
}

void NimblyPveChapterRewardResp::CopyFrom(const NimblyPveChapterRewardResp& sou) {
  if (this == &sou) return;
  desc1 = sou.desc1;
  desc2 = sou.desc2;
  desc3 = sou.desc3;
  bigIcon = sou.bigIcon;
  smallIcon = sou.smallIcon;
  rewardItems = sou.rewardItems;
  status = sou.status;
  daGuan = sou.daGuan;
  specialEffect = sou.specialEffect;
  btndesc1 = sou.btndesc1;
  btndesc2 = sou.btndesc2;
}

void NimblyLieZhuanItem::CopyFrom(const NimblyLieZhuanItem& sou) {
  if (this == &sou) return;
  wuJiang = sou.wuJiang;
  record_copy::EachOrRefill(xiaoGuans, sou.xiaoGuans);
}

std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyLieZhuanItem::FindXiaoGuan(int32_t id) const {
  for (const auto& s : xiaoGuans)
    if (s && s->xiaoguanId == id) return s;
  return nullptr;
}

void NimblyLieZhuanXiaoGuan::CopyFrom(const NimblyLieZhuanXiaoGuan& sou) {
  if (this == &sou) return;
  wuJiang = sou.wuJiang;
  xiaoguanId = sou.xiaoguanId;
  isPassed = sou.isPassed;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  unlockLevel = sou.unlockLevel;
  power = sou.power;
  silver = sou.silver;
  exp = sou.exp;
  dropItems = sou.dropItems;
  buyMoney = sou.buyMoney;
  buyCount = sou.buyCount;
  star = sou.star;
}

void ActivityItem::CopyFrom(const ActivityItem& sou) {
  if (this == &sou) return;
  wuJiang = sou.wuJiang;
  record_copy::EachOrRefill(xiaoGuans, sou.xiaoGuans);
  recommendWujiangs = sou.recommendWujiangs;
}

std::shared_ptr<ActivityXiaoGuan> ActivityItem::FindXiaoGuan(int32_t id) const {
  for (const auto& s : xiaoGuans)
    if (s && s->guanqiaId == id) return s;
  return nullptr;
}

std::shared_ptr<ActivityXiaoGuan> ActivityItem::FindXiaoGuanFromNextID(int32_t id) const {
  for (const auto& s : xiaoGuans)
    if (s && s->nextGuanQiaId == id) return s;
  return nullptr;
}

void ActivityXiaoGuan::CopyFrom(const ActivityXiaoGuan& sou) {
  if (this == &sou) return;
  guanqiaId = sou.guanqiaId;
  wuJiang = sou.wuJiang;
  difficulty = sou.difficulty;
  nextGuanQiaId = sou.nextGuanQiaId;
  isPassed = sou.isPassed;
  unlockLevel = sou.unlockLevel;
  dropItems = sou.dropItems;
  xiaoguanLeaveCount = sou.xiaoguanLeaveCount;
  xiaoguanCount = sou.xiaoguanCount;
  guanQiaDescription = sou.guanQiaDescription;
}

void NimblyHengSaoInitPB::CopyFrom(const NimblyHengSaoInitPB& sou) {
  if (this == &sou) return;
  record_copy::Into(changbanpo, sou.changbanpo);
  record_copy::Into(qixingguan, sou.qixingguan);
}

NimblyHengSaoInitPB::NimblyHengSaoInitPB()
    : changbanpo(std::make_shared<NimblyHengSaoDaGuanAll>()), qixingguan(std::make_shared<NimblyHengSaoDaGuanAll>()) {
  changbanpo->info = std::make_shared<NimblyHengSaoDaGuanInfo>();
  qixingguan->info = std::make_shared<NimblyHengSaoDaGuanInfo>();
}

std::shared_ptr<NimblyHengSaoDaGuanAll> NimblyHengSaoInitPB::DaGuanAll(int32_t id) const {
  return id == 1 ? changbanpo : qixingguan;
}

void NimblyHengSaoDaGuanAll::CopyFrom(const NimblyHengSaoDaGuanAll& sou) {
  if (this == &sou) return;
  record_copy::Into(info, sou.info);
  record_copy::Refill(xiaoguans, sou.xiaoguans);
}

NimblyHengSaoDaGuanInfo::NimblyHengSaoDaGuanInfo()
    : formation(std::make_shared<NimblyFormation>()) {}

void NimblyHengSaoDaGuanInfo::CopyFrom(const NimblyHengSaoDaGuanInfo& sou) {
  if (this == &sou) return;
  id = sou.id;
  islocked = sou.islocked;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  record_copy::Into(formation, sou.formation);
}

void NimblyHengSaoXiaoGuanInfo::CopyFrom(const NimblyHengSaoXiaoGuanInfo& sou) {
  if (this == &sou) return;
  daguanId = sou.daguanId;
  id = sou.id;
  unlockLevel = sou.unlockLevel;
  dropItems = sou.dropItems;
  fight = sou.fight;
  canSaoDang = sou.canSaoDang;
}

void NimblyQunXiongInitPB::CopyFrom(const NimblyQunXiongInitPB& sou) {
  if (this == &sou) return;
  if (daGuans.empty()) {
    daGuans = sou.daGuans;
  } else if (daGuans.size() == sou.daGuans.size()) {
    for (size_t i = 0; i < daGuans.size(); ++i) record_copy::Into(daGuans[i], sou.daGuans[i]);
  }
}

std::shared_ptr<NimblyQunXiongDaGuanAll> NimblyQunXiongInitPB::FindDaGuanAll(int32_t id) const {
  for (const auto& d : daGuans)
    if (d && d->info && d->info->id == id) return d;
  return nullptr;
}

std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyQunXiongInitPB::FindXiaoGuan(int32_t daGuanId, int32_t xiaoGuanId) const {
  auto daGuan = FindDaGuanAll(daGuanId);
  return daGuan ? daGuan->FindXiaoGuan(xiaoGuanId) : nullptr;
}

std::shared_ptr<NimblyFormation> NimblyQunXiongInitPB::FindFormation(int32_t daGuanId) const {
  auto daGuan = FindDaGuanAll(daGuanId);
  return daGuan && daGuan->info ? daGuan->info->formation : nullptr;
}

void NimblyQunXiongDaGuanAll::CopyFrom(const NimblyQunXiongDaGuanAll& sou) {
  if (this == &sou) return;
  record_copy::Into(info, sou.info);
  record_copy::Refill(xiaoguans, sou.xiaoguans);
}

std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyQunXiongDaGuanAll::FindXiaoGuan(int32_t id) const {
  for (const auto& s : xiaoguans)
    if (s && s->id == id) return s;
  return nullptr;
}

void NimblyQunXiongDaGuanInfo::CopyFrom(const NimblyQunXiongDaGuanInfo& sou) {
  if (this == &sou) return;
  id = sou.id;
  islocked = sou.islocked;
  power = sou.power;
  leaveCount = sou.leaveCount;
  totalCount = sou.totalCount;
  record_copy::Into(formation, sou.formation);
}

void NimblyQunXiongXiaoGuanInfo::CopyFrom(const NimblyQunXiongXiaoGuanInfo& sou) {
  if (this == &sou) return;
  daguanId = sou.daguanId;
  id = sou.id;
  unlockLevel = sou.unlockLevel;
  dropItems = sou.dropItems;
  star = sou.star;
  fight = sou.fight;
}
