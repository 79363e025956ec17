/*
 * Makes the shared overlay classes known by name and points their process-wide hooks at them. The
 * registered texts must stay equal to the names start-up adds them by.
 */
#include "ui/OverlayComponents.h"

#include "platform/engine/TypeRegistry.h"
#include "ui/NimblyAlertView.h"
#include "ui/NimblyCenterView.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblySysNoticeView.h"
#include "ui/NimblyTopWindowContent.h"

void RegisterOverlayComponents() {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<NimblyAlertView>("NimblyAlertView");
  types.Register<NimblyFloatView>("NimblyFloatView");
  types.Register<NimblyCenterView>("NimblyCenterView");
  types.Register<NimblyTopWindowContent>("NimblyTopWindowContent");
  types.Register<NimblySysNoticeView>("NimblySysNoticeView");
}

// The center view and the system notice are registered above but have no hook bound here.
void BindOverlayDelegates(NimblyHttpWrapper* holder) {
  NimblyAlertView::BindDelegates();
  NimblyFloatView::BindHolder(holder);
  NimblyTopWindowContent::BindPresence();
}
