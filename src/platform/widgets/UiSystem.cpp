/*
 * Turns mouse, touch and key state into widget events, and keeps atlases, textures and fonts by
 * name. The frame driver's input hook runs ProcessInput, which feeds each pointer through down,
 * move and up. These find their target by casting a ray through the event cameras, highest depth
 * first, against box colliders, and Deliver passes the event to the handlers on the object hit.
 * Handlers may destroy objects or change the selection, so targets are held as LiveRef and looked
 * up again between deliveries.
 */
#include "platform/widgets/UiSystem.h"

#include <algorithm>
#include <cmath>
#include <typeinfo>

#include "platform/engine/Engine.h"
#include "platform/engine/Input.h"
#include "platform/engine/Layers.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/CameraMath.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

UiSystem::UiSystem(Engine& engine) : engine_(engine) {
  hook_ = engine_.driver().AddHook(FrameDriver::Slot::Input, "ui.input", [this] { ProcessInput(); });
}

// The hook captures this, so it must not outlive the system.
UiSystem::~UiSystem() { engine_.driver().RemoveHook(hook_); }

UiSystem& UiSystem::Get() { return Engine::Current().Service<UiSystem>(); }

UiSystem* UiSystem::Find() { return Engine::Exists() ? Engine::Current().FindService<UiSystem>() : nullptr; }

// ------------------------------------------------------------------ cameras

void UiSystem::AddCamera(EventCamera* c) {
  for (auto& r : cameras_)
    if (r.get() == c) return;
  cameras_.push_back(LiveRef<EventCamera>(c));
}

void UiSystem::RemoveCamera(EventCamera* c) {
  // Sweeps out references to cameras that no longer exist along with the given one.
  cameras_.erase(std::remove_if(cameras_.begin(), cameras_.end(),
                                [&](const LiveRef<EventCamera>& r) { return !r || r.get() == c; }),
                 cameras_.end());
}

std::vector<EventCamera*> UiSystem::cameras() const {
  std::vector<EventCamera*> out;
  for (auto& r : cameras_)
    if (EventCamera* c = r.get())
      if (c->isActiveAndEnabled() && !c->destroyPending() && c->camera()) out.push_back(c);
  // The sort is stable, so cameras of equal depth keep the order in which they were added.
  std::stable_sort(out.begin(), out.end(),
                   [](EventCamera* a, EventCamera* b) { return a->camera()->depth > b->camera()->depth; });
  return out;
}

EventCamera* UiSystem::CameraFor(int layer) const {
  for (EventCamera* c : cameras())
    if (Layers::InMask(layer, c->effectiveMask())) return c;
  return nullptr;
}

// ------------------------------------------------------------------ hit testing

namespace {

struct Candidate {
  UiSystem::Hit hit;
  // Place in the walk over the scene, used to settle ties in the final sort.
  size_t order;
};

// Walks an object tree once and appends a candidate for each box the ray meets. It holds out by
// reference, so the caller's vector must outlive it, and order runs on across all the roots
// visited.
struct Caster {
  Ray ray;
  int mask;
  float nearClip, farClip;
  std::vector<Candidate>& out;
  size_t order = 0;
  // Initialized from ray, which works because ray is declared before it.
  bool straight_ = std::fabs(ray.direction.x) < 1e-7f && std::fabs(ray.direction.y) < 1e-7f;
  // Component types seen not to be box colliders, so that each costs one comparison after that.
  const std::type_info* notBox_[8] = {};
  int notBoxCount_ = 0;

  bool IsBox(const Component& c) { return IsBox(typeid(c)); }
  bool IsBox(const std::type_info& t) {
    // Comparing addresses is the cheap path. The full comparison further down is still needed, as
    // one type may have more than one type_info object.
    if (&t == &typeid(BoxCollider)) return true;
    for (int i = 0; i < notBoxCount_; ++i)
      if (notBox_[i] == &t) return false;
    if (t == typeid(BoxCollider)) return true;
    // Once eight types are noted, further ones are still told apart correctly, just by the slower
    // comparison.
    if (notBoxCount_ < 8) notBox_[notBoxCount_++] = &t;
    return false;
  }

  // An inactive object cuts off its whole subtree, whereas a layer outside the mask only skips the
  // object's own boxes: its children are still visited, as they may be on other layers.
  void Visit(SceneObject* o, const Mat4& parentWorld) {
    if (!o->activeInHierarchy() || o->destroyPending()) return;
    // Hit areas are the engine's box colliders (the exact type: a cheap test, as every object of
    // the UI layers is visited for every hit test).
    BoxCollider* first = nullptr;
    bool more = false;
    if (Layers::InMask(o->layer(), mask)) {
      for (auto& c : o->components()) {
        if (!IsBox(*c)) continue;
        auto* box = static_cast<BoxCollider*>(c.get());
        if (!box->isActiveAndEnabled() || box->destroyPending()) continue;
        // Remembers the first usable box and whether there are others, so the second pass over the
        // components runs only for objects with several.
        if (first) more = true; else first = box;
      }
    }
    size_t n = o->childCount();
    // A leaf without a box needs no world matrix, which saves the costliest step for such objects.
    if (!first && n == 0) return;
    Mat4 world = Compose(parentWorld, o);
    if (first) {
      Test(o, first, world);
      if (more)
        for (auto& c : o->components())
          if (c.get() != first && IsBox(*c)) {
            auto* box = static_cast<BoxCollider*>(c.get());
            if (box->isActiveAndEnabled() && !box->destroyPending()) Test(o, box, world);
          }
    }
    for (size_t i = 0; i < n; ++i) Visit(o->GetChild(i), world);
  }

  // parent x local, with a short way for the usual unrotated widget.
  static Mat4 Compose(const Mat4& parent, const SceneObject* o) {
    // With x, y and z at zero a unit quaternion is no rotation, so the product reduces to scaling
    // the parent's columns and moving its origin.
    Quat r = o->localRotation();
    if (!(r.x == 0 && r.y == 0 && r.z == 0)) return parent * Mat4::TRS(o->localPosition(), r, o->localScale());
    Vec3 t = o->localPosition(), sc = o->localScale();
    Mat4 m = parent;
    // The matrix is stored by columns: entries 0, 4 and 8 begin the axes and 12 the translation.
    // The translation uses the parent's unscaled columns, as an object's own scale does not affect
    // its position.
    for (int row = 0; row < 4; ++row) {
      float c0 = parent.m[row], c1 = parent.m[4 + row], c2 = parent.m[8 + row];
      m.m[12 + row] = c0 * t.x + c1 * t.y + c2 * t.z + parent.m[12 + row];
      m.m[row] = c0 * sc.x;
      m.m[4 + row] = c1 * sc.y;
      m.m[8 + row] = c2 * sc.z;
    }
    return m;
  }

  // The ray against the box's face through its centre, in the world: the face spans centre +- U
  // and centre +- V.
  void Test(SceneObject* o, BoxCollider* box, const Mat4& world) {
    const float* m = world.m;
    Vec3 c = box->center;
    Vec3 p0{m[0] * c.x + m[4] * c.y + m[8] * c.z + m[12], m[1] * c.x + m[5] * c.y + m[9] * c.z + m[13],
            m[2] * c.x + m[6] * c.y + m[10] * c.z + m[14]};
    // Half sizes, so u and v reach from the centre to the edges: a 100 by 40 box at scale 1 gives
    // u = (50, 0, 0) and v = (0, 20, 0).
    float hx = box->size.x * 0.5f, hy = box->size.y * 0.5f;
    Vec3 u{m[0] * hx, m[1] * hx, m[2] * hx};
    Vec3 v{m[4] * hy, m[5] * hy, m[6] * hy};
    // A ray straight along z (a UI camera) meets any plane at its own x and y: most boxes are
    // told apart by their extent there.
    if (straight_) {
      // The sums give the half extent of the face along world x and y, also when it is rotated.
      // The small margin keeps rounding from rejecting an edge hit that the exact test below would
      // accept.
      float ex = std::fabs(u.x) + std::fabs(v.x) + 1e-3f, ey = std::fabs(u.y) + std::fabs(v.y) + 1e-3f;
      if (std::fabs(ray.origin.x - p0.x) > ex || std::fabs(ray.origin.y - p0.y) > ey) return;
    }
    Vec3 n = Vec3::Cross(u, v);
    float denom = Vec3::Dot(ray.direction, n);
    // Zero when the ray runs parallel to the face, or when the box has no width or height and so
    // no normal.
    if (std::fabs(denom) < 1e-12f) return;
    float t = Vec3::Dot(p0 - ray.origin, n) / denom;
    if (t < nearClip || t > farClip) return;
    Vec3 hit = ray.origin + ray.direction * t;
    Vec3 d = hit - p0;
    // Solves d = a*u + b*v by a two by two system, which also holds when u and v are not
    // perpendicular. With u = (50, 0, 0), v = (0, 20, 0) and d = (25, -10, 0), a is 0.5 and b is
    // -0.5; the point is inside while both lie within -1 and 1.
    float uu = Vec3::Dot(u, u), uv = Vec3::Dot(u, v), vv = Vec3::Dot(v, v);
    float du = Vec3::Dot(d, u), dv = Vec3::Dot(d, v);
    float det = uu * vv - uv * uv;
    if (det <= 0) return;
    float a = (du * vv - dv * uv) / det;
    float b = (dv * uu - du * uv) / det;
    if (std::fabs(a) > 1.0f + 1e-5f || std::fabs(b) > 1.0f + 1e-5f) return;
    UiSystem::Hit h;
    h.object = o;
    h.collider = box;
    h.point = hit;
    h.distance = t;
    out.push_back({h, order++});
  }
};

// The object's own panel and those of all its ancestors must show the point, so nested clip
// regions work as their intersection.
bool InsideClipping(SceneObject* o, Vec3 worldPoint) {
  for (SceneObject* a = o; a; a = a->parent())
    if (auto* p = a->GetComponent<Panel>())
      if (p->hasClipping() && !p->IsVisible(worldPoint)) return false;
  return true;
}

// The result means something only when found is true, as 0 is also a valid depth. Disabled widgets
// do not count, but their children do.
int LowestWidgetDepthBelow(SceneObject* o, bool& found) {
  int best = 0;
  for (size_t i = 0; i < o->childCount(); ++i) {
    SceneObject* ch = o->GetChild(i);
    if (!ch->activeInHierarchy()) continue;
    for (auto& c : ch->components())
      if (auto* w = dynamic_cast<Widget*>(c.get()); w && w->enabled()) {
        if (!found || w->depth < best) best = w->depth;
        found = true;
      }
    // Each subtree gets a flag of its own, so that the 0 from a branch without widgets is not
    // mistaken for a depth.
    bool f = false;
    int d = LowestWidgetDepthBelow(ch, f);
    if (f && (!found || d < best)) {
      best = d;
      found = true;
    }
  }
  return best;
}

// Takes the depth of the nearest panel, upward from the object itself. A collider without a widget
// of its own ranks by the lowest widget below it: children at depths 3 and 5 give 3.
void FillDepths(UiSystem::Hit& h) {
  for (SceneObject* a = h.object; a; a = a->parent())
    if (auto* p = a->GetComponent<Panel>()) {
      h.panelDepth = p->depth;
      break;
    }
  if (auto* w = h.object->GetComponent<Widget>()) {
    h.widgetDepth = w->depth;
    return;
  }
  bool found = false;
  int d = LowestWidgetDepthBelow(h.object, found);
  h.widgetDepth = found ? d : 0;
}

}  // namespace

// Shared by all the raycasts. A point off the screen hits nothing, though the borders themselves
// count as inside. Clipping is tested before the depths are filled in, so hidden hits cost no
// further walk.
std::vector<UiSystem::Hit> UiSystem::HitsOf(const Camera& cam, int mask, EventCamera* ec, Vec2 screen,
                                            bool firstOnly) const {
  std::vector<Hit> result;
  Screen& s = Screen::Current();
  if (screen.x < 0 || screen.y < 0 || screen.x > static_cast<float>(s.width()) || screen.y > static_cast<float>(s.height()))
    return result;
  std::vector<Candidate> found;
  Caster caster{ScreenPointToRay(cam, screen), mask, cam.nearClipPlane, cam.farClipPlane, found};
  for (SceneObject* r : engine_.scene().roots()) caster.Visit(r, Mat4::Identity());
  std::vector<Candidate> kept;
  for (auto& c : found) {
    if (!InsideClipping(c.hit.object, c.hit.point)) continue;
    c.hit.camera = ec;
    FillDepths(c.hit);
    kept.push_back(c);
  }
  // Panel depth counts first, then widget depth, then nearness to the camera; only nearly equal
  // distances fall through to the walk order. There the later object wins, so a child beats its
  // parent when all else is equal.
  std::sort(kept.begin(), kept.end(), [](const Candidate& a, const Candidate& b) {
    if (a.hit.panelDepth != b.hit.panelDepth) return a.hit.panelDepth > b.hit.panelDepth;
    if (a.hit.widgetDepth != b.hit.widgetDepth) return a.hit.widgetDepth > b.hit.widgetDepth;
    if (std::fabs(a.hit.distance - b.hit.distance) > 1e-4f) return a.hit.distance < b.hit.distance;
    return a.order > b.order;
  });
  if (firstOnly && kept.size() > 1) kept.resize(1);
  for (auto& c : kept) result.push_back(c.hit);
  return result;
}

std::optional<UiSystem::Hit> UiSystem::Raycast(Vec2 screen) const {
  for (EventCamera* c : cameras()) {
    auto hits = HitsOf(*c->camera(), c->effectiveMask(), c, screen, true);
    if (!hits.empty()) return hits.front();
  }
  return std::nullopt;
}

// Returns the hits of the first camera that has some, not those of all cameras: a hit in an upper
// view hides the views below it.
std::vector<UiSystem::Hit> UiSystem::RaycastAll(Vec2 screen) const {
  for (EventCamera* c : cameras()) {
    auto hits = HitsOf(*c->camera(), c->effectiveMask(), c, screen, false);
    if (!hits.empty()) return hits;
  }
  return {};
}

// Uses the given camera and mask without consulting the registered cameras. The hit's event camera
// is null when the object has none.
std::optional<UiSystem::Hit> UiSystem::RaycastThrough(const Camera& camera, int mask, Vec2 screen) const {
  EventCamera* ec = camera.GetComponent<EventCamera>();
  auto hits = HitsOf(camera, mask, ec, screen, true);
  if (hits.empty()) return std::nullopt;
  return hits.front();
}

// ------------------------------------------------------------------ events

void UiSystem::Deliver(SceneObject* target, const std::function<void(EventHandler&)>& fn) {
  if (!target || !target->alive()) return;
  // A handler may add or remove components, so the loop runs over a copy of the list, and each
  // entry is checked again just before its call.
  std::vector<LiveRef<Component>> list;
  for (auto& c : target->components()) list.emplace_back(c.get());
  for (auto& ref : list) {
    Component* c = ref.get();
    if (!c || !c->isActiveAndEnabled() || c->destroyPending()) continue;
    if (auto* h = dynamic_cast<EventHandler*>(c)) GuardedCall("widget event", [&] { fn(*h); });
  }
}

void UiSystem::SetSelected(SceneObject* obj) {
  if (selected_.get() == obj) return;
  LiveRef<SceneObject> old = selected_;
  // Changed before the events go out, so handlers already see the new selection. The deselect
  // handler may select something else; the test before the second event then leaves out the
  // outdated select.
  selected_ = obj;
  if (old) Deliver(old.get(), [](EventHandler& h) { h.OnUiSelect(false); });
  if (obj && selected_.get() == obj) Deliver(obj, [](EventHandler& h) { h.OnUiSelect(true); });
}

void UiSystem::SetContext(const Pointer& p, Vec2 delta) {
  current_.position = p.pos;
  current_.delta = delta;
  current_.pointerId = p.id;
  current_.camera = p.camera.get();
}

void UiSystem::PointerDown(Pointer& p, Vec2 pos) {
  p.down = true;
  p.dragStarted = false;
  p.pos = pos;
  p.total = {};
  auto hit = Raycast(pos);
  p.pressed = hit ? hit->object : nullptr;
  auto cams = cameras();
  // A press on empty space still gets a camera, the topmost one, for the event context.
  p.camera = hit ? hit->camera : (cams.empty() ? nullptr : cams.front());
  SetContext(p, {});
  if (SceneObject* o = p.pressed.get()) Deliver(o, [](EventHandler& h) { h.OnUiPress(true); });
  // Looked up again after the press event, which may have destroyed the object; a press on nothing
  // clears the selection.
  SetSelected(p.pressed.get());
}

void UiSystem::PointerMove(Pointer& p, Vec2 pos) {
  Vec2 delta = pos - p.pos;
  if (delta.x == 0 && delta.y == 0) return;
  p.pos = pos;
  p.total += delta;
  SceneObject* o = p.pressed.get();
  if (!o) return;
  if (!p.dragStarted) {
    if (p.total.Length() <= dragThreshold) return;
    p.dragStarted = true;
    // The first drag event carries the whole way since the press, so no movement is lost to the
    // threshold. With a threshold of 10, two moves of 6 along x send nothing and then 12; a
    // following move of 3 sends 3.
    SetContext(p, p.total);
    Deliver(o, [](EventHandler& h) { h.OnUiDragStart(); });
    Vec2 total = p.total;
    Deliver(o, [total](EventHandler& h) { h.OnUiDrag(total); });
    return;
  }
  SetContext(p, delta);
  Deliver(o, [delta](EventHandler& h) { h.OnUiDrag(delta); });
}

void UiSystem::PointerUp(Pointer& p, Vec2 pos) {
  // Applies the last movement first, so a jump at the moment of release can still turn the press
  // into a drag, and then no click follows.
  PointerMove(p, pos);
  p.down = false;
  LiveRef<SceneObject> target = p.pressed;
  // Cleared before the events, with target keeping the object for the rest of the release.
  p.pressed.reset();
  SetContext(p, {});
  SceneObject* o = target.get();
  if (!o) return;
  if (p.dragStarted) Deliver(o, [](EventHandler& h) { h.OnUiDragEnd(); });
  Deliver(o, [](EventHandler& h) { h.OnUiPress(false); });
  if (p.dragStarted || !target) return;
  // A click needs the release over the pressed object. The result is stored so that the mouse's
  // UpdateHover need not cast again.
  auto hit = Raycast(pos);
  upHit_ = hit;
  upHitKnown_ = true;
  if (!hit || hit->object != target.get()) return;
  lastClicked_ = target;
  ++clicks_;
  Deliver(target.get(), [](EventHandler& h) { h.OnUiClick(); });
  double now = engine_.clock().realtimeD();
  if (lastClickObject_ && lastClickObject_.get() == target.get() && now - lastClickTime_ <= doubleClickTime + 1e-6) {
    // Forgetting the object makes a third quick click start a new pair instead of giving a second
    // double click.
    lastClickObject_.reset();
    if (target) Deliver(target.get(), [](EventHandler& h) { h.OnUiDoubleClick(); });
  } else {
    lastClickObject_ = target;
    lastClickTime_ = now;
  }
}

void UiSystem::UpdateHover(Vec2 pos) {
  std::optional<Hit> hit = upHitKnown_ ? upHit_ : Raycast(pos);
  upHitKnown_ = false;
  SceneObject* now = hit ? hit->object : nullptr;
  if (hovered_.get() == now) return;
  LiveRef<SceneObject> old = hovered_;
  hovered_ = now;
  // Works on a copy of the mouse pointer, so the hover camera does not replace the one stored at
  // the press.
  Pointer ctx = mouse_;
  ctx.pos = pos;
  ctx.camera = hit ? hit->camera : nullptr;
  SetContext(ctx, {});
  if (old) Deliver(old.get(), [](EventHandler& h) { h.OnUiHover(false); });
  if (now) Deliver(now, [](EventHandler& h) { h.OnUiHover(true); });
}

UiSystem::Pointer& UiSystem::TouchPointer(int fingerId) {
  for (auto& p : touches_)
    if (p.id == fingerId) return p;
  touches_.push_back(Pointer{});
  touches_.back().id = fingerId;
  return touches_.back();
}

void UiSystem::ProcessInput() {
  InputState& in = engine_.Service<InputState>();
  upHitKnown_ = false;

  // the mouse
  Vec2 pos = in.mousePosition();
  bool moved = pos.x != lastMouse_.x || pos.y != lastMouse_.y;
  // While the button is held the hover stays as it was; it is brought up to date after the
  // release.
  if (moved && !mouse_.down) UpdateHover(pos);
  mouse_.id = -1;
  // Down, move and up are handled in this order, so a press and release within one frame still
  // make a click.
  if (in.GetMouseButtonDown(0) && !mouse_.down) PointerDown(mouse_, pos);
  if (mouse_.down) PointerMove(mouse_, pos);
  if (in.GetMouseButtonUp(0) && mouse_.down) {
    upHitKnown_ = false;
    PointerUp(mouse_, pos);
    UpdateHover(pos);  // from the release's own hit test when it made one
  }
  upHitKnown_ = false;
  lastMouse_ = pos;

  // touches
  for (const Touch& t : in.touches()) {
    Pointer& p = TouchPointer(t.fingerId);
    switch (t.phase) {
      case TouchPhase::Began:
        if (!p.down) PointerDown(p, t.position);
        break;
      case TouchPhase::Moved:
      case TouchPhase::Stationary:
        if (p.down) PointerMove(p, t.position);
        break;
      case TouchPhase::Ended:
      case TouchPhase::Canceled:
        // A touch whose beginning was not handled is pressed first, so that its end can still give
        // a click.
        if (!p.down) PointerDown(p, t.position);
        PointerUp(p, t.position);
        break;
    }
  }
  touches_.erase(std::remove_if(touches_.begin(), touches_.end(), [](const Pointer& p) { return !p.down; }),
                 touches_.end());
  upHitKnown_ = false;

  // keys and text go to the selected object
  if (SceneObject* sel = selected_.get()) {
    if (!in.inputString().empty()) {
      std::string text = in.inputString();
      Deliver(sel, [&text](EventHandler& h) { h.OnUiInput(text); });
    }
    for (KeyCode k : in.keysDown()) {
      // The target is looked up for each key, since a key handler may move or clear the selection.
      if (!selected_) break;
      int code = static_cast<int>(k);
      Deliver(selected_.get(), [code](EventHandler& h) { h.OnUiKey(code); });
    }
  }
}

// ------------------------------------------------------------------ assets

std::shared_ptr<Atlas> UiSystem::GetAtlas(const std::string& name) {
  auto it = atlases_.find(name);
  if (it != atlases_.end()) {
    // An atlas that could not be loaded is tried again on each request and filled in place, so
    // those already holding the pointer get its contents too.
    if (!it->second->loaded() && assets.loadAtlas)
      if (auto a = assets.loadAtlas(name)) it->second->Assign(*a);
    return it->second;
  }
  std::shared_ptr<Atlas> a = assets.loadAtlas ? assets.loadAtlas(name) : nullptr;
  if (!a) {
    a = std::make_shared<Atlas>(name);
    a->SetLoaded(false);
  }
  atlases_[name] = a;
  return a;
}

void UiSystem::RegisterAtlas(const std::shared_ptr<Atlas>& atlas) {
  if (!atlas) return;
  auto it = atlases_.find(atlas->name());
  if (it != atlases_.end() && it->second != atlas) {
    // Copies into the object already handed out instead of replacing it, so existing holders see
    // the new contents.
    it->second->Assign(*atlas);
    it->second->SetLoaded(true);
    return;
  }
  atlases_[atlas->name()] = atlas;
}

std::shared_ptr<TextureInfo> UiSystem::GetTexture(const std::string& name) {
  auto it = textures_.find(name);
  if (it != textures_.end()) return it->second;
  std::shared_ptr<TextureInfo> t = assets.loadTexture ? assets.loadTexture(name) : nullptr;
  // Only found textures are stored; a missing one is looked for again at the next request.
  if (t) textures_[name] = t;
  return t;
}

void UiSystem::RegisterTexture(const std::shared_ptr<TextureInfo>& texture) {
  if (texture) textures_[texture->name] = texture;
}

std::shared_ptr<Font> UiSystem::GetFont(const std::string& name) {
  // Creates an empty entry for a new name, which the next line fills, so later calls share that
  // Font.
  auto& f = fonts_[name];
  if (!f) f = std::make_shared<Font>(name);
  return f;
}

std::vector<std::shared_ptr<Font>> UiSystem::fonts() const {
  std::vector<std::shared_ptr<Font>> out;
  for (auto& [n, f] : fonts_) out.push_back(f);
  return out;
}

}  // namespace plat::ui
