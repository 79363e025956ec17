/*
 * Follows the pointer through a press and a release and calls the listener of the 3D object's root
 * under the release. EveryFrame drives it: a press sets isMouseDown if it meets an object and no
 * widget, and a release with that flag set is resolved through Pick, NimblyFindRoot and the
 * listener map. The map is keyed by instance id, so a callback fires if it was registered on the
 * very object that NimblyFindRoot returns.
 */
#include "ui/NimblyObjectPicker.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Scene.h"
#include "platform/physics/Physics.h"
#include "platform/widgets/UiSystem.h"

NimblyObjectPicker::Root3D& NimblyObjectPicker::Root3D::Current() {
  return plat::Engine::Current().Service<Root3D>();
}

NimblyObjectPicker* NimblyObjectPicker::NimblyCreate(plat::SceneObject* owner, plat::Camera* mainCam) {
  if (!owner) return nullptr;
  auto* p = owner->GetOrAddComponent<NimblyObjectPicker>();
  p->mainCam = mainCam;
  return p;
}

void NimblyObjectPicker::NimblyListen(plat::SceneObject* tag, Callback callback) {
  if (!tag) return;
  listener[tag->instanceId()] = {plat::LiveRef<plat::SceneObject>(tag), std::move(callback)};
}

void NimblyObjectPicker::NimblyRemove(plat::SceneObject* tag) {
  if (tag) listener.erase(tag->instanceId());
}

plat::SceneObject* NimblyObjectPicker::NimblyRoot3D() const { return Root3D::Current().transform.get(); }

// For a bone under a model under the 3D root, the bone's parent is the model, so the walk goes up
// one step and returns the model. Without a 3D root it runs to the top of the tree.
plat::SceneObject* NimblyObjectPicker::NimblyFindRoot(plat::SceneObject* child) const {
  plat::SceneObject* root3d = NimblyRoot3D();
  for (plat::SceneObject* o = child; o; o = o->parent())
    if (!o->parent() || o->parent() == root3d) return o;
  return nullptr;
}

// If no such object exists the camera stays empty, and OverBeforeUI then reports false, so no
// widget blocks a tap.
void NimblyObjectPicker::SetUp() {
  if (plat::SceneObject* o = plat::Engine::Current().scene().FindObject(kBeforeUICameraName))
    beforeUICamera = o->GetComponent<plat::Camera>();
}

bool NimblyObjectPicker::OverBeforeUI(plat::Vec2 screen) const {
  const plat::Camera* cam = beforeUICamera.get();
  if (!cam) return false;
  return plat::ui::UiSystem::Get().RaycastThrough(*cam, plat::Layers::GetMask({kBeforeUILayer}), screen).has_value();
}

plat::SceneObject* NimblyObjectPicker::Pick(plat::Vec2 screen) const {
  const plat::Camera* cam = mainCam.get();
  if (!cam) return nullptr;
  auto hit = plat::Physics::Raycast(cam->ScreenPointToRay(screen), plat::Physics::kInfinity, cam->cullingMask);
  return hit ? hit->collider->sceneObject() : nullptr;
}

void NimblyObjectPicker::EveryFrame() {
  const plat::InputState& in = plat::InputState::Current();
  bool down = in.GetMouseButtonDown(0), up = in.GetMouseButtonUp(0);
  plat::Vec2 at = in.mousePosition();
  // Touch is read when the mouse reports no edge this frame, and then just the first finger
  // counts.
  if (!down && !up && in.touchCount() > 0) {
    const plat::Touch t = in.GetTouch(0);
    down = t.phase == plat::TouchPhase::Began;
    up = t.phase == plat::TouchPhase::Ended;
    at = t.position;
  }
  if (down) {
    // A press over a widget forgets an earlier press on a model that was released over a widget,
    // so that a tap starting over a widget never reaches a model.
    isMouseDown = !OverBeforeUI(at) && Pick(at) != nullptr;
    return;
  }
  if (!up || !isMouseDown) return;
  // isMouseDown stays set on this path; the next press assigns it anew.
  if (OverBeforeUI(at)) return;
  if (plat::SceneObject* hit = Pick(at)) {
    plat::SceneObject* root = NimblyFindRoot(hit);
    auto it = root ? listener.find(root->instanceId()) : listener.end();
    // An entry whose object reference has become empty is skipped, even though its id is still in
    // the map.
    if (it != listener.end() && it->second.first) {
      Callback cb = it->second.second;  // the callback may change the listeners
      if (cb) cb(root);
    }
  }
  isMouseDown = false;
}
