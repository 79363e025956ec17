#pragma once
// A rising experience label: the gain of one research and, for a critical research, its crit note.
// Binding puts the object back at its origin and starts the float: over 0.6 s of real time the
// object rises from height 0 to 350 (easing out), then hides; it also hides as soon as it is no
// longer active. Binding with stop hides it at once (which ends the float).
//
// Widgets by position in the object's own WidgetLists: labels 0 Addexp, 1 baoji.
#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/widgets/Label.h"

class NimblygetexpresultProp : public plat::Component {
 public:
  static constexpr const char* kFloatRoutine = "ObjFloat";
  static constexpr float kFloatSeconds = 0.6f;
  static constexpr float kFloatHeight = 350.0f;
  static constexpr float kCloseSeconds = 2.2f;

  // ---- fields, in order ----
  plat::LiveRef<plat::ui::Label> Addexp;
  plat::LiveRef<plat::ui::Label> baoji;

  void SetUp() override;
  // See the header's opening; the crit note is "legiontech_baoji" with the multiple when it is 2 or
  // more, else empty.
  void NimblyBindValue(int32_t exp, int32_t multiple, bool stop);
  // The float (see the header's opening).
  plat::Routine ObjFloat();
  // Hides the object after 2.2 s of game time.
  plat::Routine Close();

 private:
  void FetchLabels();
};
