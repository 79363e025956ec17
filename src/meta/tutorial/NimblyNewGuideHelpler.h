#pragma once
// The unlock test of the guides: guide 1 is always open; any other waits for the player level and
// the campaign progress that the server's progress reply names, and guides 16, 19, 31 and 32 for a
// state of their feature (a XianRen visit, a general of level 15, a general to summon, a wise skill
// to activate).
#include <cstdint>

#include "core/Singleton.h"

class INewGuideHelper {
 public:
  virtual ~INewGuideHelper() = default;
  virtual bool checkUnlock(int32_t index, int32_t unlockLevel, int32_t unLockLevelId) = 0;
};

class NimblyNewGuideHelpler : public SingletonScriptable<NimblyNewGuideHelpler>, public INewGuideHelper {
 public:
  static constexpr int32_t kGeneralLevelOfGuide19 = 15;
  // Reads the live session holder's caches (without one: level 0, no progress, no feature state).
  bool checkUnlock(int32_t index, int32_t unlockLevel, int32_t unLockLevelId) override;
};
