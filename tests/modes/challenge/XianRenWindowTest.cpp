// The XianRen boss window as a player meets it, over the XianRen state the sample server keeps and
// the main sync carries: opening over the cached state with its times and counts, the fight button
// following the caches' countdown through the one-second task, the stage list bound from the level
// list (locks, levels, icons, taps), and event 125 starting a fight through the launcher (other
// payload shapes start nothing).
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "XianRenFixture.h"
#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/XianRenXiaoGuanList.h"
#include "modes/challenge/xianrenNimblyUIManager.h"
#include "net/NimblyXianRenCache.h"
#include "platform/engine/Engine.h"
#include "platform/media/Camera.h"
#include "records/BattleStarts.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "records/TimedModes.h"

namespace {

using namespace xianren_fixture;
using V = plat::Value;
using Names = std::vector<std::string>;

// Drives the XianRen window through a running UI: a test shapes the cached XianRenResp, opens the
// window, then reads back its labels, panels and button state. The two suites share one base and
// differ in the name that groups their tests. The order matters, as a state is shaped before
// OpenXianRen and the table-driven tests return to the main window before each new case. Windows
// reached by an event or a tap are swapped for kept ones through Keep, and KeptWindow's static
// maps then show whether they opened and with which parameters.
class XianRenWindow : public XianRenWindowBase {};
class XianRenStageList : public XianRenWindowBase {};

TEST_F(XianRenWindow, OpensOverTheCachedStateWithTheTimesCountsCameraAndTabBar) {
  ASSERT_TRUE(OpenXianRen());
  XianRen* w = Window<XianRen>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->myResp, Holder()->NimblyGetXianRenResp()) << "the window holds the cached record itself";
  EXPECT_EQ(Text("times"), "20:00-21:00");
  EXPECT_EQ(Text("leave"), "2");
  EXPECT_EQ(Text("total"), "3");
  EXPECT_FALSE(Visible("guanqia")) << "the stage panel is hidden when the window opens";
  EXPECT_TRUE(FightTakes());
  // Held as a LiveRef because the last check reads it after the window has gone and expects null;
  // a raw pointer would dangle there.
  plat::LiveRef<plat::SceneObject> cam = w->cfwCam;
  ASSERT_NE(cam.get(), nullptr);
  EXPECT_EQ(cam->name(), "XianRenCam");
  auto* c = cam->GetComponent<plat::Camera>();
  EXPECT_EQ(c->fieldOfView, 30.0f);
  EXPECT_EQ(c->farClipPlane, 600.0f);
  EXPECT_NE(WindowObject(XianRen::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>(), nullptr);
  EXPECT_TRUE(w->ShowHint(nullptr)) << "the rule dialog was confirmed";
  ASSERT_TRUE(ShowMain());
  EXPECT_EQ(cam.get(), nullptr) << "the camera goes with the window";
}

TEST_F(XianRenWindow, TheFightButtonTakesTapsOnlyWhileOpenWithFightsLeft) {
  struct Case {
    const char* what;
    // Runs after OpenState, so a case states just the field in which it differs from an open boss
    // with fights left.
    std::function<void(XianRenResp&)> shape;
    bool takes;
  } const cases[] = {
      {"open with fights left", [](XianRenResp&) {}, true},
      {"open, no fights left", [](XianRenResp& r) { r.leaveCount = 0; }, false},
      {"closed with fights left", [](XianRenResp& r) { r.timesup = false; }, false},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeBoss([&](XianRenResp& r) {
      OpenState(r);
      c.shape(r);
    });
    // Leaving for the main window first makes the next OpenXianRen open the window over the newly
    // shaped record, not carry on with the last case's view.
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenXianRen());
    EXPECT_EQ(FightTakes(), c.takes);
  }
}

TEST_F(XianRenWindow, TheFightButtonIsDisabledWithinASecondOfTheWindowClosing) {
  ShapeBoss([](XianRenResp& r) {
    OpenState(r);
    // Near enough for the countdown to run out within the 1800 steps allowed below.
    r.endTime = 2500;
  });
  ASSERT_TRUE(OpenXianRen());
  ASSERT_TRUE(FightTakes());
  // The caches' countdown is started by hand, so that timesup can drop while the window is already
  // open and the window has to notice the change itself.
  Holder()->StartRoutine("RefreshTime", Holder()->RefreshTime());
  auto now = [] { return plat::Engine::Current().clock().realtimeD(); };
  // A negative time means not seen yet. Each moment is noted once, on the first step that shows
  // it, and stepping ends when both are known.
  double closedAt = -1, disabledAt = -1;
  ASSERT_TRUE(StepUntil(
      [&] {
        if (closedAt < 0 && !Cached().timesup) closedAt = now();
        if (disabledAt < 0 && !FightTakes()) disabledAt = now();
        return closedAt >= 0 && disabledAt >= 0;
      },
      60 * 30));
  // The button must not go off before the cached state closes. Closing at 10.0 and disabling at
  // 10.9 passes with 0.9; disabling at 11.2 would fail.
  EXPECT_GE(disabledAt, closedAt);
  EXPECT_LE(disabledAt - closedAt, 1.1) << "within a second (and a frame's margin) of closing";
}

TEST_F(XianRenWindow, Event125StartsAFightOnlyForItsThreeElementShape) {
  Keep({"BattleTempNimblyUIManager"});
  ASSERT_TRUE(Ready());
  // The event's payload names no boss, so the bossID checked in the launch record below has to
  // come from this formation.
  Holder()->BattleFormation()->bossID = "boss_therion";
  const Names team{"wujiang_sample_0", "wujiang_sample_1"};
  // The payload pieces are built by lambdas, so each case gets its own arrays.
  auto names = [&] { return V(plat::ValueArray{V(team[0]), V(team[1])}); };
  auto wise = [] { return V(plat::ValueArray{V("wise_1")}); };
  struct Case {
    const char* what;
    plat::Value payload;
  } const refused[] = {
      {"two elements", V(plat::ValueArray{names(), wise()})},
      {"a stage id that is no int32", V(plat::ValueArray{names(), V(int64_t{1}), wise()})},
      {"no array", V(int32_t{1})},
  };
  ASSERT_TRUE(OpenXianRen());
  for (const Case& c : refused) {
    SCOPED_TRACE(c.what);
    MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, c.payload);
    // Waiting for the UI to settle gives a wrongly started launcher time to appear before the
    // count is read.
    ASSERT_TRUE(Idle());
    EXPECT_EQ(KeptWindow::opens.count("ui_win_BattleTemp"), 0u);
    EXPECT_EQ(Current(), XianRen::kWindowName);
  }
  // The accepted shape is generals, stage id as int32, then wise skills. It differs from the
  // second refused case in the id's integer width and value.
  MsgCenter::instance()->Broadcast(MsgDef::Notify_StartFightClick, V(plat::ValueArray{names(), V(int32_t{2}), wise()}));
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count("ui_win_BattleTemp") > 0; }, 900)) << Current();
  ASSERT_TRUE(Idle());
  EXPECT_EQ(WindowObject(XianRen::kWindowName), nullptr) << "the launcher took the window's place";
  const plat::ValueArray& launch = KeptWindow::opened["ui_win_BattleTemp"];
  // The launcher gets the start record and a true flag. The size is asserted first because both
  // elements are indexed below.
  ASSERT_EQ(launch.size(), 2u);
  auto req = launch[0].As<StartXianRenReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->wuJiangs, team);
  EXPECT_EQ(req->levelId, 2);
  EXPECT_EQ(req->wiseSkillIds, Names{"wise_1"});
  EXPECT_EQ(req->bossID, "boss_therion");
  EXPECT_TRUE(launch[1].AsBool());
}

// The player is at level 42 in the sample content.
TEST_F(XianRenStageList, RowsFollowTheLevelListWithTheirLocksLevelsAndIcons) {
  struct Row {
    std::string title, locked;  // locked "" = the lock hidden
    std::string icon;
    bool takes;
  };
  struct Case {
    const char* what;
    // reached goes to unlockLevelId and fallback to the mode's own unlock level. In the first case
    // stages 0 and 1 are open at level 42; stage 2 is reached but needs 50, so it shows lv50, not
    // the fallback's 30. Stages 3 and 4 need only 40 and 30, yet lie past the reached stage and
    // show the general locked title.
    int32_t reached, fallback;
    std::vector<int32_t> levels;
    std::vector<Row> rows;
  } const cases[] = {
      {"reached stage 2 of five; stage 2 above the level once the list says 50", 2, 30, {10, 20, 50, 40, 30},
       {{"L(xianrenguanqia_0)", "", "ui_com_liezhuan0", true},
        {"L(xianrenguanqia_1)", "", "ui_com_liezhuan1", true},
        {"", "lv50", "ui_com_liezhuan2", false},
        {"", "L(xianren_lockedtitle)", "ui_com_liezhuan3", false},
        {"", "L(xianren_lockedtitle)", "ui_com_liezhuan4", false}}},
      {"ids above 7 share the last icon", 9, 30, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1},
       {{"L(xianrenguanqia_0)", "", "ui_com_liezhuan0", true},
        {"L(xianrenguanqia_1)", "", "ui_com_liezhuan1", true},
        {"L(xianrenguanqia_2)", "", "ui_com_liezhuan2", true},
        {"L(xianrenguanqia_3)", "", "ui_com_liezhuan3", true},
        {"L(xianrenguanqia_4)", "", "ui_com_liezhuan4", true},
        {"L(xianrenguanqia_5)", "", "ui_com_liezhuan5", true},
        {"L(xianrenguanqia_6)", "", "ui_com_liezhuan6", true},
        {"L(xianrenguanqia_7)", "", "ui_com_liezhuan7", true},
        {"L(xianrenguanqia_8)", "", "ui_com_liezhuan7", true},
        {"L(xianrenguanqia_9)", "", "ui_com_liezhuan7", true}}},
      {"an empty level list gives no rows, whatever the mode's level", 0, 1, {}, {}},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Holder()->NimblySysInfo()->unlockXianRenLevel = c.fallback;
    ShapeBoss([&](XianRenResp& r) {
      OpenState(r);
      r.unlockLevelId = c.reached;
      r.unlockLevels = c.levels;
    });
    ASSERT_TRUE(ShowMain());
    ASSERT_TRUE(OpenXianRen());
    Tap(Path(XianRen::kWindowName, "Fight"));
    EXPECT_TRUE(Visible("guanqia"));
    // Every stage is a value of the list; the list shows the rows that fit.
    XianRenXiaoGuanList* list = Window<XianRen>()->xiaoguanList.get();
    ASSERT_TRUE(list->NimblyData().has_value());
    ASSERT_EQ(list->NimblyData()->size(), c.rows.size());
    for (size_t i = 0; i < c.rows.size(); ++i) {
      const XianRenXiaoGuanPtr& v = (*list->NimblyData())[i];
      EXPECT_EQ(v->xiaoguanId, static_cast<int32_t>(i));
      // isLocked covers progress alone. In the first case stage 2 gives 2 > 2, so it is false,
      // although the player's level still keeps that row from taking taps.
      EXPECT_EQ(v->isLocked, static_cast<int32_t>(i) > c.reached);
    }
    const std::vector<XianRenXiaoGuanProp*> rows = Rows();
    EXPECT_EQ(rows.empty(), c.rows.empty());
    if (!rows.empty() && c.rows.size() > rows.size()) {
      // The rows beyond the shown ones are bound when scrolled to: bind a shown row to each in turn.
      XianRenXiaoGuanProp* p = rows.front();
      // Kept so that the borrowed row can be given its own stage back after the loop; otherwise
      // the checks below would meet the last stage there instead.
      const XianRenXiaoGuanPtr shown = p->NimblyValue();
      for (size_t i = rows.size(); i < c.rows.size(); ++i) {
        SCOPED_TRACE("stage " + std::to_string(i) + " bound on a shown row");
        p->NimblyValue((*list->NimblyData())[i]);
        EXPECT_EQ(p->title->text(), c.rows[i].title);
        EXPECT_EQ(p->icon->spriteName(), c.rows[i].icon);
      }
      p->NimblyValue(shown);
    }
    for (XianRenXiaoGuanProp* p : Rows()) {
      ASSERT_NE(p->NimblyValue(), nullptr);
      // The expected row is found by the stage id the row carries, not by its place on screen. A
      // negative id turns into a huge size_t and fails the bound check before anything is indexed.
      const size_t i = static_cast<size_t>(p->NimblyValue()->xiaoguanId);
      ASSERT_LT(i, c.rows.size());
      SCOPED_TRACE("stage " + std::to_string(i));
      EXPECT_EQ(p->title->text(), c.rows[i].title);
      EXPECT_EQ(p->icon->spriteName(), c.rows[i].icon);
      EXPECT_EQ(p->lockedObj->activeSelf(), !c.rows[i].locked.empty());
      if (!c.rows[i].locked.empty()) { EXPECT_EQ(p->lockedLabel->text(), c.rows[i].locked); }
      auto* box = p->sceneObject()->GetComponent<plat::BoxCollider>();
      ASSERT_NE(box, nullptr);
      // Taps are refused by switching the row's collider off, so its state tells whether the stage
      // can be tapped.
      EXPECT_EQ(box->enabled(), c.rows[i].takes);
    }
    Tap(Path(XianRen::kWindowName, "guanqia/GuanqiaClose"));
    EXPECT_FALSE(Visible("guanqia"));
  }
}

TEST_F(XianRenStageList, OnlyAnOpenStageOpensTheDetailWithTheStateTheRowAndTheCallback) {
  Keep({"xianrenxiaoguandetailNimblyUIManager"});
  ShapeBoss([](XianRenResp& r) {
    OpenState(r);
    r.unlockLevels = {10, 20, 50, 40, 30};  // stage 2 reached but above level 42
  });
  ASSERT_TRUE(OpenXianRen());
  XianRen* w = Window<XianRen>();
  ASSERT_NE(w, nullptr);
  Tap(Path(XianRen::kWindowName, "Fight"));
  std::vector<XianRenXiaoGuanProp*> rows = Rows();
  ASSERT_EQ(rows.size(), 5u);
  for (size_t refused : {size_t{2}, size_t{3}}) {
    SCOPED_TRACE("stage " + std::to_string(refused));
    // The handler is called directly because these rows' colliders are off and a tap would not
    // reach it. This checks the handler's own refusal, for stage 2 by level and for stage 3 by
    // progress.
    w->ClickXiaoGuan(rows[refused]->NimblyValue());
    ASSERT_TRUE(Idle());
    EXPECT_EQ(KeptWindow::opens.count(XianRen::kDetailWindow), 0u);
  }
  TapObject(rows[1]->sceneObject());
  ASSERT_TRUE(StepUntil([] { return KeptWindow::opens.count(XianRen::kDetailWindow) > 0; }, 600));
  EXPECT_EQ(w->currentXiaoGuanId, 1);
  const plat::ValueArray& pars = KeptWindow::opened[XianRen::kDetailWindow];
  // The third parameter is the callback; only its presence is checked, through the count.
  ASSERT_EQ(pars.size(), 3u);
  EXPECT_EQ(pars[0].As<XianRenResp>(), Holder()->NimblyGetXianRenResp());
  auto row = pars[1].As<XianRenXiaoGuan>();
  ASSERT_NE(row, nullptr);
  EXPECT_EQ(row->xiaoguanId, 1);
  // Taken from unlockLevels at index 1, which is 20.
  EXPECT_EQ(row->unlockLevel, 20);
}

}  // namespace
