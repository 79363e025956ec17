#include "platform/physics/Physics.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneObject.h"

namespace plat {

namespace {

// The ray's parameter where it enters the box, in the box's object space (the same parameter as
// in the world, the map being affine); none when it misses, starts inside or enters too far.
std::optional<float> Enter(const BoxCollider& box, Vec3 origin, Vec3 dir, float maxDistance) {
  const float o[3] = {origin.x, origin.y, origin.z}, d[3] = {dir.x, dir.y, dir.z};
  const float c[3] = {box.center.x, box.center.y, box.center.z};
  const float h[3] = {std::fabs(box.size.x) * 0.5f, std::fabs(box.size.y) * 0.5f, std::fabs(box.size.z) * 0.5f};
  float tmin = -Physics::kInfinity, tmax = Physics::kInfinity;
  bool inside = true;
  for (int k = 0; k < 3; ++k) {
    const float lo = c[k] - h[k], hi = c[k] + h[k];
    if (o[k] < lo || o[k] > hi) inside = false;
    if (d[k] == 0) {
      if (o[k] < lo || o[k] > hi) return std::nullopt;
      continue;
    }
    float t1 = (lo - o[k]) / d[k], t2 = (hi - o[k]) / d[k];
    if (t1 > t2) std::swap(t1, t2);
    tmin = std::max(tmin, t1);
    tmax = std::min(tmax, t2);
    if (tmin > tmax) return std::nullopt;
  }
  // A flat box's face is met from either side; a solid box is not met from within.
  if (inside && h[0] > 0 && h[1] > 0 && h[2] > 0) return std::nullopt;
  if (tmin < 0 || tmin > maxDistance) return std::nullopt;
  return tmin;
}

struct Cast {
  const Ray& ray;
  float maxDistance;
  int mask;
  std::optional<RaycastHit> best;

  void Visit(SceneObject* o) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    if (Layers::InMask(o->layer(), mask)) {
      bool haveInverse = false, singular = false;
      Mat4 toLocal;
      for (auto& c : o->components()) {
        auto* box = dynamic_cast<BoxCollider*>(c.get());
        if (!box || !box->isActiveAndEnabled() || box->destroyPending()) continue;
        if (!haveInverse) {
          haveInverse = true;
          const Mat4 m = o->localToWorld();
          for (int col = 0; col < 3; ++col)
            if (m.m[4 * col] == 0 && m.m[4 * col + 1] == 0 && m.m[4 * col + 2] == 0) singular = true;
          toLocal = m.Inverse();
        }
        if (singular) break;
        const Vec3 lo = toLocal.MultiplyPoint3x4(ray.origin), ld = toLocal.MultiplyVector(ray.direction);
        const float limit = best ? best->distance : maxDistance;
        if (auto t = Enter(*box, lo, ld, limit); t && (!best || *t < best->distance))
          best = RaycastHit{box, ray.GetPoint(*t), *t};
      }
    }
    for (size_t i = 0; i < o->childCount(); ++i) Visit(o->GetChild(i));
  }
};

}  // namespace

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int layerMask) {
  if (!Engine::Exists()) return std::nullopt;
  Cast cast{ray, maxDistance, layerMask, std::nullopt};
  for (SceneObject* r : Engine::Current().scene().roots()) cast.Visit(r);
  return cast.best;
}

}  // namespace plat
