#pragma once
// Whether destroyed objects read as absent: watches the effect of the TestDestroy2 on its
// object and logs what it sees each frame.
#include "core/BehaviourBase.h"

class TestDestroy1 : public BehaviourBase {
 public:
  void EveryFrame() override;
};
