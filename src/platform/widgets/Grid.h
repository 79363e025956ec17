#pragma once
// Lays its children out in cells, in child order. With a limit of items per line, lines of that
// many items are centred across the direction the lines follow each other in; without one, all
// children sit on one line starting at the origin.
//   Horizontal arrangement: items run to the right (x), lines downwards (y decreasing).
//   Vertical arrangement:   items run downwards, lines to the right.
//   CellSnap:               each child keeps its place, snapped to the nearest cell.
#include <functional>
#include <vector>

#include "platform/engine/SceneObject.h"
#include "platform/widgets/Widget.h"

namespace plat::ui {

class Grid : public WidgetContainer {
 public:
  enum class Arrangement { Horizontal, Vertical, CellSnap };

  Arrangement arrangement = Arrangement::Horizontal;
  // Items on one line; 0 means no limit (a single line).
  int maxPerLine = 0;
  float cellWidth = 200;
  float cellHeight = 200;
  // Inactive children take no cell.
  bool hideInactive = false;
  // Called after every layout.
  std::function<void()> onReposition;

  // maxPerLine, or 1 without a limit.
  int lineCapacity() const { return maxPerLine > 0 ? maxPerLine : 1; }
  // The children that take cells, in order.
  std::vector<SceneObject*> GetChildList() const;
  // Lays the children out now.
  void Reposition();
  // Asks for a layout in the next frame (several asks make one layout).
  void SetRepositionNow() { repositionPending_ = true; }
  bool repositionPending() const { return repositionPending_; }
  // The place of the k-th cell.
  Vec3 CellPosition(int k) const;

  void EveryFrame() override;

 private:
  bool repositionPending_ = false;
};

}  // namespace plat::ui
