/*
 * Wraps an event item inside a list row: set-up finds it, binding hands it the event and also
 * keeps that event, so later time redraws can read its leave time without a new binding.
 */
#include "guild/countrywar/CountryWarWorldEventItem.h"

#include "guild/countrywar/CountryWarEventItem.h"
#include "platform/widgets/WidgetLists.h"

void CountryWarWorldEventItem::SetUp() {
  plat::SceneObject* first = plat::ui::ObjectAt(sceneObject(), "objects", 0);
  if (!first) return;
  m_EventItem = first->GetOrAddComponent<CountryWarEventItem>();
  onDetailNimblyClick = m_EventItem->clickReceiver;
}

void CountryWarWorldEventItem::NimblyDoBindValue(const std::shared_ptr<CountryWarWorldEvent>& worldEvent) {
  m_MyVal = worldEvent;
  CountryWarEventItem* item = m_EventItem.get();
  if (!item) return;
  if (worldEvent)
    item->BindValue(*worldEvent);
  else
    item->sceneObject()->SetActive(false);
}

void CountryWarWorldEventItem::ShowTime() {
  // A row bound to null passes 0 as the time.
  if (CountryWarEventItem* item = m_EventItem.get()) item->ShowTime(m_MyVal ? m_MyVal->leaveTime : 0);
}
