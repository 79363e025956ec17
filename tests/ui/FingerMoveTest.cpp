// The swipe detector as the toolkit drives it: real drags over a hit area, the sum compared
// strictly with 10 screen pixels either way, and the warning that stands in for a missing callback.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "support/UiHarness.h"
#include "ui/FingerMove.h"

namespace {

class FingerMoveTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ui = std::make_unique<testing_support::UiHarness>(engine());
    plat::SceneObject* area = ui->Build(R"({"name": "SwipeArea", "layer": "UILayer", "components": [
        {"type": "Panel", "depth": 1}, {"type": "Sprite", "width": 600, "height": 300},
        {"type": "BoxCollider", "size": [600, 300, 0]}]})");
    ASSERT_NE(area, nullptr);
    swipe = area->AddComponent<FingerMove>();
    swipe->onSlideLeft = [this] { calls.push_back("left"); };
    swipe->onSlideRight = [this] { calls.push_back("right"); };
  }
  void TearDown() override {
    ui.reset();
    EngineTest::TearDown();
  }
  std::vector<std::string> Swipe(float dx) {
    calls.clear();
    EXPECT_TRUE(ui->Drag("SwipeArea", {dx, 0}));
    return calls;
  }
  std::unique_ptr<testing_support::UiHarness> ui;
  FingerMove* swipe = nullptr;
  std::vector<std::string> calls;
};

TEST_F(FingerMoveTest, ASwipeCountsOnlyBeyondTenPixelsEitherWay) {
  const struct {
    float dx;
    std::vector<std::string> calls;
  } cases[] = {
      {10.0f, {}}, {-10.0f, {}}, {10.5f, {"right"}}, {-10.5f, {"left"}}, {80.0f, {"right"}}, {-80.0f, {"left"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dx);
    EXPECT_EQ(Swipe(c.dx), c.calls);
    EXPECT_FALSE(swipe->isTouch);
    EXPECT_EQ(swipe->deltaX, 0.0f);
  }
  // the vertical part of a drag is ignored
  calls.clear();
  EXPECT_TRUE(ui->Drag("SwipeArea", {6, -120}));
  EXPECT_TRUE(calls.empty());
}

TEST_F(FingerMoveTest, OnlyTheDragOfTheCurrentPressIsSummed) {
  // drags before a press are not counted, and a release ends the sum
  swipe->OnUiDrag({40, 0});
  swipe->OnUiPress(true);
  swipe->OnUiDrag({8, 0});
  swipe->OnUiPress(false);
  swipe->OnUiDrag({-40, 0});
  EXPECT_TRUE(calls.empty());
  // each press starts a new sum: two short swipes the same way are not one long one
  EXPECT_TRUE(Swipe(8).empty());
  EXPECT_TRUE(Swipe(8).empty());
  EXPECT_EQ(Swipe(12), std::vector<std::string>{"right"});
}

TEST_F(FingerMoveTest, ASwipeWithoutItsCallbackOnlyWarns) {
  swipe->onSlideLeft = nullptr;
  swipe->onSlideRight = nullptr;
  Swipe(-30);
  Swipe(30);
  Swipe(5);
  EXPECT_EQ(log().Count("slide left not implement"), 1u);
  EXPECT_EQ(log().Count("slide right not implement"), 1u);
  EXPECT_FALSE(swipe->isTouch);
}

}  // namespace
