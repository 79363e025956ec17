#pragma once
// The sign-in month's entries ("ui_item_signReward") and the general card of the sign-in.
//
// An entry shows its reward's name, its 78 x 78 icon and "x" + count, and by the item key: a "soul_"
// piece mark with the head frame of break level 8; for a "wujiang_" general its initial stars in
// place of the count and the head frame of break level 0; for other items the frame of the item's
// colour (the piece mark for "chip_" items); wise-skill pieces are marked, and the frame is 90 x 90.
// Then the day, the VIP badge ("VIP" + level, from level 1 on), and the signed (status 2) or
// signable (status 1) mark. Pressed, it shows its reward's tooltip above the windows.
//
// The entry's WidgetLists: labels 0 day, 1 VipLabel, 2 labelCount, 3 lbName; sprites 0 logo,
// 1 spItemFrame, 2 background; objects 0 signed, 1 notSign, 2 vipObj, 3 soul, 4 starRoot; clicks 0
// the entry (the list's detail click). The entry needs a hit area for its presses.
//
// The general card's WidgetLists: sprites 0 logo; labels 0 title, 1 pos (optional); objects 0
// starRoot.
#include <cstdint>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "records/MailTasks.h"
#include "ui/NimblyListBase.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui

class NimblySignRewardProp : public NimblyListItemBase<std::shared_ptr<SignReward>>, public plat::ui::EventHandler {
 public:
  static constexpr int32_t kIconSize = 78;
  static constexpr int32_t kFrameSize = 90;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> day, VipLabel, labelCount, lbName;
  plat::LiveRef<plat::ui::Sprite> logo, spItemFrame, background;
  plat::LiveRef<plat::SceneObject> signed_, notSign, vipObj, soul, starRoot;
  // The tooltip's depth: the window stack's depth offset plus 1 at the first press (-1 until then).
  int32_t depth = -1;

  void SetUp() override;
  void NimblyDoBindValue(const std::shared_ptr<SignReward>& reward) override;
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};

class NimblySignRewardScrollList : public NimblyListBase<std::shared_ptr<SignReward>> {
 public:
  static constexpr const char* kRowAsset = "ui_item_signReward";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblySignRewardProp>();
  }
};

// A general card: the general's name, its 78 x 78 icon, its initial stars one above the name's
// depth and, when the card has a position label, the general's "orientation".
class NimblySignWuJiangItem : public plat::Component {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Label> title, pos;
  plat::LiveRef<plat::SceneObject> starRoot;

  void SetUp() override;
  void NimblyBindValue(const std::string& wuJiangName);
};
