#pragma once
// The exclusive forge's named values and the rows of its window: the weapon states and what each
// lets the player do, the attribute keys, the reply keys the window knows, and the list rows of the
// weapons, the attributes and the quenching materials, with the forge panel's material slot.
//
// Row assets (WidgetLists):
//  "ui_item_ExclusiveForgeWeapon": clicks 0 the row; sprites 0 the icon, 1 the frame; labels 0 the
//    name; objects 0 the check mark, 1 "not open", 2 "not obtained", 3 "quenching", 4 "forging",
//    5 "forge complete"; effects 0 the selection effect.
//  "ui_item_ExclusiveForgeAttribute": labels 0 the name, 1 the one value, 2 the current value, 3 the
//    next value; objects 0 the one-value layout, 1 the two-value layout.
//  "ui_item_ExclusiveForgeQuenchingMaterial": clicks 0 the row; sprites 0 the icon, 1 the frame;
//    labels 0 the count; objects 0 the check mark.
//  A forge material slot: sprites 0 the icon, 1 the frame; labels 0 the count; clicks 0 the add button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Bag.h"
#include "ui/NimblyItemBase.h"
#include "ui/NimblyListBase.h"

class OnClickWrapper;
class UI3DFX;

// The states of an exclusive weapon.
struct WeaponState {
  static constexpr int32_t NotOpen = -2;
  static constexpr int32_t NotGet = -1;
  static constexpr int32_t Quenching = 0;
  static constexpr int32_t Forge = 1;
  static constexpr int32_t Forging = 2;
  static constexpr int32_t ForgeComplete = 3;
  static constexpr int32_t MaxForgeLevel = 4;
  static bool Known(int32_t state) { return state >= NotOpen && state <= MaxForgeLevel; }
  // The command the state lets the player send; empty for the states that allow nothing (and for
  // a state the client does not know).
  static const char* Command(int32_t state);
};

// The attribute keys of an exclusive weapon; each is also the localisation key of its name.
struct ExclusiveAttributeItemType {
  static constexpr const char* Life = "life";
  static constexpr const char* Hurt = "hurt";
  static constexpr const char* Crit = "crit";
  static constexpr const char* Dodge = "dodge";
  static constexpr const char* HitRate = "hitRate";
  static constexpr const char* MagDam = "maghurt";
  static constexpr const char* PhyDef = "normalDefense";
  static constexpr const char* MagDef = "magicDefense";
  static constexpr const char* PhyCritDam = "phyCritDam";
  static constexpr const char* MagCritDam = "magCritDam";
  // The two fractions, shown as a percentage.
  static bool IsPercent(const std::string& key) { return key == PhyCritDam || key == MagCritDam; }
  // A value as the attribute rows write it: the float's general form, the fractions times 100
  // followed by "%".
  static std::string ValueText(const std::string& key, float value);
};

// The reply keys with a meaning of their own; any other key is a localisation key shown as it comes.
struct ExclusiveForgeTips {
  static constexpr const char* QuenchingSuccess = "e_tips_quenchingSuccess";
  static constexpr const char* StartForge = "e_tips_startForge";
  static constexpr const char* ForgeSuccess = "e_tips_forgeSuccess";
};

using ExclusiveWeaponPtr = std::shared_ptr<ExclusiveWeapon>;
using ExclusiveAttributePtr = std::shared_ptr<ExclusiveAttributeItem>;
using QuenchingMaterialPtr = std::shared_ptr<QuenchingMaterialItem>;

class NimblyExclusiveWeaponItem : public NimblyCheckedItemBase<ExclusiveWeaponPtr> {
 public:
  static constexpr const char* kNameFormat = "[{0}]{1}[-]";
  static constexpr const char* kLevelNameFormat = "[{0}]{1}[-][ffdf7f]+{2}[-]";
  static constexpr const char* kNameColour = "e2c9b7";
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::SceneObject> notOpen, notGet, quenching, forging, forgeComplete;
  plat::LiveRef<UI3DFX> selectFx;

  void SetUp() override;
  void NimblyDoBindValue(const ExclusiveWeaponPtr& v) override;
  void NimblyafterCheck(bool checked) override;
  // The row's name text for a weapon.
  static std::string NameText(const ExclusiveWeapon& w);
};

class NimblyExclusiveWeaponList : public NimblyCheckedListBase<ExclusiveWeaponPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_ExclusiveForgeWeapon";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyExclusiveWeaponItem>();
  }
};

class NimblyExclusiveForgeAttributeItem : public NimblyListItemBase<ExclusiveAttributePtr> {
 public:
  plat::LiveRef<plat::ui::Label> nameLabel, singleValue, formerValue, laterValue;
  plat::LiveRef<plat::SceneObject> singleLayout, doubleLayout;
  bool NimblyIsMaxLevel = false;

  void SetUp() override;
  void NimblyDoBindValue(const ExclusiveAttributePtr& v) override;
};

class NimblyExclusiveForgeAttributeList : public NimblyListBase<ExclusiveAttributePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_ExclusiveForgeAttribute";
  bool NimblyIsMaxLevel = false;
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyExclusiveForgeAttributeItem>();
  }
  // Hands the flag to the row before it draws the value.
  void NimblyBindValue(const ExclusiveAttributePtr& v, plat::SceneObject* obj) override;
};

class NimblyExclusiveQuenchingMaterialItem : public NimblyCheckedItemBase<QuenchingMaterialPtr> {
 public:
  plat::LiveRef<plat::ui::Sprite> icon, frame;
  plat::LiveRef<plat::ui::Label> countLabel;

  void SetUp() override;
  void NimblyDoBindValue(const QuenchingMaterialPtr& v) override;
};

class NimblyExclusiveQuenchingMaterialList : public NimblyCheckedListBase<QuenchingMaterialPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_ExclusiveForgeQuenchingMaterial";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyExclusiveQuenchingMaterialItem>();
  }
};

// One of the forge panel's material slots.
class NimblyExclusiveForgeMatProp : public NimblyItemBase {
 public:
  using GetItemClick = std::function<void(const std::string& itemId, int32_t count)>;
  plat::LiveRef<plat::ui::Sprite> logo, spItemFrame;
  plat::LiveRef<plat::ui::Label> materialNumLabel;
  plat::LiveRef<OnClickWrapper> addClick;
  GetItemClick clickBack;
  int32_t needCount = 0;
  std::string itemID;

  void InitItem() override;
  // An empty id hides the slot; otherwise the slot shows the item, "own/require" and an add button
  // that calls getItemClick with the id and the needed count.
  void NimblyBindValue(const std::string& itemId, int32_t ownNum, int32_t requireNum, GetItemClick getItemClick);
};

// Makes the rows, the lists, the slot and the window's input slider known by name.
void RegisterExclusiveForgeComponents();
