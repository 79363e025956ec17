#pragma once
// The horse grids' list (single choice, cells NimblyHorsePackageProp of the asset
// "ui_item_horsepackage"), shared by the bag's horse page and the horse bag window. It pads the
// values it is given with empty cells up to a full page, or to the end of the last row.
//
// The cell asset: clicks 0 the cell; labels 0 the count; sprites 0 the icon, 1 the frame; objects 0
// the soul mark, 1 the check mark.
#include <memory>
#include <string>

#include "generals/equipment/NimblyHorsePackageItem.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

// One cell: an empty cell takes no tap and shows the empty frame, no icon, no text and no soul
// mark; otherwise the kind's icon ("atlasName" and "icon" of the table "horse"), the item frame of
// the kind's quality colour, and the level of a horse, or the soul mark and "x" + the count of souls.
class NimblyHorsePackageProp : public NimblyCheckedItemBase<NimblyHorsePackageItemPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> countLabel;
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::SceneObject> soulMark;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHorsePackageItemPtr& val) override;
};

class NimblyHorsePackageList : public NimblyCheckedListBase<NimblyHorsePackageItemPtr> {
 public:
  static constexpr const char* kCellAsset = "ui_item_horsepackage";
  std::string PrefabName() const override { return kCellAsset; }
  bool AddEmptyIfNotFull() const override { return true; }
  NimblyHorsePackageItemPtr CreateEmptyItem() override { return std::make_shared<NimblyHorsePackageItem>(); }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyHorsePackageProp>();
  }
};
