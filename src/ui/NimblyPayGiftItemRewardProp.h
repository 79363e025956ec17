#pragma once
// The reward cell of the gift rows and panels: icon, "x" and count, the frame by kind, the piece
// badge and, for generals, a row of small stars in place of the count. Pressing it shows the
// item's description (the item base).
//
// The cell asset's WidgetLists: labels 2 labelCount; sprites 0 logo, 1 spItemFrame; objects 0 the
// badge (its sprite is chipSprite), 1 starRoot (the star row's parent).
#include <memory>
#include <span>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyItemBase.h"

struct NimblyRewardItem;

class NimblyPayGiftItemRewardProp : public NimblyItemBase {
 public:
  // The piece badges: a general's spirit, any other piece.
  static constexpr const char* kSpiritBadge = "ui_com_jiangling01";
  static constexpr const char* kPieceBadge = "ui_com_jianghun1";

  plat::LiveRef<plat::ui::Label> labelCount;
  plat::LiveRef<plat::ui::Sprite> logo;
  plat::LiveRef<plat::ui::Sprite> spItemFrame;
  plat::LiveRef<plat::ui::Sprite> chipSprite;
  plat::LiveRef<plat::SceneObject> starRoot;

  void InitItem() override;
  // Draws the reward, or hides the cell (isNull) for a missing reward, an empty name or a count
  // below 1. normalSize goes to the icon and frame binders.
  void NimblyBindValue(const std::shared_ptr<NimblyRewardItem>& item, bool normalSize);
  void NimblyBindValue(const NimblyRewardItem& item, bool normalSize);
  // A row's cells: cell i shows reward i at normal size while there is one, the others are hidden;
  // every cell passes drags to its list only while slider is set (a pooled row may have drawn a
  // record without drags before).
  static void BindCells(std::span<const plat::LiveRef<NimblyPayGiftItemRewardProp>> cells,
                        const std::vector<std::shared_ptr<NimblyRewardItem>>& rewards, bool slider);

 private:
  void TakeWidgets();
  void Hide();
};
