#pragma once
// A row of the damage statistics window ("ui_item_hurtinfo"): one general's bar of damage dealt or
// healing done, filling from the player's side or the enemy's.
//
// Widgets by position in the row's WidgetLists: sprites 0 icon, 1 headFrame, 2 talent, 3
// sliderIcon; labels 0 hurt, 1 level; objects 0 starRoot, 1 headObj; sliders 0
#include <cstdint>
#include <string>

#include "battle/windows/detail/HurtInfoSupport.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

class NimblyHurtInfoItem : public NimblyListItemBase<NimblyHurtRecordItemPtr> {
 public:
  static constexpr double kPauseSeconds = 0.2;
  static constexpr double kMoveSeconds = 1.0;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, headFrame, talent, sliderIcon;
  plat::LiveRef<plat::ui::Label> hurt, level;
  plat::LiveRef<plat::SceneObject> starRoot, headObj;
  plat::LiveRef<plat::ui::Slider> slider;
  bool IsEnemy = false;
  int64_t MaxHurt = 0;
  bool isHurt = true;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHurtRecordItemPtr& item) override;
  // The bar from zero to the row's number: 0.2 s of game time, then 1 s of real time.
  void StartMove();
  // The number the row shows: damage or healing.
  int64_t ShownValue() const;

 private:
  static plat::Routine Move(plat::LiveRef<NimblyHurtInfoItem> self, int64_t finalNum);
};
