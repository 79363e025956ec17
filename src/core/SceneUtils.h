#pragma once
// The scene-object half of LocalUtils::Utils: re-parenting with a chosen treatment of pose, scale
// and layer, switching objects on and off (with a recursive switch-on), finding objects and
// components by name, tag or type, ground-plane conversion, static batching of scenery, and a
// hierarchy print. Stateless.
//
// A scene object is its own transform here. Where the operations come in a transform form and a
// scene-object form with the same parameters, the transform form takes references (the objects
// must exist) and the scene-object form takes pointers (it does nothing for a missing object).
// "Exists" means not null and not destroyed; an object whose destruction is pending at the end of
// the frame still exists.
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/engine/Engine.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"

namespace plat {
class Camera;
}

namespace LocalUtils::Utils {

// --- re-parenting ---

// Parents son under parent keeping its world pose, then makes its former world pose its local
// pose under the new parent: local position := world position, local rotation := world rotation,
// and with withScale local scale := world (lossy) scale.
void MakeRelation(plat::SceneObject& son, plat::SceneObject& parent, bool withScale);
void MakeParent(plat::SceneObject& son, plat::SceneObject& parent, bool withScale);
// Parents son and resets its local pose (position zero, rotation identity, scale one).
void MakeDirectRelation(plat::SceneObject& son, plat::SceneObject& parent);
void MakeUnitRelation(plat::SceneObject& son, plat::SceneObject& parent);
// Nothing when either does not exist; otherwise gives son's whole subtree parent's layer, then
// MakeRelation with scale (useTrans) or MakeUnitRelation.
void MakeRelation(plat::SceneObject* son, plat::SceneObject* parent, bool useTrans);
// World position zero, world rotation identity.
void Zero(plat::SceneObject& trans);
void SetScale(plat::SceneObject* go, float x, float y, float z);
void SetPosition(plat::SceneObject* go, float x, float y, float z);
void SetLocalPosition(plat::SceneObject* go, float x, float y, float z);

// --- layers and cameras ---

// The object's layer and, depth first, every descendant's.
void SetLayer(plat::SceneObject* go, int layer);
// Every direct child's subtree; the object keeps its own layer.
void SetChildLayer(plat::SceneObject* go, int layer);
// Every component T on an object active in the hierarchy (enabled or not), root by root, each
// subtree depth first.
template <class T>
std::vector<T*> FindActive() {
  std::vector<T*> out;
  if (!plat::Engine::Exists()) return out;
  for (plat::SceneObject* r : plat::Engine::Current().scene().roots()) {
    if (r->destroyPending()) continue;
    for (T* t : r->GetComponentsInChildren<T>(false))
      if (!t->destroyPending()) out.push_back(t);
  }
  return out;
}
// The first enabled camera (FindActive order) that draws the layer numbered by layer's low five
// bits; null when none.
plat::Camera* FindCameraForLayer(int layer);

// --- activation and destruction ---

void SetActive(plat::SceneObject* gb, bool active);
// On: switches the object on, then (recursively) every direct child that is off; children already
// on keep their subtrees as they are. Off: the object's own flag only.
void DoSetActive(plat::SceneObject* gb, bool active);
// The own flag when it differs; no recursion.
void SetActiveSelf(plat::SceneObject* gb, bool active);
// DoSetActive on the object's root (FindRoot).
void SetActiveHierarchy(plat::SceneObject* gb, bool active);
// Walks up to the first object whose parent is missing or is named "WarmUpRoot"; null for null.
plat::SceneObject* FindRoot(plat::SceneObject* child);
void SetChildrenActive(plat::SceneObject* root, bool active);
// Switches an active object off, then destroys it at the end of the frame.
void Free(plat::SceneObject* obj);
// Destroys a component at the end of the frame.
void Free(plat::Component* obj);
template <class T>
void FreeAndNull(plat::LiveRef<T>& obj) {
  if (!obj) return;
  Free(obj.get());
  obj.reset();
}

// --- finding ---

// The first object, depth-first pre-order from root itself, named exactly childName.
plat::SceneObject* Find(plat::SceneObject* root, const std::string& childName);
plat::SceneObject* Find(plat::SceneObject* root, const std::function<bool(const std::string& name)>& match);
// Calls onTraverse on root and every descendant, depth-first pre-order. With a predicate (a
// callable answering bool) the walk stops with true at the first object it accepts, else false.
void TraverseAll(plat::SceneObject* root, const std::function<void(plat::SceneObject*)>& onTraverse);
bool TraverseUntil(plat::SceneObject* root, const std::function<bool(plat::SceneObject*)>& onTraverse);
template <class F>
auto Traverse(plat::SceneObject* root, F&& onTraverse) {
  if constexpr (std::is_same_v<std::invoke_result_t<F&, plat::SceneObject*>, bool>)
    return TraverseUntil(root, std::forward<F>(onTraverse));
  else
    return TraverseAll(root, std::forward<F>(onTraverse));
}
template <class T>
T* FindInParents(plat::SceneObject* go) {
  if (!go || !go->alive()) return nullptr;
  for (plat::SceneObject* o = go; o; o = o->parent())
    if (T* t = o->GetComponent<T>()) return t;
  return nullptr;
}
template <class T>
T* GetOrAddComponent(plat::SceneObject* gb) {
  return gb->GetOrAddComponent<T>();
}
// Every object of the subtree (root included) tagged "AniScene", with its parent.
std::map<plat::SceneObject*, plat::SceneObject*> FindAllAniSceneOf(plat::SceneObject* root);

// --- ground plane and vectors (the battle field is the world's x-z plane) ---

inline plat::Vec2 ToVec2(plat::Vec3 v) { return {v.x, v.z}; }
inline plat::Vec3 ToVec3(plat::Vec2 v) { return {v.x, 0, v.y}; }
plat::Vec3 Infinity();
// v := newDir x |v| (newDir is expected to be of unit length).
void ChangeDir(plat::Vec3& v, plat::Vec3 newDir);

// --- scenes and scenery ---

// With lightmaps on (InitBehaviour::LightmapOn): applies the scene's lightmap records. Otherwise
// static-batches the descendant named "combine" (or the whole scene) and empties the global
// lightmap slots.
void CombineWithAni(plat::SceneObject* scene);
void Combine(plat::SceneObject* scene);
// Sends "LoadScene" with [name, msg] to the object tagged "FadeScene".
void LoadScene(const std::string& name, const std::string& msg);

// --- development ---

// One engine log line: the hierarchy, one line per object, indented two blanks per level.
void PrintTransform(plat::SceneObject* root);

}  // namespace LocalUtils::Utils

// An editor annotation of a range field: its lower and upper limits. No run-time effect.
struct MinMaxRangeAttribute {
  MinMaxRangeAttribute(float minLimit, float maxLimit) : minLimit(minLimit), maxLimit(maxLimit) {}
  float minLimit;
  float maxLimit;
};
