// The holder's look-ups of the server limits for the signed-in player (read at the call).
#include "net/NimblySysInfoGates.h"

#include "core/Format.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"

namespace {
// Without a player record the VIP level counts as 0, so the look-ups below still get an answer.
int32_t VipOf(const std::shared_ptr<NimblyPlayerInfo>& p) { return p ? p->VipLevel : 0; }
}  // namespace

std::shared_ptr<NimblyPassReward> NimblyHttpWrapper::NextPassReward() const {
  return sysInfo ? sysInfo->NextPassReward(NimblyNextPassRewardLevelId) : nullptr;
}
std::shared_ptr<NimblyPassReward> NimblyHttpWrapper::NextHardPassReward() const {
  return sysInfo ? sysInfo->NextPassReward(NimblyNextHardPassRewardLevelId) : nullptr;
}
std::shared_ptr<NimblyPassReward> NimblyHttpWrapper::NextHellPassReward() const {
  return sysInfo ? sysInfo->NextPassReward(NimblyNextHellPassRewardLevelId) : nullptr;
}
std::shared_ptr<NimblyBuyCount> NimblyHttpWrapper::CurrentVIPBuyCount() const {
  return sysInfo ? sysInfo->CurrentVIPBuyCount(VipOf(playerInfo)) : nullptr;
}
std::shared_ptr<NimblyVIPLevelInfo> NimblyHttpWrapper::CurrentVIPLevelInfo() const {
  return sysInfo ? sysInfo->CurrentVIPLevelInfo(VipOf(playerInfo)) : nullptr;
}
int32_t NimblyHttpWrapper::GetTodayCanBuyCount(int32_t type, int32_t buyCount) const {
  return sysInfo ? sysInfo->GetTodayCanBuyCount(type, buyCount, VipOf(playerInfo)) : 0;
}
int32_t NimblyHttpWrapper::GetTodayBuyCountMaxNeedGold(int32_t type, int32_t buyCount) const {
  return sysInfo ? sysInfo->GetTodayBuyCountMaxNeedGold(type, buyCount, VipOf(playerInfo)) : 0;
}
int32_t NimblyHttpWrapper::GetTodayBuyCountOnceGold(int32_t type, int32_t buyCount) const {
  return sysInfo ? sysInfo->GetTodayBuyCountOnceGold(type, buyCount, VipOf(playerInfo)) : 0;
}
// Without limits the answer is true, which agrees with the 0 that GetTodayCanBuyCount gives in
// that state: nothing is left to buy.
bool NimblyHttpWrapper::IsTodayBuyAllCount(int32_t type, int32_t buyCount) const {
  return sysInfo ? sysInfo->IsTodayBuyAllCount(type, buyCount) : true;
}

// True only when a limit row is found for this type and count and the player's level reaches its
// needLevel. A refusal for the level also shows a text, so calling this is not a silent query.
bool NimblyHttpWrapper::CheckBuyCountLevelLimit(int32_t type, int32_t buyCount) const {
  auto row = sysInfo ? sysInfo->BuyCountLevelLimitRow(type, buyCount) : nullptr;
  // With no row, or no limits at all, the answer is a refusal without a text, as there is no level
  // to name.
  if (!row) return false;
  const int32_t level = playerInfo ? playerInfo->Level : 0;
  // The bound is inclusive: with needLevel 30, level 30 passes and level 29 is refused with 30 put
  // into the text. A missing player counts as level 0.
  if (level >= row->needLevel) return true;
  // The text slot may be empty; the refusal then stands without a message.
  if (floatTextView) floatTextView(StringFormatArgs(Localised("Descendant_levelNotEnough"), row->needLevel), 2.0f, 0.5f);
  return false;
}
