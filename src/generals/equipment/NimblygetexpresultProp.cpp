/*
 * Shows an experience gain that floats upward and then hides. NimblyBindValue writes the labels
 * and starts ObjFloat as a named routine, which moves the object frame by frame. Binding never
 * activates the object, so the caller must do that first or nothing is shown.
 */
#include "generals/equipment/NimblygetexpresultProp.h"

#include "core/Format.h"
#include "core/MyTween.h"
#include "generals/DetailSteps.h"
#include "platform/widgets/WidgetLists.h"

void NimblygetexpresultProp::SetUp() { FetchLabels(); }

void NimblygetexpresultProp::FetchLabels() {
  plat::SceneObject* o = sceneObject();
  // Only a missing label is looked up, so this can be called again cheaply.
  if (!Addexp) Addexp = plat::ui::At<plat::ui::Label>(o, "labels", 0);
  if (!baoji) baoji = plat::ui::At<plat::ui::Label>(o, "labels", 1);
}

void NimblygetexpresultProp::NimblyBindValue(int32_t exp, int32_t multiple, bool stop) {
  plat::SceneObject* o = sceneObject();
  if (stop) {
    o->SetActive(false);
    return;
  }
  o->SetLocalPosition({0, 0, 0});
  if (!Addexp || !baoji) FetchLabels();
  if (plat::ui::Label* l = baoji.get())
    l->SetText(multiple < 2 ? std::string() : StringFormatArgs(generals_detail::L("legiontech_baoji"), multiple));
  if (plat::ui::Label* l = Addexp.get()) l->SetText(std::to_string(exp));
  if (o->activeInHierarchy()) {
    // A float still running is stopped first, or two routines would move the same object and the
    // older would hide it early.
    StopRoutine(kFloatRoutine);
    StartRoutine(kFloatRoutine, ObjFloat());
  } else {
    o->SetActive(false);
  }
}

plat::Routine NimblygetexpresultProp::ObjFloat() {
  plat::SceneObject* o = sceneObject();
  plat::Vec3 p = o->localPosition();
  p.y = 0;
  o->SetLocalPosition(p);
  const float start = generals_detail::RealNow();
  while (true) {
    const float elapsed = generals_detail::RealNow() - start;
    if (elapsed >= kFloatSeconds || !o->activeInHierarchy()) break;
    p = o->localPosition();
    // The last argument is the share of time passed: 0.3 s of 0.6 gives 0.5. The check above keeps
    // it below 1.
    p.y = LocalUtils::Animations::MyTween::EaseOutCirc(0, kFloatHeight, elapsed / kFloatSeconds);
    o->SetLocalPosition(p);
    co_yield plat::NextFrame();
  }
  o->SetActive(false);
}

plat::Routine NimblygetexpresultProp::Close() {
  co_yield plat::WaitSeconds(kCloseSeconds);
  sceneObject()->SetActive(false);
}
