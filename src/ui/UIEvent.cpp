/*
 * Turns the toolkit's input on one widget into named events for the window stack. Each OnUi
 * callback first checks that the component is enabled and that its one trigger matches the input,
 * then plays the sound, builds the event name and calls the SysDelegate hook of that kind. Clicks
 * alone go through PassClick, where a time guard may drop them before anything is heard or raised.
 */
#include "ui/UIEvent.h"

#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "resources/NameMapHelper.h"

namespace {

float RealNow() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

// For hooks that are optional: an unset one is skipped, and the click goes on.
template <class Slot, class... A>
void CallIfSet(const Slot& slot, A&&... args) {
  if (slot) slot(std::forward<A>(args)...);
}

}  // namespace

bool UIEvent::TakeClick(float& clickStartTime) {
  const float now = RealNow();
  // A dropped click leaves clickStartTime alone, so fast tapping cannot push the guard ahead of
  // itself: after a click accepted at 12.00, one at 12.05 is dropped (0.05 < 0.1) and one at 12.11
  // passes.
  if (now - clickStartTime < kClickGuard) return false;
  clickStartTime = now;
  return true;
}

std::string UIEvent::CheckWindowName() const { return WindowName.empty() ? sceneObject()->name() : WindowName; }

std::string UIEvent::EventNameOf(Trigger t, const std::string& objectName) {
  const char* suffix = nullptr;
  switch (t) {
    case Trigger::OnReturnHome:
    case Trigger::OnReturnBack:
    case Trigger::OnTransTo:
    case Trigger::OnShowWindow:
      // These triggers use the bare object name, with no "On" and no suffix.
      return objectName;
    case Trigger::OnSubmit: suffix = "NimblySubmit"; break;
    case Trigger::OnSelect: suffix = "NimblySelect"; break;
    case Trigger::OnClick:
    case Trigger::OnDoubleClick:
    // The three click triggers share a suffix, so one handler serves them all: object "CloseBtn"
    // gives "OnCloseBtnNimblyClick" for each.
    case Trigger::OnNoWaitClick: suffix = "NimblyClick"; break;
    case Trigger::OnHover: suffix = "NimblyHover"; break;
    case Trigger::OnLeave: suffix = "NimblyLeave"; break;
    case Trigger::OnPress: suffix = "NimblyPress"; break;
    case Trigger::OnRelease: suffix = "NimblyRelease"; break;
    case Trigger::OnInput: suffix = "NimblyInput"; break;
    case Trigger::OnKey: suffix = "NimblyKey"; break;
  }
  // Reached with no suffix only for a value outside the enum, which is then treated like the
  // bare-name triggers.
  if (!suffix) return objectName;
  return "On" + objectName + suffix;
}

std::string UIEvent::EventName() const {
  return NameMapHelper::instance()->loadValue(EventNameOf(trigger, sceneObject()->name()));
}

void UIEvent::PlaySound(bool onlyWhenSet) const {
  if (soundName.empty()) return;
  // Clicks pass true and stay silent while no sound hook is set; the other inputs pass false and
  // count on the hook being there.
  if (onlyWhenSet && !SysDelegate::playUISound) return;
  SysDelegate::playUISound(soundName);
}

bool UIEvent::PassClick(bool guarded) {
  // The guard comes first, so a dropped click makes no sound and hides no hint. An unguarded click
  // neither reads nor moves clickStartTime.
  if (guarded && !TakeClick(clickStartTime)) return false;
  PlaySound(true);
  CallIfSet(SysDelegate::hideFloatHint);
  if (guarded) CallIfSet(SysDelegate::HideGoToEffect);
  return true;
}

void UIEvent::OnUiClick() {
  if (!enabled()) return;
  if (trigger != Trigger::OnClick && trigger != Trigger::OnNoWaitClick) return;
  // Only OnClick is guarded; OnNoWaitClick accepts clicks at any rate and leaves the go-to effect
  // alone.
  if (!PassClick(trigger == Trigger::OnClick)) return;
  SysDelegate::OnClick(sceneObject(), EventName());
}

void UIEvent::OnUiDoubleClick() {
  if (!enabled() || trigger != Trigger::OnDoubleClick) return;
  PlaySound(false);
  SysDelegate::OnDoubleClick(sceneObject(), EventName());
}

void UIEvent::OnUiHover(bool over) {
  if (!enabled()) return;
  // One callback carries both edges, but a widget has a single trigger, so it reports either
  // entering or leaving, not both.
  if (over && trigger == Trigger::OnHover) {
    PlaySound(false);
    SysDelegate::OnHover(sceneObject(), EventName());
  } else if (!over && trigger == Trigger::OnLeave) {
    PlaySound(false);
    SysDelegate::OnLeave(sceneObject(), EventName());
  }
}

void UIEvent::OnUiPress(bool pressed) {
  if (!enabled()) return;
  if (pressed && trigger == Trigger::OnPress) {
    PlaySound(false);
    SysDelegate::OnPress(sceneObject(), EventName());
  } else if (!pressed && trigger == Trigger::OnRelease) {
    PlaySound(false);
    SysDelegate::OnRelease(sceneObject(), EventName());
  }
}

void UIEvent::OnUiSelect(bool selected) {
  if (!enabled() || trigger != Trigger::OnSelect) return;
  PlaySound(false);
  // Raised for selecting and deselecting alike; the flag tells the hook which it was.
  SysDelegate::OnSelect(sceneObject(), EventName(), selected);
}

void UIEvent::OnUiSubmit() {
  if (!enabled() || trigger != Trigger::OnSubmit) return;
  PlaySound(false);
  SysDelegate::OnSubmit(sceneObject(), EventName());
}

void UIEvent::OnUiInput(const std::string& text) {
  if (!enabled() || trigger != Trigger::OnInput) return;
  PlaySound(false);
  SysDelegate::OnInput(sceneObject(), EventName(), text);
}

void UIEvent::OnUiKey(int keyCode) {
  if (!enabled() || trigger != Trigger::OnKey) return;
  PlaySound(false);
  SysDelegate::OnKey(sceneObject(), EventName(), static_cast<int32_t>(keyCode));
}
