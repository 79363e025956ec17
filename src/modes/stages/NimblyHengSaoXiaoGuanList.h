#pragma once
// The stage list of the HengSao stage list window, rows of NimblyHengSaoXiaoGuanProp.
#include <string>

#include "modes/stages/NimblyHengSaoXiaoGuanProp.h"
#include "ui/NimblyListBase.h"

class NimblyHengSaoXiaoGuanList : public NimblyListBase<NimblyHengSaoXiaoGuanPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_hengsao";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyHengSaoXiaoGuanProp>();
  }
};
