#pragma once
// The destinies of a general on the detail window's destiny page, rows of NimblyDestinyItem.
#include <string>

#include "generals/NimblyDestinyItem.h"
#include "ui/NimblyListBase.h"

class NimblyDestinyList : public NimblyListBase<NimblyDestinyPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_destiny";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyDestinyItem>();
  }
};
