// The cross-server arena's formation window opened from the main window's formation button, on the
// client's real start-up against the sample server: edits stay on the working copies until a save,
// a save refills the main list in the server's order, and the optimisation's checks.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "CrossPvpFixture.h"
#include "modes/arena/CrossPvpFormationNimblyUIManager.h"
#include "records/Generals.h"
#include "records/SessionCore.h"

namespace {

// Drives the formation window by taps and compares its working list, tempList, with the main
// window's list in crossPvpInfo. Each test starts with OpenFormations, which opens the arena and
// taps its formation button. Formations() looks the window up again on each call, because closing
// or saving returns to the main window, whose list is then read through Arena().
class CrossPvpFormationWindow : public CrossPvpTest {
 protected:
  using F = CrossPvpFormationNimblyUIManager;
  bool OpenFormations() {
    if (!OpenArena()) return false;
    // A failed assertion inside TapArena ends only TapArena, so the wait below is what makes this
    // method return false.
    TapArena("side/FormationBtn");
    return WaitFor(F::kWindowName) && Formations();
  }
  F* Formations() const { return Window<F>(); }
  static std::string FormationPath(const std::string& rel) { return std::string("root/") + F::kWindowName + "/window/" + rel; }
  static std::vector<std::string> Names(const std::vector<std::shared_ptr<NimblyFormation>>& list) {
    std::vector<std::string> out;
    for (const auto& f : list) out.push_back(f ? f->name.value_or("") : "(null)");
    return out;
  }
  std::vector<std::string> MainNames() const { return Names(Arena()->crossPvpInfo->formations); }
};

TEST_F(CrossPvpFormationWindow, ClosingDropsTheEdits) {
  ASSERT_TRUE(OpenFormations());
  // Copies the pointers, not the formations, so the comparison after closing checks that the main
  // list still holds the very same objects.
  const std::vector<std::shared_ptr<NimblyFormation>> before = Arena()->crossPvpInfo->formations;
  EXPECT_EQ(Names(Formations()->tempList), (std::vector<std::string>{"relay0", "relay1", "relay2"}));
  for (size_t i = 0; i < before.size(); ++i) {
    EXPECT_NE(Formations()->tempList[i], before[i]) << "a working copy";
    EXPECT_FALSE(Formations()->tempList[i]->bossID) << "the copy leaves the boss out";
  }
  // Swap the first two rows, then close.
  Tap(FormationPath("formations/row0/swap"));
  Tap(FormationPath("formations/row1/swap"));
  EXPECT_EQ(Formations()->tempList[0]->wuJiangs, before[1]->wuJiangs) << "the swap reached the copies";
  Step(4);
  ui->Click(FormationPath("bottom/CloseBtn"));  // the window it reached is gone
  ASSERT_TRUE(WaitFor(W::kWindowName));
  EXPECT_EQ(Arena()->crossPvpInfo->formations, before);
  EXPECT_EQ(MainNames(), (std::vector<std::string>{"relay0", "relay1", "relay2"}));
  EXPECT_EQ(Sent("ChangeCrossFormation"), 0u);
}

TEST_F(CrossPvpFormationWindow, AFormationWithoutGeneralsIsNotSaved) {
  ASSERT_TRUE(OpenFormations());
  // Only the working copy is emptied, so the warning must come from checking tempList, not the
  // main list.
  Formations()->tempList[1]->wuJiangs.clear();
  Tap(FormationPath("bottom/ChangeFormation"));
  EXPECT_EQ(warnings, (std::vector<std::string>{"L(crosspvp_invalidFormation)"}));
  EXPECT_EQ(Sent("ChangeCrossFormation"), 0u);
  EXPECT_EQ(Current(), F::kWindowName);
}

TEST_F(CrossPvpFormationWindow, ASaveRefillsTheMainListInTheServersOrder) {
  ASSERT_TRUE(OpenFormations());
  Tap(FormationPath("formations/row0/swap"));
  Tap(FormationPath("formations/row2/swap"));
  // Read after the swap and before the save, because the save closes the window. Taking the names
  // from the list also avoids assuming whether a swap moves them.
  std::vector<std::string> sentOrder = Names(Formations()->tempList);
  Tap(FormationPath("bottom/ChangeFormation"));
  ASSERT_TRUE(WaitFor(W::kWindowName));
  EXPECT_EQ(Sent("ChangeCrossFormation"), 1u);
  // The sample server stores them last first.
  std::vector<std::string> expected(sentOrder.rbegin(), sentOrder.rend());
  EXPECT_EQ(MainNames(), expected);
  EXPECT_EQ(Counters().leaveCount, 2) << "the returned counters";
  EXPECT_EQ(InfoLabel("myScore"), "1500");
}

TEST_F(CrossPvpFormationWindow, OptimisingNeedsGeneralsAndTheLevel) {
  formats["LockOptimize"] = "opens at {0}";
  ASSERT_TRUE(OpenFormations());
  const int32_t saved = Holder()->NimblySysInfo()->unLockOptimize;
  // Puts the required level out of the player's reach, so the first tap is refused with "opens at
  // 1000".
  Holder()->NimblySysInfo()->unLockOptimize = 1000;
  ClearToast();
  Tap(FormationPath("bottom/OptimizeBtn"));
  EXPECT_EQ(NextToast(), "opens at 1000");
  // The level is still locked here, yet the toast is about missing generals, so that check comes
  // before the level check.
  for (const auto& f : Formations()->tempList) f->wuJiangs.clear();
  Tap(FormationPath("bottom/OptimizeBtn"));
  EXPECT_EQ(NextToast(), "L(haveNoFormationTips)");
  EXPECT_EQ(Sent("optimize"), 0u);
  Holder()->NimblySysInfo()->unLockOptimize = saved;
}

}  // namespace
