#pragma once
// A dragged view over content larger than its clipping panel (on the same object). Moving the view
// moves the panel's object and shifts the panel's clip offset back, so the region stays put on the
// screen while the content under it moves. After a drag the view may glide on (momentum) and spring
// back within the content's bounds. It runs on real time, so it scrolls while the game is paused.
//
// Drags reach it through DragScroll components on the hit areas under it.
#include <functional>

#include "platform/engine/Math.h"
#include "platform/widgets/Events.h"
#include "platform/widgets/Geometry.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class Panel;

class ScrollView : public Component {
 public:
  enum class Movement { Horizontal, Vertical, Unrestricted };
  enum class DragEffect { None, Momentum, MomentumAndSpring };

  Movement movement = Movement::Horizontal;
  DragEffect dragEffect = DragEffect::MomentumAndSpring;
  // Keep the content within the region after drags.
  bool restrictWithinPanel = true;
  // Refuse to move along an axis on which the content fits the region.
  bool disableDragIfFits = false;
  // Share of the release speed that carries on (1: all of it).
  float momentumAmount = 1;
  // The move notification: after every move of the view (drags, glides, springs, resets).
  std::function<void()> onMove;

  ScrollBar* horizontalScrollBar() const { return horizontal_.get(); }
  ScrollBar* verticalScrollBar() const { return vertical_.get(); }
  // The view follows the bar when the bar's value is changed by its user.
  void SetHorizontalScrollBar(ScrollBar* bar);
  void SetVerticalScrollBar(ScrollBar* bar);

  Panel* panel() const;
  // The content's bounds (its active widgets) in the panel's space.
  Bounds bounds() const;
  bool canMoveHorizontally() const { return movement != Movement::Vertical; }
  bool canMoveVertically() const { return movement != Movement::Horizontal; }
  bool shouldMoveHorizontally() const { return ShouldMoveAlong(true); }
  bool shouldMoveVertically() const { return ShouldMoveAlong(false); }
  bool shouldMove() const { return shouldMoveHorizontally() || shouldMoveVertically(); }
  bool isDragging() const { return pressed_; }

  // Moves the content by `relative` (in the parent's space), the region staying in place.
  void MoveRelative(Vec3 relative);
  // Scrolls so that the start of the content (its top, or its left edge) is at the start of the
  // region, and stops any glide or spring.
  void ResetPosition();
  // Scroll position along each axis it moves on: 0 at the content's start (left, top), 1 at its end.
  void SetDragAmount(float x, float y, bool updateScrollbars = true);
  Vec2 GetDragAmount() const;
  // Brings the content back within the region on the axes it moves on: at once, or springing.
  // False when it already was.
  bool RestrictWithinBounds(bool instant);
  // Shows the scroll position and the share in view on the scroll bars.
  void UpdateScrollbars(bool recalculateBounds = true);
  // Stops a spring in progress.
  void DisableSpring() { springing_ = false; }
  bool springing() const { return springing_; }

  // Driven by DragScroll: a press on the content begins or ends, the pointer moves by `delta` pixels.
  void Press(bool pressed);
  void Drag(Vec2 screenDelta);

  void EveryFrame() override;
  void OnDisable() override;

 private:
  bool ShouldMoveAlong(bool horizontal) const;
  Vec3 ConstrainOffset() const;  // in the parent's space
  Vec3 PanelToParent(Vec2 panelDelta) const;
  void FollowBar(ScrollBar* bar, bool horizontal);
  LiveRef<ScrollBar> horizontal_, vertical_;
  bool pressed_ = false;
  bool springing_ = false;
  bool restrictPending_ = false;
  bool updatingBars_ = false;
  int64_t lastDragFrame_ = -1;
  Vec3 momentum_{};  // units per second, in the parent's space
  Vec3 springTarget_{};
};

// On a hit area inside a scroll view: hands its presses and drags to the scroll view (the one
// named, or else the nearest above it).
class DragScroll : public Component, public EventHandler {
 public:
  LiveRef<ScrollView> scrollView;
  ScrollView* target() const;
  void OnUiPress(bool pressed) override;
  void OnUiDrag(Vec2 delta) override;
};

}  // namespace plat::ui
