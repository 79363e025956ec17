#pragma once
// The panel of a custom-talent horse box inside the bag window: the box's horse (name, icon and
// frame), the button's text and the four talents the box grants, first as an offer, then as
// received. The bag window decides when it shows and sends the commands.
//
// Widgets of the panel's WidgetLists: labels 0 the horse's name, 1 the button's text; sprites 0 the
// horse's icon, 1 its frame; objects 0 to 3 the four talent rows (each gets a HorseTalentCustomItem).
#include <array>
#include <memory>

#include "generals/horses/HorseTalentItems.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct NimblyHorseTalentCustom;

class HorseTalentCustomWindow : public plat::Component {
 public:
  static constexpr size_t kRows = 4;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> horseName, btnLabel;
  plat::LiveRef<plat::ui::Sprite> horseIcon, horseFrame;
  std::array<plat::LiveRef<HorseTalentCustomItem>, kRows> horseTalentCustomItems;

  // The kind's "horseChName", "atlasName" and "icon" (table "horse"), the frame of the box's star,
  // the name "[" + the star's label colour + "]" + horseChName + "[-]", the button "sure" when
  // received, else "monthCard_lingqu"; row i shows talent i with its effect only when received. A
  // row past the box's talents shows the unopened slot of its index; a null content binds as an
  // empty box.
  void NimblyBindValue(const std::shared_ptr<NimblyHorseTalentCustom>& content, bool isReceived);

  void SetUp() override;
};
