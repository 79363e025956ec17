/*
 * Draws a log line in one of two layouts held by the same row, a day heading or an event, and
 * switches between them on each bind.
 */
#include "guild/legion/NimblyLegionLogItem.h"

#include "platform/widgets/WidgetLists.h"
#include "ui/EscapeMarkup.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetShown;
using widget_steps::SetText;

void NimblyLegionLogItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  dayObj = plat::ui::ObjectAt(o, "objects", 0);
  logObj = plat::ui::ObjectAt(o, "objects", 1);
  dayLabel = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  timeLabel = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  logLabel = plat::ui::At<plat::ui::Label>(o, "labels", 2);
}

void NimblyLegionLogItem::NimblyDoBindValue(const NimblyLegionLogPtr& line) {
  if (!line) return;
  // Empty content alone decides the layout; the date field then holds the day, otherwise the
  // event's time.
  const bool heading = line->content.empty();
  // Both objects are set each time, since the row may have shown the other layout before.
  SetShown(dayObj.get(), heading);
  SetShown(logObj.get(), !heading);
  if (heading) {
    SetText(dayLabel, EscapeMarkup(line->date));
  } else {
    SetText(timeLabel, EscapeMarkup(line->date));
    SetText(logLabel, EscapeMarkup(line->content));
  }
}
