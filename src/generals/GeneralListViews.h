#pragma once
// The small rows and cells around a general: the kill-level (battle merit) rows and their list,
// the kill-item cell, the experience potion rows and their list, the general name rows and their
// list, and the skill cell of the skill panels. Each takes its widgets by position from its
// object's WidgetLists when it is created (the positions are listed with each class).
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Generals.h"
#include "ui/NimblyListBase.h"

class UI3DFX;

namespace generals_views {
// The colour of a held item's icon and of one the bag lacks.
inline constexpr plat::Color kHeldIcon = plat::Color::White();
inline constexpr plat::Color kMissingIcon = {0.5f, 0.5f, 0.5f, 1.0f};
// How many of the bag item the player holds (0 without a session holder).
int32_t HeldCount(const std::string& itemId);
}  // namespace generals_views

using NimblyKillDetailPtr = std::shared_ptr<NimblyKillDetail>;

// One kill level of a general. Clicks 0 the row; objects 0 the check mark, 1 lockedObj; labels 0
// title; sprites 0 icon; effects 0 fx.
class WuJiangKillItem : public NimblyCheckedItemBase<NimblyKillDetailPtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::SceneObject> lockedObj;
  plat::LiveRef<UI3DFX> fx;
  // The general whose kill levels the list shows, handed over by the list before each binding.
  std::shared_ptr<NimblyWuJiang> wuJiang;

  void SetUp() override;
  // The level's coloured title and icon; locked while the general's kill level is below it.
  void NimblyDoBindValue(const NimblyKillDetailPtr& v) override;
  // Plays the effect of the row's level (WuJiangKillTbl::FxName) and hides the lock once it ends.
  void PlayFx();
};

class WuJiangKillList : public NimblyCheckedListBase<NimblyKillDetailPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangkill";
  std::shared_ptr<NimblyWuJiang> wuJiang;

  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override { return NimblyScrollListCore::ItemOf<WuJiangKillItem>(); }
  void NimblyBindValue(const NimblyKillDetailPtr& v, plat::SceneObject* obj) override;
  // Plays the effect of the first row in use whose value has that level; nothing when none has.
  void playFx(int32_t level);
};

// A kill item cell, described by a potion-shaped record (id, merit it adds, bag item id). Clicks
// 0 itemClick, 1 addBtn; labels 0 title, 1 addVal, 2 num; sprites 0 icon.
class NimblyWuJiangKillItemProp : public plat::Component {
 public:
  using Click = std::function<void(const std::shared_ptr<NimblyYaoShuiItem>&)>;
  static constexpr const char* kIconPrefix = "item_xiaohao_zhanqian_";

  // ---- fields, in order ----
  plat::LiveRef<plat::SceneObject> itemClick;
  plat::LiveRef<plat::SceneObject> addBtn;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> addVal;
  plat::LiveRef<plat::ui::Label> num;
  plat::LiveRef<plat::ui::Sprite> icon;
  std::shared_ptr<NimblyYaoShuiItem> item;
  Click onItemClick;
  Click onAddClick;

  void SetUp() override;
  // Keeps the item and both callbacks and draws it: icon, title, "KillneedMat" with its merit, and
  // a held item white with its count and without the add button, a missing one grey with it.
  void NimblyBindValue(const std::shared_ptr<NimblyYaoShuiItem>& value, Click itemClicked, Click addClicked);
  bool NimblyHasWuJiangKillItem() const;
  // The item click reaches its callback only for a held item, the add click only for a missing one.
  void OnItemClick(plat::SceneObject* sender);
  void OnAddClick(plat::SceneObject* sender);
};

using NimblyYaoShuiItemPtr = std::shared_ptr<NimblyYaoShuiItem>;

// One experience potion kind. Clicks 0 the row (detail), 1 the button (shown while the potion is
// not held); labels 0 num, 1 exp; sprites 0 icon, 1 frame.
class NimblyYaoShuiPropItem : public NimblyListItemBase<NimblyYaoShuiItemPtr> {
 public:
  static constexpr const char* kIconPrefix = "item_xiaohao_jingyan_";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> num;
  plat::LiveRef<plat::ui::Label> exp;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::SceneObject> btn;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyYaoShuiItemPtr& v) override;
  // The detail click while the potion is held, the button while it is not.
  bool NimblyCanClickDetail() override;
  bool NimblyCanClickBtn() override;
  void HideBtn();

 private:
  bool Held() const;
};

class YaoShuiPropList : public NimblyListBase<NimblyYaoShuiItemPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_exp";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyYaoShuiPropItem>();
  }
};

// A general's name and the name shown for it.
struct WuJiangName {
  std::string name;
  std::string title;
  bool operator==(const WuJiangName&) const = default;
};

// One name row. Clicks 0 the row; labels 0 title.
class NimblyWuJiangNameItem : public NimblyListItemBase<WuJiangName> {
 public:
  plat::LiveRef<plat::ui::Label> title;
  void SetUp() override;
  void NimblyDoBindValue(const WuJiangName& v) override;
};

class WuJiangNameList : public NimblyListBase<WuJiangName> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangname";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyWuJiangNameItem>();
  }
};

// The skill cell of the skill panels. Sprites 0 icon, 1 frame; labels 0 skillName, 1 effect,
// 2 level; objects 0 selected, 1 locked, 2 hint (set by the owning panel); clicks 0 the cell;
// effects 0 fx.
class NimblySkillItemProp : public plat::Component {
 public:
  using Click = std::function<void(plat::SceneObject* sender)>;
  static constexpr const char* kNameColor = "ffe5d2";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Label> skillName;
  plat::LiveRef<plat::ui::Label> effect;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::SceneObject> selected;
  plat::LiveRef<plat::SceneObject> locked;
  plat::LiveRef<plat::SceneObject> hint;
  plat::LiveRef<plat::SceneObject> onSkillNimblyClick;
  plat::LiveRef<UI3DFX> fx;
  std::shared_ptr<NimblySkill> skill;

  void SetUp() override;
  // The skill's icon and break-level frame, its coloured title and effect from table "skill", its
  // level ("" while locked), the lock, and the selection (with its effect) exactly when the
  // current skill type is the skill's; the cell's click calls onClick.
  void NimblyBindValue(const std::shared_ptr<NimblySkill>& value, bool isLocked, int32_t currentSkillType, Click onClick);
};

using WuJiangBasePtr = std::shared_ptr<WuJiangBase>;

// One general of the detail window's list. Clicks 0 the row; sprites 0 icon, 1 head frame,
// 2 talent badge; labels 0 name, 1 level; objects 0 check mark, 1 star row, 2 hint dot,
// 3 in-formation mark (yishangzhen), 4 lock mark; effects 0 the break effect.
class WuJiangDetailWuJiangItem : public NimblyCheckedItemBase<WuJiangBasePtr> {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Sprite> talent;
  plat::LiveRef<plat::ui::Label> nameLabel;
  plat::LiveRef<plat::ui::Label> levelLabel;
  plat::LiveRef<plat::SceneObject> starParent;
  plat::LiveRef<plat::SceneObject> hint;
  plat::LiveRef<plat::SceneObject> yishangzhen;
  plat::LiveRef<plat::SceneObject> lockObj;
  plat::LiveRef<UI3DFX> fx;

  // The break effect of a break level: 13 and above "fx_ui_touxiang_jj_4", 8 to 12 "_3", 4 to 7
  // "_2", 1 to 3 "_1", none below 1.
  static std::string BreakFxName(int32_t breakLevel);

  void SetUp() override;
  // Plays the break effect of the general's break level, then binds the head frame again.
  void PlayFx();
  // The head and frame of its break level, the name (awakened form), the level of an owned
  // general, the stars, the talent badge, the growth hint, the formation mark when the battle
  // formation names it, and the lock mark.
  void NimblyDoBindValue(const WuJiangBasePtr& v) override;
};

class WuJiangDetailWuJiangList : public NimblyCheckedListBase<WuJiangBasePtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_wujiangdetailwujiang";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<WuJiangDetailWuJiangItem>();
  }
  // Plays the break effect on the first checked row among the rows in use.
  void playFx();
};

// Makes the rows and cells above usable in layout templates.
void RegisterGeneralListViews();
