#pragma once
// The two widgets that show one material need each: NimblyUseMatPropItem (the weapon upgrade
// panel's break-up materials: an item cell whose press shows the item tooltip) and
// NimblyUseBookMatItem (the book technique window's materials, with the item's name and no
// tooltip). The count reads "held/needed" in the skill panel's three formats
// (SkillUpgradeNimblyUIManager::MaterialCountText): red while short, green once met. A click on a
// filled slot runs the add action with the need (the panels open the item-source window with it).
//
// Widgets by position in the slot object's own WidgetLists, taken when the component is added:
//   NimblyUseMatPropItem  labels 0 num; sprites 0 icon, 1 frame; clicks 0 onClickEvent
//   NimblyUseBookMatItem  labels 0 name, 1 num; sprites 0 icon; clicks 0 onClickEvent
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyItemBase.h"

struct NimblyUseMaterial;

// What a click on a filled slot runs, with the need bound to it.
using NimblyAddMaterialAction = std::function<void(std::shared_ptr<NimblyUseMaterial> need)>;

class NimblyUseMatPropItem : public NimblyItemBase {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> num;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::SceneObject> onClickEvent;
  std::shared_ptr<NimblyUseMaterial> material;
  NimblyAddMaterialAction onAddNimblyClick;

  void InitItem() override;
  // A need with an empty name (or none) makes the slot blank: no tooltip, no add action, no icon
  // or count, the empty frame. A filled need is kept with the action; the slot shows its icon, its
  // count line and the frame of its quality, and its press shows the item's tooltip.
  void NimblyBindValue(std::shared_ptr<NimblyUseMaterial> mat, NimblyAddMaterialAction addAction);
  // Runs the add action, when one is bound, with the bound need.
  void DoOnClick(plat::SceneObject* sender);
  // The item tooltip while the slot is held.
  void BindDesc(bool isDown) override;
};

class NimblyUseBookMatItem : public plat::Component {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> name;
  plat::LiveRef<plat::ui::Label> num;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::SceneObject> onClickEvent;
  std::shared_ptr<NimblyUseMaterial> material;
  NimblyAddMaterialAction onAddNimblyClick;

  void SetUp() override;
  // As NimblyUseMatPropItem's, with the item's display name in `name` for a filled need; a blank
  // need leaves the name label as it was.
  void NimblyBindValue(std::shared_ptr<NimblyUseMaterial> mat, NimblyAddMaterialAction addAction);
  void DoOnClick(plat::SceneObject* sender);
};
