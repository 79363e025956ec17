#pragma once
#include "platform/engine/Component.h"

// A widget tween that plays forward or back.
class UISelfTweenBase : public plat::Component {
 public:
  virtual void Play(bool forward) = 0;
};
