/*
 * Shows one legion in a row of the join list. Texts written by players are escaped, while the
 * member count is built here with colour markup of its own and must reach its label unescaped.
 */
#include "guild/legion/NimblyLegionItem.h"

#include "platform/widgets/WidgetLists.h"
#include "ui/EscapeMarkup.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

// For 12 members of 30 the label reads 12/30, with "12" in the first colour and "/30" in the
// second; each part closes its own colour, so neither runs on into other text.
std::string NimblyLegionItem::MemberText(int32_t member, int32_t maxMember) {
  return "[FFE17F]" + std::to_string(member) + "[-][E5D4C7]/" + std::to_string(maxMember) + "[-]";
}

void NimblyLegionItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  using plat::ui::At;
  id = At<plat::ui::Label>(o, "labels", 0);
  name = At<plat::ui::Label>(o, "labels", 1);
  level = At<plat::ui::Label>(o, "labels", 2);
  member = At<plat::ui::Label>(o, "labels", 3);
  cheifName = At<plat::ui::Label>(o, "labels", 4);
  applied = plat::ui::ObjectAt(o, "objects", 0);
  checkObj = plat::ui::ObjectAt(o, "objects", 1);
  onDetailNimblyClick = widget_steps::ClickAt(o, 0);
}

void NimblyLegionItem::NimblyDoBindValue(const NimblyLegionPtr& legion) {
  if (!legion) return;
  const NimblyLegion& l = *legion;
  SetText(id, std::to_string(l.id));
  SetText(level, std::to_string(l.level));
  SetText(name, EscapeMarkup(l.name));
  SetText(member, MemberText(l.member, l.maxMember));
  SetText(cheifName, EscapeMarkup(l.cheifName));
  // Set on every bind, shown or hidden, so that a mark from a legion bound earlier does not stay.
  SetShown(applied.get(), l.isApplied);
}
