#pragma once
// Calls onFinish and frees its object when it is switched off.
#include <functional>

#include "platform/engine/Component.h"

class DestroyOnDisable : public plat::Component {
 public:
  std::function<void()> onFinish;

  // The object's component (added when missing) with the callback.
  static DestroyOnDisable* Decorate(plat::SceneObject* gb, std::function<void()> onFinish);
  void OnDisable() override;
};
