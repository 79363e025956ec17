// The country task window over the map's stand-in, with the sample server's country tasks: the
// texts of table "CountryTask", both chains' bars and box widgets, the countdown in real time, the
// claims (ended task, unclaimable boxes, the server's refusal, two claims in a row), and the
// replies that lack their parts.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "CountryWarWindowFixture.h"
#include "guild/countrywar/CountryTaskNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "platform/widgets/WidgetLists.h"

namespace {

using W = CountryTaskNimblyUIManager;
using C = sample::CountryContent;

class CountryTaskWindow : public CountryWarWindowTest {
 protected:
  // The reply of "initCountryTask" for a country, from the sample server.
  std::shared_ptr<NimblyInitCountryTaskVitalityBox> InitReply(int32_t country) {
    if (!Holder() && !Open()) return nullptr;
    std::shared_ptr<NimblyInitCountryTaskVitalityBox> reply;
    Holder()->NimblyInitContryTaskInfo(country, [&](auto r) { reply = std::move(r); });
    StepUntil([&] { return reply != nullptr && Settled(); });
    return reply;
  }
  bool OpenTask(std::shared_ptr<NimblyInitCountryTaskVitalityBox> reply) {
    return OpenSub(W::kWindowName, plat::ValueArray{plat::Value(std::move(reply))});
  }
  W* Task() const { return Window<W>(); }
  // Taps box i of the country chain (or the personal one) and waits until the window is idle.
  void TapBox(bool country, size_t i) {
    W* w = Task();
    ASSERT_NE(w, nullptr);
    const W::Widgets& boxes = country ? w->countryBoxes : w->singleBoxes;
    ASSERT_LT(i, boxes.size());
    Step(4);
    TapOn(boxes[i]->sceneObject());
    Step(2);
    ASSERT_TRUE(Idle());
  }
  static std::vector<std::string> Icons(const W::Widgets& boxes) {
    std::vector<std::string> out;
    for (const auto& b : boxes) out.push_back(b ? SpriteOf(b->icon) : "(gone)");
    return out;
  }
};

// The sample's running task: the table's texts, five country boxes at 100 to 500 (two claimable)
// filling half the bar, three personal boxes at 10 to 30 (one claimable) with 15, each box's icon by
// its place and status, the glow on the claimable ones, the thresholds and the first two rewards.
TEST_F(CountryTaskWindow, BothChainsFromTheSampleTask) {
  auto reply = InitReply(C::kCountry);
  ASSERT_NE(reply, nullptr);
  ASSERT_EQ(reply->status, 1);
  ASSERT_TRUE(OpenTask(reply));
  W* w = Task();
  EXPECT_EQ(Text(w->titleLabel), "Strike the enemy");
  EXPECT_EQ(Text(w->descLabel), "Drive back Shu");
  EXPECT_EQ(Text(w->subtitleLabel), "Every kill counts");
  EXPECT_EQ(Text(w->countryVitalityLabel), "Country: 250");
  EXPECT_EQ(Text(w->countryTargetLabel), "Goal: 500");
  EXPECT_EQ(Text(w->singleVitalityLabel), "Kills: 15");
  EXPECT_EQ(Text(w->timeLabel), "01:02:05");
  EXPECT_NEAR(w->countryBar->fillAmount(), 0.5f, 1e-6);
  EXPECT_NEAR(w->singleBar->fillAmount(), 0.5f, 1e-6);

  ASSERT_EQ(w->countryBoxes.size(), 5u);
  ASSERT_EQ(w->singleBoxes.size(), 3u);
  EXPECT_EQ(Icons(w->countryBoxes), (std::vector<std::string>{"ui_com_baoxiang1_2", "ui_com_baoxiang2_2", "ui_com_baoxiang3",
                                                              "ui_com_baoxiang4", "ui_com_baoxiang5"}));
  EXPECT_EQ(Icons(w->singleBoxes), (std::vector<std::string>{"ui_com_baoxiang1_2", "ui_com_baoxiang2", "ui_com_baoxiang3"}));
  const float x[] = {-180, -60, 60, 180, 300};  // ((i + 1) / 5 - 0.5) x the bar's 600
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    CountryVitalityBoxRewardProp* box = w->countryBoxes[i].get();
    EXPECT_EQ(box->sceneObject()->parent(), w->countryBoxRoot.get());
    EXPECT_EQ(box->sceneObject()->localPosition(), (plat::Vec3{x[i], 0, 0}));
    EXPECT_EQ(Text(box->vitalityLabel), std::to_string(100 * (i + 1)));
    EXPECT_EQ(Glowing(box->glow), i < 2);
    EXPECT_FALSE(Shown(box->detailPanel->sceneObject())) << "the detail shows only while pressed";
    ASSERT_EQ(box->rewardCells.size(), 4u);
    EXPECT_TRUE(Shown(box->rewardCells[0]->sceneObject()) && Shown(box->rewardCells[1]->sceneObject()));
    EXPECT_TRUE(Shown(box->rewardCells[2]->sceneObject()) && Shown(box->rewardCells[3]->sceneObject()))
        << "cells 2 and 3 are left as the asset has them";
  }
  // Pressing a box shows its detail above the window until it is released.
  CountryVitalityBoxRewardProp* third = w->countryBoxes[2].get();
  const int32_t depth = Ctrl()->CalcDepthOffset() + 1;
  ui->PressAt(*ui->ScreenCentreOf(third->sceneObject()));
  Step();
  EXPECT_TRUE(Shown(third->detailPanel->sceneObject()));
  EXPECT_EQ(third->detailPanel->depth, depth);
  ui->Release();
  Step();
  EXPECT_FALSE(Shown(third->detailPanel->sceneObject()));
  EXPECT_EQ(Sent("getCountryTaskReward"), 0u) << "an unreached box sends nothing";
}

// The countdown lowers whole seconds of real time: 3,725,500 ms shows 01:02:05, then one second
// less each second; a day and an hour shows the hours of the day; no time left shows the end.
TEST_F(CountryTaskWindow, CountdownShowsTheHoursOfTheDayAndTheEnd) {
  auto reply = InitReply(C::kCountry);
  ASSERT_NE(reply, nullptr);
  ASSERT_TRUE(OpenTask(reply));
  EXPECT_EQ(Text(Task()->timeLabel), "01:02:05");
  ASSERT_TRUE(StepUntil([&] { return Text(Task()->timeLabel) != "01:02:05"; }));
  EXPECT_EQ(Text(Task()->timeLabel), "01:02:04");
  ASSERT_TRUE(StepUntil([&] { return Text(Task()->timeLabel) != "01:02:04"; }));
  EXPECT_EQ(Text(Task()->timeLabel), "01:02:03");
  EXPECT_EQ(reply->countryTaskVitalityBox->leaveTime, C::kCountryTaskLeaveTime) << "the countdown lowers its own time";

  struct Case {
    int64_t leaveTime;
    const char* shown;
  };
  for (const Case& c : {Case{90'000'000, "01:00:00"}, Case{1'500, "00:00:01"}, Case{0, "L(huodongjieshu)"}}) {
    SCOPED_TRACE(c.leaveTime);
    auto shaped = plat::proto::Clone(*reply);
    shaped->countryTaskVitalityBox->leaveTime = c.leaveTime;
    ASSERT_TRUE(OpenTask(shaped));
    EXPECT_EQ(Text(Task()->timeLabel), c.shown);
  }
  // 1,500 ms: one second later half a second is left, then the task has ended.
  ASSERT_TRUE(StepUntil([&] { return Text(Task()->timeLabel) == "L(huodongjieshu)"; }));
}

// A claimable box is claimed once: the reply's chain comes in, the same widgets show the box as
// claimed, and the popup shows the box's own rewards; a second claim reuses the popup. Boxes that
// are not claimable send nothing, and neither does any box of a task that has ended.
TEST_F(CountryTaskWindow, ClaimsTakeTheChainFromTheReplyAndKeepTheWidgets) {
  auto reply = InitReply(C::kCountry);
  ASSERT_NE(reply, nullptr);
  ASSERT_TRUE(OpenTask(reply));
  W* w = Task();
  const auto firstBox = w->countryBoxes[0].get();
  TapBox(true, 0);
  ASSERT_TRUE(Replied("getCountryTaskReward"));
  EXPECT_EQ(SentAccStr("getCountryTaskReward"), C::kClaimableCountryBox);
  EXPECT_EQ(w->boxInfo->countryTaskVitalityBox->countryTaskVitalityBoxes[0]->status, 3);
  ASSERT_EQ(w->countryBoxes.size(), 5u);
  EXPECT_EQ(w->countryBoxes[0].get(), firstBox) << "the widgets are rebound, not made again";
  EXPECT_EQ(SpriteOf(firstBox->icon), "ui_com_baoxiang1_3");
  EXPECT_FALSE(Glowing(firstBox->glow));
  ASSERT_TRUE(StepUntil([&] { return Popup(w->viewObj) != nullptr; }));
  plat::SceneObject* popup = w->viewObj.get();
  auto shownItems = [&] { return Popup(w->viewObj)->itemList->dataValues; };
  ASSERT_TRUE(shownItems().has_value());
  EXPECT_EQ(shownItems()->size(), 2u);
  EXPECT_EQ((*shownItems())[0]->itemName, "item_cbox1");

  // The box just claimed and an unreached box send nothing.
  Popup(w->viewObj)->NimblyHide();
  TapBox(true, 0);
  TapBox(true, 3);
  EXPECT_EQ(Sent("getCountryTaskReward"), 1u);

  TapBox(false, 0);
  ASSERT_TRUE(Replied("getCountryTaskPersonalReward"));
  EXPECT_EQ(SpriteOf(w->singleBoxes[0]->icon), "ui_com_baoxiang1_3");
  EXPECT_EQ(w->singleBoxes.size(), 3u);
  ASSERT_TRUE(StepUntil([&] { return w->viewObj.get() == popup && popup->activeSelf(); }));
  EXPECT_EQ((*shownItems())[0]->itemName, "item_sbox1");

  // The ended task (the next country's): a claimable box floats the end and sends nothing.
  auto ended = InitReply(C::kEndedTaskCountry);
  ASSERT_NE(ended, nullptr);
  ASSERT_TRUE(OpenTask(ended));
  ASSERT_EQ(Task()->countryBoxes[1]->box->status, 1);
  ClearToast();
  TapBox(true, 1);
  EXPECT_EQ(NextToast(), "L(huodongjieshu)");
  TapBox(false, 0);
  EXPECT_EQ(NextToast(), "L(huodongjieshu)") << "the personal chain ends with the task";
  EXPECT_EQ(Sent("getCountryTaskReward") + Sent("getCountryTaskPersonalReward"), 2u);
}

// The server refuses a box the window holds as claimable: nothing is shown and nothing changes.
TEST_F(CountryTaskWindow, ARefusedClaimShowsNothing) {
  auto reply = InitReply(C::kCountry);
  ASSERT_NE(reply, nullptr);
  reply->countryTaskVitalityBox->countryTaskVitalityBoxes[3]->status = 1;  // the server holds it unreached
  ASSERT_TRUE(OpenTask(reply));
  W* w = Task();
  ClearToast();
  TapBox(true, 3);
  ASSERT_TRUE(Replied("getCountryTaskReward"));
  Step(10);
  EXPECT_EQ(Toast(), "");
  EXPECT_EQ(w->viewObj.get(), nullptr) << "no rewards shown";
  EXPECT_EQ(w->boxInfo->countryTaskVitalityBox->countryTaskVitalityBoxes[3]->status, 1);
  EXPECT_EQ(SpriteOf(w->countryBoxes[3]->icon), "ui_com_baoxiang4_2");
}

// Replies the window cannot bind as they stand: no country chain (logged, the asset's defaults),
// a task id the table lacks (logged with its id; the personal chain still bound), a chain without
// boxes (no target, an empty bar), boxes out of order with null entries, and table texts whose
// format is malformed (shown as they stand).
TEST_F(CountryTaskWindow, RepliesWithoutTheirPartsAreLoggedOrShownAsTheyStand) {
  auto reply = InitReply(C::kCountry);
  ASSERT_NE(reply, nullptr);

  auto noChain = plat::proto::Clone(*reply);
  noChain->countryTaskVitalityBox = nullptr;
  ASSERT_TRUE(OpenTask(noChain));
  EXPECT_TRUE(log->Contains("TaskInfo Is Null"));
  EXPECT_TRUE(Task()->countryBoxes.empty() && Task()->singleBoxes.empty());

  auto unknown = plat::proto::Clone(*reply);
  unknown->countryTaskVitalityBox->taskID = "no_such_task";
  ASSERT_TRUE(OpenTask(unknown));
  EXPECT_TRUE(log->Contains("ResTable:CountryTask  Not Exist key:no_such_task"));
  EXPECT_TRUE(Task()->countryBoxes.empty());
  EXPECT_EQ(Task()->singleBoxes.size(), 3u);
  EXPECT_EQ(Text(Task()->singleVitalityLabel), "Kills: 15");

  auto odd = plat::proto::Clone(*reply);
  odd->countryTaskVitalityBox->taskID = "countryTask_stray";
  odd->countryTaskVitalityBox->countryTaskVitalityBoxes.clear();
  auto& single = odd->singleTaskVitalityBox->singleTaskVitalityBoxes;
  single = {single[2], nullptr, single[0]};  // 30, none, 10
  ASSERT_TRUE(OpenTask(odd));
  W* w = Task();
  EXPECT_EQ(Text(w->descLabel), "Drive back {0} {");
  EXPECT_EQ(Text(w->countryVitalityLabel), "Country: {0");
  EXPECT_EQ(Text(w->countryTargetLabel), "") << "no box, no target";
  EXPECT_EQ(w->countryBar->fillAmount(), 0.0f);
  EXPECT_TRUE(w->countryBoxes.empty());
  ASSERT_EQ(w->singleBoxes.size(), 3u);
  EXPECT_EQ(w->singleBoxes[1]->box, nullptr);
  EXPECT_EQ(SpriteOf(w->singleBoxes[1]->icon), "ui_com_baoxiang2") << "a null box shows as unreached";
  EXPECT_GE(w->singleBar->fillAmount(), 0.0f);
  EXPECT_LE(w->singleBar->fillAmount(), 1.0f);
}

// A tap on the dimmed background leaves through the country war's return: the map follows drags
// again once back.
TEST_F(CountryTaskWindow, TheBackgroundLeavesAndTheMapMovesAgain) {
  auto reply = InitReply(C::kCountry);
  ASSERT_NE(reply, nullptr);
  ASSERT_TRUE(OpenTask(reply));
  EXPECT_FALSE(CountryWarHelper::State().m_IsEnabelMapMove);
  Step(4);
  ui->ClickAt({20, 20});
  ASSERT_TRUE(WaitFor(kPlain));
  EXPECT_TRUE(CountryWarHelper::State().m_IsEnabelMapMove);
}

}  // namespace
