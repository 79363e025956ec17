#pragma once
// One of the player's own generals in the ladder window: the head with its frame, the title, the
// level, a row of small stars and the talent badge.
//
// The row's WidgetLists: sprites 0 headFrame, 1 logo, 2 talent; objects 0 starRoot; with two or
// more labels 0 wujiangName and 1 wujiangLevel, with one label only wujiangLevel.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

class NimblyPVPWuJiangItem : public plat::Component {
 public:
  static constexpr float kStarSpacing = 9;
  static constexpr int32_t kStarSize = 11;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> headFrame, logo, talent;
  plat::LiveRef<plat::SceneObject> starRoot;
  plat::LiveRef<plat::ui::Label> wujiangName, wujiangLevel;

  // An empty name clears the row (no head, the frame of break level -1, empty texts, no stars, no
  // badge); otherwise the general's head, frame, title, level, stars and talent badge.
  void NimblyBindValue(const std::string& name, int32_t star, int32_t level, int32_t breakLevel);

  void SetUp() override;
};
