#include "battle/NimblyHudTextItemBase.h"

#include "platform/engine/Engine.h"

void NimblyHudTextItemBase::Show(const Pars& pars, plat::SceneObject* follow, float total) {
  target = follow;
  hasTarget = follow != nullptr;
  totalTime = total;
  base_ = sceneObject()->localPosition();
  shownAt = plat::Engine::Current().clock().timeD();
  sceneObject()->SetActive(true);
  NimblyRefreshFont();
  NimblyDoShow(pars);
}

float NimblyHudTextItemBase::Elapsed() const {
  return IsShown() ? static_cast<float>(plat::Engine::Current().clock().timeD() - shownAt) : 0.0f;
}

void NimblyHudTextItemBase::EveryFrame() {
  if (!IsShown()) return;
  const float t = Elapsed();
  plat::SceneObject* follow = target.get();
  if ((hasTarget && !follow) || NimblyisShouldHide(t, totalTime)) {
    shownAt = -1;
    sceneObject()->SetActive(false);
    return;
  }
  const plat::Vec3 at = follow ? follow->position() : base_;
  const plat::Vec3 offset = NimblyDoCalcOffset(t, totalTime);
  if (follow)
    sceneObject()->SetPosition(at + offset);
  else
    sceneObject()->SetLocalPosition(at + offset);
  NimblyDoUpdateOthers(t, totalTime);
}
