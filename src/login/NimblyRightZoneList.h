#pragma once
// The zone list panel's right column: the zones of the checked group, fillers completing the page.
#include <string>

#include "login/NimblyRightZoneProp.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyScrollList.h"

class NimblyRightZoneList : public NimblyCheckedListBase<ZoneStatusPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_win_start_zoneProp2";
  std::string PrefabName() const override { return kRowAsset; }
  bool AddEmptyIfNotFull() const override { return true; }
  ZoneStatusPtr CreateEmptyItem() override;
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyRightZoneProp>(); }
};
