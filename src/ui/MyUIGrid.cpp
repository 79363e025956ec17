/*
 * Lays the children out in one pass along the axis, each placed from the running centre and the
 * size of the child before it. A second pass moves them across the axis when there is a centre
 * child. Both public layout calls end in the private Reposition and differ in the scale rule and
 * in how the cross offset is measured. A layout asked for before the first frame is only noted,
 * because FirstFrame sets mStarted.
 */
#include "ui/MyUIGrid.h"

#include <cmath>
#include <cstdlib>
#include <string>

#include "core/Debuger.h"
#include "platform/physics/Collider.h"

void MyUIGrid::repositionNow(bool value) {
  if (!value) return;
  mReposition = true;
  SetEnabled(true);
}

plat::ui::ScrollView* MyUIGrid::ScrollView() {
  if (!mInitDone) Init();
  return mDrag.get();
}

void MyUIGrid::Init() {
  // Set before the lookup, so a grid without a panel or scroll view does not search again on each
  // call.
  mInitDone = true;
  plat::SceneObject* o = sceneObject();
  mPanel = o->GetComponentInParent<plat::ui::Panel>(true);
  mDrag = o->GetComponentInParent<plat::ui::ScrollView>(true);
}

bool MyUIGrid::isVertical() const {
  const plat::ui::ScrollView* v = mDrag.get();
  // No scroll view means vertical. Before Init the answer is the same, so Reposition makes sure of
  // Init first.
  return !(v && v->movement == plat::ui::ScrollView::Movement::Horizontal);
}

void MyUIGrid::FirstFrame() {
  if (!mInitDone) Init();
  mStarted = true;
  Reposition(nullptr, true);
  SetEnabled(false);
}

void MyUIGrid::EveryFrame() {
  if (mReposition) Reposition(nullptr, true);
  SetEnabled(false);
}

void MyUIGrid::Reposition(plat::SceneObject* centerObject, bool rebound) {
  Reposition([this](int32_t i, int32_t c, int32_t n, float d, float a) { return CalcScale(i, c, n, d, a); }, true,
             centerObject, rebound);
}

void MyUIGrid::RepositionMoving(plat::SceneObject* centerObject) {
  Reposition([this](int32_t i, int32_t c, int32_t n, float d, float a) { return CalcMovingScale(i, c, n, d, a); },
             false, centerObject, false);
}

plat::Vec3 MyUIGrid::ColliderSize(plat::SceneObject* o) const {
  if (auto* box = o->GetComponent<plat::BoxCollider>()) return box->size;
  Debuger::Log("MyUIGrid " + sceneObject()->Path() + ": child " + o->name() + " has no box collider",
               LogLevel::Error);
  return {};
}

void MyUIGrid::Reposition(const CalcScaleEvent& calcScale, bool isFinishedMove, plat::SceneObject* centerObject,
                          bool rebound) {
  if (!mStarted) {
    mReposition = true;
    return;
  }
  if (!mInitDone) Init();
  mReposition = false;

  const std::vector<plat::SceneObject*> children = sceneObject()->children();
  const auto count = static_cast<int32_t>(children.size());
  int32_t centerPos = -1;
  for (int32_t i = 0; centerObject && i < count; ++i)
    if (children[i] == centerObject) centerPos = i;

  const bool vertical = isVertical();
  lastSize = 0;
  const plat::Vec3 p = CalcPanelCenter();
  float dis = 0, a = 0;
  plat::Vec3 centerSize{};
  if (centerObject) {
    centerSize = ColliderSize(centerObject);
    const plat::Vec3 c = centerObject->position();
    // Measured before any child is moved, since the scales depend on where the centre child stands
    // now.
    dis = vertical ? c.y - p.y : c.x - p.x;
    a = (vertical ? centerSize.y : centerSize.x) + space;
  }

  float x = 0;
  for (int32_t i = 0; i < count; ++i) x = DoRePosition(children[i], x, i, calcScale(i, centerPos, count, dis, a));

  if (centerObject && std::fabs(posDelta) >= 1) {
    // c is the centre's extent across the axis. With c 100, centerScale 2, posDelta 50 and dis 0,
    // base is -100: in a finished vertical layout the centre's edge lies at -100, its neighbours'
    // at -50, the next at 0.
    const float c = vertical ? centerSize.x : centerSize.y;
    // A centre without extent along the axis has no steps: its displacement adds nothing.
    const float base = (a != 0 ? dis * posDelta / a : 0) - centerScale * c * 0.5f;
    for (int32_t i = 0; i < count; ++i) {
      plat::SceneObject* t = children[i];
      float d;
      if (isFinishedMove) {
        d = base + posDelta * static_cast<float>(std::abs(i - centerPos));
      } else {
        // The first pass has already moved the children. The world distance from the panel centre
        // is turned into steps: along 220 with a 110 and world scale 1 is 2 steps, or 100 at
        // posDelta 50.
        const plat::Vec3 w = t->position();
        const float along = vertical ? w.y - p.y : w.x - p.x;
        const float worldScale = vertical ? t->lossyScale().y : t->lossyScale().x;
        const float step = a * worldScale;
        d = (step != 0 ? std::fabs(along) * posDelta / step : 0) - c * centerScale * 0.5f;
      }
      const plat::Vec3 size = ColliderSize(t);
      // d is the child's edge, so half its scaled size is added. The scale of a placed child comes
      // from the first pass, which also put its cross coordinate to 0.
      plat::Vec3 pos = t->localPosition();
      if (vertical)
        pos.x = d + t->localScale().x * size.x * 0.5f;
      else
        pos.y = d + t->localScale().y * size.y * 0.5f;
      t->SetLocalPosition(pos);
    }
  }

  MarkAllChanged();

  // Runs last, on the final positions; the panel is used only without a scroll view.
  if (rebound) {
    if (plat::ui::ScrollView* v = mDrag.get()) {
      v->UpdateScrollbars(true);
      v->RestrictWithinBounds(true);
    } else if (plat::ui::Panel* panel = mPanel.get()) {
      panel->ConstrainTargetToBounds(sceneObject());
    }
  }
}

// x is the centre of the last placed child without gaps, lastSize its scaled size. Horizontally,
// sizes 100 and 50 at scale 1 and space 10 give centres 50 and 125 and positions 50 and 135, which
// leaves 10 between the edges.
float MyUIGrid::DoRePosition(plat::SceneObject* t, float x, int32_t i, float scale) {
  if (hideInactive && !t->activeSelf()) return x;
  t->SetLocalScale({scale, scale, 1});
  const plat::Vec3 size = ColliderSize(t);
  const plat::Vec3 old = t->localPosition();
  float d;
  if (isVertical()) {
    d = size.y * scale;
    x = x - (d + lastSize) * 0.5f;
    t->SetLocalPosition({0, x - space * static_cast<float>(i), old.z});
  } else {
    d = size.x * scale;
    x = x + (d + lastSize) * 0.5f;
    t->SetLocalPosition({space * static_cast<float>(i) + x, 0, old.z});
  }
  lastSize = d;
  return x;
}

// With startScale 1 and scaleRate 0.9, a distance of 1 from the centre gives 1, 2 gives 0.9 and 3
// gives 0.81.
float MyUIGrid::CalcScale(int32_t i, int32_t centerPos, int32_t, float, float) const {
  if (centerPos < 0) return 1;
  if (i == centerPos) return centerScale;
  float s = startScale;
  for (int32_t k = std::abs(i - centerPos) - 1; k > 0; --k) s *= scaleRate;
  return s;
}

// The centre hands its extra size to one neighbour as it moves away: with size 110, dis 55,
// startScale 1 and centerScale 2, both it and the child before it get 1.5. A first child displaced
// beyond 1, or a last one beyond -1, has no such neighbour and keeps centerScale.
float MyUIGrid::CalcMovingScale(int32_t i, int32_t centerPos, int32_t count, float dis, float size) const {
  if (centerPos < 0) return 1;
  const float t = std::fabs(dis), a = size;
  if (i == centerPos) {
    if ((i == 0 && dis > 1) || (i == count - 1 && dis < -1)) return centerScale;
    if (a == 0) return centerScale;
    return startScale + (a - t) * (centerScale - startScale) / a;
  }
  if ((i == centerPos - 1 && dis > 1) || (i == centerPos + 1 && dis < -1)) {
    if (a == 0) return startScale;
    return startScale + t * (centerScale - startScale) / a;
  }
  return CalcScale(i, centerPos, count, dis, size);
}

void MyUIGrid::MarkChanged(plat::SceneObject* mCenterItem) {
  if (!mCenterItem) return;
  for (plat::ui::Widget* w : mCenterItem->GetComponentsInChildren<plat::ui::Widget>(false)) w->MarkAsChanged();
}

void MyUIGrid::MarkAllChanged() {
  for (plat::SceneObject* c : sceneObject()->children()) MarkChanged(c);
}

plat::Vec3 MyUIGrid::CalcPanelCenter() {
  plat::ui::Panel* panel = mPanel.get();
  if (!panel) return sceneObject()->position();
  const plat::ui::Corners c = panel->worldCorners();
  return (c[0] + c[2]) * 0.5f;
}

// Plain character order, so "item10" comes before "item2".
int MyUIGrid::SortByName(const plat::SceneObject* a, const plat::SceneObject* b) {
  return a->name().compare(b->name());
}
