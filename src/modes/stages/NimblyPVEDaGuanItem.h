#pragma once
// One chapter row of the campaign window's chapter list (one row per chapter of the shown
// difficulty, single choice), drawn from the server's record with the texts and sprites of the
// table "pve_daguan", keyed by the chapter key of NimblyPVEHelper.
//
// The row asset "ui_item_pvedaguan": labels 0 the name (btnLabel), 1 unLockLevelLb; sprites 0
// icon; objects 0 lockSprite, 1 hint (the red dot), 2 the check mark; clicks 0 the row.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

using NimblyDaGuanIndexPtr = std::shared_ptr<NimblyDaGuanIndex>;

// One chapter: its name, a lock while the chapter is closed or above the player's level (with the
// level needed while it is above), the red dot while a star box is claimable, and the row's
// "icon" when selected, "disableicon" otherwise. Only an open chapter within the player's level
// takes taps.
class NimblyPVEDaGuanItem : public NimblyCheckedItemBase<NimblyDaGuanIndexPtr> {
 public:
  static constexpr const char* pveDaguan_icon = "icon";
  static constexpr const char* pveDaguan_disableicon = "disableicon";

  // ---- fields, in order (the base's btnLabel is the name label) ----
  plat::LiveRef<plat::SceneObject> lockSprite;
  plat::LiveRef<plat::SceneObject> hint;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> unLockLevelLb;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyDaGuanIndexPtr& val) override;
  void NimblyafterCheck(bool isChecked) override;
  bool NimblyCanClickDetail() override;
  bool NimblyCanClickBtn() override;

 private:
  bool Open() const;
  void SetIcon(const char* column);
};
