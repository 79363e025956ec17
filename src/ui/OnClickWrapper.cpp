/*
 * Runs the bound action of a click that passes the time guard, first hiding the float hint and the
 * go-to effect.
 */
#include "ui/OnClickWrapper.h"

#include "core/SysDelegate.h"
#include "ui/UIEvent.h"

void OnClickWrapper::OnClick() {
  if (!onClick) return;
  if (!UIEvent::TakeClick(clickStartTime)) return;
  if (SysDelegate::hideFloatHint) SysDelegate::hideFloatHint();
  if (SysDelegate::HideGoToEffect) SysDelegate::HideGoToEffect();
  onClick(sceneObject());
  if (!soundName.empty()) SysDelegate::playUISound(soundName);
}
