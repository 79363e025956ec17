#pragma once
// One reward slot of the state pass-award window and of its city rows: the reward's icon, frame,
// stars, marks and count, and the item's tooltip while the slot is held down. An empty slot shows
// an empty frame and no tooltip.
//
// The slot object's WidgetLists: labels 0 lbName, 1 lbDesc, 2 count; sprites 0 logo, 1 itemFrame,
// 2 soul (the skill-book corner); objects 0 jiangling (the title-token mark), 1 starRoot; panels 0
// the detail panel. A collider on the slot lets presses reach it.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"

struct NimblyRewardItem;

class NimblyConquerStateAwardItem : public plat::Component, public plat::ui::EventHandler {
 public:
  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> itemFrame;
  plat::LiveRef<plat::ui::Sprite> soul;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  plat::LiveRef<plat::ui::Label> lbName;
  plat::LiveRef<plat::ui::Label> lbDesc;
  plat::LiveRef<plat::ui::Label> count;
  plat::LiveRef<plat::SceneObject> starRoot;
  plat::LiveRef<plat::SceneObject> jiangling;
  // The name bound, unchanged (a "[" name keeps its form for the tooltip).
  std::string itemName;
  bool isNull = true;
  // The tooltip depth, taken on the first press.
  int32_t depth = -1;

  void SetUp() override;
  // Shows the reward, or the empty look for none or an empty name.
  void NimblyBindValue(const std::shared_ptr<NimblyRewardItem>& reward);
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }

  // The rewards of an award: awardId[i] paired with num[i]. Lists of different lengths are paired
  // up to the shorter one (one log line).
  static std::vector<std::shared_ptr<NimblyRewardItem>> RewardsOf(const std::vector<std::string>& awardId,
                                                                  const std::vector<int32_t>& num);
  // Slot i of the list shows reward i; the slots past the rewards are emptied.
  static void NimblyFill(const std::vector<plat::LiveRef<NimblyConquerStateAwardItem>>& slots,
                         const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards);
};
