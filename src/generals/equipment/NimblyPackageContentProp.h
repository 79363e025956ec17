#pragma once
// One cell of the bag window's grid: a bag item's icon, frame, marks and count, or an empty cell
// (an item without an id) that takes no tap and is never marked.
//
// The cell asset "ui_win_package_content": clicks 0 the cell; labels 0 the count; sprites 0 the
// icon, 1 the frame, 2 the skill-book badge, 3 the token badge; objects 0 the soul mark, 1 the
// selection mark.
#include <memory>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Bag.h"
#include "ui/NimblyListBase.h"

using NimblyPackageItemInfoPtr = std::shared_ptr<NimblyPackageItemInfo>;

class NimblyPackageContentProp : public NimblyCheckedItemBase<NimblyPackageItemInfoPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Sprite> skillBadge;
  plat::LiveRef<plat::ui::Sprite> tokenBadge;
  plat::LiveRef<plat::SceneObject> soulMark;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyPackageItemInfoPtr& val) override;

  // An item without an id (or none at all) is an empty cell.
  static bool IsEmpty(const NimblyPackageItemInfoPtr& item) { return !item || item->itemId.empty(); }
};
