/*
 * Drives a row whose text, stored data and click are handled apart: BindValue only stores,
 * ShowTime alone writes the time label, and the click handler reads the stored event and action at
 * click time. Rebinding therefore needs no new wiring, but the label changes only at the next
 * ShowTime. SetUp has to run first, since it finds the label and the click receiver.
 */
#include "guild/countrywar/CountryWarPersonalEventItem.h"

#include <utility>

#include "core/SysDelegate.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWarRequests.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

void CountryWarPersonalEventItem::SetUp() {
  plat::SceneObject* o = sceneObject();
  eventName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  eventTime = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  clickReceiver = widget_steps::ClickAt(o, 0);
  if (OnClickWrapper* c = clickReceiver.get()) {
    plat::LiveRef<CountryWarPersonalEventItem> self(this);
    c->onClick = [self](plat::SceneObject*) {
      if (CountryWarPersonalEventItem* row = self.get(); row && row->m_ClickAction) row->m_ClickAction(row->m_MyVal);
    };
  }
}

void CountryWarPersonalEventItem::BindValue(std::shared_ptr<CountryWarPersonEvent> personEvent, ClickAction onClick) {
  m_MyVal = std::move(personEvent);
  m_ClickAction = std::move(onClick);
}

void CountryWarPersonalEventItem::ShowTime() {
  // A row with no event counts as 0 left and shows the timed-out text.
  const int64_t left = m_MyVal ? m_MyVal->leaveTime : 0;
  if (left <= 0)
    widget_steps::SetText(eventTime, SysDelegate::Localised("conditionGift_timesOut"));
  else if (enabled())
    widget_steps::SetText(eventTime, countrywar_detail::ClockText("condition_itemTime", left, false));
}
