/*
 * Files the units of each camp into cells and keeps them there as they move. Build gives the part
 * a new stamp and writes stamp, cell and slot into each placed unit's position; a later write to
 * that position comes back through Moved, which refiles the unit only if its stamp is still
 * current. A rebuild thus voids all older slots at once. A unit that fits no cell makes the part
 * stale, and the next For builds it again.
 */
#include "battle/SoldierGrid.h"

#include <algorithm>
#include <cmath>

#include "battle/Soldier.h"
#include "platform/engine/Engine.h"

void SoldierPosition::Moved() {
  if (!plat::Engine::Exists()) return;
  if (SoldierGrid* g = plat::Engine::Current().FindService<SoldierGrid>()) g->Moved(*this);
}

SoldierGrid::SoldierGrid(plat::Engine& engine) : engine_(engine) {}

SoldierGrid& SoldierGrid::Current() { return plat::Engine::Current().Service<SoldierGrid>(); }

int32_t SoldierGrid::Part::CellOf(plat::Vec2 p) const {
  const float fx = std::floor((p.x - x0) / cell), fy = std::floor((p.y - y0) / cell);
  // Written as a negated test so that NaN also gives -1, and done in floats because casting an
  // out-of-range value is undefined.
  if (!(fx >= 0 && fx < static_cast<float>(cols) && fy >= 0 && fy < static_cast<float>(rows))) return -1;
  return static_cast<int32_t>(fy) * cols + static_cast<int32_t>(fx);
}

int64_t SoldierGrid::FrameNow() const { return engine_.driver().inFrame() ? engine_.clock().frameCount() : -1; }

bool SoldierGrid::NeedsBuild(const Part& g, const void* data, size_t size, const Soldier* last) const {
  // Outside a frame anything may have changed since the last question: build for each.
  if (!engine_.driver().inFrame()) return true;
  return g.stale || g.frame != engine_.clock().frameCount() || g.data != data || g.size != size || g.last != last;
}

void SoldierGrid::Build(int part) {
  Part& g = parts_[part];
  g.stamp = ++nextStamp_;
  g.frame = engine_.driver().inFrame() ? engine_.clock().frameCount() : -1;
  g.stale = false;
  for (auto& c : g.cells) c.clear();
  // The extent of the units, a cell of room around it.
  float lx = INFINITY, ly = INFINITY, hx = -INFINITY, hy = -INFINITY;
  for (Soldier* u : scratch_)
    if (u && std::isfinite(u->pos.x) && std::isfinite(u->pos.y)) {
      lx = std::min(lx, u->pos.x), hx = std::max(hx, u->pos.x);
      ly = std::min(ly, u->pos.y), hy = std::max(hy, u->pos.y);
    }
  if (!(lx <= hx)) lx = hx = ly = hy = 0;
  g.cell = kCellSize;
  // The 3 covers rounding and a free cell on either side: an extent of 30 with cells of 3 gives 13
  // columns, with the units in columns 1 to 11.
  auto span = [&](float lo, float hi) { return static_cast<double>(hi - lo) / g.cell + 3; };
  while (span(lx, hx) * span(ly, hy) > kMaxCells) g.cell *= 2;
  g.x0 = lx - g.cell;
  g.y0 = ly - g.cell;
  g.cols = static_cast<int32_t>(span(lx, hx));
  g.rows = static_cast<int32_t>(span(ly, hy));
  g.cells.resize(static_cast<size_t>(g.cols) * static_cast<size_t>(g.rows));
  g.boxes.assign(g.cells.size(), Box{});
  g.rowBoxes.assign(static_cast<size_t>(g.rows), Box{});
  g.rowCounts.assign(static_cast<size_t>(g.rows), 0);
  g.allBox = Box{};
  g.maxReach = 0;
  for (size_t i = 0; i < scratch_.size(); ++i) {
    Soldier* u = scratch_[i];
    if (!u) continue;
    // Once infinite it stays so, since max keeps the infinity.
    g.maxReach = std::isfinite(u->inRangeReach) ? std::max(g.maxReach, u->inRangeReach) : INFINITY;
    SoldierPosition& p = u->pos;
    const int32_t c = g.CellOf(p);
    if (c < 0) {
      // Nowhere on the grid (not a finite position): the grid cannot answer for this list.
      g.stale = true;
      p.stamp_ = 0;
      continue;
    }
    p.stamp_ = g.stamp;
    p.part_ = static_cast<int8_t>(part);
    p.cell_ = c;
    p.slot_ = static_cast<int32_t>(g.cells[c].size());
    g.cells[c].push_back(Entry{u, static_cast<int32_t>(i)});
    g.Widen(c, p);
    ++g.rowCounts[static_cast<size_t>(c / g.cols)];
  }
}

void SoldierGrid::InvalidateCurrent() {
  if (!plat::Engine::Exists()) return;
  if (SoldierGrid* g = plat::Engine::Current().FindService<SoldierGrid>()) {
    g->Invalidate(0);
    g->Invalidate(1);
  }
}

size_t SoldierGrid::HighestBelow(const std::vector<uint64_t>& bits, size_t below) {
  if (below == 0) return SIZE_MAX;
  size_t w = (below - 1) / 64;
  // Keeps the bits up to below - 1: for 70, word 1 is shifted by 58, leaving its low six bits, 64
  // to 69.
  uint64_t word = bits[w] & (~uint64_t{0} >> (63 - (below - 1) % 64));
  for (;;) {
    if (word != 0) return w * 64 + 63 - static_cast<size_t>(__builtin_clzll(word));
    if (w == 0) return SIZE_MAX;
    word = bits[--w];
  }
}

void SoldierGrid::Moved(SoldierPosition& p) {
  Part& g = parts_[p.part_];
  if (p.stamp_ != g.stamp || g.stale) return;
  const int32_t c = g.CellOf(p);
  // The boxes only ever grow between builds, so they still cover places the unit has left.
  if (c == p.cell_) {
    g.Widen(c, p);
    return;
  }
  Entry& old = g.cells[p.cell_][p.slot_];
  const Entry moved = old;
  // Emptied, not erased: erasing would shift the slots that other units remember.
  old.unit = nullptr;
  --g.rowCounts[static_cast<size_t>(p.cell_ / g.cols)];
  if (c < 0) {
    g.stale = true;
    p.stamp_ = 0;
    return;
  }
  p.cell_ = c;
  p.slot_ = static_cast<int32_t>(g.cells[c].size());
  g.cells[c].push_back(moved);
  g.Widen(c, p);
  ++g.rowCounts[static_cast<size_t>(c / g.cols)];
}
