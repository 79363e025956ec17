// Panels (view size, corners, visibility inside the clip region, constraining) and scroll views
// dragged through the real input path (moves, move notifications, springs, glides, scroll bars).
#include "UiTest.h"
#include "platform/widgets/Grid.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Slider.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;

namespace {

class Scroll : public UiTest {
 protected:
  // "win/List": a vertical scroll view with a 300 x 200 clip region at the screen's centre, and a
  // column of `rows` rows 50 high whose first row starts at the region's top edge.
  void MakeList(int rows) {
    win = Root("win");
    SceneObject* list = SceneObject::Create("List", win);
    list->SetLayer(win->layer());
    panel = list->AddComponent<Panel>();
    panel->depth = 1;
    panel->clipping = Panel::Clipping::SoftClip;
    panel->baseClipRegion = {0, 0, 300, 200};
    view = list->AddComponent<ScrollView>();
    view->movement = ScrollView::Movement::Vertical;
    view->onMove = [this] { ++moves; };
    SceneObject* g = SceneObject::Create("Grid", list);
    g->SetLayer(win->layer());
    g->SetLocalPosition({0, 75, 0});
    grid = g->AddComponent<Grid>();
    grid->arrangement = Grid::Arrangement::Vertical;
    grid->cellHeight = 50;
    for (int i = 0; i < rows; ++i) {
      SceneObject* row = Button(g, "Row" + std::to_string(i), {}, 300, 50);
      row->AddComponent<DragScroll>();
      this->rows.push_back(row);
    }
    grid->Reposition();
  }
  std::vector<int> Visible() const {
    std::vector<int> v;
    for (size_t i = 0; i < rows.size(); ++i)
      if (panel->IsVisible(*rows[i]->GetComponent<Sprite>())) v.push_back(static_cast<int>(i));
    return v;
  }
  float ListY() const { return view->sceneObject()->localPosition().y; }
  void Settle() {
    for (int i = 0; i < 120 && (view->springing() || !(view->GetDragAmount().y >= -1e-3f)); ++i) ui().Step();
    ui().Step(30);
  }

  SceneObject* win = nullptr;
  Panel* panel = nullptr;
  ScrollView* view = nullptr;
  Grid* grid = nullptr;
  std::vector<SceneObject*> rows;
  int moves = 0;
};

TEST_F(Scroll, RowsScrolledOutOfTheClippedPanelAreNotVisible) {
  MakeList(10);
  EXPECT_EQ(Visible(), (std::vector<int>{0, 1, 2, 3}));  // row 4 only touches the bottom edge
  ASSERT_TRUE(ui().Drag("win/List/Grid/Row1", {0, 120}));
  EXPECT_FLOAT_EQ(ListY(), 120);
  EXPECT_FLOAT_EQ(panel->clipOffset.y, -120);
  EXPECT_EQ(Visible(), (std::vector<int>{2, 3, 4, 5, 6}));
  EXPECT_GT(moves, 0);
  // the region stays where it was on the screen while the content moved under it
  Corners c = panel->worldCorners();
  EXPECT_FLOAT_EQ(c[0].y, -100);
  EXPECT_FLOAT_EQ(c[2].y, 100);
  // clicks follow what is visible: row 0 lies above the region now
  EXPECT_EQ(ui().ClickAt({640, 445}), rows[2]);  // the part of row 2 still in the region
  EXPECT_EQ(ui().Click("win/List/Grid/Row0"), nullptr);
}

TEST_F(Scroll, DraggingPastTheEndSpringsBackWithinBounds) {
  MakeList(10);
  ui().Drag("win/List/Grid/Row1", {0, 1000}, 10);
  EXPECT_GT(ListY(), 300);
  Settle();
  EXPECT_NEAR(ListY(), 300, 1e-3);  // the content's bottom at the region's bottom
  EXPECT_EQ(Visible(), (std::vector<int>{6, 7, 8, 9}));
  ui().Drag("win/List/Grid/Row8", {0, -2000}, 10);
  Settle();
  EXPECT_NEAR(ListY(), 0, 1e-3);
  // without a spring it snaps back at once
  view->dragEffect = ScrollView::DragEffect::None;
  ui().Drag("win/List/Grid/Row1", {0, -80}, 4);
  ui().Step();
  EXPECT_NEAR(ListY(), 0, 1e-3);
}

TEST_F(Scroll, AFlingGlidesOnAndStopsWithinBounds) {
  MakeList(30);
  ui().Drag("win/List/Grid/Row1", {0, 100}, 4, true);
  float atRelease = ListY();
  ui().Step(60);
  EXPECT_GT(ListY(), atRelease + 20);
  EXPECT_LE(ListY(), 1300 + 1e-3);  // 30 rows: 1500 high in a 200 view
  float settled = ListY();
  ui().Step(10);
  EXPECT_FLOAT_EQ(ListY(), settled);
}

TEST_F(Scroll, ContentThatFitsDoesNotDragWhenAsked) {
  MakeList(3);
  view->disableDragIfFits = true;
  EXPECT_FALSE(view->shouldMove());
  ui().Drag("win/List/Grid/Row1", {0, 60});
  EXPECT_FLOAT_EQ(ListY(), 0);
  EXPECT_EQ(moves, 0);
  view->disableDragIfFits = false;
  ui().Drag("win/List/Grid/Row1", {0, 60});
  Settle();  // it moved, then came back within the region
  EXPECT_GT(moves, 0);
  EXPECT_NEAR(ListY(), 0, 1e-3);
  // a vertical view takes no sideways movement
  ui().Drag("win/List/Grid/Row1", {90, 0});
  EXPECT_FLOAT_EQ(view->sceneObject()->localPosition().x, 0);
}

TEST_F(Scroll, ResetDragAmountsAndScrollBarsAgree) {
  MakeList(10);
  SceneObject* barObj = Button(win, "Bar", {200, 0, 0}, 20, 200);
  auto* bar = barObj->AddComponent<ScrollBar>();
  view->SetVerticalScrollBar(bar);
  view->SetDragAmount(0, 1);
  EXPECT_FLOAT_EQ(ListY(), 300);
  EXPECT_FLOAT_EQ(bar->value(), 1);
  EXPECT_FLOAT_EQ(bar->barSize(), 0.4f);  // 200 of 500 in view
  int before = moves;
  view->ResetPosition();
  EXPECT_FLOAT_EQ(ListY(), 0);
  EXPECT_FLOAT_EQ(bar->value(), 0);
  EXPECT_GT(moves, before);
  bar->SetValue(0.5f);  // the view follows its bar
  EXPECT_FLOAT_EQ(ListY(), 150);
  EXPECT_FLOAT_EQ(view->GetDragAmount().y, 0.5f);
  // moved out of bounds by code, restricted at once
  view->MoveRelative({0, -200, 0});
  EXPECT_TRUE(view->RestrictWithinBounds(true));
  EXPECT_FLOAT_EQ(ListY(), 0);
  EXPECT_FALSE(view->RestrictWithinBounds(true));
}

using Panels = UiTest;

TEST_F(Panels, ViewSizeCornersAndConstraining) {
  SceneObject* root = Root("root");
  EXPECT_EQ(root->GetComponent<Panel>()->GetViewSize(), (Vec2{1280, 720}));
  root->SetLocalScale({2, 2, 1});
  EXPECT_EQ(root->GetComponent<Panel>()->GetViewSize(), (Vec2{640, 360}));
  root->SetLocalScale({1, 1, 1});

  SceneObject* o = SceneObject::Create("Clip", root);
  o->SetLocalPosition({100, 50, 0});
  auto* p = o->AddComponent<Panel>();
  p->clipping = Panel::Clipping::SoftClip;
  p->baseClipRegion = {10, 0, 300, 200};
  p->clipOffset = {0, -20};
  EXPECT_EQ(p->GetViewSize(), (Vec2{300, 200}));
  Corners c = p->worldCorners();
  EXPECT_EQ(c[0], (Vec3{-40, -70, 0}));
  EXPECT_EQ(c[2], (Vec3{260, 130, 0}));
  EXPECT_TRUE(p->IsVisible(Vec3{255, 125, 0}));
  EXPECT_FALSE(p->IsVisible(Vec3{265, 0, 0}));

  SceneObject* t = SceneObject::Create("Tip", o);
  auto* w = t->AddComponent<Widget>();
  w->SetDimensions(100, 40);
  t->SetLocalPosition({200, 0, 0});  // right edge at 250, beyond the region's 160
  EXPECT_TRUE(p->ConstrainTargetToBounds(t));
  EXPECT_FLOAT_EQ(t->localPosition().x, 110);
  EXPECT_FALSE(p->ConstrainTargetToBounds(t));

  // alpha multiplies down the panels to the widgets
  root->GetComponent<Panel>()->alpha = 0.5f;
  p->alpha = 0.5f;
  w->SetAlpha(0.8f);
  EXPECT_FLOAT_EQ(w->finalAlpha(), 0.2f);
}

}  // namespace
