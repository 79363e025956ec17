// The tower window as a player meets it from the challenge tabs, over the tower state that the
// sample server keeps and the main sync carries: the floor bound with its runs, drops and the one
// fight button whose meaning follows the run, the refusals of a full fight-soul bag, sweeps and
// charges with their rewards, the restart, the scene's camera and effects, and a fight started
// through the floor detail window as far as the battle launcher.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/NimblyTongTianRewardList.h"
#include "modes/challenge/tongtiandetailNimblyUIManager.h"
#include "platform/media/Camera.h"
#include "platform/widgets/WidgetLists.h"
#include "records/BattleStarts.h"
#include "records/EscortTower.h"
#include "ui/NimblyFightSoulHelper.h"
#include "ui/NimblyUI3DHelper.h"

namespace {

using V = plat::Value;
using Names = std::vector<std::string>;
// Slot order matters: the last test compares the start request's line-up with this list as a
// whole, so a reordered line-up or one without its fallen fifth general fails.
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4"};

// Tests reach the window's state in two ways: they shape the tower before it opens, or write to
// the cached record through Run() and then call Reopen. The bound labels and buttons are read only
// after that fresh opening, so a new case that edits Run() needs the Reopen too.
class TongTianWindow : public ChallengeTest {
 protected:
  std::string Text(const std::string& rel) const { return Label(Tower::kWindowName, rel); }
  bool Takes(const std::string& rel) const { return Clickable(Path(Tower::kWindowName, rel)); }
  // The window opened afresh over the cache as it stands.
  bool Reopen() { return ShowMain() && OpenTower(); }
  void TapTower(const std::string& rel) { Tap(Path(Tower::kWindowName, rel)); }
  // The count is signed because the label shows a shortfall as it is: Runs(-2, 1) gives
  // "[ff3917]-2[-][ffe5d2]/1[-]". The colour markup is the same for positive, zero and negative
  // counts.
  std::string Runs(int left, int of) const {
    return "[ff3917]" + std::to_string(left) + "[-][ffe5d2]/" + std::to_string(of) + "[-]";
  }
  // A missing label yields "(none)" instead of a null dereference, so a comparison fails with
  // readable text and an absent label is not mistaken for an empty one.
  static std::string TextOf(plat::SceneObject* o, size_t label) {
    auto* l = plat::ui::At<plat::ui::Label>(o, "labels", label);
    return l ? l->text() : std::string("(none)");
  }
  static bool Has(const Names& names, const std::string& n) { return std::find(names.begin(), names.end(), n) != names.end(); }
};

TEST_F(TongTianWindow, OpensOnTheCurrentFloorWithItsSceneCameraEffectsAndTheTabBar) {
  ShapeTower([](NimblyTongTianInitResp& t) { t.info->currentFloor = 4; });
  ASSERT_TRUE(Ready());
  // Comes after Ready and before the tower opens, so effects still playing from earlier windows
  // are halted before the tower's own begin.
  if (FXManager* fx = FXManager::instance()) fx->HaltAll();
  ASSERT_TRUE(OpenTower());
  Tower* w = Window<Tower>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->info, Cache().info) << "the window holds the cached record itself";
  EXPECT_EQ(w->currentItem, CachedFloor(4));
  EXPECT_EQ(Text("title"), "L(TongTianFloor_4)");
  EXPECT_EQ(Text("guard"), "Warden 4");
  EXPECT_FALSE(Shown(Path(Tower::kWindowName, "reward")));
  EXPECT_NE(WindowObject(Tower::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>(), nullptr);
  // Floor 4 glows from 1 to 5, beside the cloud and the tower.
  ASSERT_TRUE(StepUntil([] { return Has(EffectsStarted(), "fx_ui_ttt_glow5"); }, 300));
  // Taken only once glow5 has appeared, the highest glow expected for floor 4. The presence checks
  // and the absence of glow6, the first one beyond the range, then read the same list.
  const Names fx = EffectsStarted();
  for (const char* n : {"fx_ui_ttt_yun", "fx_ui_ttt", "fx_ui_ttt_glow1", "fx_ui_ttt_glow4"}) EXPECT_TRUE(Has(fx, n)) << n;
  EXPECT_FALSE(Has(fx, "fx_ui_ttt_glow6"));
  // Its own camera over the tower scene, gone with the window.
  plat::LiveRef<plat::SceneObject> cam = w->camObj;
  // Must be non-null here, or the null check after the window closes would also pass for a camera
  // that was never made.
  ASSERT_NE(cam.get(), nullptr);
  EXPECT_EQ(cam->name(), "TongTianCam");
  EXPECT_EQ(cam->GetComponent<plat::Camera>()->fieldOfView, 38.0f) << "1280 x 720 is wider than 1.5";
  EXPECT_NE(NimblyUI3DHelper::instance()->Root()->FindDeep("scene_ttt"), nullptr);
  ASSERT_TRUE(ShowMain());
  EXPECT_EQ(cam.get(), nullptr) << "the camera goes with the window";
}

TEST_F(TongTianWindow, TheFightButtonFollowsTheRunAndTheRunsLabelCountsDown) {
  ASSERT_TRUE(OpenTower());
  struct Case {
    const char* what;
    // Each row states only how it differs from the sample progress: a run under way, the tower not
    // passed, no run used today and an allowance of one.
    std::function<void(NimblyTongTianInfo&)> shape;
    std::string label;
    // A restart needs both a run under way and a run left, so of these rows only the untouched
    // sample allows it. A fight needs just one of the two.
    bool fight, restart;
    // The left figure is the allowance minus today's count: with an allowance of 1 and a count of
    // 3 it is 1 - 3 = -2, shown without clamping to zero.
    std::string runs;
  } const cases[] = {
      {"the sample run under way, a run left", [](NimblyTongTianInfo&) {}, "L(tiaozhan)", true, true, Runs(1, 1)},
      {"runs used up, no run", [](NimblyTongTianInfo& i) { i.todayCount = 1; i.isStarted = false; }, "L(tiaozhan)",
       false, false, Runs(0, 1)},
      {"runs used up, no run, the tower passed",
       [](NimblyTongTianInfo& i) { i.todayCount = 1; i.isStarted = false; i.passed = true; }, "L(passed)", false, false,
       Runs(0, 1)},
      {"runs used up, a run under way stays playable", [](NimblyTongTianInfo& i) { i.todayCount = 1; }, "L(tiaozhan)",
       true, false, Runs(0, 1)},
      {"passed, no run: a sweep", [](NimblyTongTianInfo& i) { i.isStarted = false; i.passed = true; }, "L(saodang)",
       true, false, Runs(1, 1)},
      {"a charge wins over a sweep",
       [](NimblyTongTianInfo& i) { i.isStarted = false; i.passed = true; i.canChongFeng = true; }, "L(chongfeng)", true,
       false, Runs(1, 1)},
      {"the allowance fell below the runs used", [](NimblyTongTianInfo& i) { i.todayCount = 3; i.isStarted = false; },
       "L(tiaozhan)", false, false, Runs(-2, 1)},
  };
  // A separate copy is needed because the rows edit the cached record in place.
  const auto sample = plat::proto::Clone(Run());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Restores the sample before the row's own edits. The fourth row depends on it: it expects a
    // run under way, which the two rows before it switched off.
    Cache().NimblyUpdateTongTianInfo(sample);
    c.shape(Run());
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(Text("Fight/label"), c.label);
    EXPECT_EQ(Takes("Fight"), c.fight);
    EXPECT_EQ(Takes("Reset"), c.restart);
    EXPECT_EQ(Text("leave"), c.runs);
  }
}

TEST_F(TongTianWindow, TheFloorsDropsAndAFloorTheListLacks) {
  // Supplies the suffix expected in drop1's name. Keys without an entry here come out as L(key),
  // which is why the other expectations have that form.
  formats["fightsoul"] = " soul";
  ShapeTower([](NimblyTongTianInitResp& t) {
    // Index 2 is floor 3, the sample run's current floor. Two drops leave the third display
    // without content, so hiding it is covered as well.
    t.floorItems[2]->dropItems = {"fightsoul_6_4", "fightsoul_2_3"};
    t.floorItems[2]->guarderNickName = "[ff0000]Boss[-]";
  });
  ASSERT_TRUE(OpenTower());
  // A name from outside the game shows as it was typed and opens no colour.
  EXPECT_EQ(Text("guard"), "[\u200Bff0000]Boss[\u200B-]");
  struct Drop {
    const char* path;
    bool shown;
    // The two names follow different rules: fightsoul_6_4 is shown under the key fightsoul_6_0,
    // while fightsoul_2_3 is named by its last number, 3, followed by the suffix.
    std::string name;
  } const drops[] = {
      {"drop0", true, "L(fightsoul_6_0)"},
      {"drop1", true, "L(fightsoulpinzhi_3) soul"},
      {"drop2", false, ""},
  };
  for (const Drop& d : drops) {
    SCOPED_TRACE(d.path);
    EXPECT_EQ(Shown(Path(Tower::kWindowName, d.path)), d.shown);
    if (!d.shown) continue;
    EXPECT_EQ(Text(std::string(d.path) + "/name"), d.name);
    // Every quality's name takes the one quality colour.
    plat::SceneObject* name = ui->Find(Path(Tower::kWindowName, std::string(d.path) + "/name"));
    auto* label = name ? name->GetComponent<plat::ui::Label>() : nullptr;
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->color, NimblyFightSoulHelper::kQuality);
  }
  // The run faces a floor the list does not hold: nothing of a guard, and no fight.
  Run().currentFloor = 99;
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(Text("title"), "");
  EXPECT_EQ(Text("guard"), "");
  for (const char* d : {"drop0", "drop1", "drop2"}) EXPECT_FALSE(Shown(Path(Tower::kWindowName, d))) << d;
  EXPECT_FALSE(Takes("Fight"));
  // The button no longer takes taps, so the handler is called directly to show that it refuses a
  // missing floor by itself.
  Window<Tower>()->OnFightNimblyClick(nullptr);
  // Lets anything the click might have started finish first; otherwise a detail window that opens
  // late would go unnoticed.
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), Tower::kWindowName) << "no detail window of a floor that is not there";
}

TEST_F(TongTianWindow, AFullFightSoulBagRefusesTheChargeTheSweepAndTheFight) {
  formats["huntsoulfull"] = "full at {0}";
  ASSERT_TRUE(OpenTower());
  const int32_t held = Holder()->NimblyNimblyFightSoulCount();
  // With nothing held, the limit set next would be 0 and these cases would look the same as the
  // one without a VIP row at the end.
  ASSERT_GT(held, 0);
  // The limit equals the number held, which is the boundary: the bag counts as full on reaching
  // the limit, not only on passing it.
  VipRow().vipFightSoulNum = held;
  struct Case {
    const char* what;
    std::function<void(NimblyTongTianInfo&)> shape;
  } const cases[] = {
      {"a charge", [](NimblyTongTianInfo& i) { i.isStarted = false; i.canChongFeng = true; }},
      {"a sweep", [](NimblyTongTianInfo& i) { i.isStarted = false; i.passed = true; }},
      {"a fight", [](NimblyTongTianInfo&) {}},
  };
  const auto sample = plat::proto::Clone(Run());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Cache().NimblyUpdateTongTianInfo(sample);
    c.shape(Run());
    ASSERT_TRUE(Reopen());
    // All rows expect the same text, so a toast left from the previous row would make this one
    // pass wrongly.
    ClearToast();
    TapTower("Fight");
    EXPECT_EQ(NextToast(), "full at " + std::to_string(held));
    EXPECT_EQ(Current(), Tower::kWindowName);
  }
  // Both counts are unsigned, so the sum is zero only if neither request went out.
  EXPECT_EQ(Sent("TongTianChongFeng") + Sent("TongTianSaoDang"), 0u);
  // Without a VIP row the bag holds nothing: the run under way is refused as well.
  Holder()->NimblySysInfo()->vipLevelInfos.clear();
  Cache().NimblyUpdateTongTianInfo(sample);
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(Text("leave"), Runs(0, 0));
  // The allowance is gone too, yet a run under way stays playable. The tap therefore gets through,
  // and the refusal comes from the bag's limit of 0.
  EXPECT_TRUE(Takes("Fight"));
  ClearToast();
  TapTower("Fight");
  EXPECT_EQ(NextToast(), "full at 0");
  EXPECT_EQ(Current(), Tower::kWindowName);
}

TEST_F(TongTianWindow, ASweepOrAChargeShowsItsRewardsAndARefusedOneChangesNothingOnScreen) {
  ShapeTower([](NimblyTongTianInitResp& t) {
    t.info->isStarted = false;
    t.info->canChongFeng = true;
  });
  ASSERT_TRUE(OpenTower());
  Tower* w = Window<Tower>();
  TapTower("Fight");
  ASSERT_TRUE(StepUntil([&] { return Shown(Path(Tower::kWindowName, "reward")); }, 600)) << "the charge's rewards";
  EXPECT_EQ(Sent("TongTianChongFeng"), 1u);
  // The run stood on another floor before the charge, so this title shows that the window was
  // bound again and not merely covered by the rewards.
  EXPECT_EQ(Text("title"), "L(TongTianFloor_5)") << "the floor bound again after the charge";
  EXPECT_FALSE(Run().canChongFeng);
  NimblyTongTianRewardList* list = w->rewardList.get();
  ASSERT_NE(list, nullptr);
  Names rows;
  // Only active cells count as rows, so a cell that is switched off does not disturb the
  // comparison, which also checks the order.
  for (plat::SceneObject* o : list->items)
    if (o->activeSelf()) rows.push_back(TextOf(o, 0) + " " + TextOf(o, 1));
  EXPECT_EQ(rows, (Names{"L(fightsoul_2_0) x2", "L(fightsoul_6_0) x1"}));
  TapTower("reward/window/Sure");
  EXPECT_FALSE(Shown(Path(Tower::kWindowName, "reward")));

  // The window offers a sweep the server refuses (a run is under way there): nothing changes on
  // screen, though the cache took the reply's progress.
  challenge.ShapeTower([](NimblyTongTianInitResp& t) { t.info->isStarted = true; });
  // Written to the cache alone, so client and server now disagree about the run, and the window
  // offers what the server will turn down.
  Run().isStarted = false;
  Run().passed = true;
  ASSERT_TRUE(Reopen());
  ASSERT_EQ(Text("Fight/label"), "L(saodang)");
  TapTower("Fight");
  // The request is counted when it is sent, so the wait also asks for a settled state before the
  // effects of the reply are judged.
  ASSERT_TRUE(StepUntil([&] { return Sent("TongTianSaoDang") == 1 && Settled(); }, 600));
  Step(10);
  EXPECT_FALSE(Shown(Path(Tower::kWindowName, "reward")));
  // Binding again would have changed this label, since the cached run is now under way and a sweep
  // is offered only without one.
  EXPECT_EQ(Text("Fight/label"), "L(saodang)");
  EXPECT_TRUE(Run().isStarted) << "the reply's progress is cached";
  EXPECT_EQ(LastSent<NimblyTongTianSaoDangReq>("TongTianSaoDang")->playerId, Holder()->NimblyPlayerInfo()->playerId);
}

TEST_F(TongTianWindow, TheRestartAsksThenBindsTheFloorAgainWhateverTheReply) {
  ASSERT_TRUE(OpenTower());
  struct Case {
    const char* what;
    bool serverStarted;  // the server restarts only a run under way
    std::string title;
    bool restartAfter;
  } const cases[] = {
      {"restarted: back on the first floor", true, "L(TongTianFloor_1)", false},
      {"refused: the reply's progress bound all the same", false, "L(TongTianFloor_3)", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    challenge.ShapeTower([&](NimblyTongTianInitResp& t) {
      t.info->isStarted = c.serverStarted;
      t.info->currentFloor = 3;
      t.info->todayCount = 0;
    });
    // The client's copy has a run under way and a run left in both rows, so the restart is offered
    // even where the server will refuse it.
    Run().isStarted = true;
    Run().currentFloor = 3;
    Run().todayCount = 0;
    ASSERT_TRUE(Reopen());
    ASSERT_TRUE(Takes("Reset"));
    // The count carries over from row to row, so each row compares with its own starting value.
    const size_t before = Sent("ResetTongTian");
    alerts.clear();
    TapTower("Reset");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "L(tip)");
    EXPECT_EQ(alerts[0].content, "L(tongtian_resethint)");
    // "cancel" sends nothing; "sure" restarts.
    ClickAlert(false);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Sent("ResetTongTian"), before);
    TapTower("Reset");
    ClickAlert(true);
    ASSERT_TRUE(StepUntil([&] { return Sent("ResetTongTian") == before + 1 && Settled(); }, 600));
    // A separate wait for the reply's progress to reach the cache; the title and the button are
    // meaningful only after that.
    ASSERT_TRUE(StepUntil([&] { return !Run().isStarted; }, 600));
    EXPECT_EQ(Text("title"), c.title);
    EXPECT_EQ(Takes("Reset"), c.restartAfter);
  }
}

TEST_F(TongTianWindow, AFightGoesThroughTheFloorDetailToTheLauncherWithTheTowersStartRequest) {
  // Has to precede the fight, because the arguments the launcher is opened with are read from
  // KeptWindow::opened below.
  Keep({"BattleTempNimblyUIManager"});
  ASSERT_TRUE(OpenTower());
  TapTower("Fight");
  ASSERT_TRUE(WaitFor(tongtiandetailNimblyUIManager::kWindowName));
  // The detail window's challenge: the saved line-up as it stands, the fallen fifth general too.
  Tap(Path(tongtiandetailNimblyUIManager::kWindowName, "TiaoZhan"));
  ASSERT_TRUE(WaitFor("ui_win_BattleTemp"));
  // This refers into the record that is cleared further down, so every use of pars must stay above
  // that clear.
  const plat::ValueArray& pars = KeptWindow::opened["ui_win_BattleTemp"];
  // Stops the test on a short list before the fixed indexes up to 6 are read.
  ASSERT_EQ(pars.size(), 7u);
  auto req = pars[0].As<NimblyTongTianBattleReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->wuJiangs, kTeam);
  EXPECT_EQ(req->wiseSkillIds, Names{"wiseskill_1"});
  EXPECT_EQ(req->bossID, "therion_qinglong");
  EXPECT_EQ(pars[1].AsText(), "guard_3");
  EXPECT_EQ(pars[2].AsText(), "Warden 3");
  EXPECT_EQ(pars[3].AsText(), "ui_head_npc54");
  EXPECT_TRUE(pars[4].IsNull());
  EXPECT_TRUE(pars[5].IsNull());
  EXPECT_TRUE(pars[6].AsBool());
  EXPECT_EQ(WindowObject(Tower::kWindowName), nullptr) << "the launcher took the tower window's place";

  // A line-up of empty names starts nothing.
  ASSERT_TRUE(Reopen());
  KeptWindow::opened.clear();
  formats["chooseformationwujiang"] = "choose";
  ClearToast();
  // The arguments have the shape of the detail window's fight callback: names, back level, wise
  // skills. The name list has two entries, so checking its length alone would not refuse it.
  Window<Tower>()->NimblyDoFormationFight({V(plat::ValueArray{V(""), V("")}), V(int32_t{1}), V(plat::ValueArray{})});
  EXPECT_EQ(NextToast(), "choose");
  // Gives a launcher that opens with a delay time to show up before its absence is checked.
  Step(30);
  EXPECT_TRUE(KeptWindow::opened.empty());
  EXPECT_EQ(Current(), Tower::kWindowName);
}

}  // namespace
