/*
 * Keeps a plane under a model by copying the pivot bone's x and z to it. Decorate adds the
 * component and calls Bind, which creates the plane, finds the bone and registers a pose watch on
 * each; EveryFrame then places the plane when a watch or a new height asks for it. The watches are
 * members registered by address, so Unwatch runs before the component goes.
 */
#include "battle/PlaneShadow.h"

#include "core/QualityManager.h"
#include "core/SceneUtils.h"
#include "platform/media/Renderer.h"

PlaneShadow* PlaneShadow::Decorate(plat::SceneObject* gb, float height) {
  if (!gb) return nullptr;
  if (PlaneShadow* s = gb->GetComponent<PlaneShadow>()) return s;
  PlaneShadow* s = gb->AddComponent<PlaneShadow>();
  s->Bind(gb);
  s->height = height;
  return s;
}

void PlaneShadow::Bind(plat::SceneObject* gb) {
  // The engine's built-in plane: an object of its own, not an instance of a cached asset.
  Unwatch();
  plat::SceneObject* plane = plat::SceneObject::Create("ShadowPlane");
  plane->AddComponent<plat::Renderer>();
  shadow = plane;
  owner = gb;
  sceneObject()->SetRotation(plat::Quat::Identity());
  LocalUtils::Utils::MakeParent(*plane, *gb, true);
  // The length test comes first because size() - 6 would wrap around for a shorter name.
  pivot = LocalUtils::Utils::Find(gb, [](const std::string& n) {
    return n.size() >= 6 && n.compare(n.size() - 6, 6, "Spine1") == 0;
  });
  // Raised by hand so that the first EveryFrame places the plane even if nothing has moved.
  pivotMoved_.moved = shadowMoved_.moved = true;
  plane->Watch(&shadowMoved_);
  if (plat::SceneObject* p = pivot.get()) p->Watch(&pivotMoved_);
}

void PlaneShadow::Unwatch() {
  if (plat::SceneObject* s = shadow.get()) s->Unwatch(&shadowMoved_);
  if (plat::SceneObject* p = pivot.get()) p->Unwatch(&pivotMoved_);
}

PlaneShadow::~PlaneShadow() { Unwatch(); }

void PlaneShadow::Hide() {
  if (hide) return;
  hide = true;
  if (plat::SceneObject* s = shadow.get()) s->SetActive(false);
}

void PlaneShadow::Show() {
  if (!hide) return;
  hide = false;
  if (plat::SceneObject* s = shadow.get()) s->SetActive(true);
}

void PlaneShadow::EveryFrame() {
  if (!QualityManager::ActorShadow()) {
    Hide();
    return;
  }
  if (!pivotMoved_.moved && !shadowMoved_.moved && plat::SameBits(placedHeight_, height)) return;
  plat::SceneObject* s = shadow.get();
  plat::SceneObject* p = pivot.get();
  if (!s || !p) return;
  // Reading the pivot's position and the plane's parent matrix keeps the world matrices above
  // both, through which a later change above reaches the watches.
  const plat::Vec3 at = p->position();
  s->SetPosition({at.x, height, at.z});
  // Cleared after SetPosition, whose own write can raise shadowMoved_; clearing earlier could make
  // the next frame place the plane again.
  pivotMoved_.moved = shadowMoved_.moved = false;
  placedHeight_ = height;
}

void PlaneShadow::OnDestroy() {
  Unwatch();
  LocalUtils::Utils::FreeAndNull(shadow);
}
