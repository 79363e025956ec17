#pragma once
// The two list widgets of horses and fodder, with their rows.
//
// The horse row asset "ui_item_horse": clicks 0 the click wrapper; sprites 0 the icon, 1 the frame,
// 2 the background; labels 0 the level, 1 the name, 2 the quality grade, 3 the rider; objects 0 the
// check mark, 1 the hinder mark.
// The fodder row asset "ui_item_fodder": clicks 0 the click wrapper; sprites 0 the icon, 1 the
// frame; labels 0 the count, 1 the name, 2 the description.
#include <memory>
#include <string>

#include "generals/horses/NimblyHorseItemVal.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Horses.h"
#include "ui/NimblyListBase.h"

using NimblyHorseItemValPtr = std::shared_ptr<NimblyHorseItemVal>;
using NimblyFodderPtr = std::shared_ptr<NimblyFodder>;

// One horse. A value without a horse or with an empty kind shows the empty row: the empty head
// frame, no icon, empty labels, both marks hidden and the free background.
class NimblyHorseItem : public NimblyListItemBase<NimblyHorseItemValPtr> {
 public:
  static constexpr const char* kFreeBackground = "ui_com_zhanma_tupian2";
  static constexpr const char* kRiddenBackground = "ui_com_zhanma_tupian1";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, frame, background;
  plat::LiveRef<plat::ui::Label> levelLabel, nameLabel, qualityLabel, ownerLabel;
  plat::LiveRef<plat::SceneObject> checkObj, hinderObj;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyHorseItemValPtr& val) override;

  // The name text: "[" + the star's label colour + "]" + the localised "horseAwake" when awakened
  // + the kind's "horseChName" + "[-]".
  static std::string NameText(const NimblyHorseBase& horse);
};

// The horse list: it pads the values it is given with empty rows up to a full page, or up to a
// full last line when they are more than a page.
class NimblyHorseList : public NimblyListBase<NimblyHorseItemValPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_horse";
  NimblyHorseItemValPtr CreateEmptyItem() override { return std::make_shared<NimblyHorseItemVal>(); }
  std::string PrefabName() const override { return kRowAsset; }
  bool AddEmptyIfNotFull() const override { return true; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<NimblyHorseItem>(); }
};

// One fodder stack, from the fodder's row of the table "item" ("name", "atlasName", "logo",
// "desc1"): icon and frame at the sprites' native sizes.
class NimblyHorseFodderItem : public NimblyListItemBase<NimblyFodderPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Label> countLabel, nameLabel, despLabel;

  void SetUp() override;
  // A null value draws nothing.
  void NimblyDoBindValue(const NimblyFodderPtr& val) override;
};

// The fodder list; it adds no empty rows.
class NimblyHorseFodderList : public NimblyListBase<NimblyFodderPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_fodder";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyHorseFodderItem>();
  }
};
