// The horse panel inside the general detail window on the window stack, against the sample
// server's horse state (ItemsContent) and its "UpdateHorses": the opening behind the gate, the load
// that fetches the horses once and again after the formation window moved them, the empty display,
// the drawn horse with its star row and its bars, and the leave check that holds every switch and the close
// while a result waits to be saved.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "HorsePanelFixture.h"
#include "core/BoxedAction.h"
#include "generals/HorsePanelState.h"
#include "generals/horses/HorseNimblyUIManager.h"
#include "platform/proto/Record.h"
#include "records/Generals.h"
#include "records/Horses.h"
#include "records/SessionCore.h"
#include "resources/AtlasManager.h"

namespace {

using horse_test::HorsePanelTest;
using Panel = HorseNimblyUIManager;
using S = NimblyHorseCurStatus;

// The general gets a blank horse record, not a null one, and the panel must treat that as having
// no horse: the stats read "0" while the aptitudes stay blank.
TEST_F(HorsePanelTest, AGeneralWithoutAHorseShowsTheEmptyDisplayAndTheHorsesAreFetchedOnceWithThePlayersId) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  g->horse = std::make_shared<NimblyHorseDetailPB>();
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  const auto sent = server.game().CommandsNamed("initHorse");
  ASSERT_EQ(sent.size(), 1u);
  auto req = plat::proto::Decode<ServerAccept>(sent[0].plaintext);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->accStr, Player().playerId);
  EXPECT_EQ(p->horseResp->maxLevel, sample::ItemsContent::kHorseMaxLevel);
  EXPECT_EQ(p->horseResp->horses.size(), sample::ItemsContent::SampleHorses().size());
  EXPECT_EQ(p->curHorseStatus, static_cast<int32_t>(S::CurStatus));
  EXPECT_EQ(T(p->horseName), "horse_None");
  ASSERT_NE(p->icon.get(), nullptr);
  // The sprite is awaited because it may not be set at once, and the message prints the name it
  // had when the wait gave up.
  EXPECT_TRUE(StepUntil([&] { return p->icon->spriteName() == "ui_com_jiahao"; })) << p->icon->spriteName();
  for (const auto& s : p->stats) EXPECT_EQ(T(s), "0");
  for (const auto& a : p->aptitudes) EXPECT_EQ(T(a), "");
  EXPECT_FALSE(Enabled(p->eatHorseBtn));
  EXPECT_FALSE(Enabled(p->consiceBtn));
  EXPECT_FALSE(Enabled(p->equipHorseBtn)) << "no horse chosen";
  EXPECT_FALSE(Enabled(p->changeHorseBtn));
  // One chosen horse lets the equip button through.
  p->chosenCount = 1;
  p->LoadBtnStatus();
  EXPECT_TRUE(Enabled(p->equipHorseBtn));
  EXPECT_EQ(T(p->equipHorseBtnL), "Equip_Dress");
  // Closing and opening again draws from the kept reply.
  p->OnCloseBtnNimblyClick(nullptr);
  EXPECT_FALSE(w->horseObj->activeSelf());
  // Closing only deactivates the panel, so the same object comes back with its reply still held.
  // OpenPanel clears the log first, which means the count of 0 below covers just this second
  // opening.
  EXPECT_EQ(OpenPanel(), p);
  EXPECT_EQ(InitHorses(), 0u);
}

// The same update is sent twice, once before the panel exists and once after. Only the second
// raises NeedUpdateHorse, as the first opening fetches the horses anyway.
TEST_F(HorsePanelTest, TheFormationWindowsUpdateMakesTheNextOpeningFetchTheHorsesAgain) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  // Before the panel exists the update marks nothing.
  w->OptimizeFormationFinished();
  ASSERT_TRUE(StepUntil([&] { return !server.game().CommandsNamed("UpdateHorses").empty(); }));
  // Settling first gives a flag raised late the time to show up before it is expected to be false.
  ASSERT_TRUE(Settle());
  EXPECT_FALSE(HorsePanelState::Current().NeedUpdateHorse);
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(InitHorses(), 1u);
  // The log still holds the first opening's request. Clearing it makes the single "initHorse"
  // awaited at the end a new one.
  server.game().ClearLog();
  w->OptimizeFormationFinished();
  ASSERT_TRUE(StepUntil([&] { return HorsePanelState::Current().NeedUpdateHorse; }));
  ASSERT_TRUE(Settle());
  w->HorseClick();
  // The request and the lowered flag are awaited together, since the reload has to clear the mark
  // that caused it.
  ASSERT_TRUE(StepUntil([&] { return InitHorses() == 1u && !HorsePanelState::Current().NeedUpdateHorse; }));
}

TEST_F(HorsePanelTest, TheRiddenHorseIsDrawnWithItsStarRowAndItsButtons) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  // The horse is put on before the panel opens, so the first draw already shows it: 30 of 120
  // experience, and an aptitude of 300 out of 600 that fills its bar to 0.5.
  Ride(0);
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(T(p->level), "10");
  EXPECT_EQ(T(p->expText), "30/120");
  EXPECT_EQ(T(p->stats[0]), "100");
  EXPECT_EQ(T(p->aptitudes[0]), "300/600");
  EXPECT_FLOAT_EQ(p->aptitudeBars[0]->value(), 0.5f);
  EXPECT_TRUE(Enabled(p->eatHorseBtn));
  EXPECT_TRUE(Enabled(p->equipHorseBtn)) << "no row chosen: the button unloads";
  EXPECT_EQ(T(p->equipHorseBtnL), "Equip_Unload");
  struct Case {
    int32_t breakLevel;
    bool big;
    size_t smallStars;
    std::string number;
  };
  // The star count is the break level plus one: 8 gives nine small stars, and 9 gives the big star
  // reading "10". Ending with 0 checks the way back, where the row must reappear and shrink from
  // nine stars to one.
  for (const Case& c : {Case{8, false, 9, ""}, Case{9, true, 0, "10"}, Case{0, false, 1, ""}}) {
    SCOPED_TRACE(c.breakLevel);
    p->ShowHorseBreakStar(c.breakLevel);
    // The row's children are awaited because they may change over several steps. With the big star
    // the row is hidden, so its child count is not looked at.
    ASSERT_TRUE(StepUntil([&] { return c.big || p->starRow->childCount() == c.smallStars; }));
    EXPECT_EQ(p->bigStar->activeSelf(), c.big);
    EXPECT_EQ(p->starRow->activeSelf(), !c.big);
    if (c.big) {
      EXPECT_EQ(T(p->bigStarNum), c.number);
    }
  }
  // At the highest level the experience hides, the bar is full and the feed button is off.
  g->horse->level = sample::ItemsContent::kHorseMaxLevel;
  p->ShowCurHorse(false);
  EXPECT_FALSE(p->expText->sceneObject()->activeSelf());
  EXPECT_FLOAT_EQ(p->expBar->value(), 1.0f);
  EXPECT_FALSE(Enabled(p->eatHorseBtn));
  // A reply whose highest level is 0 leaves the feed button off too.
  g->horse->level = 1;
  p->horseResp->maxLevel = 0;
  p->ShowCurHorse(false);
  EXPECT_FALSE(Enabled(p->eatHorseBtn));
}

// Raising one aptitude from 300 to 600 moves its bar from 0.5 to 1. The second bar's value did not
// change, so it must still stand at 0.5 when the first has arrived.
TEST_F(HorsePanelTest, TheAptitudeBarsRunOverRealTimeBehindTheCollider) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  Ride(0);
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  g->horse->lifeAptitude = 600;
  p->ShowCurHorse(true);
  // Nothing steps between the call and this check, so a bar that jumped straight to its end would
  // fail here.
  EXPECT_LT(p->aptitudeBars[0]->value(), 1.0f);
  ASSERT_TRUE(StepUntil([&] { return p->aptitudeBars[0]->value() >= 1.0f; }));
  EXPECT_FLOAT_EQ(p->aptitudeBars[1]->value(), 0.5f);
}

class HorsePanelStates : public HorsePanelTest {};

// Two kinds of waiting result hold the panel: a re-roll result answers with an alert, and a talent
// result with a warning that has a button. The second is checked for the close alone.
TEST_F(HorsePanelStates, AWaitingResultHoldsEverySwitchAndTheCloseBehindItsAlert) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  Ride(0);
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  struct Case {
    const char* name;
    // A pointer to member lets one loop call the handlers directly, whether or not their buttons
    // could be clicked in the current view.
    void (Panel::*click)(plat::SceneObject*);
  };
  const Case cases[] = {{"head", &Panel::OnhorseHeadBtnNimblyClick}, {"feed", &Panel::OneatHorseBtnNimblyClick},
                        {"re-roll", &Panel::OnConicsesBtnNimblyClick}, {"talent", &Panel::OnTalentBtnNimblyClick},
                        {"close", &Panel::OnCloseBtnNimblyClick},     {"back", &Panel::OnhorseBackNimblyClick}};
  // Any non-null result is enough to hold the panel, so a copy of the ridden horse will do.
  p->horseConciseDetail = plat::proto::Clone(*g->horse);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    alerts.clear();
    (p->*c.click)(nullptr);
    EXPECT_EQ(alerts, std::vector<std::string>{"tip/horse_saveTips"});
    EXPECT_EQ(p->curHorseStatus, static_cast<int32_t>(S::CurStatus));
    EXPECT_TRUE(w->horseObj->activeSelf());
  }
  // The re-roll result is dropped before the talent result is set, so that the warning can only
  // come from the talent one.
  p->horseConciseDetail = nullptr;
  p->horseTalentRefreshResp = std::make_shared<NimblyHorseTalentRefreshResult>();
  warnings.clear();
  p->OnCloseBtnNimblyClick(nullptr);
  EXPECT_EQ(warnings, std::vector<std::string>{"tip/horseTalent_saveTips/sure"});
  EXPECT_TRUE(w->horseObj->activeSelf());
  p->horseTalentRefreshResp = nullptr;
  // Without a result the switches go through and show their panes.
  p->OnhorseHeadBtnNimblyClick(nullptr);
  EXPECT_EQ(p->curHorseStatus, static_cast<int32_t>(S::EquipOrChange));
  EXPECT_TRUE(StepUntil([&] { return p->horseStall->activeSelf(); })) << "the pane opens after the slide";
  // The re-roll is entered from the list pane on purpose, because leaving that pane has to close
  // it. The slider panel opens with the re-roll and is hidden again in the talent view.
  p->OnConicsesBtnNimblyClick(nullptr);
  EXPECT_EQ(p->curHorseStatus, static_cast<int32_t>(S::Consice));
  EXPECT_FALSE(p->horseStall->activeSelf()) << "leaving the list pane closes it";
  EXPECT_TRUE(p->consicePanel->activeSelf());
  EXPECT_TRUE(p->horseSliderPanel->activeSelf());
  EXPECT_FALSE(p->CurHorsePanel->activeSelf());
  p->OnTalentBtnNimblyClick(nullptr);
  EXPECT_EQ(p->curHorseStatus, static_cast<int32_t>(S::Talent));
  EXPECT_TRUE(p->horseTalentPanel->activeSelf());
  EXPECT_FALSE(p->horseSliderPanel->activeSelf());
  // The panel is closed while in the talent state, so the checks after reopening show that the
  // state is reset and not kept from the last visit.
  p->OnCloseBtnNimblyClick(nullptr);
  EXPECT_FALSE(w->horseObj->activeSelf());
  // The next opening loads back to the current state.
  Click("btnWindow/HorseBtn");
  ASSERT_TRUE(StepUntil([&] { return w->horseObj->activeSelf(); }));
  EXPECT_EQ(p->curHorseStatus, static_cast<int32_t>(S::CurStatus));
  EXPECT_TRUE(p->CurHorsePanel->activeSelf());
}

}  // namespace

namespace {

// Registers RecordingWindow under the class names of the two linked windows, so that they can open
// here and keep the parameters they were given.
class HorsePanelLinksTest : public HorsePanelTest {
 protected:
  void SetUp() override {
    HorsePanelTest::SetUp();
    for (const char* c : kLinked) plat::TypeRegistry::Instance().Register<RecordingWindow>(c);
  }
  void TearDown() override {
    for (const char* c : kLinked) plat::TypeRegistry::Instance().Unregister(c);
    // The test's hook holds a reference to a local counter that is gone by now, so the shared
    // links are reset before the rest is torn down.
    HorsePanelLinks::Reset();
    HorsePanelTest::TearDown();
  }
  static constexpr const char* kLinked[] = {"hunthorseNimblyUIManager", "packageNimblyUIManager"};
};

// Both links pass one parameter, the boxed refresh action. Only the bag link also calls the
// clickHorsePage hook, hence 0 calls for the hunt and 1 for the bag.
TEST_F(HorsePanelLinksTest, TheHuntAndBagLinksOpenTheirWindowsWithTheRefreshAndTheBagSelectsItsHorsePage) {
  OpenWindow();
  ASSERT_FALSE(HasFatalFailure());
  Ride(0);
  Panel* p = OpenPanel();
  ASSERT_NE(p, nullptr);
  int horsePages = 0;
  HorsePanelLinks::Current().clickHorsePage = [&] { ++horsePages; };
  struct Case {
    const char* button;
    const char* window;
    int horsePages;
  } const cases[] = {{"HuntBtn", "ui_win_hunthorse", 0}, {"PackageBtn", "ui_win_package", 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.window);
    horsePages = 0;
    Click(std::string("windows/") + Panel::kAsset + "/Main/horseMain/CurHorsePanel/" + c.button);
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == c.window && !ctrl->isShowingWindow; }));
    EXPECT_EQ(horsePages, c.horsePages);
    RecordingWindow* linked = Recording(c.window);
    ASSERT_TRUE(linked && linked->lastPars && linked->lastPars->size() == 1u);
    std::function<void()> refresh = BoxedAction::From((*linked->lastPars)[0]);
    ASSERT_TRUE(refresh);
    server.game().ClearLog();
    refresh();
    // Exactly one "initHorse" is expected, and settling lets its reply arrive before the window is
    // left.
    ASSERT_TRUE(StepUntil([&] { return InitHorses() == 1u; }) && Settle());
    // The next link's button lies in the detail window, so the test has to return there and wait
    // until it is fully shown before the loop goes on.
    ctrl->ReturnBack(linked->sceneObject(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; }));
  }
}

}  // namespace
