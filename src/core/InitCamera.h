#pragma once
#include "core/BehaviourBase.h"

// Makes the orthographic camera on its object pixel-exact before its first frame: one world unit
// is one screen pixel.
class InitCamera : public BehaviourBase {
 public:
  void FirstFrame() override;
};
