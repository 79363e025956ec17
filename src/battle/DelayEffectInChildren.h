#pragma once
// Switches the listed objects off when it starts, then each one on once the battle's scaled time
// since the start reaches its duration (object i takes duration i).
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"

class DelayEffectInChildren : public plat::Component {
 public:
  std::vector<plat::LiveRef<plat::SceneObject>> NeedDelayObjList;
  // Null: nothing is delayed.
  std::shared_ptr<std::vector<float>> DelayDurationList;

  void FirstFrame() override;

 private:
  plat::Routine Run();
};
