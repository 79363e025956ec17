#pragma once
// The bag window's grid of bag items (single choice, cells NimblyPackageContentProp of the asset
// "ui_win_package_content"). Shown values are padded with empty items (new items without an id):
// up to the visible rows times the cells per row when fewer are shown, else to the end of the last
// row; the empty items are added to the shown list itself.
#include <memory>
#include <string>

#include "generals/equipment/NimblyPackageContentProp.h"
#include "ui/NimblyListBase.h"

class NimblyPackageContentList : public NimblyCheckedListBase<NimblyPackageItemInfoPtr> {
 public:
  static constexpr const char* kCellAsset = "ui_win_package_content";
  std::string PrefabName() const override { return kCellAsset; }
  bool AddEmptyIfNotFull() const override { return true; }
  NimblyPackageItemInfoPtr CreateEmptyItem() override { return std::make_shared<NimblyPackageItemInfo>(); }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyPackageContentProp>();
  }
};
