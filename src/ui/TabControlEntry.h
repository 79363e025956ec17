#pragma once
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Button.h"

// One tab of a TabControl: the tab button and its panel.
struct TabControlEntry {
  plat::LiveRef<plat::SceneObject> panel;
  plat::LiveRef<plat::ui::Button> tab;
  plat::SceneObject* Panel() const { return panel.get(); }
  plat::ui::Button* Tab() const { return tab.get(); }
};
