/*
 * Scrolls content by moving the view's own object while shifting its panel's clip offset the other
 * way. DragScroll passes presses and drags to the view; a drag moves the content and records a
 * speed, and after release EveryFrame glides on with that speed, then brings the content back
 * within the region at once or by a spring. Every move goes through MoveRelative, which also
 * refreshes the scroll bars and raises onMove. Bars drive the view through SetDragAmount, and
 * updatingBars_ keeps the two directions from feeding each other.
 */
#include "platform/widgets/ScrollView.h"

#include <cmath>

#include "platform/engine/Engine.h"
#include "platform/widgets/CameraMath.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/UiSystem.h"

namespace plat::ui {

namespace {
constexpr float kFitSlack = 0.01f;       // content this much larger than the region still fits
constexpr float kDampen = 9.0f;          // glide slows by e^-9 per second
constexpr float kMinSpeed = 10.0f;       // units per second below which a glide stops
constexpr float kSpringStrength = 13.0f; // spring closes 1 - e^-13 of the gap per second
constexpr float kSpringSnap = 0.5f;      // the spring snaps to its target this close to it
}  // namespace

Panel* ScrollView::panel() const { return GetComponent<Panel>(); }

Bounds ScrollView::bounds() const {
  SceneObject* o = sceneObject();
  if (!o) return {};
  Bounds b;
  // The content only: the widgets under the view's object.
  for (size_t i = 0; i < o->childCount(); ++i) {
    Bounds c = CalculateRelativeWidgetBounds(o, o->GetChild(i));
    // Children without valid widget bounds are passed over; if none has any, the result stays
    // invalid, and callers test for that.
    if (!c.valid) continue;
    b.Encapsulate(c.min);
    b.Encapsulate(c.max);
  }
  return b;
}

bool ScrollView::ShouldMoveAlong(bool horizontal) const {
  if (!(horizontal ? canMoveHorizontally() : canMoveVertically())) return false;
  if (!disableDragIfFits) return true;
  Panel* p = panel();
  Bounds b = bounds();
  if (!p || !b.valid) return false;
  return horizontal ? b.size().x > p->GetViewSize().x + kFitSlack : b.size().y > p->GetViewSize().y + kFitSlack;
}

void ScrollView::SetHorizontalScrollBar(ScrollBar* bar) {
  horizontal_ = bar;
  FollowBar(bar, true);
}

void ScrollView::SetVerticalScrollBar(ScrollBar* bar) {
  vertical_ = bar;
  FollowBar(bar, false);
}

// Takes over the bar's onValueChanged. The callback holds a live reference, so it does nothing
// once the view is gone, and it keeps the other axis at its current amount. Passing false leaves
// the bars unwritten while one of them is the source of the change.
void ScrollView::FollowBar(ScrollBar* bar, bool horizontal) {
  if (!bar) return;
  LiveRef<ScrollView> self(this);
  bar->onValueChanged = [self, horizontal](float v) {
    ScrollView* sv = self.get();
    if (!sv || sv->updatingBars_) return;
    Vec2 cur = sv->GetDragAmount();
    if (horizontal)
      sv->SetDragAmount(v, cur.y, false);
    else
      sv->SetDragAmount(cur.x, v, false);
  };
}

Vec3 ScrollView::PanelToParent(Vec2 d) const {
  Vec3 s = sceneObject() ? sceneObject()->localScale() : Vec3::One();
  return {d.x * s.x, d.y * s.y, 0};
}

// Takes a move in the parent's space, as local positions are. The clip offset is in panel units,
// hence the division by scale: a move of 20 at scale 2 shifts it by -10. This must come before
// UpdateScrollbars, which reads the region.
void ScrollView::MoveRelative(Vec3 relative) {
  SceneObject* o = sceneObject();
  Panel* p = panel();
  if (!o) return;
  o->SetLocalPosition(o->localPosition() + relative);
  if (p) {
    Vec3 s = o->localScale();
    p->clipOffset.x -= s.x != 0 ? relative.x / s.x : 0;
    p->clipOffset.y -= s.y != 0 ? relative.y / s.y : 0;
  }
  UpdateScrollbars(false);
  if (onMove) onMove();
}

// Gives 0 at the left and top, 1 at the right and bottom. Content from 0 to 500 in a view 300 wide
// whose left edge is at 50 gives 50 / 200 = 0.25. An axis whose content does not exceed the view
// gives 0.
Vec2 ScrollView::GetDragAmount() const {
  Panel* p = panel();
  Bounds b = bounds();
  if (!p || !b.valid) return {};
  Vec4 r = p->finalClipRegion();
  float vx0 = r.x - r.z * 0.5f, vy1 = r.y + r.w * 0.5f;
  float rangeX = b.size().x - r.z, rangeY = b.size().y - r.w;
  return {rangeX > 0 ? (vx0 - b.min.x) / rangeX : 0, rangeY > 0 ? (b.max.y - vy1) / rangeY : 0};
}

// The inverse of GetDragAmount: in that example x = 0.5 puts the wanted left edge at 100, so the
// content moves by 50 - 100 = -50.
void ScrollView::SetDragAmount(float x, float y, bool updateScrollbars) {
  Panel* p = panel();
  Bounds b = bounds();
  if (!p || !b.valid) return;
  Vec4 r = p->finalClipRegion();
  Vec2 move{};
  if (canMoveHorizontally()) {
    float viewMin = r.x - r.z * 0.5f;
    float target = b.min.x + x * (b.size().x - r.z);
    move.x = -(target - viewMin);
  }
  if (canMoveVertically()) {
    float viewMax = r.y + r.w * 0.5f;
    float target = b.max.y - y * (b.size().y - r.w);
    move.y = -(target - viewMax);
  }
  bool was = updatingBars_;
  // Holds off the bar update inside MoveRelative when the caller asked for none. The earlier value
  // is put back afterwards, so a nested call does not lift an outer hold.
  updatingBars_ = !updateScrollbars || updatingBars_;
  if (std::fabs(move.x) > 1e-4f || std::fabs(move.y) > 1e-4f) MoveRelative(PanelToParent(move));
  updatingBars_ = was;
  if (updateScrollbars) UpdateScrollbars(false);
}

void ScrollView::ResetPosition() {
  momentum_ = {};
  springing_ = false;
  restrictPending_ = false;
  SetDragAmount(0, 0, true);
}

// The move, in the parent's space, that would bring the content back within the region; zero on an
// axis that may not scroll.
Vec3 ScrollView::ConstrainOffset() const {
  Panel* p = panel();
  Bounds b = bounds();
  if (!p || !b.valid) return {};
  Vec2 off = p->CalculateConstrainOffset({b.min.x, b.min.y}, {b.max.x, b.max.y});
  if (!canMoveHorizontally()) off.x = 0;
  if (!canMoveVertically()) off.y = 0;
  return PanelToParent(off);
}

bool ScrollView::RestrictWithinBounds(bool instant) {
  Vec3 off = ConstrainOffset();
  // The squared length is compared, so offsets under 0.001 units count as being in place.
  if (off.SqrLength() < 1e-6f) return false;
  momentum_ = {};
  if (instant) {
    springing_ = false;
    MoveRelative(off);
  } else {
    springing_ = true;
    springTarget_ = sceneObject()->localPosition() + off;
  }
  return true;
}

void ScrollView::UpdateScrollbars(bool) {
  if (updatingBars_ || (!horizontal_ && !vertical_)) return;
  Panel* p = panel();
  Bounds b = bounds();
  if (!p || !b.valid) return;
  Vec2 amount = GetDragAmount();
  Vec2 view = p->GetViewSize();
  updatingBars_ = true;
  if (ScrollBar* h = horizontal_.get()) {
    // The bar's size is the visible share of the content: a view of 300 on content of 500 gives
    // 0.6.
    h->SetBarSize(b.size().x > 0 ? view.x / b.size().x : 1);
    h->SetValueSilently(amount.x);
  }
  if (ScrollBar* v = vertical_.get()) {
    v->SetBarSize(b.size().y > 0 ? view.y / b.size().y : 1);
    v->SetValueSilently(amount.y);
  }
  updatingBars_ = false;
}

void ScrollView::Press(bool pressed) {
  if (pressed) {
    pressed_ = true;
    springing_ = false;
    momentum_ = {};
    restrictPending_ = false;
    return;
  }
  if (!pressed_) return;
  pressed_ = false;
  if (dragEffect == DragEffect::None) momentum_ = {};
  // A slow release skips the glide and goes straight to the bounds check in the next EveryFrame; a
  // faster one reaches that check when its glide ends.
  if (momentum_.SqrLength() < kMinSpeed * kMinSpeed) {
    momentum_ = {};
    restrictPending_ = true;
  }
}

void ScrollView::Drag(Vec2 screenDelta) {
  SceneObject* o = sceneObject();
  const auto& ctx = UiSystem::Get().current();
  if (!o || !ctx.camera || !ctx.camera->camera()) return;
  Camera& cam = *ctx.camera->camera();
  // The object's depth from the camera is needed to turn a screen distance into a world distance
  // at that depth.
  float dist = WorldToScreenPoint(cam, o->position()).z;
  Vec3 world = ScreenDeltaToWorld(cam, ctx.position - screenDelta, screenDelta, dist);
  SceneObject* parent = o->parent();
  Vec3 local = parent ? parent->worldToLocal().MultiplyVector(world) : world;
  local.z = 0;
  if (!shouldMoveHorizontally()) local.x = 0;
  if (!shouldMoveVertically()) local.y = 0;
  if (local.x == 0 && local.y == 0) return;
  MoveRelative(local);
  Clock& clock = Engine::Current().clock();
  float dt = clock.unscaledDeltaTime();
  lastDragFrame_ = clock.frameCount();
  // Speed in units per second: a move of 5 in 0.02 s gives 250 when momentumAmount is 1. A zero
  // time step gives no speed instead of dividing by it.
  momentum_ = dragEffect == DragEffect::None || dt <= 0 ? Vec3{} : local * (momentumAmount / dt);
}

void ScrollView::EveryFrame() {
  Clock& clock = Engine::Current().clock();
  float dt = clock.unscaledDeltaTime();
  if (pressed_) {
    // Holding still drops the speed of the last drag, so a later release does not fling the
    // content.
    if (lastDragFrame_ != clock.frameCount()) momentum_ = {};
    return;
  }
  if (momentum_.SqrLength() > 0) {
    MoveRelative(momentum_ * dt);
    // The exponential makes the slowing independent of frame rate: a 0.1 s step keeps e^-0.9,
    // about 41%, as do two steps of 0.05 s.
    momentum_ *= std::exp(-kDampen * dt);
    bool out = restrictWithinPanel && ConstrainOffset().SqrLength() > 1e-6f;
    if (out || momentum_.SqrLength() < kMinSpeed * kMinSpeed) {
      momentum_ = {};
      restrictPending_ = true;
    }
  }
  if (restrictPending_) {
    restrictPending_ = false;
    if (restrictWithinPanel) RestrictWithinBounds(dragEffect != DragEffect::MomentumAndSpring);
  }
  if (springing_) {
    SceneObject* o = sceneObject();
    Vec3 cur = o->localPosition();
    Vec3 gap = springTarget_ - cur;
    // Closes a share of the gap that depends on elapsed time: at 0.02 s it is 1 - e^-0.26, about
    // 23 of 100 units. The last half unit is taken whole, since the share alone would never quite
    // arrive.
    Vec3 step = gap.Length() <= kSpringSnap ? gap : gap * (1.0f - std::exp(-kSpringStrength * dt));
    if (gap.Length() <= kSpringSnap) springing_ = false;
    if (step.SqrLength() > 0) MoveRelative(step);
  }
}

// Ends all motion, so that enabling the view again does not resume an old glide or spring.
void ScrollView::OnDisable() {
  pressed_ = false;
  momentum_ = {};
  springing_ = false;
  restrictPending_ = false;
}

// An explicitly set view wins; otherwise the nearest one on this object or above it is used. If
// that one is disabled, the input is dropped and not passed further up.
ScrollView* DragScroll::target() const {
  if (ScrollView* s = scrollView.get()) return s;
  for (SceneObject* o = sceneObject(); o; o = o->parent())
    if (auto* s = o->GetComponent<ScrollView>()) return s;
  return nullptr;
}

void DragScroll::OnUiPress(bool pressed) {
  if (ScrollView* s = target(); s && s->isActiveAndEnabled()) s->Press(pressed);
}

void DragScroll::OnUiDrag(Vec2 delta) {
  if (ScrollView* s = target(); s && s->isActiveAndEnabled()) s->Drag(delta);
}

}  // namespace plat::ui
