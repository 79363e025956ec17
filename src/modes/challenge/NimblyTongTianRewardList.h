#pragma once
// The tower window's list of the fight souls a sweep or a charge gave, rows of
// NimblyTongTianRewardItem.
#include <memory>
#include <string>

#include "modes/challenge/NimblyTongTianRewardItem.h"
#include "records/SessionCore.h"
#include "ui/NimblyListBase.h"

class NimblyTongTianRewardList : public NimblyListBase<std::shared_ptr<NimblyRewardItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_tongtianrewarditem";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyTongTianRewardItem>();
  }
};
