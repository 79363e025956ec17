/*
 * Works out the rectangle a panel shows, in the panel's own space, and answers visibility, size
 * and constraining questions from it. Points and quads from the world are brought into that space
 * before they are compared, and offsets found there are turned back into the target's parent space
 * before it is moved. The region is computed afresh on each call, so a change to the clip offset
 * or the transform counts at once.
 */
#include "platform/widgets/Panel.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/CameraMath.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/UiSystem.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

namespace {
constexpr float kTouch = 1e-3f;
}

Vec4 Panel::finalClipRegion() const {
  if (clipping != Clipping::None)
    return {baseClipRegion.x + clipOffset.x, baseClipRegion.y + clipOffset.y, baseClipRegion.z, baseClipRegion.w};
  // The screen, as the UI camera that sees this panel's layer shows it.
  const SceneObject* o = sceneObject();
  Screen& s = Screen::Current();
  float sw = static_cast<float>(s.width()), sh = static_cast<float>(s.height());
  if (!o) return {0, 0, sw, sh};
  Mat4 toLocal = o->worldToLocal();
  if (EventCamera* ec = UiSystem::Get().CameraFor(o->layer()))
    if (Camera* cam = ec->camera()) {
      // Two opposite screen corners, taken into panel space, give the centre as their mean and the
      // size as their distance. The absolute value keeps the size positive when the panel is
      // mirrored.
      Vec3 a = toLocal.MultiplyPoint3x4(ScreenToWorldPoint(*cam, {0, 0, 0}));
      Vec3 b = toLocal.MultiplyPoint3x4(ScreenToWorldPoint(*cam, {sw, sh, 0}));
      return {(a.x + b.x) * 0.5f, (a.y + b.y) * 0.5f, std::fabs(b.x - a.x), std::fabs(b.y - a.y)};
    }
  // Without a camera the screen size is divided by the panel's scale: a screen 1000 wide at scale
  // 2 is 500 panel units. A zero scale keeps the plain screen size.
  Vec3 scale = o->lossyScale();
  return {0, 0, scale.x != 0 ? sw / std::fabs(scale.x) : sw, scale.y != 0 ? sh / std::fabs(scale.y) : sh};
}

Vec2 Panel::GetViewSize() const {
  Vec4 r = finalClipRegion();
  return {r.z, r.w};
}

Corners Panel::worldCorners() const {
  Vec4 r = finalClipRegion();
  float x0 = r.x - r.z * 0.5f, x1 = r.x + r.z * 0.5f, y0 = r.y - r.w * 0.5f, y1 = r.y + r.w * 0.5f;
  Corners c{Vec3{x0, y0, 0}, Vec3{x0, y1, 0}, Vec3{x1, y1, 0}, Vec3{x1, y0, 0}};
  if (const SceneObject* o = sceneObject()) {
    Mat4 m = o->localToWorld();
    for (auto& p : c) p = m.MultiplyPoint3x4(p);
  }
  return c;
}

bool Panel::IsVisible(Vec3 worldPoint) const {
  if (!hasClipping() || !sceneObject()) return true;
  Vec3 p = sceneObject()->InverseTransformPoint(worldPoint);
  Vec4 r = finalClipRegion();
  return p.x >= r.x - r.z * 0.5f && p.x <= r.x + r.z * 0.5f && p.y >= r.y - r.w * 0.5f && p.y <= r.y + r.w * 0.5f;
}

// Compares the quad's axis-aligned box in panel space with the region, whatever the clipping mode.
// With the right edge at 150, a quad starting at exactly 150 is out, since it must start below
// 149.999.
bool Panel::IsVisible(const Corners& wc) const {
  if (!sceneObject()) return true;
  Mat4 toLocal = sceneObject()->worldToLocal();
  Bounds b;
  for (auto& p : wc) b.Encapsulate(toLocal.MultiplyPoint3x4(p));
  Vec4 r = finalClipRegion();
  float left = r.x - r.z * 0.5f, right = r.x + r.z * 0.5f, bottom = r.y - r.w * 0.5f, top = r.y + r.w * 0.5f;
  return b.max.x > left + kTouch && b.min.x < right - kTouch && b.max.y > bottom + kTouch && b.min.y < top - kTouch;
}

bool Panel::IsVisible(const Widget& w) const { return IsVisible(w.worldCorners()); }

float Panel::finalAlpha() const {
  Panel* p = parentPanel();
  return alpha * (p ? p->finalAlpha() : 1.0f);
}

Panel* Panel::parentPanel() const {
  const SceneObject* o = sceneObject();
  // The search starts at the parent, so a panel never finds itself and finalAlpha's recursion ends
  // at the topmost panel.
  for (SceneObject* a = o ? o->parent() : nullptr; a; a = a->parent())
    if (auto* p = a->GetComponent<Panel>()) return p;
  return nullptr;
}

Vec2 Panel::CalculateConstrainOffset(Vec2 min, Vec2 max) const {
  Vec4 r = finalClipRegion();
  return {ConstrainOffset1D(min.x, max.x, r.x - r.z * 0.5f, r.x + r.z * 0.5f),
          ConstrainOffset1D(min.y, max.y, r.y - r.w * 0.5f, r.y + r.w * 0.5f)};
}

bool Panel::ConstrainTargetToBounds(SceneObject* target) {
  if (!target || !sceneObject()) return false;
  Bounds b = CalculateRelativeWidgetBounds(sceneObject(), target);
  if (!b.valid) return false;
  Vec2 off = CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  if (std::fabs(off.x) < kTouch && std::fabs(off.y) < kTouch) return false;
  // The offset is a direction, so it goes through MultiplyVector, which leaves out translation:
  // panel space to world, then world to the space of the target's local position.
  Vec3 world = sceneObject()->localToWorld().MultiplyVector({off.x, off.y, 0});
  SceneObject* parent = target->parent();
  Vec3 local = parent ? parent->worldToLocal().MultiplyVector(world) : world;
  target->SetLocalPosition(target->localPosition() + local);
  return true;
}

}  // namespace plat::ui
