#pragma once
// The general detail window's list of generals, rows of WuJiangDetailWuJiangItem.
#include <string>

#include "generals/WuJiangDetailWuJiangItem.h"
#include "ui/NimblyListBase.h"

class WuJiangDetailWuJiangList : public NimblyCheckedListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangdetailwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<WuJiangDetailWuJiangItem>();
  }
  // Plays the break effect on the first checked row among the rows in use.
  void playFx();
};
