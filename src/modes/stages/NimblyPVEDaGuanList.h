#pragma once
// The campaign window's chapter list: one row per chapter of the shown difficulty, single choice;
// the rows (NimblyPVEDaGuanItem, asset "ui_item_pvedaguan") report taps to the window. The stage
// buttons on the chapter map are NimblyPVEXiaoGuanItem.
#include <string>

#include "modes/stages/NimblyPVEDaGuanItem.h"
#include "ui/NimblyListBase.h"

class NimblyPVEDaGuanList : public NimblyCheckedListBase<NimblyDaGuanIndexPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_pvedaguan";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyPVEDaGuanItem>();
  }
};
