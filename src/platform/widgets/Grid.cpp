/*
 * Gathers the children that take cells, then either places the k-th child at cell k or rounds each
 * child to its nearest cell. A requested layout waits for EveryFrame, while a direct Reposition
 * runs at once and drops the waiting request.
 */
#include "platform/widgets/Grid.h"

#include <cmath>

namespace plat::ui {

std::vector<SceneObject*> Grid::GetChildList() const {
  std::vector<SceneObject*> out;
  SceneObject* o = sceneObject();
  if (!o) return out;
  for (size_t i = 0; i < o->childCount(); ++i) {
    SceneObject* ch = o->GetChild(i);
    if (ch->destroyPending()) continue;
    if (hideInactive && !ch->activeSelf()) continue;
    out.push_back(ch);
  }
  return out;
}

Vec3 Grid::CellPosition(int k) const {
  int m = maxPerLine;
  if (m > 0) {
    int r = k / m, c = k % m;
    if (arrangement == Arrangement::Vertical)
      return {cellWidth * static_cast<float>(r),
              cellHeight * static_cast<float>(m - 1) * 0.5f - cellHeight * static_cast<float>(c), 0};
    // With 3 per line and cells 200 wide, k = 4 gives r = 1, c = 1 and x = -200 + 200 = 0, the
    // middle of the second line.
    return {cellWidth * static_cast<float>(1 - m) * 0.5f + cellWidth * static_cast<float>(c),
            -(cellHeight * static_cast<float>(r)), 0};
  }
  if (arrangement == Arrangement::Vertical) return {0, -(cellHeight * static_cast<float>(k)), 0};
  return {cellWidth * static_cast<float>(k), 0, 0};
}

void Grid::Reposition() {
  // Cleared first, so that a request made from onReposition is kept for a later EveryFrame.
  repositionPending_ = false;
  auto list = GetChildList();
  if (arrangement == Arrangement::CellSnap) {
    for (SceneObject* ch : list) {
      Vec3 p = ch->localPosition();
      // A cell size of 0 leaves that axis alone instead of dividing by it.
      if (cellWidth > 0) p.x = std::round(p.x / cellWidth) * cellWidth;
      if (cellHeight > 0) p.y = std::round(p.y / cellHeight) * cellHeight;
      ch->SetLocalPosition(p);
    }
  } else {
    for (size_t k = 0; k < list.size(); ++k) {
      Vec3 p = CellPosition(static_cast<int>(k));
      p.z = list[k]->localPosition().z;
      list[k]->SetLocalPosition(p);
    }
  }
  if (onReposition) onReposition();
}

void Grid::EveryFrame() {
  if (repositionPending_) Reposition();
}

}  // namespace plat::ui
