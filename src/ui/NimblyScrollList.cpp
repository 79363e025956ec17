/*
 * Works out which stretch of the data the pool of grid children covers, places those objects and
 * decides on a scroll move whether the stretch should shift. An update runs BeginUpdate,
 * NimblyCalcRows, CalcCount, ResetStart, ClearRedundant, TakeSlot per slot, Move after a jump and
 * finally EndUpdate; later steps rely on the counts and start indices left by earlier ones. On a
 * move, CheckHide and CheckDirect adjust that state, and the derived list then carries items
 * across with Shift.
 */
#include "ui/NimblyScrollList.h"

#include <cmath>

#include "core/Debuger.h"
#include "core/SceneUtils.h"
#include "platform/engine/Scene.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Widget.h"
#include "resources/AuditMapHelper.h"
#include "resources/ObjectCache.h"
#include "ui/MarkChangedHelper.h"
#include "ui/UISelfTween.h"

using plat::SceneObject;
using plat::ui::Grid;

bool NimblyScrollListCore::NimblyInit() {
  SceneObject* self = sceneObject();
  Grid* g = self ? self->GetComponentInChildren<Grid>(true) : nullptr;
  grid = g;
  if (!g) Debuger::LogFormatArgs("{0}: the list has no grid", self ? self->name() : std::string(), LogLevel::Error);
  return g != nullptr;
}

int NimblyScrollListCore::perLine() const {
  Grid* g = grid.get();
  return g && g->maxPerLine > 0 ? g->maxPerLine : 0;
}

int NimblyScrollListCore::lineCapacity() const {
  int m = perLine();
  return m > 0 ? m : 1;
}

bool NimblyScrollListCore::scrollsVertically() const {
  Grid* g = grid.get();
  if (!g) return true;
  const bool horizontal = g->arrangement == Grid::Arrangement::Horizontal;
  // With a limit, full lines stack across the arrangement, so horizontal lines scroll vertically;
  // without one, the single line itself is the scroll direction.
  return perLine() != 0 ? horizontal : !horizontal;
}

plat::ui::ScrollView* NimblyScrollListCore::scrollView() const {
  Grid* g = grid.get();
  return g ? LocalUtils::Utils::FindInParents<plat::ui::ScrollView>(g->sceneObject()) : nullptr;
}

plat::ui::Panel* NimblyScrollListCore::panel() const {
  Grid* g = grid.get();
  return g ? LocalUtils::Utils::FindInParents<plat::ui::Panel>(g->sceneObject()) : nullptr;
}

namespace {

// View length over cell length along the scroll direction; 0 without a panel or with no cell size.
float ViewInCells(const NimblyScrollListCore& l) {
  Grid* g = l.grid.get();
  plat::ui::Panel* p = l.panel();
  if (!g || !p) return 0;
  const bool vertical = l.scrollsVertically();
  const float view = vertical ? p->GetViewSize().y : p->GetViewSize().x;
  const float cell = vertical ? g->cellHeight : g->cellWidth;
  // Written as negated comparisons so that a NaN size also gives 0.
  if (!(cell > 0) || !(view > 0)) return 0;
  return view / cell;
}

}  // namespace

// Rounds up: a view of 450 over cells of 100 gives cnt 5, and with 3 items per line normalCnt 15.
// The upper bound keeps the conversion to int in range.
int NimblyScrollListCore::NimblyCalcRows() {
  const float rows = ViewInCells(*this);
  cnt = rows > 0 && rows < 1e6f ? static_cast<int>(std::ceil(rows)) : 0;
  normalCnt = cnt * lineCapacity();
  return cnt;
}

int NimblyScrollListCore::PageRows() const {
  const float rows = ViewInCells(*this);
  return rows > 0 && rows < 1e6f ? static_cast<int>(std::nearbyint(rows)) : 0;
}

// Needs cnt from NimblyCalcRows. With cnt 5 and 3 per line, 100 values get (5 + 2) * 3 = 21 items,
// while 10 values get 10.
int NimblyScrollListCore::CalcCount(int L) const { return std::min(L, (cnt + bufferCount) * lineCapacity()); }

// Chooses the pool window for index; count and normalCnt must already be set for the same L. The
// examples below use L 100, m 3, count 21 and normalCnt 15.
void NimblyScrollListCore::ResetStart(int index, int L) {
  const int m = perLine();
  const int lc = lineCapacity();
  if (count < L) {
    if (index <= 2 * lc) {
      startIndex = startShow = staggerCnt = hideCount = 0;
    } else if (L - index > normalCnt) {
      // One line is kept before the row of index and one hidden line before that: index 40 gives
      // startShow 36, startIndex 33 and hideCount 3. As index is above 2 * lc, startIndex cannot
      // be negative.
      startShow = (index / lc) * lc - lc;
      startIndex = startShow - lc;
      staggerCnt = 0;
      hideCount = m != 0 ? lc : 2;
    } else {
      // within the last view: the pool is aligned to the end of the data
      startIndex = L - count;
      // Index 90 gives startIndex 79, staggerCnt 1, startShow 87 and hideCount 8. Value 79 belongs
      // in column 1, hence the one empty slot before it.
      staggerCnt = L % lc;
      startShow = L - normalCnt + m - staggerCnt;
      hideCount = m != 0 ? startShow - startIndex : 2;
    }
  } else if (index < 2 || normalCnt >= L) {
    // Each value has its own item here, so startIndex stays 0 and only the first value shown
    // differs.
    startIndex = startShow = staggerCnt = hideCount = 0;
  } else {
    startIndex = 0;
    startShow = L - normalCnt;
    staggerCnt = 0;
    hideCount = L - normalCnt;
  }
}

void NimblyScrollListCore::ClearRedundant(int n) {
  Grid* g = grid.get();
  if (!g) return;
  SceneObject* go = g->sceneObject();
  ObjectCache* cache = ObjectCache::instance();
  // Runs from the last child down, because a removed child would shift the indices of those after
  // it.
  for (int i = static_cast<int>(go->childCount()) - 1; i >= n && i >= 0; --i) {
    SceneObject* ch = go->GetChild(static_cast<size_t>(i));
    ch->SetLocalPosition({});
    ch->SetLocalScale(plat::Vec3::One());
    if (cache) {
      cache->Recycle(ch);
    } else {
      ch->SetParent(nullptr, false);
      plat::Destroy(ch);
    }
    // the cache re-parents what it keeps and destroys the rest; either way it leaves the grid
    if (ch->alive() && ch->parent() == go) ch->SetParent(nullptr, false);
  }
}

plat::SceneObject* NimblyScrollListCore::TakeSlot(int k, bool /*show*/) {
  Grid* g = grid.get();
  if (!g) return nullptr;
  g->hideInactive = true;
  SceneObject* go = g->sceneObject();
  SceneObject* obj = static_cast<size_t>(k) < go->childCount() ? go->GetChild(static_cast<size_t>(k)) : nullptr;
  if (!obj) {
    std::string name = PrefabName();
    if (AuditMapHelper* audit = AuditMapHelper::instance()) name = audit->LoadValue(name);
    ObjectCache* cache = ObjectCache::instance();
    if (name.empty() || !cache) {
      Debuger::LogFormatArgs("{0}: no row asset to make list items of", sceneObject()->name(), LogLevel::Error);
      return nullptr;
    }
    obj = cache->CreateObject(name, true, nullptr);
    if (!obj) return nullptr;  // logged by the cache: the asset is not in the window's group
    ItemClass ic = ItemType();
    // An object from the cache may already carry the row component, so it is added only when
    // absent.
    if (ic.add && !ic.has(obj)) ic.add(obj);
    obj->SetActive(false);
    obj->SetParent(go, false);
  }
  const int m = perLine();
  // The position is set even for a reused child, since earlier drags may have shifted it away from
  // its slot.
  obj->SetLocalPosition(g->CellPosition(m != 0 ? k + staggerCnt : k));
  obj->SetLocalRotation(plat::Quat::Identity());
  obj->SetLocalScale(plat::Vec3::One());
  const int layer = go->layer();
  obj->ForEachDescendant([layer](SceneObject* o) { o->SetLayer(layer); });
  MarkChangedHelper::MarkChanged(obj);
  return obj;
}

// Later rows lie at lower y, hence the subtraction. With 21 items in lines of 3, recycling passes
// 7 steps, which takes an item from the first row to the one just past the pool.
void NimblyScrollListCore::Shift(plat::SceneObject* obj, int steps) const {
  Grid* g = grid.get();
  if (!g || !obj) return;
  plat::Vec3 p = obj->localPosition();
  const float s = static_cast<float>(steps);
  if (g->arrangement == Grid::Arrangement::Vertical) {
    if (perLine() != 0)
      p.x += g->cellWidth * s;
    else
      p.y -= g->cellHeight * s;
  } else {
    if (perLine() != 0)
      p.y -= g->cellHeight * s;
    else
      p.x += g->cellWidth * s;
  }
  obj->SetLocalPosition(p);
  MarkChangedHelper::MarkChanged(obj);
}

void NimblyScrollListCore::Move() {
  const int m = perLine();
  // Brings the row of startShow to the start of the grid: staggerCnt 1 and hideCount 8 with 3 per
  // line move everything back by 3 rows.
  const int steps = m != 0 ? (staggerCnt + hideCount) / m : hideCount;
  for (SceneObject* o : items) Shift(o, -steps);
}

void NimblyScrollListCore::CheckHide() {
  if (hideCount < 1) return;
  const size_t n = std::min(items.size(), static_cast<size_t>(hideCount));
  for (size_t i = 0; i < n; ++i)
    if (!items[i]->activeSelf()) items[i]->SetActive(true);
  // Zeroed so that the hidden items are activated once per jump.
  hideCount = 0;
}

// Moves startShow by at most one line per call; the items themselves move only when the derived
// list finds startShow far enough from startIndex. Back is tested first, because a first shown
// item that left at the far end would otherwise be taken for a forward drag.
NimblyScrollListCore::DragDirect NimblyScrollListCore::CheckDirect() {
  const int m = perLine();
  const int n = static_cast<int>(items.size());
  // The clamps below need n of at least 1, as their upper bound is n - 1.
  if (n == 0) return DragDirect::None;
  if (startShow > startIndex) {
    if (m != 0) {
      int i = startShow - m - startIndex;
      if (i >= 0 && i < n && IsVisible(items[static_cast<size_t>(i)])) {
        startShow -= m;
        return DragDirect::Back;
      }
    } else {
      int i = std::clamp(startShow - startIndex - 1, 0, n - 1);
      if (IsVisible(items[static_cast<size_t>(i)])) {
        startShow -= 1;
        return DragDirect::Back;
      }
    }
  }
  int i = startShow - startIndex;
  if (m != 0) {
    if (i >= count || i >= n || i < 0 || IsVisible(items[static_cast<size_t>(i)])) return DragDirect::None;
    startShow += m;
    return DragDirect::Forward;
  }
  i = std::clamp(i, 0, n - 1);
  if (IsVisible(items[static_cast<size_t>(i)])) return DragDirect::None;
  startShow += 1;
  return DragDirect::Forward;
}

// The object stays active after the test. One without widgets, or a list without a panel, counts
// as not visible.
bool NimblyScrollListCore::IsVisible(plat::SceneObject* obj) {
  if (!obj || !obj->alive()) return false;
  if (!obj->activeInHierarchy()) obj->SetActive(true);
  plat::ui::Panel* p = panel();
  if (!p) return false;
  for (plat::ui::Widget* w : obj->GetComponentsInChildren<plat::ui::Widget>(true))
    if (p->IsVisible(*w)) return true;
  return false;
}

void NimblyScrollListCore::Reposition() {
  // OnDrag returns at once while this is set, so a move notification raised by the reset cannot
  // recycle items halfway through.
  repositioning_ = true;
  if (plat::ui::ScrollView* sv = scrollView()) sv->ResetPosition();
  if (Grid* g = grid.get()) g->Reposition();
  repositioning_ = false;
}

void NimblyScrollListCore::Clear() {
  // Emptied first, since items holds plain pointers to the objects destroyed below.
  items.clear();
  Grid* g = grid.get();
  if (!g) return;
  SceneObject* go = g->sceneObject();
  for (int i = static_cast<int>(go->childCount()) - 1; i >= 0; --i) {
    SceneObject* ch = go->GetChild(static_cast<size_t>(i));
    ch->SetParent(nullptr, false);
    plat::Destroy(ch);
  }
}

void NimblyScrollListCore::HookScrollView() {
  plat::ui::ScrollView* sv = scrollView();
  if (!sv) return;
  // The callback holds a live reference, so a move after the list is gone does nothing.
  plat::LiveRef<NimblyScrollListCore> self(this);
  sv->onMove = [self] {
    if (NimblyScrollListCore* l = self.get()) l->OnDrag();
  };
}

bool NimblyScrollListCore::BeginUpdate(bool slide) {
  if (!grid) return false;
  slideIn = slide;
  if (perLine() == 0 && slide) {
    Reposition();
    // Removes rows that already carry a UISelfTween, which would make canTween refuse the
    // slide-in.
    Clear();
  }
  grid->hideInactive = true;
  return true;
}

void NimblyScrollListCore::SetDragIfFits(int L) {
  if (plat::ui::ScrollView* sv = scrollView()) sv->disableDragIfFits = normalCnt >= L;
}

void NimblyScrollListCore::EndUpdate() {
  if (perLine() == 0 && slideIn && canTween() && sceneObject()->activeInHierarchy()) {
    // Dragging stays off until doTween turns it on again at its end.
    dragEnable = false;
    Reposition();
    StartRoutine("doTween", doTween());
  } else {
    dragEnable = true;
  }
}

bool NimblyScrollListCore::canTween() const {
  for (SceneObject* o : items)
    if (o->GetComponent<UISelfTween>()) return false;
  return true;
}

int NimblyScrollListCore::getDirection() const {
  Grid* g = grid.get();
  const bool vertical = g && g->arrangement == Grid::Arrangement::Vertical;
  return static_cast<int>(vertical ? UISelfTween::DeparturePos::Down : UISelfTween::DeparturePos::Right);
}

plat::Routine NimblyScrollListCore::doTween() {
  // Live references are kept because the routine is suspended between items, and an update
  // meanwhile may destroy objects or change the pool.
  std::vector<plat::LiveRef<SceneObject>> pool(items.begin(), items.end());
  const auto from = static_cast<UISelfTween::DeparturePos>(getDirection());
  for (auto& ref : pool) {
    SceneObject* o = ref.get();
    if (!o) continue;
    UISelfTween* t = o->GetOrAddComponent<UISelfTween>();
    t->style = UISelfTween::Style::Once;
    t->duration = 0.15f;
    t->InitialPosition = from;
    t->InitPosition();
    t->hasQuake = true;
    t->quakeScale = 1.05f;
    t->SetEnabled(false);
    o->SetActive(false);
  }
  // The wait equals the tween's duration, so items start one after another: 5 items take about
  // 0.75 seconds.
  for (auto& ref : pool) {
    if (!enabled()) break;
    SceneObject* o = ref.get();
    if (!o) continue;
    o->SetActive(true);
    if (UISelfTween* t = o->GetComponent<UISelfTween>()) t->Play(true);
    co_yield plat::WaitRealSeconds(0.15);
  }
  // Also reached when the loop stops early because the list was disabled.
  dragEnable = true;
}
