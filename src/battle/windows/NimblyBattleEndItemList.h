/*
 * Ties the list of drops to its row template and to the row component that draws a drop, leaving
 * all other list work to the base.
 */
#pragma once
// The end windows' list of the drops.
#include <memory>
#include <string>

#include "battle/windows/NimblyBattleEndItemProp.h"
#include "records/Challenge.h"
#include "ui/NimblyListBase.h"

class NimblyBattleEndItemList : public NimblyListBase<std::shared_ptr<BattleDropItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_win_battleend_itemContent";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyBattleEndItemProp>();
  }
};
