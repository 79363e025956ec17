/*
 * Marks a flying effect with its owner and decides after a hit whether it flies on. Decorate
 * prepares the object's physics, SetOwner puts it on a weapon layer, and the hit receiver calls
 * OnHit once it has delivered the hit.
 */
#include "battle/FlyBinder.h"

#include "core/LayerManager.h"
#include "platform/engine/SceneObject.h"
#include "platform/physics/Collider.h"

FlyBinder* FlyBinder::Decorate(plat::SceneObject* flyFx) {
  if (!flyFx) return nullptr;
  // An effect that already has a binder returns here, so its body and collider stay as they are.
  if (FlyBinder* existing = flyFx->GetComponent<FlyBinder>()) return existing;
  plat::Rigidbody* body = flyFx->GetOrAddComponent<plat::Rigidbody>();
  body->isKinematic = true;
  if (plat::Collider* c = flyFx->GetComponent<plat::Collider>()) {
    c->isTrigger = true;
    c->SetEnabled(true);
  }
  return DecorateBehaviour::Decorate<FlyBinder>(flyFx);
}

void FlyBinder::SetOwner(Soldier* o) {
  owner = o;
  if (o) sceneObject()->SetLayer(LayerManager::GetWeaponLayer(static_cast<int32_t>(o->camp)));
}

void FlyBinder::OnHit(Soldier*) {
  if (skill) return;
  Soldier* o = owner.get();
  if (Soldier::Alive(o) && o->IsFlyPenetratable()) return;
  IsEnabled(false);
}

void FlyBinder::IsEnabled(bool on) {
  enable = on;
  if (!on) sceneObject()->SetActive(false);
}

void FlyBinder::OnDisable() { enable = false; }
