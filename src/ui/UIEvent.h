#pragma once
// Widget events by name. A widget that reaches its window carries a UIEvent: the toolkit's input
// on the widget becomes the event "On" + the object's name + a suffix by kind ("NimblyClick",
// "NimblySubmit", ...), passed through the name map and handed to the SysDelegate hook of its kind,
// which the window stack controller points at its routing (UIController::BindWidgetEvents). A
// widget whose code binds an action directly carries an OnClickWrapper (OnClickWrapper.h) instead.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/widgets/Events.h"

class UIEvent : public plat::Component, public plat::ui::EventHandler {
 public:
  enum class Trigger : int32_t {
    OnReturnHome = 0,
    OnReturnBack = 1,
    OnTransTo = 2,
    OnShowWindow = 3,
    OnSubmit = 4,
    OnSelect = 5,
    OnClick = 6,
    OnDoubleClick = 7,
    OnHover = 8,
    OnLeave = 9,
    OnPress = 10,
    OnRelease = 11,
    OnInput = 12,
    OnKey = 13,
    OnNoWaitClick = 14,
  };
  // Clicks on an OnClick widget closer together than this (real time, seconds) are dropped.
  static constexpr float kClickGuard = 0.1f;
  // The click guard of UIEvent and OnClickWrapper: true (and the time taken into clickStartTime)
  // when at least kClickGuard of real time has passed since the last accepted click.
  static bool TakeClick(float& clickStartTime);

  // ---- fields, in order ----
  Trigger trigger = Trigger::OnClick;
  std::string WindowName;
  std::string soundName;
  float clickStartTime = 0;

  // WindowName, or the object's name when it is empty.
  std::string CheckWindowName() const;
  // The event name of the current trigger, through the name map.
  std::string EventName() const;
  // The unmapped event name of a trigger for an object name.
  static std::string EventNameOf(Trigger trigger, const std::string& objectName);

  void OnUiClick() override;
  void OnUiDoubleClick() override;
  void OnUiHover(bool over) override;
  void OnUiPress(bool pressed) override;
  void OnUiSelect(bool selected) override;
  void OnUiSubmit() override;
  void OnUiInput(const std::string& text) override;
  void OnUiKey(int keyCode) override;

 private:
  // Steps 2 to 4 of raising a click (the guard, the sound, the hooks); false when it is dropped.
  bool PassClick(bool guarded);
  void PlaySound(bool onlyWhenSet) const;
};
