#pragma once
// The bond gifts of a general as a page of cells: the list pads its page with empty cells and
// redraws every cell when the general it is for changes.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/ConquestTavern.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

using GiftItemPtr = std::shared_ptr<GiftItem>;

// One gift cell. Click receiver 0 its detail click; sprites 0 logo, 1 frame, 2 preference; object
// 0 the check mark; label 0 the count.
class GiftItemProp : public NimblyCheckedItemBase<GiftItemPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> logo, frame, preferenceIcon;
  plat::LiveRef<plat::ui::Label> count;
  std::shared_ptr<NimblyWuJiang> detail;

  void SetUp() override;
  // Keeps the general and redraws the cell.
  void Detail(const std::shared_ptr<NimblyWuJiang>& general);
  // An empty cell: no click, no icon or preference, no count, the empty frame. A gift without a
  // "giftItem" row keeps what the cell showed. Otherwise icon, quality frame and count, and with a
  // general the preference sprite "ui_com_hgd0" + (status + 1) (none for an empty status).
  void NimblyDoBindValue(const GiftItemPtr& item) override;
};

class GiftList : public NimblyCheckedListBase<GiftItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_giftItem";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<GiftItemProp>(); }
  bool AddEmptyIfNotFull() const override { return true; }
  // A filler: no gift, count 0, status "-1".
  GiftItemPtr CreateEmptyItem() override { return std::make_shared<GiftItem>(); }

  // The general the gifts are for; a different one is given to every cell, inactive ones too.
  const std::shared_ptr<NimblyWuJiang>& Detail() const { return detail_; }
  void Detail(const std::shared_ptr<NimblyWuJiang>& general);

 private:
  std::shared_ptr<NimblyWuJiang> detail_;
};
