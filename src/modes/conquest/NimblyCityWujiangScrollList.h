#pragma once
// The governor centre's general list: rows of NimblyCityWujiangItem, one of them selected.
#include <string>

#include "modes/conquest/NimblyCityWujiangItem.h"
#include "ui/NimblyListBase.h"

class NimblyCityWujiangScrollList : public NimblyCheckedListBase<NimblyWujiangTeamInfoPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_conquerWujiang";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyCityWujiangItem>();
  }
};
