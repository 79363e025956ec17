/*
 * Computes a widget's rectangle from its size and pivot, carries it into world space through the
 * object's matrix, and gathers the bounds of whole subtrees from those world corners. Nothing is
 * cached: corners, panel and alpha are worked out afresh on each call, so they follow moves and
 * reparenting without any notification.
 */
#include "platform/widgets/Widget.h"

#include "platform/widgets/Panel.h"

namespace plat::ui {

// Clamping comes before the comparison, so asking for -5 on a width already 0 counts as no change
// and the hook stays silent.
void Widget::SetDimensions(int w, int h) {
  w = w < 0 ? 0 : w;
  h = h < 0 ? 0 : h;
  if (w == width_ && h == height_) return;
  width_ = w;
  height_ = h;
  OnDimensionsChanged();
}

void Widget::SetPivot(Pivot p) {
  if (p == pivot_) return;
  pivot_ = p;
  OnDimensionsChanged();
}

float Widget::finalAlpha() const {
  Panel* p = panel();
  return color.a * (p ? p->finalAlpha() : 1.0f);
}

Panel* Widget::panel() const {
  for (SceneObject* o = sceneObject(); o; o = o->parent())
    if (auto* p = o->GetComponent<Panel>()) return p;
  return nullptr;
}

// Corners run bottom-left, top-left, top-right, bottom-right with y upward; the centre methods
// rely on 0 and 2 being opposite. Offset (0.5, 0.5) at 100 by 40 gives x -50 to 50, y -20 to 20.
Corners Widget::localCorners() const {
  Vec2 po = pivotOffset();
  float x0 = -po.x * static_cast<float>(width_);
  float y0 = -po.y * static_cast<float>(height_);
  float x1 = x0 + static_cast<float>(width_);
  float y1 = y0 + static_cast<float>(height_);
  return {Vec3{x0, y0, 0}, Vec3{x0, y1, 0}, Vec3{x1, y1, 0}, Vec3{x1, y0, 0}};
}

Corners Widget::worldCorners() const {
  Corners c = localCorners();
  if (!sceneObject()) return c;
  Mat4 m = sceneObject()->localToWorld();
  for (auto& p : c) p = m.MultiplyPoint3x4(p);
  return c;
}

Vec3 Widget::localCenter() const {
  Corners c = localCorners();
  return (c[0] + c[2]) * 0.5f;
}

Vec3 Widget::worldCenter() const {
  Corners c = worldCorners();
  return (c[0] + c[2]) * 0.5f;
}

namespace {
void CollectBounds(SceneObject* o, const Mat4& toRelative, bool considerInactive, Bounds& b) {
  // An inactive object ends the walk for its whole subtree, whereas a disabled widget is skipped
  // alone and its children still count.
  if (!considerInactive && !o->activeInHierarchy()) return;
  for (auto& c : o->components()) {
    if (c->destroyPending()) continue;
    auto* w = dynamic_cast<Widget*>(c.get());
    if (!w || (!considerInactive && !w->enabled())) continue;
    Corners wc = w->worldCorners();
    for (auto& p : wc) b.Encapsulate(toRelative.MultiplyPoint3x4(p));
  }
  for (size_t i = 0; i < o->childCount(); ++i) CollectBounds(o->GetChild(i), toRelative, considerInactive, b);
}
}  // namespace

Bounds CalculateRelativeWidgetBounds(const SceneObject* relativeTo, SceneObject* content, bool considerInactive) {
  Bounds b;
  if (!content) return b;
  Mat4 toRelative = relativeTo ? relativeTo->worldToLocal() : Mat4::Identity();
  CollectBounds(content, toRelative, considerInactive, b);
  return b;
}

}  // namespace plat::ui
