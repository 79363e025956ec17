/*
 * Dresses model objects with material binders, flat shadows and weapons, and reads the effect
 * names from a table. Each Decorate call first looks for a component that is already there and
 * returns it; otherwise it adds one and sets it up. Equip joins the parts: it takes a weapon's
 * model and material names from the table, creates the model through the object cache, gives it a
 * MatBinder and hangs it on the pivot. Failed lookups give null or leave the object as it was, so
 * callers must check what they get back.
 */
#include "battle/ModelComponents.h"

#include <algorithm>
#include <optional>

#include "core/LayerManager.h"
#include "core/QualityManager.h"
#include "core/SceneUtils.h"
#include "platform/engine/Log.h"
#include "platform/engine/Scene.h"
#include "platform/media/Components.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"

namespace {

using RTC = ResTableContainer;

// Asks IsCached first, so an unknown name is logged with its context and comes back as null. Both
// binding methods then return without touching the renderer.
std::shared_ptr<plat::MaterialAsset> CachedMaterial(const std::string& name, const plat::EngineObject* context) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache || !cache->IsCached(name)) {
    plat::EngineLog::Error("no material named " + name + " in the cache", context);
    return nullptr;
  }
  return cache->SharedMaterial(name);
}

// Builds a new Material on each call, so changing the result, as BindWithTex does with the
// texture, leaves the cached asset as it is.
std::shared_ptr<plat::Material> MaterialFrom(const plat::MaterialAsset& asset) {
  auto mat = std::make_shared<plat::Material>(asset.name(), asset.shader);
  mat->mainTexture = asset.texture;
  return mat;
}

}  // namespace

// ---- MatBinder ----

MatBinder* MatBinder::Decorate(plat::SceneObject* owner, const std::string& matFullName, bool isShared) {
  if (!owner) return nullptr;
  // An existing binder is returned as it is: the name and isShared passed here are then ignored,
  // and nothing is bound again.
  if (MatBinder* existing = owner->GetComponent<MatBinder>()) return existing;
  MatBinder* binder = owner->AddComponent<MatBinder>();
  binder->isShared = isShared;
  if (isShared)
    binder->BindShared(matFullName);
  else
    binder->Bind(matFullName);
  return binder;
}

MatBinder* MatBinder::Decorate(plat::SceneObject* owner, const std::string& matFullName, const std::string& texFullName) {
  if (!owner) return nullptr;
  if (MatBinder* existing = owner->GetComponent<MatBinder>()) {
    plat::EngineLog::Warning("material binder already on " + owner->name(), owner);
    return existing;
  }
  MatBinder* binder = owner->AddComponent<MatBinder>();
  binder->isShared = false;
  binder->BindWithTex(matFullName, texFullName);
  return binder;
}

void MatBinder::BindShared(const std::string& name) {
  matFullName = name;
  std::shared_ptr<plat::MaterialAsset> asset = CachedMaterial(name, this);
  // matFullName has been set by now, so after a failed lookup it holds the requested name and not
  // that of a material on the renderer.
  if (!asset) return;
  sceneObject()->GetOrAddComponent<plat::Renderer>()->SetSharedMaterial(MaterialFrom(*asset));
}

void MatBinder::Bind(const std::string& name) { BindWithTex(name, std::string()); }

void MatBinder::BindWithTex(const std::string& name, const std::string& texFullName) {
  // The clone is set only after a successful lookup. A failed bind can therefore be tried again,
  // while a second bind after a success is refused and keeps the first material.
  if (clone) {
    plat::EngineLog::Error("material has been binded.", this);
    return;
  }
  matFullName = name;
  std::shared_ptr<plat::MaterialAsset> asset = CachedMaterial(name, this);
  if (!asset) return;
  clone = MaterialFrom(*asset);
  clone->name = name + " (Instance)";
  if (!texFullName.empty()) {
    ObjectCache* cache = ObjectCache::instance();
    // The asset's own texture stays unless the cache has the replacement, so a wrong texture name
    // does not blank the material.
    if (cache && cache->SharedTexture2D(texFullName)) clone->mainTexture = texFullName;
  }
  sceneObject()->GetOrAddComponent<plat::Renderer>()->SetSharedMaterial(clone);
}

void MatBinder::OnDestroy() { clone.reset(); }

// ---- PlaneShadow ----

PlaneShadow* PlaneShadow::Decorate(plat::SceneObject* gb, float height) {
  if (!gb) return nullptr;
  // A shadow that is already there keeps its height; the new value is not applied.
  if (PlaneShadow* s = gb->GetComponent<PlaneShadow>()) return s;
  PlaneShadow* s = gb->AddComponent<PlaneShadow>();
  s->Bind(gb);
  s->height = height;
  return s;
}

void PlaneShadow::Bind(plat::SceneObject* gb) {
  // The engine's built-in plane: an object of its own, not an instance of a cached asset.
  plat::SceneObject* plane = plat::SceneObject::Create("ShadowPlane");
  plane->AddComponent<plat::Renderer>();
  shadow = plane;
  owner = gb;
  // This resets the rotation of the object that carries the component, not that of the plane, and
  // does so before the plane is attached.
  sceneObject()->SetRotation(plat::Quat::Identity());
  LocalUtils::Utils::MakeParent(*plane, *gb, true);
  // Matches on the end of the name: "Bip01 Spine1" fits, "Spine10" does not. The size test must
  // come first, because size() - 6 would wrap around for shorter names.
  pivot = LocalUtils::Utils::Find(gb, [](const std::string& n) {
    return n.size() >= 6 && n.compare(n.size() - 6, 6, "Spine1") == 0;
  });
}

void PlaneShadow::Hide() {
  // The flag limits SetActive to real changes, so EveryFrame can call this on every frame while
  // actor shadows are off.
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
  plat::SceneObject* s = shadow.get();
  plat::SceneObject* p = pivot.get();
  // Without a matching bone the plane is left where it was attached.
  if (!s || !p) return;
  const plat::Vec3 at = p->position();
  // Only x and z come from the bone. With the bone at (3, 1.4, 5) and height 0.1, the plane goes
  // to (3, 0.1, 5), so it does not rise and fall with the body.
  s->SetPosition({at.x, height, at.z});
}

void PlaneShadow::OnDestroy() { LocalUtils::Utils::FreeAndNull(shadow); }

// ---- WeaponBinder ----

plat::SceneObject* WeaponBinder::Equip(plat::SceneObject* pivot, const std::string& wepFullName, Soldier::CampType camp) {
  if (!pivot) return nullptr;
  auto table = RTC::GetTable(RTC::equip_mod);
  // A missing table, a missing row and an empty model name all end in the same error below, so
  // past that check the table is known to exist and is used again for the material.
  std::optional<std::string> mod = table ? table->Get(wepFullName, RTC::equip_mod_modFullName) : std::nullopt;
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
  std::optional<std::string> mat = table->Get(wepFullName, RTC::equip_mod_matFullName);
  // The material is optional: without a name the model keeps what it was created with.
  if (mat && !mat->empty()) MatBinder::Decorate(model, *mat, true);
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
  // The binder sits on the weapon object, not on the pivot, so its sceneObject() is the weapon
  // itself.
  WeaponBinder* binder = weapon->AddComponent<WeaponBinder>();
  binder->wepFullName = wepFullName;
  return binder;
}

WeaponBinder* WeaponBinder::Decorate(plat::SceneObject* pivot, const WeaponData& wepData, Soldier::CampType camp,
                                     bool withCollider) {
  if (!pivot) return nullptr;
  // A binder found under the pivot is reused with the weapon it has; wepData and camp matter only
  // when a new one is equipped. The owner and the collider setup below are applied in both cases.
  WeaponBinder* binder = pivot->GetComponentInChildren<WeaponBinder>(true);
  if (!binder) {
    plat::SceneObject* weapon = Equip(pivot, wepData.weaponName, camp);
    if (!weapon) return nullptr;
    binder = weapon->AddComponent<WeaponBinder>();
    binder->wepFullName = wepData.weaponName;
  }
  binder->owner = LocalUtils::Utils::FindInParents<Soldier>(pivot);
  plat::SceneObject* weapon = binder->sceneObject();
  if (withCollider) {
    plat::Rigidbody* body = weapon->GetOrAddComponent<plat::Rigidbody>();
    // Kinematic and without gravity, the body follows the hand pivot instead of being moved by
    // physics. The box starts disabled and detects nothing until it is enabled, for example by
    // OnOff(true).
    body->isKinematic = true;
    body->useGravity = false;
    if (auto* box = weapon->GetComponent<plat::BoxCollider>()) {
      box->isTrigger = true;
      box->SetEnabled(false);
    }
  } else {
    if (auto* body = weapon->GetComponent<plat::Rigidbody>()) plat::Destroy(body);
    for (plat::Collider* c : weapon->GetComponents<plat::Collider>()) {
      // Disabled before Destroy, so the collider stops taking part even if its removal is
      // completed later.
      c->SetEnabled(false);
      plat::Destroy(c);
    }
  }
  return binder;
}

void WeaponBinder::OnOff(bool flag) {
  // Does nothing when there is no collider, and writes the state only when it differs.
  if (plat::Collider* c = collider(); c && c->enabled() != flag) c->SetEnabled(flag);
}

void WeaponBinder::OnDestroy() {
  owner.reset();
  // Destroying the binder takes the weapon object with it. The destroyPending test keeps the
  // object from being freed again when its own destruction is what led here.
  if (plat::SceneObject* o = sceneObject(); o && !o->destroyPending()) LocalUtils::Utils::Free(o);
}

// ---- SpecialFX ----

void SpecialFX::Names::AfterCreate() {
  // Row keys are the effect indices as decimal text, so names[7] comes from row "7". A missing
  // table or row leaves an empty name, which Warmup and AddToList skip.
  auto table = RTC::GetTable(RTC::spec_fx_res);
  for (int32_t i = sf_cnt - 1; i >= 0; --i)
    names[static_cast<size_t>(i)] = table ? table->Get(std::to_string(i), RTC::sf_fxFullName).value_or("") : "";
}

const std::array<std::string, SpecialFX::sf_cnt>& SpecialFX::sf_name() { return Names::instance()->names; }

void SpecialFX::Warmup() {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache) return;
  const auto& names = sf_name();
  // The names and kWarmupCopies share one index, so the two arrays must stay in the same order.
  for (size_t i = 0; i < names.size(); ++i)
    if (!names[i].empty()) cache->WarmupInstances(names[i], kWarmupCopies[i]);
}

// Skips names the caller's list already holds, so repeated calls add nothing twice.
void SpecialFX::AddToList(std::vector<std::string>& nameList) {
  for (const std::string& n : sf_name())
    if (!n.empty() && std::find(nameList.begin(), nameList.end(), n) == nameList.end()) nameList.push_back(n);
}
