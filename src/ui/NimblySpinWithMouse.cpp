/*
 * Turns horizontal drags into rotation of target if set, else of the object stored on the first
 * frame, else of its own object.
 */
#include "ui/NimblySpinWithMouse.h"

void NimblySpinWithMouse::FirstFrame() { mTrans = sceneObject(); }

void NimblySpinWithMouse::OnUiDrag(plat::Vec2 delta) {
  plat::SceneObject* t = target ? target.get() : (mTrans ? mTrans.get() : sceneObject());
  t->SetLocalRotation(plat::Quat::Euler(0, -0.5f * delta.x * speed, 0) * t->localRotation());
}
