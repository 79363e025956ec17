#pragma once
// The bag window's item panel: the selected item's icon, frame and marks, its name, description and
// unit price, and the action buttons its kind offers.
//
// Widgets by position in the panel's WidgetLists: sprites 0 the icon, 1 the frame, 2 the skill-book
// badge, 3 the token badge; labels 0 the name, 1 the description, 3 the price, 4 the level, 5 the
// count; objects 0 the soul mark, 1 the sell button, 2 the use button, 3 the sell price block, 4 the
// batch-use button, 5 the compound button, 6 the decompose button, 7 the batch-decompose button.
#include <cstdint>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct NimblyHorsePackageItem;
struct NimblyPackageItemInfo;

class NimblyPackageLeftInfoProp : public plat::Component {
 public:
  // Local x of two shown buttons (the first, the second) and of a single one.
  static constexpr float kFirstX = -360;
  static constexpr float kSecondX = -160;
  static constexpr float kSingleX = -270;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Sprite> icon, frame, skillBadge, tokenBadge;
  plat::LiveRef<plat::ui::Label> nameLabel, despLabel, priceLabel, levelLabel, countLabel;
  plat::LiveRef<plat::SceneObject> soulMark, sellBtn, useBtn, sellPrice, batchUseBtn, compoundBtn, decomposeBtn,
      batchDecomposeBtn;

  void SetUp() override;
  // An absent item or one without an id shows the blank panel with no button.
  void NimblyBindValue(const std::shared_ptr<NimblyPackageItemInfo>& item);
  // A horse-grid cell, shown with the buttons of type (8 a horse, 9 horse souls): its kind's
  // "horseChName", icon and "desc1" (table "horse") and the item frame of its star; a horse's level,
  // or the souls' soul mark and count against the souls needed, with the compound button's enabled
  // look only once enough are held. A cell without a kind, or with a kind the table lacks, shows
  // the blank panel with no button.
  void BindHorseValue(const std::shared_ptr<NimblyHorsePackageItem>& cell, int32_t type);
  // Shows the buttons of an item type and places them (see the body).
  void NimblyShowBtns(int32_t type);
  // Shows the buttons whose flag is set and hides the others; the sell price block goes with the
  // sell button.
  void NimblySetActive(bool sell, bool use, bool batchUse, bool compound, bool decompose, bool batchDecompose);

 private:
  void Clear(plat::ui::Label* l);
  // The blank panel: texts, icon and badges cleared, the empty frame, no button.
  void BindEmpty();
};
