#include "ListFixture.h"

#include <cmath>

#include "platform/widgets/Widget.h"
#include "resources/ObjectCache.h"

void ListTest::SetUp() {
  UiTest::SetUp();
  if (HasFatalFailure()) return;
  bool cached = false;
  cache->CacheAssets(false, "ListTest", nullptr, [&] { cached = true; }, {kWindow, kRow});
  ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
  ASSERT_TRUE(cache->IsCached(kRow));
}

plat::SceneObject* ListTest::OpenWindow() {
  win = cache->CreateObject(kWindow, true);
  EXPECT_NE(win, nullptr);
  return win;
}

void ListTest::Shape(int perLine, plat::ui::Grid::Arrangement a, float viewLength) {
  plat::ui::Grid* g = grid();
  g->maxPerLine = perLine;
  g->arrangement = a;
  plat::ui::Panel* p = panel();
  p->baseClipRegion.w = viewLength;
  // the first row's top at the region's top edge
  g->sceneObject()->SetLocalPosition({0, viewLength / 2 - g->cellHeight / 2, 0});
}

std::string ListTest::LabelOf(plat::SceneObject* item) {
  plat::SceneObject* l = item ? item->Find("Label") : nullptr;
  auto* label = l ? l->GetComponent<plat::ui::Label>() : nullptr;
  return label ? label->text() : std::string("<none>");
}

void ListTest::DragBy(float dy) {
  const int steps = std::max(1, static_cast<int>(std::ceil(std::fabs(dy) / 40.0f)));
  ASSERT_TRUE(ui->Drag(kDrag, {0, dy}, steps));
}

void ListTest::NoteChildren() {
  plat::SceneObject* g = grid()->sceneObject();
  for (size_t i = 0; i < g->childCount(); ++i) seen.insert(g->GetChild(i));
}

void ListTest::ExpectConsistent(const NimblyScrollListCore& list, const std::vector<int>& data, int startIndex) {
  plat::ui::Grid* g = grid();
  plat::ui::Panel* p = panel();
  const int m = g->maxPerLine;
  const float cw = g->cellWidth, ch = g->cellHeight;
  auto rowOf = [m](int i) { return m ? i / m : i; };
  auto xOf = [m, cw](int i) { return m ? cw * static_cast<float>(1 - m) * 0.5f + cw * static_cast<float>(i % m) : 0.0f; };
  bool haveOrigin = false;
  float originY = 0;  // world y of the centre of data row 0
  for (size_t k = 0; k < list.items.size(); ++k) {
    plat::SceneObject* o = list.items[k];
    const int i = startIndex + static_cast<int>(k);
    ASSERT_LT(i, static_cast<int>(data.size()));
    EXPECT_EQ(LabelOf(o), std::to_string(data[static_cast<size_t>(i)])) << "item " << k;
    if (!o->activeSelf()) continue;
    EXPECT_NEAR(o->localPosition().x, xOf(i), 1e-3) << "value " << i;
    const float y0 = o->position().y + ch * static_cast<float>(rowOf(i));
    if (!haveOrigin) {
      originY = y0;
      haveOrigin = true;
    }
    EXPECT_NEAR(y0, originY, 1e-2) << "value " << i << " is off its row";
  }
  if (!haveOrigin) return;
  // the values whose rows overlap the region must be exactly the visible items
  plat::ui::Corners c = p->worldCorners();
  const float bottom = c[0].y, top = c[1].y;
  const float half = 23;  // the row sprite is 46 high
  std::set<int> expected, visible;
  for (int i = 0; i < static_cast<int>(data.size()); ++i) {
    const float cy = originY - ch * static_cast<float>(rowOf(i));
    const float lo = cy - half, hi = cy + half;
    if (std::fabs(lo - top) < 0.05f || std::fabs(hi - bottom) < 0.05f) return;  // on an edge: not decidable
    if (lo < top && hi > bottom) expected.insert(i);
  }
  for (size_t k = 0; k < list.items.size(); ++k) {
    plat::SceneObject* o = list.items[k];
    if (!o->activeInHierarchy()) continue;
    for (auto* w : o->GetComponentsInChildren<plat::ui::Widget>(true))
      if (p->IsVisible(*w)) {
        visible.insert(startIndex + static_cast<int>(k));
        break;
      }
  }
  EXPECT_EQ(visible, expected);
}
