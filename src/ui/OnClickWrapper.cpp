#include "ui/OnClickWrapper.h"

#include <utility>

#include "core/SysDelegate.h"
#include "platform/engine/Engine.h"
#include "ui/UIEvent.h"

namespace {

float RealNow() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

// UIEvent's click guard: true (and the time taken) when at least the guard time has passed since
// the last accepted click.
bool TakeClick(float& clickStartTime) {
  const float now = RealNow();
  if (now - clickStartTime < UIEvent::kClickGuard) return false;
  clickStartTime = now;
  return true;
}

template <class Slot, class... A>
void CallIfSet(const Slot& slot, A&&... args) {
  if (slot) slot(std::forward<A>(args)...);
}

}  // namespace

void OnClickWrapper::OnClick() {
  if (!onClick) return;
  if (!TakeClick(clickStartTime)) return;
  CallIfSet(SysDelegate::hideFloatHint);
  CallIfSet(SysDelegate::HideGoToEffect);
  onClick(sceneObject());
  if (!soundName.empty()) SysDelegate::playUISound(soundName);
}
