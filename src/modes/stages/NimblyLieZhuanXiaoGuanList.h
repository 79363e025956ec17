#pragma once
// The biography window's list of the shown general's biography stages, rows of
// NimblyLieZhuanGuanQiaItem.
#include <string>

#include "modes/stages/NimblyLieZhuanGuanQiaItem.h"
#include "ui/NimblyListBase.h"

class NimblyLieZhuanXiaoGuanList : public NimblyListBase<NimblyLieZhuanXiaoGuanPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_liezhuanxiaoguan";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLieZhuanGuanQiaItem>();
  }
};
