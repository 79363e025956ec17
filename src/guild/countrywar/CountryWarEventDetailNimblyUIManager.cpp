/*
 * Shows one event, of the world or of the person, and keeps its remaining time current. The
 * opening fills one of the two event pointers, and the drawing, the countdown and the check button
 * all follow from which one is set. The time is redrawn on a message from the bus, subscribed at
 * the opening and dropped in NimblyDeActive. The check operation is supplied by the opener and
 * runs only after the window has gone back.
 */
#include "guild/countrywar/CountryWarEventDetailNimblyUIManager.h"

#include <utility>

#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "guild/countrywar/CountryWarHelper.h"
#include "guild/countrywar/detail/CountryWarSteps.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/WidgetLists.h"
#include "records/CountryWarRequests.h"
#include "ui/EscapeMarkup.h"
#include "ui/NimblyShadow.h"
#include "ui/WidgetSteps.h"

using widget_steps::SetText;

void CountryWarEventDetailNimblyUIManager::RegisterWindowType() {
  plat::TypeRegistry::Instance().Register<CountryWarEventDetailNimblyUIManager>("CountryWarEventDetailNimblyUIManager");
}

const UIHandlers& CountryWarEventDetailNimblyUIManager::Handlers() const {
  using W = CountryWarEventDetailNimblyUIManager;
  static const UIHandlers table =
      UIHandlers::Of<W>(UIManager::Handlers()).NIMBLY_ON(W, OnCheckBtnNimblyClick).NIMBLY_ON(W, OnCloseBtnNimblyClick);
  return table;
}

void CountryWarEventDetailNimblyUIManager::NimblyInitOther() {
  ShowShadow = true;
  plat::SceneObject* o = sceneObject();
  title = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  desc = plat::ui::At<plat::ui::Label>(o, "labels", 1);
  duration = plat::ui::At<plat::ui::Label>(o, "labels", 2);
  tip = plat::ui::At<plat::ui::Label>(o, "labels", 3);
}

void CountryWarEventDetailNimblyUIManager::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  const size_t count = pars ? pars->size() : 0;
  if (count > 0) {
    m_WorldEvent = (*pars)[0].As<CountryWarWorldEvent>();
    // The first parameter is tried as a world event, and only if that gives null as the person
    // event, so at most one pointer is filled.
    if (!m_WorldEvent) m_PersonalEvent = (*pars)[0].As<CountryWarPersonEvent>();
  }
  if (count > 1) m_CheckAction = BoxedValuesAction::From((*pars)[1]);
  // The first draw comes before the subscription, so the texts do not wait for the next message.
  BindValue();
  if (auto* bus = MsgCenter::instance())
    bus->Subscribe(MsgDef::Notify_CountryWarUpdateForSeconds,
                   MsgAction(this, &CountryWarEventDetailNimblyUIManager::UpdateTime));
  onFinished();
}

// Builds the same pair of object and method as the subscription, which is how the bus can find the
// entry to remove.
void CountryWarEventDetailNimblyUIManager::NimblyDeActive() {
  if (auto* bus = MsgCenter::instance())
    bus->Unsubscribe(MsgDef::Notify_CountryWarUpdateForSeconds,
                     MsgAction(this, &CountryWarEventDetailNimblyUIManager::UpdateTime));
}

void CountryWarEventDetailNimblyUIManager::NimblyDoAfterEnable() {
  BindShadow(this, &CountryWarEventDetailNimblyUIManager::OnCloseBtnNimblyClick);
}

void CountryWarEventDetailNimblyUIManager::BindValue() {
  // The texts are the server's, shown as written.
  if (m_WorldEvent) {
    SetText(title, EscapeMarkup(m_WorldEvent->eventTitle));
    SetText(desc, EscapeMarkup(m_WorldEvent->eventDesc));
    // The city and the open flag are stored together here for the check button, so a new kind of
    // event has to set both.
    m_TargetCityId = m_WorldEvent->cityId;
    // The event type completes the key: type 2 looks up "countryWar_worldEventTips2".
    SetText(tip, SysDelegate::Localised("countryWar_worldEventTips" + std::to_string(m_WorldEvent->eventType)));
    m_NeedOpenCity = true;
  } else if (m_PersonalEvent) {
    SetText(title, EscapeMarkup(m_PersonalEvent->eventTitle));
    SetText(desc, EscapeMarkup(m_PersonalEvent->eventDesc));
    m_TargetCityId = m_PersonalEvent->city1;
    SetText(tip, SysDelegate::Localised("countryWar_personalEventTips"));
    m_NeedOpenCity = false;
  }
  UpdateTime();
}

void CountryWarEventDetailNimblyUIManager::UpdateTime() {
  // While the window is inactive the message is ignored, and m_LeaveTime keeps the value of the
  // last redraw.
  if (!isActiveAndEnabled()) return;
  // The time is read afresh from the event, not counted down here. Without an event it is 0, which
  // the check button treats as run out.
  m_LeaveTime = m_WorldEvent ? m_WorldEvent->leaveTime : m_PersonalEvent ? m_PersonalEvent->leaveTime : 0;
  SetText(duration, countrywar_detail::ClockText("countryWar_eventDurationTime", m_LeaveTime, true));
}

void CountryWarEventDetailNimblyUIManager::OnCheckBtnNimblyClick(plat::SceneObject*) {
  // What the check needs is taken now; the window is gone once back.
  const int64_t left = m_LeaveTime;
  const int32_t city = m_TargetCityId;
  const bool open = m_NeedOpenCity;
  CheckAction check = m_CheckAction;
  CountryWarHelper::DoReturnBack(sceneObject(), [left, city, open, check = std::move(check)] {
    // The time is in milliseconds, so 1 still lets the check through and 0 warns. An absent
    // operation simply ends with the return to the map.
    if (left < 1) return countrywar_detail::Warn("countryWar_eventOutOfDateTips");
    if (check) check(plat::ValueArray{plat::Value(city), plat::Value(open)});
  });
}

void CountryWarEventDetailNimblyUIManager::OnCloseBtnNimblyClick(plat::SceneObject*) {
  CountryWarHelper::DoReturnBack(sceneObject(), nullptr);
}
