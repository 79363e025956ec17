#pragma once
// A node of the scene: name, tag, layer, active flags, ordered children, a transform, components.
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

namespace plat {

class Engine;

// A mark that the objects it watches set when their world pose may have changed (SceneObject::Watch).
// It starts set. The watcher clears it when it has read what it needs; it is never cleared here.
struct PoseWatch {
  bool moved = true;
  PoseWatch() = default;
  PoseWatch(const PoseWatch&) = delete;
  PoseWatch& operator=(const PoseWatch&) = delete;

 private:
  friend class SceneObject;
  PoseWatch* next_ = nullptr;
};

class alignas(64) SceneObject : public EngineObject {
 public:
  // Creates an active object, a root of the current scene unless a parent is given.
  static SceneObject* Create(std::string name, SceneObject* parent = nullptr);
  ~SceneObject() override;

  const std::string& tag() const { return tag_; }
  void SetTag(std::string t) { tag_ = std::move(t); }
  int layer() const { return layer_; }
  void SetLayer(int l) { layer_ = l; }

  bool activeSelf() const { return activeSelf_; }
  bool activeInHierarchy() const { return activeInHierarchy_; }
  // Changing the flag fires enable/disable hooks below; deactivation stops the routines there.
  void SetActive(bool active);
  bool destroyPending() const { return destroyPending_; }

  // Survives scene changes (only meaningful on a root; a child follows its root).
  void KeepAcrossScenes();
  bool keptAcrossScenes() const { return keep_; }

  // --- hierarchy ---
  SceneObject* parent() const { return parent_; }
  SceneObject* root();
  size_t childCount() const { return children_.size(); }
  SceneObject* GetChild(size_t i) const { return i < children_.size() ? children_[i].get() : nullptr; }
  std::vector<SceneObject*> children() const;
  // Re-parents (null: make a root). keepWorldPose keeps the world position, rotation and scale;
  // otherwise the local pose is kept as it is, relative to the new parent.
  void SetParent(SceneObject* newParent, bool keepWorldPose = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling();
  bool IsChildOf(const SceneObject* ancestor) const;  // true for itself too
  // A direct or nested child by a path of names "a/b/c", relative to this object; null when absent.
  SceneObject* Find(std::string_view path) const;
  // The first object of that name, depth-first pre-order, starting with this object itself.
  SceneObject* FindDeep(std::string_view name, bool includeInactive = true);
  // Path from the root, names joined by "/".
  std::string Path() const;
  void ForEachDescendant(const std::function<void(SceneObject*)>& fn, bool includeSelf = true);

  // --- transform ---
  Vec3 localPosition() const { return localPosition_; }
  Quat localRotation() const { return localRotation_; }
  Vec3 localScale() const { return localScale_; }
  Vec3 localEulerAngles() const { return localRotation_.EulerAngles(); }
  // Writing the value a part of the pose holds, bit for bit, is no move: nothing is computed
  // again and the pose stamp stays.
  void SetLocalPosition(Vec3 p) { SetPose(localPosition_, p); }
  void SetLocalRotation(Quat q) { SetPose(localRotation_, q); }
  void SetLocalScale(Vec3 s) { SetPose(localScale_, s); }
  void SetLocalEulerAngles(Vec3 e) { SetPose(localRotation_, Quat::Euler(e)); }
  // Most objects asked are roots, whose world position is their own: answered here, in line.
  Vec3 position() const { return parent_ ? PositionUnderParent() : localPosition_; }
  Quat rotation() const;
  Vec3 lossyScale() const;
  Vec3 eulerAngles() const { return rotation().EulerAngles(); }
  void SetPosition(Vec3 world);
  void SetRotation(Quat world);
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  const Mat4& localToWorld() const { return worldKept_ ? world_ : WorldAfresh(); }
  const Mat4& worldToLocal() const;
  // Changes whenever the world pose of this object may have changed, its own or an ancestor's:
  // the same number read twice means the same world pose in between. Below a parent it keeps the
  // world matrix computed, as localToWorld() does, so that a change above reaches it (Moved).
  uint64_t poseStamp() const {
    if (parent_) localToWorld();
    return poseStamp_;
  }
  // Asks the processor for the words a test of whether the object moved or changed reads (its
  // layer, flags, parent and pose stamp), ahead of a walk over many objects; it changes nothing.
  void PrefetchPose() const {
    __builtin_prefetch(&layer_);
    __builtin_prefetch(&poseStamp_);
  }
  Vec3 TransformPoint(Vec3 local) const { return localToWorld().MultiplyPoint3x4(local); }
  Vec3 InverseTransformPoint(Vec3 world) const { return worldToLocal().MultiplyPoint3x4(world); }
  Vec3 TransformDirection(Vec3 d) const { return rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return rotation().Inverse() * d; }
  Vec3 forward() const { return rotation() * Vec3::Forward(); }
  Vec3 up() const { return rotation() * Vec3::Up(); }
  Vec3 right() const { return rotation() * Vec3::Right(); }
  void LookAt(Vec3 worldTarget, Vec3 up = Vec3::Up());
  void Translate(Vec3 worldDelta) { SetPosition(position() + worldDelta); }
  void ResetLocalPose();
  // Every later change that moves this object sets w->moved: its own pose, its parent, and the
  // pose or parent of an ancestor. A change above reaches it as it reaches the pose stamp, through
  // the kept world matrices between: reading this object's world position keeps them. Writing the
  // pose a part already holds sets nothing. The watch stays registered until Unwatch or until the
  // object is destroyed; one watch watches one object at a time, and a watch that goes before
  // the object does is unwatched first.
  void Watch(PoseWatch* w);
  void Unwatch(PoseWatch* w);

  // --- components ---
  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto c = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = c.get();
    Attach(std::move(c), HookBitsOf<T>());
    return raw;
  }
  // Attaches a component built elsewhere (the type registry); hooks gives its HookBits.
  Component* AddComponent(std::unique_ptr<Component> c, uint32_t hooks);
  // First component of type T (exact or derived), skipping components pending destruction.
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T, class... Args>
  T* GetOrAddComponent(Args&&... args) {
    if (auto* t = GetComponent<T>()) return t;
    return AddComponent<T>(std::forward<Args>(args)...);
  }
  // Nearest at this object or above it.
  template <class T>
  T* GetComponentInParent(bool includeInactive = false) {
    for (SceneObject* o = this; o; o = o->parent_)
      if (includeInactive || o->activeInHierarchy_)
        if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  // This object's and every descendant's, depth-first pre-order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) {
    std::vector<T*> out;
    CollectInChildren<T>(this, includeInactive, out);
    return out;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) {
    auto all = GetComponentsInChildren<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
  }
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
  // Changes whenever something on this object may start to receive calls: a component becomes
  // active and enabled (attached, enabled, or its object activated) or registers a message
  // handler. Components that stop receiving do not change it.
  uint64_t componentsStamp() const { return componentsStamp_; }

  // Calls the handler registered under `method` on every component of this object.
  bool SendMessage(const std::string& method, const Value& arg = Value());
  // The same on this object and every active descendant.
  bool BroadcastMessage(const std::string& method, const Value& arg = Value());

 private:
  friend class Engine;
  friend class Scene;
  friend class Component;
  explicit SceneObject(std::string name);
  Vec3 PositionUnderParent() const;
  const Mat4& WorldAfresh() const;
  void Attach(std::unique_ptr<Component> c, uint32_t hooks);
  void RefreshActive(bool parentActive);
  template <class T>
  static void CollectInChildren(SceneObject* o, bool includeInactive, std::vector<T*>& out) {
    if (!includeInactive && !o->activeInHierarchy_) return;
    for (auto& c : o->components_)
      if (!c->destroyPending_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (auto& ch : o->children_) CollectInChildren<T>(ch.get(), includeInactive, out);
  }
  std::unique_ptr<SceneObject> DetachFromParent();
  // The pose of this object or of an ancestor changed: the kept matrices of this object and its
  // descendants are computed again when next asked for. A descendant keeps a matrix only while its
  // parent keeps one, so the walk stops at an object that keeps none.
  void Moved() {
    ++poseStamp_;
    if (watched_) [[unlikely]]
      for (PoseWatch* w = watches_; w; w = w->next_) w->moved = true;
    if (worldKept_) Forget();
  }
  void Forget();
  template <class T>
  void SetPose(T& part, const T& value) {
    if (std::memcmp(&part, &value, sizeof value) == 0) return;
    part = value;
    localKept_ = false;
    Moved();
  }

  // The members are laid out by how often a walk over many objects reads them. A world position
  // reads the parent and the local position and the parent's world matrix; a pose change reads the
  // kept flags and the stamp of each object below. Those share the object's second cache line (the
  // class is aligned to lines), and each matrix takes a line of its own.
  SceneObject* parent_ = nullptr;
  // Counts the pose changes that reached this object (see poseStamp).
  mutable uint64_t poseStamp_ = 0;
  Vec3 localPosition_{};
  Quat localRotation_{};
  // localToWorld() and its inverse, and the local pose as a matrix, kept until a pose changes.
  mutable bool worldKept_ = false;
  mutable bool inverseKept_ = false;
  mutable bool localKept_ = false;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  bool keep_ = false;
  bool watched_ = false;
  int layer_ = 0;
  Vec3 localScale_{1, 1, 1};
  uint64_t componentsStamp_ = 0;
  PoseWatch* watches_ = nullptr;
  std::vector<std::unique_ptr<SceneObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::string tag_ = "Untagged";
  alignas(64) mutable Mat4 world_{};
  // Most objects below a moving one (a model's bones) keep their local matrix while the world
  // matrices above them change every frame.
  mutable Mat4 local_{};
  mutable Mat4 worldInverse_{};
};

template <class T>
T* Component::GetComponent() const {
  return object_ ? object_->GetComponent<T>() : nullptr;
}

}  // namespace plat
