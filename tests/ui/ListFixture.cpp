/*
 * Drives the list test window through its asset cache and checks a scroll list against plain data.
 * SetUp caches the window and row assets, OpenWindow stores the instance in win, and the accessors
 * used by Shape, DragBy, NoteChildren and ExpectConsistent all look up from win, so OpenWindow
 * must come first. Shape records the scroll direction in the view's movement, and Vertical reads
 * it back for the drags and the checks.
 */
#include "ListFixture.h"

#include <cmath>

#include "platform/widgets/Widget.h"
#include "resources/ObjectCache.h"

void ListTest::SetUp() {
  UiTest::SetUp();
  // A fatal assertion in the base SetUp only leaves that function, so the failure has to be tested
  // before cache is used.
  if (HasFatalFailure()) return;
  bool cached = false;
  cache->CacheAssets(false, "ListTest", nullptr, [&] { cached = true; }, {kWindow, kRow});
  ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  ASSERT_TRUE(cache->IsCached(kRow));
}

plat::SceneObject* ListTest::OpenWindow() {
  win = cache->CreateObject(kWindow, true);
  // EXPECT rather than ASSERT, because the ASSERT macros need a void function; on failure the
  // caller receives null.
  EXPECT_NE(win, nullptr);
  return win;
}

void ListTest::Shape(int perLine, plat::ui::Grid::Arrangement a, float viewLength) {
  plat::ui::Grid* g = grid();
  g->maxPerLine = perLine;
  g->arrangement = a;
  plat::ui::Panel* p = panel();
  // Three per line with Horizontal scrolls vertically, and so does 0 per line (one endless line)
  // with Vertical; the other two combinations scroll horizontally.
  const bool vertical = (perLine != 0) == (a == plat::ui::Grid::Arrangement::Horizontal);
  view()->movement = vertical ? plat::ui::ScrollView::Movement::Vertical : plat::ui::ScrollView::Movement::Horizontal;
  if (vertical) {
    // With viewLength 200 and cells 50 high the grid goes to y = 100 - 25 = 75, so the first row
    // spans 50 to 100 and touches the top edge.
    p->baseClipRegion = {0, 0, 300, viewLength};
    // the first row's top at the region's top edge
    g->sceneObject()->SetLocalPosition({0, viewLength / 2 - g->cellHeight / 2, 0});
  } else {
    p->baseClipRegion = {0, 0, viewLength, 200};
    // the first column's left edge at the region's left edge, lines centred
    g->sceneObject()->SetLocalPosition({-viewLength / 2 + g->cellWidth / 2, 0, 0});
  }
}

bool ListTest::Vertical() const {
  return view()->movement == plat::ui::ScrollView::Movement::Vertical;
}

std::string ListTest::LabelOf(plat::SceneObject* item) {
  plat::SceneObject* l = item ? item->Find("Label") : nullptr;
  auto* label = l ? l->GetComponent<plat::ui::Label>() : nullptr;
  return label ? label->text() : std::string("<none>");
}

void ListTest::DragBy(float d) {
  // A drag of 100 takes ceil(2.5) = 3 steps of about 33 pixels; a drag of 0 still takes one.
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(d) / 40.0f)));
  ASSERT_TRUE(ui->Drag(kDrag, Vertical() ? plat::Vec2{0, d} : plat::Vec2{-d, 0}, steps));
}

void ListTest::NoteChildren() {
  plat::SceneObject* g = grid()->sceneObject();
  for (size_t i = 0; i < g->childCount(); ++i) seen.insert(g->GetChild(i));
}

void ListTest::ExpectConsistent(const NimblyScrollListCore& list, const std::vector<int>& data, int startIndex) {
  plat::ui::Grid* g = grid();
  plat::ui::Panel* p = panel();
  const bool vertical = Vertical();
  const int m = g->maxPerLine;
  const float cw = g->cellWidth, ch = g->cellHeight;
  // lines follow each other along the scroll direction; across it a value sits in its column
  const float step = vertical ? ch : cw;
  auto lineOf = [m](int i) { return m ? i / m : i; };
  auto acrossOf = [&](int i) -> float {
    if (!m) return 0.0f;
    // Columns are centred on 0: three cells 100 wide sit at -100, 0 and 100, and three rows 50
    // high at 50, 0 and -50.
    return vertical ? cw * static_cast<float>(1 - m) * 0.5f + cw * static_cast<float>(i % m)
                    : ch * static_cast<float>(m - 1) * 0.5f - ch * static_cast<float>(i % m);
  };
  // along the scroll direction, later values lie lower (vertical) or further right (horizontal)
  auto along = [vertical](plat::Vec3 v) { return vertical ? -v.y : v.x; };
  bool haveOrigin = false;
  float origin = 0;  // world position (along the scroll direction) of data line 0
  for (size_t k = 0; k < list.items.size(); ++k) {
    plat::SceneObject* o = list.items[k];
    const int i = startIndex + static_cast<int>(k);
    ASSERT_LT(i, static_cast<int>(data.size()));
    EXPECT_EQ(LabelOf(o), std::to_string(data[static_cast<size_t>(i)])) << "item " << k;
    // Inactive items still had their text checked above; only their position is ignored.
    if (!o->activeSelf()) continue;
    EXPECT_NEAR(vertical ? o->localPosition().x : o->localPosition().y, acrossOf(i), 1e-3) << "value " << i;
    const float o0 = along(o->position()) - step * static_cast<float>(lineOf(i));
    if (!haveOrigin) {
      origin = o0;
      haveOrigin = true;
    }
    EXPECT_NEAR(o0, origin, 1e-2) << "value " << i << " is off its line";
  }
  if (!haveOrigin) return;
  // the values whose lines overlap the region must be exactly the visible items
  plat::ui::Corners c = p->worldCorners();
  // The direction is negated y when vertical, so the top corner gives the low bound and the bottom
  // corner the high one.
  const float lo0 = vertical ? -c[1].y : c[0].x, hi0 = vertical ? -c[0].y : c[2].x;
  const float half = vertical ? 23 : 48;  // the row sprite is 96 x 46
  std::set<int> expected, visible;
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    const float centre = origin + step * static_cast<float>(lineOf(i));
    const float lo = centre - half, hi = centre + half;
    // Rounding could tip a sprite that just touches an edge either way, so the visibility
    // comparison is given up as a whole.
    if (std::fabs(lo - hi0) < 0.05f || std::fabs(hi - lo0) < 0.05f) return;  // on an edge: not decidable
    if (lo < hi0 && hi > lo0) expected.insert(i);
  }
  for (size_t k = 0; k < list.items.size(); ++k) {
    plat::SceneObject* o = list.items[k];
    if (!o->activeInHierarchy()) continue;
    // One visible widget is enough for the whole item to count.
    for (auto* w : o->GetComponentsInChildren<plat::ui::Widget>(true))
      if (p->IsVisible(*w)) {
        visible.insert(startIndex + static_cast<int>(k));
        break;
      }
  }
  EXPECT_EQ(visible, expected);
}
