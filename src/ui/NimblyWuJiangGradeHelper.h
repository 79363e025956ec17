#pragma once
// The letter of a fight grade: the grade ranges of the main sync (NimblyHttpWrapper::
// gradeFightDicInfos) are walked in their order and the first with start <= percent < end gives
// its letter; "D-" when none does (or there is no session holder). The percent is a fraction of 1
// (a GradeInfo's percent / 100).
#include <string>

class NimblyWuJiangGradeHelper {
 public:
  static constexpr const char* kNoGrade = "D-";
  static std::string NimblyGetFightGrade(float percent);
};
