#include "platform/widgets/Slider.h"

#include <cmath>

#include "platform/widgets/CameraMath.h"
#include "platform/widgets/EventCamera.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiSystem.h"

namespace plat::ui {

float Slider::Snap(float v) const {
  v = Clamp01(v);
  if (numberOfSteps > 1) {
    float n = static_cast<float>(numberOfSteps - 1);
    v = std::round(v * n) / n;
  }
  return v;
}

void Slider::SetValue(float v) { Apply(v, true); }
void Slider::SetValueSilently(float v) { Apply(v, false); }

void Slider::Apply(float v, bool notify) {
  v = Snap(v);
  bool changed = v != value_;
  value_ = v;
  ForceUpdate();
  if (!changed || !notify) return;
  OnValueChanged();
  if (onValueChanged) onValueChanged(value_);
  onChange.Fire();
}

void Slider::ForceUpdate() {
  Widget* fg = foregroundWidget.get();
  bool horizontal = fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
  if (fg) {
    auto* sprite = dynamic_cast<Sprite*>(fg);
    if (sprite && sprite->type == Sprite::Type::Filled) {
      sprite->SetFillAmount(value_);
    } else {
      if (measured_.get() != fg) {
        measured_ = fg;
        fullLength_ = horizontal ? fg->width() : fg->height();
      }
      int len = static_cast<int>(std::lround(static_cast<float>(fullLength_) * value_));
      if (horizontal)
        fg->SetWidth(len);
      else
        fg->SetHeight(len);
    }
  }
  if (SceneObject* t = thumb.get(); t && fg && fg->sceneObject()) {
    // along the foreground's full length from its start edge, on its middle line
    Corners lc = fg->localCorners();
    float full = static_cast<float>(measured_.get() == fg ? fullLength_ : (horizontal ? fg->width() : fg->height()));
    float midX = (lc[0].x + lc[2].x) * 0.5f, midY = (lc[0].y + lc[2].y) * 0.5f;
    Vec3 at;
    switch (fillDirection) {
      case FillDirection::LeftToRight: at = {lc[0].x + full * value_, midY, 0}; break;
      case FillDirection::RightToLeft: at = {lc[2].x - full * value_, midY, 0}; break;
      case FillDirection::BottomToTop: at = {midX, lc[0].y + full * value_, 0}; break;
      case FillDirection::TopToBottom: at = {midX, lc[2].y - full * value_, 0}; break;
    }
    t->SetPosition(fg->sceneObject()->TransformPoint(at));
  }
}

float Slider::ValueUnderPointer() const {
  Widget* fg = foregroundWidget.get();
  const auto& ctx = UiSystem::Get().current();
  if (!fg || !fg->sceneObject() || !ctx.camera || !ctx.camera->camera()) return value_;
  Camera& cam = *ctx.camera->camera();
  SceneObject* o = fg->sceneObject();
  float dist = WorldToScreenPoint(cam, o->position()).z;
  Vec3 local = o->InverseTransformPoint(ScreenToWorldPoint(cam, {ctx.position.x, ctx.position.y, dist}));
  Corners lc = fg->localCorners();
  bool horizontal = fillDirection == FillDirection::LeftToRight || fillDirection == FillDirection::RightToLeft;
  float full = static_cast<float>(measured_.get() == fg ? fullLength_ : (horizontal ? fg->width() : fg->height()));
  if (full <= 0) return value_;
  switch (fillDirection) {
    case FillDirection::LeftToRight: return (local.x - lc[0].x) / full;
    case FillDirection::RightToLeft: return (lc[2].x - local.x) / full;
    case FillDirection::BottomToTop: return (local.y - lc[0].y) / full;
    case FillDirection::TopToBottom: return (lc[2].y - local.y) / full;
  }
  return value_;
}

void Slider::OnUiPress(bool pressed) {
  if (pressed) SetValue(ValueUnderPointer());
}

void Slider::OnUiDrag(Vec2) { SetValue(ValueUnderPointer()); }

}  // namespace plat::ui
