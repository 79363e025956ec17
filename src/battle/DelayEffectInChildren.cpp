/*
 * Runs one routine from the first frame that hides the listed objects, adds up scaled frame time
 * and reveals them by duration.
 */
#include "battle/DelayEffectInChildren.h"

#include <algorithm>

#include "battle/InternalTime.h"
#include "platform/engine/SceneObject.h"

void DelayEffectInChildren::FirstFrame() { StartRoutine("Run", Run()); }

plat::Routine DelayEffectInChildren::Run() {
  if (!DelayDurationList) co_return;
  // A local copy, so later changes to the shared list do not affect the running routine.
  const std::vector<float> durations = *DelayDurationList;
  for (const auto& o : NeedDelayObjList)
    if (plat::SceneObject* obj = o.get()) obj->SetActive(false);
  const float longest = durations.empty() ? 0 : *std::max_element(durations.begin(), durations.end());
  float timer = 0;
  // With durations 0.5 and 1, the pass that brings timer to 1.2 still reveals the second object,
  // then the loop ends.
  while (timer <= longest) {
    timer += InternalTime::deltaTime();
    for (size_t i = 0; i < durations.size() && i < NeedDelayObjList.size(); ++i)
      if (timer >= durations[i])
        if (plat::SceneObject* obj = NeedDelayObjList[i].get(); obj && !obj->activeSelf()) obj->SetActive(true);
    co_yield plat::NextFrame();
  }
}
