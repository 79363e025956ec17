#pragma once
// The red packet's log in the packet window ("ui_item_legionpacketlog"). A row learns its place
// among the shown values (by identity of the record) before it is bound, for its background.
#include <cstdint>
#include <string>

#include "guild/legion/NimblylegionpacketlogItem.h"
#include "ui/NimblyListBase.h"

class NimblylegionpacketlogList : public NimblyListBase<NimblyLegionPacketLogPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_legionpacketlog";

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblylegionpacketlogItem>();
  }

  // The place of that very record among the shown values, or -1 (also before the list is filled).
  int32_t checkIndex(const NimblyLegionPacketLogPtr& log) const;
  // Sets the row's Index, then binds as every list does.
  void NimblyBindValue(const NimblyLegionPacketLogPtr& log, plat::SceneObject* obj) override;
};
