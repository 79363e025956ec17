#pragma once
// The health bar of the head titles.
//
// Value arrays, each element boxed in exactly this type:
//   bind [int64 total life, Soldier::CampType, int64 current life];
//   update [int64 life decrease, negative for a heal]
#include <cstdint>
#include <string>

#include "battle/hud/NimblyHudTitleBase.h"
#include "platform/engine/Object.h"

namespace plat {
namespace ui {
class Slider;
class Sprite;
}  // namespace ui
}  // namespace plat

class NimblyHudBloodTitle : public NimblyHudTitleBase {
 public:
  // Real seconds after the last bind or update at which the bar hides.
  static constexpr float kShowTime = 0.8f;

  plat::LiveRef<plat::ui::Slider> blood;
  plat::LiveRef<plat::ui::Sprite> bloodSprite;
  std::string redCampBloodName = "ui_zd_jindutiao02";
  std::string blackCampBloodName = "ui_zd_jindutiao02";
  int64_t totalBlood = 0;
  int64_t currentBlood = 0;

  NimblyHudBloodTitle() {
    followTarget = false;
    updateFrameCount = 2;
  }
  void SetUp() override { Bind(); }
  void Bind();

  bool NimblyisShouldHide(float time) override { return time > kShowTime; }
  void NimblyDoBindValue(const Pars& pars) override;
  void NimblyDoUpdateValue(const Pars& pars) override;

  // currentBlood / totalBlood in floating point, never below 0; an empty bar for a total of 0 or less.
  float Ratio() const;
};
