// The duel between two members, from a member row of the legion window: the member's summary asked
// for once, the spar dialog with the day's count, "LegionBattle" and, on the server's set-up (the
// committed PVP set-up), the real launcher, battle window and arena battle end, back to the legion
// window whose rows follow the reply's counts; the refusals before and after the request.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "LadderBattleContent.h"
#include "LegionWindowFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/Soldier.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "modes/arena/friendbattleNimblyUIManager.h"
#include "modes/arena/pvpbattleendNimblyUIManager.h"

namespace {

using Spar = friendbattleNimblyUIManager;
using End = pvpbattleendNimblyUIManager;
constexpr const char* kOpponent = sample::LegionContent::kSoldierId;

class LegionDuel : public LegionWindowTest {
 protected:
  void SetUp() override {
    LegionWindowTest::SetUp();
    sample::LadderBattleContent setup;
    std::string why;
    ASSERT_TRUE(setup.Load(SourceDir() + "/" + sample::LadderBattleContent::kPvpSetupFile, &why)) << why;
    legion.SetDuelLevel(setup.level());
  }
  // The legion window with the real launcher behind "ui_win_BattleTemp".
  bool OpenWithLauncher() {
    if (!Ready()) return false;
    BattleTempNimblyUIManager::RegisterWindowType();
    return OpenWindow();
  }
  // Taps the member's duel and waits for the spar dialog.
  bool DuelTo(const std::string& id) {
    TapDuel(id);
    return WaitFor(Spar::kWindowName);
  }
  bool LoadingUp() const {
    NimblyBattleLoading* l = NimblyBattleLoading::instance();
    return l && l->NimblyisShowing();
  }
  // Starts the battle, then strikes down the enemy each frame until the end window is up.
  bool WinBattle() {
    LevelBehaviour* director = LevelBehaviour::instance();
    if (!director) return false;
    if (!director->IsGaming()) director->DoStartBattle();
    return StepUntil(
        [&] {
          if (LevelBehaviour* d = LevelBehaviour::instance()) {
            for (auto& s : d->activeEnemy)
              if (Soldier* u = s.get(); u && Soldier::Alive(u)) u->DecHp(1e15f, Soldier::HitDamType::Normal, nullptr);
          }
          return Current() == End::kWindowName && Settled();
        },
        30 * 120);
  }
};

TEST_F(LegionDuel, ADuelRunsThroughTheSparDialogAndTheBattleBackToTheLegionWindow) {
  // The last duel of the day: afterwards every row's duel is grey.
  legion.Shape([](NimblyInitLegionInfo& l) { l.selfInfo->todayBattleCount = 2; });
  ASSERT_TRUE(OpenWithLauncher());
  EXPECT_TRUE(DuelOpen(kOpponent));
  ASSERT_TRUE(DuelTo(kOpponent));
  EXPECT_EQ(Sent("FriendDetail"), 1u);
  auto detail = LastSent<NimblySingleReq>("FriendDetail");
  ASSERT_TRUE(detail);
  EXPECT_EQ(detail->playerId, kOpponent);
  Spar* spar = Window<Spar>();
  ASSERT_NE(spar, nullptr);
  EXPECT_EQ(Text(spar->countLabel), "2/3");
  EXPECT_EQ(spar->oppInfo->playerID, kOpponent);
  EXPECT_EQ(spar->myInfo, Legion()->myInfo);

  Tap(Path(Spar::kWindowName, "window/Battle"));
  ASSERT_TRUE(StepUntil([&] { return Current() == BattleTempNimblyUIManager::kPvpBattleWindow && Settled(); }, 30 * 60));
  ASSERT_EQ(Sent("LegionBattle"), 1u);
  EXPECT_EQ(LastSent<NimblyLegionBattleReq>("LegionBattle")->oppId, kOpponent);
  EXPECT_EQ(WindowObject(Spar::kWindowName), nullptr) << "the dialog closed before the fight";
  EXPECT_EQ(Legion()->selfInfo->todayBattleCount, 3) << "the reply's standing";

  ASSERT_TRUE(WinBattle());
  EXPECT_EQ(Sent("PVPBattleEnd"), 0u) << "a duel reports nothing";
  const std::string sure = Path(End::kWindowName, "win/btns/Sure");
  // The win panel moves in before its button can be pressed.
  const std::optional<plat::Vec2> last = StillCentreOf(sure);
  ASSERT_TRUE(last) << "the win panel's button";
  // The press closes the end window within its own frame (no object left to report the click).
  const uint64_t clicks = ui->ui().clickCount();
  Step(4);
  ui->ClickAt(*last);
  EXPECT_EQ(ui->ui().clickCount(), clicks + 1);
  ASSERT_TRUE(StepUntil([&] { return Current() == kLegionWindow && Settled(); }, 30 * 30));
  for (const auto& m : Legion()->members) {
    SCOPED_TRACE(m->nickName);
    EXPECT_FALSE(m->hasBattleCount);
    if (m->playerId != OwnId()) {
      EXPECT_FALSE(DuelOpen(m->playerId));
      EXPECT_EQ(RowOf(m->playerId)->battleSprite->atlasName(), NimblyLegionMemberItem::kGreyAtlas);
    }
  }
}

TEST_F(LegionDuel, ASecondDuelWithTheSameMemberAsksForNoSummary) {
  ASSERT_TRUE(OpenWindow());
  for (int i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(DuelTo(kOpponent));
    EXPECT_EQ(Sent("FriendDetail"), 1u);
    Window<Spar>()->OnCloseBtnNimblyClick(nullptr);
    ASSERT_TRUE(WaitFor(kLegionWindow));
  }
  ASSERT_TRUE(DuelTo(sample::LegionContent::kSubChiefId));
  EXPECT_EQ(Sent("FriendDetail"), 2u) << "another member is asked for";
}

TEST_F(LegionDuel, RefusalsWarnAndHideTheLoadingScreen) {
  const struct {
    const char* name;
    int32_t status;
    const char* warning;
    bool leaves;
  } cases[] = {
      {"no duel left", 1, "L(LegionBattle_1)", false},
      {"any other refusal", 2, "L(LegionBattle_2)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenWindow());
    legion.RefuseNext("LegionBattle", c.status);
    ASSERT_TRUE(DuelTo(kOpponent));
    warnings.clear();
    Tap(Path(Spar::kWindowName, "window/Battle"));
    ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }, 30 * 30));
    EXPECT_EQ(warnings.back(), c.warning);
    EXPECT_TRUE(LoadingUp()) << "until the warning is confirmed";
    Confirm();
    ASSERT_TRUE(StepUntil([&] { return !LoadingUp() && Settled(); }));
    EXPECT_EQ(Current() == kLegionWindow, !c.leaves);
    EXPECT_EQ(KeptWindow::opens["ui_win_BattleTemp"], 0);
  }
}

// A refused request (the server has no set-up) ends with the common error display; once it is
// confirmed the loading screen goes too.
TEST_F(LegionDuel, ARefusedRequestHidesTheLoadingScreenOnceItsErrorIsConfirmed) {
  legion.SetDuelLevel(nullptr);
  ASSERT_TRUE(OpenWindow());
  ASSERT_TRUE(DuelTo(kOpponent));
  Tap(Path(Spar::kWindowName, "window/Battle"));
  ASSERT_TRUE(StepUntil([&] { return Sent("LegionBattle") == 1 && AlertOpen(); }, 30 * 30));
  EXPECT_TRUE(LoadingUp());
  Confirm();
  ASSERT_TRUE(StepUntil([&] { return !LoadingUp() && Settled(); }));
  EXPECT_EQ(Current(), kLegionWindow);
  EXPECT_EQ(KeptWindow::opens["ui_win_BattleTemp"], 0);
}

TEST_F(LegionDuel, WithNoDuelLeftTheRowsAreGreyAndADuelIsRefusedBeforeAnyRequest) {
  legion.Shape([](NimblyInitLegionInfo& l) { l.selfInfo->todayBattleCount = 3; });
  ASSERT_TRUE(OpenWindow());
  EXPECT_FALSE(DuelOpen(kOpponent));
  Legion()->OnMemberBtnNimblyClick(Listed(kOpponent));
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "L(LegionBattle_1)");
  EXPECT_EQ(Sent("FriendDetail"), 0u);
}

}  // namespace
