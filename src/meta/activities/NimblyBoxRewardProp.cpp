/*
 * Binds a reward box to its widget by turning the box's status, threshold and rewards into the
 * parts the base draws, and keeps the box for the click action.
 */
#include "meta/activities/NimblyBoxRewardProp.h"

#include <string>
#include <utility>

#include "platform/engine/SceneObject.h"
#include "records/TimedModes.h"
#include "ui/NimblyBoxRewardTbl.h"

void NimblyBoxRewardProp::NimblyBindValue(int32_t index, Box val, ClickAction clickEvent) {
  myVal = std::move(val);
  clickAction = std::move(clickEvent);
  const int32_t status = myVal ? myVal->status : 0;
  // Stands in for the reward list of a null box, which is drawn with status 0, an empty threshold
  // text and no rewards.
  static const std::vector<std::shared_ptr<NimblyRewardItem>> kNone;
  BindParts(NimblyBoxRewardTbl::NimblygetCanNotReceiveIcon(index, status), status == 1,
            myVal ? std::to_string(myVal->needCount) : std::string(), myVal ? myVal->rewardItems : kNone,
            kRewardCells);
}

void NimblyBoxRewardProp::NimblyDoClick(plat::SceneObject*) {
  if (clickAction && myVal) clickAction(myVal);
}

void NimblyBoxRewardProp::BindOn(plat::SceneObject* cell, int32_t index, Box val, ClickAction clickEvent) {
  if (!cell) return;
  if (auto* prop = cell->GetOrAddComponent<NimblyBoxRewardProp>()) prop->NimblyBindValue(index, std::move(val), std::move(clickEvent));
}
