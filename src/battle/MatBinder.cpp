/*
 * Puts cached materials on renderers through a single binder per object. Decorate picks the way of
 * binding, and each way builds a Material from an ObjectCache entry. Nothing is loaded here, so
 * the material must be cached beforehand; a miss is logged and leaves the renderer alone.
 */
#include "battle/MatBinder.h"

#include "platform/engine/Log.h"
#include "platform/media/Renderer.h"
#include "resources/ObjectCache.h"

namespace {

std::shared_ptr<plat::MaterialAsset> CachedMaterial(const std::string& name, const plat::EngineObject* context) {
  ObjectCache* cache = ObjectCache::instance();
  if (!cache || !cache->IsCached(name)) {
    plat::EngineLog::Error("no material named " + name + " in the cache", context);
    return nullptr;
  }
  return cache->SharedMaterial(name);
}

std::shared_ptr<plat::Material> MaterialFrom(const plat::MaterialAsset& asset) {
  // Each call builds a new Material that takes over only the asset's name, shader and texture.
  auto mat = std::make_shared<plat::Material>(asset.name(), asset.shader);
  mat->mainTexture = asset.texture;
  return mat;
}

}  // namespace

MatBinder* MatBinder::Decorate(plat::SceneObject* owner, const std::string& matFullName, bool isShared) {
  if (!owner) return nullptr;
  // An existing binder is returned unchanged, so the material name and isShared passed here have
  // no effect on it.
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
  if (!asset) return;
  sceneObject()->GetOrAddComponent<plat::Renderer>()->SetSharedMaterial(MaterialFrom(*asset));
}

void MatBinder::Bind(const std::string& name) { BindWithTex(name, std::string()); }

void MatBinder::BindWithTex(const std::string& name, const std::string& texFullName) {
  // Only an own instance blocks a second binding. After a cache miss clone is still null, so the
  // call can be repeated once the material is cached.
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
    // A texture that is not cached is passed over silently, and the instance keeps the asset's
    // own.
    if (cache && cache->SharedTexture2D(texFullName)) clone->mainTexture = texFullName;
  }
  sceneObject()->GetOrAddComponent<plat::Renderer>()->SetSharedMaterial(clone);
}

void MatBinder::OnDestroy() { clone.reset(); }
