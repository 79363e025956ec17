#pragma once
// A grid for children of different sizes, laid out edge to edge inside a scroll view: along x when
// the scroll view moves horizontally, otherwise downwards along y. A child's size is the size of its
// box collider. With a centre child it shows a wheel: the centre enlarged, its neighbours shrinking
// step by step and pushed aside across the axis.
//
// The grid is enabled only while a layout is pending: it lays out on its first frame, disables
// itself, and repositionNow(true) wakes it for one more frame.
#include <cstdint>
#include <functional>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"
#include "platform/engine/SceneObject.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"

class MyUIGrid : public plat::ui::WidgetContainer {
 public:
  // A scale rule: (child position i, centre position, child count, centre displacement, step size)
  // to the child's scale.
  using CalcScaleEvent = std::function<float(int32_t i, int32_t centerPos, int32_t count, float dis, float size)>;

  // ---- fields, in order ----
  bool hideInactive = true;  // inactive children take no place
  float space = 10;          // extra gap per child position along the layout axis
  float centerScale = 2;
  float startScale = 1;      // the centre's direct neighbours
  float scaleRate = 0.9f;    // per further step away from the centre
  float posDelta = 50;       // cross-axis offset per step; below 1 in size no offsets are set
  bool mStarted = false;
  bool mReposition = false;
  plat::LiveRef<plat::ui::Panel> mPanel;
  plat::LiveRef<plat::ui::ScrollView> mDrag;
  bool mInitDone = false;
  float lastSize = 0;

  // Writing true asks for a layout in the next frame (and enables the grid); false does nothing.
  void repositionNow(bool value);
  // The nearest scroll view among the object and its ancestors (looked up once).
  plat::ui::ScrollView* ScrollView();
  void Init();
  // The layout as a finished position, with CalcScale; centerObject may be null.
  void Reposition(plat::SceneObject* centerObject, bool rebound);
  // The layout during a drag, with CalcMovingScale and no rebound.
  void RepositionMoving(plat::SceneObject* centerObject);
  // Marks every active widget under mCenterItem as changed.
  void MarkChanged(plat::SceneObject* mCenterItem);
  void MarkAllChanged();
  // The world midpoint of the panel's lower left and upper right corners (the grid's own position
  // without a panel).
  plat::Vec3 CalcPanelCenter();

  // The scale rules. Both give 1 to every child without a centre (centerPos below 0).
  float CalcScale(int32_t i, int32_t centerPos, int32_t count, float dis, float size) const;
  float CalcMovingScale(int32_t i, int32_t centerPos, int32_t count, float dis, float size) const;

  // Orders two children by object name, for owners that sort (the grid keeps the child order).
  static int SortByName(const plat::SceneObject* a, const plat::SceneObject* b);

  bool isVertical() const;

  void FirstFrame() override;
  void EveryFrame() override;

 private:
  void Reposition(const CalcScaleEvent& calcScale, bool isFinishedMove, plat::SceneObject* centerObject, bool rebound);
  float DoRePosition(plat::SceneObject* t, float x, int32_t i, float scale);
  // The child's collider size; a child without one is logged and counts as size 0.
  plat::Vec3 ColliderSize(plat::SceneObject* o) const;
};
