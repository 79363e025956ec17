#pragma once
// The widget toolkit's engine-wide state: the event cameras, hit testing, the routing of pointer
// and key input to widgets (run in the frame driver's input slot), the selected and hovered
// objects, and the atlases, textures and fonts widgets share. One per engine (Engine::Service).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/media/Components.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Assets.h"
#include "platform/widgets/Events.h"

namespace plat {
class Engine;
class SceneObject;
}  // namespace plat

namespace plat::ui {

class EventCamera;

class UiSystem {
 public:
  explicit UiSystem(Engine& engine);
  ~UiSystem();
  UiSystem(const UiSystem&) = delete;
  UiSystem& operator=(const UiSystem&) = delete;
  // The toolkit state of the live engine, made on first use.
  static UiSystem& Get();
  // The same without making it; null when nothing used the toolkit yet.
  static UiSystem* Find();

  // --- cameras ---
  void AddCamera(EventCamera* c);
  void RemoveCamera(EventCamera* c);
  // Enabled event cameras with a camera, the highest depth first (equal depths: the earlier first).
  std::vector<EventCamera*> cameras() const;
  // The first of them whose event mask holds the layer.
  EventCamera* CameraFor(int layer) const;

  // --- hit testing ---
  struct Hit {
    SceneObject* object = nullptr;
    BoxCollider* collider = nullptr;
    EventCamera* camera = nullptr;
    Vec3 point;          // where the pointer's ray meets the hit area, in the world
    float distance = 0;  // along the ray
    int panelDepth = 0;  // depth of the nearest panel at or above the hit object
    int widgetDepth = 0; // depth of the widget on the object, else the lowest below it, else 0
  };
  // The hit area under a screen point: of the first camera (by depth) that hits any, the enabled box
  // collider on an active object of its event layers with the highest panel depth, then widget
  // depth, then the nearest, then the one later in the scene. A point outside the clip region of a
  // clipping panel above a hit area misses that area.
  std::optional<Hit> Raycast(Vec2 screen) const;
  // Every hit of that camera, best first (for diagnostics and tests).
  std::vector<Hit> RaycastAll(Vec2 screen) const;
  // The best hit through one camera against the hit areas on the layers of `mask`, whether or not
  // the camera takes events (a press tested against one UI layer before the 3D scene).
  std::optional<Hit> RaycastThrough(const Camera& camera, int mask, Vec2 screen) const;

  // --- events ---
  // The event being delivered: the pointer's screen position and movement, and its camera.
  struct EventContext {
    Vec2 position;
    Vec2 delta;
    int pointerId = -1;  // -1 the mouse, else the touch's finger id
    EventCamera* camera = nullptr;
  };
  const EventContext& current() const { return current_; }
  SceneObject* selectedObject() const { return selected_.get(); }
  // Moves the selection (OnUiSelect false to the old object, true to the new); null clears it.
  void SetSelected(SceneObject* obj);
  SceneObject* hoveredObject() const { return hovered_.get(); }
  // The object of the last click delivered (diagnostics and tests).
  SceneObject* lastClicked() const { return lastClicked_.get(); }
  uint64_t clickCount() const { return clicks_; }
  // Calls fn on every active and enabled event handler of target, in component order.
  static void Deliver(SceneObject* target, const std::function<void(EventHandler&)>& fn);

  // Pixels a press must move before it becomes a drag; seconds between the clicks of a double click.
  float dragThreshold = 5;
  float doubleClickTime = 0.25f;

  // Routes this frame's input (plat::InputState) to widgets. The frame driver's input slot runs it.
  void ProcessInput();

  // --- shared assets ---
  AssetHooks assets;
  // The atlas of that name: known, or loaded through the hook, or else a stand-in without sprites
  // that a later RegisterAtlas fills in place.
  std::shared_ptr<Atlas> GetAtlas(const std::string& name);
  void RegisterAtlas(const std::shared_ptr<Atlas>& atlas);
  // The texture of that name, known or loaded through the hook; null when there is none.
  std::shared_ptr<TextureInfo> GetTexture(const std::string& name);
  void RegisterTexture(const std::shared_ptr<TextureInfo>& texture);
  // The font of that name, shared by every label that uses it (made on first use).
  std::shared_ptr<Font> GetFont(const std::string& name);
  std::vector<std::shared_ptr<Font>> fonts() const;

 private:
  struct Pointer {
    int id = -1;
    bool down = false;
    bool dragStarted = false;
    Vec2 pos, total;
    LiveRef<SceneObject> pressed;
    LiveRef<EventCamera> camera;
  };
  void PointerDown(Pointer& p, Vec2 pos);
  void PointerMove(Pointer& p, Vec2 pos);
  void PointerUp(Pointer& p, Vec2 pos);
  void UpdateHover(Vec2 pos);
  void SetContext(const Pointer& p, Vec2 delta);
  Pointer& TouchPointer(int fingerId);
  std::vector<Hit> HitsOf(const Camera& cam, int mask, EventCamera* ec, Vec2 screen, bool firstOnly) const;

  Engine& engine_;
  uint64_t hook_ = 0;
  std::vector<LiveRef<EventCamera>> cameras_;
  Pointer mouse_;
  Vec2 lastMouse_;
  std::vector<Pointer> touches_;
  LiveRef<SceneObject> selected_, hovered_, lastClicked_, lastClickObject_;
  double lastClickTime_ = -1e9;
  uint64_t clicks_ = 0;
  EventContext current_;
  std::optional<Hit> upHit_;  // the hit test of the mouse's last release, while it is fresh
  bool upHitKnown_ = false;
  std::map<std::string, std::shared_ptr<Atlas>> atlases_;
  std::map<std::string, std::shared_ptr<TextureInfo>> textures_;
  std::map<std::string, std::shared_ptr<Font>> fonts_;
};

}  // namespace plat::ui
