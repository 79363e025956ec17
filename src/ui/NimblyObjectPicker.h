#pragma once
// Turns a tap on a 3D object of a window's scene into the callback registered for that object's
// root. A tap that starts or ends over a widget of the before-3D UI layer (as its camera
// "Before3DUICamera" sees it) belongs to the widget; otherwise the main camera's ray is cast
// against the box colliders of every layer the camera draws. The root of a hit is the object just
// below the 3D-in-window root (or the top of its tree), so a hit on a weapon or a bone reaches the
// model's callback.
#include <cstdint>
#include <functional>
#include <map>
#include <utility>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/media/Camera.h"

namespace plat {
class Engine;
}

class NimblyObjectPicker : public plat::Component {
 public:
  static constexpr const char* kBeforeUICameraName = "Before3DUICamera";
  static constexpr const char* kBeforeUILayer = "BeforeUILayer";
  using Callback = std::function<void(plat::SceneObject*)>;

  // The 3D-in-window root, set by the object that owns it; kept by the engine (cleared with it).
  struct Root3D {
    explicit Root3D(plat::Engine&) {}
    static Root3D& Current();
    plat::LiveRef<plat::SceneObject> transform;
  };

  // ---- fields, in order ----
  plat::LiveRef<plat::Camera> mainCam;
  plat::LiveRef<plat::Camera> beforeUICamera;
  // Root objects by instance id, with their callbacks.
  std::map<uint64_t, std::pair<plat::LiveRef<plat::SceneObject>, Callback>> listener;
  bool isMouseDown = false;

  // The picker on owner (added when there is none) with its main camera.
  static NimblyObjectPicker* NimblyCreate(plat::SceneObject* owner, plat::Camera* mainCam);
  // Registers or replaces the callback of the root object tag.
  void NimblyListen(plat::SceneObject* tag, Callback callback);
  void NimblyRemove(plat::SceneObject* tag);
  plat::SceneObject* NimblyRoot3D() const;
  // The first object from child upwards whose parent is none or the 3D-in-window root.
  plat::SceneObject* NimblyFindRoot(plat::SceneObject* child) const;

  // Finds the before-UI camera by its object's name.
  void SetUp() override;
  void EveryFrame() override;

 private:
  // Whether the pointer lies over a hit area of the before-UI layer.
  bool OverBeforeUI(plat::Vec2 screen) const;
  // The object that the main camera's ray meets first, or null.
  plat::SceneObject* Pick(plat::Vec2 screen) const;
};
