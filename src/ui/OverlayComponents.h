#pragma once
// The shared overlays as start-up reaches them: their classes by name, and the SysDelegate hooks
// and the holder's float-text seam pointed at the live views.
class NimblyHttpWrapper;

// Registers "NimblyAlertView", "NimblyFloatView", "NimblyCenterView", "NimblyTopWindowContent" and
// "NimblySysNoticeView" with the engine's type registry (start-up adds them by name). Safe to call
// more than once.
void RegisterOverlayComponents();

// Points showAlertView, showWarning, showBuyCountAlertView, hideFloatHint, ShowTopWindowContent,
// HideTopWindow, BindValue and hasTopWindow at the live views, and the holder's floatTextView (when
// a holder is given; a float view made later points the live holder's seam at itself).
void BindOverlayDelegates(NimblyHttpWrapper* holder);
