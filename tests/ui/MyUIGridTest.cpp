/*
 * Builds small grids of children under a clipping panel, runs the layout and compares where the
 * children end up and how they are scaled. One fixture helper creates the hierarchy and records
 * the children in creation order, and another holds that record against expected values. The first
 * layout comes with a frame step, later ones from direct calls or from a request followed by a
 * step. The last two tests leave the grid and cover root scaling with its stretch components, and
 * the broadcast check.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "platform/engine/Screen.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/Sprite.h"
#include "ui/MyUIGrid.h"
#include "ui/MyUIRoot.h"
#include "ui/MyUIStretch.h"
#include "ui/ScaleManager.h"

namespace {

class MyUIGridTest : public UiTest {
 protected:
  // A grid under a scroll view whose clip region is centred on the world origin, with one child
  // per size (a box collider of that width and height; a zero size gives a child without one).
  MyUIGrid* Grid(const std::vector<plat::Vec2>& sizes,
                 plat::ui::ScrollView::Movement movement = plat::ui::ScrollView::Movement::Vertical,
                 bool withScrollView = true) {
    plat::SceneObject* view = plat::SceneObject::Create("view");
    auto* panel = view->AddComponent<plat::ui::Panel>();
    panel->clipping = plat::ui::Panel::Clipping::SoftClip;
    // Centre 0, 0 and size 400 x 400 put the region's edges at -200 and 200 on both axes.
    panel->baseClipRegion = {0, 0, 400, 400};
    if (withScrollView) view->AddComponent<plat::ui::ScrollView>()->movement = movement;
    plat::SceneObject* g = plat::SceneObject::Create("grid", view);
    for (size_t i = 0; i < sizes.size(); ++i) {
      plat::SceneObject* c = plat::SceneObject::Create("item" + std::to_string(i), g);
      if (sizes[i].x != 0 || sizes[i].y != 0) c->AddComponent<plat::BoxCollider>()->size = {sizes[i].x, sizes[i].y, 0};
      // Appends without clearing, so a test that builds several grids must empty the list first or
      // the indices would mix them.
      kids.push_back(c);
    }
    // The grid component comes last, so the children already exist when the first step starts it.
    return g->AddComponent<MyUIGrid>();
  }
  // Compares by creation order. The scale list may be shorter than the children; those past its
  // end have only their position checked. A wrong count ends this helper, not the calling test.
  void ExpectLocal(const std::vector<plat::Vec2>& positions, const std::vector<float>& scales) {
    ASSERT_EQ(positions.size(), kids.size());
    for (size_t i = 0; i < kids.size(); ++i) {
      SCOPED_TRACE("child " + std::to_string(i));
      EXPECT_NEAR(kids[i]->localPosition().x, positions[i].x, 1e-3);
      EXPECT_NEAR(kids[i]->localPosition().y, positions[i].y, 1e-3);
      if (i < scales.size()) {
        EXPECT_NEAR(kids[i]->localScale().x, scales[i], 1e-5);
      }
    }
  }
  std::vector<plat::SceneObject*> kids;
};

// Along the movement axis a child's centre lies at the sizes before it, plus half its own, plus 10
// per position. Sizes 100, 50, 100 give 50, then 100 + 25 + 10 = 135, then 150 + 50 + 20 = 220.
// Vertical layouts run towards negative y, horizontal ones towards positive x.
TEST_F(MyUIGridTest, ChildrenFollowEdgeToEdgeWithAGapPerPosition) {
  struct Case {
    const char* name;
    plat::ui::ScrollView::Movement movement;
    std::vector<plat::Vec2> sizes;
    int inactive;  // -1: none
    bool hideInactive;
    std::vector<plat::Vec2> positions;
  };
  using M = plat::ui::ScrollView::Movement;
  const Case cases[] = {
      {"vertical", M::Vertical, {{80, 100}, {80, 50}, {80, 100}}, -1, true, {{0, -50}, {0, -135}, {0, -220}}},
      // The third keeps the gap term of position 2 after the skipped second.
      {"inactive middle", M::Vertical, {{80, 100}, {80, 50}, {80, 100}}, 1, true, {{0, -50}, {0, -135}, {0, -170}}},
      {"inactive kept", M::Vertical, {{80, 100}, {80, 50}, {80, 100}}, 1, false, {{0, -50}, {0, -135}, {0, -220}}},
      {"unrestricted moves down", M::Unrestricted, {{80, 100}, {80, 50}}, -1, true, {{0, -50}, {0, -135}}},
      {"horizontal", M::Horizontal, {{100, 80}, {50, 80}, {100, 80}}, -1, true, {{50, 0}, {135, 0}, {220, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    kids.clear();
    MyUIGrid* g = Grid(c.sizes, c.movement);
    g->hideInactive = c.hideInactive;
    if (c.inactive >= 0) kids[c.inactive]->SetActive(false);
    // Positions that the layout must overwrite.
    for (plat::SceneObject* k : kids) k->SetLocalPosition({7, 7, 3});
    Step();
    if (c.inactive >= 0 && c.hideInactive) {
      EXPECT_FLOAT_EQ(kids[c.inactive]->localPosition().y, 7);  // untouched
      // Filling in the table's value lets the skipped child pass the common comparison below; its
      // real check is the one above.
      kids[c.inactive]->SetLocalPosition({c.positions[c.inactive].x, c.positions[c.inactive].y, 3});
    }
    ExpectLocal(c.positions, std::vector<float>(kids.size(), 1.0f));
    // The layout replaces x and y but must keep the child's z.
    EXPECT_FLOAT_EQ(kids.back()->localPosition().z, 3);
    plat::Destroy(g->sceneObject()->parent());
    Step();
  }
}

TEST_F(MyUIGridTest, ItLaysOutOnceWhenStartedAndAgainOnlyWhenAsked) {
  MyUIGrid* g = Grid({{80, 100}, {80, 100}});
  g->Reposition(nullptr, true);  // not started yet: only noted
  EXPECT_TRUE(g->mReposition);
  EXPECT_FLOAT_EQ(kids[1]->localPosition().y, 0);
  Step();
  // 100 for the first row, 10 for the gap and half of this row's own 100.
  EXPECT_FLOAT_EQ(kids[1]->localPosition().y, -160);
  EXPECT_FALSE(g->enabled());
  EXPECT_FALSE(g->mReposition);
  EXPECT_EQ(g->ScrollView(), g->sceneObject()->parent()->GetComponent<plat::ui::ScrollView>());
  // A changed collider moves nothing by itself: the grid has switched itself off, so the old
  // position stands until a layout is requested.
  kids[0]->GetComponent<plat::BoxCollider>()->size.y = 40;
  Step();
  EXPECT_FLOAT_EQ(kids[1]->localPosition().y, -160);
  // Passing false is no request. Passing true enables the component, and the next step lays out
  // and disables it again.
  g->repositionNow(false);
  EXPECT_FALSE(g->enabled());
  g->repositionNow(true);
  EXPECT_TRUE(g->enabled());
  Step();
  EXPECT_FLOAT_EQ(kids[1]->localPosition().y, -40 - 50 - 10);
  EXPECT_FALSE(g->enabled());
}

TEST_F(MyUIGridTest, TheLayoutBringsTheContentBackIntoTheRegion) {
  // Three 80 x 100 rows starting 300 above the region's top edge (200).
  for (bool withScrollView : {true, false}) {
    SCOPED_TRACE(withScrollView ? "scroll view" : "panel only");
    kids.clear();
    MyUIGrid* g = Grid({{80, 100}, {80, 100}, {80, 100}}, plat::ui::ScrollView::Movement::Vertical, withScrollView);
    plat::SceneObject* view = g->sceneObject()->parent();
    for (plat::SceneObject* k : kids) k->AddComponent<plat::ui::Sprite>()->SetDimensions(80, 100);
    g->sceneObject()->SetLocalPosition({0, 500, 0});
    Step();
    // Half the row height added to the centre gives the first row's top edge, which must meet the
    // region's edge at 200.
    EXPECT_NEAR(kids[0]->position().y + 50, 200, 1e-3);
    if (withScrollView) {
      // Both variants cover the same 300 units: the scroll view moves from 0 to -300 and carries
      // the grid along, while without one the grid itself goes from 500 to 200.
      EXPECT_NEAR(view->localPosition().y, -300, 1e-3);
    } else {
      EXPECT_NEAR(g->sceneObject()->localPosition().y, 200, 1e-3);
    }
    plat::Destroy(view);
    Step();
  }
}

TEST_F(MyUIGridTest, ACentreChildMakesAWheel) {
  MyUIGrid* g = Grid({{80, 100}, {80, 100}, {80, 100}, {80, 100}, {80, 100}});
  Step();
  // The centre (child 1) lies at y -160, so dis = -160 and a = 110; base = dis * 50 / a - 2 * 80 / 2.
  ASSERT_FLOAT_EQ(kids[1]->position().y, -160);
  g->Reposition(kids[1], false);
  const float base = -160.0f * 50 / 110 - 80;
  // Each x is base, plus 50 per step from the centre child, plus half the scaled width: child 3 is
  // two steps away at scale 0.9, so base + 100 + 36. The y values stack scaled heights: child 1 is
  // 200 high, so its centre lies 100 + 10 + 100 = 210 down.
  ExpectLocal({{base + 50 + 40, -50},
               {base + 80, -210},
               {base + 50 + 40, -370},
               {base + 100 + 36, -475},
               {base + 150 + 32.4f, -570.5f}},
              {1, 2, 1, 0.9f, 0.81f});

  // A posDelta below 1 in size leaves the cross axis as the scale pass put it.
  for (float delta : {0.0f, 0.5f, -0.5f}) {
    // A run with posDelta at 50 shifts x first, so the zeros expected below show that the second
    // run clears an old offset.
    g->Reposition(kids[1], false);
    g->posDelta = delta;
    g->Reposition(kids[1], false);
    ExpectLocal({{0, -50}, {0, -210}, {0, -370}, {0, -475}, {0, -570.5f}}, {1, 2, 1, 0.9f, 0.81f});
    g->posDelta = 50;
  }
}

TEST_F(MyUIGridTest, ACentreOutsideTheGridScalesNothingButStillOffsets) {
  MyUIGrid* g = Grid({{80, 100}, {80, 100}, {80, 100}});
  Step();
  // It has no parent, so it is not among the grid's children, yet its collider still supplies the
  // size behind a = 100 + 10.
  plat::SceneObject* outside = plat::SceneObject::Create("outside");
  outside->AddComponent<plat::BoxCollider>()->size = {80, 100, 0};
  outside->SetPosition({0, -55, 0});
  g->Reposition(outside, false);
  // dis = -55, a = 110: base = -25 - 80; the centre position is -1, so child i is |i + 1| steps away.
  ExpectLocal({{-105 + 50 + 40, -50}, {-105 + 100 + 40, -160}, {-105 + 150 + 40, -270}}, {1, 1, 1});
}

TEST_F(MyUIGridTest, TheMovingRuleGrowsTheApproachingNeighbour) {
  MyUIGrid* g = Grid({});
  struct Case {
    int32_t i, centre, count;
    float dis, size, scale;
  };
  // The centre hands its extra scale to one neighbour: at dis -30 it keeps 80 / 110 and the next
  // index gains 30 / 110, which together make 1. A positive dis favours the lower index instead.
  const Case cases[] = {
      {1, 1, 5, -30, 110, 1 + 80.0f / 110},  // the centre shrinks as it leaves the panel centre
      {2, 1, 5, -30, 110, 1 + 30.0f / 110},  // the next one grows as it approaches
      {0, 1, 5, -30, 110, 1},                 // the other side: as at rest
      {0, 1, 5, 30, 110, 1 + 30.0f / 110},
      {2, 1, 5, 30, 110, 1},
      {3, 1, 5, 30, 110, 0.9f},
      {0, 0, 5, 30, 110, 2},   // the first child past the centre: nothing takes its place
      {4, 4, 5, -30, 110, 2},  // the same for the last
      {4, 4, 5, 30, 110, 1 + 80.0f / 110},
      {1, 1, 5, 0.5f, 110, 1 + 109.5f / 110},
      {2, 1, 5, 0.5f, 110, 1},  // within a unit of the centre no neighbour grows
      {3, -1, 5, 30, 110, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.i) + " of " + std::to_string(c.count) + " around " + std::to_string(c.centre) +
                 " dis " + std::to_string(c.dis));
    EXPECT_NEAR(g->CalcMovingScale(c.i, c.centre, c.count, c.dis, c.size), c.scale, 1e-5);
  }
  // At rest the scale drops by a factor of 0.9 for each step beyond the direct neighbour: child 5
  // around child 1 is four steps away, so 0.9 cubed.
  EXPECT_NEAR(g->CalcScale(5, 1, 6, 0, 0), 0.729f, 1e-5);
  EXPECT_FLOAT_EQ(g->CalcScale(0, -1, 6, 0, 0), 1);
}

TEST_F(MyUIGridTest, ChildrenWithoutAColliderAreLoggedAndCountAsSizeZero) {
  MyUIGrid* g = Grid({{80, 100}, {0, 0}, {80, 100}});
  Step();
  EXPECT_TRUE(log().Contains("child item1 has no box collider"));
  // A child of size zero still uses up a position and its gap: 100 + 10 = 110, then 100 + 20 + 50
  // = 170.
  ExpectLocal({{0, -50}, {0, -110}, {0, -170}}, {1, 1, 1});
  // A centre without a collider and no spacing: no step to divide by.
  g->space = 0;
  g->Reposition(kids[1], false);
  g->RepositionMoving(kids[1]);
  for (plat::SceneObject* k : kids) {
    EXPECT_TRUE(std::isfinite(k->localPosition().x));
    EXPECT_TRUE(std::isfinite(k->localPosition().y));
  }
}

TEST_F(MyUIGridTest, TheRootFitsTheDesignAndStretchesUndoItAlongTheirAxes) {
  struct Case {
    int w, h;
    MyUIStretch::StretchType type;
    plat::Vec3 scale;
  };
  using T = MyUIStretch::StretchType;
  // 1.21875 is 2340 / 1080 divided by the 16 / 9 of the first row. At that resolution stretch_all
  // changes x alone, because the height already fits; Stretch_sameScale applies the larger factor
  // to both axes.
  const Case cases[] = {
      {2560, 1440, T::Stretch_sameScale, {1, 1, 1}},
      {2340, 1080, T::Stretch_sameScale, {1.21875f, 1.21875f, 1}},
      {2340, 1080, T::stretch_all, {1.21875f, 1, 1}},
      {2340, 1080, T::stretch_horz, {1.21875f, 1, 1}},
      {1280, 960, T::stretch_vert, {1, 960.0f / 720, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + " " + std::to_string(static_cast<int>(c.type)));
    plat::Screen::Current().SetResolution(c.w, c.h);
    plat::SceneObject* sm = plat::SceneObject::Create(ScaleManager::kObjectName);
    ScaleManager* m = ScaleManager::Attach(sm);
    plat::SceneObject* rootObj = plat::SceneObject::Create("uiroot");
    rootObj->AddComponent<MyUIRoot>();
    plat::SceneObject* o = plat::SceneObject::Create("bg");
    o->AddComponent<MyUIStretch>()->stretchType = c.type;
    Step();
    EXPECT_FLOAT_EQ(rootObj->localScale().x, m->Scale());
    EXPECT_FLOAT_EQ(o->localScale().x, c.scale.x);
    EXPECT_FLOAT_EQ(o->localScale().y, c.scale.y);
    EXPECT_FLOAT_EQ(o->localScale().z, c.scale.z);
    plat::Destroy(sm);
    plat::Destroy(rootObj);
    plat::Destroy(o);
    Step();
    // Drops the shared instance, so the next case starts with a manager for its own resolution.
    ScaleManager::ResetInstance();
  }
}

TEST_F(MyUIGridTest, ABroadcastWithoutAParameterIsRefused) {
  plat::SceneObject::Create("uiroot")->AddComponent<MyUIRoot>();
  MyUIRoot::Broadcast("OnLanguageChanged", std::nullopt);
  EXPECT_TRUE(log().Contains(MyUIRoot::kNullParameter));
  // Without this the first refusal would still be in the log and the check below would fail.
  log().Clear();
  MyUIRoot::Broadcast("OnLanguageChanged", plat::Value(1));
  EXPECT_FALSE(log().Contains(MyUIRoot::kNullParameter));
}

}  // namespace
