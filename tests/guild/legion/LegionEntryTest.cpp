// The main window's way into the legion: its legion button and its answer to the legion reload
// (event 1002) send "InitLegion" and replace the window with the legion window for a member or the
// join window for a player without a legion, handing each its part of the reply. Both windows are
// stood in here by windows that keep what they were opened with.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "LegionFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "hub/mainNimblyUIManager.h"
#include "platform/engine/TypeRegistry.h"

namespace {

constexpr const char* kJoinWindow = "ui_win_addLegion";
constexpr const char* kPlaceholderClasses[] = {"legionNimblyUIManager", "addLegionNimblyUIManager"};

class LegionEntry : public LegionTest {
 protected:
  void TearDown() override {
    for (const char* c : kPlaceholderClasses) plat::TypeRegistry::Instance().Unregister(c);
    LegionTest::TearDown();
  }
  // Boots, then lets the two windows keep their parameters.
  bool ReadyWithKeptWindows() {
    if (!Ready()) return false;
    for (const char* c : kPlaceholderClasses) plat::TypeRegistry::Instance().Register<ParsWindow>(c);
    return true;
  }
  // Back on the main window, as the zone entry shows it.
  bool BackToMain() {
    if (Current() == mainNimblyUIManager::kWindowName) return true;
    return ShowMain();
  }
};

TEST_F(LegionEntry, TheLegionButtonOpensTheLegionForAMemberAndTheJoinListOtherwise) {
  ASSERT_TRUE(ReadyWithKeptWindows());
  const struct {
    bool member;
    const char* window;
  } cases[] = {{true, kLegionWindow}, {false, kJoinWindow}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.window);
    ASSERT_TRUE(BackToMain());
    legion.SetMember(c.member);
    ParsWindow::opened.clear();
    const size_t sent = Sent("InitLegion");
    Tap(Path(mainNimblyUIManager::kWindowName, "entries/Legion"));
    ASSERT_TRUE(WaitFor(c.window));
    EXPECT_EQ(Sent("InitLegion"), sent + 1);
    const plat::ValueArray& pars = ParsWindow::opened[c.window];
    if (c.member) {
      ASSERT_EQ(pars.size(), 2u);
      auto info = pars[0].As<NimblyInitLegionInfo>();
      ASSERT_TRUE(info);
      ASSERT_TRUE(info->legionInfo);
      EXPECT_EQ(info->legionInfo->id, sample::LegionContent::kLegionId);
      EXPECT_EQ(info->members.size(), 5u);
      EXPECT_TRUE(pars[1].IsNull()) << "no update action from the main window";
    } else {
      ASSERT_EQ(pars.size(), 3u);
      auto join = pars[0].As<NimblyAddLegionResp>();
      ASSERT_TRUE(join);
      EXPECT_EQ(join->legions.size(), 3u);
      EXPECT_TRUE(pars[1].IsInt64());
      EXPECT_EQ(pars[1].AsInt64(), sample::LegionContent::kRemainingTime);
      EXPECT_TRUE(pars[2].IsNull());
    }
  }
}

// After a founding or a joining, event 1002 makes the main window ask again: a player who has
// just joined now reaches his legion.
TEST_F(LegionEntry, TheLegionReloadAsksAgainAndFollowsTheNewStanding) {
  ASSERT_TRUE(ReadyWithKeptWindows());
  ASSERT_TRUE(BackToMain());
  legion.SetMember(true);
  const size_t sent = Sent("InitLegion");
  MsgCenter::instance()->Broadcast(NimblyWorkMsg::Notify_RestartLegion, plat::Value());
  ASSERT_TRUE(WaitFor(kLegionWindow));
  EXPECT_EQ(Sent("InitLegion"), sent + 1);
}

// A refused "InitLegion" shows the request path's error and leaves the main window as it was.
TEST_F(LegionEntry, ARefusedAskStaysOnTheMainWindow) {
  ASSERT_TRUE(ReadyWithKeptWindows());
  ASSERT_TRUE(BackToMain());
  game.InjectFault("InitLegion", sample::PostFault::Code(950));
  Tap(Path(mainNimblyUIManager::kWindowName, "entries/Legion"));
  ASSERT_TRUE(StepUntil([&] { return AlertOpen(); }));
  EXPECT_EQ(Current(), mainNimblyUIManager::kWindowName);
}

}  // namespace
