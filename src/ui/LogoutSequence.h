#pragma once
// The one sequence every logout path runs: the lost session (event 2, from the window stack
// controller), a logout or an account change reported by the host (the host bridge), and the
// logout button of the player-info window. In order:
//   1. broadcast event 3 (SysMsgDef::Notify_Battle_Recyle) with a null payload: every battle
//      object is recycled;
//   2. call SysDelegate::clearStatus: the logout reset (the boot manager's ClearStatus);
//   3. point the transport's serverURL back at the configuration's "LoginURL" (left as it is,
//      logged, when the configuration has none);
//   4. return the window stack to the login window "ui_win_start" (UIController::ResetMain).
// Each step whose owner is absent (no event bus, no transport, no window stack) is skipped, so the
// sequence never fails; a caller that must run more afterwards does so after it returns.
class LogoutSequence {
 public:
  static constexpr const char* kLoginWindow = "ui_win_start";
  static void Run();
};
