#pragma once
// The two equipment widgets of the upgrade panels: NimblyEquipItem shows one piece (an item cell
// whose press shows the equipment tooltip) and NimblyEquipItemProp is one slot tab (icon, coloured
// name, level, selection mark and red dot).
//
// Widgets by position in the widget's own WidgetLists, taken when the component is added:
//   NimblyEquipItem      sprites 0 logo, 1 frame; labels 0 title, 1 level, 2 effice
//   NimblyEquipItemProp  sprites 0 icon, 1 frame; labels 0 equipName, 1 level; objects 0 selected,
//                        1 hint
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyItemBase.h"

struct NimblyWuJiang;

class NimblyEquipItem : public NimblyItemBase {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Label> title;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::ui::Label> effice;
  int32_t breakLevel = 0;

  void InitItem() override;
  // The piece of the "equip" row equipName at its break level and level: the head frame of the
  // break level, the icon, "equipupgrade_level" with the level, "equipupgrade_effect" with the
  // row's "desp" (empty without one), and as title the "level" format of the level (level-up) or
  // the row's "title" (break-up). star has no effect.
  void NimblyBindLevelUp(const std::string& equipName, int32_t breakLevel, int32_t equipLevel);
  void NimblyBindBreakUp(const std::string& equipName, int32_t breakLevel, int32_t star, int32_t Level);
  // No piece: no tooltip, no icon, the empty frame and empty texts.
  void NimblyBindNull();
  // The equipment tooltip of itemName with the frame of breakLevel, while the cell is held.
  void BindDesc(bool isDown) override;

 private:
  void BindCommon(const std::string& equipName, int32_t breakLevel, int32_t equipLevel);
};

class NimblyEquipItemProp : public plat::Component {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Label> equipName;
  plat::LiveRef<plat::ui::Label> level;
  plat::LiveRef<plat::SceneObject> selected;
  plat::LiveRef<plat::SceneObject> hint;

  void SetUp() override;
  // Marks the tab selected exactly when bindType is currentType, and binds the piece of slot
  // bindType (0 weapon, 1 cloth, 2 accessory; any other binds nothing): its icon, the
  // "breakcolorwhite_<break level>" format with the row's "title", the "level" format of its
  // level, the head frame of its break level, and the red dot when it can break up or level up
  // (upgradeType, a NimblyEquipUpgradeType, does not change the rule). A slot without its piece
  // shows empty texts, no icon and no dot.
  void NimblyBindValue(const std::shared_ptr<NimblyWuJiang>& wuJiang, int32_t upgradeType, int32_t bindType,
                       int32_t currentType);
};
