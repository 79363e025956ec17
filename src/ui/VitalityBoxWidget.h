#pragma once
// The reward box of a task progress bar (the daily tasks' vitality boxes and the country tasks'
// boxes) and of the event windows' threshold boxes: the box icon of table "boxreward" by its index
// and status, the claimable glow, the threshold, the first rewards in the detail panel, which shows
// while the box is pressed, and a click that hands the box to the window.
//
// The box asset's WidgetLists: sprites 0 the icon; labels 0 the threshold; panels 0 the detail
// panel (hidden when the widget is made); clicks 0 the click receiver; objects 0 to 3 the reward
// cells (NimblyRewardItemProp); effects 0 the glow (a UI3DFX). The box object needs a hit area for
// its presses.
//
// For the vitality boxes status 2 is unreached, 1 reached and claimable, any other value claimed;
// reward cells 0 and 1 show the box's first two rewards (a cell without one, or whose reward has no
// name, is hidden) and cells 2 and 3 are left as the asset has them. The event boxes show all four.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Events.h"
#include "ui/NimblyVitalityBoxRewardTbl.h"

namespace plat::ui {
class Label;
class Panel;
class Sprite;
}  // namespace plat::ui
class NimblyRewardItemProp;
class OnClickWrapper;
class UI3DFX;
struct NimblyRewardItem;

class VitalityBoxWidget : public plat::Component, public plat::ui::EventHandler {
 public:
  static constexpr size_t kRewardCells = 4;
  static constexpr size_t kShownRewards = 2;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon;
  plat::LiveRef<plat::ui::Label> vitalityLabel;
  plat::LiveRef<plat::ui::Panel> detailPanel;
  plat::LiveRef<OnClickWrapper> clickReceiver;
  std::vector<plat::LiveRef<NimblyRewardItemProp>> rewardCells;
  plat::LiveRef<UI3DFX> glow;
  // The detail panel's depth: the window stack's depth offset plus 1 at the first press (-1 until
  // then).
  int32_t depth = -1;

  void SetUp() override;
  // The detail panel shows while the box is pressed.
  void OnPress(bool isDown);
  void OnUiPress(bool pressed) override { OnPress(pressed); }

 protected:
  // Draws the box with that icon (at the sprite's own size), the glow while claimable, its
  // threshold text and its first `shownRewards` rewards.
  void BindParts(const std::string& iconSprite, bool claimable, const std::string& threshold,
                 const std::vector<std::shared_ptr<NimblyRewardItem>>& items, size_t shownRewards = kShownRewards);
  // The click receiver's action.
  virtual void OnBoxClick() {}

 private:
  void TakeWidgets();
  bool taken_ = false;
};

// The widget over one kind of box record (a boxId, a status, items and a vitality threshold).
template <class TBox>
class VitalityBoxRewardProp : public VitalityBoxWidget {
 public:
  using Box = std::shared_ptr<TBox>;
  using ClickAction = std::function<void(const Box&)>;
  using Items = std::vector<std::shared_ptr<NimblyRewardItem>>;

  Box box;
  ClickAction clickAction;

  // Draws the box as box `index` of its bar; a click runs clickAction with it. A null box hides
  // the rewards and shows the unreached icon.
  void NimblyBindValue(int32_t index, Box b, ClickAction action) {
    box = std::move(b);
    clickAction = std::move(action);
    const int32_t status = box ? box->status : 2;
    BindParts(NimblyVitalityBoxRewardTbl::getCanNotReceiveIcon(index, status), status == 1,
              box ? std::to_string(box->vitality) : std::string(), box ? box->items : Items{});
  }

 protected:
  void OnBoxClick() override {
    if (clickAction && box) clickAction(box);
  }
};
