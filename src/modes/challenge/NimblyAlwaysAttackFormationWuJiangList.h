#pragma once
// The candidate list of the endless attack's formation window, cells of
// NimblyAlwaysAttackFormationWuJiangItem (asset "ui_item_alwaysattackformationwujiang"); a partly
// filled page is padded with locked placeholders whose general has an empty name.
#include <string>

#include "generals/FormationBaseNimblyUIManager.h"
#include "modes/challenge/NimblyAlwaysAttackFormationWuJiangItem.h"
#include "records/ChallengeRequests.h"
#include "ui/NimblyListBase.h"

class NimblyAlwaysAttackFormationWuJiangList : public NimblyFormationBaseList<AlwaysAttackWuJiangEx> {
 public:
  static constexpr const char* kRowAsset = "ui_item_alwaysattackformationwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyAlwaysAttackFormationWuJiangItem>();
  }
  bool AddEmptyIfNotFull() const override { return true; }
  FormationEntry<AlwaysAttackWuJiangEx> CreateEmptyItem() override;
};
