#pragma once
// A row of the damage detail window ("ui_item_hurtinfoDetail"): one general's damage broken into
// normal attacks, the three skills and the total.
//
// Widgets by position in the row's WidgetLists: sprites 0 icon, 1 headFrame, 2 talent; labels 0
// hurt (normal attacks), 1 level, 2-4 skill0-skill2, 5 total; objects 0 starRoot; sliders 0 total,
// 1 skill2, 2 skill1, 3 skill0, 4 hurt
#include <cstdint>
#include <string>

#include "battle/windows/detail/HurtInfoSupport.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

class NimblyHurtInfoDetailItem : public NimblyListItemBase<NimblyHurtRecordItemPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, headFrame, talent;
  plat::LiveRef<plat::ui::Label> hurt, level, skill0, skill1, skill2, total;
  plat::LiveRef<plat::SceneObject> starRoot;
  plat::LiveRef<plat::ui::Slider> totalSlider, skill2Slider, skill1Slider, skill0Slider, hurtSlider;
  int64_t MaxHurt = 0;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHurtRecordItemPtr& item) override;
  // Below 100000 the plain number; up to 10^9 the format "hurtinfo_hurtNumberFormat1" with the
  // number in ten thousands, from 10^9 "hurtinfo_hurtNumberFormat2" in hundred millions, each
  // written with at most one decimal.
  static std::string CalNumFormat(int64_t num);
};
