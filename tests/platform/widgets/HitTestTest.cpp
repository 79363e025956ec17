// Which hit area takes a pointer event: depth order, blockers, inactive and disabled objects,
// event cameras and their layers, clipping, and the pixel mapping of the UI cameras.
#include "UiTest.h"
#include "platform/engine/Screen.h"
#include "platform/widgets/CameraMath.h"
#include "platform/widgets/EventCamera.h"

using namespace plat;
using namespace plat::ui;
using namespace widgets_test;

namespace {

using HitTest = UiTest;

TEST_F(HitTest, FullScreenColliderAboveAButtonTakesTheClickUntilDisabled) {
  SceneObject* win = Root("win", 0);
  SceneObject* btn = Button(win, "Btn", {100, 50, 0}, 120, 40, 5);
  // the input blocker: a panel far above the window, a collider over the whole screen, no widget
  SceneObject* block = Root("blocker", 33);
  block->AddComponent<BoxCollider>()->size = {1280, 720, 0};
  block->AddComponent<Recorder>();

  EXPECT_EQ(ui().Click("win/Btn"), block);
  EXPECT_EQ(Rec(block).Count("click"), 1u);
  EXPECT_TRUE(Rec(btn).events.empty());

  block->GetComponent<BoxCollider>()->SetEnabled(false);
  EXPECT_EQ(ui().Click("win/Btn"), btn);
  // the mouse stayed where it was: the hover moves to the button once the blocker is gone
  EXPECT_EQ(Rec(btn).events, (std::vector<std::string>{"press:1", "select:1", "press:0", "click", "hover:1"}));

  // an inactive object never takes a click, whatever its collider says
  block->GetComponent<BoxCollider>()->SetEnabled(true);
  block->SetActive(false);
  EXPECT_EQ(ui().Click("win/Btn"), btn);
  btn->SetActive(false);
  EXPECT_EQ(ui().ClickAt({740, 410}), nullptr);
  EXPECT_EQ(Rec(btn).Count("click"), 2u);
  EXPECT_EQ(Rec(block).Count("click"), 1u);
}

TEST_F(HitTest, PanelDepthThenWidgetDepthThenNearnessDecide) {
  SceneObject* low = Root("low", 2);
  SceneObject* high = Root("high", 7);
  SceneObject* a = Button(low, "A", {0, 0, 0}, 200, 200, 50);   // a high widget depth in a low panel
  SceneObject* b = Button(high, "B", {0, 0, 0}, 200, 200, 0);   // a low widget depth in a high panel
  EXPECT_EQ(ui().ClickAt({640, 360}), b);
  high->GetComponent<Panel>()->depth = 1;
  EXPECT_EQ(ui().ClickAt({640, 360}), a);

  // in one panel the widget depth decides; a hit area without a widget counts its lowest child widget
  SceneObject* win = Root("win", 20);
  SceneObject* c = Button(win, "C", {300, 0, 0}, 100, 100, 4);
  SceneObject* d = SceneObject::Create("D", win);
  d->SetLayer(win->layer());
  d->SetLocalPosition({300, 0, 0});
  d->AddComponent<BoxCollider>()->size = {100, 100, 0};
  auto* child = SceneObject::Create("Icon", d);
  child->AddComponent<ui::Sprite>()->depth = 6;
  auto* child2 = SceneObject::Create("Label", d);
  child2->AddComponent<ui::Sprite>()->depth = 3;
  EXPECT_EQ(ui().ClickAt({940, 360}), c);  // D counts 3 (its lowest), below C's 4
  child2->SetActive(false);
  EXPECT_EQ(ui().ClickAt({940, 360}), d);  // now D counts 6

  // equal depths: the nearer to the camera along its view
  SceneObject* e = Button(win, "E", {-300, 0, 10}, 100, 100, 1);
  SceneObject* f = Button(win, "F", {-300, 0, -10}, 100, 100, 1);
  EXPECT_EQ(ui().ClickAt({340, 360}), f);
  (void)e;
}

TEST_F(HitTest, CamerasAreAskedByDepthAndSeeOnlyTheirLayers) {
  SceneObject* after = Root("after", 50, "UILayer");
  SceneObject* before = Root("before", 0, "BeforeUILayer");
  SceneObject* hidden = Root("loading", 99, "NoShow");
  SceneObject* a = Button(after, "A", {}, 100, 100);
  SceneObject* b = Button(before, "B", {}, 100, 100);
  Button(hidden, "H", {}, 100, 100);
  // the before-3D camera (depth 5) is asked first, whatever the panel depths are
  EXPECT_EQ(ui().ClickAt({640, 360}), b);
  b->SetActive(false);
  EXPECT_EQ(ui().ClickAt({640, 360}), a);
  // a window on the invisible layer is never hit; nor a layer whose camera is off
  a->SetActive(false);
  EXPECT_EQ(ui().ClickAt({640, 360}), nullptr);
  b->SetActive(true);
  ui().Find("Before3DUICamera")->GetComponent<ui::EventCamera>()->SetEnabled(false);
  EXPECT_EQ(ui().ClickAt({640, 360}), nullptr);
}

TEST_F(HitTest, PointsOutsideAClippingPanelMissWhatLiesThere) {
  SceneObject* win = Root("win", 0);
  SceneObject* list = SceneObject::Create("List", win);
  list->SetLayer(win->layer());
  auto* p = list->AddComponent<Panel>();
  p->depth = 1;
  p->clipping = Panel::Clipping::SoftClip;
  p->baseClipRegion = {0, 0, 200, 100};
  SceneObject* inside = Button(list, "In", {0, 0, 0}, 80, 40);
  SceneObject* outside = Button(list, "Out", {0, 100, 0}, 80, 40);  // above the region
  EXPECT_EQ(ui().Click("win/List/In"), inside);
  EXPECT_EQ(ui().Click("win/List/Out"), nullptr);
  p->clipOffset = {0, 100};  // the region moves over it
  EXPECT_EQ(ui().Click("win/List/Out"), outside);
  p->clipping = Panel::Clipping::None;
  EXPECT_EQ(ui().Click("win/List/In"), inside);
}

TEST_F(HitTest, UiCamerasMapOneWorldUnitToOnePixelAtAnyScreenSize) {
  struct Case {
    int w, h;
    float rootScale;
    Vec3 local;
    Vec2 screen;
  };
  const Case cases[] = {
      {1280, 720, 1, {0, 0, 0}, {640, 360}},
      {1280, 720, 1, {-640, -360, 0}, {0, 0}},
      {2400, 1080, 1, {600, -270, 0}, {1800, 270}},
      {2400, 1080, 1.5f, {100, 100, 0}, {1350, 690}},  // a root scaled to the screen, as the window root is
      {1024, 768, 0.8f, {-100, 0, 0}, {432, 384}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    Screen::Current().SetResolution(c.w, c.h);
    for (const char* name : {"Before3DUICamera", "After3DUICamera"})
      if (SceneObject* cam = ui().Find(name)) scene().DestroyNow(cam);
    testing_support::UiHarness::MakeUiCamera("After3DUICamera", "UILayer", 1);
    SceneObject* root = Root("root");
    root->SetLocalScale({c.rootScale, c.rootScale, c.rootScale});
    SceneObject* btn = Button(root, "Btn", c.local, 20, 20);
    EXPECT_FLOAT_EQ(ui().Find("After3DUICamera")->GetComponent<Camera>()->orthographicSize, static_cast<float>(c.h / 2));
    Vec3 s = ui::WorldToScreenPoint(*ui().Find("After3DUICamera")->GetComponent<Camera>(), btn->position());
    EXPECT_NEAR(s.x, c.screen.x, 1e-3);
    EXPECT_NEAR(s.y, c.screen.y, 1e-3);
    EXPECT_EQ(ui().ClickAt(c.screen), btn);
    // 20 units wide under the root's scale: just beyond its edge misses
    EXPECT_EQ(ui().ClickAt({c.screen.x + 10 * c.rootScale + 1, c.screen.y}), nullptr);
    scene().DestroyNow(root);
  }
}

TEST_F(HitTest, RotatedAndScaledHitAreasAreTestedInTheirOwnSpace) {
  SceneObject* win = Root("win");
  SceneObject* bar = Button(win, "Bar", {0, 0, 0}, 200, 20);
  bar->SetLocalEulerAngles({0, 0, 90});  // now 20 wide and 200 high on screen
  EXPECT_EQ(ui().ClickAt({640, 450}), bar);
  EXPECT_EQ(ui().ClickAt({720, 360}), nullptr);
  bar->SetLocalEulerAngles({0, 0, 0});
  bar->SetLocalScale({0.5f, 1, 1});
  EXPECT_EQ(ui().ClickAt({640 + 60, 360}), nullptr);
  EXPECT_EQ(ui().ClickAt({640 + 40, 360}), bar);
}

TEST_F(HitTest, RaycastAllListsEveryHitBestFirst) {
  SceneObject* win = Root("win", 3);
  Button(win, "Low", {}, 100, 100, 1);
  Button(win, "High", {}, 100, 100, 9);
  Button(win, "Mid", {}, 100, 100, 4);
  auto hits = ui().ui().RaycastAll({640, 360});
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].object->name(), "High");
  EXPECT_EQ(hits[1].object->name(), "Mid");
  EXPECT_EQ(hits[2].object->name(), "Low");
  EXPECT_EQ(hits[0].panelDepth, 3);
  EXPECT_EQ(hits[0].widgetDepth, 9);
  EXPECT_TRUE(ui().ui().RaycastAll({5, 5}).empty());
  EXPECT_FALSE(ui().ui().Raycast({-1, 360}).has_value());  // off the screen
}

TEST_F(HitTest, CamerasConvertBetweenWorldScreenAndViewport) {
  SceneObject* o = SceneObject::Create("Cam3D");
  o->SetLocalPosition({0, 0, -10});
  auto* cam = o->AddComponent<Camera>();
  cam->fieldOfView = 60;
  Vec3 v = ui::WorldToViewportPoint(*cam, {0, 0, 0});
  EXPECT_NEAR(v.x, 0.5f, 1e-6);
  EXPECT_NEAR(v.y, 0.5f, 1e-6);
  EXPECT_NEAR(v.z, 10, 1e-5);
  Vec3 w = ui::ViewportToWorldPoint(*cam, {0.25f, 0.75f, 10});
  Vec3 back = ui::WorldToViewportPoint(*cam, w);
  EXPECT_NEAR(back.x, 0.25f, 1e-5);
  EXPECT_NEAR(back.y, 0.75f, 1e-5);
  // at the top edge of the view, 10 in front, the point lies tan(30 degrees) x 10 above the axis
  EXPECT_NEAR(ui::ViewportToWorldPoint(*cam, {0.5f, 1, 10}).y, 5.773503f, 1e-4);
  ui::Ray r = ui::ScreenPointToRay(*cam, {640, 360});
  EXPECT_NEAR(r.direction.z, 1, 1e-6);

  // a press tested against one layer through one camera, whether it takes events or not
  SceneObject* before = Root("before", 0, "BeforeUILayer");
  SceneObject* b = Button(before, "B", {}, 100, 100);
  Camera* uiCam = ui().Find("Before3DUICamera")->GetComponent<Camera>();
  ui().Find("Before3DUICamera")->GetComponent<ui::EventCamera>()->SetEnabled(false);
  auto hit = ui().ui().RaycastThrough(*uiCam, Layers::GetMask({"BeforeUILayer"}), {640, 360});
  ASSERT_TRUE(hit);
  EXPECT_EQ(hit->object, b);
  EXPECT_FALSE(ui().ui().RaycastThrough(*uiCam, Layers::GetMask({"UILayer"}), {640, 360}));
}

}  // namespace
