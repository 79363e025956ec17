#pragma once
// The store window's child views: the tab buttons, the item grid with its rows, and the item
// detail panel from which a good is bought.
//
// "ui_item_storeTab" (StoreTabItem): clicks 0 the row's body; labels 0 the tab name; objects 0 the
// selection mark.
// "ui_item_store" (NimblyStoreItemProp): clicks 0 the row's body; objects 0 the item cell
// (children: 0 icon, 1 frame, 2 piece marker, 3 front/back position sprite, 4 token marker),
// 1 the fight-soul cell (children: 0 frame, 1 icon), 2 the sold-out mark, 3 the star row; labels
// 0 name, 1 price, 2 count; sprites 0 the price's currency, 1 the discount mark, 2 the lock mark.
// The detail object (NimblyStoreDetailProp): objects 0 the item cell (children: 0 icon, 1 frame,
// 2 piece marker, 3 token marker), 1 the text block, 2 the skill block, 3 the close button, 4 to 7
// the skill cells, 8 the fight-soul cell (children: 0 frame, 1 icon), 9 the star row; labels
// 0 name, 1 count held, 2 description, 3 total price, 4 units, 5 unit price; sprites 0 and 1 the
// two prices' currency icons.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Bag.h"
#include "ui/NimblyListBase.h"

class NimblySummonSkillProp;

using StoreItemPtr = std::shared_ptr<StoreItem>;

class StoreTabItem : public NimblyCheckedItemBase<std::string> {
 public:
  plat::LiveRef<plat::ui::Label> tabName;
  void SetUp() override;
  void NimblyDoBindValue(const std::string& type) override;
};

class StoreTabList : public NimblyCheckedListBase<std::string> {
 public:
  static constexpr const char* kRowAsset = "ui_item_storeTab";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<StoreTabItem>(); }
};

class NimblyStoreItemProp : public NimblyListItemBase<StoreItemPtr> {
 public:
  static constexpr const char* kClassName = "NimblyStoreItemProp";
  static constexpr const char* kBackRow = "ui_com_hou1";
  static constexpr const char* kFrontRow = "ui_com_qian1";

  plat::LiveRef<plat::SceneObject> itemObj, fightSoulObj, soldOut, starRoot;
  plat::LiveRef<plat::ui::Label> nameLabel, priceLabel, countLabel;
  plat::LiveRef<plat::ui::Sprite> typeIcon, discountIcon, locked;

  void SetUp() override;
  // An empty filler row answers no click.
  bool NimblyCanClickDetail() override { return val != nullptr; }
  void NimblyDoBindValue(const StoreItemPtr& item) override;

  // The row class by name, for row assets that carry it (the arena store's rows).
  static void RegisterComponent();
};

class NimblyStoreItemList : public NimblyListBase<StoreItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_store";
  std::string PrefabName() const override { return kRowAsset; }
  bool AddEmptyIfNotFull() const override { return true; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyStoreItemProp>();
  }
};

class NimblyStoreDetailProp : public plat::Component {
 public:
  static constexpr int32_t kSkillLogo = 77;
  static constexpr int32_t kSkillHeight = 22;

  plat::LiveRef<plat::SceneObject> itemObj, contentObj, skillObj, closeObj, fightSoulObj, starRoot;
  plat::LiveRef<plat::ui::Label> nameL, haveCount, desc, price, buyCount, buyPrice;
  plat::LiveRef<plat::ui::Sprite> priceIcon, buyPriceIcon;
  std::vector<plat::LiveRef<NimblySummonSkillProp>> skillProps;
  int32_t iHaveCount = 0;
  // The good drawn last, and the serial of that binding: a horse-soul count answers only the
  // binding it was asked for.
  StoreItemPtr bound;
  uint64_t binding = 0;

  void SetUp() override;
  void NimblyBindValue(const StoreItemPtr& item);
  static void SetPositionX(plat::SceneObject* obj, float x);

 private:
  void ShowHave(int32_t count);
  void AskHorseSouls(const std::string& horseName);
};

namespace store_rows {
// The total price of a row, in 64 bits (a price times a count may pass 32 bits).
int64_t Total(const StoreItem& item);
// A child of an object by index, or null.
plat::SceneObject* Child(plat::SceneObject* parent, size_t i);
plat::ui::Sprite* ChildSprite(plat::SceneObject* parent, size_t i);
// Small stars of the general's "initialstar" under root, one above the frame.
void InitialStars(plat::SceneObject* root, const std::string& general, plat::ui::Sprite* frame);
}  // namespace store_rows
