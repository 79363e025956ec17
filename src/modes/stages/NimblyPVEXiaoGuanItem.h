#pragma once
// One stage button on the campaign window's chapter map, drawn from the server's record with the
// texts and sprites of the table "pve_xiaoguan", keyed by the stage key of NimblyPVEHelper; it
// reports taps to the window.
//
// A stage button object: labels 0 xiaoguanName; sprites 0 icon; objects 0 star1, 1 star2, 2 star3,
// 3 nameObj (the label's holder); clicks 0 the tap target; the current-stage effect is the first
// UI3DFX below the button.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "records/Campaign.h"

class UI3DFX;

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
