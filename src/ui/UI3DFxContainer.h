#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/UI3DFX.h"

// The effect slots of an asset, in the order set on it.
class UI3DFxContainer : public plat::Component {
 public:
  std::vector<plat::LiveRef<UI3DFX>> ui3dFx;
};
