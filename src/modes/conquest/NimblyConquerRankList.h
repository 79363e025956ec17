/*
 * Ties the generic list to the conquest rank by answering two virtual questions: the row's prefab
 * name and the component class its rows carry.
 */
#pragma once
// The conquest rank's list: rows of NimblyConquerRankItem ("ui_item_ConquerRank").
#include <string>

#include "modes/conquest/NimblyConquerRankItem.h"
#include "ui/NimblyListBase.h"

class NimblyConquerRankList : public NimblyListBase<NimblyConquerRankPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_ConquerRank";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyConquerRankItem>();
  }
};
