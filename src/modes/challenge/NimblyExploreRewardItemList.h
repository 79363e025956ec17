#pragma once
// A list of rewards (NimblyRewardItem), one row "ui_item_explorereward" each. The expedition window
// and the timed boss's result window show their rewards through it.
//
//   NimblyExploreRewardItemProp  a row ("ui_item_explorereward")
//     WidgetLists: labels 0 count; sprites 0 icon, 1 frame, 2 piece marker, 3 skill-book badge;
//     objects 0 star row. While pressed it shows the item's tooltip.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/SessionCore.h"
#include "ui/NimblyListBase.h"

class NimblyExploreRewardItemProp : public NimblyListItemBase<std::shared_ptr<NimblyRewardItem>>, public plat::ui::EventHandler {
 public:
  plat::LiveRef<plat::ui::Label> countLabel;
  plat::LiveRef<plat::ui::Sprite> icon, itemFrame, pieceMark, skillBadge;
  plat::LiveRef<plat::SceneObject> starObj;
  std::string itemName;
  int32_t depth = -1;
  bool isNull = true;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<NimblyRewardItem>& item) override;
  // While pressed, the item's tooltip one above the window depth offset (taken at the first press).
  void OnUiPress(bool pressed) override;
};

class NimblyExploreRewardItemList : public NimblyListBase<std::shared_ptr<NimblyRewardItem>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_explorereward";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyExploreRewardItemProp>();
  }
};
