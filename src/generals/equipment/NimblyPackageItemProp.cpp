/*
 * Fills one bag item row: SetUp takes the widgets by position, and each bind writes the name and
 * count and leaves the icon, frame and marks to NimblyPackageItemIcon.
 */
#include "generals/equipment/NimblyPackageItemProp.h"

#include "generals/equipment/NimblyPackageItemIcon.h"
#include "platform/widgets/WidgetLists.h"
#include "ui/NimblyDropHelper.h"

void NimblyPackageItemProp::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  nameLabel = At<plat::ui::Label>(o, "labels", 0);
  countLabel = At<plat::ui::Label>(o, "labels", 1);
  icon = At<plat::ui::Sprite>(o, "sprites", 0);
  frame = At<plat::ui::Sprite>(o, "sprites", 1);
  soulMark = At<plat::ui::Sprite>(o, "sprites", 2);
  skillBadge = At<plat::ui::Sprite>(o, "sprites", 3);
  tokenBadge = At<plat::ui::Sprite>(o, "sprites", 4);
}

void NimblyPackageItemProp::NimblyDoBindValue(const std::shared_ptr<NimblyPackageItemInfo>& v) {
  if (!v) return;
  if (plat::ui::Label* l = nameLabel.get()) l->SetText(NimblyDropHelper::NimblyDropTitle(v->itemId));
  if (plat::ui::Label* l = countLabel.get()) l->SetText("x" + std::to_string(v->count));
  // The soul mark and token badge are held as sprites, but the look switches whole objects, so
  // their scene objects are passed. A missing one becomes null, which Show skips.
  const NimblyPackageItemIcon look{icon.get(), frame.get(), soulMark ? soulMark->sceneObject() : nullptr,
                                   skillBadge.get(), tokenBadge ? tokenBadge->sceneObject() : nullptr};
  look.Bind(v->itemId);
}
