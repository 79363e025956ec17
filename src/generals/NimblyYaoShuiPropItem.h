#pragma once
// An experience potion row of a general's potion list.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

using NimblyYaoShuiItemPtr = std::shared_ptr<NimblyYaoShuiItem>;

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
