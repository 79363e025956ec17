// The cross-server relay match from the arena's side, end to end on the real launcher, director,
// PVP battle window and arena battle-end window against the sample arena's relay referee, which
// answers the committed PVP set-up for every round: the fight, the lookup, the opponent window,
// the start at places (0, 0), the rounds as the battles play them with the winner's survivors
// reported between them, the match's end with its points, and the way back to a main window made
// anew; a revenge, which leaves two windows before the launcher and keeps the looked-up opponent.
// The relay decisions themselves are the PVP battle window's (its own suite).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "CrossPvpMatchFixture.h"
#include "battle/LevelBehaviour.h"
#include "battle/windows/BattleTempNimblyUIManager.h"
#include "battle/windows/pvpbattleNimblyUIManager.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/arena/CrossPvpOppNimblyUIManager.h"
#include "modes/arena/pvpbattleendNimblyUIManager.h"
#include "records/Arena.h"
#include "records/ArenaRequests.h"
#include "records/BattleEnd.h"

namespace {

using Names = std::vector<std::string>;
using End = pvpbattleendNimblyUIManager;
using O = CrossPvpOppNimblyUIManager;
constexpr const char* kBattle = BattleTempNimblyUIManager::kPvpBattleWindow;

class CrossPvpRelay : public CrossPvpMatchTest {};

// Whether a reported survivor list is exactly the living units of a round's end.
template <class Unit>
void ExpectSurvivors(const std::vector<std::shared_ptr<NimblyCrossPvpBattleWuJiang>>& sent,
                     const std::vector<std::shared_ptr<Unit>>& units, bool generalsOnly) {
  std::vector<std::shared_ptr<Unit>> living;
  for (const auto& u : units)
    if constexpr (std::is_same_v<Unit, EnemyInfoOnBattleEnd>) {
      if (u && u->alive && (!generalsOnly || u->isWujiang)) living.push_back(u);
    } else {
      if (u && u->alive) living.push_back(u);
    }
  ASSERT_EQ(sent.size(), living.size()) << "the dead are left out";
  for (size_t i = 0; i < sent.size(); ++i) {
    EXPECT_EQ(sent[i]->wuJ, living[i]->name);
    EXPECT_EQ(sent[i]->anger, static_cast<int32_t>(std::trunc(living[i]->lq))) << "anger truncated toward zero";
    EXPECT_EQ(sent[i]->bloodloss, static_cast<int32_t>(living[i]->bloodLoss));
    EXPECT_FALSE(sent[i]->isDead);
  }
}

TEST_F(CrossPvpRelay, AMatchRunsFromTheFightThroughItsRoundsToItsPoints) {
  ASSERT_TRUE(OpenRelay());
  TapArena("bottom/Fight");
  ASSERT_TRUE(WaitFor(O::kWindowName));
  game.ClearLog();
  TapOpp("FightBtn");
  ASSERT_TRUE(StepUntil([&] { return Current() == kBattle && Settled(); }, 30 * 60));
  // The start: the own formations in name order, the main window's place the launcher's.
  const auto starts = arena->starts();
  ASSERT_EQ(starts.size(), 1u);
  Names sent;
  for (const auto& f : starts[0].formations) sent.push_back(f->name.value_or(""));
  EXPECT_EQ(sent, (Names{"relay0", "relay1", "relay2"}));
  EXPECT_FALSE(starts[0].isRevenge);
  EXPECT_FALSE(InStack(O::kWindowName));
  EXPECT_FALSE(WindowObject(W::kWindowName)) << "the main window's place is the launcher's";
  EXPECT_EQ(StackNames(), (Names{kMain, kPlain, W::kWindowName, BattleTempNimblyUIManager::kWindowName, kBattle}));
  auto* battle = Window<pvpbattleNimblyUIManager>();
  ASSERT_TRUE(battle);
  EXPECT_TRUE(battle->isCrossPvp);
  EXPECT_EQ(battle->myFormationId, 0);
  EXPECT_EQ(battle->oppFormationId, 0);
  EXPECT_EQ(battle->oppId, "cross-opp");

  ASSERT_TRUE(PlayToTheEnd());
  // The rounds as the battles played them: a round's loser moves to its next place, and the match
  // is over once the loser fought with its last formation.
  const auto ends = arena->roundEnds();
  ASSERT_GE(rounds.size(), 3u) << "three places a side: at least three rounds";
  ASSERT_LE(rounds.size(), 5u);
  ASSERT_EQ(ends.size(), rounds.size() - 1) << "one report between rounds";
  EXPECT_EQ(nextRounds, static_cast<int>(rounds.size()) - 1) << "event 3 with true before each further round";
  int32_t my = 0, opp = 0;
  for (size_t i = 0; i < ends.size(); ++i) {
    SCOPED_TRACE("round " + std::to_string(i + 1));
    EXPECT_FALSE(pvpbattleNimblyUIManager::NimblyRelayDecides(my, opp, rounds[i]->isWin, false));
    EXPECT_EQ(ends[i].isWin, rounds[i]->isWin);
    if (rounds[i]->isWin) {
      EXPECT_TRUE(ends[i].oppWuJs.empty());
      ExpectSurvivors(ends[i].myWuJs, rounds[i]->playerInfo, false);
      ++opp;
    } else {
      EXPECT_TRUE(ends[i].myWuJs.empty());
      ExpectSurvivors(ends[i].oppWuJs, rounds[i]->enemyInfo, true);
      ++my;
    }
  }
  const bool won = rounds.back()->isWin;
  EXPECT_TRUE(pvpbattleNimblyUIManager::NimblyRelayDecides(my, opp, won, false));
  EXPECT_EQ(won ? opp : my, 2) << "the loser of the last round fought with its last formation";
  EXPECT_EQ(arena->matchEnds(), std::vector<bool>{won});
  EXPECT_FALSE(LevelBehaviour::instance()->keepScene) << "the field is released after the match";
  // The points panel.
  End* end = Window<End>();
  const int32_t change = won ? sample::CrossPvpContent::kWinScore : sample::CrossPvpContent::kLossScore;
  EXPECT_EQ(end->scoreChange->text(), std::to_string(std::abs(change)));
  EXPECT_EQ(end->scoreObj->localPosition(), won ? End::kScoreWinPos : End::kScoreLosePos);
  // Back three, to a main window made anew, which looks up a new opponent on the next fight.
  W* before = Arena();
  ASSERT_TRUE(SureBack());
  EXPECT_NE(Arena(), before);
  EXPECT_FALSE(Arena()->selectOppResp);
}

// A revenge starts from the record window: two windows back before the launcher; the opponent the
// main window looked up before stays its opponent.
TEST_F(CrossPvpRelay, ARevengeLeavesTwoWindowsAndKeepsTheLookedUpOpponent) {
  ASSERT_TRUE(OpenRelay());
  TapArena("bottom/Fight");
  ASSERT_TRUE(WaitFor(O::kWindowName));
  const auto kept = Arena()->selectOppResp;
  ASSERT_TRUE(kept);
  Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
  ASSERT_TRUE(WaitFor(W::kWindowName));
  TapArena("right/FightRecord");
  ASSERT_TRUE(WaitFor(W::kFightRecordWindow));
  auto record = std::make_shared<NimblyFightRecord>();
  record->timestamp = 4242;
  Arena()->FightRecordDetail(record);
  ASSERT_TRUE(WaitFor(O::kWindowName));
  EXPECT_EQ(Arena()->selectOppResp, kept) << "a revenge never replaces the kept opponent";
  TapOpp("FightBtn");
  ASSERT_TRUE(StepUntil([&] { return Current() == kBattle && Settled(); }, 30 * 60));
  const auto starts = arena->starts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_TRUE(starts[0].isRevenge);
  EXPECT_EQ(starts[0].time, 4242);
  for (const char* gone : {O::kWindowName, W::kFightRecordWindow, W::kWindowName}) {
    EXPECT_FALSE(WindowObject(gone)) << gone;
  }
  EXPECT_EQ(StackNames(), (Names{kMain, kPlain, W::kWindowName, BattleTempNimblyUIManager::kWindowName, kBattle}))
      << "the record window and the opponent window left, the main window's entry the launcher's";
  ASSERT_TRUE(PlayToTheEnd());
  ASSERT_TRUE(SureBack());
}

}  // namespace
