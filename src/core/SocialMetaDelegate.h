#pragma once
// The social services' way to the windows below them in the build order (the tavern, the bond
// texts of the growth windows): the sworn-bond look-ups. Their owners fill the slots at start-up;
// every slot starts empty, and an empty slot logs once and answers its type's default (favour
// stage 0, an empty title).
#include <cstdint>
#include <memory>
#include <string>

#include "core/DelegateSlot.h"

struct NimblyFavorInfo;

class SocialMetaDelegate {
 public:
  // The favour stage, 0 to 5, of a general who is not yet sworn (SwornHelper::GetBeforeSwornResultInfo).
  static DelegateSlot<int32_t(const std::shared_ptr<NimblyFavorInfo>& favorInfo)> beforeSwornStage;
  // The localised relation title of a sworn level for a general's sex (SwornHelper::GetRelationTxt).
  static DelegateSlot<std::string(int32_t level, int32_t sex)> relationTxt;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
