#pragma once
// The in-battle window "ui_win_battle". For now only its class-wide state lives here: the stars
// remembered for the stage being fought, which the stage-mode windows set to 0 before they open the
// battle launcher and the end windows set from a won battle's reply. Above 0 the battle offers the
// automatic skill release.
#include <cstdint>

class battleNimblyUIManager {
 public:
  static constexpr const char* kWindowName = "ui_win_battle";

  // The window's statics: shared by every instance and live for the run; ResetStatics() sets them
  // to their first values (tests).
  struct Statics {
    int32_t star = 0;
  };
  static Statics& statics();
  static void ResetStatics();
};
