#pragma once
// The recommended generals that the stage-mode main windows show: the table "recommendwujiang"
// (one row per mode, each cell a general's item name, in column order), a view with one item per
// object of its "objects" list, and the item: the general's picture and title, with a detail panel
// shown above every open window while it is pressed.
//
// The item's WidgetLists: sprites 0 icon, labels 0 wuJiangTitle, panels 0 detailPanel.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"

class NimblyRecommendWuJiangTbl {
 public:
  static constexpr const char* tblName = "recommendwujiang";
  static constexpr const char* Type_HengSao = "hengsao";
  static constexpr const char* Type_QunXiong = "qunxiong";
  static constexpr const char* Type_XianRen = "xianren";
  static constexpr const char* Type_MoWang = "mowang";

  // The cells of the row, in column order; none for a missing table or row.
  static std::vector<std::string> GetWuJiangNames(const std::string& type);
};

class NimblyRecommendWuJiangItem : public plat::Component, public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> wuJiangTitle;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  // The detail panel's depth, taken at the first press (-1 until then).
  int32_t depth = -1;

  void SetUp() override;
  void NimblyBindValue(const std::string& wuJiangName);
  // The detail panel shows while pressed, at the depth of the first press.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};

class NimblyRecommendWuJiangView : public plat::Component {
 public:
  std::vector<plat::LiveRef<NimblyRecommendWuJiangItem>> wuJiangs;

  void SetUp() override;
  // Item i shows name i of the mode's row; items past the row's names stay as they were.
  void NimblyBindValue(const std::string& recommendType);

  // Makes both components usable in layout templates.
  static void RegisterComponents();
};
