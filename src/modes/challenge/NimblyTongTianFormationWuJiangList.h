#pragma once
// The candidate list of the tower's formation window, cells of NimblyTongTianFormationWuJiangItem
// (asset "ui_item_tongtianformationwujiang"); a partly filled page is padded with locked
// placeholders whose general has an empty name.
#include <string>

#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/challenge/NimblyTongTianFormationWuJiangItem.h"
#include "records/EscortTower.h"
#include "ui/NimblyListBase.h"

class NimblyTongTianFormationWuJiangList : public NimblyFormationBaseList<TongTianWuJiangEx> {
 public:
  static constexpr const char* kRowAsset = "ui_item_tongtianformationwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyTongTianFormationWuJiangItem>();
  }
  bool AddEmptyIfNotFull() const override { return true; }
  FormationEntry<TongTianWuJiangEx> CreateEmptyItem() override;
};
