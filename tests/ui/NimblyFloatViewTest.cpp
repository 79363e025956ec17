// The toast over the current window in simulated time: its wait on game time and its rise on real
// time, a second toast that restarts it, a click that removes it, and the seams that reach it.
#include <gtest/gtest.h>

#include <string>

#include "OverlayFixture.h"
#include "core/SysDelegate.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/Engine.h"
#include "platform/widgets/Panel.h"
#include "ui/NimblyFloatView.h"
#include "ui/OnClickWrapper.h"

namespace {

class NimblyFloatViewTest : public OverlayTest {
 protected:
  void SetUp() override {
    OverlayTest::SetUp();
    toast = MakeOverlay<NimblyFloatView>("floatView");
    ASSERT_NE(toast, nullptr);
  }
  void TearDown() override {
    plat::Engine::Current().clock().SetTimeScale(1);
    OverlayTest::TearDown();
  }
  bool Shown() const { return toast->window->sceneObject()->activeInHierarchy(); }
  float Y() const { return toast->content->sceneObject()->localPosition().y; }

  NimblyFloatView* toast = nullptr;
};

TEST_F(NimblyFloatViewTest, WaitsHalfASecondThenRisesTo230OverTwoSecondsAndDisappears) {
  plat::SceneObject* main = Window("ui_win_main");
  plat::SceneObject* deep = plat::SceneObject::Create("Deep", main);
  deep->AddComponent<plat::ui::Panel>()->depth = 40;
  toast->content->sceneObject()->SetLocalPosition({-50, 80, 0});
  toast->NimblyShow("saved");
  EXPECT_EQ(toast->window->depth, 48);  // 40 + 3 + 5
  EXPECT_EQ(toast->content->text(), "saved");
  EXPECT_EQ(toast->content->sceneObject()->localPosition().x, 0);
  EXPECT_EQ(Y(), 0);
  EXPECT_TRUE(Shown());

  Step(14);  // 0.47 s: still waiting
  EXPECT_EQ(Y(), 0);
  float last = 0;
  int rising = 0;
  while (Shown() && rising < 200) {
    Step();
    EXPECT_GE(Y(), last);
    EXPECT_LE(Y(), 230.0f);
    last = Y();
    ++rising;
  }
  EXPECT_FALSE(Shown());
  EXPECT_GT(last, 220.0f);
  // the wait and the rise took 2.5 s between them, within a frame or two
  EXPECT_NEAR(14 + rising, 75, 2);
}

TEST_F(NimblyFloatViewTest, ASecondToastRestartsFromTheBottomWithItsOwnWait) {
  toast->NimblyShow("first");
  ASSERT_TRUE(StepUntil([&] { return Y() > 100; }));
  toast->NimblyShow("second", 1.0f, 1.0f);
  EXPECT_EQ(toast->content->text(), "second");
  EXPECT_EQ(Y(), 0);
  Step(28);  // within the new 1 s wait
  EXPECT_EQ(Y(), 0);
  EXPECT_TRUE(Shown());
  ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 90));
}

TEST_F(NimblyFloatViewTest, AStoppedGameHoldsTheWaitButNotTheRise) {
  plat::Clock& clock = plat::Engine::Current().clock();
  clock.SetTimeScale(0);
  toast->NimblyShow("paused");
  Step(120);
  EXPECT_EQ(Y(), 0);
  EXPECT_TRUE(Shown());
  clock.SetTimeScale(1);
  ASSERT_TRUE(StepUntil([&] { return Y() > 0; }, 30));
  clock.SetTimeScale(0);  // once rising it finishes on real time
  ASSERT_TRUE(StepUntil([&] { return !Shown(); }, 70));
}

TEST_F(NimblyFloatViewTest, AButtonClickRemovesTheToastAndTheHolderShowsItsTexts) {
  auto* holder = plat::SceneObject::Create(NimblyHttpWrapper::kObjectName)->AddComponent<NimblyHttpWrapper>();
  NimblyFloatView::BindDelegates(holder);
  holder->floatTextView("from the holder", 2.0f, 0.5f);
  EXPECT_EQ(toast->content->text(), "from the holder");
  EXPECT_TRUE(Shown());

  // a click receiver of the current window runs the hide hook before its own action
  plat::SceneObject* btn = ui->Build(R"({"name": "Tap", "position": [0, -200, 0],
      "components": [{"type": "Sprite", "width": 80, "height": 80, "depth": 5},
                     {"type": "BoxCollider", "size": [80, 80, 0]}]})",
                                     Window("ui_win_main"));
  ASSERT_NE(btn, nullptr);
  bool tapped = false;
  btn->AddComponent<OnClickWrapper>()->onClick = [&](plat::SceneObject*) { tapped = !Shown(); };
  ui->Click("root/ui_win_main/Tap");
  EXPECT_TRUE(tapped);
  EXPECT_FALSE(Shown());
  Step(90);
  EXPECT_FALSE(Shown());  // the routine was stopped: nothing comes back

  // with the toast gone, the seams do nothing
  plat::Engine::Current().scene().Destroy(toast->sceneObject());
  Step();
  holder->floatTextView("nobody", 2.0f, 0.5f);
  SysDelegate::hideFloatHint();
  NimblyHttpWrapper::ResetInstance();
}

}  // namespace
