// The recycling scroll list on the list test window: the pool window chosen for an open index, the
// padding of the last page, recycling while the player drags, data changes, the slide-in and bad
// input.
#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "ListFixture.h"
#include "platform/widgets/Label.h"
#include "resources/ObjectCache.h"
#include "ui/NimblyScrollList.h"
#include "ui/UISelfTween.h"

namespace {

using Arr = plat::ui::Grid::Arrangement;

class IntList : public NimblyScrollList<int> {
 public:
  std::string prefab = "ui_item_listtest";
  bool pad = false;
  std::vector<std::string> calls;

  std::string PrefabName() const override { return prefab; }
  bool AddEmptyIfNotFull() const override { return pad; }
  int CreateEmptyItem() override { return -1; }
  void NimblyBindValue(const int& v, plat::SceneObject* obj) override {
    obj->Find("Label")->GetComponent<plat::ui::Label>()->SetText(std::to_string(v));
  }
  void BeforeRemove(const int& v) override { calls.push_back("before " + std::to_string(v)); }
  void AfterAdd(const int& v) override { calls.push_back("after " + std::to_string(v)); }
};

std::vector<int> Iota(int n) {
  std::vector<int> v(static_cast<size_t>(n));
  std::iota(v.begin(), v.end(), 0);
  return v;
}

class NimblyScrollListTest : public ListTest {
 protected:
  IntList* Open() {
    OpenWindow();
    return listObject()->AddComponent<IntList>();
  }
  int ActiveChildren() const {
    int n = 0;
    plat::SceneObject* g = grid()->sceneObject();
    for (size_t i = 0; i < g->childCount(); ++i) n += g->GetChild(i)->activeSelf() ? 1 : 0;
    return n;
  }
};

TEST_F(NimblyScrollListTest, ThePoolWindowFollowsTheOpenIndex) {
  struct Case {
    int perLine;
    Arr arrangement;
    float view;
    int values, index;
    int count, startIndex, startShow, stagger, hide;
  };
  const Case cases[] = {
      // 3 per line, 4 rows in view: 18 items
      {3, Arr::Horizontal, 200, 30, 29, 18, 12, 21, 0, 9},  // within the last view: its end shows
      {3, Arr::Horizontal, 200, 30, 99, 18, 12, 21, 0, 9},  // past the end: the same
      {3, Arr::Horizontal, 200, 30, 12, 18, 6, 9, 0, 3},    // the row before the index's row at the top
      {3, Arr::Horizontal, 200, 30, 6, 18, 0, 0, 0, 0},     // at most 2 x lc: the top
      {3, Arr::Horizontal, 200, 30, -5, 18, 0, 0, 0, 0},    // negative: like 0
      {3, Arr::Horizontal, 200, 31, 30, 18, 13, 21, 1, 8},  // end-aligned pool keeps each value's column
      {3, Arr::Horizontal, 225, 40, 0, 21, 0, 0, 0, 0},     // 4.5 rows in view: 7 rows, 21 items
      {3, Arr::Horizontal, 200, 15, 5, 15, 0, 3, 0, 3},     // every value has an item: whole rows shift out
      {3, Arr::Horizontal, 200, 10, 9, 10, 0, 0, 0, 0},     // everything fits
      // one column, 5 rows in view: 7 items
      {0, Arr::Vertical, 250, 50, 20, 7, 18, 19, 0, 2},  // two hidden items, the index at the top
      {0, Arr::Vertical, 250, 50, 48, 7, 43, 45, 0, 2},
      // lists that scroll horizontally: 3 per column, 3 columns in view; one row, 3 cells in view
      {3, Arr::Vertical, 300, 30, 29, 15, 15, 24, 0, 9},
      {3, Arr::Vertical, 300, 30, 12, 15, 6, 9, 0, 3},
      {0, Arr::Horizontal, 300, 40, 20, 5, 18, 19, 0, 2},
      {0, Arr::Vertical, 250, 0, 3, 0, 0, 0, 0, 0},  // empty: no items at all
  };
  IntList* list = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE("perLine " + std::to_string(c.perLine) + ", " + std::to_string(c.values) + " values at " +
                 std::to_string(c.index));
    Shape(c.perLine, c.arrangement, c.view);
    const size_t freeBefore = cache->FreeInstanceCount(kRow);
    const size_t childrenBefore = grid()->sceneObject()->childCount();
    std::vector<int> data = Iota(c.values);
    list->UpdateList(data, c.index, false);
    list->Reposition();
    EXPECT_EQ(list->count, c.count);
    EXPECT_EQ(list->startIndex, c.startIndex);
    EXPECT_EQ(list->startShow, c.startShow);
    EXPECT_EQ(list->staggerCnt, c.stagger);
    EXPECT_EQ(list->hideCount, c.hide);
    ASSERT_EQ(list->items.size(), static_cast<size_t>(c.count));
    EXPECT_EQ(grid()->sceneObject()->childCount(), static_cast<size_t>(c.count));
    EXPECT_EQ(ActiveChildren(), c.count - c.hide);
    // surplus children went back to the cache's free list
    if (childrenBefore > static_cast<size_t>(c.count)) {
      EXPECT_EQ(cache->FreeInstanceCount(kRow), freeBefore + childrenBefore - static_cast<size_t>(c.count));
    }
    ExpectConsistent(*list, data, list->startIndex);
    // the first move notification shows the hidden items beyond the start edge
    view()->MoveRelative({0, 0.5f, 0});
    EXPECT_EQ(list->hideCount, 0);
    EXPECT_EQ(ActiveChildren(), c.count);
    ExpectConsistent(*list, data, list->startIndex);
  }
  // the view shows values 21 to 29 when opened at 29 (checked above by the visible set); an empty
  // array left every former child with the cache, and dragging does nothing
  EXPECT_EQ(grid()->sceneObject()->childCount(), 0u);
  list->OnDrag();
  EXPECT_TRUE(list->items.empty());
}

TEST_F(NimblyScrollListTest, AGrowableListIsPaddedToThePageAndTheLine) {
  struct Case {
    int perLine;
    Arr arrangement;
    float view;
    int values;
    bool pad;
    int expected;
  };
  const Case cases[] = {
      {3, Arr::Horizontal, 100, 4, true, 6},   // a 2-row page of 3
      {3, Arr::Horizontal, 100, 7, true, 9},   // beyond the page: the last line completed
      {3, Arr::Horizontal, 100, 6, true, 6},   // full lines stay
      {3, Arr::Horizontal, 125, 4, true, 6},   // 2.5 rows: the page rounds half to even, 2
      {3, Arr::Horizontal, 175, 4, true, 12},  // 3.5 rows: 4
      {0, Arr::Vertical, 100, 1, true, 2},     // one column: the page in items
      {3, Arr::Horizontal, 100, 4, false, 4},  // lists that do not pad
  };
  IntList* list = Open();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.values) + " values in a view of " + std::to_string(c.view));
    Shape(c.perLine, c.arrangement, c.view);
    list->pad = c.pad;
    std::vector<int> vals = Iota(c.values);
    list->UpdateList(vals, 0, false);
    ASSERT_EQ(vals.size(), static_cast<size_t>(c.expected));  // the caller's list itself grew
    for (int i = c.values; i < c.expected; ++i) { EXPECT_EQ(vals[static_cast<size_t>(i)], -1); }
    EXPECT_EQ(list->NimblyData()->size(), vals.size());
  }
}

TEST_F(NimblyScrollListTest, DraggingEndToEndRecyclesThePoolAndEveryRowShowsItsValue) {
  struct Case {
    int perLine;
    Arr arrangement;
    float view;
    int values;
    size_t pool;
  };
  const Case cases[] = {{3, Arr::Horizontal, 200, 1000, 18},
                        {0, Arr::Vertical, 250, 120, 7},
                        {3, Arr::Vertical, 300, 200, 15},  // scrolls horizontally, 3 per column
                        {0, Arr::Horizontal, 300, 60, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE("perLine " + std::to_string(c.perLine));
    IntList* list = Open();
    Shape(c.perLine, c.arrangement, c.view);
    seen.clear();
    std::vector<int> data = Iota(c.values);
    list->UpdateList(data, 0, false);
    list->Reposition();
    NoteChildren();
    const int rows = c.perLine ? (c.values + c.perLine - 1) / c.perLine : c.values;
    const float length = (Vertical() ? 50.0f : 100.0f) * static_cast<float>(rows) - c.view;
    auto scrolled = [this] { return Vertical() ? listObject()->localPosition().y : -listObject()->localPosition().x; };
    const float top = scrolled();
    for (float moved = 0; moved < length + 100; moved += 160) {
      DragBy(160);
      NoteChildren();
      ExpectConsistent(*list, data, list->startIndex);
      if (HasFailure()) return;
    }
    ui->Step(60);  // springs back within the content
    EXPECT_NEAR(scrolled() - top, length, 5);
    ExpectConsistent(*list, data, list->startIndex);
    EXPECT_EQ(list->startIndex + list->count, c.values);
    EXPECT_EQ(LabelOf(list->items.back()), std::to_string(c.values - 1));
    for (float moved = 0; moved < length + 100; moved += 160) {
      DragBy(-160);
      NoteChildren();
      ExpectConsistent(*list, data, list->startIndex);
      if (HasFailure()) return;
    }
    ui->Step(60);
    EXPECT_EQ(list->startIndex, 0);
    ExpectConsistent(*list, data, 0);
    // no more item objects than the pool, ever: rows leaving the region were reused
    EXPECT_EQ(seen.size(), c.pool);
    EXPECT_EQ(list->items.size(), c.pool);
    plat::Destroy(win);
    ui->Step();
  }
}

TEST_F(NimblyScrollListTest, AddAppendsRemoveDropsEveryEqualValueAndClearEmptiesTheGrid) {
  IntList* list = Open();
  // before the first bind both are ignored
  list->Add(5, 0);
  list->Remove(5);
  EXPECT_FALSE(list->NimblyData().has_value());
  EXPECT_TRUE(list->calls.empty());

  std::vector<int> data = Iota(30);
  list->UpdateList(data, 0, false);
  list->Add(99, 0);  // appended at the end, the view at the top
  ASSERT_EQ(list->NimblyData()->size(), 31u);
  EXPECT_EQ(list->NimblyData()->back(), 99);
  EXPECT_EQ(list->startIndex, 0);
  list->Add(100, 31);  // opened at its end
  EXPECT_EQ(list->startIndex + list->count, 32);
  EXPECT_EQ(LabelOf(list->items.back()), "100");
  EXPECT_EQ(list->calls, (std::vector<std::string>{"after 99", "after 100"}));

  std::vector<int> twice{0, 1, 2, 3, 2, 5};
  list->UpdateList(twice, 0, false);
  list->calls.clear();
  list->Remove(2);
  EXPECT_EQ(*list->NimblyData(), (std::vector<int>{0, 1, 3, 5}));
  EXPECT_EQ(list->calls, std::vector<std::string>{"before 2"});
  ExpectConsistent(*list, *list->NimblyData(), list->startIndex);

  // the first shown value at or past the new end: the rebinding steps back
  Shape(0, Arr::Vertical, 250);
  std::vector<int> ones{1, 1, 1, 1, 1, 2, 3};
  list->UpdateList(ones, 5, false);
  EXPECT_EQ(list->startShow, 2);
  list->Remove(1);
  EXPECT_EQ(*list->NimblyData(), (std::vector<int>{2, 3}));
  EXPECT_EQ(list->items.size(), 2u);
  ExpectConsistent(*list, *list->NimblyData(), list->startIndex);

  EXPECT_EQ(list->FetchValue(list->items[1]), 3);
  EXPECT_EQ(list->FetchValue(win), -1);  // not an item: the empty value
  list->Clear();
  EXPECT_TRUE(list->items.empty());
  EXPECT_EQ(grid()->sceneObject()->childCount(), 0u);
  EXPECT_EQ(list->NimblyData()->size(), 2u);
}

TEST_F(NimblyScrollListTest, DataThatFitsTheViewDoesNotDrag) {
  IntList* list = Open();
  std::vector<int> data = Iota(9);
  list->UpdateList(data, 0, false);
  list->Reposition();
  EXPECT_TRUE(view()->disableDragIfFits);
  const float y = listObject()->localPosition().y;
  DragBy(120);
  EXPECT_FLOAT_EQ(listObject()->localPosition().y, y);
  EXPECT_EQ(list->hideCount, 0);
}

TEST_F(NimblyScrollListTest, ASingleLineListSlidesItsItemsInOneByOne) {
  IntList* list = Open();
  Shape(0, Arr::Vertical, 250);
  std::vector<int> data = Iota(20);
  list->UpdateList(data, 0, true);
  ASSERT_EQ(list->items.size(), 7u);
  EXPECT_FALSE(list->dragEnable);
  for (plat::SceneObject* o : list->items) { EXPECT_NE(o->GetComponent<UISelfTween>(), nullptr); }
  ASSERT_TRUE(engine().driver().RunUntil([&] { return list->dragEnable; }, 300));
  for (plat::SceneObject* o : list->items) { EXPECT_TRUE(o->activeSelf()); }
  ui->Step(30);
  Shape(0, Arr::Vertical, 250);
  list->Reposition();
  ExpectConsistent(*list, data, 0);
  // a list with an items-per-line limit binds at once, keeping its items
  Shape(3, Arr::Horizontal, 200);
  plat::SceneObject* first = grid()->sceneObject()->GetChild(0);
  list->UpdateList(data, 0, true);
  EXPECT_TRUE(list->dragEnable);
  EXPECT_EQ(list->items.front(), first);
}

TEST_F(NimblyScrollListTest, BadListsAreLoggedAndLeftAlone) {
  // a list object without a grid
  plat::SceneObject* bare = plat::SceneObject::Create("bare");
  auto* none = bare->AddComponent<IntList>();
  std::vector<int> data = Iota(10);
  none->UpdateList(data, 3, false);
  EXPECT_FALSE(none->NimblyData().has_value());
  EXPECT_TRUE(log().Contains("bare: the list has no grid"));
  none->Add(1, 0);
  none->Remove(1);
  none->OnDrag();

  // a row asset missing from the group
  IntList* list = Open();
  list->prefab = "ui_item_missing";
  std::vector<int> many = Iota(100);
  list->UpdateList(many, 50, false);
  EXPECT_TRUE(list->items.empty());
  EXPECT_EQ(list->count, 0);
  DragBy(120);
  list->Remove(3);
  list->Add(7, 200);
  EXPECT_EQ(list->NimblyData()->size(), 100u);
}

}  // namespace
