#pragma once
// The social, activity and shop services' way to the windows below them in the build order (the
// tavern, the bond texts and the limited-general windows of the growth folder): the sworn-bond
// look-ups, the activities' reward-box cell and the reward hub's entry selection. Their owners fill
// the slots at start-up; every slot starts empty, and an empty slot logs once and answers its type's
// default (favour stage 0, an empty title; a cell left as it is, nothing selected).
#include <cstdint>
#include <memory>
#include <functional>
#include <string>

#include "core/DelegateSlot.h"

struct NimblyFavorInfo;
struct NimblyBoxRewardItem;

namespace plat {
class SceneObject;
}

class SocialMetaDelegate {
 public:
  // The favour stage, 0 to 5, of a general who is not yet sworn (SwornHelper::GetBeforeSwornResultInfo).
  static DelegateSlot<int32_t(const std::shared_ptr<NimblyFavorInfo>& favorInfo)> beforeSwornStage;
  // The localised relation title of a sworn level for a general's sex (SwornHelper::GetRelationTxt).
  static DelegateSlot<std::string(int32_t level, int32_t sex)> relationTxt;

  using BoxPtr = std::shared_ptr<NimblyBoxRewardItem>;
  using BoxClick = std::function<void(const BoxPtr& box)>;
  // Draws a reward-box cell on its object (NimblyBoxRewardProp::NimblyBindValue(index, box,
  // clickAction)): icon by index and status, need count, up to four rewards, the claim effect.
  static DelegateSlot<void(plat::SceneObject* cell, int32_t index, const BoxPtr& box, BoxClick clickAction)>
      bindBoxReward;
  // Selects an entry of the reward hub when it is the current window
  // (jiangliNimblyUIManager::NimblyOnJiangLiItemNimblyClick).
  static DelegateSlot<void(int32_t entry)> selectJiangLiEntry;

  static DelegateRegistry& Registry();
  static void Reset() { Registry().ResetAll(); }
};
