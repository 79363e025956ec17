#pragma once
// The formation window's list of the player's wise skills, cells of NimblyWiseSkillFormationItem
// (asset "ui_item_WiseSkillFormation"), padded with empty cells.
#include <memory>
#include <string>

#include "generals/NimblyWiseSkillFormationItem.h"
#include "generals/detail/FormationWiseSteps.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

class NimblyWiseSkillFormationItemList : public NimblyListBase<WiseSkillDataPtr> {
 public:
  std::string PrefabName() const override { return formation_wise::kCellAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyWiseSkillFormationItem>();
  }
  bool AddEmptyIfNotFull() const override { return true; }
  WiseSkillDataPtr CreateEmptyItem() override { return std::make_shared<NimblyWiseSkillData>(); }
};
