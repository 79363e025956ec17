/*
 * Places and expires floating texts, leaving their look, motion and lifetime to virtual hooks. The
 * two ways of driving an item keep separate state: Show and EveryFrame use shownAt and base_, the
 * emitter calls use startTime, startPos, isFirst and cameraPos. NimblyShow leaves shownAt alone,
 * so EveryFrame ignores an item that only an emitter drives.
 */
#include "battle/NimblyHudTextItemBase.h"

#include <cmath>

#include "battle/BattleCamera.h"
#include "battle/Soldier.h"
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
  // Subtracts in double and narrows afterwards, so short spans stay exact even when the clock has
  // run for long.
  return IsShown() ? static_cast<float>(plat::Engine::Current().clock().timeD() - shownAt) : 0.0f;
}

void NimblyHudTextItemBase::EveryFrame() {
  if (!IsShown()) return;
  const float t = Elapsed();
  plat::SceneObject* follow = target.get();
  // A dead target and no target both read as null here; hasTarget tells them apart, so only an
  // item that had a target is hidden.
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

plat::Vec3 NimblyHudTextItemBase::ReferencePoint() {
  if (Soldier* s = soldier.get()) {
    const plat::Vec2 p = s->Pos();
    return {p.x, p.y, 0};
  }
  if (BattleCamera* cam = BattleCamera::instance()) return cam->Pos();
  return {};
}

void NimblyHudTextItemBase::NimblyShow(const Pars& pars) {
  NimblyHudTextOwner* owner = Nimblyowner.get();
  plat::SceneObject* t = owner ? owner->NimblyTarget() : nullptr;
  if (!t) return;
  soldier = t->GetComponent<Soldier>();
  isFirst = true;
  cameraPos = ReferencePoint();
  sceneObject()->SetActive(true);
  NimblyDoShow(pars);
  NimblyRefreshFont();
}

bool NimblyHudTextItemBase::NimblyShouldHide(float time, float total) {
  NimblyHudTextOwner* owner = Nimblyowner.get();
  plat::SceneObject* t = owner ? owner->NimblyTarget() : nullptr;
  if (!t) return true;
  soldier = t->GetComponent<Soldier>();
  const plat::Vec3 now = ReferencePoint();
  if (NimblyisShouldHide(time - startTime, total)) return true;
  // Each axis is tested alone: a move of 1.9 on both x and y keeps the text, a move of 2 on x
  // alone ends it.
  return std::fabs(now.x - cameraPos.x) >= kMoveLimit || std::fabs(now.y - cameraPos.y) >= kMoveLimit ||
         std::fabs(now.z - cameraPos.z) >= kMoveLimit;
}

void NimblyHudTextItemBase::NimblyUpdatePos(plat::Vec3 pos, float textOffset, float time, float total) {
  if (isFirst) startPos = pos;
  const float elapsed = time - startTime;
  sceneObject()->SetLocalPosition(startPos + plat::Vec3{0, textOffset, 0} + NimblyDoCalcOffset(elapsed, total));
  NimblyDoUpdateOthers(elapsed, total);
  // Cleared last, so the hooks above can still see that this is the first placement.
  isFirst = false;
}

void NimblyHudTextItemBase::NimblyHide() { sceneObject()->SetActive(false); }

void NimblyHudTextItemBase::NimblyUpdateValue(const Pars& pars) {
  isFirst = true;
  NimblyDoShow(pars);
}
