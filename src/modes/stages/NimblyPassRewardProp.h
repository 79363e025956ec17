#pragma once
// The pass reward row: one milestone of the campaign's pass rewards (level ids below 1000 normal,
// 1001 to 1999 hard, above 2000 hell) with its frame, icon, text, star row and up to four rewards.
// A row below the difficulty's next milestone shows the received mark; the row of the next
// milestone is claimable once the progress number given reaches it (and not all of the
// difficulty's rewards are received): then its tap calls the host view's callback and its effect
// plays. The host view (which sends "GetPassReward") passes the progress number.
// The row object (with a hit area): WidgetLists labels 0 desc; sprites 0 frame, 1 icon; objects
// 0 starRoot, 1 detailPanel (a panel), 2 receivedObj; clicks 0 the tap target; rewards 0 to 3 the
// reward cells (NimblyRewardItemProp); the effect is the first UI3DFX below the row.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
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
struct NimblyPassReward;

class NimblyPassRewardProp : public plat::Component, public plat::ui::EventHandler {
 public:
  using ClickAction = std::function<void(const std::shared_ptr<NimblyPassReward>&)>;
  static constexpr int kCells = 4;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> frame;
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> desc;
  plat::LiveRef<plat::SceneObject> starRoot;
  std::vector<plat::LiveRef<NimblyRewardItemProp>> items;
  plat::LiveRef<plat::SceneObject> detailPanel;
  plat::LiveRef<OnClickWrapper> clickWrapper;
  plat::LiveRef<UI3DFX> fx;
  plat::LiveRef<plat::SceneObject> receivedObj;
  ClickAction clickAction;
  std::shared_ptr<NimblyPassReward> myVal;
  int32_t depth = -1;

  void SetUp() override;
  // model: 0 normal, 1 hard, any other hell; curLevelId: the progress number to compare with the
  // next milestone. index has no effect.
  void NimblyBindValue(int32_t index, const std::shared_ptr<NimblyPassReward>& val, ClickAction clickEvent, int32_t model,
                       int32_t curLevelId);
  void DoClick(plat::SceneObject* sender);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }
};
