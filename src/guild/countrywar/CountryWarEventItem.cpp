/*
 * Draws one event row, for a world event or the person event, and hides it when no time is left.
 * Both BindValue overloads go through BindUIInfo, whose result tells them whether the row is shown
 * and worth finishing; ShowTime alone refreshes the clock.
 */
#include "guild/countrywar/CountryWarEventItem.h"

#include <utility>

#include "guild/countrywar/detail/CountryWarSteps.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWarRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/OnClickWrapper.h"
#include "ui/WidgetSteps.h"

void CountryWarEventItem::SetUp() { TakeWidgets(); }

void CountryWarEventItem::TakeWidgets() {
  plat::SceneObject* o = sceneObject();
  // The flag is set only once the widget lists exist, so a call that comes too early can be
  // repeated later, and a successful one is not redone.
  if (taken_ || !o->GetComponent<plat::ui::WidgetLists>()) return;
  taken_ = true;
  eventName = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  eventTime = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  eventIcon = plat::ui::At<plat::ui::Sprite>(o, "sprites", 0);
  clickReceiver = widget_steps::ClickAt(o, 0);
}

bool CountryWarEventItem::BindUIInfo(int64_t time, const std::string& titleName) {
  // A bind may come before SetUp, so the widgets are taken here too.
  TakeWidgets();
  if (time < 1) {
    sceneObject()->SetActive(false);
    return false;
  }
  // Brings back a row that an earlier bind or a finished countdown had hidden.
  sceneObject()->SetActive(true);
  // The title is the server's text, shown as written.
  widget_steps::SetText(eventName, EscapeMarkup(titleName));
  ShowTime(time);
  return true;
}

void CountryWarEventItem::BindValue(const CountryWarWorldEvent& worldEvent) {
  if (!BindUIInfo(worldEvent.leaveTime, worldEvent.eventTitle)) return;
  // Type 2 gives the world prefix followed by "2" as the sprite name.
  if (plat::ui::Sprite* s = eventIcon.get()) s->SetSpriteName(kWorldIconPrefix + std::to_string(worldEvent.eventType));
}

void CountryWarEventItem::BindValue(const std::shared_ptr<CountryWarPersonEvent>& personEvent,
                                    EventClick eventClickAction) {
  if (!personEvent || !BindUIInfo(personEvent->leaveTime, personEvent->eventTitle)) {
    // An expired event was already hidden inside BindUIInfo; a null one never got that far, so it
    // is hidden here.
    if (!personEvent) sceneObject()->SetActive(false);
    return;
  }
  // The handler owns a reference to its event, and each bind replaces the handler of the one
  // before.
  if (OnClickWrapper* c = clickReceiver.get())
    c->onClick = [personEvent, action = std::move(eventClickAction)](plat::SceneObject*) {
      if (action) action(personEvent);
    };
}

// Hides the row when the time reaches 0, and also when the component is disabled.
void CountryWarEventItem::ShowTime(int64_t time) {
  if (time > 0 && enabled()) {
    widget_steps::SetText(eventTime, countrywar_detail::ClockText("condition_itemTime", time, false));
  } else {
    sceneObject()->SetActive(false);
  }
}
