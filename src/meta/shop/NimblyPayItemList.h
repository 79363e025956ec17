#pragma once
// The recharge list and its rows.
//
// The row asset "ui_item_pay": clicks 0 the row's body; labels 0 name, 1 price, 2 description,
// 3 recommend text; sprites 0 logo, 1 recommend badge.
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Payment.h"
#include "ui/NimblyListBase.h"

using NimblyGiftItemPtr = std::shared_ptr<NimblyGiftItem>;

class NimblyPayItemProp : public NimblyListItemBase<NimblyGiftItemPtr> {
 public:
  static constexpr const char* kTable = "payItem";
  static constexpr const char* kCardBadge = "ui_chongzhi_tujian2";
  static constexpr const char* kBonusBadge = "ui_chongzhi_shuangbei1";

  plat::LiveRef<plat::ui::Label> name, price, desc, recommendText;
  plat::LiveRef<plat::ui::Sprite> logo, recommend;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyGiftItemPtr& item) override;

  // The description of an item: "desc1", the first-pay or repeat bonus of an ordinary package,
  // then "desc3" on a new line when that applies (playerLevel against unlockJTLevel). A cell that
  // is no valid format reads empty (logged).
  static std::string Description(const std::string& key, const NimblyGiftItem& item, int32_t playerLevel,
                                 int32_t unlockJTLevel);
};

class NimblyPayItemList : public NimblyListBase<NimblyGiftItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_pay";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyPayItemProp>(); }
};
