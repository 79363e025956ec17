#pragma once
// The bag item row: a bag item's name, icon, frame, marks and count ("x" and the count). Other
// windows list a set of bag items with it (the store, the stacks it sells in one go).
//
// The row asset "ui_item_package": labels 0 the name, 1 the count; sprites 0 the icon, 1 the
// frame, 2 the soul mark, 3 the skill-book badge, 4 the token badge.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Bag.h"
#include "ui/NimblyListBase.h"

class NimblyPackageItemProp : public NimblyListItemBase<std::shared_ptr<NimblyPackageItemInfo>> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> nameLabel, countLabel;
  plat::LiveRef<plat::ui::Sprite> icon, frame, soulMark, skillBadge, tokenBadge;

  void SetUp() override;
  // An absent item draws nothing.
  void NimblyDoBindValue(const std::shared_ptr<NimblyPackageItemInfo>& val) override;
};

// A plain list of bag item rows; it adds no empty rows.
class NimblyPackageItemScrollList : public NimblyListBase<std::shared_ptr<NimblyPackageItemInfo>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_package";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyPackageItemProp>(); }
};
