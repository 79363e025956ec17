// The sweep window opened by name over the main window as the stage popups open it, over the
// sample player: the sweep count from tokens, attempts and power, the captions, the checks and
// the counts each mode's two buttons send, the activity campaign's material confirmation, and
// what a won sweep refills (the gains, the counts, the opener's refresh and one level-up event).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "StageFixture.h"
#include "battle/windows/NimblyBattleEndLists.h"
#include "core/BoxedAction.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "hub/NimblyPlayerLevelUpBehaviour.h"
#include "modes/stages/NimblyCheckStatusHelper.h"
#include "modes/stages/saodangNimblyUIManager.h"
#include "net/NimblyPVECache.h"
#include "records/Bag.h"
#include "records/BattleEnd.h"
#include "records/Campaign.h"
#include "records/CampaignRequests.h"
#include "records/Challenge.h"
#include "records/ChallengeRequests.h"
#include "records/SessionCore.h"

namespace {

using Sweep = saodangNimblyUIManager;

// Shared set-up for the sweep tests. SetUp only prepares texts and the sync adjustment; a test
// calls Open() itself, and the helpers that read the session (SetTokens, OpenSweep, Close) are
// used after that, once the caches are filled.
class SweepWindow : public StageTest {
 protected:
  void SetUp() override {
    StageTest::SetUp();
    formats["saodangTitle"] = "sweep {0}";
    formats["saodangCount"] = "{0} sweeps";
    formats["activityPvesaodangCostMatTip"] = "use {0} materials?";
    // Assigning `adjust` replaces any earlier one, so a test that needs more must wrap this
    // lambda, as the biography test does. The rows pushed here are the ones later steps rely on:
    // SetTokens edits the token row in place, and the activity case counts on exactly 12
    // materials.
    adjust = [](NimblyMainPBRespExt& r) {
      r.sysInfo->saodangVIPLevel = 0;
      for (auto& row : r.sysInfo->buyCountList) row->pveGuanQiaCount = 2;
      auto tokens = std::make_shared<NimblyPackageItemInfo>();
      tokens->itemId = NimblyCheckStatusHelper::kSaodanglingItem;
      tokens->count = 5;
      r.packageItems.push_back(tokens);
      auto material = std::make_shared<NimblyPackageItemInfo>();
      material->itemId = "item_activity_mat";
      material->count = 12;
      r.packageItems.push_back(material);
    };
  }
  // Writes straight into the session's package row without a server message. The row must already
  // exist, because the result of the lookup is dereferenced unchecked; the adjustment in SetUp
  // puts it there.
  void SetTokens(int32_t n) { Holder()->NimblyGetPackageItem(NimblyCheckStatusHelper::kSaodanglingItem)->count = n; }
  // Parameters go by position: the mode, the record the mode sweeps, the opener's refresh (an
  // empty Value for none), then a mode-specific extra. QunXiong passes the stage second and the
  // chapter fourth, while HengSao passes the chapter second and the stage fourth. Returns null
  // after recording a failure, so callers assert on the result before using it.
  Sweep* OpenSweep(plat::ValueArray pars) {
    Ctrl()->ShowWindow(Ctrl()->CurrentWindowObject(), Sweep::kWindowName, std::move(pars), false, nullptr);
    if (!WaitFor(Sweep::kWindowName)) {
      // A fatal ASSERT cannot be used in a function that returns a value, so the failure is added
      // by hand and null tells the caller to stop.
      ADD_FAILURE() << "the sweep window did not show: current " << Current();
      return nullptr;
    }
    plat::SceneObject* o = WindowObject(Sweep::kWindowName);
    return o ? o->GetComponent<Sweep>() : nullptr;
  }
  // Back to the main window, past a purchase window a refusal may have opened.
  bool Close() {
    // At most three steps back, which bounds the loop if a window refuses to close. The stack must
    // settle after each step before the current window is read again.
    for (int i = 0; i < 3 && Current() != mainNimblyUIManager::kWindowName; ++i) {
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
      if (!StepUntil([&] { return Settled(); })) return false;
    }
    return WaitFor(mainNimblyUIManager::kWindowName);
  }
  static std::string SweepPath(const std::string& rel) { return std::string("root/") + Sweep::kWindowName + "/" + rel; }
  std::string Text(const std::string& rel) { return ui->LabelText(SweepPath(rel)); }
  // The count of the last request of the command, -1 when none was sent since `before`.
  template <class Req>
  int32_t SentCount(const std::string& command, size_t before) {
    // The server's log accumulates over a test, so `before` must be the command's count taken
    // before the tap. With two requests logged and `before` at 2 the answer is -1; a third request
    // makes it that request's count. A request that fails to decode gives -2, which keeps it apart
    // from "none sent".
    auto seen = game.CommandsNamed(command);
    if (seen.size() <= before) return -1;
    auto req = plat::proto::Decode<Req>(seen.back().plaintext);
    return req ? req->count : -2;
  }
  // Builds a fresh record that is not the session's cached stage, so a case can choose its
  // attempts and cost freely without touching the campaign cache.
  static std::shared_ptr<NimblyXiaoGuan> Stage(int32_t leave, int32_t total, int32_t power) {
    auto s = std::make_shared<NimblyXiaoGuan>();
    s->daguanID = 4;
    s->id = 2;
    s->pass = true;
    s->star = 3;
    s->leaveCount = leave;
    s->totalCount = total;
    s->power = power;
    return s;
  }
};

// The displayed maximum and the count sent are separate numbers. The maximum is the least of
// attempts, tokens, affordable sweeps and 10: in the first case min(3, 5, 12 / 6, 10) = 2. The
// "many" button still asks for all 3 attempts, needing 3 x 6 = 18 power, and is refused at 12.
// With 25 attempts and 40 tokens the maximum is 10 but 25 are sent.
TEST_F(SweepWindow, CampaignSweepsCountTokensAttemptsAndPowerAndSendWhatTheButtonsSay) {
  ASSERT_TRUE(Open());
  struct Case {
    const char* what;
    int32_t leave, tokens, cost, power;
    int32_t max;              // maxSaoDangCount
    std::string tokensLabel;  // the tokens held, as shown
    const char* button;       // SaoDang or SaoDang10
    std::string alert;        // the refusal, "" when the request goes out
    int32_t sent;             // the count sent, -1 for no request
  } const cases[] = {
      {"3 attempts, 5 tokens, cost 6, 12 power: many asks for 18 power", 3, 5, 6, 12, 2, "5", "SaoDang10",
       "L(buy_power)", -1},
      {"the same, once", 3, 5, 6, 12, 2, "5", "SaoDang", "", 1},
      {"25 attempts, 40 tokens: at most 10, but many sends 25", 25, 40, 6, 1000, 10, "40", "SaoDang10", "", 25},
      {"25 attempts, 24 tokens: many checks 25 tokens", 25, 24, 6, 1000, 10, "24", "SaoDang10",
       "L(saodanglingnotenough)", -1},
      {"no token", 3, 0, 6, 80, 0, "0", "SaoDang", "L(saodanglingnotenough)", -1},
  };
  // The default reply reports no win, so a sent sweep leaves the window unfilled; each case then
  // sets its own tokens and power before opening.
  game.Handle("PVESaoDang", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyPVEBattleResp());
  });
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetTokens(c.tokens);
    Holder()->NimblyPlayerInfo()->power = c.power;
    // The window is opened after tokens and power are set, since the maximum and the labels are
    // checked as soon as it shows.
    Sweep* w = OpenSweep({plat::Value(NimblyESaodangType::pve), plat::Value(Stage(c.leave, 30, c.cost)), plat::Value()});
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->maxSaoDangCount, c.max);
    EXPECT_EQ(Text("tokens"), c.tokensLabel);
    EXPECT_EQ(Text("SaoDang10/text"), "sweep " + std::to_string(c.leave));
    EXPECT_EQ(Text("SaoDang/text"), "sweep 1");
    EXPECT_EQ(Text("count"), "[ff3917]" + std::to_string(c.leave) + "[-][ffe5d2]/30[-]");
    EXPECT_EQ(Text("cost/value"), std::to_string(c.cost));
    // Taken before the tap so that requests of earlier cases are not mistaken for this one's.
    const size_t before = Sent("PVESaoDang");
    alerts.clear();
    TapOn(SweepPath(c.button));
    EXPECT_EQ(alerts.empty() ? std::string() : alerts.back().content, c.alert);
    // Only an accepted sweep has a request to wait for. A refused one goes straight to Idle(),
    // after which SentCount must still find nothing new.
    if (c.sent >= 0) {
      ASSERT_TRUE(StepUntil([&] { return Sent("PVESaoDang") > before; }));
    }
    ASSERT_TRUE(Idle());
    EXPECT_EQ(SentCount<NimblyPVESaoDangReq>("PVESaoDang", before), c.sent);
    // A refusal's alert is dismissed on its cancel side before the window is closed.
    if (!alerts.empty()) ClickAlert(false);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Close()) << Current();
  }
}

// With zero attempts both sweep buttons give way to Reset, whose sprite tells whether it does
// anything: "ui_com_anniu1" where attempts can be bought, "ui_com_anniu2" where the tap has no
// effect.
TEST_F(SweepWindow, NoAttemptLeftShowsOnlyTheBuyButtonWhichOnlyTheCampaignAndBiographiesUse) {
  ASSERT_TRUE(Open());
  // HengSao counts its attempts on the chapter, so the zero goes here and the stage carries only
  // its ids.
  auto chapter = std::make_shared<NimblyHengSaoDaGuanInfo>();
  chapter->id = 1;
  chapter->leaveCount = 0;
  chapter->totalCount = 5;
  auto stage = std::make_shared<NimblyHengSaoXiaoGuanInfo>();
  stage->daguanId = 1;
  stage->id = 2;
  // `what` is more than a trace label: the final check compares it with "campaign" to choose the
  // expected number of alerts, so renaming that case changes the expectation.
  struct Case {
    const char* what;
    plat::ValueArray pars;
    const char* look;
  } const cases[] = {
      {"campaign", {plat::Value(NimblyESaodangType::pve), plat::Value(Stage(0, 3, 6)), plat::Value()}, "ui_com_anniu1"},
      {"HengSao",
       {plat::Value(NimblyESaodangType::hengsao), plat::Value(chapter), plat::Value(), plat::Value(stage)},
       "ui_com_anniu2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_NE(OpenSweep(c.pars), nullptr);
    EXPECT_FALSE(Shown(SweepPath("SaoDang")));
    EXPECT_FALSE(Shown(SweepPath("SaoDang10")));
    EXPECT_TRUE(Shown(SweepPath("Reset")));
    EXPECT_EQ(SpriteOf(SweepPath("Reset")), c.look);
    // Purchase offers and ordinary alerts are recorded in two lists. Both are emptied here and
    // summed after the tap, so the check holds whichever list receives the offer.
    buyAlerts.clear();
    alerts.clear();
    TapOn(SweepPath("Reset"));
    // The campaign offers the purchase; the HengSao mode does nothing.
    EXPECT_EQ(buyAlerts.size() + alerts.size(), std::string(c.what) == "campaign" ? 1u : 0u);
    ASSERT_TRUE(Close());
  }
}

// One start-up serves three modes in turn, each closing back to the main window before the next
// opens. Since no sweep is won, the counts a mode starts from are those set here.
TEST_F(SweepWindow, TheOtherModesSendTheirOwnCounts) {
  ASSERT_TRUE(Open());
  // The server answers every sweep without a win: the window then only floats its failure.
  game.Handle("QunXiongSaoDang", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyQunXiongBattleEndResp());
  });
  game.Handle("HengSaoSaoDang", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(NimblyHengSaoSaoDangResp());
  });
  game.Handle("ActivityPveSaoDang", [](const sample::GameServer::Command&) {
    return sample::GameServer::Answer::Ok(ActivityPveBattleResp());
  });
  // Zero power and zero tokens make the first two modes' requests meaningful: a check on either
  // one would stop the request from going out.
  Holder()->NimblyPlayerInfo()->power = 0;
  SetTokens(0);
  // QunXiong: sweep many asks for 10 whatever the attempts and with no token check.
  auto qxChapter = std::make_shared<NimblyQunXiongDaGuanInfo>();
  qxChapter->id = 3;
  qxChapter->leaveCount = 3;
  qxChapter->totalCount = 5;
  qxChapter->power = 0;
  auto qxStage = std::make_shared<NimblyQunXiongXiaoGuanInfo>();
  qxStage->daguanId = 3;
  qxStage->id = 1;
  ASSERT_NE(OpenSweep({plat::Value(NimblyESaodangType::qunxiong), plat::Value(qxStage), plat::Value(), plat::Value(qxChapter)}),
            nullptr);
  // The chapter has 3 attempts left, yet 10 is expected, so the count cannot have come from the
  // attempts.
  size_t before = Sent("QunXiongSaoDang");
  TapOn(SweepPath("SaoDang10"));
  ASSERT_TRUE(StepUntil([&] { return Sent("QunXiongSaoDang") > before; }));
  EXPECT_EQ(SentCount<NimblyQunXiongSaoDangReq>("QunXiongSaoDang", before), 10);
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(Close());

  // HengSao: the cost row shows 0 and no power check runs, with no power at all.
  auto hsChapter = std::make_shared<NimblyHengSaoDaGuanInfo>();
  hsChapter->id = 1;
  hsChapter->leaveCount = 2;
  hsChapter->totalCount = 5;
  auto hsStage = std::make_shared<NimblyHengSaoXiaoGuanInfo>();
  hsStage->daguanId = 1;
  hsStage->id = 2;
  ASSERT_NE(OpenSweep({plat::Value(NimblyESaodangType::hengsao), plat::Value(hsChapter), plat::Value(), plat::Value(hsStage)}),
            nullptr);
  EXPECT_EQ(Text("cost/value"), "0");
  before = Sent("HengSaoSaoDang");
  alerts.clear();
  TapOn(SweepPath("SaoDang"));
  ASSERT_TRUE(StepUntil([&] { return Sent("HengSaoSaoDang") > before; }));
  EXPECT_TRUE(alerts.empty());
  EXPECT_EQ(SentCount<NimblyHengSaoSaoDangReq>("HengSaoSaoDang", before), 1);
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(Close());

  // The activity campaign: no mode attempts left, 15 on the stage, 12 materials.
  SetTokens(20);
  auto actStage = std::make_shared<ActivityXiaoGuan>();
  actStage->guanqiaId = 4;
  actStage->wuJiang = "wujiang_guanyu";
  actStage->xiaoguanLeaveCount = 15;
  actStage->xiaoguanCount = 20;
  auto state = std::make_shared<ActivityPveInitResp>();
  // Zero attempts on the mode itself does not close the sweep; the window goes by the stage's 15.
  state->leaveCount = 0;
  state->useMaterial = "item_activity_mat";
  for (const char* button : {"SaoDang10", "SaoDang"}) {
    SCOPED_TRACE(button);
    Sweep* w = OpenSweep({plat::Value(NimblyESaodangType::activityPve), plat::Value(actStage), plat::Value(), plat::Value(state)});
    ASSERT_NE(w, nullptr);
    // The usable count is the smaller of 15 stage attempts and 12 materials, so 12. The "many"
    // button is further capped at 10, which gives its caption "sweep 10" and the count it sends.
    EXPECT_EQ(w->activityCount, 12);
    EXPECT_EQ(w->activityleaveCount, 10);
    EXPECT_EQ(Text("count"), "[ff3917]12[-][ffe5d2]/20[-]");
    EXPECT_EQ(Text("SaoDang10/text"), "sweep 10");
    EXPECT_FALSE(Shown(SweepPath("cost")));
    before = Sent("ActivityPveSaoDang");
    alerts.clear();
    TapOn(SweepPath(button));
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].content, "use 12 materials?");
    // Gives a request time to appear if one were sent without waiting for the confirmation; the
    // sweep goes out only after the sure button.
    Step(10);
    EXPECT_EQ(Sent("ActivityPveSaoDang"), before);
    ClickAlert(true);
    ASSERT_TRUE(StepUntil([&] { return Sent("ActivityPveSaoDang") > before; }));
    EXPECT_EQ(SentCount<ActivityPveSaoDangReq>("ActivityPveSaoDang", before), std::string(button) == "SaoDang" ? 1 : 10);
    ASSERT_TRUE(Idle());
    ASSERT_TRUE(Close());
  }
}

// Runs the same sweep twice against one handler, first lost and then won, so that everything seen
// after the second can be put down to the win.
TEST_F(SweepWindow, AWonSweepRefillsTheWindowThenTellsALevelGainOnce) {
  ASSERT_TRUE(Open());
  SetTokens(5);
  // Takes the session's own record instead of building one with Stage(), because the test later
  // checks that the reply's attempts were written into this very object.
  std::shared_ptr<NimblyXiaoGuan> cached;
  for (const auto& s : Holder()->pveCache.NimblyGetDaGuanDetail(4)->xiaoGuans)
    if (s && s->id == 2) cached = s;
  ASSERT_TRUE(cached);
  const int32_t level = Holder()->NimblyPlayerInfo()->Level;
  // Captured by reference: the handler reads it when a request arrives, so flipping it between
  // taps changes the next reply.
  bool win = false;
  game.Handle("PVESaoDang", [&](const sample::GameServer::Command& cmd) {
    auto req = cmd.Decode<NimblyPVESaoDangReq>();
    NimblyPVEBattleResp r;
    r.battleEndResp = std::make_shared<NimblyBattleEndRespExt>();
    r.battleEndResp->resp = std::make_shared<NimblyBattleEndResp>();
    auto& be = *r.battleEndResp->resp;
    be.isWin = win;
    // Echoes the count asked for, so the "3 sweeps" toast also confirms that the button requested
    // the stage's 3 attempts.
    be.count = req ? req->count : 0;
    be.playerExpAdd = 300;
    be.moneyAdd = 1200;
    be.playerOldLevel = level;
    be.playerNewLevel = level + 1;
    for (const char* name : {"item_a", "item_b"}) {
      auto drop = std::make_shared<BattleDropItem>();
      drop->name = name;
      drop->count = 1;
      be.items.push_back(drop);
    }
    // The reply carries a copy. Setting the attempts on the cached record here would make the
    // later check pass without the window having done anything.
    r.currentXiaoGuan = std::make_shared<NimblyXiaoGuan>(*cached);
    r.currentXiaoGuan->leaveCount = 0;
    return sample::GameServer::Answer::Ok(r);
  });
  int refreshed = 0;
  // Collects both notifications in arrival order. The level-up entry also stores the count label
  // as it reads at that moment, which shows whether the window had been refilled before the event
  // went out.
  std::vector<std::string> order;
  // The level-up popup stays out of this test: only the event is counted.
  if (NimblyPlayerLevelUpBehaviour* b = NimblyPlayerLevelUpBehaviour::instance())
    MsgCenter::instance()->Unsubscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(b, "levelup", nullptr));
  // The integer's value is unused; its address and the name "test" identify the subscription, so
  // the same pair with a null function can remove it later.
  auto listener = std::make_shared<int>(0);
  MsgCenter::instance()->Subscribe(MsgDef::Notify_Player_LevelUp,
                                   MsgAction::Named(listener.get(), "test", [&](const plat::Value&) {
                                     order.push_back("levelUp at " + Text("count"));
                                   }));
  Sweep* w = OpenSweep({plat::Value(NimblyESaodangType::pve), plat::Value(cached), BoxedAction::Make([&] {
                          ++refreshed;
                          order.push_back("refresh");
                        })});
  ASSERT_NE(w, nullptr);
  EXPECT_FALSE(Shown(SweepPath("gains")));

  // A sweep the server does not win changes nothing.
  TapOn(SweepPath("SaoDang10"));
  EXPECT_EQ(NextToast(), "L(saodang_failure)");
  EXPECT_FALSE(Shown(SweepPath("gains")));
  EXPECT_EQ(refreshed, 0);

  win = true;
  TapOn(SweepPath("SaoDang10"));
  EXPECT_EQ(NextToast(), "3 sweeps");
  ASSERT_TRUE(Idle());
  // The listener writes to this test's local `order`, so it has to be removed before the test
  // ends.
  MsgCenter::instance()->Unsubscribe(MsgDef::Notify_Player_LevelUp, MsgAction::Named(listener.get(), "test", nullptr));
  EXPECT_TRUE(Shown(SweepPath("gains")));
  EXPECT_EQ(Text("gains/exp"), "+300");
  EXPECT_EQ(Text("gains/money"), "+1200");
  // The drops go into the end window's drop list, the generals' rows into its general list.
  auto* drops = w->itemList->GetComponent<NimblyBattleEndItemList>();
  ASSERT_NE(drops, nullptr);
  EXPECT_EQ(drops->items.size(), 2u);
  auto* generals = w->wujiangList->GetComponent<NimblyBattleEndPVEWuJiangList>();
  ASSERT_NE(generals, nullptr);
  // Compared with the window's own rows, not a fixed number, so the check does not depend on how
  // many generals the sample player fields.
  EXPECT_EQ(generals->items.size(), w->wujiangRows.size());
  // The cached stage took the reply's attempts, and the window shows them.
  EXPECT_EQ(cached->leaveCount, 0);
  EXPECT_FALSE(Shown(SweepPath("SaoDang")));
  EXPECT_TRUE(Shown(SweepPath("Reset")));
  // Exact equality covers both order and number: one level-up event, raised when the label already
  // read 0 of 3, then one refresh of the opener.
  EXPECT_EQ(order, (std::vector<std::string>{"levelUp at [ff3917]0[-][ffe5d2]/3[-]", "refresh"}));
}

TEST_F(SweepWindow, TheStagePopupOpensItOnTheCachedStageWithItsRefresh) {
  ASSERT_TRUE(Open());
  Popup* p = OpenPopup(4, 2);
  ASSERT_NE(p, nullptr);
  TapOn(PopupPath("SaoDang"));
  ASSERT_TRUE(WaitFor(Sweep::kWindowName));
  plat::SceneObject* o = WindowObject(Sweep::kWindowName);
  Sweep* w = o ? o->GetComponent<Sweep>() : nullptr;
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->saodangType, NimblyESaodangType::pve);
  // The popup and the sweep window must hold the same stage record, so attempts updated by a sweep
  // are also what the popup sees.
  EXPECT_EQ(w->pveXiaoguan, p->xiaoguanData);
  EXPECT_TRUE(w->OnBackChange);
}

TEST_F(SweepWindow, ABiographyAttemptPurchaseIsReportedThenSentAndRefreshesTheOpener) {
  // The fixture's adjustment is copied into the capture before being replaced and runs first, so
  // its tokens and counts stay in place under the extra purchase limit.
  adjust = [base = adjust](NimblyMainPBRespExt& r) {
    base(r);
    for (auto& row : r.sysInfo->buyCountList) row->liezhuanGuanQiaCount = 4;
  };
  // Starts at a value that cannot match the expected 1, so the check fails if the handler never
  // runs.
  size_t consumedBeforeRequest = 99;
  game.Handle("BuyLieZhuanCount", [&](const sample::GameServer::Command&) {
    // Counting the host's calls from inside the handler fixes the order: finding one "consume"
    // here means the spending was reported before the request reached the server.
    consumedBeforeRequest = HostCalls("consume");
    NimblyBuyLieZhuanCountResp resp;
    resp.success = true;
    return sample::GameServer::Answer::Ok(resp);
  });
  formats["LieZhuanBuyHint"] = "{0} of {1} left";
  ASSERT_TRUE(Open());
  auto stage = std::make_shared<NimblyLieZhuanXiaoGuan>();
  stage->wuJiang = "wujiang_guanyu";
  stage->xiaoguanId = 3;
  stage->leaveCount = 0;
  stage->totalCount = 3;
  // One purchase made out of the limit of 4 leaves 3, hence "3 of 4 left" in the offer; the price
  // of 30 appears both as the offer's cost and as the reported amount.
  stage->buyCount = 1;
  stage->buyMoney = 30;
  int refreshed = 0;
  ASSERT_NE(OpenSweep({plat::Value(NimblyESaodangType::liezhuan), plat::Value(stage), BoxedAction::Make([&] { ++refreshed; }),
                       plat::Value("wujiang_guanyu")}),
            nullptr);
  EXPECT_EQ(SpriteOf(SweepPath("Reset")), "ui_com_anniu1");
  // Drops calls made during start-up so that only this purchase's report is counted.
  host->ClearCalls();
  TapOn(SweepPath("Reset"));
  ASSERT_EQ(buyAlerts.size(), 1u);
  EXPECT_EQ(buyAlerts[0].content, "3 of 4 left");
  EXPECT_EQ(buyAlerts[0].cost, 30);
  // Runs the recorded confirmation directly instead of clicking a button in the offer.
  buyAlerts[0].onSure();
  ASSERT_TRUE(StepUntil([&] { return refreshed == 1; }));
  EXPECT_EQ(Sent("BuyLieZhuanCount"), 1u);
  EXPECT_EQ(consumedBeforeRequest, 1u);
  for (const auto& call : host->calls())
    if (call.method == "consume") {
      // The size is asserted first because the next checks index into the arguments. The reason
      // text joins the command, the general and the stage id, here 3.
      ASSERT_EQ(call.args.size(), 9u);
      EXPECT_EQ(call.args[5].ToInt64(), 30);
      EXPECT_EQ(call.args[6].AsText(), "BuyLieZhuanCount_wujiang_guanyu_3");
    }
}

}  // namespace
