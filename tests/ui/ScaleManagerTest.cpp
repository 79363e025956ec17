/*
 * Checks the rates a ScaleManager derives from the screen size against a 1280 x 720 design. Each
 * case sets the resolution before attaching a manager, since the x offset is computed once and
 * then kept, while the x rate follows later resolution changes.
 */
#include <gtest/gtest.h>

#include "core/GlobalDelegate.h"
#include "platform/engine/Screen.h"
#include "support/EngineFixture.h"
#include "ui/ScaleManager.h"

namespace {

class ScaleManagerTest : public testing_support::EngineTest {
 protected:
  void TearDown() override {
    testing_support::EngineTest::TearDown();
    GlobalDelegate::Reset();
  }
};

TEST_F(ScaleManagerTest, FiguresAgainstTheDesignSizeInEitherOrientation) {
  struct Case {
    int w, h;
    float scale, camFov, lessFov, xRate, yRate;
  };
  // For 2400 x 1080 the rates are 2400 / 1280 = 1.875 and 1080 / 720 = 1.5; the scale is the
  // smaller one and the camera figure their quotient, 1.25. A portrait screen swaps its sides
  // first.
  const Case cases[] = {
      {2400, 1080, 1.5f, 1.25f, 1.0f, 1.875f, 1.5f},
      {1080, 2400, 1.5f, 1.25f, 1.0f, 1.875f, 1.5f},
      {1024, 768, 0.8f, 1.0f, 0.75f, 0.8f, 768.0f / 720},
      {1280, 720, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h));
    plat::Screen::Current().SetResolution(c.w, c.h);
    plat::SceneObject* obj = plat::SceneObject::Create(ScaleManager::kObjectName);
    ScaleManager* m = ScaleManager::Attach(obj);
    EXPECT_FLOAT_EQ(m->Scale(), c.scale);
    EXPECT_FLOAT_EQ(m->CamFieldOfViewScall(), c.camFov);
    EXPECT_FLOAT_EQ(m->CaculateLessScaleOfDesignFieldOfView(), c.lessFov);
    EXPECT_FLOAT_EQ(m->XRate(), c.xRate);
    EXPECT_FLOAT_EQ(m->YRate(), c.yRate);
    EXPECT_FLOAT_EQ(m->XOffset(), c.xRate);
    plat::Destroy(obj);
    Step();
    // The next resolution needs a fresh manager whose x offset is not yet fixed.
    ScaleManager::ResetInstance();
  }
}

TEST_F(ScaleManagerTest, TheXOffsetIsKeptOnceComputedAndThePixelScaleHookAnswersTheScale) {
  plat::Screen::Current().SetResolution(2400, 1080);
  ScaleManager* m = ScaleManager::Attach(plat::SceneObject::Create(ScaleManager::kObjectName));
  EXPECT_FLOAT_EQ(GlobalDelegate::getPixelScale(), 1.5f);
  EXPECT_FLOAT_EQ(m->XOffset(), 1.875f);
  plat::Screen::Current().SetResolution(1280, 720);
  EXPECT_FLOAT_EQ(m->XOffset(), 1.875f);
  EXPECT_FLOAT_EQ(m->XRate(), 1.0f);
}

}  // namespace
