/*
 * Finds a fight grade by scanning the session holder's ranges; null entries are skipped, and where
 * ranges overlap the earlier one wins.
 */
#include "ui/NimblyWuJiangGradeHelper.h"

#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"

std::string NimblyWuJiangGradeHelper::NimblyGetFightGrade(float percent) {
  if (const NimblyHttpWrapper* h = NimblyHttpWrapper::instance()) {
    for (const auto& range : h->gradeFightDicInfos)
      if (range && range->start <= percent && percent < range->end) return range->grade;
  }
  return kNoGrade;
}
