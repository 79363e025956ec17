/*
 * Fills one log row from its record, emptying both texts for a null one; Index must be set before
 * the bind, which reads it for the background.
 */
#include "guild/legion/NimblylegionpacketlogItem.h"

#include <string>

#include "platform/widgets/WidgetLists.h"
#include "ui/EscapeMarkup.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblylegionpacketlogItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  nickName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  count = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  fengge = plat::ui::ObjectAt(o, "objects", 0);
}

void NimblylegionpacketlogItem::NimblyDoBindValue(const NimblyLegionPacketLogPtr& log) {
  SetText(nickName, log ? EscapeMarkup(log->nickName) : std::string());
  SetText(count, log ? std::to_string(log->gold) : std::string());
  // Index 1 and 3 get the background; 0, 2 and -1 do not.
  SetShown(fengge.get(), Index >= 0 && Index % 2 == 1);
}
