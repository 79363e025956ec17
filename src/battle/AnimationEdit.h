#pragma once
// A distance curve authored with some models; the teleport buff reads it at elapsed seconds x 100.
#include "platform/engine/Component.h"
#include "platform/widgets/AnimationCurve.h"

class AnimationEdit : public plat::Component {
 public:
  plat::ui::AnimationCurve aniCurve;
};
