/*
 * Hangs weapon models on hand pivots and marks each new one with a binder component. Both Decorate
 * overloads create the model through Equip and put the binder on the weapon object, not on the
 * pivot. The overload that takes WeaponData also sets the owner and decides whether the weapon
 * keeps a collider. OnOff then switches that collider, and destroying the binder frees the model
 * with it.
 */
#include "battle/WeaponBinder.h"

#include <optional>

#include "battle/MatBinder.h"
#include "core/LayerManager.h"
#include "core/SceneUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Collider.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"

namespace {

using RTC = ResTableContainer;

}  // namespace

plat::SceneObject* WeaponBinder::Equip(plat::SceneObject* pivot, const std::string& wepFullName, Soldier::CampType camp) {
  if (!pivot) return nullptr;
  auto table = RTC::GetTable(RTC::equip_mod);
  std::optional<std::string> mod = table ? table->Get(wepFullName, RTC::equip_mod_modFullName) : std::nullopt;
  // A missing table, a missing row and an empty cell all end here with the same message.
  if (!mod || mod->empty()) {
    plat::EngineLog::Error("no equip_mod row with a model for weapon " + wepFullName, pivot);
    return nullptr;
  }
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* model = cache ? cache->CreateObject(*mod, true) : nullptr;
  if (!model) return nullptr;
  model->SetPosition(plat::Vec3::Zero());
  model->SetRotation(plat::Quat::Euler(0, -90, 90));
  LocalUtils::Utils::SetLayer(model, LayerManager::GetWeaponLayer(static_cast<int32_t>(camp)));
  // The table is not null here, since without it the method has already returned. A weapon without
  // a material name keeps the model's own look.
  std::optional<std::string> mat = table->Get(wepFullName, RTC::equip_mod_matFullName);
  if (mat && !mat->empty()) MatBinder::Decorate(model, *mat, true);
  // Parenting comes last, so the layer, pose and material are already set when the model joins the
  // pivot.
  LocalUtils::Utils::MakeParent(*model, *pivot, true);
  return model;
}

WeaponBinder* WeaponBinder::Decorate(plat::SceneObject* pivot, const std::string& wepFullName, Soldier::CampType camp) {
  if (!pivot) return nullptr;
  if (WeaponBinder* existing = pivot->GetComponent<WeaponBinder>()) {
    plat::EngineLog::Warning("weapon binder already on " + pivot->name(), pivot);
    return existing;
  }
  plat::SceneObject* weapon = Equip(pivot, wepFullName, camp);
  if (!weapon) return nullptr;
  WeaponBinder* binder = weapon->AddComponent<WeaponBinder>();
  binder->wepFullName = wepFullName;
  return binder;
}

WeaponBinder* WeaponBinder::Decorate(plat::SceneObject* pivot, const WeaponData& wepData, Soldier::CampType camp,
                                     bool withCollider) {
  if (!pivot) return nullptr;
  WeaponBinder* binder = pivot->GetComponentInChildren<WeaponBinder>(true);
  if (!binder) {
    plat::SceneObject* weapon = Equip(pivot, wepData.weaponName, camp);
    if (!weapon) return nullptr;
    binder = weapon->AddComponent<WeaponBinder>();
    binder->wepFullName = wepData.weaponName;
  }
  // Set for a reused binder too, so the owner follows the unit that now holds the pivot.
  binder->owner = LocalUtils::Utils::FindInParents<Soldier>(pivot);
  plat::SceneObject* weapon = binder->sceneObject();
  if (withCollider) {
    // GetOrAdd keeps a repeated call from adding a second body.
    plat::Rigidbody* body = weapon->GetOrAddComponent<plat::Rigidbody>();
    body->isKinematic = true;
    body->useGravity = false;
    if (auto* box = weapon->GetComponent<plat::BoxCollider>()) {
      box->isTrigger = true;
      box->SetEnabled(false);
    }
  } else {
    if (auto* body = weapon->GetComponent<plat::Rigidbody>()) plat::Destroy(body);
    for (plat::Collider* c : weapon->GetComponents<plat::Collider>()) {
      // Switched off first, so the collider is already inert while its destruction is pending.
      c->SetEnabled(false);
      plat::Destroy(c);
    }
  }
  return binder;
}

void WeaponBinder::OnOff(bool flag) {
  // Does nothing without a collider or when it already has the wanted state.
  if (plat::Collider* c = collider(); c && c->enabled() != flag) c->SetEnabled(flag);
}

void WeaponBinder::OnDestroy() {
  owner.reset();
  // The check avoids freeing an object that is already on its way out, as when the weapon itself
  // is being destroyed.
  if (plat::SceneObject* o = sceneObject(); o && !o->destroyPending()) LocalUtils::Utils::Free(o);
}
