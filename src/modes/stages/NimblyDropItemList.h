#pragma once
// The possible drops of a stage as a list of icons, one cell per item name, with the item's
// tooltip while a cell is held down. The stage popups and stage windows of the campaign and the
// other stage modes fill it with the stage's drop names (UpdateList, then Reposition); a script
// view gets one through the facade's InitShowDrops. The list pads the last page and line with
// empty cells, which show an empty frame and no tooltip.
//
// The cells are NimblyDropItem (asset "ui_item_drop").
#include <string>
#include <vector>

#include "modes/stages/NimblyDropItem.h"
#include "platform/engine/Object.h"
#include "ui/NimblyListBase.h"

class NimblyDropItemList : public NimblyListBase<std::string> {
 public:
  static constexpr const char* kRowAsset = "ui_item_drop";

  std::string PrefabName() const override { return kRowAsset; }
  bool AddEmptyIfNotFull() const override { return true; }
  std::string CreateEmptyItem() override { return std::string(); }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyDropItem>(); }

  // The facade's InitShowDrops: the list on obj (added when it has none) shows the names from
  // position 0 and lays itself out again.
  static void ShowDrops(plat::SceneObject* obj, const std::vector<std::string>& items);
};
