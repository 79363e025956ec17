#pragma once
// The list of the damage detail window, on the scale of both sides' largest damage.
#include <cstdint>
#include <string>

#include "battle/windows/NimblyHurtInfoDetailItem.h"
#include "battle/windows/detail/HurtInfoSupport.h"
#include "ui/NimblyListBase.h"

class NimblyHurtDetaiInfoList : public NimblyListBase<NimblyHurtRecordItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_hurtinfoDetail";
  int64_t MaxHurt = 0;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyHurtInfoDetailItem>();
  }
  void NimblyBindValue(const NimblyHurtRecordItemPtr& v, plat::SceneObject* obj) override;
};
