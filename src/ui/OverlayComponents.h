#pragma once
// The shared overlays as start-up reaches them: their classes by name, and the SysDelegate hooks
// and the holder's float-text seam pointed at the live views.
class NimblyHttpWrapper;

// Registers "NimblyAlertView", "NimblyFloatView", "NimblyCenterView", "NimblyTopWindowContent" and
// "NimblySysNoticeView" with the engine's type registry (start-up adds them by name). Safe to call
// more than once.
void RegisterOverlayComponents();

// The overlay hooks that live as long as the process: showAlertView, showWarning,
// showBuyCountAlertView and hasTopWindow, pointed at the live views, and the holder's floatTextView
// (when a holder is given; a float view made later points the live holder's seam at itself). The
// hooks the logout reset empties (hideFloatHint, ShowTopWindowContent, HideTopWindow, BindValue) are
// filled by each float view and top bar when it is made.
void BindOverlayDelegates(NimblyHttpWrapper* holder);
