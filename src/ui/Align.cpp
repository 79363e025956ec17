/*
 * Lines an object up with two reference objects by copying local coordinates, without any space
 * conversion.
 */
#include "ui/Align.h"

void Align::FirstFrame() {
  plat::Vec3 p = sceneObject()->localPosition();
  if (plat::SceneObject* x = XAlign.get()) p.x = x->localPosition().x + xOffset;
  if (plat::SceneObject* y = YAlign.get()) p.y = y->localPosition().y + yOffset;
  sceneObject()->SetLocalPosition(p);
}
