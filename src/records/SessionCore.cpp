#include "records/SessionCore.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/RecordCopy.h"

NIMBLY_RECORD_IMPL(NimblyPlayerInfo);
NIMBLY_RECORD_IMPL(NimblyPlayerBaseInfo);
NIMBLY_RECORD_IMPL(NimblyPlayerWuJiangInfo);
NIMBLY_RECORD_IMPL(NimblyRankPlayerDetailResp);
NIMBLY_RECORD_IMPL(NimblyLoadTimeResp);
NIMBLY_RECORD_IMPL(NimblySetNicknameRequest);
NIMBLY_RECORD_IMPL(ServerAccept);
NIMBLY_RECORD_IMPL(NimblyPassReward);
NIMBLY_RECORD_IMPL(NimblyRewardItem);
NIMBLY_RECORD_IMPL(NimblyVIPLevelInfo);
NIMBLY_RECORD_IMPL(NimblyBuyCount);
NIMBLY_RECORD_IMPL(BuyCountLimit);
NIMBLY_RECORD_IMPL(BuySaodangCountCost);
NIMBLY_RECORD_IMPL(BuyConsumeGoodInfo);
NIMBLY_RECORD_IMPL(HorseTalentLockInfo);
NIMBLY_RECORD_IMPL(HorseTalentShowInfo);
NIMBLY_RECORD_IMPL(NimblyDestiny);
NIMBLY_RECORD_IMPL(NimblyDestinyLvItem);
NIMBLY_RECORD_IMPL(RankNeedScore);
NIMBLY_RECORD_IMPL(NimblyDaGuanReward);
NIMBLY_RECORD_IMPL(GradeFightDicInfo);
NIMBLY_RECORD_IMPL(NimblyFriendRecord);
NIMBLY_RECORD_IMPL(NimblySysInfo);

void NimblyPlayerInfo::CopyFrom(const std::shared_ptr<NimblyPlayerInfo>& info) {
  if (info) CopyFrom(*info);
}

int64_t NimblyPlayerBaseInfo::GetFight() const {
  int64_t sum = 0;
  for (const auto& w : wuJiangs)
    if (w) sum += w->fight;
  return sum;
}

void NimblyPlayerBaseInfo::UpdatePlayerInfo(const NimblyRankPlayerDetailResp& detail) {
  wuJiangs = detail.wuJiangs;
  armyName = detail.armyName;
  wiseskillDatas = detail.wiseskillDatas;
}

bool BuyCountLimit::CheckLevelEnough(int32_t count) const { return buyCount == count; }

bool BuyCountLimit::IsAdatpeForBuyCount(int32_t count, int32_t playerVipLevel) const {
  return buyCount >= count && playerVipLevel >= needVipLevel;
}

bool BuyCountLimit::IsAdatpeOnceBuyCount(int32_t count, int32_t playerVipLevel) const {
  return buyCount == count && playerVipLevel >= needVipLevel;
}

std::shared_ptr<NimblyPassReward> NimblySysInfo::NextPassReward(int32_t nextPassRewardLevelId) const {
  for (const auto& r : passRewards)
    if (r && r->levelId == nextPassRewardLevelId) return r;
  return nullptr;
}

bool NimblySysInfo::PassRewardAllReceived(int32_t nextPassRewardLevelId) const {
  return NextPassReward(nextPassRewardLevelId) == nullptr;
}

std::shared_ptr<NimblyBuyCount> NimblySysInfo::CurrentVIPBuyCount(int32_t playerVipLevel) const {
  for (const auto& r : buyCountList)
    if (r && r->vip == playerVipLevel) return r;
  return nullptr;
}

std::shared_ptr<NimblyVIPLevelInfo> NimblySysInfo::CurrentVIPLevelInfo(int32_t playerVipLevel) const {
  for (const auto& r : vipLevelInfos)
    if (r && r->vip == playerVipLevel) return r;
  return nullptr;
}

int32_t NimblySysInfo::GetTodayCanBuyCount(int32_t type, int32_t n, int32_t playerVipLevel) const {
  int32_t count = 0;
  for (const auto& r : buyCountLimit)
    if (r && r->type == type && r->IsAdatpeForBuyCount(n, playerVipLevel)) ++count;
  return count;
}

int32_t NimblySysInfo::GetTodayBuyCountMaxNeedGold(int32_t type, int32_t n, int32_t playerVipLevel) const {
  int32_t gold = 0;
  for (const auto& r : buyCountLimit)
    if (r && r->type == type && r->IsAdatpeForBuyCount(n, playerVipLevel)) gold += r->needGold;
  return gold;
}

int32_t NimblySysInfo::GetTodayBuyCountOnceGold(int32_t type, int32_t n, int32_t playerVipLevel) const {
  for (const auto& r : buyCountLimit)
    if (r && r->type == type && r->IsAdatpeOnceBuyCount(n, playerVipLevel)) return r->needGold;
  return 0;
}

bool NimblySysInfo::IsTodayBuyAllCount(int32_t type, int32_t n) const {
  for (const auto& r : buyCountLimit)
    if (r && r->type == type && r->buyCount >= n) return false;
  return true;
}

std::shared_ptr<BuyCountLimit> NimblySysInfo::BuyCountLevelLimitRow(int32_t type, int32_t n) const {
  for (const auto& r : buyCountLimit)
    if (r && r->type == type && r->CheckLevelEnough(n)) return r;
  return nullptr;
}

namespace records {
NIMBLY_RECORD_UNIT(SessionCoreRecords);
}  // namespace records
