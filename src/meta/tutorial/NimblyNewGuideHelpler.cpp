/*
 * Answers whether a guide may start, from the session's cached records: guide 1 passes before
 * anything is read, then both thresholds must hold, and a few guides add a feature test.
 */
#include "meta/tutorial/NimblyNewGuideHelpler.h"

#include <algorithm>

#include "net/NimblyHttpWrapper.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

bool NimblyNewGuideHelpler::checkUnlock(int32_t index, int32_t unlockLevel, int32_t unLockLevelId) {
  if (index == 1) return true;
  const NimblyHttpWrapper* h = NimblyHttpWrapper::instance();
  const int32_t level = h && h->NimblyPlayerInfo() ? h->NimblyPlayerInfo()->Level : 0;
  const int32_t progress = h ? h->CurrentLevelIdForGuide() : 0;
  // Without a session both values are 0, so thresholds of 0 still pass and the cases below must
  // test h themselves.
  if (level < unlockLevel || progress < unLockLevelId) return false;
  switch (index) {
    case 16:
      return h && h->NimblyHasXianRen();
    case 19: {
      if (!h) return false;
      const auto all = h->NimblyGetAllWuJiangs();
      return std::any_of(all.begin(), all.end(), [](const auto& g) { return g && g->level >= kGeneralLevelOfGuide19; });
    }
    case 31:
      return h && h->NimblyCanSummonWuJiang();
    case 32:
      return h && h->NimblyCanActiveWiseSkill();
    default:
      return true;
  }
}
