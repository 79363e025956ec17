#pragma once
// The two row widgets of the campaign window: the chapter list (one row per chapter of the shown
// difficulty, single choice) and the stage buttons on the chapter map. Both draw the server's
// records with the texts and sprites of the tables "pve_daguan" and "pve_xiaoguan", keyed by the
// chapter and stage keys of NimblyPVEHelper, and report taps to the window.
//
// The chapter row asset "ui_item_pvedaguan": labels 0 the name (btnLabel), 1 unLockLevelLb;
// sprites 0 icon; objects 0 lockSprite, 1 hint (the red dot), 2 the check mark; clicks 0 the row.
//
// A stage button object: labels 0 xiaoguanName; sprites 0 icon; objects 0 star1, 1 star2, 2 star3,
// 3 nameObj (the label's holder); clicks 0 the tap target; the current-stage effect is the first
// UI3DFX below the button.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"
#include "ui/NimblyListBase.h"

class UI3DFX;

using NimblyDaGuanIndexPtr = std::shared_ptr<NimblyDaGuanIndex>;

// One chapter: its name, a lock while the chapter is closed or above the player's level (with the
// level needed while it is above), the red dot while a star box is claimable, and the row's
// "icon" when selected, "disableicon" otherwise. Only an open chapter within the player's level
// takes taps.
class NimblyPVEDaGuanItem : public NimblyCheckedItemBase<NimblyDaGuanIndexPtr> {
 public:
  static constexpr const char* pveDaguan_icon = "icon";
  static constexpr const char* pveDaguan_disableicon = "disableicon";

  // ---- fields, in order (the base's btnLabel is the name label) ----
  plat::LiveRef<plat::SceneObject> lockSprite;
  plat::LiveRef<plat::SceneObject> hint;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> unLockLevelLb;

  void SetUp() override;
  void NimblyDoBindValue(const NimblyDaGuanIndexPtr& val) override;
  void NimblyafterCheck(bool isChecked) override;
  bool NimblyCanClickDetail() override;
  bool NimblyCanClickBtn() override;

 private:
  bool Open() const;
  void SetIcon(const char* column);
};

class NimblyPVEDaGuanList : public NimblyCheckedListBase<NimblyDaGuanIndexPtr> {
 public:
  static constexpr const char* kRowAsset = "ui_item_pvedaguan";
  std::string PrefabName() const override { return kRowAsset; }
  NimblyScrollListCore::ItemClass ItemType() const override {
    return NimblyScrollListCore::ItemOf<NimblyPVEDaGuanItem>();
  }
};

// One stage button on the chapter map.
class NimblyPVEXiaoGuanItem : public plat::Component {
 public:
  using DetailClick = std::function<void(const std::shared_ptr<NimblyXiaoGuan>&)>;

  static constexpr const char* kLockedIcon = "ui_com_guanqia2";
  static constexpr const char* kOpenIcon = "ui_com_guanqia1";
  static constexpr const char* kShowFx = "ShowFx";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> xiaoguanName;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::SceneObject> star1;
  plat::LiveRef<plat::SceneObject> star2;
  plat::LiveRef<plat::SceneObject> star3;
  plat::LiveRef<plat::SceneObject> onClick;
  plat::LiveRef<UI3DFX> uiFx;
  plat::LiveRef<plat::SceneObject> nameObj;
  // The window's callback with the tapped stage.
  DetailClick onDetailNimblyClick;
  std::shared_ptr<NimblyXiaoGuan> xiaoguanData;

  void SetUp() override;
  // Draws the stage: a locked one (closed, or above the player's level) with its disabled icon
  // and no name; an open one with its icon and name, and, when it is the current stage, its
  // effect one frame later. Then the stars: one at x 0; two at -14 and +14; three with the first
  // at 0, the second at -28 and the third at +28 (no star leaves the places as they were).
  void NimblyBindValue(bool isCurrent, const std::shared_ptr<NimblyXiaoGuan>& data);
  // The tap: the window's callback with the bound stage, when both are there.
  void OnClickEvent(plat::SceneObject* sender);

 private:
  plat::Routine ShowFx();
  void StopFx();
};
