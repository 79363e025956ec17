#pragma once
// The logo scene's component: it fits its content into the screen against a 960 x 640 design,
// lets the background fill the screen, and on its second frame loads the game scene "Game".
#include <cstdint>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Sprite;
}

class LogoScript : public plat::Component {
 public:
  static constexpr const char* kGameScene = "Game";

  float DesignWidth = 960;
  float DesignHeight = 640;
  plat::LiveRef<plat::ui::Sprite> background;
  plat::LiveRef<plat::SceneObject> slider;
  plat::LiveRef<plat::SceneObject> alert;
  float scale = 1;
  float xscale = 1;
  float yscale = 1;
  bool isLoadScene = false;
  int32_t count = 0;

  // Before its first frame (once the scene has set its fields): hides the slider and the alert
  // and scales the content (the smaller screen ratio) and the background (the larger, over the
  // content's).
  void FirstFrame() override;
  void EveryFrame() override;
};
