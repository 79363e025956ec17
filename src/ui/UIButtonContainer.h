#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Button.h"

// The buttons of an asset, in the order set on it.
class UIButtonContainer : public plat::Component {
 public:
  std::vector<plat::LiveRef<plat::ui::Button>> buttons;
};
