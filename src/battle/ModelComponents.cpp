#include "battle/ModelComponents.h"

#include <algorithm>
#include <memory>

#include "core/LayerManager.h"
#include "platform/engine/Log.h"
#include "platform/media/Renderer.h"
#include "platform/media/Components.h"
#include "platform/physics/Collider.h"
#include "resources/ObjectCache.h"
#include "resources/ResTableContainer.h"

// ---- MatBinder ----

MatBinder* MatBinder::Decorate(plat::SceneObject* owner, const std::string& matFullName, bool isShared) {
  if (!owner) return nullptr;
  ObjectCache* cache = ObjectCache::instance();
  std::shared_ptr<plat::MaterialAsset> asset =
      cache && cache->IsCached(matFullName) ? cache->SharedMaterial(matFullName) : nullptr;
  if (!asset) {
    plat::EngineLog::Error("no material named " + matFullName + " in the cache", owner);
    return nullptr;
  }
  MatBinder* binder = owner->GetOrAddComponent<MatBinder>();
  binder->matFullName = matFullName;
  binder->isShared = isShared;
  auto mat = std::make_shared<plat::Material>(matFullName, asset->shader);
  mat->mainTexture = asset->texture;
  plat::Renderer* r = owner->GetOrAddComponent<plat::Renderer>();
  r->SetSharedMaterial(std::move(mat));
  if (!isShared) r->materials();
  return binder;
}

// ---- PlaneShadow ----

PlaneShadow* PlaneShadow::Decorate(plat::SceneObject* gb, float height) {
  if (!gb) return nullptr;
  if (PlaneShadow* s = gb->GetComponent<PlaneShadow>()) return s;
  PlaneShadow* s = gb->AddComponent<PlaneShadow>();
  s->height = height;
  return s;
}

// ---- WeaponBinder ----

WeaponBinder* WeaponBinder::Decorate(plat::SceneObject* pivot, const std::string& wepFullName, Soldier::CampType camp) {
  if (!pivot) return nullptr;
  auto table = ResTableContainer::GetTable(ResTableContainer::equip_mod);
  std::optional<std::string> mod = table ? table->Get(wepFullName, ResTableContainer::equip_mod_modFullName) : std::nullopt;
  if (!mod || mod->empty()) {
    plat::EngineLog::Error("no equip_mod row with a model for weapon " + wepFullName, pivot);
    return nullptr;
  }
  ObjectCache* cache = ObjectCache::instance();
  plat::SceneObject* model = cache ? cache->CreateObject(*mod, true, pivot) : nullptr;
  if (!model) return nullptr;
  model->SetParent(pivot, false);
  model->ResetLocalPose();
  int32_t layer = LayerManager::GetWeaponLayer(static_cast<int32_t>(camp));
  if (layer >= 0) model->ForEachDescendant([layer](plat::SceneObject* o) { o->SetLayer(layer); });
  std::optional<std::string> mat = table->Get(wepFullName, ResTableContainer::equip_mod_matFullName);
  if (mat && !mat->empty()) MatBinder::Decorate(model, *mat, true);
  WeaponBinder* binder = model->GetOrAddComponent<WeaponBinder>();
  binder->wepFullName = wepFullName;
  binder->camp = camp;
  return binder;
}

WeaponBinder* WeaponBinder::Decorate(plat::SceneObject* pivot, const WeaponData& wepData, Soldier::CampType camp,
                                     bool withCollider) {
  WeaponBinder* binder = Decorate(pivot, wepData.weaponName, camp);
  if (!binder) return nullptr;
  binder->withCollider = withCollider;
  if (!withCollider)
    for (plat::Collider* c : binder->sceneObject()->GetComponentsInChildren<plat::Collider>(true)) c->SetEnabled(false);
  return binder;
}

// ---- SpecialFX ----

void SpecialFX::AddToList(std::vector<std::string>& nameList) {
  auto table = ResTableContainer::GetTable(ResTableContainer::spec_fx_res);
  if (!table) return;
  std::optional<IResTable::Texts> col = table->GetCol(ResTableContainer::sf_fxFullName);
  if (!col) return;
  for (const std::string& n : *col)
    if (!n.empty() && std::find(nameList.begin(), nameList.end(), n) == nameList.end()) nameList.push_back(n);
}
