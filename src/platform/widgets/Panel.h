#pragma once
// A panel groups the widgets below it: their depth counts inside the panel's depth, their alpha is
// multiplied by the panel's, and a clipping panel shows only what lies in its clip region. A scroll
// view moves its panel's object and shifts the clip offset back, so the region stays in place while
// the content moves under it.
#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/widgets/Geometry.h"

namespace plat::ui {

class Widget;

class Panel : public Component {
 public:
  enum class Clipping {
    None,                  // shows the whole screen
    SoftClip,              // shows its clip region (the soft edge is drawn, not tested)
    ConstrainButDontClip,  // has a region for constraining, shows everything
  };

  int depth = 0;
  float alpha = 1;
  Clipping clipping = Clipping::None;
  // Centre x, centre y, width and height of the region, in the panel's own space.
  Vec4 baseClipRegion{0, 0, 300, 200};
  Vec2 clipOffset{};
  Vec2 clipSoftness{4, 4};
  // First render queue of the panel's draw calls (effects drawn inside it count from here).
  int startingRenderQueue = 3000;

  bool hasClipping() const { return clipping == Clipping::SoftClip; }
  // The region in the panel's space (centre x, y, width, height): the clip region moved by the clip
  // offset, or the screen for a panel without a region.
  Vec4 finalClipRegion() const;
  // The region's width and height (the screen's, in the panel's units, without one).
  Vec2 GetViewSize() const;
  // The region's corners in the world: lower left, upper left, upper right, lower right.
  Corners worldCorners() const;

  // Whether a world point lies inside the clipped area (always, for a panel that does not clip).
  bool IsVisible(Vec3 worldPoint) const;
  // Whether a quad in the world overlaps the clipped area (touching its edge does not count).
  bool IsVisible(const Corners& worldCorners) const;
  bool IsVisible(const Widget& w) const;

  // The alpha times the alpha of the panels above.
  float finalAlpha() const;
  Panel* parentPanel() const;

  // The offset (in the panel's space) that brings a rectangle [min, max] given in the panel's space
  // inside the region, or makes it cover the region when it is the larger.
  Vec2 CalculateConstrainOffset(Vec2 min, Vec2 max) const;
  // Moves `target` at once so that its widgets lie within the region; false when nothing moved.
  bool ConstrainTargetToBounds(SceneObject* target);

  // Refresh hook points; nothing is drawn here.
  void SetDirty() {}
  void Refresh() {}
  void RebuildAllDrawCalls() {}
};

}  // namespace plat::ui
