// The silver purchase of the main window's player bar and of the currency bar, behind the silver
// tree's gate that start-up wires to both: refused with the gate's own toast, open once the player
// reaches it.
#include <gtest/gtest.h>

#include <string>

#include "HubFixture.h"
#include "core/SysDelegate.h"
#include "records/AllRecords.h"
#include "ui/NimblyTopWindowContent.h"

namespace {

using mainNimblyUIManagerTest = HubTest;

TEST_F(mainNimblyUIManagerTest, BothSilverButtonsAreRefusedByTheSilverTreesGateUntilThePlayerReachesIt) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  SysDelegate::getLocalStr = [](const std::string& key) { return key + " {0}"; };
  NimblySysInfo& sys = *Holder()->NimblySysInfo();
  sys.cashcowLevel = Holder()->NimblyPlayerInfo()->Level + 1;
  const std::string refusal = "cashcowUnlock " + std::to_string(sys.cashcowLevel);
  ASSERT_TRUE(NimblyTopWindowContent::instance());
  // The currency bar shown over the main window as a window that keeps it shows it.
  SysDelegate::ShowTopWindowContent(false, Ctrl()->currentDepthOffset);
  SysDelegate::BindValue();
  for (const char* button : {"root/ui_win_main/topwindow/topleft/value/value/silver/addsilver",
                             "topwindow/window/top/value/silver/addsilver"}) {
    SCOPED_TRACE(button);
    ClearToast();
    ASSERT_NE(ui->Click(button), nullptr);
    ASSERT_TRUE(StepUntil([&] { return !Toast().empty(); }));
    EXPECT_EQ(Toast(), refusal);
    EXPECT_FALSE(Ctrl()->isShowingWindow);
    EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
  }
  // At the level and without a stage to wait for, the purchase opens.
  sys.cashcowLevel = Holder()->NimblyPlayerInfo()->Level;
  sys.cashcowLevelId = -1;
  ui->Click("root/ui_win_main/topwindow/topleft/value/value/silver/addsilver");
  EXPECT_TRUE(StepUntil([&] { return Current() == "ui_win_buysilver" && Settled(); }));
}

}  // namespace
