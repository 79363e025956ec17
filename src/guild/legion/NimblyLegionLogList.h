#pragma once
// The legion window's log ("ui_item_legionlog"), day headings and events in the order sent.
#include <string>

#include "guild/legion/NimblyLegionLogItem.h"
#include "ui/NimblyListBase.h"

class NimblyLegionLogList : public NimblyListBase<NimblyLegionLogPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionlog";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyLegionLogItem>(); }
};
