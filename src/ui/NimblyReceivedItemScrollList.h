/*
 * Ties the generic list to reward cells: it names the cell asset, which a caller may replace,
 * gives the cell's component type and turns off filling up with empty items.
 */
#pragma once
// The list of the received-items popup's cells (NimblyReceivedItemProp).
#include <string>

#include "ui/NimblyListBase.h"
#include "ui/NimblyReceivedItemProp.h"

class NimblyReceivedItemScrollList : public NimblyListBase<NimblyRewardItemPtr> {
 public:
  std::string prefabName = "ui_item_receiveditem";
  void SetPrefabName(std::string name) { prefabName = std::move(name); }
  std::string PrefabName() const override { return prefabName; }
  bool AddEmptyIfNotFull() const override { return false; }
  NimblyRewardItemPtr CreateEmptyItem() override;
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyReceivedItemProp>(); }
};
