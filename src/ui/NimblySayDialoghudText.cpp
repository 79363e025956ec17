/*
 * Fills a speech bubble when it is shown, scales it up until kPopTime and reports it due for
 * hiding from kLifeTime on. SetUp takes the widgets from the asset, and showing takes them again
 * if the text label is not there.
 */
#include "ui/NimblySayDialoghudText.h"

#include <cmath>

#include "ui/detail/OverlayWidgets.h"

void NimblySayDialoghudText::SetUp() { Bind(); }

void NimblySayDialoghudText::Bind() {
  background = overlay_detail::At<plat::ui::Sprite>(sceneObject(), "sprites", 0);
  wuJiangName = overlay_detail::At<plat::ui::Label>(sceneObject(), "labels", 0);
  text = overlay_detail::At<plat::ui::Label>(sceneObject(), "labels", 1);
}

float NimblySayDialoghudText::ScaleAt(float time) {
  float s = time * 2;
  if (s < 0.02f) s = 0.02f;
  if (s > 1) s = 1;
  // At time 0.497 the doubled value 0.994 becomes exactly 1.
  if (std::fabs(s - 1) < 0.01f) s = 1;
  return s;
}

void NimblySayDialoghudText::NimblyDoUpdateOthers(float time, float) {
  if (time > kPopTime) return;
  const float s = ScaleAt(time);
  sceneObject()->SetLocalScale({s, s, s});
}

plat::Vec3 NimblySayDialoghudText::NimblyDoCalcOffset(float, float) { return {0, 0, 0}; }

bool NimblySayDialoghudText::NimblyisShouldHide(float time, float) { return time >= kLifeTime; }

void NimblySayDialoghudText::NimblyDoShow(const Pars& pars) {
  if (!text) Bind();
  if (plat::ui::Label* n = wuJiangName.get()) n->SetText(std::string());
  plat::ui::Label* t = text.get();
  if (!t) return;
  t->SetText(pars.size() > 1 && pars[1].IsText() ? pars[1].AsText() : std::string());
  // The height is read after SetText so that the background fits the new text, not the previous
  // one.
  if (plat::ui::Sprite* b = background.get()) b->SetHeight(t->height() + kBackgroundMargin);
}
