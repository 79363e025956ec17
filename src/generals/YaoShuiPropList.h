/*
 * Ties the shared list base to the experience potion rows by naming the asset a row is made from
 * and the component class that shows it.
 */
#pragma once
// The experience potion kinds, rows of NimblyYaoShuiPropItem.
#include <string>

#include "generals/NimblyYaoShuiPropItem.h"
#include "ui/NimblyListBase.h"

class YaoShuiPropList : public NimblyListBase<NimblyYaoShuiItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_exp";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyYaoShuiPropItem>();
  }
};
