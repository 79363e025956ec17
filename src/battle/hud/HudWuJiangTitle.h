#pragma once
// The name plate of the head titles.
//
// Value array, each element boxed in exactly this type:
//   bind [string name, int32 level, int32 star count]
#include <vector>

#include "battle/hud/NimblyHudTitleBase.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat {
namespace ui {
class Label;
}  // namespace ui
}  // namespace plat

class HudWuJiangTitle : public NimblyHudTitleBase {
 public:
  static constexpr int kStarCount = 5;

  plat::LiveRef<plat::ui::Label> playerName;
  plat::LiveRef<plat::ui::Label> level;
  std::vector<plat::LiveRef<plat::SceneObject>> stars;

  HudWuJiangTitle() {
    followTarget = true;
    updateFrameCount = 2;
  }
  void SetUp() override { Bind(); }
  void Bind();

  bool NimblyisShouldUpdate() override { return false; }
  void NimblyDoBindValue(const Pars& pars) override;
};
