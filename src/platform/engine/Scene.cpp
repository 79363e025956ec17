/*
 * Keeps the queries and requests made on the loaded scene's roots, while the work of loading and
 * tearing down stays with the engine. Load only records a name and a flag, and a deferred destroy
 * only marks its target and queues it. Lookups walk the root trees in order and pass over what is
 * inactive or already marked for destruction.
 */
#include "platform/engine/Scene.h"

#include "platform/engine/Engine.h"

namespace plat {

void Scene::Load(std::string name) {
  pendingLoad_ = std::move(name);
  loadPending_ = true;
  // Within a frame the request waits in pendingLoad_, where a later Load replaces the name.
  // Outside one, the destruction step is run here at once.
  if (!engine_->driver_.inFrame()) engine_->RunDestruction();
}

void Scene::RegisterBuilder(std::string sceneName, std::function<void()> builder) {
  builders_.emplace_back(std::move(sceneName), std::move(builder));
}

std::vector<SceneObject*> Scene::roots() const {
  std::vector<SceneObject*> out;
  for (auto& r : roots_) out.push_back(r.get());
  return out;
}

const std::vector<Component*>& Scene::AllComponents() const { return engine_->all_; }

SceneObject* Scene::FindObject(std::string_view nameOrPath) const {
  if (nameOrPath.empty()) return nullptr;
  if (nameOrPath.find('/') != std::string_view::npos) {
    std::string_view p = nameOrPath;
    // Both "/a/b/c" and "a/b/c" give root "a" and rest "b/c"; a path such as "/a" leaves the rest
    // empty and means the root itself. If the object found is missing or inactive, the next root
    // of the same name is tried.
    if (p.front() == '/') p.remove_prefix(1);
    size_t slash = p.find('/');
    std::string_view rootName = p.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view() : p.substr(slash + 1);
    for (auto& r : roots_) {
      if (r->name() != rootName || r->destroyPending()) continue;
      SceneObject* o = rest.empty() ? r.get() : r->Find(rest);
      if (o && o->activeInHierarchy()) return o;
    }
    return nullptr;
  }
  for (auto& r : roots_) {
    if (r->destroyPending()) continue;
    if (auto* o = r->FindDeep(nameOrPath, false)) return o;
  }
  return nullptr;
}

SceneObject* Scene::FindWithTag(std::string_view tag) const {
  auto all = FindAllWithTag(tag);
  return all.empty() ? nullptr : all.front();
}

std::vector<SceneObject*> Scene::FindAllWithTag(std::string_view tag) const {
  std::vector<SceneObject*> out;
  for (auto& r : roots_)
    r->ForEachDescendant([&](SceneObject* o) {
      if (o->activeInHierarchy() && !o->destroyPending() && o->tag() == tag) out.push_back(o);
    });
  return out;
}

void Scene::Destroy(EngineObject* obj) {
  if (!obj || !obj->alive()) return;
  if (auto* so = dynamic_cast<SceneObject*>(obj)) {
    // The mark makes a second call a no-op, so an object enters the queue once.
    if (so->destroyPending_) return;
    so->destroyPending_ = true;
  } else if (auto* c = dynamic_cast<Component*>(obj)) {
    if (c->destroyPending_) return;
    c->destroyPending_ = true;
  } else {
    return;
  }
  engine_->destroyQueue_.push_back(obj);
}

void Scene::DestroyNow(EngineObject* obj) {
  if (!obj || !obj->alive()) return;
  if (auto* so = dynamic_cast<SceneObject*>(obj))
    engine_->DestroyObjectNow(so);
  else if (auto* c = dynamic_cast<Component*>(obj))
    engine_->DestroyComponentNow(c);
}

void Destroy(EngineObject* obj) {
  if (Engine::Exists()) Engine::Current().scene().Destroy(obj);
}

}  // namespace plat
