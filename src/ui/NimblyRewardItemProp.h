#pragma once
// One reward drawn in a cell: name, icon, count, frame, a corner mark and, for generals, a row of
// stars in place of the count.
//
// The cell asset's WidgetLists: labels 0 lbName, 1 lbCount; sprites 0 logo, 1 itemFrame, 2 soul (the
// corner mark); objects 0 starRoot (the star row's parent).
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct NimblyRewardItem;

class NimblyRewardItemProp : public plat::Component {
 public:
  // The sizes a resized cell gives its icon and its frame.
  static constexpr int kLogoSize = 58;
  static constexpr int kFrameSize = 65;

  plat::LiveRef<plat::ui::Label> lbName;
  plat::LiveRef<plat::ui::Label> lbCount;
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> itemFrame;
  plat::LiveRef<plat::ui::Sprite> soul;
  plat::LiveRef<plat::SceneObject> starRoot;

  // Draws the reward; a null reward draws nothing.
  void BindValue(const std::shared_ptr<NimblyRewardItem>& item, bool resize = false);
  void BindValue(const NimblyRewardItem& item, bool resize = false);

 private:
  void TakeWidgets();
};

// The star row of a general's reward: star i at (12 i, 0, 0) before centring, 13 x 13 each, at
// the name label's depth.
void NimblyShowGeneralStars(plat::SceneObject* starRoot, const std::string& wujiangName, int depth);
