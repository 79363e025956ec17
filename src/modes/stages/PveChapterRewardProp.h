#pragma once
// An entry row of the chapter reward window "ui_win_pveChapterReward": one chapter reward entry
// with its texts, its first reward and its claim state; a claimable entry's tap calls the window.
//
// An entry row (PveChapterRewardProp, with a hit area): WidgetLists labels 0 passTitle and, in rows
// with more than three labels, 3 count; sprites 0 icon and, in rows with more than one sprite, 1
// frame; objects 0 rewardedObj and, in rows with a count, 1 canRewardObj; clicks 0 the tap target;
// the effect is the first UI3DFX below the row. Rows with a frame show the first reward's icon and
// quality frame and its tooltip while held; rows without one show the entry's small icon from the
// atlas "atlas_pve".
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/OnClickWrapper.h"

class UI3DFX;
class OnClickWrapper;
struct NimblyPveChapterRewardResp;

using NimblyPveChapterRewardPtr = std::shared_ptr<NimblyPveChapterRewardResp>;

class PveChapterRewardProp : public plat::Component, public plat::ui::EventHandler {
 public:
  using ClickAction = std::function<void(const NimblyPveChapterRewardPtr&)>;
  static constexpr const char* kAtlas = "atlas_pve";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> passTitle;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::SceneObject> canRewardObj;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<plat::SceneObject> rewardedObj;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  ClickAction clickAction;
  NimblyPveChapterRewardPtr myVal;
  std::string itemName;
  int32_t depth = -1;

  void SetUp() override;
  void NimblyBindValue(const NimblyPveChapterRewardPtr& val, int32_t chapterRewardMode, ClickAction clickEvent);
  void DoClick(plat::SceneObject* sender);
  // Rows with a frame: the first reward's tooltip while pressed.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
