// The start-up wiring: every seam the landed layers leave to start-up is filled, and a slot whose
// owner is absent does nothing when called.
#include <gtest/gtest.h>

#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "game/GameWiring.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "support/EngineFixture.h"

namespace {

class GameWiringTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    ResetSlots();
  }
  void TearDown() override {
    ResetSlots();
    EngineTest::TearDown();
  }
  static void ResetSlots() {
    SysDelegate::Reset();
    UIDelegate::Reset();
    ResDelegate::Reset();
    PresentationDelegate::Reset();
  }
};

TEST_F(GameWiringTest, FillsTheSeamsOfTheLowerLayers) {
  game::WireStartUp();
  EXPECT_TRUE(SysDelegate::HitHttpTag.IsSet());
  EXPECT_TRUE(UIDelegate::MarkChanged.IsSet());
  EXPECT_TRUE(UIDelegate::FrameMarkChanged.IsSet());
  EXPECT_TRUE(ResDelegate::loadConfig.IsSet());
  EXPECT_TRUE(ResDelegate::getRowAll.IsSet());
  EXPECT_TRUE(PresentationDelegate::depthOffset.IsSet());
  EXPECT_TRUE(PresentationDelegate::currentWindow.IsSet());
  // no controller yet: the presentation seams answer with nothing
  EXPECT_EQ(PresentationDelegate::depthOffset(), 0);
  EXPECT_EQ(PresentationDelegate::currentWindow(), nullptr);
}

TEST_F(GameWiringTest, TheEndOfAnExchangeReleasesTheLiveHoldersQueue) {
  game::WireStartUp();
  SysDelegate::HitHttpTag();  // no holder: nothing happens
  auto* holder = plat::SceneObject::Create("httpWrapper")->AddComponent<NimblyHttpWrapper>();
  holder->isRequiring = true;
  SysDelegate::HitHttpTag();
  EXPECT_FALSE(holder->isRequiring);
}

}  // namespace
