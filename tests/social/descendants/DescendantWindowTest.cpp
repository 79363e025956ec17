// The descendant window against the sample family: the rows of both lists with the growing
// newborn's countdown, the aptitude popup, the page and stage-window choice, a reported marriage,
// the counts and slot purchases, and the speech bubbles.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "DescendantsFixture.h"
#include "StandInWindows.h"
#include "core/BoxedAction.h"
#include "battle/hud/HUDTextManager.h"
#include "platform/engine/Random.h"
#include "records/DescendantKeys.h"
#include "records/SessionCore.h"
#include "ui/NimblyDropHelper.h"

namespace {

using descendants_test::DescendantsTest;
using descendants_test::TestStageWindow;
using sample::DescendantContent;

std::string Text(const plat::LiveRef<plat::ui::Label>& l) { return l.get() ? l->text() : std::string("<none>"); }
// This reads the object's own active flag. A shown object under a hidden parent still counts as
// shown.
bool Shown(const plat::LiveRef<plat::SceneObject>& o) { return o.get() && o->activeSelf(); }
// "hh:mm:ss" of whole seconds.
std::string Hms(int64_t ms) {
  // The part below a second is cut off, not rounded, and the hours are not wrapped at a day.
  // 3723000 ms and 3723999 ms both give "01:02:03".
  const int64_t s = ms / 1000;
  char out[32];
  std::snprintf(out, sizeof out, "%02lld:%02lld:%02lld", static_cast<long long>(s / 3600),
                static_cast<long long>(s / 60 % 60), static_cast<long long>(s % 60));
  return out;
}
// A label redrawn once a second shows the time left at its last redraw: now, or up to a second ago.
bool ShowsTimeLeft(const std::string& label, int64_t leftNow) {
  // With 3719400 ms left, a label drawn just now reads 3719 s and one drawn up to a second earlier
  // may read 3720 s. Both are accepted, and anything older fails.
  return label == Hms(leftNow) || label == Hms(leftNow + 1000);
}

// ---- the lists ----

class DescendantLists : public DescendantsTest {};

TEST_F(DescendantLists, TheGrowingNewbornCountsDownWithTheSessionAndTurnsIntoAStageOneRow) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  auto growing = Stored(DescendantContent::kGrowing);
  ASSERT_NE(growing, nullptr);
  auto* row = RowOf<NimblyUnderageDescendantItem>(w->underageList.get(), growing);
  ASSERT_NE(row, nullptr);
  // The session's clock has run for as many frames as the reply took to come, and the row redraws
  // once a second: the label shows the stored time left as it stood at most a second ago.
  const int64_t opened = growing->stageInfo->leaveTime;
  EXPECT_LE(opened, DescendantContent::kGrowingLeft);
  EXPECT_TRUE(ShowsTimeLeft(Text(row->timeLabel), opened)) << Text(row->timeLabel) << " for " << opened;
  EXPECT_EQ(Text(row->timeLabel).size(), 8u) << "hours, minutes and seconds of two digits each";
  EXPECT_TRUE(Shown(row->progress_0));
  // The extra 0.2 s puts the expected loss inside the bounds of 3000 to 4000 ms below, so a frame
  // more or less does not decide the test.
  Seconds(3.2);
  const int64_t later = growing->stageInfo->leaveTime;
  EXPECT_GE(opened - later, 3000) << "the session's clock counts the frames' time down";
  EXPECT_LE(opened - later, 4000);
  EXPECT_TRUE(ShowsTimeLeft(Text(row->timeLabel), later)) << Text(row->timeLabel) << " for " << later;
  // Close to the end of the growth: the session's timer moves it to stage 1, the row follows.
  growing->stageInfo->leaveTime = 2500;
  // The maximum is set together with the short time left because the stage-1 row prints it: the
  // label reads "0/10" once the growth is over.
  growing->stageInfo->maxValue = 10;
  // The same row pointer is used before and after the change of stage. The row is redrawn in place
  // from the shared stage object and not built anew.
  ASSERT_TRUE(Wall([&] { return growing->stageInfo->stage == 1 && Shown(row->progress_1); }));
  EXPECT_FALSE(Shown(row->progress_0));
  EXPECT_EQ(Text(row->timeLabel), "");
  EXPECT_EQ(Text(row->progressLabel), "0/10");
  EXPECT_EQ(Text(row->stageLabel), L("Descendant_stage") + "1");
}

TEST_F(DescendantLists, EachUnmarriedRowShowsWhereItsDescendantStands) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  struct Case {
    const char* id;
    std::string state, quality, qualityValue, time;
    bool progress0, progress1;
  };
  const std::string q2 = L("Descendant_Quality") + "2";
  const std::string unknown = L("Descendant_Unknown");
  // Stage 0 shows the first progress object, and only the growing newborn adds a time to it. The
  // last two rows show neither progress object; kUnposted has the same state text as kStage2, so
  // that text alone does not tell which progress a row shows.
  const Case cases[] = {
      {DescendantContent::kGrowing, L("Descendant_CurStage0"), q2, unknown, "01:02:03", true, false},
      {DescendantContent::kNewborn, L("Descendant_CurStage0"), unknown, unknown, "", true, false},
      {DescendantContent::kWaiting, L("Descendant_CurStage1"), q2, "20", "", false, true},
      {DescendantContent::kStage2, L("Descendant_CurStage2"), q2, "20", "", false, true},
      {DescendantContent::kPosted, L("Descendant_CurStage3"), q2, "20", "", false, false},
      {DescendantContent::kUnposted, L("Descendant_CurStage2"), q2, "20", "", false, false},
  };
  for (const Case& c : cases) {
    auto* row = RowOf<NimblyUnderageDescendantItem>(w->underageList.get(), Stored(c.id));
    ASSERT_NE(row, nullptr) << c.id;
    EXPECT_EQ(Text(row->stateLabel), c.state) << c.id;
    EXPECT_EQ(Text(row->qualityLabel), c.quality) << c.id;
    EXPECT_EQ(Text(row->qualityValueLabel), c.qualityValue) << c.id;
    EXPECT_EQ(Text(row->timeLabel), c.time) << c.id;
    EXPECT_EQ(Shown(row->progress_0), c.progress0) << c.id;
    EXPECT_EQ(Shown(row->progress_1), c.progress1) << c.id;
  }
  auto* newborn = RowOf<NimblyUnderageDescendantItem>(w->underageList.get(), Stored(DescendantContent::kNewborn));
  EXPECT_EQ(Text(newborn->nameLabel), L("Descendant_GetnNme"));
  EXPECT_EQ(Text(newborn->masterLabel), L("Descendant_Unknown"));
  auto* waiting = RowOf<NimblyUnderageDescendantItem>(w->underageList.get(), Stored(DescendantContent::kWaiting));
  EXPECT_EQ(Text(waiting->progressLabel), "0/10");
}

TEST_F(DescendantLists, ARowDrawnForAnotherDescendantStopsTheOldCountdown) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  auto* row = RowOf<NimblyUnderageDescendantItem>(w->underageList.get(), Stored(DescendantContent::kGrowing));
  ASSERT_NE(row, nullptr);
  ASSERT_EQ(Text(row->timeLabel), "01:02:03");
  auto waiting = Stored(DescendantContent::kWaiting);
  // Binding another descendant to the same row has to end the countdown started for the first one.
  // The label is empty at once, and the wait of 3.2 s covers several redraws in which a leftover
  // countdown would write again.
  row->NimblyValue(waiting);
  EXPECT_EQ(Text(row->timeLabel), "");
  Seconds(3.2);
  EXPECT_EQ(Text(row->timeLabel), "") << "the growing newborn's countdown no longer writes into the row";
  EXPECT_EQ(Text(row->nameLabel), waiting->name);
  EXPECT_EQ(row->data, waiting);
}

TEST_F(DescendantLists, MarriedRowsShowBothSpousesAndTheTotalValue) {
  W* w = Open(std::string(DescendantContent::kMarried1));
  ASSERT_NE(w, nullptr);
  ASSERT_EQ(w->pageIndex, 2);
  auto* one = RowOf<NimblyAdultDescendantItem>(w->adultList.get(), Stored(DescendantContent::kMarried1));
  auto* two = RowOf<NimblyAdultDescendantItem>(w->adultList.get(), Stored(DescendantContent::kMarried2));
  ASSERT_TRUE(one && two);
  EXPECT_EQ(Text(one->totalLabel), "55");
  // A total is shown only when both spouses have a value. The second couple has 0 and 40 and gets
  // the unknown text, not "40".
  EXPECT_EQ(Text(two->totalLabel), L("Descendant_Unknown")) << "its own value 0, its partner's 40";
  EXPECT_EQ(Text(one->partnerName), "Partner One");
  EXPECT_EQ(Text(one->stageLabel), L("Descendant_stage") + "4");
  ASSERT_NE(one->partnerAptitude.get(), nullptr);
  // Both press targets of a row are bound to the same descendant, and the flag alone says whose
  // aptitude a press shows. That is why the partner's target holds the descendant as clickChild
  // and not the partner.
  EXPECT_TRUE(one->partnerAptitude->isShowPartner);
  EXPECT_FALSE(one->childAptitude->isShowPartner);
  EXPECT_EQ(one->partnerAptitude->clickChild, Stored(DescendantContent::kMarried1));
}

// ---- the aptitude popup ----

class ChildAptitude : public DescendantsTest {
 protected:
  ChildAptitudeWindow* Popup() {
    // The popup object is held in one static place for all press targets. It is null until a first
    // press has created it, so tests poll this after pressing.
    plat::SceneObject* o = ChildShowAptitude::viewObj().get();
    return o ? o->GetComponent<ChildAptitudeWindow>() : nullptr;
  }
};

TEST_F(ChildAptitude, HoldingAPartnersHeadShowsThePartnerAndReleasingHidesIt) {
  W* w = Open(std::string(DescendantContent::kMarried1));
  ASSERT_NE(w, nullptr);
  auto* row = RowOf<NimblyAdultDescendantItem>(w->adultList.get(), Stored(DescendantContent::kMarried1));
  ASSERT_NE(row, nullptr);
  // The first press has to wait for the popup to be created. The later press on the child's head
  // needs no wait, because releasing hides just the detail panel and keeps the object.
  row->partnerAptitude->OnPress(true);
  ASSERT_TRUE(Wall([&] { return Popup() != nullptr; }));
  ChildAptitudeWindow* p = Popup();
  EXPECT_EQ(p->sceneObject()->parent(), w->sceneObject());
  EXPECT_TRUE(p->detailPanel->sceneObject()->activeSelf());
  EXPECT_EQ(Text(p->title), L("Descendant_Partneraptitude"));
  EXPECT_EQ(Text(p->quality), L("Descendant_Quality") + "3");
  EXPECT_EQ(Text(p->nameLabel), "Partner One");
  EXPECT_EQ(Text(p->leader) + "," + Text(p->force) + "," + Text(p->IQ) + "," + Text(p->political), "11,22,33,44");
  EXPECT_EQ(Text(p->owner), "Other player");
  EXPECT_EQ(Text(p->mother), NimblyDropHelper::NimblyDropTitle("liubei"));
  row->partnerAptitude->OnPress(false);
  EXPECT_FALSE(p->detailPanel->sceneObject()->activeSelf());
  EXPECT_EQ(Popup(), p) << "the popup object stays";
  row->childAptitude->OnPress(true);
  EXPECT_EQ(Text(p->title), L("Descendant_ChildAptitude"));
  EXPECT_EQ(Text(p->nameLabel), "Xiao Shan");
  EXPECT_EQ(Text(p->owner), "Sample");
}

TEST_F(ChildAptitude, APressInAnotherWindowMovesTheSameObjectAndGapsShowEmptyOrUnknown) {
  W* w = Open(std::string(DescendantContent::kMarried2));
  ASSERT_NE(w, nullptr);
  auto married2 = Stored(DescendantContent::kMarried2);
  auto* row = RowOf<NimblyAdultDescendantItem>(w->adultList.get(), married2);
  ASSERT_NE(row, nullptr);
  row->partnerAptitude->OnPress(true);
  ASSERT_TRUE(Wall([&] { return Popup() != nullptr; }));
  ChildAptitudeWindow* p = Popup();
  // The two gaps are shown differently: a missing owner leaves the label empty, a missing mother
  // gives the unknown text.
  EXPECT_EQ(Text(p->owner), "");
  EXPECT_EQ(Text(p->mother), L("Descendant_Unknown"));
  row->partnerAptitude->OnPress(false);

  // Another window's press target, bound to a descendant without an aptitude record.
  plat::SceneObject* other = plat::SceneObject::Create("ui_win_other");
  plat::SceneObject* target = plat::SceneObject::Create("target", other);
  auto* press = target->AddComponent<ChildShowAptitude>();
  // The press target gets a copy so that the aptitude can be dropped without touching the stored
  // descendant, whose rows still use theirs.
  auto bare = std::make_shared<Descendant>(*married2);
  bare->aptitude = nullptr;
  press->BindValue(bare, false);
  // The parent is set by hand because no window built this target. The press moves the existing
  // popup below it, which is checked further down along with the zeros for the missing aptitude.
  press->parent = other;
  press->OnPress(true);
  Step(2);
  EXPECT_EQ(Popup(), p) << "no second popup object";
  EXPECT_EQ(p->sceneObject()->parent(), other);
  EXPECT_EQ(Text(p->leader) + "," + Text(p->force) + "," + Text(p->IQ) + "," + Text(p->political), "0,0,0,0");
  // The test never adds a collider itself, so this one comes from the press component, with a size
  // of 80 by 80.
  ASSERT_NE(target->GetComponent<plat::BoxCollider>(), nullptr);
  EXPECT_EQ(target->GetComponent<plat::BoxCollider>()->size, (plat::Vec3{80, 80, 0}));
  plat::Destroy(other);
}

// ---- the window ----

class DescendantWindow : public DescendantsTest {};

TEST_F(DescendantWindow, WithNoDescendantPageOneIsEmptyAndBothTabsRefuse) {
  // The answer is replaced before the window opens, because the family is asked for on opening. No
  // descendants and six slots give "0/6", and a refused tab leaves the page as it was.
  game.Replace("initChildInfo", [](const sample::GameServer::Command&) {
    InitDescendant r;
    r.maxChildPosCount = 6;
    return sample::GameServer::Answer::Ok(r);
  });
  W* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->pageIndex, 1);
  EXPECT_EQ(w->currentDescendant, nullptr);
  EXPECT_TRUE(w->windowsItem.empty());
  EXPECT_EQ(WinLabel("posCount"), "0/6");
  EXPECT_EQ(WinLabel("marriedCount"), "0");
  Tap("tabs/adultTab");
  EXPECT_EQ(Toast(), L("Descendant_adultNone"));
  Tap("tabs/underageTab");
  EXPECT_EQ(Toast(), L("Descendant_underageNone"));
  EXPECT_EQ(w->pageIndex, 1);
}

TEST_F(DescendantWindow, TheOpeningIdChoosesThePageWhoseFirstDescendantShows) {
  struct Case {
    std::optional<std::string> id;
    int32_t page;
    const char* shown;
  };
  // A married id shows the first married descendant, not necessarily the one asked for.
  const Case cases[] = {{std::nullopt, 1, DescendantContent::kGrowing},
                        {std::string(DescendantContent::kMarried2), 2, DescendantContent::kMarried1},
                        {std::string("no-such-id"), 1, DescendantContent::kGrowing}};
  for (const Case& c : cases) {
    // This row relies on the one before it, which leaves the window open on page 2. Falling back
    // to page 1 for an unknown id is therefore a real change and not the state it started in.
    if (c.id && *c.id == "no-such-id") {
      // the same window again, asked for an unknown id
      W* w = Window();
      ASSERT_NE(w, nullptr);
      w->LoadDescendantPage(*c.id);
      Step(2);
      EXPECT_EQ(w->pageIndex, c.page);
      EXPECT_EQ(w->currentDescendant, Stored(c.shown));
      continue;
    }
    // The row without an id has to stay first: no window is open then, so it goes through Open.
    // The branch here reads the id without asking whether there is one.
    if (Window()) {
      Tap("CloseBtn");
      ASSERT_TRUE(Wall([&] { return Current() == "ui_win_main" && Settled(); }));
      Ctrl()->TransTo(nullptr, W::kWindowName, plat::ValueArray{plat::Value(*c.id)}, true, nullptr);
      // The window can be current before its data has come, so the wait also asks for
      // initDescendant. The page and the selection are read from it right after.
      ASSERT_TRUE(Wall([&] {
        return Current() == W::kWindowName && Window() && Window()->initDescendant && Settled();
      }));
    } else {
      ASSERT_NE(Open(c.id), nullptr);
    }
    W* w = Window();
    EXPECT_EQ(w->pageIndex, c.page);
    EXPECT_EQ(w->currentDescendant, Stored(c.shown));
  }
}

TEST_F(DescendantWindow, StageOneOpensTheBeginWindowWithoutAMasterAndTheTrainingOneWithIt) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  auto waiting = Stored(DescendantContent::kWaiting);
  w->OnDescendantClick(waiting);
  ASSERT_TRUE(Wall([&] { return Stage(w) && Stage(w)->descendant == waiting; }));
  TestStageWindow* s = Stage(w);
  EXPECT_EQ(w->currentWindow, "ui_win_DescendantBegin");
  EXPECT_EQ(s->baseDepth, w->stagePanel->depth);
  EXPECT_EQ(s->sceneObject()->parent(), w->stageParent.get());
  EXPECT_FALSE(Shown(w->summaryView));
  // The count is noted so that two later steps can be told apart: the missing training class must
  // not show the begin window again, and going back must show it exactly once more.
  const int shows = s->showCount;

  // With a master the training window is asked for; without its class nothing opens.
  DescendantStageRegistry::Unregister(descendant::kTrainWindow);
  // The log is cleared after the class has been taken out of the registry and before the click, so
  // the line waited for can only come from this attempt to open the training window.
  Logs().Clear();
  auto training = Stored(DescendantContent::kTraining);
  w->OnDescendantClick(training);
  ASSERT_TRUE(Wall([&] { return Logs().Contains("找不到 DescendantTrainUIManager"); }));
  EXPECT_EQ(w->windowsItem.count("ui_win_DescendantTrain"), 0u);
  EXPECT_EQ(s->showCount, shows);
  // Its close action is the summary view's.
  ASSERT_TRUE(w->currentStageCloseAction);
  // The summary view is reached through the close action, which is set even though the stage
  // window itself could not be made.
  w->currentStageCloseAction(nullptr);
  EXPECT_TRUE(Shown(w->summaryView));
  EXPECT_EQ(Text(w->nameLabel), "Xiao Mu");
  EXPECT_EQ(Text(w->forceLabel), "40");
  EXPECT_EQ(Text(w->viewBtnLabel), L("Descendant_WujiangTrianBtn"));
  // Without an aptitude record each of the four labels reads "0", which joins to "0000". Stage 3
  // changes the button text at the same time, and ShowView has to read both anew.
  training->aptitude = nullptr;
  training->stageInfo->stage = 3;
  w->ShowView();
  EXPECT_EQ(Text(w->leaderLabel) + Text(w->forceLabel) + Text(w->iqLabel) + Text(w->politicalLabel), "0000");
  EXPECT_EQ(Text(w->viewBtnLabel), L("Descendant_WujiangMarrageBtn"));

  // Back to the begin window: the same object, shown again.
  w->OnDescendantClick(waiting);
  ASSERT_TRUE(Wall([&] { return s->showCount == shows + 1; }));
  EXPECT_EQ(Stage(w), s);
  EXPECT_EQ(s->initCount, 1);
}

TEST_F(DescendantWindow, AReportedMarriageMovesTheRowToPageTwoAndTheCounts) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(WinLabel("posCount"), "7/8");
  EXPECT_EQ(WinLabel("marriedCount"), "2");
  auto waiting = Stored(DescendantContent::kWaiting);
  w->OnDescendantClick(waiting);
  ASSERT_TRUE(Wall([&] { return Stage(w) && Stage(w)->descendant == waiting; }));
  // The marriage reply as the catalogue merges it into the stored object, then the stage window's report.
  waiting->stageInfo->stage = 4;
  // Stage 4 alone does not make a marriage; the partner and its id are needed as well. Without
  // them the report below would leave the row on page 1.
  waiting->partner = std::make_shared<Partner>();
  waiting->partner->id = "p-new";
  // The report carries no data. The window sorts the lists again from the stored objects, so these
  // have to be changed first. One descendant moves across: 7 and 2 become 6 and 3, and the total
  // stays 9.
  Stage(w)->changeStage(false);
  Step(2);
  EXPECT_EQ(w->pageIndex, 2);
  EXPECT_EQ(w->underageList->NimblyFindObjOfVal(waiting), nullptr);
  EXPECT_NE(w->adultList->NimblyFindObjOfVal(waiting), nullptr);
  EXPECT_EQ(w->currentDescendant, waiting) << "the first married descendant in stored order";
  EXPECT_EQ(WinLabel("posCount"), "6/8");
  EXPECT_EQ(WinLabel("marriedCount"), "3");
}

TEST_F(DescendantWindow, ReplacingADescendantStoresTheNewObjectAndSelectsIt) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  // The replacement gets its own stage object as well, so it shares none with the stored
  // descendant. The pointer comparisons below then show that the stored entry was exchanged and
  // not merged into.
  auto fresh = std::make_shared<Descendant>(*Stored(DescendantContent::kUnposted));
  fresh->stageInfo = std::make_shared<StageInfo>(*fresh->stageInfo);
  fresh->name = "Renamed";
  w->updateDescendant(fresh);
  Step(2);
  EXPECT_EQ(Stored(DescendantContent::kUnposted), fresh);
  EXPECT_EQ(w->currentDescendant, fresh) << "page 1 is shown already: its callback does not run again";
  EXPECT_EQ(w->pageIndex, 1);
  // An id that no stored descendant has changes nothing.
  auto stranger = std::make_shared<Descendant>();
  stranger->id = "nobody";
  // An unknown id is not added to the list: the nine stored descendants, seven unmarried and two
  // married, stay nine, and the selection stays where it was.
  w->updateDescendant(stranger);
  EXPECT_EQ(w->currentDescendant, fresh);
  EXPECT_EQ(w->initDescendant->descendants.size(), 9u);
}

TEST_F(DescendantWindow, SlotPurchasesFollowTheLimitRowsAndTheServersReply) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  // The second purchase (one made): level and VIP are enough, 100 gold.
  Tap("BuyPosCountBtn");
  EXPECT_EQ(Toast(), "");
  ASSERT_EQ(buyDialogs, (std::vector<std::string>{L("BuyTitle") + "/" + L("Descendant_BuyCountTips") + "/100/" + L("cancel") + "/" +
                                             L("sure") + "/ui_com_yuanbao"}));
  // The dialog only offers the purchase; the request goes out when its confirm action runs. The
  // slots then go from 8 to 9 and the purchases from one to two.
  buySure();
  ASSERT_TRUE(Wall([&] { return WinLabel("posCount") == "7/9"; }));
  EXPECT_EQ(w->initDescendant->buyChildPosCount, 2);
  EXPECT_EQ(Sent("BuyChildPosCount"), 1u);

  // The third: the server refuses it; its unchanged counts are stored and nothing is shown.
  buyDialogs.clear();
  ClearToast();
  Tap("BuyPosCountBtn");
  ASSERT_EQ(buyDialogs.size(), 1u);
  buySure();
  // A refused purchase changes nothing on screen, so there is no label to wait for. The wait uses
  // the second request and the end of the pending state, and a few more frames let a late hint
  // appear.
  ASSERT_TRUE(Wall([&] { return Sent("BuyChildPosCount") == 2 && !Holder()->isRequiring; }));
  Step(3);
  EXPECT_EQ(WinLabel("posCount"), "7/9");
  EXPECT_EQ(Toast(), "");

  // Refusals before any dialog.
  struct Case {
    int32_t bought, vip, level;
    const char* toast;
  };
  // With three bought, VIP 3 is too low for the next slot and the hint says so. With four bought
  // there is no further row, so even VIP 9 is told that nothing is left to buy.
  const Case cases[] = {{3, 3, 42, "Descendant_PosToBuyNeedVip"}, {4, 9, 42, "Descendant_NoPosToBuy"}};
  for (const Case& c : cases) {
    buyDialogs.clear();
    ClearToast();
    w->initDescendant->buyChildPosCount = c.bought;
    Holder()->playerInfo->VipLevel = c.vip;
    Holder()->playerInfo->Level = c.level;
    Tap("BuyPosCountBtn");
    EXPECT_TRUE(buyDialogs.empty()) << c.toast;
    EXPECT_EQ(Toast(), L(c.toast));
  }
  // Below the row's level: the level hint and no dialog.
  buyDialogs.clear();
  // One purchase made and VIP 3 are taken so that level 5 is what stands in the way.
  w->initDescendant->buyChildPosCount = 1;
  Holder()->playerInfo->VipLevel = 3;
  Holder()->playerInfo->Level = 5;
  Tap("BuyPosCountBtn");
  EXPECT_TRUE(buyDialogs.empty());
}

TEST_F(DescendantWindow, TooLittleGoldSendsNoPurchase) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  // The dialog still opens with 10 gold against a price of 100. The gold is checked on confirming,
  // so the request count and the unchanged slots have to be looked at after that step.
  Holder()->playerInfo->gold = 10;
  Tap("BuyPosCountBtn");
  ASSERT_EQ(buyDialogs.size(), 1u);
  buySure();
  Seconds(1);
  EXPECT_EQ(Sent("BuyChildPosCount"), 0u);
  EXPECT_EQ(WinLabel("posCount"), "7/8");
}

// Lines said per anchor, counted as the emitters' texts appear.
class Lines {
 public:
  // A line is counted when an anchor goes from silent to live, where live means a text on show or
  // one waiting. This needs a call for each frame: a line that starts while the one before is
  // still live is not counted again. A missing manager or emitter counts as silent.
  void Watch(plat::SceneObject* anchor, const std::string& who) {
    HUDTextManager* m = HUDTextManager::instance();
    NimblyHUDText* hud = m ? m->Find(anchor) : nullptr;
    const bool live = hud && (!hud->mList.empty() || !hud->waitQueue.empty());
    if (live && !was_[who]) said.push_back(who);
    was_[who] = live;
  }
  std::vector<std::string> said;

 private:
  // Whether each speaker was live at the last Watch. A name not seen before starts as false, so a
  // line already on show at the first call is counted.
  std::map<std::string, bool> was_;
};

TEST_F(DescendantWindow, AMarriedCoupleSpeaksWithEvenOddsAtMostOnceInFiveSeconds) {
  W* w = Open(std::string(DescendantContent::kMarried1));
  ASSERT_NE(w, nullptr);
  // The fixed seed makes the choice of speaker the same in each run, so the bounds on the
  // partner's share cannot fail by chance.
  plat::Random::Seed(20261231);
  w->OnDescendantClick(Stored(DescendantContent::kMarried1));
  Lines lines;
  std::vector<double> times;
  // Each frame moves the clock by a fixed simulated time, so the long stretch below does not
  // depend on how fast the machine runs.
  plat::Engine::Current().clock().SetSimulatedFrameSeconds(kFrame);
  const double start = plat::Engine::Current().clock().realtimeD();
  // Forty lines with more than 5 s between them need about 200 s. The limit of 400 s leaves room
  // for that and still ends the loop when the couple falls silent.
  while (lines.said.size() < 40 && plat::Engine::Current().clock().realtimeD() - start < 400) {
    const size_t before = lines.said.size();
    Settle();
    Step();
    lines.Watch(w->childAnchor.get(), "child");
    lines.Watch(w->partnerAnchor.get(), "partner");
    if (lines.said.size() > before) times.push_back(plat::Engine::Current().clock().realtimeD());
  }
  ASSERT_EQ(lines.said.size(), 40u);
  const auto partner = std::count(lines.said.begin(), lines.said.end(), "partner");
  // Even odds put the partner near 20 of the 40 lines. The bounds accept 9 to 31, so they catch a
  // speaker who hardly ever or nearly always talks, not a small bias.
  EXPECT_GT(partner, 8);
  EXPECT_LT(partner, 32);
  // The first line comes a second after the start; from then on more than 5 s lie between lines.
  for (size_t i = 2; i < times.size(); ++i) EXPECT_GT(times[i] - times[i - 1], 5.0) << i;

  // While a content panel is open nobody speaks.
  w->GetClearHudText();
  const size_t said = lines.said.size();
  // Fifteen seconds are nearly three of the usual gaps, so silence over this time is not just the
  // pause between two lines.
  for (double t = 0; t < 15; t += kFrame) {
    Settle();
    Step();
    lines.Watch(w->childAnchor.get(), "child");
    lines.Watch(w->partnerAnchor.get(), "partner");
  }
  EXPECT_EQ(lines.said.size(), said);
}

TEST_F(DescendantWindow, TheDialogCameraFollowsTheWindow) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  ASSERT_NE(w->cfwCam.get(), nullptr);
  EXPECT_EQ(w->cfwCam->name(), "DialogCam");
  plat::Camera* cam = w->PlayerCamera.get();
  ASSERT_NE(cam, nullptr);
  EXPECT_TRUE(cam->orthographic);
  EXPECT_EQ(cam->clearFlags, plat::Camera::ClearFlags::Depth);
  EXPECT_EQ(cam->depth, 2);
  EXPECT_EQ(cam->orthographicSize, 300);
  EXPECT_TRUE(cam->Draws(plat::Layers::NameToLayer("Body")));
  EXPECT_EQ(w->cfwCam->localPosition(), (plat::Vec3{73, -40, -66}));
  // The live reference is taken while the camera still exists. It turns null when the object is
  // destroyed, whereas a plain pointer would dangle after the window is closed.
  plat::LiveRef<plat::SceneObject> camObj(w->cfwCam.get());
  Tap("CloseBtn");
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_main" && Settled(); }));
  Step(2);
  EXPECT_EQ(camObj.get(), nullptr) << "destroyed with the window's deactivation";
}


TEST_F(DescendantWindow, TheSwornButtonOpensTheMothersBondAndTheMasterButtonNeedsAnApprentice) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  // After the start-up, which registers the sworn window's own class.
  generals_test::StandIns standIns({"SwornNimblyUIManager"});
  Tap("MasterApprenticesBtn");
  EXPECT_EQ(Toast(), L("Descendant_NoneMasterTips"));
  Tap("SwornBtn");
  ASSERT_TRUE(Wall([&] { return Current() == "ui_win_Sworn" && Settled(); }));
  const auto& pars = generals_test::StandInWindow::opened["ui_win_Sworn"];
  ASSERT_TRUE(pars && pars->size() == 3);
  EXPECT_EQ((*pars)[0].AsText(), DescendantContent::kMother);
  EXPECT_TRUE((*pars)[1].IsNull());
  // The sworn window's prestige callback redraws the counts.
  w->initDescendant->maxChildPosCount = 12;
  // The slot count was changed without telling the window, so "7/12" can only appear because the
  // unboxed callback draws the counts again.
  auto action = BoxedAction::From((*pars)[2]);
  ASSERT_TRUE(action);
  action();
  EXPECT_EQ(WinLabel("posCount"), "7/12");
}

TEST_F(DescendantWindow, StatesWithGapsNeverBreakTheWindow) {
  game.Replace("initChildInfo", [](const sample::GameServer::Command&) {
    InitDescendant r;
    auto add = [&](const char* id, const char* name, int32_t stage, int64_t left) {
      auto d = std::make_shared<Descendant>();
      d->id = id;
      d->name = name;
      // The -99 passed for "nostage" falls below this bound and leaves the stage info null. It is
      // a mark for the helper and never becomes a stage.
      if (stage >= -10) {
        d->stageInfo = std::make_shared<StageInfo>();
        d->stageInfo->stage = stage;
        d->stageInfo->leaveTime = left;
      }
      r.descendants.push_back(d);
      return d;
    };
    add("dup", "first", 1, 0);
    add("dup", "second", 3, 0);
    add("nostage", "no stage", -99, 0);
    add("stage7", "odd stage", 7, 0);
    add("negative", "negative time", 0, -5000);
    // The 9 is widened first so that the product is worked out in 64 bits. It comes to 9000000000
    // s, or 2500000 hours, yet the label checked below must keep to the eight characters of
    // "hh:mm:ss".
    add("huge", "huge time", 0, int64_t{9} * 1000 * 1000 * 1000 * 1000);
    auto lonely = add("lonely", "partner without stage", 4, 0);
    lonely->partner = std::make_shared<Partner>();
    lonely->partner->id = "x";
    r.maxChildPosCount = 1;
    return sample::GameServer::Answer::Ok(r);
  });
  W* w = Open(std::string("dup"));
  ASSERT_NE(w, nullptr);
  auto& stored = w->initDescendant->descendants;
  ASSERT_EQ(stored.size(), 7u);
  EXPECT_EQ(w->currentDescendant, stored[0]) << "the first of two equal ids";
  ASSERT_TRUE(Wall([&] { return Stage(w) != nullptr; }));
  // All who are not married count as using a slot, also those without stage info or with stage 7,
  // which makes six of seven. The limit of 1 is shown as it is, though more are in use.
  EXPECT_EQ(WinLabel("posCount"), "6/1");
  // The one at stage 4 counts as married because its partner has an id. That the partner has no
  // stage info makes no difference here.
  EXPECT_EQ(WinLabel("marriedCount"), "1");

  w->OnDescendantClick(stored[2]);
  EXPECT_EQ(w->currentDescendant, stored[0]) << "a descendant without stage info is ignored";
  w->OnDescendantClick(stored[3]);
  EXPECT_EQ(w->currentDescendant, stored[3]);
  // The selection moves to the stage-7 descendant, but no window belongs to that stage. The stage
  // object of the one selected before is hidden so that it does not stay next to the wrong
  // descendant.
  EXPECT_FALSE(Stage(w)->sceneObject()->activeSelf()) << "no stage window for stage 7";

  auto* negative = RowOf<NimblyUnderageDescendantItem>(w->underageList.get(), stored[4]);
  auto* huge = RowOf<NimblyUnderageDescendantItem>(w->underageList.get(), stored[5]);
  ASSERT_TRUE(negative && huge);
  // A time below zero shows as an empty label, not as a negative or zero countdown.
  EXPECT_EQ(Text(negative->timeLabel), "");
  EXPECT_EQ(Text(huge->timeLabel).size(), 8u) << Text(huge->timeLabel);

  Tap("tabs/adultTab");
  ASSERT_EQ(w->pageIndex, 2);
  EXPECT_EQ(w->currentDescendant, stored[6]);
  auto* row = RowOf<NimblyAdultDescendantItem>(w->adultList.get(), stored[6]);
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(Text(row->partnerName), L("Descendant_GetnNme"));
  // The first line comes about a second after the start and the next one more than 5 s later, so 7
  // s give the couple time for more than one attempt.
  Seconds(7);  // the couple's speech with a partner of no pictures and no line
  EXPECT_EQ(Current(), W::kWindowName);
}

TEST_F(DescendantWindow, ShownAgainTheRowsCountDownAfresh) {
  W* w = Open();
  ASSERT_NE(w, nullptr);
  auto growing = Stored(DescendantContent::kGrowing);
  auto* row = RowOf<NimblyUnderageDescendantItem>(w->underageList.get(), growing);
  ASSERT_NE(row, nullptr);
  w->NimblydoHide();
  EXPECT_FALSE(w->cfwCam->activeSelf());
  // 7205000 ms are 2 hours and 5 seconds. The time is changed while the window is hidden, and the
  // label is read straight after the unhide with no frame in between, so the row has to be drawn
  // again in that very call.
  growing->stageInfo->leaveTime = 2 * 3600 * 1000 + 5000;
  w->NimblydoUnhide();
  EXPECT_TRUE(w->cfwCam->activeSelf());
  EXPECT_EQ(Text(row->timeLabel), "02:00:05");
}

}  // namespace
