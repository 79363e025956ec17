// The goal-task window opened by the main window's entry over the sample server's goal programme:
// the day tabs with their dots and finished marks, a day's goals in status order with their texts,
// buttons and reward cells, the goal claim with its host report and popup, later days, the days
// past the programme, the offers and their purchase, the total reward, and the day countdown's
// text; the progress percentage over goal counts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "GoalTaskContent.h"
#include "platform/proto/Record.h"
#include "TasksFixture.h"
#include "meta/tasks/goaltaskNimblyUIManager.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Sprite.h"
#include "ui/NimblyReceivedItemScrollList.h"

namespace {

using W = goaltaskNimblyUIManager;
using GoalRow = NimblyGoalTaskItemProp;
using OfferRow = NimblyGoalTaskOnSaleItemProp;

class GoalTaskWindow : public TasksTest {
 protected:
  void SetUp() override {
    TasksTest::SetUp();
    goals.Register(game);
    formats["goaltime_timescount"] = "{0}/{1}";
    formats["goaltime_leavetime"] = "{0}:{1}:{2}";
  }
  bool OpenGoals(int32_t day = 1) {
    goals.SetCurrentDay(day);
    if (!Ready()) return false;
    if (!Tap(ui->Find("root/ui_win_main/entries/goaltask"))) return false;
    return WaitFor(W::kWindowName) && Win() && Win()->myResp != nullptr;
  }
  W* Win() const { return Window<W>(); }
  std::vector<std::string> GoalIds() const {
    std::vector<std::string> out;
    if (W* w = Win(); w && w->goalTaskList && w->goalTaskList->dataValues)
      for (const auto& g : *w->goalTaskList->dataValues) out.push_back(g->taskId);
    return out;
  }
  GoalRow* RowOf(const std::string& id) const {
    W* w = Win();
    if (!w || !w->goalTaskList) return nullptr;
    for (plat::SceneObject* o : w->goalTaskList->items)
      if (GoalRow* r = o ? o->GetComponent<GoalRow>() : nullptr; r && r->val && r->val->taskId == id) return r;
    return nullptr;
  }
  OfferRow* OfferOf(const std::string& id) const {
    W* w = Win();
    if (!w || !w->OnSaleList) return nullptr;
    for (plat::SceneObject* o : w->OnSaleList->items)
      if (OfferRow* r = o ? o->GetComponent<OfferRow>() : nullptr; r && r->val && r->val->taskId == id) return r;
    return nullptr;
  }
  NimblyGoalItemProp* Tab(int day) const {
    W* w = Win();
    if (!w || !w->goalList) return nullptr;
    for (plat::SceneObject* o : w->goalList->items)
      if (auto* r = o ? o->GetComponent<NimblyGoalItemProp>() : nullptr; r && r->val == day) return r;
    return nullptr;
  }
  bool SelectDay(int day) {
    NimblyGoalItemProp* t = Tab(day);
    return t && Tap(t->sceneObject()) && StepUntil([&] { return Win()->curDay == day; });
  }
  static std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l.get() ? l->text() : "(none)"; }
  static bool On(const plat::LiveRef<plat::SceneObject>& button) {
    return button.get() && button->GetComponent<plat::BoxCollider>() && button->GetComponent<plat::BoxCollider>()->enabled();
  }
  static std::string Icon(const GoalRow* r) {
    return r->btnIcon && Shown(r->btnIcon->sceneObject()) ? r->btnIcon->spriteName() : "";
  }
  void ClaimsAddGold(int32_t gold) {
    auto p = std::make_shared<NimblyPlayerInfo>();
    p->CopyFrom(*Holder()->NimblyPlayerInfo());
    p->gold += gold;
    goals.SetClaimPlayer(p);
  }

  sample::GoalTaskContent goals;
};

// Day 1: claimable goals first, then unfinished, then claimed, by taskId within one status; each
// row's text, count, button and cells; the tabs' dots and marks; the total reward and progress.
TEST_F(GoalTaskWindow, ADayListsItsGoalsByStatusWithTheirTextsButtonsAndCells) {
  ASSERT_TRUE(OpenGoals(1));
  W* w = Win();
  EXPECT_EQ(w->curDay, 1);
  EXPECT_EQ(GoalIds(), (std::vector<std::string>{"d1_a", "d1_b", "d1_login", "d1_pve", "d1_done"}));
  struct Case {
    const char* id;
    std::string title, count, icon, gotoText, exception;
    bool on;
    size_t cells;
  };
  const Case cases[] = {
      {"d1_a", "Log in 1 days", "[ff3917]1[-][ffe5d2]/1[-]", "ui_yj_lingjiangli", "", "", true, 1},
      {"d1_b", "Log in 2 days", "[ff3917]2[-][ffe5d2]/2[-]", "ui_yj_lingjiangli", "", "", true, 2},
      {"d1_login", "Log in 3 days", "[ff3917]0[-][ffe5d2]/3[-]", "", "", "", false, 0},
      {"d1_pve", "Clear Guandu (hard) The Granary (L(pveModel_1))", "[ff3917]0[-][ffe5d2]/1[-]", "ui_com_qianwang",
       "L(goto)", "", true, 0},
      {"d1_done", "Log in 1 days", "[ff3917]1[-][ffe5d2]/1[-]", "", "", "L(goalstatus_3)", false, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    GoalRow* r = RowOf(c.id);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(Text(r->title), c.title);
    EXPECT_EQ(Text(r->count), c.count);
    EXPECT_EQ(Icon(r), c.icon);
    EXPECT_EQ(Text(r->GotoLB), c.gotoText);
    EXPECT_EQ(Text(r->exception), c.exception);
    EXPECT_EQ(On(r->btn), c.on);
    size_t shown = 0;
    for (const auto& cell : r->rewards) shown += cell && Shown(cell->sceneObject()) ? 1 : 0;
    EXPECT_EQ(shown, c.cells) << "a reused row hides the cells the goal does not fill";
  }
  // Tab 1 has claimable goals; tab 2's claimable goal is of a later day; tab 3 has no goals.
  EXPECT_TRUE(Shown(Tab(1)->hint.get()));
  EXPECT_FALSE(Shown(Tab(2)->hint.get()));
  EXPECT_FALSE(Shown(Tab(1)->finished.get()));
  EXPECT_TRUE(Shown(Tab(3)->finished.get()));
  EXPECT_TRUE(Holder()->NimblyGoalTaskHint);
  // The total: 10 gold per unit of the total 2; 2 of 11 goals; claimable only from day 7.
  EXPECT_EQ(Text(w->totalReward->labelCount), "x20");
  EXPECT_EQ(Text(w->precent), "18%");
  EXPECT_NEAR(w->progress->fillAmount(), 2.0f / 11.0f, 1e-6);
  EXPECT_EQ(Text(w->totalDesp), "L(monthCard_lingqu)");
  EXPECT_FALSE(On(w->box));
  EXPECT_EQ(w->countdownText, "29:59:59") << "a second off at once; hours past 24";

  // A later day: its claimable goal is enabled without an icon and answers "goalstatus_4".
  ASSERT_TRUE(SelectDay(2));
  EXPECT_EQ(GoalIds(), (std::vector<std::string>{"d2_claim", "d2_tower"}));
  GoalRow* later = RowOf("d2_claim");
  ASSERT_NE(later, nullptr);
  EXPECT_TRUE(On(later->btn));
  EXPECT_EQ(Icon(later), "");
  EXPECT_EQ(Text(RowOf("d2_tower")->title), "Reach floor 30 of the tower");
  ClearToast();
  ASSERT_TRUE(Tap(later->btn.get()));
  EXPECT_EQ(NextToast(), "L(goalstatus_4)");
  EXPECT_EQ(Sent("RewardGoalTask"), 0u);
  w->CountdownStep();
  EXPECT_EQ(w->countdownText, "L(goaltime_notstart)");
}

// A claim: the report with the gold gained, the goal claimed and sorted last, the total raised, the
// popup with the goal's rewards, reused on the next claim; a refused claim changes nothing.
TEST_F(GoalTaskWindow, AClaimReportsTheGoldMovesTheGoalAndReusesThePopup) {
  ASSERT_TRUE(OpenGoals(1));
  W* w = Win();
  host->ClearCalls();
  goals.SetRefused("RewardGoalTask", true);
  ASSERT_TRUE(Tap(RowOf("d1_a")->btn.get()));
  ASSERT_TRUE(StepUntil([&] { return Sent("RewardGoalTask") == 1 && Settled(); }));
  Step(5);
  EXPECT_EQ(Popup(w->viewObj), nullptr);
  EXPECT_TRUE(Reports("give").empty());
  EXPECT_EQ(GoalIds().front(), "d1_a");

  goals.SetRefused("RewardGoalTask", false);
  const int32_t gold = Holder()->NimblyPlayerInfo()->gold;
  ClaimsAddGold(25);
  ASSERT_TRUE(Tap(RowOf("d1_a")->btn.get()));
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  ASSERT_EQ(Reports("give").size(), 1u);
  EXPECT_EQ(Reports("give")[0], (plat::ValueArray{plat::Value(25), plat::Value(std::string("GoalTask_d1_a")),
                                                  plat::Value(gold + 25)}));
  ASSERT_EQ(Popup(w->viewObj)->itemList->dataValues->size(), 1u);
  EXPECT_EQ((*Popup(w->viewObj)->itemList->dataValues)[0]->itemName, "silver");
  EXPECT_EQ(GoalIds(), (std::vector<std::string>{"d1_b", "d1_login", "d1_pve", "d1_a", "d1_done"}));
  EXPECT_EQ(Text(RowOf("d1_a")->exception), "L(goalstatus_3)");
  EXPECT_EQ(Text(w->totalReward->labelCount), "x30");
  const plat::SceneObject* popup = w->viewObj.get();

  ASSERT_TRUE(ClosePopup(w->viewObj));
  ClaimsAddGold(0);
  ASSERT_TRUE(Tap(RowOf("d1_b")->btn.get()));
  ASSERT_TRUE(StepUntil([&] { return Sent("RewardGoalTask") == 3 && Shown(w->viewObj.get()); }));
  EXPECT_EQ(w->viewObj.get(), popup);
  EXPECT_EQ(Popup(w->viewObj)->itemList->dataValues->size(), 2u);
  EXPECT_EQ(Reports("give").size(), 1u) << "no gold gained, no report";
  EXPECT_FALSE(Shown(Tab(1)->hint.get())) << "no claimable goal left on day 1";
}

// The opening's day: above 7 checks tab 7, 0 none; from day 10 every goal is disabled with its
// claimed or expired text, no dot lights and no offer can be bought.
TEST_F(GoalTaskWindow, TheCurrentDayPicksTheTabAndEndsTheProgrammeFromDayTen) {
  struct Case {
    int32_t day;
    int32_t checked;
    bool over;
  };
  const Case cases[] = {{9, 7, false}, {0, 0, false}, {10, 7, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.day);
    W* w = nullptr;
    if (c.day != cases[0].day) {
      // The next opening asks again with the new day.
      goals.SetCurrentDay(c.day);
      ASSERT_TRUE(Tap(ui->Find("root/ui_win_main/entries/goaltask")));
      ASSERT_TRUE(WaitFor(W::kWindowName));
    } else {
      ASSERT_TRUE(OpenGoals(c.day));
    }
    w = Win();
    ASSERT_TRUE(StepUntil([&] { return w->myResp && w->myResp->currentDay == c.day; }));
    EXPECT_EQ(w->curDay, c.checked);
    if (c.over) {
      ASSERT_TRUE(SelectDay(1));
      for (const char* id : {"d1_a", "d1_done", "d1_pve"}) {
        SCOPED_TRACE(id);
        EXPECT_FALSE(On(RowOf(id)->btn));
        EXPECT_EQ(Text(RowOf(id)->exception), std::string(id) == "d1_done" ? "L(goalstatus_3)" : "L(Expired)");
      }
      for (int d = 1; d <= 7; ++d) EXPECT_FALSE(Shown(Tab(d)->hint.get())) << d;
      EXPECT_FALSE(Holder()->NimblyGoalTaskHint);
      ASSERT_TRUE(Tap(ui->Find("root/ui_win_goaltask/pages/offers")));
      ASSERT_TRUE(StepUntil([&] { return OfferOf("o_left") != nullptr; }));
      EXPECT_FALSE(On(OfferOf("o_left")->buyBtn));
    }
    w->OnclosebtnNimblyClick(w->sceneObject());
    ASSERT_TRUE(WaitFor("ui_win_main"));
  }
}

// Offers: what is left and the price; one with none left cannot be bought; too little gold sends
// nothing; a purchase counts and shows the item.
TEST_F(GoalTaskWindow, OffersShowWhatIsLeftAndBuyOnlyWithTheGold) {
  ASSERT_TRUE(OpenGoals(1));
  W* w = Win();
  ASSERT_TRUE(Tap(ui->Find("root/ui_win_goaltask/pages/offers")));
  ASSERT_TRUE(StepUntil([&] { return OfferOf("o_left") != nullptr && OfferOf("o_none") != nullptr; }));
  EXPECT_EQ(w->OnSaleList->dataValues->size(), 2u) << "the day's offers only";
  OfferRow* left = OfferOf("o_left");
  EXPECT_EQ(Text(left->times), "2/2");
  EXPECT_EQ(Text(left->totalPrice), "50");
  EXPECT_TRUE(On(left->buyBtn));
  EXPECT_EQ(Text(OfferOf("o_none")->times), "0/1");
  EXPECT_FALSE(On(OfferOf("o_none")->buyBtn));

  ASSERT_TRUE(Tap(left->buyBtn.get()));
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  EXPECT_EQ(Sent("RewardGoalTaskLimitTimeBuy"), 1u);
  ASSERT_TRUE(StepUntil([&] { return Text(OfferOf("o_left")->times) == "1/2"; }));
  ASSERT_EQ(Popup(w->viewObj)->itemList->dataValues->size(), 1u);
  EXPECT_EQ((*Popup(w->viewObj)->itemList->dataValues)[0]->itemName, "item_sign");
  EXPECT_EQ((*Popup(w->viewObj)->itemList->dataValues)[0]->count, 2);

  // Too little gold: the currency bar answers and nothing is sent.
  ASSERT_TRUE(ClosePopup(w->viewObj));
  Holder()->NimblyPlayerInfo()->gold = 10;
  w->NimblyonClickItem(OfferOf("o_left")->val);
  Step(10);
  EXPECT_EQ(Sent("RewardGoalTaskLimitTimeBuy"), 1u);
}

// From day 7 the total reward is claimed once, behind the two-button alert.
TEST_F(GoalTaskWindow, TheTotalRewardIsClaimedOnceFromDaySeven) {
  ASSERT_TRUE(OpenGoals(7));
  W* w = Win();
  EXPECT_TRUE(On(w->box));
  EXPECT_EQ(Text(w->totalDesp), "L(monthCard_lingqu)");
  alerts.clear();
  ASSERT_TRUE(Tap(w->box.get()));
  ASSERT_TRUE(StepUntil([&] { return !alerts.empty(); }));
  EXPECT_EQ(alerts[0].content, "L(goaltask_getRewardTips)");
  EXPECT_EQ(Sent("RewardGoalTaskTotal"), 0u) << "nothing before the player agrees";
  alerts[0].onSure();
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  EXPECT_EQ((*Popup(w->viewObj)->itemList->dataValues)[0]->count, 20);
  EXPECT_TRUE(w->myResp->totalReceived);
  EXPECT_EQ(Text(w->totalDesp), "L(goalstatus_3)");
  EXPECT_FALSE(On(w->box));
}

// A refused programme leaves the window unopened: once the request layer's alert is confirmed the
// main window is current again and nothing waits on the opening.
TEST_F(GoalTaskWindow, ARefusedProgrammeLeavesTheMainWindowCurrent) {
  ASSERT_TRUE(Ready());
  int warned = 0;
  auto shown = SysDelegate::showWarning.function();
  SysDelegate::showWarning = [&warned, shown](const std::string& title, const std::string& content,
                                              const std::string& btn, std::function<void()> back, bool fx) {
    ++warned;
    if (shown) shown(title, content, btn, std::move(back), fx);
  };
  game.Replace("InitGoalTask", [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(5); });
  ASSERT_TRUE(Tap(ui->Find("root/ui_win_main/entries/goaltask")));
  ASSERT_TRUE(StepUntil([&] { return warned > 0; }));
  Step(10);
  ASSERT_NE(ui->Click("alertview/window/SureBtn"), nullptr);
  EXPECT_TRUE(Idle()) << "the opening still waits";
  EXPECT_EQ(Current(), "ui_win_main");
  EXPECT_EQ(Win(), nullptr);
  SysDelegate::showWarning = shown;
}

TEST(GoalPercent, RoundsHalvesToTheEvenNeighbour) {
  struct Case {
    int32_t total;
    size_t goals;
    const char* text;
  };
  const Case cases[] = {{2, 35, "6%"}, {1, 8, "12%"}, {3, 8, "38%"}, {0, 0, "0%"}, {5, 0, "0%"}, {8, 8, "100%"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(W::Percent(W::Progress(c.total, c.goals)), c.text);
  }
}

}  // namespace

namespace {

// The goal programme's records: every field through the codec, the claim and purchase updates by
// taskId (copies: the programme keeps its own rewards), and the updates that change nothing.
TEST(GoalTaskRecords, TheCodecCarriesEveryFieldAndTheUpdatesCopyByTaskId) {
  auto programme = sample::GoalTaskContent::Programme(3);
  const auto back = plat::proto::Decode<NimblyGoalTaskResp>(plat::proto::Encode(*programme));
  ASSERT_TRUE(back);
  EXPECT_TRUE(plat::proto::Equal(*back, *programme));
  ASSERT_EQ(back->tasks.size(), programme->tasks.size());
  EXPECT_EQ(back->tasks[1]->val, std::optional<int32_t>(1023));
  EXPECT_EQ(back->onSaleItems.at(1)->maxTimes, 1);

  auto claimed = std::make_shared<NimblyGoalTaskItem>();
  claimed->CopyFrom(*programme->tasks[2]);  // "d1_b"
  claimed->status = 3;
  programme->UpdateGoalTaskItem(claimed);
  const auto& kept = programme->tasks[2];
  EXPECT_EQ(kept->status, 3);
  ASSERT_EQ(kept->rewards.size(), 2u);
  EXPECT_NE(kept->rewards[0], claimed->rewards[0]) << "the rewards are copies";
  claimed->rewards[0]->count = 999;
  EXPECT_EQ(kept->rewards[0]->count, 20);

  auto bought = std::make_shared<NimblyGoalTaskLimitBuyItem>();
  bought->CopyFrom(*programme->onSaleItems[0]);
  bought->canBuyTimes = 2;
  programme->UpdateOnSaleItem(bought);
  EXPECT_EQ(programme->onSaleItems[0]->canBuyTimes, 2);

  const auto before = plat::proto::Encode(*programme);
  auto stranger = std::make_shared<NimblyGoalTaskItem>();
  stranger->taskId = "nobody";
  stranger->status = 1;
  programme->UpdateGoalTaskItem(stranger);
  programme->UpdateGoalTaskItem(nullptr);
  programme->UpdateOnSaleItem(nullptr);
  EXPECT_EQ(plat::proto::Encode(*programme), before);
}

}  // namespace
