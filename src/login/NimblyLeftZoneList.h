#pragma once
// The zone list panel's left column: the zone groups, a row each.
#include <string>

#include "login/NimblyLeftZoneProp.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyScrollList.h"

class NimblyLeftZoneList : public NimblyCheckedListBase<ZoonLeftItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_win_start_zoneProp1";
  std::string PrefabName() const override { return kRowAsset; }
  bool AddEmptyIfNotFull() const override { return false; }
  ZoonLeftItemPtr CreateEmptyItem() override;
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyLeftZoneProp>(); }
};
