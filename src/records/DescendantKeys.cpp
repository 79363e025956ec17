/*
 * Answers questions about a descendant from its record alone; both image keys go through one
 * formatter, so a descendant and its partner follow the same key layout.
 */
#include "records/DescendantKeys.h"

#include "records/Generals.h"

namespace descendant {

namespace {
// Stage 0, sex 1 and texture 2 give "0_1_2"; the order must match the row keys of the image-layout
// table.
std::string Key(const StageInfo& s, int32_t sex) {
  return std::to_string(s.stage) + "_" + std::to_string(sex) + "_" + std::to_string(s.texture);
}
}  // namespace

std::string GetImageKey(const Descendant& d) { return d.stageInfo ? Key(*d.stageInfo, d.sex) : std::string(); }

std::string GetImagePartnerKey(const Descendant& d) {
  // Both pointers are tested before either is followed.
  return d.partner && d.partner->stageInfo ? Key(*d.partner->stageInfo, d.partner->sex) : std::string();
}

bool IsMarried(const Descendant& d) {
  return d.partner && !d.partner->id.empty() && d.stageInfo && d.stageInfo->stage == 4;
}

bool IsPostInfo(const Descendant& d) { return d.searchingInfo && d.searchingInfo->isSearching; }

bool ExistDescendant(const Mentor& mentor, const std::string& id) {
  // Current apprentices are searched before former ones, and null entries are skipped.
  for (const auto* list : {&mentor.apprenticesIn, &mentor.apprenticesOut})
    for (const auto& d : *list)
      if (d && d->id == id) return true;
  return false;
}

}  // namespace descendant
