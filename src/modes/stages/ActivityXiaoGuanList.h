#pragma once
// The event stage window's list of the chosen general's stages, rows of ActivityGuanQiaItem; it
// hands the event-wide attempts, the entry material and the time flag to each row before binding.
#include <cstdint>
#include <string>

#include "modes/stages/ActivityGuanQiaItem.h"
#include "platform/engine/Object.h"
#include "ui/NimblyListBase.h"

class ActivityXiaoGuanList : public NimblyListBase<ActivityXiaoGuanPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_Activtyxiaoguan";
  int32_t LeaveCount = 0;  // event-wide attempts left
  std::string UseMat;      // item id of the entry material
  bool isTimeOut = false;  // true while the event has time left

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<ActivityGuanQiaItem>(); }
  void NimblyBindValue(const ActivityXiaoGuanPtr& v, plat::SceneObject* obj) override;
};
