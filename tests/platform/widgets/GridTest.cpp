// Grid layout: items per line, arrangements, hidden inactive children, deferred relayout.
#include "UiTest.h"
#include "platform/widgets/Grid.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;

namespace {

using Grids = UiTest;

std::vector<Vec3> Positions(SceneObject* g) {
  std::vector<Vec3> out;
  for (size_t i = 0; i < g->childCount(); ++i) out.push_back(g->GetChild(i)->localPosition());
  return out;
}

TEST_F(Grids, CellsFollowTheArrangementWithLinesCentredAcross) {
  struct Case {
    Grid::Arrangement arrangement;
    int perLine;
    std::vector<Vec3> at;
  };
  const Case cases[] = {
      // rows of 3 under each other, centred on x
      {Grid::Arrangement::Horizontal, 3, {{-100, 0, 0}, {0, 0, 0}, {100, 0, 0}, {-100, -50, 0}, {0, -50, 0}}},
      // columns of 3 side by side, centred on y
      {Grid::Arrangement::Vertical, 3, {{0, 50, 0}, {0, 0, 0}, {0, -50, 0}, {100, 50, 0}, {100, 0, 0}}},
      {Grid::Arrangement::Horizontal, 0, {{0, 0, 0}, {100, 0, 0}, {200, 0, 0}, {300, 0, 0}, {400, 0, 0}}},
      {Grid::Arrangement::Vertical, 0, {{0, 0, 0}, {0, -50, 0}, {0, -100, 0}, {0, -150, 0}, {0, -200, 0}}},
      {Grid::Arrangement::Horizontal, 2, {{-50, 0, 0}, {50, 0, 0}, {-50, -50, 0}, {50, -50, 0}, {-50, -100, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.perLine);
    SceneObject* g = SceneObject::Create("Grid");
    auto* grid = g->AddComponent<Grid>();
    grid->arrangement = c.arrangement;
    grid->maxPerLine = c.perLine;
    grid->cellWidth = 100;
    grid->cellHeight = 50;
    for (int i = 0; i < 5; ++i) SceneObject::Create("Item" + std::to_string(i), g)->SetLocalPosition({7, 7, 3});
    grid->Reposition();
    std::vector<Vec3> want = c.at;
    for (auto& p : want) p.z = 3;  // depth along z is left as it was
    EXPECT_EQ(Positions(g), want);
    EXPECT_EQ(grid->lineCapacity(), c.perLine > 0 ? c.perLine : 1);
    scene().DestroyNow(g);
  }
}

TEST_F(Grids, InactiveChildrenTakeNoCellWhenHidden) {
  SceneObject* g = SceneObject::Create("Grid");
  auto* grid = g->AddComponent<Grid>();
  grid->maxPerLine = 2;
  grid->cellWidth = 100;
  grid->cellHeight = 50;
  for (int i = 0; i < 4; ++i) SceneObject::Create("Item" + std::to_string(i), g);
  g->GetChild(1)->SetActive(false);
  grid->Reposition();
  EXPECT_EQ(g->GetChild(2)->localPosition(), (Vec3{-50, -50, 0}));  // the inactive one kept its cell
  grid->hideInactive = true;
  grid->Reposition();
  EXPECT_EQ(g->GetChild(0)->localPosition(), (Vec3{-50, 0, 0}));
  EXPECT_EQ(g->GetChild(2)->localPosition(), (Vec3{50, 0, 0}));
  EXPECT_EQ(g->GetChild(3)->localPosition(), (Vec3{-50, -50, 0}));
  EXPECT_EQ(grid->GetChildList().size(), 3u);

  // a relayout asked for several times in a frame happens once, in the next frame
  int layouts = 0;
  grid->onReposition = [&] { ++layouts; };
  grid->SetRepositionNow();
  grid->SetRepositionNow();
  EXPECT_EQ(layouts, 0);
  Step(2);
  EXPECT_EQ(layouts, 1);
  EXPECT_FALSE(grid->repositionPending());

  grid->arrangement = Grid::Arrangement::CellSnap;
  g->GetChild(0)->SetLocalPosition({140, -30, 0});
  grid->Reposition();
  EXPECT_EQ(g->GetChild(0)->localPosition(), (Vec3{100, -50, 0}));
}

}  // namespace
