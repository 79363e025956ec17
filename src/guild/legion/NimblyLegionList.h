#pragma once
// The join window's list of legions: a single choice of NimblyLegion rows ("ui_item_legion"); the
// window decides what choosing one does.
#include <string>

#include "guild/legion/NimblyLegionItem.h"
#include "ui/NimblyListBase.h"

class NimblyLegionList : public NimblyCheckedListBase<NimblyLegionPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legion";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyLegionItem>(); }
};
