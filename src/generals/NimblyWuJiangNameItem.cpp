/*
 * Shows a general's name in a list row and registers the row itself as the detail click. The row
 * holds no state beyond its title label, so binding only replaces the text.
 */
#include "generals/NimblyWuJiangNameItem.h"

#include <string>

#include "platform/widgets/WidgetLists.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIEvent.h"
#include "ui/WidgetSteps.h"

namespace {

using plat::ui::At;
using plat::ui::ObjectAt;

using widget_steps::ClickAt;
using widget_steps::SetText;

}  // namespace

void NimblyWuJiangNameItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  onDetailNimblyClick = ClickAt(o, 0);
  title = At<plat::ui::Label>(o, "labels", 0);
}

void NimblyWuJiangNameItem::NimblyDoBindValue(const WuJiangName& v) { SetText(title, v.title); }
