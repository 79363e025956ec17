/*
 * Answers questions about level, allowance and stage order from the session's cached records, and
 * reads stage cells from the resource table. Each lookup gives a neutral result when its record or
 * cell is absent.
 */
#include "modes/stages/NimblyLieZhuanLists.h"

#include <optional>

#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "resources/ResTableFullNameWrapper.h"

namespace liezhuan {

int32_t PlayerLevel() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const NimblyPlayerInfo* p = h ? h->NimblyPlayerInfo().get() : nullptr;
  return p ? p->Level : 0;
}

// An empty result means there is no row, which callers can tell from a row allowing 0.
std::optional<int32_t> Allowance() {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyBuyCount> row = h ? h->CurrentVIPBuyCount() : nullptr;
  if (!row) return std::nullopt;
  return row->liezhuanGuanQiaCount;
}

// Stage 5 looks up stage 4 of the same general.
bool PreviousBlocks(const NimblyLieZhuanXiaoGuan& stage) {
  NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  std::shared_ptr<NimblyLieZhuanXiaoGuan> before = h ? h->NimblyFindLieZhuanXiaoGuan(stage.wuJiang, stage.xiaoguanId - 1) : nullptr;
  return before && !before->isPassed;
}

std::string StageCell(const NimblyLieZhuanXiaoGuan& stage, const char* column) {
  return ResTableFullNameWrapper::GetItem(NimblyLieZhuanGuanQiaItem::kTable,
                                          NimblyPVEHelper::GetLieZhuanKey(stage.wuJiang, stage.xiaoguanId), column)
      .value_or(std::string());
}

}  // namespace liezhuan
