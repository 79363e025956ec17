#pragma once
// A widget container (WidgetContainers.h) of click wrappers.
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/OnClickWrapper.h"

// Click wrappers.
class OnClickContainer : public plat::Component {
 public:
  std::vector<plat::LiveRef<OnClickWrapper>> onClickWrappers;
};
