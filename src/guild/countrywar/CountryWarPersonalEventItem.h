#pragma once
// An alternative row of the person event, which no window of this client binds: the binding keeps
// the event and a click action (drawing nothing), a click hands the event to the action, and
// ShowTime redraws the time ("condition_itemTime" while time is left and the row is enabled,
// "conditionGift_timesOut" once it has run out, nothing while disabled with time left).
//
// The layout's WidgetLists: labels 0 the title, 1 the time; clicks 0 the click receiver.
#include <functional>
#include <memory>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace plat::ui {
class Label;
}
class OnClickWrapper;
struct CountryWarPersonEvent;

class CountryWarPersonalEventItem : public plat::Component {
 public:
  using ClickAction = std::function<void(const std::shared_ptr<CountryWarPersonEvent>&)>;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> eventName;
  plat::LiveRef<plat::ui::Label> eventTime;
  plat::LiveRef<OnClickWrapper> clickReceiver;
  ClickAction m_ClickAction;
  std::shared_ptr<CountryWarPersonEvent> m_MyVal;

  void SetUp() override;
  void BindValue(std::shared_ptr<CountryWarPersonEvent> personEvent, ClickAction onClick);
  void ShowTime();
};
