/*
 * Writes back the whole local position with x replaced, and returns the same object for chaining.
 */
#include "core/ExtendTransform.h"

plat::SceneObject& ExtendTransform::ChangeLocalPosX(plat::SceneObject& trans, float x) {
  plat::Vec3 p = trans.localPosition();
  p.x = x;
  trans.SetLocalPosition(p);
  return trans;
}
