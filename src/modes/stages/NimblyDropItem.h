#pragma once
// One cell of a stage's drop list: the item's icon, frame and marks, and the item's tooltip while
// the cell is held down. An empty cell (the list's padding) shows an empty frame and no tooltip.
//
// The cell asset "ui_item_drop" (with a collider, so that presses reach the cell): labels 0 lbName,
// 1 lbDesc; sprites 0 logo, 1 itemFrame, 2 jinengshu; objects 0 soul (a sprite: the soul or piece
// mark), 1 jiangling (the general-token mark), 2 starRoot (the star row's parent); panels 0
// detailPanel.
#include <cstdint>
#include <string>

#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyListBase.h"

class NimblyDropItem : public NimblyListItemBase<std::string>, public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> itemFrame;
  plat::LiveRef<plat::SceneObject> soul;
  plat::LiveRef<plat::SceneObject> jiangling;
  plat::LiveRef<plat::ui::Sprite> jinengshu;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  plat::LiveRef<plat::ui::Label> lbName;
  plat::LiveRef<plat::ui::Label> lbDesc;
  plat::LiveRef<plat::SceneObject> starRoot;
  // The name bound, unchanged (a "[" name keeps its form).
  std::string itemName;
  // The tooltip depth, taken on the first press.
  int32_t depth = -1;
  // The cell shows nothing and gives no tooltip.
  bool isNull = false;

  void SetUp() override;
  void NimblyDoBindValue(const std::string& name) override;
  // The tooltip of the bound name while pressed; nothing for an empty cell.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
