// The exclusive forge opened from the general detail window's forge button, against the items
// content's forge: the level gate, then the forge state fetched and the window in place of the
// detail window for its general, the stack kept.
#include <gtest/gtest.h>

#include "WeaponPanelFixture.h"
#include "generals/equipment/ExclusiveForgeNimblyUIManager.h"

namespace {

using FW = ExclusiveForgeNimblyUIManager;

class ExclusiveForgeWindowOpeners : public equipment_test::WeaponPanelTest {
 protected:
  void SetUp() override {
    WeaponPanelTest::SetUp();
    if (HasFatalFailure()) return;
    RegisterExclusiveForgeComponents();
  }
  void TearDown() override {
    WeaponPanelTest::TearDown();
    for (const char* n : {"ExclusiveForgeNimblyUIManager", "NimblyExclusiveWeaponList", "NimblyExclusiveWeaponItem",
                          "NimblyExclusiveForgeAttributeList", "NimblyExclusiveForgeAttributeItem",
                          "NimblyExclusiveQuenchingMaterialList", "NimblyExclusiveQuenchingMaterialItem",
                          "NimblyExclusiveForgeMatProp", "NimblyForgeInputSlider"})
      plat::TypeRegistry::Instance().Unregister(n);
  }
};

TEST_F(ExclusiveForgeWindowOpeners, TheDetailWindowsButtonOpensTheForgeForItsGeneralAfterTheLevelGate) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  items.RegisterForge(server.game());
  Sys().unlockExclusiveForgeLevel = 50;
  Player().Level = 40;
  Click("btnWindow/ExclusiveForgeBtn");
  Step(4);
  EXPECT_EQ(Toast(), "exclusiveUnlock") << "below the level nothing is sent";
  EXPECT_EQ(server.Sent("ExclusiveForge"), 0u);
  Player().Level = 50;
  const std::string general = g->name;
  const std::string detail = ctrl->currentWindow;
  Click("btnWindow/ExclusiveForgeBtn");
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == FW::kWindowName && !ctrl->isShowingWindow; }))
      << ctrl->currentWindow;
  EXPECT_EQ(server.Sent("ExclusiveForge"), 1u);
  auto* forge = Window(FW::kWindowName)->GetComponent<FW>();
  ASSERT_NE(forge, nullptr);
  EXPECT_EQ(forge->initWujiangName, general);
  ASSERT_TRUE(forge->_currentWeapon);
  EXPECT_EQ(forge->_currentWeapon->wuJiangName, general);
  // The stack kept: closing the forge goes back to the detail window.
  ASSERT_NE(ui->Click(std::string("root/") + FW::kWindowName + "/CloseBtn"), nullptr);
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == detail && !ctrl->isShowingWindow; })) << ctrl->currentWindow;
}

}  // namespace
