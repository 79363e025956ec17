/*
 * Helpers that re-parent, switch, search, destroy and batch objects of the scene tree. Most
 * pointer functions go through Exists first and do nothing for a missing object, while the
 * reference forms rely on the caller. Searches and walks recurse from an object down through its
 * children, so their depth follows the hierarchy. CombineWithAni builds on the search, and
 * switching a whole hierarchy builds on FindRoot and DoSetActive.
 */
#include "core/SceneUtils.h"

#include <limits>

#include "core/InitBehaviour.h"
#include "core/LightmapWrapper.h"
#include "platform/engine/Log.h"
#include "platform/engine/Value.h"
#include "platform/media/Camera.h"
#include "platform/media/Graphics.h"

namespace LocalUtils::Utils {

namespace {
// Catches null and destroyed objects, but the pointer must still refer to readable memory, since
// alive() is called on it.
bool Exists(const plat::EngineObject* o) { return o && o->alive(); }
}  // namespace

void MakeRelation(plat::SceneObject& son, plat::SceneObject& parent, bool withScale) {
  // The world values are read before the parent changes, because they become the local ones. A son
  // at world (5,0,0) put under an unrotated, unscaled parent at (10,0,0) ends at world (15,0,0).
  plat::Vec3 pos = son.position();
  plat::Quat rot = son.rotation();
  plat::Vec3 scale = son.lossyScale();
  son.SetParent(&parent, true);
  son.SetLocalPosition(pos);
  son.SetLocalRotation(rot);
  // Without this step the local scale stays as SetParent left it.
  if (withScale) son.SetLocalScale(scale);
}

void MakeParent(plat::SceneObject& son, plat::SceneObject& parent, bool withScale) { MakeRelation(son, parent, withScale); }

void MakeDirectRelation(plat::SceneObject& son, plat::SceneObject& parent) {
  son.SetParent(&parent, true);
  son.SetLocalPosition(plat::Vec3::Zero());
  son.SetLocalRotation(plat::Quat::Identity());
  son.SetLocalScale(plat::Vec3::One());
}

void MakeUnitRelation(plat::SceneObject& son, plat::SceneObject& parent) {
  son.SetParent(&parent, true);
  son.SetLocalPosition(plat::Vec3::Zero());
  son.SetLocalRotation(plat::Quat::Euler(0, 0, 0));
  son.SetLocalScale(plat::Vec3::One());
}

void MakeRelation(plat::SceneObject* son, plat::SceneObject* parent, bool useTrans) {
  if (!Exists(son) || !Exists(parent)) return;
  // The layer is taken over in both modes. The calls below pass references, so they reach the
  // reference overload and do not recurse into this one.
  SetLayer(son, parent->layer());
  if (useTrans)
    MakeRelation(*son, *parent, true);
  else
    MakeUnitRelation(*son, *parent);
}

void Zero(plat::SceneObject& trans) {
  trans.SetPosition(plat::Vec3::Zero());
  trans.SetRotation(plat::Quat::Identity());
}

void SetScale(plat::SceneObject* go, float x, float y, float z) {
  if (Exists(go)) go->SetLocalScale({x, y, z});
}

void SetPosition(plat::SceneObject* go, float x, float y, float z) {
  if (Exists(go)) go->SetPosition({x, y, z});
}

void SetLocalPosition(plat::SceneObject* go, float x, float y, float z) {
  if (Exists(go)) go->SetLocalPosition({x, y, z});
}

void SetLayer(plat::SceneObject* go, int layer) {
  if (!Exists(go)) return;
  go->ForEachDescendant([layer](plat::SceneObject* o) { o->SetLayer(layer); });
}

void SetChildLayer(plat::SceneObject* go, int layer) {
  if (!Exists(go)) return;
  for (plat::SceneObject* c : go->children()) SetLayer(c, layer);
}

plat::Camera* FindCameraForLayer(int layer) {
  // Keeps the shift within 0 to 31, as a shift by 32 or more is undefined: layer 33 tests bit 1.
  int bit = layer & 31;
  for (plat::Camera* c : FindActive<plat::Camera>())
    if (c->enabled() && ((static_cast<unsigned>(c->cullingMask) >> bit) & 1u) != 0) return c;
  return nullptr;
}

void SetActive(plat::SceneObject* gb, bool active) {
  if (Exists(gb)) DoSetActive(gb, active);
}

// Does not test gb, so callers must pass an existing object; SetActive does that test.
void DoSetActive(plat::SceneObject* gb, bool active) {
  if (!active) {
    gb->SetActive(false);
    return;
  }
  gb->SetActive(true);
  // Only children that are off are entered. If child A is on and its own child B is off, A is
  // skipped and B stays off.
  for (plat::SceneObject* c : gb->children())
    if (!c->activeSelf()) DoSetActive(c, true);
}

void SetActiveSelf(plat::SceneObject* gb, bool active) {
  if (Exists(gb) && gb->activeSelf() != active) gb->SetActive(active);
}

void SetActiveHierarchy(plat::SceneObject* gb, bool active) {
  plat::SceneObject* root = FindRoot(gb);
  if (root) DoSetActive(root, active);
}

// With WarmUpRoot/A/B, both A and B give A, so switching one hierarchy leaves its siblings under
// WarmUpRoot alone. Only null is tested here, not destruction.
plat::SceneObject* FindRoot(plat::SceneObject* child) {
  if (!child) return nullptr;
  plat::SceneObject* o = child;
  while (o->parent() && o->parent()->name() != "WarmUpRoot") o = o->parent();
  return o;
}

void SetChildrenActive(plat::SceneObject* root, bool active) {
  if (!Exists(root)) return;
  for (plat::SceneObject* c : root->children()) SetActive(c, active);
}

void Free(plat::SceneObject* obj) {
  if (!Exists(obj)) return;
  // Destruction waits for the end of the frame, so without this the object would stay active until
  // then.
  if (obj->activeSelf()) SetActive(obj, false);
  plat::Destroy(obj);
}

void Free(plat::Component* obj) {
  if (Exists(obj)) plat::Destroy(obj);
}

plat::SceneObject* Find(plat::SceneObject* root, const std::string& childName) {
  return Find(root, [&childName](const std::string& n) { return n == childName; });
}

// The object's active state is not considered, so switched-off objects are found too.
plat::SceneObject* Find(plat::SceneObject* root, const std::function<bool(const std::string& name)>& match) {
  if (!Exists(root)) return nullptr;
  if (match(root->name())) return root;
  for (plat::SceneObject* c : root->children())
    if (plat::SceneObject* f = Find(c, match)) return f;
  return nullptr;
}

void TraverseAll(plat::SceneObject* root, const std::function<void(plat::SceneObject*)>& onTraverse) {
  if (!Exists(root)) return;
  onTraverse(root);
  for (plat::SceneObject* c : root->children()) TraverseAll(c, onTraverse);
}

bool TraverseUntil(plat::SceneObject* root, const std::function<bool(plat::SceneObject*)>& onTraverse) {
  if (!Exists(root)) return false;
  if (onTraverse(root)) return true;
  for (plat::SceneObject* c : root->children())
    if (TraverseUntil(c, onTraverse)) return true;
  return false;
}

// The map is ordered by pointer, not by hierarchy. A tagged root without a parent is stored with a
// null value.
std::map<plat::SceneObject*, plat::SceneObject*> FindAllAniSceneOf(plat::SceneObject* root) {
  std::map<plat::SceneObject*, plat::SceneObject*> out;
  // The lambda returns nothing, so Traverse picks the full walk and does not stop at the first
  // hit.
  Traverse(root, [&out](plat::SceneObject* o) {
    if (o->tag() == "AniScene") out[o] = o->parent();
  });
  return out;
}

plat::Vec3 Infinity() {
  // The largest finite float, not a true infinity: isinf is false for it, though squaring it
  // overflows to infinity.
  float m = std::numeric_limits<float>::max();
  return {m, m, m};
}

// The old length is read before v is overwritten: (3,0,4) with direction (0,0,1) becomes (0,0,5).
// A zero vector stays zero.
void ChangeDir(plat::Vec3& v, plat::Vec3 newDir) { v = newDir * v.Length(); }

void CombineWithAni(plat::SceneObject* scene) {
  InitBehaviour* init = InitBehaviour::instance();
  // Without an InitBehaviour instance the scene is treated as having lightmaps off.
  if (init && init->LightmapOn()) {
    LightmapWrapper::SetupLightmap(scene);
    return;
  }
  plat::SceneObject* combine = Find(scene, "combine");
  plat::StaticBatching::Current().Combine(combine ? combine : scene);
  plat::LightmapSettings::Current().Clear();
}

void Combine(plat::SceneObject* scene) { plat::StaticBatching::Current().Combine(scene); }

void LoadScene(const std::string& name, const std::string& msg) {
  plat::SceneObject* fade = plat::Engine::Current().scene().FindWithTag("FadeScene");
  if (!fade) {
    plat::EngineLog::Error("no object tagged FadeScene to load the scene " + name);
    return;
  }
  // The receiver gets one array value and must read it by position: name first, then msg.
  fade->SendMessage("LoadScene", plat::Value(plat::ValueArray{plat::Value(name), plat::Value(msg)}));
}

void PrintTransform(plat::SceneObject* root) {
  std::string text;
  // Held in a std::function so that the lambda can call itself; a grandchild of root has depth 2
  // and gets four blanks.
  std::function<void(plat::SceneObject*, int)> walk = [&](plat::SceneObject* o, int depth) {
    text.append(static_cast<size_t>(depth) * 2, ' ');
    text += o->name();
    text += '\n';
    for (plat::SceneObject* c : o->children()) walk(c, depth + 1);
  };
  if (Exists(root)) walk(root, 0);
  plat::EngineLog::Info(text);
}

}  // namespace LocalUtils::Utils
