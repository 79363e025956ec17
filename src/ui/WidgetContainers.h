#pragma once
// Widget containers: components whose ordered lists an asset fills, so that code takes the asset's
// widgets by position (each view says which position is which).
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "ui/UIEvent.h"

// Makes "OnClickWrapper", "GameObjectContainer" and "OnClickContainer" usable in layout templates.
void RegisterWidgetContainers();

// Plain scene objects.
class GameObjectContainer : public plat::Component {
 public:
  std::vector<plat::LiveRef<plat::SceneObject>> pars;
};

// Click wrappers.
class OnClickContainer : public plat::Component {
 public:
  std::vector<plat::LiveRef<OnClickWrapper>> onClickWrappers;
};
