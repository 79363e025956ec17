// The two windows that start a ladder fight: the opponent window (its cards from "CheckOpponent",
// the last one chosen first, the change of opponents, replies with fewer or more opponents and
// generals than the window has places for) and the challenge-back window (its cooldown on the
// challenge button), with the checks both make before the formation editor opens and the way the
// fight leaves them: back to the ladder window, the opponent told, the launcher in its place with
// the start request.
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "LadderFixture.h"
#include "core/MsgCenter.h"
#include "modes/arena/NimblyPVPOponentItem.h"
#include "modes/arena/pvpdetailNimblyUIManager.h"
#include "modes/arena/pvphostilitydetailNimblyUIManager.h"
#include "modes/stages/pveformationNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Sprite.h"
#include "records/ArenaRequests.h"
#include "records/BattleStarts.h"
#include "ui/NimblyButtonHelper.h"

namespace {

using Detail = pvpdetailNimblyUIManager;
using Back = pvphostilitydetailNimblyUIManager;
using Names = std::vector<std::string>;

std::shared_ptr<NimblyRankPlayerInfo> Opponent(const std::string& id, int generals) {
  auto r = std::make_shared<NimblyRankPlayerInfo>();
  r->rank = 100;
  r->playerBaseInfo->playerID = id;
  r->playerBaseInfo->playerName = "Opp " + id;
  r->playerBaseInfo->headTexture = "head_" + id;
  r->playerBaseInfo->bossID = "boss_qinglong";
  for (int i = 0; i < generals; ++i) {
    auto w = std::make_shared<NimblyPlayerWuJiangInfo>();
    w->wuJiangName = i % 2 ? "zhangfei" : "guanyu";
    w->level = 30 + i;
    w->star = 2;
    w->fight = 1000;
    r->playerBaseInfo->wuJiangs.push_back(w);
  }
  return r;
}

// Whether the button's look is the enabled one and its hit area takes taps.
bool LooksOn(plat::ui::Button* b) {
  auto* s = b ? b->sceneObject()->GetComponent<plat::ui::Sprite>() : nullptr;
  return s && s->spriteName() == NimblyButtonHelper::kEnableSprite;
}
bool Takes(plat::ui::Button* b) {
  auto* c = b ? b->sceneObject()->GetComponent<plat::BoxCollider>() : nullptr;
  return c && c->enabled();
}

class LadderOpponentWindow : public LadderTest {
 protected:
  // The ladder window, then its opponent button.
  bool OpenOpponents() {
    if (!OpenLadder()) return false;
    Tap(LeftPath("Opponent"));
    return WaitFor(Detail::kWindowName);
  }
  Detail* Win() const { return Window<Detail>(); }
  NimblyPVPOponentItem& Card(size_t i) const { return *Win()->opponents.at(i).get(); }
  // The cells the detail window shows (one per placed general).
  size_t ShownCells() const {
    size_t n = 0;
    for (const auto& c : Win()->wujiangs) n += c && c->sceneObject()->activeSelf();
    return n;
  }
  // "CheckOpponent" answers these from now on.
  void AnswerOpponents(std::vector<std::shared_ptr<NimblyRankPlayerInfo>> opponents) {
    game.Replace("CheckOpponent", [opponents](const sample::GameServer::Command&) {
      NimblyPVPOppResp r;
      r.opponents = opponents;
      return sample::GameServer::Answer::Ok(r);
    });
  }
};

// The sample server's three opponents: the cards in order, the third chosen and shown with his
// five generals; another card moves the choice; the change asks again and chooses the new third.
TEST_F(LadderOpponentWindow, TheLastOpponentIsChosenFirstAndAfterEveryChange) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenOpponents());
  EXPECT_EQ(Sent("CheckOpponent"), 1u);
  auto req = plat::proto::Decode<NimblyPVPOppReq>(game.CommandsNamed("CheckOpponent").back().plaintext);
  ASSERT_TRUE(req);
  EXPECT_EQ(req->count, 3);
  Names names;
  for (size_t i = 0; i < 3; ++i) names.push_back(Card(i).playerName->text());
  EXPECT_EQ(names, (Names{"Rival 10", "Rival 9", "Rival 8"}));
  EXPECT_TRUE(Card(2).Checked());
  EXPECT_FALSE(Card(0).Checked() || Card(1).Checked());
  ASSERT_TRUE(Win()->oppInfo);
  EXPECT_EQ(Win()->oppInfo, Card(2).Info());
  EXPECT_EQ(ShownCells(), 5u);
  EXPECT_EQ(ui->LabelText("root/ui_win_pvpdetail/top/fight"), std::to_string(pvpNimblyUIManager::LadderFormationFight()));
  EXPECT_FALSE(WindowObject(kLadder)->activeSelf()) << "the ladder window is put away";

  TapOn(plat::ui::ObjectAt(Card(0).sceneObject(), "clicks", 0));
  Step(2);
  EXPECT_TRUE(Card(0).Checked());
  EXPECT_FALSE(Card(2).Checked());
  EXPECT_EQ(Win()->oppInfo->playerName, "Rival 10");

  AnswerOpponents({Opponent("a", 1), Opponent("b", 2), Opponent("c", 3)});
  Tap("root/ui_win_pvpdetail/Change");
  ASSERT_TRUE(StepUntil([&] { return Sent("CheckOpponent") == 2u && Win()->oppInfo && Win()->oppInfo->playerID == "c"; }));
  names.clear();
  for (size_t i = 0; i < 3; ++i) names.push_back(Card(i).playerName->text());
  EXPECT_EQ(names, (Names{"Opp a", "Opp b", "Opp c"}));
  EXPECT_TRUE(Card(2).Checked());
  EXPECT_FALSE(Card(0).Checked());
  EXPECT_EQ(ShownCells(), 3u);
}

// Replies that do not fit three cards of five generals: cards past the reply hidden and the last
// one shown chosen; with none nobody is chosen and the challenge is disabled; more than three
// opponents fill three cards; more than five generals show five, none shows none.
TEST_F(LadderOpponentWindow, RepliesOfOtherSizesFillTheCardsTheyHave) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    std::vector<std::shared_ptr<NimblyRankPlayerInfo>> opponents;
    size_t cards;
    std::string chosen;  // "" for nobody
    size_t cells;
  };
  const Case cases[] = {
      {"none", {}, 0, "", 0},
      {"one", {Opponent("a", 2)}, 1, "a", 2},
      {"two, the second without generals", {Opponent("a", 2), Opponent("b", 0)}, 2, "b", 0},
      {"four", {Opponent("a", 1), Opponent("b", 1), Opponent("c", 7), Opponent("d", 1)}, 3, "c", 5},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    AnswerOpponents(c.opponents);
    ASSERT_TRUE(OpenOpponents());
    for (size_t i = 0; i < 3; ++i) {
      EXPECT_EQ(Card(i).sceneObject()->activeSelf(), i < c.cards) << i;
    }
    if (c.chosen.empty()) {
      EXPECT_EQ(Win()->oppInfo, nullptr);
    } else {
      ASSERT_TRUE(Win()->oppInfo);
      EXPECT_EQ(Win()->oppInfo->playerID, c.chosen);
      EXPECT_TRUE(Card(c.cards - 1).Checked());
    }
    EXPECT_EQ(ShownCells(), c.cells);
    plat::ui::Button* fight = Win()->tiaozhanBtn.get();
    EXPECT_EQ(LooksOn(fight), c.cards > 0);
    EXPECT_EQ(Takes(fight), c.cards > 0);
    // A press that still arrives without a chosen opponent opens nothing.
    Win()->OnTiaoZhanNimblyClick(nullptr);
    if (c.chosen.empty()) {
      Step(10);
      EXPECT_EQ(Current(), Detail::kWindowName);
    } else {
      ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
    }
  }
}

// Without a challenge left the challenge is disabled and a press that still arrives is refused by
// the count check, opening no editor.
TEST_F(LadderOpponentWindow, NoChallengeLeftRefusesTheEditor) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenOpponents());
  ASSERT_TRUE(Win()->oppInfo);
  Cached().leaveCount = 0;
  Win()->NimblyLoadValue(Win()->pvpResp);
  EXPECT_FALSE(LooksOn(Win()->tiaozhanBtn.get()));
  EXPECT_FALSE(Takes(Win()->tiaozhanBtn.get()));
  ClearToast();
  Win()->OnTiaoZhanNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), "L(pvpleavecountnotenough)");
  EXPECT_EQ(Current(), Detail::kWindowName);
}

// The fight: the editor with the ladder formation and "fight"; its confirmation goes back two
// windows to the ladder window, which hears the opponent, and moves from it to the launcher with
// the request (the line-up and the main formation's boss) and the opponent's id, name and head.
TEST_F(LadderOpponentWindow, TheFightGoesBackTwoWindowsAndOpensTheLauncher) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenOpponents());
  std::shared_ptr<NimblyPlayerBaseInfo> told;
  MsgCenter::instance()->Subscribe(pvpNimblyUIManager::Notify_PVPBattle, MsgAction::Named(this, "told", [&](const plat::Value& v) {
                                     told = v.As<NimblyPlayerBaseInfo>();
                                   }));
  const std::shared_ptr<NimblyPlayerBaseInfo> chosen = Win()->oppInfo;
  ASSERT_TRUE(chosen);
  Tap("root/ui_win_pvpdetail/TiaoZhan");
  ASSERT_TRUE(WaitFor(pveformationNimblyUIManager::kWindowName));
  auto* editor = Window<pveformationNimblyUIManager>();
  EXPECT_EQ(editor->formation, Holder()->PVPBattleFormation());
  EXPECT_EQ(editor->btnLabel->text(), "L(fight)");
  Tap("root/ui_win_pveformation/FightBtn");
  ASSERT_TRUE(WaitFor(kLauncher));
  EXPECT_EQ(told, chosen);
  EXPECT_EQ(WindowObject(Detail::kWindowName), nullptr);
  EXPECT_EQ(WindowObject(pveformationNimblyUIManager::kWindowName), nullptr);
  EXPECT_EQ(WindowObject(kLadder), nullptr) << "the launcher took the ladder window's place";
  EXPECT_EQ(StackNames(), (Names{kMain, kPlain, kLadder, kLauncher})) << "the ladder window stays on the stack";
  const plat::ValueArray& pars = KeptWindow::opened[kLauncher];
  ASSERT_EQ(pars.size(), 4u);
  auto start = pars[0].As<NimblyStartPVPReq>();
  ASSERT_TRUE(start);
  EXPECT_EQ(start->oppId, chosen->playerID);
  EXPECT_EQ(start->oppName, chosen->playerName);
  EXPECT_EQ(start->wuJiangs, Holder()->PVPBattleFormation()->wuJiangs);
  EXPECT_EQ(start->bossID, Holder()->BattleFormation()->bossID.value_or("(none)"));
  EXPECT_EQ(pars[1].AsText(), chosen->playerID);
  EXPECT_EQ(pars[2].AsText(), chosen->playerName);
  EXPECT_EQ(pars[3].AsText(), chosen->headTexture);
  MsgCenter::instance()->Unsubscribe(pvpNimblyUIManager::Notify_PVPBattle, MsgAction::Named(this, "told", nullptr));
}

class LadderChallengeBack : public LadderTest {
 protected:
  // The challenge-back window over the ladder window, for the sample ladder's fourth player.
  bool OpenBack() {
    if (!OpenLadder()) return false;
    opponent = Opponent("ladder-4", 3)->playerBaseInfo;
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Back::kWindowName,
                       plat::ValueArray{plat::Value(opponent), plat::Value(Holder()->pvpCache.pvpInfo)}, false, nullptr);
    return WaitFor(Back::kWindowName);
  }
  Back* Win() const { return Window<Back>(); }
  std::string ButtonText() const { return ui->LabelText("root/ui_win_pvphostilitydetail/TiaoZhan/text"); }
  std::shared_ptr<NimblyPlayerBaseInfo> opponent;
};

// (cooldown, challenges left) -> the challenge button's text and both buttons' looks, then, once
// the cooldown runs out while the window is open, "pvphostility" with the buttons enabled while a
// challenge is left.
TEST_F(LadderChallengeBack, TheCooldownShowsOnTheChallengeButton) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* name;
    int64_t cooldown;
    int32_t leave;
    std::string text;
    bool on;
  };
  const Case cases[] = {
      {"no cooldown", 0, 2, "Challenge", true},
      {"a cooldown", 61000, 2, "back in 01:01", false},
      {"no challenge left", 0, 0, "Challenge", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ladder->ShapeInfo([c](NimblyPVPInfo& info) {
      info.nextFightTime = c.cooldown;
      info.leaveCount = c.leave;
    });
    ASSERT_TRUE(OpenBack());
    EXPECT_EQ(ButtonText(), c.text);
    EXPECT_EQ(LooksOn(Win()->tiaozhanBtn.get()), c.on);
    EXPECT_EQ(Takes(Win()->formationBtn.get()), c.on);
    EXPECT_EQ(ui->LabelText("root/ui_win_pvphostilitydetail/top/playerName"), "Opp ladder-4") << "the detail window's figures";
    if (c.cooldown > 0) {
      Holder()->NimblyCountDown(61);
      EXPECT_TRUE(StepUntil([&] { return ButtonText() == "Challenge"; }, 300));
      EXPECT_TRUE(LooksOn(Win()->tiaozhanBtn.get()));
      EXPECT_TRUE(Takes(Win()->formationBtn.get()));
    }
    if (c.leave == 0) {
      ClearToast();
      Win()->OnFormationNimblyClick(nullptr);
      EXPECT_EQ(NextToast(), "L(pvpleavecountnotenough)");
      EXPECT_EQ(Current(), Back::kWindowName);
    }
  }
}

// A reload of the session caches closes either window.
TEST_F(LadderChallengeBack, AReloadClosesTheWindows) {
  ASSERT_TRUE(Open());
  ASSERT_TRUE(OpenBack());
  Win()->NimblyAfterReloadValue();
  ASSERT_TRUE(WaitFor(kLadder));
  Tap(LeftPath("Opponent"));
  ASSERT_TRUE(WaitFor(Detail::kWindowName));
  Window<Detail>()->NimblyAfterReloadValue();
  ASSERT_TRUE(WaitFor(kLadder));
}

}  // namespace
