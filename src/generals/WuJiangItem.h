#pragma once
// The general head cell that lists everywhere show: a head with its break-level frame, the name,
// the level, the star row and the talent badge, or an empty cell with an add marker.
//
// Widgets by position in the cell's WidgetLists: sprites 0 headFrame, 1 logo (the head), 2 talent
// (when present); objects 0 starRoot, 1 add (when present); labels 0 wujiangName and 1 wujiangLevel
// when there are two or more labels, only 0 wujiangLevel when there is one.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

class WuJiangItem : public plat::Component {
 public:
  static constexpr const char* kHeadAtlas = "atlas_head";
  static constexpr const char* kPlaceholderFrame = "ui_com_wupinbai1";
  static constexpr const char* kPlaceholderHead = "ui_jt_touxiangkuang2";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> headFrame;
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> talent;
  plat::LiveRef<plat::SceneObject> starRoot;
  plat::LiveRef<plat::SceneObject> add;
  plat::LiveRef<plat::ui::Label> wujiangName;
  plat::LiveRef<plat::ui::Label> wujiangLevel;

  // Takes the widgets from the cell's lists (again: a cell whose lists changed may call it).
  void TakeWidgets();
  void SetUp() override { TakeWidgets(); }

  // With show and a name: the general's head, frame, name, level ("" below 1), stars (starDelta
  // apart along x, starSize) and talent badge, the add marker hidden. With show and no name: the
  // empty frame. Without show: the placeholder frame and head of "atlas_head" once it has loaded.
  // Both of the latter then clear the texts, stars and badge and show the add marker exactly when
  // the name is empty.
  void BindValue(const std::string& name, int32_t star, int32_t level, int32_t breakLevel, bool isAwake, bool show,
                 int32_t starDelta, int32_t starSize);

  // Makes "WuJiangItem" usable in layout templates.
  static void RegisterComponent();

 private:
  void Clear(bool emptyName);
};
