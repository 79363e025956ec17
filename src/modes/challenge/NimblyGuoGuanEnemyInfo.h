#pragma once
// One defender cell of the gate detail: the general's icon (keeping the cell's size), the head
// frame of its break level, its name, stars and talent icon, and its carried HP and rage; a fallen
// defender shows the fallen marker and empty bars. No defender: an empty cell.
//
// The cell asset's WidgetLists: labels 0 the name; sprites 0 the head frame, 1 the icon, 2 the
// talent icon; sliders 0 the HP, 1 the rage; objects 0 the star row, 1 the HP root, 2 the fallen
// marker.
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"

struct NimblyGuoGuanEnemy;

class NimblyGuoGuanEnemyInfo : public plat::Component {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::ui::Sprite> frame, logo, talent;
  plat::LiveRef<plat::ui::Slider> hpSlider, rageSlider;
  plat::LiveRef<plat::SceneObject> starRoot, hpRoot, deadMark;
  std::shared_ptr<NimblyGuoGuanEnemy> enemy;

  void SetUp() override;
  void NimblyBindValue(std::shared_ptr<NimblyGuoGuanEnemy> en);
  // The HP left as a fraction of the whole (0 for a fallen defender or one without a whole).
  static float HpLeft(const NimblyGuoGuanEnemy& en);
  static float RageOf(const NimblyGuoGuanEnemy& en);

 private:
  void TakeWidgets();
  bool taken_ = false;
};
