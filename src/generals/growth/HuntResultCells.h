#pragma once
// The result cells of the two hunts, each on a cell object with the children "frame" and "icon"
// (sprites), "name" and "count" (labels); the horse cell's "name" carries the count and its "soul"
// child marks a horse soul.
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"

struct NimblyHuntSoulRespItem;
struct NimblyHuntHorseRespItem;

class NimblyHuntCell : public plat::Component {
 public:
  plat::LiveRef<plat::ui::Sprite> frame, icon;
  plat::LiveRef<plat::ui::Label> name, count;
  plat::LiveRef<plat::SceneObject> soul;
  void SetUp() override;
};

// A fight soul: kind, star and sub-kind from its name, the round frame of the star, the name key
// "fightsoul_<type>_<subType>" and "x<count>".
class NimblyHuntSoulItemProp : public NimblyHuntCell {
 public:
  static constexpr const char* kClassName = "NimblyHuntSoulItemProp";
  void BindValue(const NimblyHuntSoulRespItem& item);
};

// A horse, a horse soul or forage. A "forage" name (and a horse whose row "horse_<last part>" the
// table "horse" lacks) is drawn through the drop look-ups; any other is the row's icon, frame and
// "{0}x{1}" of its name and count, the soul marker shown unless the name's first part is "horse".
class NimblyHuntHorseItemProp : public NimblyHuntCell {
 public:
  static constexpr const char* kClassName = "NimblyHuntHorseItemProp";
  void NimblyBindValue(const NimblyHuntHorseRespItem& item);
};

namespace growth {
void RegisterHuntCells();
}
