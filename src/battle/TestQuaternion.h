#pragma once
// Logs the right vector turned by 90 degrees about y followed by 90 degrees about x.
#include "core/BehaviourBase.h"

class TestQuaternion : public BehaviourBase {
 public:
  void FirstFrame() override;
};
