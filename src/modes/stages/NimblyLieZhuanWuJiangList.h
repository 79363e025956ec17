#pragma once
// The biography window's list of the player's generals (single choice), rows of
// NimblyLieZhuanWuJiangItem.
#include <string>

#include "modes/stages/NimblyLieZhuanWuJiangItem.h"
#include "ui/NimblyListBase.h"

class NimblyLieZhuanWuJiangList : public NimblyCheckedListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_liezhuanwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLieZhuanWuJiangItem>();
  }
};
