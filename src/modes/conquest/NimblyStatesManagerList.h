#pragma once
// The governor centre's state list: one row per configured state, one of them selected.
#include <string>

#include "modes/conquest/NimblyStatesManagerItem.h"
#include "ui/NimblyListBase.h"

class NimblyStatesManagerList : public NimblyCheckedListBase<NimblyStateItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_conquerState";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyStatesManagerItem>();
  }
};
