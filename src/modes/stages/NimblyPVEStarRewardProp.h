#pragma once
// One star box of the campaign window: the rewards a chapter pays at a star threshold (10, 20, 30
// in a normal chapter, 6 and 12 in a hard or hell one). Its icon "ui_com_baoxiang<i+1>" shows the
// box's state: plain while not reached (0), with "_2" and the effect while claimable (1), with "_3"
// once claimed (2). Only a claimable box takes taps, which go to the window with the threshold and
// the state. While the box is held down its content panel shows the box's rewards.
//
// The box object (with a hit area): WidgetLists labels 0 starHint, 1 starCount; sprites 0 icon;
// objects 0 rewardPanel (the content, a panel); clicks 0 the tap target; rewards 0 to 3 the reward
// cells (NimblyRewardItemProp); the effect is the first UI3DFX below the box.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/OnClickWrapper.h"

class UI3DFX;
class OnClickWrapper;
class NimblyRewardItemProp;
struct NimblyRewardItem;

class NimblyPVEStarRewardProp : public plat::Component, public plat::ui::EventHandler {
 public:
  using ClickAction = std::function<void(int32_t star, int32_t status)>;
  using Items = std::vector<std::shared_ptr<NimblyRewardItem>>;
  static constexpr const char* kIcon = "ui_com_baoxiang";
  static constexpr int kCells = 4;

  // ---- fields, in order ----
  plat::LiveRef<OnClickWrapper> onBtnNimblyClick;
  plat::LiveRef<plat::SceneObject> rewardPanel;
  plat::LiveRef<UI3DFX> fx;
  std::vector<plat::LiveRef<NimblyRewardItemProp>> rewardProps;
  plat::LiveRef<plat::ui::Label> starHint;
  plat::LiveRef<plat::ui::Label> starCount;
  plat::LiveRef<plat::ui::Sprite> icon;
  int32_t star = 0;
  int32_t status = 0;
  ClickAction clickAction;
  int32_t depth = -1;

  void SetUp() override;
  // Draws box `index` (from 0) with its rewards, threshold and state; the tap calls starClickBack.
  void BindValue(const Items& items, int32_t star, int32_t status, ClickAction starClickBack, int32_t index);
  void DoClick(plat::SceneObject* sender);
  // The content panel above the current window while pressed (its depth taken at the first press).
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
