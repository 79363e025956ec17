#pragma once
// A general's kill levels (battle merit), rows of WuJiangKillItem.
#include <cstdint>
#include <memory>
#include <string>

#include "generals/WuJiangKillItem.h"
#include "platform/engine/Object.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

class WuJiangKillList : public NimblyCheckedListBase<NimblyKillDetailPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangkill";
  std::shared_ptr<NimblyWuJiang> wuJiang;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<WuJiangKillItem>(); }
  void NimblyBindValue(const NimblyKillDetailPtr& v, plat::SceneObject* obj) override;
  // Plays the effect of the first row in use whose value has that level; nothing when none has.
  void playFx(int32_t level);
};
