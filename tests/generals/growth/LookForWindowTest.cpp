// The recruitment draw window on the window stack against the sample server's "DoLookFor": the
// draw buttons' gates and spend reports (read from the fake host's call record), the countdowns
// over the session's once-a-second count, the presentation of what was drawn (title cards, the
// showcase for generals and large soul bundles, the pop-ins of a ten-draw), refusals, faults and
// replies without items, and the close with the back action.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "RecruitFixture.h"
#include "core/BoxedAction.h"
#include "core/LayerManager.h"
#include "generals/growth/NimblyTitleScript.h"
#include "generals/growth/lookforNimblyUIManager.h"
#include "records/Draws.h"
#include "ui/NimblyTopWindowContent.h"

namespace growth_test {
namespace {

using LookFor = lookforNimblyUIManager;
constexpr const char* kLookFor = LookFor::kWindowName;
constexpr const char* kShowcase = ShowWujiangNimblyUIManager::kWindowName;

class LookForWindow : public RecruitTest {
 protected:
  void SetUp() override {
    RecruitTest::SetUp();
    texts["NextLookForFreeTime"] = "{0}:{1}:{2}";
    texts["LookForFreeCount"] = "{0}/{1}";
  }
  // The sample player in the game, plain items in both draw pools, and the window open.
  void Ready(std::optional<plat::ValueArray> pars = std::nullopt) {
    EnterServed();
    ASSERT_FALSE(HasFatalFailure());
    growth.SetDrawPool(1, {Item("item_gold_seal", 1)});
    std::vector<NimblyLookForRespItem> ten;
    for (int i = 0; i < 10; ++i) ten.push_back(Item(i % 2 ? "item_exp_potion" : "item_gold_seal", 1 + i));
    growth.SetDrawPool(10, ten);
    ASSERT_TRUE(OpenWindow(kLookFor, std::move(pars))) << ctrl->currentWindow << testing::PrintToString(log().texts());
    win = Window_();
    ASSERT_NE(win, nullptr);
  }
  LookFor* Window_() const {
    plat::SceneObject* o = Window(kLookFor);
    return o ? o->GetComponent<LookFor>() : nullptr;
  }
  // The draw state on both sides (the client's cached record and the server's), and the purse.
  void State(const std::function<void(NimblyLookForInitResp&)>& change, int32_t gold, int64_t silver) {
    NimblyLookForInitResp& s = *server.holder->lookForInit;
    change(s);
    growth.PutLookFor(s);
    Player().playerId = "p-7";
    Player().nickName = "Liu";
    growth.SetPurse(gold, silver);
    Player().gold = gold;
    Player().silver = silver;
    win->NimblyDoRefreshUI();
  }
  bool Shown(const std::string& p) const { return ShownAt(At(kLookFor, p)); }
  std::string WText(const std::string& p) const { return ui->LabelText(At(kLookFor, p)); }
  void Tap(const std::string& p) { ClickFull(At(kLookFor, p)); }
  std::vector<std::shared_ptr<NimblyLookForReq>> Draws() { return Sent<NimblyLookForReq>("DoLookFor"); }
  bool BarShown() const {
    NimblyTopWindowContent* bar = NimblyTopWindowContent::instance();
    return bar && bar->sceneObject()->layer() != LayerManager::NoShow;
  }
  // The panel is back and nothing is in flight.
  bool PanelBack() const { return !win->inLookFor && Shown("right") && !win->resp && !server.holder->isRequiring; }
  // The cards on screen, by their number (10 for the single card).
  std::vector<int> CardsShown() const {
    std::vector<int> out;
    for (int k = 0; k < 10; ++k)
      if (Shown("ten" + std::to_string(k))) out.push_back(k);
    if (Shown("one")) out.push_back(10);
    return out;
  }

  LookFor* win = nullptr;
};

TEST_F(LookForWindow, DrawButtonsSendOrOfferTheCurrencyAndReportGoldSpends) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    const char* name;
    bool isFree, isSilverFree;
    int32_t silverFreeCount;
    int32_t gold;
    int64_t silver;
    const char* button;
    int32_t sentCount;        // 0: nothing sent
    bool sentSilver;
    const char* alert;        // "" for none
    const char* spendAmount;  // "" for no spend report
    const char* reason;
  } const cases[] = {
      {"free gold once", true, false, 0, 0, 0, "right/gold/lookfor", 1, false, "", "", ""},
      {"gold once short", false, false, 0, 279, 0, "right/gold/lookfor", 0, false, "BuyTitle/buy_gold", "", ""},
      {"gold once paid", false, false, 0, 280, 0, "right/gold/lookfor", 1, false, "", "280", "GoldLookFor_1"},
      {"gold ten exact", false, false, 0, 2520, 0, "right/gold/lookforten", 10, false, "", "2520", "GoldLookFor_10"},
      {"gold ten short", true, false, 0, 2519, 0, "right/gold/lookforten", 0, false, "BuyTitle/buy_gold", "", ""},
      {"free silver once", false, true, 2, 0, 0, "right/silver/silverlookfor", 1, true, "", "", ""},
      {"silver flag without draws left, paid", false, true, 0, 0, 500, "right/silver/silverlookfor", 1, true, "", "", ""},
      {"silver flag without draws left, short", false, true, 0, 0, 499, "right/silver/silverlookfor", 0, false,
       "BuyTitle/buy_silver", "", ""},
      {"silver ten short", false, false, 0, 0, 4999, "right/silver/silverlookforten", 0, false, "BuyTitle/buy_silver",
       "", ""},
      {"silver ten exact", false, false, 0, 0, 5000, "right/silver/silverlookforten", 10, true, "", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    State(
        [&](NimblyLookForInitResp& s) {
          s.isFree = c.isFree;
          s.nextFreeTime = c.isFree ? 0 : 3600000;
          s.money = 280;
          s.tenMoney = 2520;
          s.isSilverFree = c.isSilverFree;
          s.silverFreeCount = c.silverFreeCount;
          s.nextSilverFreeTime = 600000;
          s.silverMoney = 500;
          s.silverTenMoney = 5000;
        },
        c.gold, c.silver);
    server.game().ClearLog();
    host->ClearCalls();
    alerts.clear();
    Tap(c.button);
    if (c.sentCount == 0) {
      Step(5);
      EXPECT_TRUE(Draws().empty());
      EXPECT_EQ(alerts, (std::vector<std::string>{c.alert}));
      EXPECT_TRUE(ConsumeArgs().empty());
      EXPECT_TRUE(Shown("right"));
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return Shown("continue"); })) << "the pop-ins run to the continue hint";
    auto sent = Draws();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]->count, c.sentCount);
    EXPECT_EQ(sent[0]->isSilverLookFor, c.sentSilver);
    EXPECT_TRUE(alerts.empty());
    if (*c.spendAmount) {
      EXPECT_EQ(ConsumeArgs(), (std::vector<std::vector<std::string>>{
                                   {"1001", "Zone One", "", Player().playerId, Player().nickName, c.spendAmount, c.reason,
                                    std::to_string(c.gold), "1"}}))
          << "the gold before the draw is the balance";
    } else {
      EXPECT_TRUE(ConsumeArgs().empty());
    }
    Tap("background");
    ASSERT_TRUE(StepUntil([&] { return PanelBack(); }));
  }
}

TEST_F(LookForWindow, CountdownsShowFlooredTotalHoursAndTurnFreeWithinASecond) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int64_t ms;
    const char* text;  // "" leaves the label as it was
  } const cases[] = {{3723000, "01:02:03"}, {90000000, "25:00:00"}, {24LL * 24 * 3600000 + 61000, "576:01:01"},
                     {999, "00:00:00"},     {0, ""},                {-5000, ""}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ms);
    EXPECT_EQ(LookFor::CountdownText(c.ms), c.text);
  }
  // On the panel: the gold text, and a silver countdown while free draws are left to wait for.
  auto paid = [](int64_t gold, int64_t silver, int32_t left) {
    return [=](NimblyLookForInitResp& s) {
      s.isFree = false;
      s.nextFreeTime = gold;
      s.isSilverFree = false;
      s.nextSilverFreeTime = silver;
      s.silverFreeCount = left;
      s.silverFreeTotalCount = 5;
    };
  };
  State(paid(3723000, 90000000, 2), 0, 0);
  EXPECT_EQ(WText("right/gold/goFreeTime/freeTime"), "01:02:03");
  EXPECT_EQ(WText("right/silver/goSilverFreeTime/silverFreeTime"), "25:00:00");
  EXPECT_TRUE(Shown("right/silver/goSilverFreeTime"));
  // A time below 1 ms leaves the label.
  State(paid(-1, 90000000, 2), 0, 0);
  EXPECT_EQ(WText("right/gold/goFreeTime/freeTime"), "01:02:03");

  // The session counts the times down; the gold half is free within a second of reaching 0, the
  // silver half turns free only with free draws left (none here: its countdown stays hidden).
  State(paid(2500, 1500, 0), 0, 0);
  EXPECT_FALSE(Shown("right/silver/goSilverFreeTime"));
  EXPECT_FALSE(Shown("right/gold/free"));
  double reachedZero = -1;
  ASSERT_TRUE(StepUntil([&] {
    if (reachedZero < 0 && server.holder->lookForInit->nextFreeTime < 1) reachedZero = engine().clock().timeD();
    return Shown("right/gold/free");
  }));
  ASSERT_GE(reachedZero, 0);
  EXPECT_LE(engine().clock().timeD() - reachedZero, 1.0 + 0.1);
  EXPECT_FALSE(Shown("right/gold/goFreeTime"));
  EXPECT_FALSE(Shown("right/silver/silverFree"));
  EXPECT_FALSE(Shown("right/silver/goSilverFreeTime"));
  // With free silver draws left the silver half turns free too.
  State(paid(600000, 1500, 2), 0, 0);
  server.holder->lookForInit->silverFreeCount = 2;
  ASSERT_TRUE(StepUntil([&] { return Shown("right/silver/silverFree"); }));
  EXPECT_EQ(WText("right/silver/silverFree/silverFreeCount"), "2/5");
}

TEST_F(LookForWindow, OnceDrawsPresentGeneralsAndLargeSoulBundlesThroughTheShowcase) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    NimblyLookForRespItem item;
    std::vector<std::string> showcase;  // empty: the card only pops in
  } const cases[] = {
      {Item("wujiang_sample_8", 1, 3), {"wujiang_sample_8/3/new"}},
      {Item("soul_wujiang_sample_2", 7, 2), {"wujiang_sample_2/2/old"}},
      {Item("soul_wujiang_sample_2", 6, 2), {}},
      {Item("soul_wujiang_sample_2", 0, 0), {}},
      {Item("item_not_in_any_table", 3), {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item.name + " x" + std::to_string(c.item.count));
    State([](NimblyLookForInitResp& s) { s.isFree = true; }, 0, 0);
    growth.SetDrawPool(1, {c.item});
    Tap("right/gold/lookfor");
    if (!c.showcase.empty()) {
      ASSERT_TRUE(StepUntil([&] { return IsCurrent(kShowcase) || IsCurrent(kDestinyOffer); })) << ctrl->currentWindow;
      EXPECT_EQ(ShowcaseEntries(), c.showcase);
      CloseShowcase();
      ASSERT_FALSE(HasFatalFailure());
      ASSERT_TRUE(StepUntil([&] { return IsCurrent(kLookFor); }));
    }
    ASSERT_TRUE(StepUntil([&] { return Shown("continue"); }));
    EXPECT_EQ(CardsShown(), (std::vector<int>{10}));
    auto* card = ui->Find(At(kLookFor, "one"))->GetComponent<NimblyTitleScript>();
    ASSERT_TRUE(card && card->NimblyRespWuJiang());
    EXPECT_EQ(card->NimblyRespWuJiang()->name, c.item.name);
    EXPECT_FALSE(Shown("right"));
    EXPECT_FALSE(Shown("CloseBtn"));
    Tap("background");
    ASSERT_TRUE(StepUntil([&] { return PanelBack(); }));
    EXPECT_TRUE(CardsShown().empty());
    EXPECT_TRUE(Shown("CloseBtn"));
  }
}

TEST_F(LookForWindow, TenDrawsRunPopInsWithoutTapsAndResumeOneFrameAfterTheShowcase) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  State([](NimblyLookForInitResp& s) { s.tenMoney = 100; }, 1000, 0);
  // Plain items only: every card pops in after the one before, the continue hint after the tenth.
  Tap("right/gold/lookforten");
  ASSERT_TRUE(StepUntil([&] { return Shown("continue"); }));
  std::vector<int> all;
  for (int k = 0; k < 10; ++k) all.push_back(k);
  EXPECT_EQ(CardsShown(), all);
  EXPECT_EQ(win->index, 9u);
  for (int k = 0; k < 10; ++k) EXPECT_FLOAT_EQ(ui->Find(At(kLookFor, "ten" + std::to_string(k)))->localScale().x, 1.0f);
  Tap("background");
  ASSERT_TRUE(StepUntil([&] { return PanelBack(); }));

  // Item 3 a bundle of seven souls: its showcase, and one frame after it closes item 4 with cards
  // 0 to 4 on screen, without a tap.
  std::vector<NimblyLookForRespItem> ten;
  for (int i = 0; i < 10; ++i) ten.push_back(i == 3 ? Item("soul_wujiang_sample_2", 7, 2) : Item("item_gold_seal", 1));
  growth.SetDrawPool(10, ten);
  State([](NimblyLookForInitResp& s) { s.tenMoney = 100; }, 1000, 0);
  Tap("right/gold/lookforten");
  ASSERT_TRUE(StepUntil([&] { return IsCurrent(kShowcase); }));
  EXPECT_EQ(win->index, 3u);
  EXPECT_EQ(ShowcaseEntries(), (std::vector<std::string>{"wujiang_sample_2/2/old"}));
  // The showcase's tap, then frame by frame: item 4 comes one frame after the window is back.
  ASSERT_TRUE(StepUntil([&] { return Showcase() && Showcase()->loadEnd; }));
  const float tapAt = RealNow();
  ASSERT_TRUE(StepUntil([&] { return RealNow() - tapAt >= UIEvent::kClickGuard; }));
  ui->Click(At(kShowcase, "Background"));
  int back = -1, next = -1;
  for (int frame = 0; frame < 600 && next < 0; ++frame) {
    Step();
    if (back < 0 && !Window(kShowcase) && IsCurrent(kLookFor)) back = frame;
    if (win->index == 4) next = frame;
  }
  ASSERT_GE(next, 0);
  ASSERT_GE(back, 0);
  EXPECT_GE(next, back) << "item 4 came before the window was back";
  EXPECT_LE(next - back, 1) << "back at frame " << back << ", item 4 at frame " << next;
  EXPECT_EQ(CardsShown(), (std::vector<int>{0, 1, 2, 3, 4}));
  ASSERT_TRUE(StepUntil([&] { return Shown("continue"); }));
  EXPECT_EQ(CardsShown(), all);
  // A tap without a result only redraws the panel.
  Tap("background");
  ASSERT_TRUE(StepUntil([&] { return PanelBack(); }));
  server.game().ClearLog();
  Tap("background");
  Step(3);
  EXPECT_TRUE(PanelBack());
  EXPECT_TRUE(Draws().empty());
}

TEST_F(LookForWindow, RefusedFailedAndEmptyDrawsBringThePanelBack) {
  Ready();
  ASSERT_FALSE(HasFatalFailure());
  enum Kind { Refused, Fault, Empty, NoMoney };
  for (Kind k : {Refused, Fault, Empty, NoMoney}) {
    SCOPED_TRACE(k);
    // The refused draw is a paid one: a refusal takes no gold, so none is reported.
    State(
        [k](NimblyLookForInitResp& s) {
          s.isFree = k != Refused;
          s.money = 280;
        },
        k == NoMoney ? 0 : 1000, 0);
    if (k == Refused) growth.Refuse("DoLookFor", 1001);
    if (k == Fault) server.game().InjectFault("DoLookFor", sample::PostFault::Code(905));
    if (k == Empty) growth.SetDrawPool(1, {});
    if (k == NoMoney) {
      // The server finds the purse short of the price: the result "no money" without items.
      State([](NimblyLookForInitResp& s) {
        s.isFree = false;
        s.money = 10;
      }, 0, 0);
      Player().gold = 10;
    }
    server.game().ClearLog();
    host->ClearCalls();
    warnings.clear();
    Tap("right/gold/lookfor");
    EXPECT_FALSE(win->ShowHint(nullptr)) << "a draw is in flight";
    EXPECT_FALSE(BarShown());
    ASSERT_TRUE(StepUntil([&] { return !Draws().empty() && !server.holder->isRequiring; }));
    if (k == Refused || k == Fault) {
      // The request path's error alert; its confirmation brings the panel back.
      ASSERT_TRUE(StepUntil([&] { return !warnings.empty(); }));
      EXPECT_EQ(warnings, (std::vector<std::string>{k == Refused ? "error/1001" : "error/905"}));
      Step(3);
      EXPECT_FALSE(Shown("right"));
      ConfirmWarning();
    }
    ASSERT_TRUE(StepUntil([&] { return PanelBack(); }));
    EXPECT_TRUE(BarShown());
    EXPECT_TRUE(win->ShowHint(nullptr));
    EXPECT_TRUE(win->NimblyShowHintClose(nullptr));
    EXPECT_FALSE(IsCurrent(kShowcase));
    EXPECT_TRUE(CardsShown().empty());
    EXPECT_TRUE(ConsumeArgs().empty()) << "no gold went";
    growth.Refuse("DoLookFor", 0);
    growth.SetDrawPool(1, {Item("item_gold_seal", 1)});
  }
}

TEST_F(LookForWindow, ClosingGoesBackThenRunsTheBackAction) {
  int back = 0;
  bool backAfterReturn = false;
  Ready(plat::ValueArray{BoxedAction::Make([&] {
    ++back;
    backAfterReturn = ctrl->currentWindow != kLookFor;
  })});
  ASSERT_FALSE(HasFatalFailure());
  ASSERT_TRUE(win->backAction);
  ui->Click(At(kLookFor, "CloseBtn"));
  ASSERT_TRUE(StepUntil([&] { return back == 1 && !ctrl->isShowingWindow; })) << ctrl->currentWindow;
  EXPECT_TRUE(backAfterReturn);
  EXPECT_NE(ctrl->currentWindow, kLookFor);
}

}  // namespace
}  // namespace growth_test
