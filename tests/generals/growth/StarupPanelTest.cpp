// The star-up, activation and awakening panel inside the general detail window, against the sample
// server's growth content: the star-up with its success sequence on real time, the awakening's
// start, activations and next level, the refusals in their order, the drop guide, the slot rows,
// the refused replies and records with parts missing.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "GrowthPanelsFixture.h"
#include "core/BoxedAction.h"
#include "core/MyTween.h"
#include "generals/growth/StarupNimblyUIManager.h"
#include "records/GeneralRequests.h"

namespace {

using generals_test::StandIns;
using generals_test::StandInWindow;
using Panel = StarupNimblyUIManager;

// The id decides which row shows the slot, whatever its position in the list; the value is the
// bonus the row prints.
std::shared_ptr<NimblyAwakeItemMat> Slot(int32_t id, float value, bool active) {
  auto s = std::make_shared<NimblyAwakeItemMat>();
  s->id = id;
  s->addVal = value;
  s->isActive = active;
  return s;
}

// Tests call Ready, then Awakening if slots are needed, then OpenPanel. Both setup helpers edit
// the shown general's record g and end with Share, which brings the server's side in line. A test
// that changes g or the limits while the panel is open calls NimblyLoadValue, since the panel
// redraws only when told to.
class StarupPanel : public growth_test::GrowthPanelsTest {
 protected:
  // The shown general at `star` stars with `souls` of the `need` souls of the next star, every
  // gate open (player level 42 against 10, the stage against 0, at most 7 stars), no awakening
  // slots; the server holds the same.
  void Ready(int32_t star, int32_t souls, int32_t need) {
    EnterAndOpen();
    ASSERT_FALSE(HasFatalFailure());
    Sys().starupLevel = 10;
    Sys().starupLevelId = 0;
    Sys().maxWuJiangStar = 7;
    g->detail->star = star;
    g->detail->level = 30;
    g->detail->life = 9000;
    // The copy is taken after the current star, level and life are set, so the next star differs
    // in star and life alone: 9000 becomes 9500.
    g->nextStarAttr = std::make_shared<NimblyWuJiangAttrDetail>(*g->detail);
    g->nextStarAttr->star = star + 1;
    g->nextStarAttr->life = 9500;
    g->nextStarupSoul = need;
    // An empty slot list stands for an awakening that has not started; at 7 stars the panel then
    // still shows the star-up view with the button that starts it.
    if (!g->wujiangAwakeInfo) g->wujiangAwakeInfo = std::make_shared<NimblyWuJiangAwakeInfo>();
    g->wujiangAwakeInfo->curAwakeItems.clear();
    Summary()->soulCount = souls;
    Share();
  }
  // Awakening at level 1 of 3 with `active` of the 8 slots active, 20 souls an activation.
  void Awakening(int32_t active) {
    // Ready has to run first, as it makes sure that wujiangAwakeInfo exists. The lowest ids are
    // the active ones: with 5, slots 0 to 4 are active and slot 5 is the next to activate.
    auto& info = *g->wujiangAwakeInfo;
    info.level = 1;
    info.Maxlevel = 3;
    info.needMat = std::make_shared<NimblyUseMaterial>();
    info.needMat->name = "soul_" + g->name;
    info.needMat->needCount = 20;
    info.curAwakeItems.clear();
    for (int32_t id = 0; id < 8; ++id) info.curAwakeItems.push_back(Slot(id, 10, id < active));
    Share();
  }
  void OpenPanel() {
    Click("btnWindow/Starup");
    // The panel object may not be there right after the click, so its component is taken only once
    // the object is active.
    ASSERT_TRUE(StepUntil([&] { return w->starUpObj && w->starUpObj->activeInHierarchy(); }));
    panel = w->starUpObj->GetComponent<Panel>();
    ASSERT_NE(panel, nullptr);
    // Later toast checks then see only what their own clicks caused.
    ClearToast();
  }
  static std::string P(const std::string& p) { return std::string("ui_win_starup/") + p; }
  std::string PanelText(const std::string& p) { return Text(P(p)); }
  bool PanelShown(const std::string& p) { return Shown(P(p)); }
  void PanelClick(const std::string& p) { Click(P(p)); }
  // Rows count from 0, as the slot ids do.
  std::string Row(int i) { return "Main/awakeupObj/slots/slot" + std::to_string(i); }
  // Clicks, then steps until the command's request count reached n and its reply was handled.
  void ClickAndAnswer(const std::string& button, const std::string& command, size_t n) {
    // n is the total since the test began, not the requests of this click: the second
    // WuJiangAwakeup of a test is awaited with 2.
    PanelClick(button);
    ASSERT_TRUE(StepUntil([&] { return server.Sent(command) >= n; })) << command;
    ASSERT_TRUE(Settle());
    Step(2);
  }
  size_t StarsUnder(const std::string& p) {
    plat::SceneObject* o = ui->Find(Path(P(p)));
    // A missing object and one without stars both give 0, so an expected 0 does not prove that the
    // object exists.
    return o ? o->children().size() : 0;
  }

  // Set by OpenPanel and null before it; the component belongs to its scene object, not to the
  // fixture.
  Panel* panel = nullptr;
};

TEST_F(StarupPanel, SixStarsStarUpWithStarSixThenTheViewReadsTheAwakeningAndTheSuccessPopsInOnRealTime) {
  // 60 souls against a need of 50, and 6 stars against at most 7, pass all the star-up checks.
  Ready(6, 60, 50);
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_TRUE(PanelShown("Main/starUpObj"));
  EXPECT_FALSE(PanelShown("Main/awakeupObj"));
  EXPECT_EQ(PanelText("Main/starUpObj/starupBtn/caption"), "StarUp");
  EXPECT_EQ(SpriteName(P("Main/starUpObj/starupBtn")), "ui_com_anniu1");
  EXPECT_EQ(PanelText("Main/starUpObj/soulCount"), "60/50");
  EXPECT_EQ(PanelText("Main/starUpObj/beforeVal/fromLife"), "9000");
  EXPECT_EQ(PanelText("Main/starUpObj/afterProp/toLife"), "9500");
  // Two columns.
  EXPECT_FLOAT_EQ(LocalX(P("Main/starUpObj/beforeObj")), -93);
  // These places belong to the layout with a next star; at the top star the same three objects
  // stand at 0, 50 and 80.
  EXPECT_FLOAT_EQ(LocalX(P("Main/starUpObj/beforeDesp")), -5);
  EXPECT_FLOAT_EQ(LocalX(P("Main/starUpObj/beforeVal")), 0);
  EXPECT_TRUE(PanelShown("Main/starUpObj/afterObj"));
  EXPECT_TRUE(PanelShown("Main/starUpObj/afterProp"));
  // The stars may take some frames to appear, so the row of 6 is awaited before the row of 7 is
  // counted.
  ASSERT_TRUE(StepUntil([&] { return StarsUnder("Main/starUpObj/beforeObj/fromStar") == 6; }));
  EXPECT_EQ(StarsUnder("Main/starUpObj/afterObj/toStar"), 7u);

  PanelClick("Main/starUpObj/starupBtn");
  ASSERT_TRUE(StepUntil([&] { return server.Sent("WuJiangBreakup") == 1; }));
  auto req = Sent<NimblyWuJiangBreakupReq>("WuJiangBreakup").at(0);
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->name, g->name);
  // The request names the star the general has now, not the 7 it is going to.
  EXPECT_EQ(req->star, 6);
  // The stretch comes first; the success pops in once the detail window has refreshed its model.
  ASSERT_TRUE(StepUntil([&] { return PanelShown("Success/stretch"); }));
  ASSERT_TRUE(StepUntil([&] { return PanelShown("Success/success"); }));
  // The time starts in the frame in which the pop-up is first seen active, and it is real time,
  // not game time.
  const float t0 = RealNow();
  plat::SceneObject* pop = ui->Find(Path(P("Success/success")));
  int frames = 0;
  while (pop->activeSelf()) {
    const float elapsed = RealNow() - t0;
    // While the pop-up grows, its scale must follow the ease from 0.1 to 1.2 in each frame. The
    // elapsed seconds enter the ease undivided. After kPopSeconds only the final scale is checked,
    // below the loop.
    if (elapsed < Panel::kPopSeconds) {
      EXPECT_NEAR(pop->localScale().x, LocalUtils::Animations::MyTween::EaseOutBack(0.1f, 1.2f, elapsed), 1e-4f)
          << "at " << elapsed << " s";
    }
    Step();
    // The bound makes a pop-up that never hides fail the test instead of hanging it.
    ASSERT_LT(++frames, 3000);
  }
  EXPECT_GE(RealNow() - t0, Panel::kPopSeconds);
  EXPECT_FLOAT_EQ(pop->localScale().x, 1.2f);
  ASSERT_TRUE(StepUntil([&] { return !PanelShown("Success/stretch"); }));
  // The model's star effect and its sound, then the success sound.
  auto at = [&](const char* s) { return std::find(sounds.begin(), sounds.end(), s) - sounds.begin(); };
  // A sound that was not played gets the index sounds.size(). If the first is missing, this
  // comparison fails by itself; if the second is missing it would pass, which is why the next line
  // checks that index against the size.
  EXPECT_LT(at("sound_gongxi_shengxing"), at("music_succeed")) << testing::PrintToString(sounds);
  EXPECT_LT(at("music_succeed"), static_cast<long>(sounds.size()));
  // Seven stars now: the button starts the awakening.
  EXPECT_EQ(g->detail->star, 7);
  ASSERT_TRUE(StepUntil([&] { return StarsUnder("Main/starUpObj/beforeObj/fromStar") == 7; }));
  EXPECT_EQ(PanelText("Main/starUpObj/starupBtn/caption"), "wujiangAwakeup_1");
  EXPECT_TRUE(Shown("detailObj"));
  EXPECT_EQ(Toast(), "");
}

TEST_F(StarupPanel, TheAwakeningStartsWithoutChecksAndWalksThroughEightActivationsToItsNextLevel) {
  // 200 souls pay for eight activations at 20 each, 160 in all, and leave 40.
  Ready(7, 200, 50);
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // The star-up checks would refuse; the button still looks able and starts the awakening.
  Sys().starupLevel = 99;
  // The raised level limit of 99, against the player's 42, reaches the button's look only through
  // this reload.
  panel->NimblyLoadValue();
  EXPECT_EQ(PanelText("Main/starUpObj/starupBtn/caption"), "wujiangAwakeup_1");
  EXPECT_EQ(SpriteName(P("Main/starUpObj/starupBtn")), "ui_com_anniu1");
  ClickAndAnswer("Main/starUpObj/starupBtn", "WuJiangAwakeup", 1);
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(server.Sent("WuJiangBreakup"), 0u);
  EXPECT_EQ(Toast(), "wuJiangAwakeupStatus_0");
  EXPECT_TRUE(PanelShown("Main/awakeupObj"));
  EXPECT_FALSE(PanelShown("Main/starUpObj"));
  EXPECT_EQ(PanelText("Main/awakeupObj/wujiangAwakeL"), "wujiangAwakeup_0");
  EXPECT_EQ(PanelText("Main/awakeupObj/awakeLevel"), "wujiangAwakeup_level 1");
  EXPECT_EQ(PanelText("Main/awakeupObj/awakeNeedhun"), "200/20");
  // An inactive slot is written in one colour; once active, as in row 2 below, the name and the
  // value have a colour each.
  EXPECT_EQ(PanelText(Row(0) + "/add"), "[b1a9a8]life+12.5%[-]");
  EXPECT_NE(std::find(sounds.begin(), sounds.end(), "sound_gongxi_shengxing"), sounds.end())
      << "the detail window's update ran";

  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(i);
    ClearToast();
    // Each click activates the lowest inactive slot, so round i lights row i, and the request
    // total to wait for is i + 1.
    ClickAndAnswer("Main/awakeupObj/awakeupBtn", "wuJiangActive", static_cast<size_t>(i + 1));
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Toast(), "wuJiangActiceupStatus_0");
    EXPECT_TRUE(PanelShown(Row(i) + "/icon"));
    // The label goes from 180/20 after the first activation to 40/20 after the eighth.
    EXPECT_EQ(PanelText("Main/awakeupObj/awakeNeedhun"), std::to_string(200 - 20 * (i + 1)) + "/20");
  }
  EXPECT_EQ(PanelText(Row(2) + "/add"), "[e2c9b7]normalDefense[86c23d]+150[-]");
  // The button's label switches from its 0 text to its 1 text when no slot is left to activate.
  EXPECT_EQ(PanelText("Main/awakeupObj/wujiangAwakeL"), "wujiangAwakeup_1");
  // The totals pop-up: life and hurt in percent, the others plain, each in the float's own text.
  PanelClick("Main/awakeupObj/AwakeDetail");
  EXPECT_TRUE(PanelShown("Main/awakeupObj/awaketotalAttribute"));
  EXPECT_EQ(PanelText("Main/awakeupObj/awaketotalAttribute/lifeAdd"), "+12.5%");
  // The total drops the decimal that a slot row keeps: a value of 3 reads "+3%" here and "+3.0%"
  // in a row.
  EXPECT_EQ(PanelText("Main/awakeupObj/awaketotalAttribute/hurtAdd"), "+3%");
  EXPECT_EQ(PanelText("Main/awakeupObj/awaketotalAttribute/normalDefenseAdd"), "+150");
  PanelClick("Main/awakeupObj/awaketotalAttribute/CloseAwakeDetail");
  EXPECT_FALSE(PanelShown("Main/awakeupObj/awaketotalAttribute"));
  // All eight active: the button raises the level, with no soul check.
  Summary()->soulCount = 0;
  ClickAndAnswer("Main/awakeupObj/awakeupBtn", "WuJiangAwakeup", 2);
  ASSERT_FALSE(HasFatalFailure());
  // Still 8: with every slot active, the same button sent WuJiangAwakeup and no ninth activation.
  EXPECT_EQ(server.Sent("wuJiangActive"), 8u);
  EXPECT_EQ(PanelText("Main/awakeupObj/awakeLevel"), "wujiangAwakeup_level 2");
  EXPECT_EQ(PanelText("Main/awakeupObj/wujiangAwakeL"), "wujiangAwakeup_0");
  // The new level begins with its slots inactive again.
  EXPECT_FALSE(PanelShown(Row(0) + "/icon"));
}

TEST_F(StarupPanel, TooFewSoulsForAnActivationRefuseAndOpenTheDropGuideWhoseRefreshReloadsThePanel) {
  StandIns standIns({"dropguideNimblyUIManager"});
  // 5 souls are too few for an activation, which Awakening prices at 20.
  Ready(7, 5, 50);
  ASSERT_FALSE(HasFatalFailure());
  Awakening(5);
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PanelText("Main/awakeupObj/wujiangAwakeL"), "wujiangAwakeup_0");
  // The button looks able although the click is going to be refused; its look does not follow the
  // souls here.
  EXPECT_EQ(SpriteName(P("Main/awakeupObj/awakeupBtn")), "ui_com_anniu1");
  PanelClick("Main/awakeupObj/awakeupBtn");
  EXPECT_EQ(Toast(), "Awakeupsoulnotenough");
  // The current window's name alone is not enough, as the opening may still be under way.
  ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == Panel::kDropGuide && !ctrl->isShowingWindow; }));
  const auto& pars = StandInWindow::opened[Panel::kDropGuide];
  // The size is asserted first because the entries are then read by index.
  ASSERT_TRUE(pars && pars->size() == 4);
  EXPECT_EQ((*pars)[0].AsText(), "soul_" + g->name);
  EXPECT_EQ((*pars)[1].AsInt32(), 50) << "the next star's need, also here";
  EXPECT_EQ((*pars)[3].AsText(), g->name);
  EXPECT_EQ(server.Sent("wuJiangActive"), 0u);
  // The guide's refresh reloads the panel.
  Summary()->soulCount = 15;
  auto refresh = BoxedAction::From((*pars)[2]);
  ASSERT_TRUE(refresh);
  // The action is called directly, as the guide would call it, and the panel's label is read with
  // no frame in between.
  refresh();
  EXPECT_EQ(PanelText("Main/awakeupObj/awakeNeedhun"), "15/20");
}

TEST_F(StarupPanel, TheStarUpChecksRefuseInTheirOrderAndSendNothing) {
  Ready(5, 60, 50);
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  // One stage above this is the smallest limit that the player fails.
  const int32_t stage = server.holder->CurrentLevelId();
  struct Case {
    const char* what;
    int32_t level, levelId, souls, maxStar;
    std::string toast;
    const char* look;
  };
  // Each case lifts the refusal of the case before and leaves the later ones in place, so the
  // toast shows which check comes first. Level 50 is above the player's 42; with it back at 10 the
  // stage refuses, then 10 souls of 50, and last the 5 stars that equal the maximum.
  const Case cases[] = {
      {"level and stage short", 50, stage + 1, 10, 5, "starupUnlock 50", "ui_com_anniu2"},
      {"stage short", 10, stage + 1, 10, 5, "starupUnlockLevelId stage " + std::to_string(stage + 1), "ui_com_anniu2"},
      {"souls short", 10, 0, 10, 5, "starupsoulnotenough", "ui_com_anniu2"},
      // The button's look knows only the fixed 7 stars.
      {"the top star reached", 10, 0, 60, 5, "starupmaxlevel", "ui_com_anniu1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Sys().starupLevel = c.level;
    Sys().starupLevelId = c.levelId;
    Sys().maxWuJiangStar = c.maxStar;
    Summary()->soulCount = c.souls;
    panel->NimblyLoadValue();
    // The look is read before the click, so it comes from the reload alone.
    EXPECT_EQ(SpriteName(P("Main/starUpObj/starupBtn")), c.look);
    ClearToast();
    PanelClick("Main/starUpObj/starupBtn");
    EXPECT_EQ(Toast(), c.toast);
  }
  // The frames let a request that was wrongly made reach the server before the count is taken.
  Step(5);
  EXPECT_EQ(server.Sent("WuJiangBreakup"), 0u);
  // At the top star: one column, a full bar, no soul count.
  EXPECT_FLOAT_EQ(LocalX(P("Main/starUpObj/beforeObj")), 0);
  // The last case left the maximum at 5, the general's own star, so the panel now has no next star
  // to show, although 60 souls and the need of 50 are still in the record.
  EXPECT_FLOAT_EQ(LocalX(P("Main/starUpObj/beforeDesp")), 50);
  EXPECT_FLOAT_EQ(LocalX(P("Main/starUpObj/beforeVal")), 80);
  EXPECT_FALSE(PanelShown("Main/starUpObj/afterObj"));
  EXPECT_FALSE(PanelShown("Main/starUpObj/afterProp"));
  EXPECT_FLOAT_EQ(panel->slider->value(), 1.0f);
  EXPECT_EQ(PanelText("Main/starUpObj/soulCount"), "");
}

TEST_F(StarupPanel, SlotRowsShowTheirOwnIdTheFirstOfADuplicateAndNothingForMissingOrUnknownIds) {
  Ready(7, 0, 50);
  ASSERT_FALSE(HasFatalFailure());
  auto& info = *g->wujiangAwakeInfo;
  info.level = 1;
  info.Maxlevel = 3;
  // The order is mixed on purpose to show that rows look up their slot by id: id 6 stands third in
  // the list and still belongs to row 6. Of the two slots with id 0, the active one with 12.5
  // comes first and wins over 99.
  info.curAwakeItems = {Slot(0, 12.5f, true), Slot(1, 3, false), Slot(6, 15, true), Slot(0, 99, false),
                        Slot(9, 5, true), Slot(5, 2.25f, false)};
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  struct Case {
    int row;
    const char* text;
    bool icon;
  };
  // Life and hurt are percentages with one decimal, so 3 becomes "+3.0%", while 2.25 and 15 are
  // printed as they are. Rows 2 and 7 have no slot in the list and stay visible but blank.
  const Case cases[] = {{0, "[e2c9b7]life[86c23d]+12.5%[-]", true}, {1, "[b1a9a8]hurt+3.0%[-]", false},
                        {2, "", false},                          {5, "[b1a9a8]dodge+2.25[-]", false},
                        {6, "[e2c9b7]crit[86c23d]+15[-]", true},  {7, "", false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.row);
    EXPECT_TRUE(PanelShown(Row(c.row)));
    EXPECT_EQ(PanelText(Row(c.row) + "/add"), c.text);
    EXPECT_EQ(PanelShown(Row(c.row) + "/icon"), c.icon);
  }
  // No row shows the slot with id 9.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(PanelText(Row(i) + "/add").find("+5"), std::string::npos) << i;
  // At the top awakening level the rows are hidden.
  info.level = 3;
  // Level 3 now equals Maxlevel, which replaces the level text and hides the rows.
  panel->NimblyLoadValue();
  EXPECT_EQ(PanelText("Main/awakeupObj/awakeLevel"), "Awakeupmaxlevel");
  EXPECT_EQ(PanelText("Main/awakeupObj/wujiangAwakeL"), "wujiangAwakeup_1");
  for (int i = 0; i < 8; ++i) EXPECT_FALSE(PanelShown(Row(i))) << i;
  PanelClick("Main/awakeupObj/awakeupBtn");
  EXPECT_EQ(Toast(), "Awakeupmaxlevel");
}

TEST_F(StarupPanel, ARefusedStarUpShowsItsStatusWhileRefusedAwakeningsAndActivationsShowNothing) {
  struct Case {
    const char* command;
    int32_t star;
    int32_t activeSlots;  // -1: no awakening yet
    const char* button;
    const char* toast;
  };
  // The star and the slots decide what the button sends: below 7 stars a star-up, at 7 without
  // slots the start of the awakening, and with 3 of 8 slots active the next activation.
  const Case cases[] = {{"WuJiangBreakup", 5, -1, "Main/starUpObj/starupBtn", "wuJiangBreakupStatus_2"},
                        {"WuJiangAwakeup", 7, -1, "Main/starUpObj/starupBtn", ""},
                        {"wuJiangActive", 7, 3, "Main/awakeupObj/awakeupBtn", ""}};
  Ready(5, 200, 50);
  ASSERT_FALSE(HasFatalFailure());
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  for (const auto& c : cases) {
    SCOPED_TRACE(c.command);
    // The cases share one open panel, so each round writes the star and the slots anew.
    g->detail->star = c.star;
    g->wujiangAwakeInfo->curAwakeItems.clear();
    if (c.activeSlots >= 0) Awakening(c.activeSlots);
    Share();
    // The server answers this command with status 2, the number at the end of the star-up's toast.
    growth.Refuse(c.command, 2);
    panel->NimblyLoadValue();
    // With 3 slots active this is row 3, the one a successful activation would have changed;
    // without slots it is the soul count.
    const std::string before = PanelText(c.activeSlots >= 0 ? Row(c.activeSlots) + "/add" : "Main/starUpObj/soulCount");
    const size_t soundsBefore = sounds.size();
    ClearToast();
    ClickAndAnswer(c.button, c.command, 1);
    ASSERT_FALSE(HasFatalFailure());
    EXPECT_EQ(Toast(), c.toast);
    EXPECT_EQ(g->detail->star, c.star);
    EXPECT_EQ(PanelText(c.activeSlots >= 0 ? Row(c.activeSlots) + "/add" : "Main/starUpObj/soulCount"), before);
    EXPECT_EQ(PanelShown("Main/awakeupObj"), c.activeSlots >= 0);
    EXPECT_EQ(sounds.size(), soundsBefore) << "no success and no model update";
    // Status 0 lets the command succeed again, so the refusal does not reach into the next case.
    growth.Refuse(c.command, 0);
  }
}

TEST_F(StarupPanel, ARecordWithoutItsNextStarOrSoulNeedShowsEmptyPartsAndThePanelLivesInTheWindow) {
  Ready(3, 60, 50);
  ASSERT_FALSE(HasFatalFailure());
  // Ready fills both fields, so they are emptied after it and before the panel loads for the first
  // time.
  g->nextStarAttr = nullptr;
  g->nextStarupSoul = 0;
  OpenPanel();
  ASSERT_FALSE(HasFatalFailure());
  EXPECT_EQ(PanelText("Main/starUpObj/afterProp/toLife"), "");
  EXPECT_EQ(PanelText("Main/starUpObj/afterProp/toLevel"), "");
  EXPECT_EQ(StarsUnder("Main/starUpObj/afterObj/toStar"), 0u);
  EXPECT_FLOAT_EQ(panel->slider->value(), 1.0f) << "no need: a full bar, no division by zero";
  // An awakening without its soul need: the soul label is empty.
  g->detail->star = 7;
  Awakening(2);
  // Awakening creates the soul need, so it can be removed only afterwards.
  g->wujiangAwakeInfo->needMat = nullptr;
  panel->NimblyLoadValue();
  EXPECT_EQ(PanelText("Main/awakeupObj/awakeNeedhun"), "");

  // The panel is made once under the window, its value panel hidden and shown by its call.
  plat::SceneObject* o = w->starUpObj.get();
  EXPECT_EQ(o->parent(), w->sceneObject());
  panel->onPanelActive(false);
  EXPECT_FALSE(Shown("detailObj"));
  panel->onPanelActive(true);
  EXPECT_TRUE(Shown("detailObj"));
  PanelClick("Main/CloseBtn");
  // Closing only deactivates the object, which is why o stays valid and the second opening brings
  // back the same one.
  EXPECT_FALSE(o->activeSelf());
  Click("btnWindow/Starup");
  ASSERT_TRUE(StepUntil([&] { return o->activeSelf(); }));
  EXPECT_EQ(w->starUpObj.get(), o);
  // Another general shown while it is open: the panel gets the record.
  ASSERT_TRUE(ui->Drag(Path("SwipeArea"), {-60, 0}));
  // The drag makes the detail window show another general; g still points to the first one, so the
  // panel is compared with w->Current().
  ASSERT_TRUE(StepUntil([&] { return w->Current() != g; }));
  EXPECT_EQ(panel->wuJiang, w->Current());
}

}  // namespace
