#pragma once
// Where the units of each camp stand, for the target search: a uniform grid on the ground plane
// over a camp's list of the director (LevelBehaviour::GetUs), built from the list when first
// asked for in a frame (or whenever asked outside a frame, or after the list changed), and kept up
// to date within the frame by the units' positions themselves (SoldierPosition tells the grid of
// each write). A search reads the cells nearest the searcher first and stops where no farther
// unit can score better, so its work does not grow with the size of the battle.
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/engine/Math.h"
#include "platform/engine/Object.h"

class Soldier;

namespace plat {
class Engine;
}

// A unit's ground position (Soldier::pos): read it as the plain vector it is; write it whole
// (pos = p), which tells the unit's search grid. A copy is a plain value that tells nobody.
class SoldierPosition : public plat::Vec2 {
 public:
  explicit SoldierPosition(Soldier* owner) : owner_(owner) {}
  SoldierPosition(const SoldierPosition& o) : plat::Vec2(o), owner_(nullptr) {}
  ~SoldierPosition() = default;
  SoldierPosition& operator=(const SoldierPosition& o) { return *this = static_cast<const plat::Vec2&>(o); }
  SoldierPosition& operator=(const plat::Vec2& v) {
    x = v.x;
    y = v.y;
    if (owner_ && stamp_ != 0) Moved();
    return *this;
  }
  SoldierPosition& operator+=(plat::Vec2 o) { return *this = plat::Vec2{x + o.x, y + o.y}; }
  SoldierPosition& operator-=(plat::Vec2 o) { return *this = plat::Vec2{x - o.x, y - o.y}; }

 private:
  friend class SoldierGrid;
  void Moved();
  Soldier* owner_;
  // Where the grid holds the unit (valid while stamp_ is the stamp of its camp's current build).
  uint64_t stamp_ = 0;
  int32_t cell_ = -1;
  int32_t slot_ = -1;
  int8_t part_ = 0;
};

class SoldierGrid {
 public:
  static constexpr float kCellSize = 3.0f;
  static constexpr int32_t kMaxCells = 1 << 14;  // a wider spread takes larger cells
  static constexpr int64_t kNearPause = 16;

  explicit SoldierGrid(plat::Engine& engine);
  // The current engine's grid, made on first use.
  static SoldierGrid& Current();

  // A unit of the list, with its place in it.
  struct Entry {
    Soldier* unit = nullptr;  // null: moved on to another cell
    int32_t index = 0;
  };
  // Around every place the units of a cell have held since the grid was built (empty: lx > hx).
  struct Box {
    float lx = INFINITY, ly = INFINITY, hx = -INFINITY, hy = -INFINITY;
    void Add(plat::Vec2 p) {
      lx = p.x < lx ? p.x : lx, hx = p.x > hx ? p.x : hx;
      ly = p.y < ly ? p.y : ly, hy = p.y > hy ? p.y : hy;
    }
  };
  // The grid over one list, made anew when needed (see above). Cells are read by column and row.
  struct Part {
    uint64_t stamp = 0;
    int64_t frame = -1;
    const void* data = nullptr;  // the list as indexed: its storage, size and last unit
    size_t size = 0;
    const Soldier* last = nullptr;
    bool stale = true;  // a unit left the grid's extent: build again before the next use
    float cell = kCellSize;
    float x0 = 0, y0 = 0;  // the low corner of cell (0, 0)
    int32_t cols = 0, rows = 0;
    std::vector<std::vector<Entry>> cells;
    std::vector<Box> boxes;
    std::vector<Box> rowBoxes;  // of each row of cells
    Box allBox;  // of all the cells
    std::vector<int32_t> rowCounts;  // the units in each row of cells now
    // Near answers false at once before this frame: its last question found too many units near.
    int64_t nearAgain = -1;
    // The largest in-range reach (Soldier::inRangeReach) of the units as built; +infinity when one
    // is not finite. A unit's reach is set only as it is made, which drops the grids.
    float maxReach = 0;
    int32_t CellOf(plat::Vec2 p) const;  // -1 outside
    // Widens the boxes that hold a place in cell c: the cell's, its row's and that of all.
    void Widen(int32_t c, plat::Vec2 p) {
      boxes[static_cast<size_t>(c)].Add(p);
      rowBoxes[static_cast<size_t>(c / cols)].Add(p);
      allBox.Add(p);
    }
  };

  // The grid over `list` (the units of camp `part`, 0 or 1), built again when it may be out of
  // date. `list` is a LevelBehaviour::SoldierList.
  template <class List>
  const Part& For(int part, const List& list);
  // Drops the grid of a part, so that the next For builds it again (its list changed under it).
  void Invalidate(int part) { parts_[part].stale = true; }
  // Drops the grids of both parts, when there is a grid (a unit's reach changed).
  static void InvalidateCurrent();

  // The units of `list` (as For) that may stand less than `sight` ahead of `at` along `forward`,
  // or less than reachOf(the part's maxReach) from it, set as bits by their place in the list
  // (bit i % 64 of word i / 64): every unit that does is set, others may be. False when the grid
  // cannot tell (out of date, a place that is not finite) or more than `most` units would be set;
  // the bits are then of no use. After an answer of too many, the part's next kNearPause frames
  // answer false at once, without building the grid: a battle whose units mostly see each other
  // has no use for it.
  template <class List, class ReachOf>
  bool Near(int part, const List& list, plat::Vec2 at, plat::Vec2 forward, float sight, ReachOf&& reachOf,
            size_t most, std::vector<uint64_t>& bits);
  // The highest set bit below `below`, or SIZE_MAX when there is none.
  static size_t HighestBelow(const std::vector<uint64_t>& bits, size_t below);

 private:
  friend class SoldierPosition;
  void Moved(SoldierPosition& p);
  // Whether a unit whose place lies in the box may be less than `sight` ahead of `at` or within
  // the squared distance `reach2`, with room for the rounding of the unit's own tests.
  static bool MayHold(const Box& b, plat::Vec2 at, plat::Vec2 forward, float sight, float reach2) {
    if (!(b.lx <= b.hx)) return false;  // no unit has been in it
    const float lx = b.lx - at.x, hx = b.hx - at.x, ly = b.ly - at.y, hy = b.hy - at.y;
    const float dx = lx > 0 ? lx : (hx < 0 ? -hx : 0), dy = ly > 0 ? ly : (hy < 0 ? -hy : 0);
    if ((dx * dx + dy * dy) * 0.9999f - 0.01f < reach2 * 1.0001f + 0.01f) return true;
    // Along the road: the least over the box (the least of each axis's part), less room for the
    // rounding of the unit's own test.
    const float x0 = forward.x * lx, x1 = forward.x * hx, y0 = forward.y * ly, y1 = forward.y * hy;
    const float lo = (x0 < x1 ? x0 : x1) + (y0 < y1 ? y0 : y1), hi = (x0 < x1 ? x1 : x0) + (y0 < y1 ? y1 : y0);
    return lo - (0.001f * (std::abs(lo) + std::abs(hi)) + 0.01f) < sight;
  }
  bool NeedsBuild(const Part& g, const void* data, size_t size, const Soldier* last) const;
  int64_t FrameNow() const;  // the frame count inside a frame, -1 outside
  void Build(int part);  // over scratch_

  plat::Engine& engine_;
  Part parts_[2];
  uint64_t nextStamp_ = 0;
  std::vector<Soldier*> scratch_;
  std::vector<int32_t> rowsNear_;  // Near's rows that may hold a unit near
};

template <class List, class ReachOf>
bool SoldierGrid::Near(int part, const List& list, plat::Vec2 at, plat::Vec2 forward, float sight, ReachOf&& reachOf,
                       size_t most, std::vector<uint64_t>& bits) {
  const size_t n = list.size();
  const int64_t frame = FrameNow();
  if (frame >= 0 && frame < parts_[part].nearAgain) return false;
  if (!(std::isfinite(at.x) && std::isfinite(at.y) && std::isfinite(forward.x) && std::isfinite(forward.y) &&
        std::isfinite(sight)))
    return false;
  const Part& g = For(part, list);
  if (g.stale) return false;
  const float reach = reachOf(g.maxReach);
  if (!std::isfinite(reach)) return false;
  const float reach2 = reach * reach;
  // No unit near at all when the box of all the places may hold none: the rows are not read.
  // (Every row's box lies within it, so with a sight ahead a row that may hold one makes it
  // answer so too.)
  if (sight > 0 && !MayHold(g.allBox, at, forward, sight, reach2)) {
    bits.assign((n + 63) / 64, 0);
    return true;
  }
  // The rows first, by their boxes and counts: too many units in the rows that may hold one near,
  // and the cells are not read at all.
  size_t count = 0;
  rowsNear_.clear();
  for (int32_t iy = 0; iy < g.rows; ++iy)
    if (MayHold(g.rowBoxes[static_cast<size_t>(iy)], at, forward, sight, reach2)) {
      if ((count += static_cast<size_t>(g.rowCounts[static_cast<size_t>(iy)])) > most) {
        if (frame >= 0) parts_[part].nearAgain = frame + kNearPause;
        return false;
      }
      rowsNear_.push_back(iy);
    }
  bits.assign((n + 63) / 64, 0);
  count = 0;
  for (const int32_t iy : rowsNear_) {
    for (int32_t ix = 0; ix < g.cols; ++ix) {
      const size_t ci = static_cast<size_t>(iy) * static_cast<size_t>(g.cols) + static_cast<size_t>(ix);
      if (g.cells[ci].empty() || !MayHold(g.boxes[ci], at, forward, sight, reach2)) continue;
      for (const Entry& en : g.cells[ci]) {
        if (!en.unit) continue;
        const auto i = static_cast<size_t>(en.index);
        // A unit now elsewhere in the list than the grid holds it: the grid is out of date, and
        // built again when next asked for. (A destroyed one reads as null there and is passed
        // over by every walk.)
        if (const Soldier* now = i < n ? list[i].get() : nullptr; i >= n || (now && now != en.unit)) {
          Invalidate(part);
          return false;
        }
        if (++count > most) return false;
        bits[i / 64] |= uint64_t{1} << (i % 64);
      }
    }
  }
  return true;
}

template <class List>
const SoldierGrid::Part& SoldierGrid::For(int part, const List& list) {
  Part& g = parts_[part];
  const Soldier* last = list.empty() ? nullptr : list.back().get();
  if (NeedsBuild(g, list.data(), list.size(), last)) {
    scratch_.clear();
    for (const auto& ref : list) scratch_.push_back(ref.get());
    g.data = list.data();
    g.size = list.size();
    g.last = last;
    Build(part);
  }
  return g;
}
