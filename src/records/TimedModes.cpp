/*
 * Supplies the out-of-line parts of the timed-mode records: a macro expansion per record type,
 * constructors that allocate nested records, and a few copy and check routines. Nested records are
 * held through shared pointers, so these constructors make them non-null from the start, and the
 * copy routines pass them to the record_copy helpers.
 */
#include "records/TimedModes.h"

#include <algorithm>

#include "platform/proto/RecordDefinitions.h"
#include "records/Generals.h"
#include "records/RecordCopy.h"
#include "records/SessionCore.h"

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

// make_shared runs for each instance, so two fresh records never share a formation and the pointer
// is non-null right after construction.
NimblyMoWangResp::NimblyMoWangResp()
    : formation(std::make_shared<NimblyFormation>()) {}

XianRenResp::XianRenResp()
    : formation(std::make_shared<NimblyFormation>()) {}

NimblyPVPInfo::NimblyPVPInfo()
    : formation(std::make_shared<NimblyFormation>()) {}

NimblyWangZhePB::NimblyWangZhePB()
    : info(std::make_shared<NimblyWangZheInfo>()) {}

void NimblyWangZhePB::CopyFormation(const std::vector<std::shared_ptr<NimblyFormation>>& list) {
  record_copy::EachOrRefill(formations, list);
}

// The constructor allocates a default info first, then CopyFrom runs over it, so how deep the copy
// goes is decided by CopyFrom.
std::shared_ptr<NimblyWangZhePB> NimblyWangZhePB::Copied() const {
  auto copy = std::make_shared<NimblyWangZhePB>();
  copy->CopyFrom(*this);
  return copy;
}

bool NimblyWangZhePB::allFormationed() const {
  // This test must come first, as it makes indexes 0 to 2 valid for the loop.
  if (formations.size() < 3) return false;
  // Only the first three slots count, and a null slot fails like an empty one. With wuJiangs sizes
  // 5, 1 and 0 the result is false; with 5, 1, 1 and an empty fourth it is true.
  for (size_t i = 0; i < 3; ++i)
    if (!formations[i] || formations[i]->wuJiangs.empty()) return false;
  return true;
}

NimblyRankPlayerInfo::NimblyRankPlayerInfo()
    : playerBaseInfo(std::make_shared<NimblyPlayerBaseInfo>()) {}

NimblyDiceResp::NimblyDiceResp()
    : singleRankResp(std::make_shared<NimblySingleRankResp>()) {}

NimblyHuBaoResp::NimblyHuBaoResp()
    : formation(std::make_shared<NimblyFormation>()) {}

void NimblyHuBaoResp::CopyFrom(const NimblyHuBaoResp& sou) {
  // Copying a record onto itself stops here, so the helpers below never get one list as both
  // source and target.
  if (this == &sou) return;
  robPower = sou.robPower;
  maxRobPower = sou.maxRobPower;
  searchMoney = sou.searchMoney;
  unlockLevel = sou.unlockLevel;
  // An empty target has no entries to update, so it takes the source list by plain assignment.
  if (items.empty()) {
    items = sou.items;
  } else {
    record_copy::EachOrRefill(items, sou.items);
  }
  record_copy::Into(formation, sou.formation);
}

// vipLevel is the lowest level that opens the item: at 3, a level 2 player is locked out and a
// level 3 player is not.
bool NimblyHuBaoItem::IsLocked(int32_t playerVipLevel) const { return playerVipLevel < vipLevel; }

NimblyLimitBossResp::NimblyLimitBossResp()
    : formation(std::make_shared<NimblyFormation>()) {}

namespace records {
NIMBLY_RECORD_UNIT(TimedModesRecords);
}  // namespace records
