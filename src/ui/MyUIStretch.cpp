/*
 * Sets its object's local scale once, on the first frame, and leaves it alone without a
 * ScaleManager.
 */
#include "ui/MyUIStretch.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "ui/ScaleManager.h"

void MyUIStretch::FirstFrame() {
  ScaleManager* m = ScaleManager::instance();
  if (!m) return;
  // The root already scales by s, so dividing by s leaves the plain rate: xr 1.5 and s 1.2 give
  // 1.25.
  const float xr = m->XRate(), yr = m->YRate(), s = m->Scale();
  plat::SceneObject* o = sceneObject();
  switch (stretchType) {
    case StretchType::stretch_all: o->SetLocalScale({xr / s, yr / s, 1}); break;
    case StretchType::stretch_horz: o->SetLocalScale({xr / s, 1, 1}); break;
    case StretchType::stretch_vert: o->SetLocalScale({1, yr / s, 1}); break;
    case StretchType::Stretch_sameScale: {
      const float k = std::max(xr, yr) / s;
      o->SetLocalScale({k, k, 1});
      break;
    }
  }
}
