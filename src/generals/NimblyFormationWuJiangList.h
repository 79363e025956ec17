#pragma once
// The candidate list of the windows over FormationWuJiangEx, cells of NimblyFormationWuJiangItem
// (asset "ui_item_formationwujiang"), padded with locked empty cells.
#include <string>

#include "generals/FormationBaseNimblyUIManager.h"
#include "generals/NimblyFormationWuJiangItem.h"
#include "records/CampaignRequests.h"
#include "ui/NimblyListBase.h"

class NimblyFormationWuJiangList : public NimblyFormationBaseList<FormationWuJiangEx> {
 public:
  static constexpr const char* kRowAsset = "ui_item_formationwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyFormationWuJiangItem>();
  }
  bool AddEmptyIfNotFull() const override { return true; }
  // A locked entry of a new candidate whose general has the name "".
  FormationEntry<FormationWuJiangEx> CreateEmptyItem() override;
};
