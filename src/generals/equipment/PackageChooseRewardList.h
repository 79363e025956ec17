#pragma once
// The list of a pick-one box's reward choices in the bag window (single choice, cells
// PackageChooseRewardProp of the asset "ui_item_packageChooseItem"; no empty cells are added).
//
// The cell asset: clicks 0 the cell; labels 0 the count, 1 the name; sprites 0 the icon, 1 the
// frame, 2 the skill-book badge, 3 the token badge; objects 0 the soul mark, 1 the selection mark.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"
#include "ui/NimblyReceivedItemProp.h"

// One choice: a reward with an empty name is an empty cell (no tap, no tooltip, the empty frame,
// no icon or count, marks and badges hidden); otherwise the look of the bag grid's cell for the
// name, its title and the count as a plain number. While it is pressed its item tooltip shows next
// to it, at a depth fixed at the first press (the current window's depth offset + 1).
class PackageChooseRewardProp : public NimblyCheckedItemBase<NimblyRewardItemPtr>, public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> countLabel, nameLabel;
  plat::LiveRef<plat::ui::Sprite> icon, frame, skillBadge, tokenBadge;
  plat::LiveRef<plat::SceneObject> soulMark;
  std::string itemName;
  bool isNull = false;
  int32_t depth = -1;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyRewardItemPtr& val) override;
  void OnUiPress(bool pressed) override;
};

class PackageChooseRewardList : public NimblyCheckedListBase<NimblyRewardItemPtr> {
 public:
  static constexpr const char* kCellAsset = "ui_item_packageChooseItem";
  std::string PrefabName() const override { return kCellAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<PackageChooseRewardProp>();
  }
};
