#pragma once
// The two lists of the event stage window: the event generals (single choice; choosing another
// one loads its stage group) and the chosen general's stages with their fight and sweep buttons.
//
// The rows and lists have headers of their own, included here; this header holds the rules the
// stage row and the window share.
#include <cstdint>
#include <optional>
#include <string>

#include "modes/stages/ActivityGuanQiaItem.h"
#include "modes/stages/ActivityWujiangItem.h"
#include "modes/stages/ActivityWujiangList.h"
#include "modes/stages/ActivityXiaoGuanList.h"
#include "records/Campaign.h"

// The rules the row and the window share.
namespace activity_pve {
// The player's level from the session caches (0 without them).
int32_t PlayerLevel();
// How many of the item the bag holds; none when the bag has no such item.
std::optional<int32_t> HeldCount(const std::string& itemId);
// The stage's predecessor in its general's chain exists and is not passed.
bool PredecessorBlocks(const ActivityXiaoGuan& stage);
}  // namespace activity_pve
