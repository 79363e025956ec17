#pragma once
// The loaded scene: its root objects, the process-wide lookups, and deferred destruction.
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/SceneObject.h"

namespace plat {

class Engine;

class Scene {
 public:
  const std::string& name() const { return name_; }
  // Loads a scene by name at the end of this frame: every root not kept across scenes is destroyed,
  // the name changes, and the scene's builder (when one is registered) populates it.
  void Load(std::string name);
  // Registers what populates a scene when it is loaded.
  void RegisterBuilder(std::string sceneName, std::function<void()> builder);
  // Called after each scene load completes, with the new scene's name.
  void OnLoaded(std::function<void(const std::string&)> fn) { loaded_.push_back(std::move(fn)); }

  std::vector<SceneObject*> roots() const;

  // The first active object of that name (or of that path from a root, "a/b/c").
  SceneObject* FindObject(std::string_view nameOrPath) const;
  SceneObject* FindWithTag(std::string_view tag) const;
  std::vector<SceneObject*> FindAllWithTag(std::string_view tag) const;
  // Every active and enabled component of type T, in creation order.
  template <class T>
  std::vector<T*> FindComponents() const {
    std::vector<T*> out;
    for (Component* c : AllComponents())
      if (c->isActiveAndEnabled() && !c->destroyPending())
        if (auto* t = dynamic_cast<T*>(c)) out.push_back(t);
    return out;
  }
  template <class T>
  T* FindComponent() const {
    for (Component* c : AllComponents())
      if (c->isActiveAndEnabled() && !c->destroyPending())
        if (auto* t = dynamic_cast<T*>(c)) return t;
    return nullptr;
  }
  // Live components of type T whatever their state (inactive included), in creation order.
  template <class T>
  size_t CountLive() const {
    size_t n = 0;
    for (Component* c : AllComponents())
      if (!c->destroyPending() && dynamic_cast<T*>(c)) ++n;
    return n;
  }

  // Destroys an object (with its children) or a component at the end of the current frame.
  // Until then it stays alive and readable; afterwards every handle reads it as absent.
  void Destroy(EngineObject* obj);
  // Destroys at once (platform and tear-down use; game code uses Destroy).
  void DestroyNow(EngineObject* obj);

 private:
  friend class Engine;
  friend class SceneObject;
  const std::vector<Component*>& AllComponents() const;
  Engine* engine_ = nullptr;
  std::string name_;
  std::string pendingLoad_;
  bool loadPending_ = false;
  std::vector<std::unique_ptr<SceneObject>> roots_;
  std::vector<std::pair<std::string, std::function<void()>>> builders_;
  std::vector<std::function<void(const std::string&)>> loaded_;
};

// Shorthands for the current engine's scene.
void Destroy(EngineObject* obj);
inline void Destroy(const LiveRef<SceneObject>& o) { Destroy(o.get()); }

}  // namespace plat
