// The start-up wiring: every seam the landed layers leave to start-up is filled, and a slot whose
// owner is absent does nothing when called.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "boot/InitManager.h"
#include "core/PresentationDelegate.h"
#include "core/ResDelegate.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "game/GameWiring.h"
#include "game/Placeholders.h"
#include "net/NimblyHttpWrapper.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/TypeRegistry.h"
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
    InitManager::ResetSteps();
    for (const std::string& n : game::PlaceholderNames()) plat::TypeRegistry::Instance().Unregister(n);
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
  EXPECT_TRUE(InitManager::steps().initScene && InitManager::steps().afterUpdate && InitManager::steps().clearStatus);
  // no controller yet: the presentation seams answer with nothing
  EXPECT_EQ(PresentationDelegate::depthOffset(), 0);
  EXPECT_EQ(PresentationDelegate::currentWindow(), nullptr);
  // the window framework's developer components are addable by name
  EXPECT_TRUE(plat::TypeRegistry::Instance().Has("testaddNimblyUIManager"));
  EXPECT_TRUE(plat::TypeRegistry::Instance().Has("TestAddList"));
}

TEST_F(GameWiringTest, TheEndOfAnExchangeReleasesTheLiveHoldersQueue) {
  game::WireStartUp();
  SysDelegate::HitHttpTag();  // no holder: nothing happens
  auto* holder = plat::SceneObject::Create("httpWrapper")->AddComponent<NimblyHttpWrapper>();
  holder->isRequiring = true;
  SysDelegate::HitHttpTag();
  EXPECT_FALSE(holder->isRequiring);
}

class RealAdapter : public plat::Component {};

TEST_F(GameWiringTest, EveryNameWithoutAClassGetsAStandInAndARegisteredClassStays) {
  auto& types = plat::TypeRegistry::Instance();
  types.Register<RealAdapter>("HttpAdapter");
  std::vector<std::string> given = game::RegisterPlaceholders(types);
  EXPECT_EQ(given.size(), game::PlaceholderNames().size() - 1);
  EXPECT_EQ(std::count(given.begin(), given.end(), "HttpAdapter"), 0);
  plat::SceneObject* obj = plat::SceneObject::Create("views");
  auto* alert = dynamic_cast<game::PlaceholderComponent*>(types.AddTo(obj, "NimblyAlertView"));
  ASSERT_NE(alert, nullptr);
  EXPECT_STREQ(alert->className(), "NimblyAlertView");
  EXPECT_NE(dynamic_cast<RealAdapter*>(types.AddTo(obj, "HttpAdapter")), nullptr);
  // a second registration gives nothing new
  EXPECT_TRUE(game::RegisterPlaceholders(types).empty());
}

}  // namespace
