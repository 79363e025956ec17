#pragma once
// The stage list of the QunXiong stage list window, rows of NimblyQunXiongXiaoGuanProp.
#include <string>

#include "modes/stages/NimblyQunXiongXiaoGuanProp.h"
#include "ui/NimblyListBase.h"

class NimblyQunXiongXiaoGuanList : public NimblyListBase<NimblyQunXiongXiaoGuanPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_qunxiong";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyQunXiongXiaoGuanProp>();
  }
};
