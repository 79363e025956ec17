#pragma once
// The list of the fight record window: rows of NimblyFightRecordItem, each given the list's mode,
// the unit text of that mode and the revenge action before it draws its record.
#include <string>

#include "modes/arena/NimblyFightRecordItem.h"
#include "ui/NimblyListBase.h"

class NimblyFightRecordList : public NimblyListBase<NimblyFightRecordPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_fightrecord";

  bool isRank = true;
  NimblyFightRecordItem::RecordAction onRevengeAction;

  bool NimblyIsRank() const { return isRank; }
  void NimblyIsRank(bool on) { isRank = on; }
  const NimblyFightRecordItem::RecordAction& OnRevengeAction() const { return onRevengeAction; }
  void OnRevengeAction(NimblyFightRecordItem::RecordAction action) { onRevengeAction = std::move(action); }

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyFightRecordItem>();
  }
  void NimblyBindValue(const NimblyFightRecordPtr& record, plat::SceneObject* obj) override;
};
