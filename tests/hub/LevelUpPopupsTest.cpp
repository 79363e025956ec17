// The level-up behaviour and its popups over the main window: event 122 opens the level-up popup,
// which binds the level reached, shows the first unlock only and closes itself once; the VIP
// popup binds the gift of the new level and the amount still to pay.
#include <gtest/gtest.h>

#include "PlayerWindowsFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "hub/NimblyPlayerLevelUpBehaviour.h"
#include "hub/playerlevelupNimblyUIManager.h"
#include "hub/playerlevelupunlockNimblyUIManager.h"
#include "hub/viplevelupNimblyUIManager.h"
#include "records/DailyRewards.h"
#include "records/Payment.h"
#include "ui/BoxedAction.h"
#include "ui/NimblyShadow.h"

namespace {


// Drives the level-up and VIP popups over a booted main window, with the sample server's replies
// shaped per test. A test registers a reply, broadcasts the level-up event or opens the VIP window
// directly, then steps frames until the expected window is current and idle. The handlers stay
// registered, so a later Unlocks call changes what the next level-up receives. Closing is checked
// by the current window's name and, in two of the tests, by the stack depth taken before the popup
// opened.
class NimblyPlayerLevelUpBehaviour : public PlayerWindowsTest {
 public:
  // "getPlayerLevelUp" answers level 43 with these unlocks.
  void Unlocks(std::vector<std::string> ids) {
    // The list is captured by value because the handler runs later, when the popup asks, after
    // this call's argument is gone.
    game.Replace("getPlayerLevelUp", [ids](const sample::GameServer::Command&) {
      NimblyPlayerLevelupInfoExt r;
      r.levelupInfo = std::make_shared<NimblyPlayerLevelUpInfo>();
      r.levelupInfo->level = 43;
      r.levelupInfo->yuanbaoReward = 50;
      r.levelupInfo->yinbiReward = 2000;
      r.levelupInfo->powerReward = 10;
      for (const std::string& id : ids) {
        auto u = std::make_shared<NimblyLevelUpUnlock>();
        u->unlockId = id;
        r.levelupInfo->unlocks.push_back(u);
      }
      r.playerInfo = std::make_shared<NimblyPlayerInfo>();
      r.playerInfo->playerId = "1000234";
      r.playerInfo->Level = 43;
      r.playerInfo->power = 90;
      return sample::GameServer::Answer::Ok(r);
    });
  }
  // Returns false when the popup does not become current and idle within StepUntil's bound, so
  // callers assert on it.
  bool LevelUp() {
    MsgCenter::instance()->Broadcast(MsgDef::Notify_Player_LevelUp, plat::Value());
    return StepUntil([this] { return Current() == "ui_win_playerlevelup" && Settled(); });
  }
  bool BackAtMain() { return StepUntil([this] { return Current() == "ui_win_main" && Settled(); }); }
};

TEST_F(NimblyPlayerLevelUpBehaviour, ALevelUpShowsTheLevelReachedAndClosesItselfOnce) {
  Unlocks({});
  ASSERT_TRUE(OpenMain());
  const size_t depth = StackDepth();
  // Opening the window may already have sent this command, so the test compares with a count taken
  // here instead of expecting exactly one.
  const size_t cacheAsks = Sent("updataCache");
  ASSERT_TRUE(LevelUp());
  EXPECT_EQ(Sent("getPlayerLevelUp"), 1u);
  // The reply carries only the level reached, 43; the window must show the level before it, 42,
  // beside it.
  EXPECT_EQ(Text("values/nowLevel"), "42");
  EXPECT_EQ(Text("values/nowWujiangLevel"), "42");
  EXPECT_EQ(Text("values/nextLevel"), "43");
  EXPECT_EQ(Text("values/nextWujiangLevel"), "43");
  EXPECT_EQ(Text("values/nowPower"), "80");
  EXPECT_EQ(Text("values/nextPower"), "90");
  EXPECT_EQ(Text("rewards/gold"), "x50");
  EXPECT_EQ(Text("rewards/silver"), "x2000");
  EXPECT_EQ(Text("rewards/power"), "x10");
  EXPECT_FALSE(Active("unlock"));
  EXPECT_EQ(HostCalls("levelUp"), 1u);
  ASSERT_TRUE(StepUntil([&] { return Sent("updataCache") == cacheAsks + 1; }));
  // Two seconds later it closes itself, and only itself.
  ASSERT_TRUE(BackAtMain());
  // At 30 frames a second, 120 frames are about four seconds, long enough for a second closing to
  // fire. If one did, the window name or the stack depth would differ.
  Step(120);
  EXPECT_EQ(Current(), "ui_win_main");
  EXPECT_EQ(StackDepth(), depth);
}

TEST_F(NimblyPlayerLevelUpBehaviour, OnlyTheFirstUnlockShowsAndOneWithoutAnIconShowsNone) {
  ASSERT_TRUE(OpenMain());
  Unlocks({"arena", "tavern"});
  ASSERT_TRUE(LevelUp());
  EXPECT_TRUE(Active("unlock"));
  EXPECT_EQ(Text("unlock/unlockTitle"), "Unlocks Arena");
  ASSERT_TRUE(BackAtMain());

  // The first unlock alone decides: "arena" showed its title above, yet as second in the list it
  // must not stand in for "noicon".
  Unlocks({"noicon", "arena"});
  ASSERT_TRUE(LevelUp());
  EXPECT_FALSE(Active("unlock"));
  EXPECT_TRUE(BackAtMain());
}

// A close tap followed by another tap or one on the shadow, and the timed closing after them, all
// return once.
TEST_F(NimblyPlayerLevelUpBehaviour, TwoCloseTapsReturnOnce) {
  Unlocks({"arena"});
  ASSERT_TRUE(OpenMain());
  const size_t depth = StackDepth();
  for (int second : {0, 1}) {
    SCOPED_TRACE(second ? "close, then the shadow" : "close twice");
    ASSERT_TRUE(LevelUp());
    auto* popup = Ctrl()->CurrentWindowObject()->GetComponent<playerlevelupNimblyUIManager>();
    ASSERT_NE(popup, nullptr);
    // The handler is called directly, so both closings come with no frame stepped between them,
    // before the first can have finished.
    popup->OncloseNimblyClick(nullptr);
    if (second) NimblyShadow::instance()->OnShadowClick();
    else popup->OncloseNimblyClick(nullptr);
    ASSERT_TRUE(BackAtMain());
    // Outlasts the popup's own timed closing, which must not take a further window off the stack.
    Step(120);
    EXPECT_EQ(Current(), "ui_win_main");
    EXPECT_EQ(StackDepth(), depth);
  }
}

// A refused "getPlayerLevelUp" shows the error; once it is confirmed the popup finishes opening
// and closes.
TEST_F(NimblyPlayerLevelUpBehaviour, AFailedFetchShowsTheErrorAndThePopupStillCompletes) {
  ASSERT_TRUE(OpenMain());
  CaptureWarnings();
  // The status sent is 1050 - 899 = 151, while the warning expected below uses the text of 1050.
  game.InjectFault("getPlayerLevelUp", sample::PostFault::Status(1050 - 899));
  MsgCenter::instance()->Broadcast(MsgDef::Notify_Player_LevelUp, plat::Value());
  ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
  EXPECT_EQ(warnings.back(), SysDelegate::getLocalStr("error") + "/" + SysDelegate::getLocalStr("1050"));
  ASSERT_TRUE(ConfirmWarning());
  EXPECT_TRUE(BackAtMain());
  // The host is told of a level-up only after a successful fetch; the first test expects one call.
  EXPECT_EQ(HostCalls("levelUp"), 0u);
}

// ---- VIP level-up ----

class NimblyPlayerLevelUpBehaviourVip : public NimblyPlayerLevelUpBehaviour {
 public:
  void SetUp() override {
    NimblyPlayerLevelUpBehaviour::SetUp();
    // The fixture's handler reads this hook when the main sync is requested, so it must be set
    // before OpenMain. It puts two items in the level 3 gift.
    adjust = [](NimblyMainPBRespExt& r) {
      for (auto& g : r.vipLevelGiftResp->items)
        if (g->vipLevel == 3)
          for (const char* item : {"item_a", "item_b"}) {
            auto it = std::make_shared<NimblyRewardItem>();
            it->itemName = item;
            it->count = 1;
            g->rewardItems.push_back(it);
          }
    };
  }
  // The first parameter is the old VIP level as a string; an optional second one is a boxed
  // action.
  bool OpenVip(plat::ValueArray pars) {
    Main()->NimblyShowWindow(Main()->sceneObject(), "ui_win_viplevelup", std::move(pars), true, nullptr);
    return StepUntil([this] { return Current() == "ui_win_viplevelup" && Settled(); });
  }
};

TEST_F(NimblyPlayerLevelUpBehaviourVip, TheGiftOfTheNewLevelFillsItsCellsAndTheRestToPayShows) {
  ASSERT_TRUE(OpenMain());
  Quiet();
  // Set after Quiet, so that no poll overwrites the cached player. The rest to pay is 600 - 100 =
  // 500, the figure expected in the label.
  Holder()->NimblyPlayerInfo()->currentMoney = 100;
  Holder()->NimblyPlayerInfo()->nextVipNeedMoney = 600;
  const size_t cacheAsks = Sent("updataCache");
  ASSERT_TRUE(OpenVip({plat::Value(std::string("2"))}));
  EXPECT_EQ(HostCalls("vipLevelup"), 1u);
  EXPECT_TRUE(StepUntil([&] { return Sent("updataCache") == cacheAsks + 1; }));
  EXPECT_EQ(Text("spOldLevel"), "VIP2");
  EXPECT_EQ(Text("spCurrentLevel"), "VIP3");
  // Two gift items fill cells 0 and 1; cells 2 and 3 must be hidden.
  for (int i = 0; i < 4; ++i) { EXPECT_EQ(Active("cells/cell" + std::to_string(i)), i < 2) << i; }
  EXPECT_TRUE(Active("needPayObj"));
  EXPECT_FALSE(Active("maxLevel"));
  EXPECT_EQ(Text("needPayObj/spNextLevel"), "500 more for VIP4");
  ASSERT_TRUE(Tap("CloseBtn"));
  ASSERT_TRUE(BackAtMain());

  // At the top level: the maximum mark, nothing to pay; no gift of that level, no cells.
  Holder()->NimblyPlayerInfo()->VipLevel = 15;
  ASSERT_TRUE(OpenVip({plat::Value(std::string("14"))}));
  EXPECT_TRUE(Active("maxLevel"));
  EXPECT_FALSE(Active("needPayObj"));
  for (int i = 0; i < 4; ++i) { EXPECT_FALSE(Active("cells/cell" + std::to_string(i))) << i; }
  EXPECT_EQ(Text("spOldLevel"), "VIP14");
}

TEST_F(NimblyPlayerLevelUpBehaviourVip, WithoutThePayWindowBelowTheGoButtonReplacesTheStackWithIt) {
  ASSERT_TRUE(OpenMain());
  int called = 0;
  // The action captures the counter by reference and must run exactly once by the time the pay
  // window is up.
  ASSERT_TRUE(OpenVip({plat::Value(std::string("2")), BoxedAction::Make([&] { ++called; })}));
  ASSERT_TRUE(Tap("gotoBtn"));
  ASSERT_TRUE(StepUntil([&] { return Current() == "ui_win_pay" && Settled(); }));
  EXPECT_EQ(called, 1);
}

}  // namespace
