#pragma once
// The event detail window "ui_win_CountryWarEventDetail" (no asset group of its own, over the
// dimmed background): a world event's or the person event's title, description, the time it has
// left ("countryWar_eventDurationTime" with the hours of the day, so whole days are not shown) and
// a tip ("countryWar_worldEventTips" followed by the event type, or "countryWar_personalEventTips").
// The map opens it through CountryWarHelper::ShowWindow with
//   [the event (a CountryWarWorldEvent or the CountryWarPersonEvent),
//    the check operation (a BoxedValuesAction taking [city id, whether to open the city])].
// The time follows event 151 (the map's second) while the window is enabled and active. The check
// button goes back and then, with time left at the last redraw, hands the operation the event's
// city (a world event's city, opened; the person event's city1, not opened), or warns
// "countryWar_eventOutOfDateTips" when the time had run out. The close button and a tap on the
// background go back.
//
// The window's WidgetLists: labels 0 title, 1 description, 2 duration, 3 tip.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"
#include "ui/UIManager.h"

namespace plat::ui {
class Label;
}
struct CountryWarPersonEvent;
struct CountryWarWorldEvent;

class CountryWarEventDetailNimblyUIManager : public UIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_CountryWarEventDetail";
  using CheckAction = std::function<void(const plat::ValueArray&)>;

  // ---- fields, in order ----
  std::shared_ptr<CountryWarWorldEvent> m_WorldEvent;
  std::shared_ptr<CountryWarPersonEvent> m_PersonalEvent;
  CheckAction m_CheckAction;
  int32_t m_TargetCityId = 0;
  bool m_NeedOpenCity = false;
  int64_t m_LeaveTime = 0;  // ms left at the last redraw
  plat::LiveRef<plat::ui::Label> title, desc, duration, tip;

  void NimblyInitOther() override;
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyDeActive() override;
  void NimblyDoAfterEnable() override;

  void BindValue();
  void UpdateTime();
  void OnCheckBtnNimblyClick(plat::SceneObject* sender);
  void OnCloseBtnNimblyClick(plat::SceneObject* sender);

  static void RegisterWindowType();
  const UIHandlers& Handlers() const override;
};
