/*
 * Builds the string keys of campaign levels, maps level ids to difficulty modes and finds entries
 * in the campaign records' lists. The list searches run front to back, skip null entries and
 * return the first match, or null when there is none. A result is the list's own shared object, so
 * a change made through it shows in the record. The Qun Xiong searches find the daguan first, then
 * its xiaoguan or formation.
 */
#include "records/Campaign.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/Generals.h"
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

namespace {

// The decimal number with a "0" before it below 10.
std::string TwoDigits(int32_t n) { return (n < 10 ? "0" : "") + std::to_string(n); }

}  // namespace

std::string NimblyQunXiongKeys::DaGuan(int32_t daguanId) { return std::string(kTable) + "_" + std::to_string(daguanId); }

// Neither id is padded: 2 and 3 give the table name followed by "_2_3", unlike the two-digit PVE
// keys.
std::string NimblyQunXiongKeys::XiaoGuan(int32_t daguanId, int32_t xiaoguanId) {
  return DaGuan(daguanId) + "_" + std::to_string(xiaoguanId);
}

// Id 3 gives "PVE_03"; padding is a minimum width, so 103 gives "PVE_103".
std::string NimblyPVEHelper::GetDaGuanKey(int32_t daguanID) { return "PVE_" + TwoDigits(daguanID); }

// Extends the daguan key, so 3 and 7 give "PVE_03_07".
std::string NimblyPVEHelper::GetXiaoGuanKey(int32_t daguanID, int32_t xiaoguanID) {
  return GetDaGuanKey(daguanID) + "_" + TwoDigits(xiaoguanID);
}

std::string NimblyPVEHelper::GetLieZhuanKey(const std::string& wuJiang, int32_t xiaoguanID) {
  return "L_" + wuJiang + "_" + TwoDigits(xiaoguanID);
}

// The hundreds of the id pick the mode: 5 is Normal, 100 to 199 Hard, and 200 or more Hell. Zero
// and negative ids fall under Normal.
PVEModel NimblyPVEHelper::DaGuanModel(int32_t daguanID) {
  const int32_t hundreds = daguanID / 100;
  if (hundreds <= 0) return PVEModel::Normal;
  return hundreds == 1 ? PVEModel::Hard : PVEModel::Hell;
}

// Works on level ids with bounds of its own: 1000 is still Normal, 1001 to 1999 are Hard, and 2000
// upwards is Hell.
PVEModel NimblyPVEHelper::PassRewardModel(int32_t levelId) {
  if (levelId <= 1000) return PVEModel::Normal;
  return levelId < 2000 ? PVEModel::Hard : PVEModel::Hell;
}

std::shared_ptr<NimblyLieZhuanXiaoGuan> NimblyLieZhuanItem::FindXiaoGuan(int32_t id) const {
  for (const auto& s : xiaoGuans)
    if (s && s->xiaoguanId == id) return s;
  return nullptr;
}

std::shared_ptr<ActivityXiaoGuan> ActivityItem::FindXiaoGuan(int32_t id) const {
  for (const auto& s : xiaoGuans)
    if (s && s->guanqiaId == id) return s;
  return nullptr;
}

// Follows the link backwards, giving the entry whose nextGuanQiaId is id. If several lead there,
// the first in the list wins.
std::shared_ptr<ActivityXiaoGuan> ActivityItem::FindXiaoGuanFromNextID(int32_t id) const {
  for (const auto& s : xiaoGuans)
    if (s && s->nextGuanQiaId == id) return s;
  return nullptr;
}

// The info objects are attached in the body because both parents must exist first. Each info
// brings its own formation, so changbanpo->info->formation can be followed on a new record.
NimblyHengSaoInitPB::NimblyHengSaoInitPB()
    : changbanpo(std::make_shared<NimblyHengSaoDaGuanAll>()), qixingguan(std::make_shared<NimblyHengSaoDaGuanAll>()) {
  changbanpo->info = std::make_shared<NimblyHengSaoDaGuanInfo>();
  qixingguan->info = std::make_shared<NimblyHengSaoDaGuanInfo>();
}

// Only 1 selects changbanpo; every other id, 0 included, gives qixingguan, so an unknown id isn't
// reported as null.
std::shared_ptr<NimblyHengSaoDaGuanAll> NimblyHengSaoInitPB::DaGuanAll(int32_t id) const {
  return id == 1 ? changbanpo : qixingguan;
}

NimblyHengSaoDaGuanInfo::NimblyHengSaoDaGuanInfo()
    : formation(std::make_shared<NimblyFormation>()) {}

// The id sits in info, so an entry without info can't match and is passed over.
std::shared_ptr<NimblyQunXiongDaGuanAll> NimblyQunXiongInitPB::FindDaGuanAll(int32_t id) const {
  for (const auto& d : daGuans)
    if (d && d->info && d->info->id == id) return d;
  return nullptr;
}

std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyQunXiongInitPB::FindXiaoGuan(int32_t daGuanId, int32_t xiaoGuanId) const {
  auto daGuan = FindDaGuanAll(daGuanId);
  return daGuan ? daGuan->FindXiaoGuan(xiaoGuanId) : nullptr;
}

// Null means either that no daguan has this id or that its formation is unset.
std::shared_ptr<NimblyFormation> NimblyQunXiongInitPB::FindFormation(int32_t daGuanId) const {
  auto daGuan = FindDaGuanAll(daGuanId);
  return daGuan && daGuan->info ? daGuan->info->formation : nullptr;
}

std::shared_ptr<NimblyQunXiongXiaoGuanInfo> NimblyQunXiongDaGuanAll::FindXiaoGuan(int32_t id) const {
  for (const auto& s : xiaoguans)
    if (s && s->id == id) return s;
  return nullptr;
}

namespace records {
NIMBLY_RECORD_UNIT(CampaignRecords);
}  // namespace records
