#pragma once
// The event stage window's list of event generals (single choice), rows of ActivityWujiangItem.
#include <string>

#include "modes/stages/ActivityWujiangItem.h"
#include "ui/NimblyListBase.h"

class ActivityWujiangList : public NimblyCheckedListBase<ActivtySummonPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_Activitywujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<ActivityWujiangItem>(); }
};
