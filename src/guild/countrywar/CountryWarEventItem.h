#pragma once
// The row of a world event in the map's event column, and the map's person-event panel: the
// event's title and the time it has left ("condition_itemTime" with every whole hour, so 25 hours
// read 25), and for a world event its icon "ui_guozhan_worldEvent" followed by the event type. The
// row hides itself once the time has run out; only a later binding with time left shows it again.
// The map lowers the events' times and calls ShowTime once a second.
//
// The layout's WidgetLists: labels 0 the title, 1 the time; sprites 0 the icon; clicks 0 the click
// receiver.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"

namespace plat::ui {
class Label;
class Sprite;
}  // namespace plat::ui
class OnClickWrapper;
struct CountryWarPersonEvent;
struct CountryWarWorldEvent;

class CountryWarEventItem : public plat::Component {
 public:
  using EventClick = std::function<void(const std::shared_ptr<CountryWarPersonEvent>&)>;
  static constexpr const char* kWorldIconPrefix = "ui_guozhan_worldEvent";

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> eventName;
  plat::LiveRef<plat::ui::Label> eventTime;
  plat::LiveRef<plat::ui::Sprite> eventIcon;
  plat::LiveRef<OnClickWrapper> clickReceiver;

  void SetUp() override;
  // A world event; the icon is set only for a row with time left.
  void BindValue(const CountryWarWorldEvent& worldEvent);
  // The person event; while it has time left a click hands it to eventClickAction (the icon stays
  // as the layout has it).
  void BindValue(const std::shared_ptr<CountryWarPersonEvent>& personEvent, EventClick eventClickAction);
  // Hides the row and answers false for a time below 1; otherwise shows it with the title and the
  // time and answers true.
  bool BindUIInfo(int64_t time, const std::string& titleName);
  // The time left, while there is some and the row is enabled; the row hides otherwise.
  void ShowTime(int64_t time);

 private:
  void TakeWidgets();
  bool taken_ = false;
};
