#pragma once
#include "platform/engine/Component.h"

// On its first frame, every clip state of the object's animation plays at half speed. Applied
// once: clips added later keep their own speed.
class AniSpeed : public plat::Component {
 public:
  static constexpr float kSpeed = 0.5f;
  void FirstFrame() override;
};
