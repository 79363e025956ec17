#pragma once
// Sets 60 frames per second and the time scale 0.5.
#include "core/BehaviourBase.h"

class TestCorePlay : public BehaviourBase {
 public:
  void FirstFrame() override;
};
