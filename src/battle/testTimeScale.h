#pragma once
// Sets the time scale to 0 and logs the game time that passes between two calls of each hook and
// of a task: "<hook> <seconds> sec".
#include "core/BehaviourBase.h"
#include "platform/engine/Routine.h"

class testTimeScale : public BehaviourBase {
 public:
  void FirstFrame() override;
  void EveryFrame() override;
  void FixedStep() override;
  void LateFrame() override;

 private:
  void Note(const char* hook, float& last);
  plat::Routine Task();
  float lastUpdate_ = -1, lastFixed_ = -1, lastLate_ = -1, lastTask_ = -1;
};
