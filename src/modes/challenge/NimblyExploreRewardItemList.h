#pragma once
// A list of rewards (NimblyRewardItem), one row "ui_item_explorereward" each, drawn by the shared
// reward cell (NimblyRewardItemProp: name, icon, count, frame, corner mark, a general's stars). The
// timed boss's result window and the exploration windows show their rewards through it.
#include <memory>
#include <string>

#include "records/SessionCore.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyRewardItemProp.h"

class NimblyExploreRewardItem : public NimblyListItemBase<std::shared_ptr<NimblyRewardItem>> {
 public:
  plat::LiveRef<NimblyRewardItemProp> prop;

  void SetUp() override { prop = sceneObject()->GetOrAddComponent<NimblyRewardItemProp>(); }
  void NimblyDoBindValue(const std::shared_ptr<NimblyRewardItem>& item) override {
    if (NimblyRewardItemProp* p = prop.get()) p->BindValue(item);
  }
};

class NimblyExploreRewardItemList : public NimblyListBase<std::shared_ptr<NimblyRewardItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_explorereward";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyExploreRewardItem>();
  }
};
