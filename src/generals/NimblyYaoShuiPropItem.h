#pragma once
// An experience potion row of a general's potion list.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

using NimblyYaoShuiItemPtr = std::shared_ptr<NimblyYaoShuiItem>;
class OnClickWrapper;

// The widgets of a potion row by position (clicks 0 the row, 1 the button; labels 0 num, 1 exp;
// sprites 0 icon, 1 frame), shared by the potion lists of the growth windows.
struct NimblyPotionRowWidgets {
  plat::LiveRef<OnClickWrapper> detail, button;
  plat::LiveRef<plat::SceneObject> btn;
  plat::LiveRef<plat::ui::Label> num, exp;
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  static NimblyPotionRowWidgets Of(plat::SceneObject* row);
  // The widgets into a row class of the same members (its click receivers among them).
  template <class Row>
  void Into(Row& row) const {
    row.onDetailNimblyClick = detail;
    row.onBtnNimblyClick = button;
    row.btn = btn;
    row.num = num;
    row.exp = exp;
    row.icon = icon;
    row.frame = frame;
  }
  // The icon and quality frame of iconName; while the bag holds bagName the icon white, the
  // button hidden and num "x" + the count, else the icon grey, the button shown and num hidden;
  // exp "+" + the experience.
  void Draw(const std::string& iconName, const std::string& bagName, int32_t expValue) const;
};

// One experience potion kind. Clicks 0 the row (detail), 1 the button (shown while the potion is
// not held); labels 0 num, 1 exp; sprites 0 icon, 1 frame.
class NimblyYaoShuiPropItem : public NimblyListItemBase<NimblyYaoShuiItemPtr> {
 public:
  static constexpr const char* kIconPrefix = "item_xiaohao_jingyan_";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> num;
  plat::LiveRef<plat::ui::Label> exp;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::SceneObject> btn;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyYaoShuiItemPtr& v) override;
  // The detail click while the potion is held, the button while it is not.
  bool NimblyCanClickDetail() override;
  bool NimblyCanClickBtn() override;
  void HideBtn();

 private:
  bool Held() const;
};
