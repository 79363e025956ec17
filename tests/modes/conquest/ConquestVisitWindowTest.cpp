// The visits window over the real conquest map and the sample campaign's visit state: the silver
// journey (the route marker, the countdown and its end, the button by status, the token and gold
// speed-ups and their replies), the gold visit (the count check, the buy dialog and the alert, the
// spend report on the accepted reply, refusals, the two-second effect, again's checks), the reward
// panel (the fight-soul list, the showcase entries, again during the cell animation), and the random events
// (the icon pool, the reload countdown, boxes and the quiz).
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "ConquestVisitFixture.h"
#include "platform/engine/Log.h"
#include "sample-server/GameServer.h"

namespace {

using Content = sample::ConquestContent;
using V = ConquerLookForNimblyUIManager;
constexpr int64_t kHalfDay = 43'200'000;

bool Near(plat::Vec3 a, float x, float y) { return std::fabs(a.x - x) < 0.01f && std::fabs(a.y - y) < 0.01f; }

class ConquestSilverJourney : public ConquestVisitTest {};
class ConquestGoldVisit : public ConquestVisitTest {
 protected:
  void AgainRefused(int32_t left, bool noGold);
};
class ConquestVisitRewards : public ConquestVisitTest {};
class ConquestRandomEvents : public ConquestVisitTest {};
class ConquestQuiz : public ConquestVisitTest {};

// ---- the silver journey ----

TEST_F(ConquestSilverJourney, HalfwayOnOpeningTheFirstTickAndTheCountdownsEnd) {
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.silverStatus = 1;
    v.timeLeft = kHalfDay;
  }));
  // State 1's route place is (-300, -100), state 2's (100, 100).
  ASSERT_TRUE(W()->marker.get());
  EXPECT_TRUE(Near(W()->marker->localPosition(), -100, 0)) << W()->marker->localPosition().x;
  EXPECT_FALSE(On(W()->lookForPanel));  // travelling
  EXPECT_TRUE(On(W()->silverTimeGroup));
  EXPECT_FALSE(On(W()->silverPriceGroup));
  EXPECT_EQ(Text(V::kRestTime), "11:59:59");
  // The visit label is set after the countdown's first tick: the time shows from the next one.
  EXPECT_EQ(Text(V::kVisit), Key("conquerVisit"));
  EXPECT_EQ(W()->curSpendGoldCount, 99);
  EXPECT_EQ(Text(V::kNowPrice), "Now 99");
  EXPECT_EQ(Text(V::kStatus), Key("conquerVisit_silverLookfor") + "1");
  ASSERT_TRUE(W()->routeAni.get());
  EXPECT_EQ(W()->routeAni->AnimationName(0), "animation");
  EXPECT_TRUE(W()->routeAni->Loops(0));

  // The next ticks lower the time by a second each.
  ASSERT_TRUE(StepUntil([this] { return Text(V::kRestTime) == "11:59:57"; }));
  EXPECT_EQ(Text(V::kVisit), Key("conquerVisit") + "\n11:59:57");

  // The journey runs out: the configuration is asked for once and the part rebound.
  campaign->EditVisits([](Visits& v) {
    v.silverStatus = 2;
    v.timeLeft = 0;
  });
  const size_t asked = Sent("ZlzyPatrolAreaConfig");
  W()->Silver().nextRecoverTime = 1'500;
  W()->restTimePanel->SetActive(true);
  ASSERT_TRUE(StepUntil([this] { return Text(V::kStatus) == Key("conquerVisit_silverLookfor") + "2"; }));
  EXPECT_EQ(Sent("ZlzyPatrolAreaConfig"), asked + 1);
  EXPECT_EQ(Text(V::kVisit), Key("conquerVisit"));
  EXPECT_FALSE(On(W()->restTimePanel));
  EXPECT_FALSE(On(W()->silverTimeGroup));
  EXPECT_TRUE(Near(W()->marker->localPosition(), 100, 100));
  StepSeconds(3);
  EXPECT_EQ(Sent("ZlzyPatrolAreaConfig"), asked + 1);
}

TEST_F(ConquestSilverJourney, TheButtonByStatusAndTimeLeft) {
  struct Case {
    const char* what;
    int32_t status;
    int64_t left;
    int32_t endStatus;
    const char* sent;  // the command the button sends; null: none
  };
  const Case cases[] = {
      {"not started, no time left: starts", 0, 0, 0, "ZlzyLingDiLookForBegin"},
      {"not started with time left: nothing", 0, 5'000, 0, nullptr},
      {"ended: collects", 2, 0, 0, "ZlzyLingDiLookForEnd"},
      {"ended, the collection refused", 2, 0, 1, "ZlzyLingDiLookForEnd"},
      {"an unknown status: nothing", 7, 0, 0, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (W()) {
      Handler("OnCloseBtnNimblyClick");
      ASSERT_TRUE(Idle());
    }
    ASSERT_TRUE(OpenVisits([&](Visits& v) {
      v.silverStatus = c.status;
      v.timeLeft = c.left;
      v.endStatus = c.endStatus;
    }));
    ClearToast();
    const size_t begins = Sent("ZlzyLingDiLookForBegin"), ends = Sent("ZlzyLingDiLookForEnd");
    Handler("OnSliverLookForBtnNimblyClick");
    ASSERT_TRUE(Idle());
    if (!c.sent) {
      Step(10);
      EXPECT_EQ(Sent("ZlzyLingDiLookForBegin"), begins);
      EXPECT_EQ(Sent("ZlzyLingDiLookForEnd"), ends);
      continue;
    }
    ASSERT_TRUE(StepUntil([&] { return Sent(c.sent) == (c.status == 0 ? begins : ends) + 1; }));
    if (c.status == 0) {
      // The journey starts: the countdown runs from the whole day.
      ASSERT_TRUE(StepUntil([this] { return Text(V::kRestTime) == "23:59:59"; }));
      EXPECT_EQ(W()->Silver().lookForStatus, 1);
      EXPECT_EQ(Holder()->playerInfo->silver, 120000 - 1000);
    } else if (c.endStatus == 0) {
      ASSERT_TRUE(StepUntil([this] { return Popup() != nullptr; }));
      EXPECT_EQ(Names(W()->rewardItems), std::vector<std::string>{"zlzy_silver_box"});
      EXPECT_EQ(W()->Silver().lookForStatus, 0);
    } else {
      EXPECT_EQ(NextToast(), Key("conquerVisit_Lingdiresp_1"));
      EXPECT_EQ(W()->Silver().lookForStatus, 2);
    }
  }
}

TEST_F(ConquestSilverJourney, TokenSpeedUpsAndAMissingMaterial) {
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.silverStatus = 1;
    v.timeLeft = kHalfDay;
    v.tokensLeft = 0;
  }));
  SetBag(Content::kFiveToken, 0);
  SetBag(Content::kTenToken, 1);  // the ten button needs two
  Handler("OnSliverLookForBtnNimblyClick");
  EXPECT_TRUE(On(W()->restTimePanel));
  ClearToast();
  const size_t speeds = Sent("ZlzyLingDiSpeed");
  Press(3);
  EXPECT_EQ(NextToast(), Key("conquerVisit_jiasu5LingpaiNotEnough"));
  Press(4);
  EXPECT_EQ(NextToast(), Key("conquerVisit_jiasu10LingpaiNotEnough"));
  EXPECT_EQ(Sent("ZlzyLingDiSpeed"), speeds);

  // Enough tokens for the five: five hours off, the stack from the reply, the panel kept.
  SetBag(Content::kFiveToken, 1);
  Press(3);
  ASSERT_TRUE(StepUntil([&] { return Sent("ZlzyLingDiSpeed") == speeds + 1; }));
  auto req = LastSent<NimblyReqUpToSilverLookFor>("ZlzyLingDiSpeed");
  ASSERT_TRUE(req && req->spendMat);
  EXPECT_EQ(req->hour, Content::kFiveHours);
  EXPECT_EQ(req->spendMat->name, Content::kFiveToken);
  ASSERT_TRUE(StepUntil([this] { return W()->Silver().nextRecoverTime < kHalfDay - 5 * 3'600'000 + 1'000; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Holder()->NimblyGetPackageItem(Content::kFiveToken), nullptr);  // a count below 1 removes it
  EXPECT_TRUE(On(W()->restTimePanel));

  // A journey listing one material: the ten button takes no press and shows "0".
  Handler("OnCloseBtnNimblyClick");
  ASSERT_TRUE(Idle());
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.silverStatus = 1;
    v.timeLeft = kHalfDay;
    v.materials = 1;
  }));
  EXPECT_EQ(Text(V::kTokenTen), "0");
  EXPECT_FALSE(Enabled(W()->tenBtn.get()));
  EXPECT_TRUE(Enabled(W()->fiveBtn.get()));
  const size_t before = Sent("ZlzyLingDiSpeed");
  ClearToast();
  Press(4);
  Step(10);
  EXPECT_EQ(Sent("ZlzyLingDiSpeed"), before);
  EXPECT_EQ(Toast(), "");
}

TEST_F(ConquestSilverJourney, FinishingNowReportsThePriceBeforeTheRequestAndEndsTheJourney) {
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.silverStatus = 1;
    v.timeLeft = kHalfDay;
    v.nowGold = 99;
  }));
  Handler("OnSliverLookForBtnNimblyClick");
  ClearToast();
  // The server sees the report already made when the request arrives; the sample's handler answers.
  std::atomic<int> reportsAtArrival{-1};
  auto sampleHandler = std::make_shared<sample::GameServer::Handler>();
  *sampleHandler = game.Replace("ZlzyLingDiSpeed", [this, &reportsAtArrival, sampleHandler](const sample::GameServer::Command& cmd) {
    reportsAtArrival = static_cast<int>(Consumes().size());
    return (*sampleHandler)(cmd);
  });
  Holder()->playerInfo->gold = 5000;
  const size_t speeds = Sent("ZlzyLingDiSpeed");
  Press(5);
  ASSERT_EQ(Consumes().size(), 1u);
  EXPECT_EQ(Consumes()[0], (std::vector<std::string>{"99", "ZlzyUpSpeedVisit", "1"}));
  EXPECT_EQ(NextToast(), "Cost 99");
  EXPECT_EQ(Sent("ZlzyLingDiSpeed"), speeds + 1);
  EXPECT_EQ(reportsAtArrival.load(), 1);
  auto req = LastSent<NimblyReqUpToSilverLookFor>("ZlzyLingDiSpeed");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->hour, 0);
  EXPECT_EQ(req->spendMat, nullptr);
  EXPECT_FALSE(On(W()->restTimePanel));
  EXPECT_EQ(W()->Silver().lookForStatus, 2);
  EXPECT_EQ(Holder()->playerInfo->gold, 5000 - 99);
  EXPECT_TRUE(Near(W()->marker->localPosition(), 100, 100));
  // No speed-up once the journey has ended.
  Press(5);
  Step(10);
  EXPECT_EQ(Sent("ZlzyLingDiSpeed"), speeds + 1);
}

TEST_F(ConquestSilverJourney, StatesAndPlacesTheTablesLackLeaveTheMarkerAndLogOnce) {
  plat::LogCapture log;
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.silverStatus = 1;
    v.timeLeft = 90'000'000;  // above a day: the hours run past 24
    v.toState = 99;
    v.events = {{{42, 1, 0, {}}, {2, 5, 0, {}}}};
  }));
  const plat::Vec3 at = W()->marker->localPosition();
  EXPECT_EQ(Text(V::kRestTime), "24:59:59");
  ASSERT_TRUE(StepUntil([this] { return Text(V::kRestTime) == "24:59:57"; }));
  EXPECT_TRUE(Near(W()->marker->localPosition(), at.x, at.y));
  EXPECT_EQ(log.Count("no route place for state 99"), 1u);
  // An event place the table lacks: the area's origin; an unknown kind keeps its sprite.
  ASSERT_TRUE(StepUntil([this] { return W()->eventManager->objs.size() == 2 && W()->eventManager->objs[1].get(); }));
  EXPECT_TRUE(Near(W()->eventManager->objs[0]->localPosition(), 0, 0));
  EXPECT_EQ(log.Count("no place for event position 42"), 1u);
  auto* odd = W()->eventManager->objs[1]->GetComponent<NimblyrandomEventItemPro>();
  const size_t boxes = Sent("ZlzyRandomEventtRewards");
  odd->OnItemNimblyClick(nullptr);
  Step(10);
  EXPECT_EQ(Sent("ZlzyRandomEventtRewards"), boxes);
  EXPECT_FALSE(On(W()->questionPanel));
}

// ---- the gold visit ----

TEST_F(ConquestGoldVisit, NoVisitsLeftSendsAndReportsNothing) {
  ASSERT_TRUE(OpenVisits([](Visits& v) { v.goldLeft = 0; }));
  EXPECT_EQ(Text(V::kLeaveCount), "0/5");
  ClearToast();
  Handler("OnGoldLookForBtnNimblyClick");
  EXPECT_EQ(NextToast(), Key("conquerVisit_GoldLookingForNoCount"));
  EXPECT_TRUE(buyDialogs.empty());
  EXPECT_TRUE(alerts.empty());
  EXPECT_TRUE(Consumes().empty());
  EXPECT_EQ(Sent("ZlzyTianZiLookFor"), 0u);
}

TEST_F(ConquestGoldVisit, TheDialogTheReportTheEffectAndRefusals) {
  ASSERT_TRUE(OpenVisits());
  EXPECT_EQ(Text(V::kLeaveCount), "3/5");
  EXPECT_EQ(Text(V::kGoldPrice), "50");
  Handler("OnGoldLookForBtnNimblyClick");
  ASSERT_EQ(buyDialogs.size(), 1u);
  EXPECT_EQ(buyDialogs[0], Key("tip") + "/" + Key("ConquerLookFor_GoldLookforTip") + "/50/ui_com_yuanbao");
  EXPECT_EQ(Sent("ZlzyTianZiLookFor"), 0u);
  buySure();
  EXPECT_TRUE(Consumes().empty());
  // The reply: the spend reported, the visit record copied, then the two-second effect before the
  // reward panel.
  ASSERT_TRUE(StepUntil([this] { return W()->Gold().leaveCount == 2; }));
  ASSERT_EQ(Consumes().size(), 1u);
  EXPECT_EQ(Consumes()[0], (std::vector<std::string>{"50", "ZlzyGoldVisit", "1"}));
  const float replied = Now();
  EXPECT_FALSE(On(W()->lookForPanel));
  ASSERT_TRUE(StepUntil([this] { return On(W()->rewardPanel); }));
  EXPECT_GE(Now() - replied, 1.9f);
  EXPECT_TRUE(On(W()->againBtn));
  EXPECT_EQ(Text(V::kRewardLeaveCount), "2/5");
  EXPECT_EQ(Text(V::kLeaveCount), "2/5");
  EXPECT_EQ(Names(W()->rewardItems), std::vector<std::string>{"zlzy_gold_box"});

  // Closing brings the visit panel back and the effect on again.
  Press(0);
  EXPECT_FALSE(On(W()->rewardPanel));
  EXPECT_TRUE(On(W()->lookForPanel));
  EXPECT_TRUE(W()->isShowFx);

  // Refusals only toast.
  for (int32_t status : {1, 2, 3}) {
    SCOPED_TRACE(status);
    campaign->EditVisits([&](Visits& v) { v.goldStatus = status; });
    ClearToast();
    W()->StartGoldLookFor();
    EXPECT_EQ(NextToast(), Key("conquerVisit_tianziresp_" + std::to_string(status)));
    EXPECT_EQ(W()->Gold().leaveCount, 2);
    EXPECT_FALSE(On(W()->rewardPanel));
    // a refused visit reports no spend
    EXPECT_EQ(Consumes().size(), 1u);
  }
}

TEST_F(ConquestGoldVisit, TooLittleGoldOffersTheRecharge) {
  ASSERT_TRUE(OpenVisits([](Visits& v) { v.goldPrice = 6000; }));
  Handler("OnGoldLookForBtnNimblyClick");
  ASSERT_TRUE(StepUntil([this] { return !alerts.empty(); }));
  const auto& a = alerts.back();
  EXPECT_EQ(a.title, Key("BuyTitle"));
  EXPECT_EQ(a.content, Key("NotEnoughMoneyToGlodLookFor"));
  EXPECT_TRUE(buyDialogs.empty());
  EXPECT_TRUE(Consumes().empty());
  EXPECT_EQ(Sent("ZlzyTianZiLookFor"), 0u);
}

// Again on the reward panel checks as the first visit does: the visits left, then the gold; a
// refused again sends and reports nothing.
void ConquestGoldVisit::AgainRefused(int32_t left, bool noGold) {
  ASSERT_TRUE(OpenVisits([&](Visits& v) { v.goldLeft = left; }));
  W()->StartGoldLookFor();
  ASSERT_TRUE(StepUntil([this] { return On(W()->rewardPanel); }));
  ASSERT_TRUE(Idle());
  ASSERT_EQ(Consumes().size(), 1u);
  const size_t visits = Sent("ZlzyTianZiLookFor");
  if (noGold) Holder()->playerInfo->gold = 0;
  ClearToast();
  Press(2);
  if (noGold) {
    ASSERT_TRUE(StepUntil([&] { return !alerts.empty(); }));
    EXPECT_EQ(alerts.back().content, Key("NotEnoughMoneyToGlodLookFor"));
  } else {
    EXPECT_EQ(NextToast(), Key("conquerVisit_GoldLookingForNoCount"));
  }
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Sent("ZlzyTianZiLookFor"), visits);
  EXPECT_EQ(Consumes().size(), 1u);
  EXPECT_TRUE(buyDialogs.empty());
}

TEST_F(ConquestGoldVisit, AgainAfterTheLastVisitToastsTheCount) { AgainRefused(1, false); }

TEST_F(ConquestGoldVisit, AgainWithTooLittleGoldOffersTheRecharge) { AgainRefused(3, true); }

// ---- the reward panel ----

TEST_F(ConquestVisitRewards, FightSoulsUseTheirListAndOpenNoShowcase) {
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.goldRewards = {"fightsoul_1", "fightsoul_2", "fightsoul_3", "fightsoul_4", "fightsoul_5", "fightsoul_6",
                     Content::kNewGeneral};
  }));
  W()->StartGoldLookFor();
  ASSERT_TRUE(StepUntil([this] { return On(W()->rewardPanel); }));
  ASSERT_TRUE(Idle());
  EXPECT_TRUE(OnIn(W()->fightSoulList->sceneObject()));
  EXPECT_FALSE(OnIn(W()->rewardList->sceneObject()));
  EXPECT_TRUE(W()->lastShowcase.empty());
  EXPECT_EQ(Current(), V::kWindowName);
}

TEST_F(ConquestVisitRewards, TwoCopiesOfANewGeneralOnlyTheFirstNew) {
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.goldRewards = {Content::kNewGeneral, Content::kNewGeneral, Content::kOwnedGeneral, "zlzy_gold_box"};
  }));
  const auto owned = Holder()->GetAllWuJiangNames();
  ASSERT_NE(std::find(owned.begin(), owned.end(), Content::kOwnedGeneral), owned.end());
  W()->StartGoldLookFor();
  ASSERT_TRUE(StepUntil([this] { return !W()->lastShowcase.empty(); }));
  const auto& s = W()->lastShowcase;
  ASSERT_EQ(s.size(), 3u);
  EXPECT_EQ(s[0]->itemName, Content::kNewGeneral);
  EXPECT_TRUE(s[0]->isNew);
  EXPECT_EQ(s[1]->itemName, Content::kNewGeneral);
  EXPECT_FALSE(s[1]->isNew);
  EXPECT_EQ(s[2]->itemName, Content::kOwnedGeneral);
  EXPECT_FALSE(s[2]->isNew);
  EXPECT_TRUE(OnIn(W()->rewardList->sceneObject()));
  // The showcase opens over the window with the entries.
  EXPECT_TRUE(WaitFor(NimblyReceivedItemView::kShowcase)) << Current();
}

TEST_F(ConquestVisitRewards, AgainDuringTheCellAnimation) {
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.goldRewards = {"zlzy_a", "zlzy_b", "zlzy_c", "zlzy_d", "zlzy_e", "zlzy_f", "zlzy_g", "zlzy_h"};
  }));
  W()->StartGoldLookFor();
  ASSERT_TRUE(StepUntil([this] { return On(W()->rewardPanel); }));
  // While the cells come in one by one the again button takes no press.
  ASSERT_TRUE(StepUntil([this] {
    auto cells = W()->rewardList->NimblyItems();
    return !cells.empty() && !cells.back()->activeSelf() && cells.front()->activeSelf();
  }));
  EXPECT_FALSE(Enabled(W()->againBtn.get()));
  const size_t visits = Sent("ZlzyTianZiLookFor");
  Press(2);
  EXPECT_TRUE(W()->isStopItemFx);
  EXPECT_FALSE(W()->isShowFx);
  // The remaining cells show at once, at their size, and the next visit goes out without a dialog.
  ASSERT_TRUE(StepUntil([this] { return Enabled(W()->againBtn.get()); }, 10));
  for (plat::SceneObject* c : W()->rewardList->NimblyItems()) {
    EXPECT_TRUE(c->activeSelf());
    EXPECT_FLOAT_EQ(c->localScale().x, 1.0f);
  }
  ASSERT_TRUE(StepUntil([&] { return Sent("ZlzyTianZiLookFor") == visits + 1; }));
  EXPECT_TRUE(buyDialogs.empty());
  // The next rewards come without the two-second effect.
  ASSERT_TRUE(StepUntil([this] { return W()->Gold().leaveCount == 1; }));
  EXPECT_EQ(Consumes().size(), 2u);
  const float replied = Now();
  ASSERT_TRUE(StepUntil([this] { return W()->isStopItemFx == false; }));
  EXPECT_LT(Now() - replied, 1.0f);
}

// ---- the random events ----

TEST_F(ConquestRandomEvents, ThreeAfterFiveHidesTwoPooledIcons) {
  ASSERT_TRUE(OpenVisits());
  NimblyRandomEventManager* m = W()->eventManager.get();
  ASSERT_TRUE(m);
  ASSERT_TRUE(StepUntil([m] { return m->objs.size() == 5 && m->objs.back().get(); }));
  EXPECT_EQ(m->eventCount, 5);
  // Event 1 is a box at place 1 (-400, 150).
  auto* first = m->objs[0]->GetComponent<NimblyrandomEventItemPro>();
  ASSERT_TRUE(first && first->val);
  EXPECT_TRUE(Near(m->objs[0]->localPosition(), -400, 150));
  EXPECT_EQ(first->icon->spriteName(), "ui_com_baoxiang3_2");
  auto* second = m->objs[1]->GetComponent<NimblyrandomEventItemPro>();
  EXPECT_EQ(second->icon->spriteName(), "ui_zlzy_tangan");

  // Opening a box asks for the events again: three now.
  const size_t asked = Sent("ZlzyRandomEvent");
  first->OnItemNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("ZlzyRandomEvent") == asked + 1 && m->eventCount == 3; }));
  ASSERT_TRUE(Idle());
  EXPECT_EQ(m->objs.size(), 5u);
  const float places[][2] = {{400, -50}, {-240, -50}, {-80, 150}};  // places 6, 2, 3
  for (size_t i = 0; i < m->objs.size(); ++i) {
    SCOPED_TRACE(i);
    ASSERT_TRUE(m->objs[i].get());
    EXPECT_EQ(m->objs[i]->activeSelf(), i < 3);
    if (i < 3) {
      EXPECT_TRUE(Near(m->objs[i]->localPosition(), places[i][0], places[i][1]));
    }
  }
  ASSERT_TRUE(StepUntil([this] { return Popup() != nullptr; }));
  // The next box reuses the popup.
  plat::SceneObject* popup = W()->viewObj.get();
  popup->SetActive(false);
  const size_t boxes = Sent("ZlzyRandomEventtRewards");
  m->objs[0]->GetComponent<NimblyrandomEventItemPro>()->OnItemNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("ZlzyRandomEventtRewards") == boxes + 1 && popup->activeSelf(); }));
  EXPECT_EQ(W()->viewObj.get(), popup);
  EXPECT_EQ(LastSent<NimblyReqRandomEventReward>("ZlzyRandomEventtRewards")->posID, 6);
}

TEST_F(ConquestRandomEvents, TheReloadCountdownAndBoxReplies) {
  // nextTime 0: no countdown, no reload.
  ASSERT_TRUE(OpenVisits());
  const size_t asked = Sent("ZlzyRandomEvent");
  StepSeconds(4);
  EXPECT_EQ(Sent("ZlzyRandomEvent"), asked);

  // A refused box toasts and reloads; the reload's three seconds then ask once more.
  campaign->EditVisits([](Visits& v) {
    v.boxSuccess = false;
    v.nextTime = 3'000;
  });
  ClearToast();
  auto* box = W()->eventManager->objs[0]->GetComponent<NimblyrandomEventItemPro>();
  box->OnItemNimblyClick(nullptr);
  EXPECT_EQ(NextToast(), Key("conquerReward_failure"));
  const auto before = W()->randomEventResp;
  ASSERT_TRUE(StepUntil([&] { return Sent("ZlzyRandomEvent") == asked + 1 && W()->randomEventResp != before; }));
  const float loaded = Now();
  ASSERT_TRUE(StepUntil([&] { return Sent("ZlzyRandomEvent") == asked + 2; }));
  EXPECT_GE(Now() - loaded, 2.9f);
  EXPECT_EQ(Popup(), nullptr);
}

// ---- the quiz ----

TEST_F(ConquestQuiz, QuestionerAnswersAndReplies) {
  ASSERT_TRUE(OpenVisits([](Visits& v) {
    v.events = {{{2, 2, 1, {"zlzy_x", "jiangling_wujiang_sample_3"}}, {3, 2, 3, {}}, {4, 2, 2, {}}, {1, 1, 0, {}}}};
  }));
  auto icon = [this](size_t i) { return W()->eventManager->objs[i]->GetComponent<NimblyrandomEventItemPro>(); };
  ASSERT_TRUE(StepUntil([this] { return W()->eventManager->objs.size() == 4 && W()->eventManager->objs[3].get(); }));

  // The first question: its text, the general after "jiangling_" as questioner, four answers.
  icon(0)->OnItemNimblyClick(nullptr);
  EXPECT_TRUE(On(W()->questionPanel));
  EXPECT_EQ(Text(V::kQuestion), "Which state lies at the river's mouth?");
  // The general's head from table "actor" (the atlas loads first).
  EXPECT_TRUE(StepUntil([this] { return W()->questioner->spriteName() == "head_sample"; }, 60))
      << W()->questioner->spriteName();
  const char* answers[] = {"The first state", "The second state", "The third state", "The fourth state"};
  for (int n = 0; n < 4; ++n) {
    EXPECT_EQ(W()->answers[n]->Id, n + 1);
    EXPECT_EQ(W()->answers[n]->label->text(), answers[n]);
  }
  // Closing sends nothing.
  const size_t questions = Sent("ZlzyRandomEventtQuestion");
  Press(7);
  EXPECT_FALSE(On(W()->questionPanel));
  Step(10);
  EXPECT_EQ(Sent("ZlzyRandomEventtQuestion"), questions);

  // A question without a "jiangling_" reward leaves the picture; its missing answers are empty.
  W()->questioner->SetSpriteName("kept");
  icon(1)->OnItemNimblyClick(nullptr);
  EXPECT_EQ(Text(V::kQuestion), "A question without its answers");
  EXPECT_EQ(W()->questioner->spriteName(), "kept");
  EXPECT_EQ(W()->answers[3]->label->text(), "");

  // A wrong answer: the panel hidden, the toast, the events again.
  campaign->EditVisits([](Visits& v) { v.rightAnswer = 2; });
  size_t asked = Sent("ZlzyRandomEvent");
  ClearToast();
  W()->answers[0]->OnClickBack(nullptr);
  EXPECT_EQ(NextToast(), Key("conquerVisit_randomQuestionFalse"));
  EXPECT_FALSE(On(W()->questionPanel));
  ASSERT_TRUE(StepUntil([&] { return Sent("ZlzyRandomEvent") == asked + 1; }));
  auto req = LastSent<NimblyReqRandomEventQuestion>("ZlzyRandomEventtQuestion");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->posID, 3);
  EXPECT_EQ(req->questionID, 3);
  EXPECT_EQ(req->type, 2);
  EXPECT_EQ(req->answerID, 1);

  // The right answer: the popup of its rewards, then the events again.
  ASSERT_TRUE(Idle());
  icon(0)->OnItemNimblyClick(nullptr);
  asked = Sent("ZlzyRandomEvent");
  W()->answers[1]->OnClickBack(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Popup() != nullptr && Sent("ZlzyRandomEvent") == asked + 1; }));
  EXPECT_FALSE(On(W()->questionPanel));
  EXPECT_EQ(W()->viewObj->activeSelf(), true);
}

TEST_F(ConquestQuiz, AnEmptyQuestionOnlyLogsAndAnotherEventStillWorks) {
  ASSERT_TRUE(OpenVisits([](Visits& v) { v.events = {{{4, 2, 2, {}}, {1, 1, 0, {}}, {5, 2, 99, {}}}}; }));
  ASSERT_TRUE(StepUntil([this] { return W()->eventManager->objs.size() == 3 && W()->eventManager->objs[2].get(); }));
  auto icon = [this](size_t i) { return W()->eventManager->objs[i]->GetComponent<NimblyrandomEventItemPro>(); };
  const size_t questions = Sent("ZlzyRandomEventtQuestion"), boxes = Sent("ZlzyRandomEventtRewards");
  for (size_t i : {size_t{0}, size_t{2}}) {  // an empty text, a row the table lacks
    SCOPED_TRACE(i);
    plat::LogCapture log;
    icon(i)->OnItemNimblyClick(nullptr);
    EXPECT_FALSE(On(W()->questionPanel));
    EXPECT_EQ(log.Count("题库未找到该题目"), 1u);
  }
  Step(10);
  EXPECT_EQ(Sent("ZlzyRandomEventtQuestion"), questions);
  icon(1)->OnItemNimblyClick(nullptr);
  ASSERT_TRUE(StepUntil([&] { return Sent("ZlzyRandomEventtRewards") == boxes + 1; }));
  auto req = LastSent<NimblyReqRandomEventReward>("ZlzyRandomEventtRewards");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->posID, 1);
  EXPECT_EQ(req->type, 1);
}

}  // namespace
