#pragma once
// The flags offered for choice ("ui_item_chooseFlag"), one of them checked; the settings panel and
// the flag chooser decide what choosing one does.
#include <string>

#include "guild/legion/NimblyLegionFlagItem.h"
#include "ui/NimblyListBase.h"

class NimblyLegionFlagList : public NimblyCheckedListBase<NimblyLegionFlagPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_chooseFlag";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyLegionFlagItem>(); }
};
