/*
 * Ties the shared list base to the general name rows by naming the asset a row is made from and
 * the component class that shows its value.
 */
#pragma once
// The general names, rows of NimblyWuJiangNameItem.
#include <string>

#include "generals/NimblyWuJiangNameItem.h"
#include "generals/WuJiangName.h"
#include "ui/NimblyListBase.h"

class WuJiangNameList : public NimblyListBase<WuJiangName> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangname";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyWuJiangNameItem>();
  }
};
