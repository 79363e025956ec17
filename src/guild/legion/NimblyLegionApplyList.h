#pragma once
// The legion window's list of applications ("ui_item_legionapply"); its detail and button callbacks
// accept and refuse.
#include <string>

#include "guild/legion/NimblyLegionApplyItem.h"
#include "ui/NimblyListBase.h"

class NimblyLegionApplyList : public NimblyListBase<NimblyApplyRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionapply";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyLegionApplyItem>();
  }
};
