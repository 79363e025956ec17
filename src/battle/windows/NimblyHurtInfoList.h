#pragma once
// The list of one side of the damage statistics window, on the scale of both sides' largest number.
#include <cstdint>
#include <string>

#include "battle/windows/NimblyHurtInfoItem.h"
#include "battle/windows/detail/HurtInfoSupport.h"
#include "ui/NimblyListBase.h"

class NimblyHurtInfoList : public NimblyListBase<NimblyHurtRecordItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_hurtinfo";
  bool IsEnemy = false;
  int64_t MaxHurt = 0;
  bool isHurt = true;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyHurtInfoItem>(); }
  void NimblyBindValue(const NimblyHurtRecordItemPtr& v, plat::SceneObject* obj) override;
  // Every row in use starts its bar.
  void StartMove();
};
