#pragma once
// The base of everything drawn: a rectangle of whole-pixel width and height hanging from its
// object's origin by a pivot, with a depth inside its panel and a colour with alpha.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Geometry.h"

namespace plat::ui {

class Panel;

class Widget : public Component {
 public:
  int width() const { return width_; }
  int height() const { return height_; }
  // Negative sizes count as 0. Labels that size themselves may override what is asked.
  void SetDimensions(int width, int height);
  void SetWidth(int w) { SetDimensions(w, height_); }
  void SetHeight(int h) { SetDimensions(width_, h); }
  Pivot pivot() const { return pivot_; }
  void SetPivot(Pivot p);
  Vec2 pivotOffset() const { return PivotOffset(pivot_); }

  int depth = 0;
  Color color = Color::White();
  float alpha() const { return color.a; }
  void SetAlpha(float a) { color.a = a; }
  // The colour's alpha times the alpha of the panels above.
  float finalAlpha() const;

  // The nearest panel at this object or above it.
  Panel* panel() const;

  // The rectangle in the object's own space, and in the world.
  Corners localCorners() const;
  Corners worldCorners() const;
  Vec3 localCenter() const;
  Vec3 worldCenter() const;

  // Sizes the widget to its content (text, sprite, picture); the plain widget has none.
  virtual void MakePixelPerfect() {}
  // Refresh hook points; drawing is not done here, so they do nothing.
  void MarkAsChanged() {}
  void ResetAnchors() {}
  void UpdateAnchors() {}

 protected:
  // After the width, height or pivot changed.
  virtual void OnDimensionsChanged() {}
  // For subclasses that size themselves: sets the size without the change hook.
  void SetDimensionsRaw(int w, int h) {
    width_ = w < 0 ? 0 : w;
    height_ = h < 0 ? 0 : h;
  }

 private:
  int width_ = 100;
  int height_ = 100;
  Pivot pivot_ = Pivot::Center;
};

// Base of components that arrange or drive other widgets (grids, buttons, sliders).
class WidgetContainer : public Component {};

// The bounds of every widget at `content` and below it (inactive ones only when asked), in the
// space of `relativeTo`. Invalid when there is none.
Bounds CalculateRelativeWidgetBounds(const SceneObject* relativeTo, SceneObject* content, bool considerInactive = false);

}  // namespace plat::ui
