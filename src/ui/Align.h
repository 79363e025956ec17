#pragma once
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

// On its first frame, moves the object to XAlign's local x plus xOffset (when XAlign is set) and
// YAlign's local y plus yOffset (when YAlign is set); z stays. Applied once.
class Align : public plat::Component {
 public:
  plat::LiveRef<plat::SceneObject> XAlign;
  plat::LiveRef<plat::SceneObject> YAlign;
  float xOffset = 0;
  float yOffset = 0;
  void FirstFrame() override;
};
