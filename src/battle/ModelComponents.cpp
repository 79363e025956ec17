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

// ---- AnimationBehaviour ----

AnimationBehaviour* AnimationBehaviour::Decorate(plat::SceneObject* gb) {
  return gb ? gb->GetOrAddComponent<AnimationBehaviour>() : nullptr;
}

void AnimationBehaviour::BindAniAndFx(int32_t id, std::string aniFullName, float fadeLength, std::string fxFullName,
                                      std::string subFxName) {
  actions[id] = Action{std::move(aniFullName), fadeLength, std::move(fxFullName), std::move(subFxName)};
}

bool AnimationBehaviour::Play(int32_t id, bool, bool) {
  auto it = actions.find(id);
  if (it == actions.end()) {
    plat::EngineLog::Error("no action bound to animation id " + std::to_string(id), sceneObject());
    return false;
  }
  sceneObject()->GetOrAddComponent<plat::LegacyAnimation>()->clip = it->second.aniFullName;
  bPlaying = true;
  playingId = id;
  speedFactor = 1;
  playingFx.clear();
  return true;
}

bool AnimationBehaviour::PlayWithFx(int32_t id, bool randomStart, bool fade, float speed) {
  if (!Play(id, randomStart, fade)) return false;
  speedFactor = speed;
  playingFx = actions[id].fxFullName;
  return true;
}

void AnimationBehaviour::PlayAnimationOnce(int32_t aniId, std::function<void()> afterStart,
                                           std::function<void(float)> onUpdate, std::function<void()> onFinish,
                                           bool fade, float speed) {
  if (!Play(aniId, false, fade)) {
    if (onFinish) onFinish();
    return;
  }
  speedFactor = speed > 0 ? speed : 1;
  if (afterStart) afterStart();
  float length = 0;
  if (ObjectCache* cache = ObjectCache::instance())
    if (cache->IsCached(actions[aniId].aniFullName))
      if (auto clip = cache->SharedAnimationClip(actions[aniId].aniFullName)) length = clip->length;
  StopRoutine("Once");
  StartRoutine("Once", Once(length / speedFactor, std::move(onUpdate), std::move(onFinish)));
}

plat::Routine AnimationBehaviour::Once(float seconds, std::function<void(float)> onUpdate,
                                       std::function<void()> onFinish) {
  if (seconds > 0) co_yield plat::WaitSeconds(seconds);
  if (onUpdate) onUpdate(1.0f);
  bPlaying = false;
  if (onFinish) onFinish();
}

void AnimationBehaviour::SetIntensity(float v) {
  localIntensity = v;
  for (plat::Renderer* r : sceneObject()->GetComponentsInChildren<plat::Renderer>(true))
    for (const auto& m : r->materials()) m->SetFloat("_LocalIntensity", v);
}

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
