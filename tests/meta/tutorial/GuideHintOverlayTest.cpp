// The hint overlay on the client's start-up: where the arrow and the bubble go for targets of every
// shape and place at two screen sizes, the overlay's depths above the window, the hand effect on the
// copy, the step's sound and dialogue, and targets that cannot be hinted.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "platform/engine/Screen.h"
#include "platform/media/Audio.h"
#include "platform/media/Particles.h"
#include "platform/media/Renderer.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Panel.h"
#include "platform/widgets/Sprite.h"
#include "resources/ObjectCache.h"
#include "ui/DialogManager.h"
#include "ui/NimblyUIDialog.h"
#include "ui/ScaleManager.h"

namespace {

using Strings = std::vector<std::string>;

class GuideHintTest : public TutorialTest {
 protected:
  void TearDown() override {
    if (plat::Engine::Exists()) SetScreen(1280, 720);
    TutorialTest::TearDown();
  }
  // The screen's size and the interface scale that follows from it.
  static void SetScreen(int w, int h) {
    plat::Screen::Current().SetResolution(w, h);
    if (!ScaleManager::instance()) ScaleManager::Attach(plat::SceneObject::Create(ScaleManager::kObjectName));
    ScaleManager::instance()->Init();
  }
  plat::SceneObject* InA(const std::string& path) const { return ui->Find(std::string("root/") + kA + "/" + path); }
  // Gives the window's target a new size and centre (world space).
  void Shape(const std::string& name, int w, int h, float x, float y) const {
    plat::SceneObject* o = InA(name);
    ASSERT_NE(o, nullptr) << name;
    o->GetComponent<plat::ui::Sprite>()->SetDimensions(w, h);
    o->GetComponent<plat::BoxCollider>()->size = {static_cast<float>(w), static_cast<float>(h), 0};
    o->SetPosition({x, y, 0});
  }
  plat::SceneObject* Overlay(const std::string& path) const { return ui->Find("guide/" + path); }
  int PanelDepth(const std::string& path) const { return Overlay(path)->GetComponent<plat::ui::Panel>()->depth; }
};

class GuideHintPlacementTest : public GuideHintTest {};
class GuideHintOverlayTest : public GuideHintTest {};

struct Placement {
  const char* what;
  int screenW, screenH;  // the interface scale is 1 at 1280 x 720 and 1.5 at 1920 x 1080
  int w, h;              // the target's size
  float x, y;            // and centre
  float angle;           // the arrow's rotation about the view axis
  float arrowX, arrowY;
  float bubbleX, bubbleY;
};

// The bubble of the sample overlay is 280 x 100 (its sprite and its label).
const Placement kPlacements[] = {
    {"exactly 300 high: no side arrow, the arrow under it", 1280, 720, 100, 300, 0, 100, 270, 0, -70, 0, -131},
    {"a large panel: the arrow below its centre", 1280, 720, 600, 400, 0, 0, 90, 0, -20, 0, 41},
    {"tall on the left: the arrow right of it", 1280, 720, 100, 400, -300, 0, 0, -220, 0, -85, 0},
    {"tall on the right: the arrow left of it, lower", 1280, 720, 100, 400, 300, 0, 180, 250, -20, 115, -20},
    {"low in the upper half: the arrow under it", 1280, 720, 100, 60, -400, 250, 270, -400, 200, -400, 139},
    {"low in the lower half: the arrow above it", 1280, 720, 100, 60, 0, -250, 90, 0, -200, 0, -139},
    {"a bubble over the top edge moves down", 1280, 720, 100, 400, -300, 320, 0, -220, 320, -85, 305},
    {"a bubble over the bottom edge moves up", 1280, 720, 100, 400, -300, -330, 0, -220, -330, -85, -305},
    {"a bubble over the right edge moves left", 1280, 720, 100, 60, 600, 250, 270, 600, 200, 495, 139},
    {"scale 1.5: exactly 450 high", 1920, 1080, 100, 450, 0, 100, 270, 0, -155, 0, -246.5f},
    {"scale 1.5: a bubble that fits", 1920, 1080, 100, 60, 0, -250, 90, 0, -190, 0, -98.5f},
    {"scale 1.5: over the top edge", 1920, 1080, 100, 600, -300, 500, 0, -205, 500, -2.5f, 482.5f},
    {"scale 1.5: over the bottom edge", 1920, 1080, 100, 600, -300, -510, 0, -205, -510, -2.5f, -482.5f},
};

TEST_F(GuideHintPlacementTest, TheArrowAndTheBubbleFollowTheTargetsShapeAndStayOnScreen) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1", .steps = {{.step = "1", .window = kA, .obj = "Btn1", .hintCond = "ShowHint"}}}});
  Login();
  for (const Placement& p : kPlacements) {
    SCOPED_TRACE(p.what);
    ready.clear();
    ASSERT_TRUE(Open(kB));
    ASSERT_TRUE(Open(kA));
    SetScreen(p.screenW, p.screenH);
    Shape("Btn1", p.w, p.h, p.x, p.y);
    ready.insert("Btn1");
    ASSERT_TRUE(HintOn("Btn1"));
    plat::SceneObject* arrow = Overlay("window/arrow");
    plat::SceneObject* bubble = Overlay("window/hint");
    EXPECT_NEAR(arrow->eulerAngles().z, p.angle, 1e-3);
    EXPECT_NEAR(arrow->position().x, p.arrowX, 1e-3);
    EXPECT_NEAR(arrow->position().y, p.arrowY, 1e-3);
    EXPECT_NEAR(bubble->position().x, p.bubbleX, 1e-3);
    EXPECT_NEAR(bubble->position().y, p.bubbleY, 1e-3);
    // a shifted bubble ends 5 units inside the screen's edge
    const auto b = NimblyNewGuideController::Range(bubble);
    ASSERT_TRUE(b);
    const float s = ScaleManager::instance()->Scale();
    EXPECT_LE(b->max.y, p.screenH / 2 - 5 * s + 1e-3);
    EXPECT_GE(b->min.y, -p.screenH / 2 + 5 * s - 1e-3);
    EXPECT_LE(b->max.x, p.screenW / 2 - 5 * s + 1e-3);
  }
}

TEST_F(GuideHintPlacementTest, RangeCoversInactiveWidgetsAndIsEmptyWithoutAny) {
  ASSERT_TRUE(Boot());
  plat::SceneObject* root = ui->Build(R"({"name": "Probe", "position": [10, 20, 5], "children": [
      {"name": "a", "position": [-50, 0, 0], "components": [{"type": "Sprite", "width": 20, "height": 10}]},
      {"name": "b", "position": [100, 40, 3], "active": false, "components": [{"type": "Sprite", "width": 40, "height": 20}]}]})");
  const auto r = NimblyNewGuideController::Range(root);
  ASSERT_TRUE(r);
  EXPECT_FLOAT_EQ(r->min.x, -50);
  EXPECT_FLOAT_EQ(r->min.y, 15);
  EXPECT_FLOAT_EQ(r->max.x, 130);
  EXPECT_FLOAT_EQ(r->max.y, 70);
  EXPECT_FLOAT_EQ(r->min.z, 5) << "z of the first widget";
  EXPECT_FALSE(NimblyNewGuideController::Range(ui->Build(R"({"name": "Bare"})")));
}

TEST_F(GuideHintOverlayTest, TheOverlayLiesAboveTheWindowAndTheCopyCarriesTheHandEffect) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1", .steps = {{.step = "1", .window = kA, .obj = "Btn1", .hintCond = "ShowHint",
                                   .hint = "Tap here", .sound = "sound_gongxi_jjc"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  SetScreen(1920, 1080);
  NimblyNewGuideController* c = Tutorial();
  ASSERT_TRUE(StepUntil([&] { return c->fxTemplate.get() != nullptr; })) << "the hand effect is cached at start";
  EXPECT_FALSE(c->fxTemplate.get()->activeSelf());
  Overlay("window")->GetComponent<plat::ui::Panel>()->startingRenderQueue = 3200;
  plat::AudioSystem::Current().ClearLog();
  ready.insert("Btn1");
  ASSERT_TRUE(HintOn("Btn1"));
  const int d = Ctrl()->CalcDepthOffset();
  EXPECT_EQ(PanelDepth("shadow"), d + 40);
  EXPECT_EQ(PanelDepth("window"), d + 41);
  EXPECT_EQ(PanelDepth("window/GuideBtnClick"), d + 50);
  EXPECT_TRUE(Overlay("shadow")->activeInHierarchy());
  EXPECT_EQ(c->hintLabel.get()->text(), "Tap here");

  plat::SceneObject* copy = Overlay("window/parent/Btn1");
  ASSERT_NE(copy, nullptr);
  plat::SceneObject* fx = copy->Find(NimblyNewGuideController::kHandFx);
  ASSERT_NE(fx, nullptr);
  EXPECT_TRUE(fx->activeInHierarchy());
  EXPECT_EQ(fx->layer(), copy->layer());
  EXPECT_EQ(fx->GetComponent<plat::Renderer>()->material()->renderQueue, 3300) << "the window panel's queue + 100";
  plat::SceneObject* glow = fx->Find("glow");
  ASSERT_NE(glow, nullptr);
  EXPECT_FLOAT_EQ(glow->GetComponent<plat::ParticleSystem>()->startSize, 3.0f) << "2 at scale 1.5";
  EXPECT_EQ(glow->GetComponent<plat::Renderer>()->material()->renderQueue, 3300);
  EXPECT_FLOAT_EQ(c->fxTemplate.get()->Find("glow")->GetComponent<plat::ParticleSystem>()->startSize, 2.0f)
      << "the template keeps its own size";

  // the step's sound, cached in its own group, plays as an interface sound
  ASSERT_TRUE(StepUntil([] {
    for (const auto& e : plat::AudioSystem::Current().Entries(plat::AudioSystem::Event::OneShot))
      if (e.clip == "sound_gongxi_jjc") return true;
    return false;
  }));

  // a copy under no panel: its particles take queue 3100
  plat::SceneObject* loose = plat::SceneObject::Create("Loose");
  c->PlayFx(c->fxTemplate.get(), loose);
  plat::SceneObject* looseFx = loose->Find(NimblyNewGuideController::kHandFx);
  ASSERT_NE(looseFx, nullptr);
  EXPECT_EQ(looseFx->Find("glow")->GetComponent<plat::Renderer>()->material()->renderQueue, 3100);
  plat::Destroy(loose);
}

TEST_F(GuideHintOverlayTest, TheDialoguePlaysBeforeTheStepsFirstHintOnlyAndAnUnknownOneIsPassedOver) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "List", .count = "2", .dialogName = "FirstMainDialog"},
                    {.step = "2", .window = kA, .obj = "Btn1", .dialogName = "FirstMainDialog"},
                    {.step = "3", .window = kA, .obj = "Btn2", .dialogName = "NoSuchDialog", .sound = "no_such_sound"}}}});
  Login();
  DialogManager::instance()->InitDialog();  // as the login window does
  ASSERT_TRUE(Open(kA));
  NimblyUIDialog* dialog = NimblyUIDialog::instance();
  ASSERT_NE(dialog, nullptr);
  ASSERT_TRUE(StepUntil([&] { return dialog->isDialoging(); }));
  Frames(5);
  EXPECT_EQ(Hinted(), "") << "no hint while the dialogue plays";
  dialog->OnSkipNimblyClick();
  ASSERT_TRUE(HintOn("RowBtn"));
  EXPECT_EQ(Tutorial()->currentHint->clickObj.get()->parent()->name(), "Row1");
  ASSERT_TRUE(ClickCatcher());
  // the step's second target: no dialogue
  ASSERT_TRUE(StepUntil([&] {
    return Hinted() == "RowBtn" && Tutorial()->currentHint->clickObj.get()->parent()->name() == "Row2";
  }));
  EXPECT_FALSE(dialog->isDialoging());
  ASSERT_TRUE(ClickCatcher());
  // the next step plays the same dialogue again, though the player has seen it
  ASSERT_TRUE(StepUntil([&] { return dialog->isDialoging(); }));
  EXPECT_EQ(Hinted(), "");
  dialog->OnSkipNimblyClick();
  ASSERT_TRUE(HintOn("Btn1"));
  ASSERT_TRUE(ClickCatcher());
  // a key without lines and a sound that does not load: the hint follows at once, silent
  ASSERT_TRUE(HintOn("Btn2"));
  EXPECT_FALSE(dialog->isDialoging());
}

TEST_F(GuideHintOverlayTest, ATargetWithoutWidgetsShowsWithoutArrowAndADestroyedOneShowsNothing) {
  ASSERT_TRUE(Boot());
  Serve({{.index = "1",
          .steps = {{.step = "1", .window = kA, .obj = "Bare"}, {.step = "2", .window = kA, .obj = "Late"}}}});
  Login();
  ASSERT_TRUE(Open(kA));
  plat::SceneObject* arrow = Overlay("window/arrow");
  const plat::Vec3 before = arrow->position();
  // the window has no "Bare" until now: the search looks again each frame
  ui->Build(R"({"name": "Bare", "components": [{"type": "BoxCollider", "size": [50, 50, 0]}, {"type": "UIEvent"}]})",
            Ctrl()->CurrentWindowObject());
  ASSERT_TRUE(HintOn("Bare"));
  EXPECT_FLOAT_EQ(arrow->position().x, before.x);
  EXPECT_FLOAT_EQ(arrow->position().y, before.y);
  ASSERT_TRUE(ClickCatcher());
  // "Late" is inactive: the hint waits; destroyed meanwhile, nothing shows and the step stays pending
  ASSERT_TRUE(StepUntil([&] { return Tutorial()->currentHint && Tutorial()->currentGuideItem->step == 2; }));
  Frames(3);
  EXPECT_EQ(Hinted(), "");
  plat::Destroy(InA("Late"));
  Frames(5);
  EXPECT_EQ(Hinted(), "");
  EXPECT_EQ(Overlay("window/parent")->childCount(), 0u);
  EXPECT_FALSE(Overlay("shadow")->activeInHierarchy());
  ASSERT_NE(Tutorial()->currentGuideItem, nullptr);
  EXPECT_FALSE(Tutorial()->currentGuideItem->finished);
}

}  // namespace
