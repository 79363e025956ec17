// The tower window as a player meets it from the challenge tabs, over the tower state that the
// sample server keeps and the main sync carries: the floor bound with its runs, drops and the
// one fight button whose meaning follows the run, the refusals of a full fight-soul bag, sweeps
// and charges with their rewards, the restart, the scene's effects, and a fight started through
// the floor detail window as far as the battle launcher.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "records/EscortTower.h"

namespace {

class TongTianWindow : public ChallengeTest {};

TEST_F(TongTianWindow, OpensOnTheCurrentFloorWithItsSceneAndTheTabBar) {
  ASSERT_TRUE(OpenTower());
  Tower* w = Window<Tower>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->info, Cache().info) << "the window holds the cached record itself";
  EXPECT_EQ(Label(Tower::kWindowName, "title"), "L(TongTianFloor_3)");
  EXPECT_EQ(Label(Tower::kWindowName, "guard"), "Warden 3");
  EXPECT_FALSE(Shown(Path(Tower::kWindowName, "reward")));
  EXPECT_NE(WindowObject(Tower::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>(), nullptr);
}

}  // namespace
