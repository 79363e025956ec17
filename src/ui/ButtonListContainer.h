#pragma once
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "ui/ButtonList.h"

// The bars of an asset, for code that looks them up.
class ButtonListContainer : public plat::Component {
 public:
  std::vector<plat::LiveRef<ButtonList>> buttonLists;
};
