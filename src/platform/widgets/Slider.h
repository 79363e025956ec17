#pragma once
// A value from 0 to 1 shown by a foreground widget: a filled sprite shows it as its fill amount,
// any other widget by its length along the fill direction. Pressing or dragging on the slider's hit
// area sets the value under the pointer.
#include <functional>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Notification.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class Slider : public WidgetContainer, public EventHandler {
 public:
  enum class FillDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  float value() const { return value_; }
  // Clamped to 0..1 and snapped to the steps; the change notifications run when it changed.
  void SetValue(float v);
  // Sets the value without notifying (the owner reflecting state).
  void SetValueSilently(float v);
  // 0 or 1: continuous; n > 1: n evenly spaced values from 0 to 1.
  int numberOfSteps = 0;
  FillDirection fillDirection = FillDirection::LeftToRight;
  LiveRef<Widget> foregroundWidget;
  LiveRef<SceneObject> thumb;
  NotificationList onChange;
  // Also told the new value.
  std::function<void(float)> onValueChanged;

  // Shows the value on the foreground and the thumb.
  void ForceUpdate();

  void OnUiPress(bool pressed) override;
  void OnUiDrag(Vec2 delta) override;

 protected:
  virtual void OnValueChanged() {}
  float Snap(float v) const;
  // The value under the current pointer, or the current value when it cannot be told.
  float ValueUnderPointer() const;

 private:
  void Apply(float v, bool notify);
  float value_ = 1;
  // The length of a foreground that is not a filled sprite at value 1, taken when it is first shown.
  LiveRef<Widget> measured_;
  int fullLength_ = 0;
};

// A slider that also shows how much of the content is in view (barSize, 0 to 1); a scroll view
// drives it and follows it.
class ScrollBar : public Slider {
 public:
  float barSize() const { return barSize_; }
  void SetBarSize(float s) { barSize_ = Clamp01(s); }

 private:
  float barSize_ = 1;
};

}  // namespace plat::ui
