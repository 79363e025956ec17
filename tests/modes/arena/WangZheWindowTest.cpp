// The best-of-three arena's main window over the sample server's arena: the rank it shows on
// opening and after "LoadWangZheRank", the challenge decision with its refusals, the purchase of a
// challenge with the host's spending report first, and the optimisation's first refusal.
#include <gtest/gtest.h>

#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "WangZheFixture.h"
#include "core/LocalPlayerData.h"
#include "modes/arena/NimblyPVPBottomView.h"
#include "modes/arena/wangzheNimblyUIManager.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "platform/widgets/UiSystem.h"
#include "records/Arena.h"
#include "records/SessionCore.h"
#include "records/WangZheRequests.h"
#include "records/TimedModes.h"
#include "records/WelfareRequests.h"
#include "ui/NimblyRuleDialogView.h"

namespace {

using W = wangzheNimblyUIManager;

class WangZheWindow : public WangZheTest {
 protected:
  void SetUp() override {
    WangZheTest::SetUp();
    formats["WangZheResetMoneyNotEnough"] = "needs {0} gold";
    formats["WangZheBuyHint"] = "{0} of {1} left";
  }
  // Boots with the real main window (not the suites' stand-in); the rule dialog counts as seen.
  bool OpenReal() {
    if (!Holder() && !LadderTest::Open()) return false;
    LocalPlayerData::SetBool(NimblyRuleDialogView::FlagKey(W::kRuleType), false);
    return true;
  }
  // Shows the real window over a plain one; true once it is current and idle with the rank loaded.
  bool Show() {
    if (!OpenReal()) return false;
    const size_t ranks = Sent("LoadWangZheRank");
    if (!ShowOverPlain(W::kWindowName)) return false;
    return StepUntil([&] { return Sent("LoadWangZheRank") > ranks && Settled(); });
  }
  W* Win() const { return Window<W>(); }
  static std::string Path(const std::string& rel) { return std::string("root/") + W::kWindowName + "/window/" + rel; }
  bool Shown(const std::string& rel) const {
    plat::SceneObject* o = ui->Find(Path(rel));
    return o && o->activeInHierarchy();
  }
  void SetAllowance(int32_t n) {
    for (auto& row : Holder()->NimblySysInfo()->buyCountList)
      if (row) row->wangZheCount = n;
  }
  NimblyWangZheInfo& Counters() const { return *CachedArena()->info; }
  size_t HostConsumes() { return HostCalls("consume"); }
};

// The rank label or the unranked label: from the cached record on opening, then from the server's
// "LoadWangZheRank" answer (a rank below 1 is no place).
TEST_F(WangZheWindow, TheRankShowsFromTheRecordAndThenFromTheServer) {
  ASSERT_TRUE(OpenReal());
  struct Case {
    int32_t cached, served;
    bool rankedAfter;
    std::string text;
  };
  const Case cases[] = {{0, 0, false, ""}, {12, 0, false, ""}, {0, 40, true, "40"}, {5, -3, false, ""}, {7, 7, true, "7"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.cached) + " then " + std::to_string(c.served));
    Counters().rank = c.cached;
    NimblyWangZheInfo served = *arena->counters();
    served.rank = c.served;
    arena->SetCounters(served);
    ASSERT_TRUE(Show());
    EXPECT_EQ(Shown("top/rank"), c.rankedAfter);
    EXPECT_EQ(Shown("top/unRank"), !c.rankedAfter);
    if (c.rankedAfter) { EXPECT_EQ(ui->LabelText(Path("top/rank")), c.text); }
    // Drawing a record again shows its own rank.
    auto record = Win()->info;
    record->info->rank = c.cached;
    Win()->NimblyloadValue(record);
    EXPECT_EQ(Shown("top/unRank"), c.cached < 1);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// The counts label, the opponent button's look and which of the counts and the wait shows.
TEST_F(WangZheWindow, TheCountsAndTheWaitShowByTheCounters) {
  ASSERT_TRUE(OpenReal());
  struct Case {
    int32_t leave;
    int64_t wait;
    const char* sprite;
    bool counts, cd;
  };
  const Case cases[] = {{2, 0, W::kCanFightSprite, true, false},
                        {0, 0, W::kNoFightSprite, false, false},
                        {1, 65000, W::kCanFightSprite, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.leave) + "/" + std::to_string(c.wait));
    Counters().leaveCount = c.leave;
    Counters().totalCount = 5;
    Counters().nextFightTime = c.wait;
    ASSERT_TRUE(Show());
    EXPECT_EQ(ui->LabelText(Path("top/counts/leaveCount")),
              "[ffe5d2][ff5a00]" + std::to_string(c.leave) + "[-]/5[-]");
    plat::SceneObject* b = ui->Find(Path("bottom/OppBtn"));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->GetComponent<plat::ui::Sprite>()->spriteName(), c.sprite);
    EXPECT_EQ(Shown("top/counts"), c.counts);
    EXPECT_EQ(Shown("top/cd"), c.cd);
    if (c.cd) { EXPECT_EQ(ui->LabelText(Path("top/cd/time")), "01:05"); }
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
  // The wait running out shows the counts again.
  Counters().leaveCount = 1;
  Counters().nextFightTime = 1500;
  ASSERT_TRUE(Show());
  EXPECT_TRUE(Shown("top/cd"));
  Holder()->NimblyCountDown(2);
  EXPECT_TRUE(StepUntil([&] { return !Shown("top/cd") && Shown("top/counts"); }, 300));
}

// The opponent button's refusals: purchases used up (the refusal, and the formations saved), a
// formation without generals ("unBatlleEnough", nothing opened), a wait with too little gold for
// its reset (recharge offered); the buy button's refusal saves nothing.
TEST_F(WangZheWindow, TheChallengeDecisionRefusesAsTheCountersSay) {
  ASSERT_TRUE(OpenReal());
  SetAllowance(2);
  Counters().leaveCount = 0;
  Counters().buyCount = 2;
  ASSERT_TRUE(Show());
  alerts.clear();
  size_t saves = Sent("WangZheChangeFormation");
  Tap(Path("bottom/OppBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].content, "L(buywangzhecountnotenough)");
  ClickAlert(false);
  EXPECT_TRUE(StepUntil([&] { return Sent("WangZheChangeFormation") == saves + 1 && Settled(); }));
  alerts.clear();
  saves = Sent("WangZheChangeFormation");
  Tap(Path("bottom/Buy"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].content, "L(buywangzhecountnotenough)");
  ClickAlert(false);
  Step(5);
  EXPECT_EQ(Sent("WangZheChangeFormation"), saves);
  EXPECT_EQ(Sent("BuyWangZheCount"), 0u);
}

// A formation without generals: "unBatlleEnough", nothing opened.
TEST_F(WangZheWindow, AFormationWithoutGeneralsCannotChallenge) {
  ASSERT_TRUE(OpenReal());
  Counters().leaveCount = 1;
  Counters().nextFightTime = 0;  // the sample sync starts with a wait
  CachedArena()->formations.at(1)->wuJiangs.clear();
  ASSERT_TRUE(Show());
  ClearToast();
  Tap(Path("bottom/OppBtn"));
  EXPECT_EQ(NextToast(), "L(unBatlleEnough)");
  Step(5);
  EXPECT_EQ(Current(), W::kWindowName);
}

// A wait and too little gold for its reset: the recharge offer, no reset sent.
TEST_F(WangZheWindow, AWaitWithoutTheGoldOffersRecharge) {
  ASSERT_TRUE(OpenReal());
  Counters().leaveCount = 1;
  Counters().nextFightTime = 65000;
  Counters().resetCDMoney = 30;
  ASSERT_TRUE(Show());
  Holder()->NimblyPlayerInfo()->gold = 29;
  alerts.clear();
  buyDialogs.clear();
  Tap(Path("bottom/OppBtn"));
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0].title, "L(BuyTitle)");
  EXPECT_EQ(alerts[0].content, "needs 30 gold");
  EXPECT_TRUE(buyDialogs.empty());
  EXPECT_EQ(Sent("WangZheResetCD"), 0u);
}

// A purchase: the dialog names the purchases left of the VIP allowance; "sure" reports the spend
// to the host before "BuyWangZheCount" goes out, and the reply's counters are drawn. A refused
// reply leaves the window's counters as they were.
TEST_F(WangZheWindow, BuyingReportsTheSpendFirstAndDrawsTheNewCounters) {
  size_t consumesAtRequest = 0;
  std::mutex m;
  ASSERT_TRUE(OpenReal());
  auto served = game.Replace("BuyWangZheCount", [&](const sample::GameServer::Command& cmd) {
    {
      std::lock_guard<std::mutex> g(m);
      consumesAtRequest = HostConsumes();
    }
    NimblyBuyWangZheResp r;
    if (arena->refusePurchases()) return sample::GameServer::Answer::Ok(r);
    r.success = true;
    r.wangZheInfo = std::make_shared<NimblyWangZheInfo>();
    r.wangZheInfo->leaveCount = 1;
    r.wangZheInfo->totalCount = 5;
    r.wangZheInfo->buyCount = 1;
    (void)cmd;
    return sample::GameServer::Answer::Ok(r);
  });
  SetAllowance(2);
  for (bool refused : {true, false}) {
    SCOPED_TRACE(refused ? "refused" : "bought");
    arena->SetRefusePurchases(refused);
    Counters().leaveCount = 0;
    Counters().totalCount = 5;
    Counters().buyCount = 0;
    Counters().buyMoney = 20;
    ASSERT_TRUE(Show());
    Holder()->NimblyPlayerInfo()->gold = 2500;
    buyDialogs.clear();
    const size_t consumes = HostConsumes();
    const size_t sent = Sent("BuyWangZheCount");
    Tap(Path("bottom/Buy"));
    ASSERT_EQ(buyDialogs.size(), 1u);
    EXPECT_EQ(buyDialogs[0].title, "L(BuyTitle)");
    EXPECT_EQ(buyDialogs[0].content, "2 of 2 left");
    EXPECT_EQ(buyDialogs[0].cost, 20);
    EXPECT_EQ(buyDialogs[0].icon, W::kGoldIcon);
    ClickAlert(true);
    ASSERT_TRUE(StepUntil([&] { return Sent("BuyWangZheCount") == sent + 1 && Settled(); }));
    {
      std::lock_guard<std::mutex> g(m);
      EXPECT_EQ(consumesAtRequest, consumes + 1) << "reported before the request went out";
    }
    EXPECT_EQ(LastConsume().at(5), "20");
    EXPECT_EQ(LastConsume().at(6), W::kBuyCountReason);
    EXPECT_EQ(LastConsume().at(8), "1");
    EXPECT_EQ(Win()->info->info->leaveCount, refused ? 0 : 1);
    EXPECT_EQ(ui->LabelText(Path("top/counts/leaveCount")), refused ? "[ffe5d2][ff5a00]0[-]/5[-]" : "[ffe5d2][ff5a00]1[-]/5[-]");
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

// A wait with the gold for its reset: the buy dialog with the reset's price; "sure" reports the
// spend to the host before "WangZheResetCD" goes out, and the cleared wait shows the counts again.
TEST_F(WangZheWindow, ResettingTheWaitReportsTheSpendFirstAndShowsTheCounts) {
  size_t consumesAtRequest = 0;
  std::mutex m;
  ASSERT_TRUE(OpenReal());
  auto served = game.Replace("WangZheResetCD", [&](const sample::GameServer::Command&) {
    {
      std::lock_guard<std::mutex> g(m);
      consumesAtRequest = HostConsumes();
    }
    NimblyWangZheResetCDResp r;
    r.success = true;
    r.wangZheInfo = std::make_shared<NimblyWangZheInfo>();
    arena->ResetCD(*r.wangZheInfo);
    return sample::GameServer::Answer::Ok(r);
  });
  NimblyWangZheInfo serverCounters = *arena->counters();
  serverCounters.leaveCount = 2;
  serverCounters.totalCount = 3;
  arena->SetCounters(serverCounters);
  Counters().leaveCount = 2;
  Counters().totalCount = 3;
  Counters().nextFightTime = 65000;
  Counters().resetCDMoney = 30;
  ASSERT_TRUE(Show());
  Holder()->NimblyPlayerInfo()->gold = 30;
  EXPECT_TRUE(Shown("top/cd"));
  buyDialogs.clear();
  const size_t consumes = HostConsumes();
  Tap(Path("bottom/OppBtn"));
  ASSERT_EQ(buyDialogs.size(), 1u);
  EXPECT_EQ(buyDialogs[0].content, "L(WangZheBuyCDHint)");
  EXPECT_EQ(buyDialogs[0].cost, 30);
  ClickAlert(true);
  ASSERT_TRUE(StepUntil([&] { return Sent("WangZheResetCD") == 1u && Settled(); }));
  {
    std::lock_guard<std::mutex> g(m);
    EXPECT_EQ(consumesAtRequest, consumes + 1) << "reported before the request went out";
  }
  EXPECT_EQ(LastConsume().at(5), "30");
  EXPECT_EQ(LastConsume().at(6), W::kResetCDReason);
  EXPECT_EQ(LastConsume().at(8), "1");
  EXPECT_TRUE(StepUntil([&] { return !Shown("top/cd") && Shown("top/counts"); }, 120));
  EXPECT_EQ(Current(), W::kWindowName) << "a reset opens nothing";
}

// Opening the ranking forgets the details fetched before it, so the next detail is asked again.
TEST_F(WangZheWindow, TheRankingForgetsTheFetchedDetails) {
  ASSERT_TRUE(Show());
  const std::string id = arena->opponents().at(0)->playerId;
  Win()->players[id] = std::make_shared<NimblyWangZheRankPlayerInfo>();
  const size_t ladders = Sent("LoadLadder");
  Tap(Path("bottom/RankBtn"));
  ASSERT_TRUE(StepUntil([&] { return Sent("LoadLadder") == ladders + 1 && Settled(); }));
  EXPECT_TRUE(Win()->players.empty());
}

// The optimisation's refusals: three formations without generals say so before the level check;
// with a general, a level below the unlock level names that level. Nothing is sent.
TEST_F(WangZheWindow, OptimisingRefusesEmptyFormationsBeforeTheLevel) {
  formats["LockOptimize"] = "opens at {0}";
  ASSERT_TRUE(OpenReal());
  Holder()->NimblySysInfo()->unLockOptimize = 1000;
  for (bool empty : {true, false}) {
    SCOPED_TRACE(empty ? "empty" : "a general");
    if (empty)
      for (auto& f : CachedArena()->formations) f->wuJiangs.clear();
    else
      CachedArena()->formations.at(0)->wuJiangs = {"guanyu"};
    ASSERT_TRUE(Show());
    ClearToast();
    Tap(Path("bottom/OptimizeBtn"));
    EXPECT_EQ(NextToast(), empty ? "L(haveNoFormationTips)" : "opens at 1000");
    EXPECT_EQ(Sent("optimize"), 0u);
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(kPlain));
  }
}

}  // namespace

namespace {

// Another player's details: fetched once and kept while the window lives (a row without a player id
// sends nothing); a fight record takes the details into its `wangzheInfo`.
TEST_F(WangZheWindow, AnotherPlayersDetailsAreFetchedOnce) {
  ASSERT_TRUE(Show());
  const std::string id = arena->opponents().at(0)->playerId;
  auto row = std::make_shared<NimblyRankPlayerInfo>();
  row->playerBaseInfo = std::make_shared<NimblyPlayerBaseInfo>();
  Win()->NimblyOnRankDetail(row);
  Step(5);
  EXPECT_EQ(Sent("WangZheRankPlayerDetail"), 0u) << "no player id";
  row->playerBaseInfo->playerID = id;
  Win()->NimblyOnRankDetail(row);
  ASSERT_TRUE(StepUntil([&] { return Win() && Win()->players.count(id) == 1u && Settled(); }));
  EXPECT_EQ(Sent("WangZheRankPlayerDetail"), 1u);
  if (Current() != W::kWindowName) {
    Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
    ASSERT_TRUE(WaitFor(W::kWindowName));
  }
  auto record = std::make_shared<NimblyFightRecord>();
  record->oppInfo = std::make_shared<NimblyPlayerBaseInfo>();
  record->oppInfo->playerID = id;
  record->myChanllenge = true;
  Win()->NimblyFightRecordDetail(record);
  Step(5);
  EXPECT_EQ(Sent("WangZheRankPlayerDetail"), 1u) << "kept from the first fetch";
  ASSERT_NE(record->wangzheInfo, nullptr);
  EXPECT_EQ(record->wangzheInfo->playerId, id);
}

// The window's own buttons and the arena tab bar it places share the bottom of the screen: a tap at
// the centre of every tab (all four open) reaches that tab, and one at the centre of every button of
// the window reaches that button.
TEST_F(WangZheWindow, TheTabBarAndTheButtonsTakeTheirOwnTaps) {
  ASSERT_TRUE(OpenReal());
  NimblySysInfo& sys = *Holder()->NimblySysInfo();
  sys.unlockPvpLadderLevel = sys.unlockWangZheLevel = sys.unlockCrossPVP = sys.unlockMeleeLevel = 1;
  sys.unlockPvpLadderLevelId = Holder()->CurrentLevelId();
  Holder()->NimblyPlayerInfo()->Level = 50;
  ASSERT_TRUE(Show());
  NimblyPVPBottomView* bar = nullptr;
  ASSERT_TRUE(StepUntil([&] {
    for (NimblyPVPBottomView* c : Ctrl()->CurrentWindowObject()->GetComponentsInChildren<NimblyPVPBottomView>(true))
      bar = c;
    return bar && bar->fx.get() && Settled();
  }));
  auto reaches = [&](plat::SceneObject* target) {
    std::optional<plat::Vec2> at = ui->ScreenCentreOf(target);
    if (!at) return std::string("(no camera)");
    std::optional<plat::ui::UiSystem::Hit> hit = ui->ui().Raycast(*at);
    for (plat::SceneObject* o = hit ? hit->object : nullptr; o; o = o->parent())
      if (o == target) return std::string();
    return hit && hit->object ? hit->object->name() : std::string("nothing");
  };
  for (plat::SceneObject* tab : {bar->pvpObj.get(), bar->wangZheObj.get(), bar->huangChengObj.get(), bar->melee.get()}) {
    ASSERT_NE(tab, nullptr);
    ASSERT_TRUE(tab->activeInHierarchy()) << tab->name();
    EXPECT_EQ(reaches(tab), "") << "the tab " << tab->name();
  }
  for (const char* b : {"OppBtn", "Buy", "RankBtn", "FightRecordBtn", "EnemyBtn", "RuleBtn", "StoreBtn", "OptimizeBtn"}) {
    plat::SceneObject* o = ui->Find(Path(std::string("bottom/") + b));
    ASSERT_NE(o, nullptr) << b;
    EXPECT_EQ(reaches(o), "") << "the button " << b;
  }
}

}  // namespace
