#pragma once
// The two lists of the biography window: the player's generals (single choice; choosing another
// one shows its biography) and the shown general's biography stages with their fight and sweep
// buttons.
//
// The rows and lists have headers of their own, included here; this header holds the rules the
// rows, the stage popup and the window share.
#include <cstdint>
#include <optional>
#include <string>

#include "modes/stages/NimblyLieZhuanGuanQiaItem.h"
#include "modes/stages/NimblyLieZhuanWuJiangItem.h"
#include "modes/stages/NimblyLieZhuanWuJiangList.h"
#include "modes/stages/NimblyLieZhuanXiaoGuanList.h"
#include "records/Campaign.h"

// The rules the rows, the stage popup and the window share.
namespace liezhuan {
// The player's level from the session caches (0 without them).
int32_t PlayerLevel();
// The purchase allowance of bought biography attempts at the player's VIP level; none when the
// VIP level has no row.
std::optional<int32_t> Allowance();
// The cached stage before this one (same general, id one less) exists and is not passed.
bool PreviousBlocks(const NimblyLieZhuanXiaoGuan& stage);
// A cell of the stage's row in "pve_liezhuan" ("" when missing).
std::string StageCell(const NimblyLieZhuanXiaoGuan& stage, const char* column);
}  // namespace liezhuan
