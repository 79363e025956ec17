// The endless attack's window as a player meets it from the challenge tabs, over the state that
// the sample server keeps and the main sync carries: the map of chapter nodes (placed by the
// table, reached or locked, the current one's effect while it is in view), the scroll to the
// current chapter, the runs and the one fight button whose meaning follows the run, sweeps and
// charges leading to their result popup, the restart, the chapter taps, and a fight started
// through the formation window as far as the battle launcher.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ChallengeFixture.h"
#include "battle/windows/NimblyBattleLoading.h"
#include "modes/challenge/NimblyAlwaysAttackDaGuanPropItem.h"
#include "modes/challenge/NimblyHuoDongBottomView.h"
#include "modes/challenge/alwaysAttackformationNimblyUIManager.h"
#include "modes/challenge/alwaysattackdaguandetailNimblyUIManager.h"
#include "modes/challenge/alwaysattacksaodangNimblyUIManager.h"
#include "platform/widgets/ScrollView.h"
#include "records/BattleStarts.h"
#include "records/ChallengeRequests.h"
#include "ui/UI3DFX.h"

namespace {

namespace fs = std::filesystem;
using V = plat::Value;
using Names = std::vector<std::string>;
using Node = NimblyAlwaysAttackDaGuanPropItem;
using Detail = alwaysattackdaguandetailNimblyUIManager;
using Formation = alwaysAttackformationNimblyUIManager;
using SaoDang = alwaysattacksaodangNimblyUIManager;
const Names kTeam{"wujiang_sample_0", "wujiang_sample_1", "wujiang_sample_2", "wujiang_sample_3", "wujiang_sample_4"};
// The sample table's node places, chapter by chapter.
const float kX[] = {-600, -440, -280, -120, 40};

class AlwaysAttackWindow : public ChallengeTest {
 protected:
  Endless* W() const { return Window<Endless>(); }
  std::string Text(const std::string& rel) const { return Label(Endless::kWindowName, rel); }
  bool Takes(const std::string& rel) const { return Clickable(Path(Endless::kWindowName, rel)); }
  void TapEndless(const std::string& rel) { Tap(Path(Endless::kWindowName, rel)); }
  // The window opened afresh over the cache as it stands.
  bool Reopen() { return ShowMain() && OpenEndless(); }
  static std::string Runs(int left, int of) {
    return "[ff3917]" + std::to_string(left) + "[-][ffe5d2]/" + std::to_string(of) + "[-]";
  }
  Node* NodeAt(size_t i) const {
    Endless* w = W();
    return w && i < w->items.size() ? w->items[i].get() : nullptr;
  }
  // Whether the node's own collider takes taps (the clones share one name, so no path tells them apart).
  static bool TakesTaps(const Node* n) {
    auto* box = n ? n->sceneObject()->GetComponent<plat::BoxCollider>() : nullptr;
    return box && box->enabled();
  }
  static bool Playing(const Node* n) {
    const UI3DFX* f = n ? n->fx.get() : nullptr;
    return f && (f->IsPlaying() || f->isPlayed);
  }
  // How far the map stands scrolled from its start (the content moves left by that much).
  float Scrolled() const {
    plat::ui::ScrollView* sv = W()->scrollView.get();
    const float now = sv->sceneObject()->localPosition().x;
    sv->ResetPosition();
    const float start = sv->sceneObject()->localPosition().x;
    sv->MoveRelative({now - start, 0, 0});
    return start - now;
  }
  // The sample run reset on both sides to a run under way on chapter `chapter`.
  void RunUnderWay(int32_t chapter) {
    ShapeAlwaysAttack([chapter](sample::AlwaysAttackState& s) {
      s.info->status = 1;
      s.info->currentDaGuan = chapter;
    });
  }
};

TEST_F(AlwaysAttackWindow, OpensOnTheMapWithReachedAndLockedChaptersAndTheTabBar) {
  ASSERT_TRUE(OpenEndless());
  Endless* w = W();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->initResp->alwaysAttackInfo, EndlessCache().alwaysAttackInfo) << "the window holds the cached record";
  EXPECT_NE(WindowObject(Endless::kWindowName)->GetComponentInChildren<NimblyHuoDongBottomView>(), nullptr);
  EXPECT_EQ(Text("leave"), Runs(2, 3)) << "VIP 3 allows three runs; one is used";
  ASSERT_EQ(w->items.size(), 5u) << "a node per sample chapter";
  // The sample run stands on chapter 2: chapters 0 to 2 are reached.
  ASSERT_TRUE(StepUntil([&] { return NodeAt(4)->icon->spriteName() == "ui_hdlt_lilian_d"; }, 300));
  const char* titles[] = {"The Yellow Turbans", "Hulao Pass", "Xuzhou", "Guandu", "Red Cliffs"};
  for (size_t i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    const Node* n = NodeAt(i);
    const bool reached = i <= 2;
    EXPECT_EQ(n->sceneObject()->localPosition().x, kX[i]);
    EXPECT_EQ(n->sceneObject()->localPosition().y, i % 2 == 0 ? -60 : 60);
    EXPECT_EQ(n->title->text(), titles[i]);
    EXPECT_EQ(n->titleObj->activeSelf(), reached);
    EXPECT_EQ(n->icon->spriteName(), reached ? "ui_hdlt_lilian" + std::to_string(i + 1) : "ui_hdlt_lilian_d");
    EXPECT_EQ(TakesTaps(n), reached);
  }
  ASSERT_TRUE(StepUntil([&] { return Playing(NodeAt(2)); }, 300)) << "the current chapter's effect";
  for (size_t i : {0u, 1u, 3u}) EXPECT_FALSE(Playing(NodeAt(i))) << i;
}

TEST_F(AlwaysAttackWindow, TheMapScrollsToTheCurrentChapterWithinItsBounds) {
  ASSERT_TRUE(OpenEndless());
  struct Case {
    const char* what;
    int32_t current;
    float scrolled;
  } const cases[] = {
      {"the first chapter: its node left of the turn, no scroll", 0, 0},
      {"the second chapter", 1, -440 + 580},
      {"the third chapter", 2, -280 + 580},
      {"the fourth chapter: at most 321", 3, 321},
      {"a run past the chapter list: its last node, no node beyond bound", 9, 321},
      {"a chapter below the first: the start", -1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndlessRun().currentDaGuan = c.current;
    ASSERT_TRUE(Reopen());
    EXPECT_FLOAT_EQ(W()->NimblyScrollToCurrent(), c.scrolled);
    EXPECT_NEAR(Scrolled(), c.scrolled, 0.01f);
    EXPECT_EQ(W()->items.size(), 5u);
  }
}

TEST_F(AlwaysAttackWindow, TheCurrentChaptersEffectFollowsTheMapAsItIsDragged) {
  ShapeAlwaysAttack([](sample::AlwaysAttackState& s) { s.info->currentDaGuan = 0; });
  ASSERT_TRUE(OpenEndless());
  ASSERT_TRUE(StepUntil([&] { return Playing(NodeAt(0)); }, 300));
  // Far to the left the first chapter leaves the map's clipped area: its effect stops.
  ASSERT_TRUE(ui->Drag(Path(Endless::kWindowName, "map/Grid/page"), {-700, 0}, 10, false));
  ASSERT_TRUE(StepUntil([&] { return !Playing(NodeAt(0)); }, 300));
  ASSERT_TRUE(ui->Drag(Path(Endless::kWindowName, "map/Grid/page"), {700, 0}, 10, false));
  EXPECT_TRUE(StepUntil([&] { return Playing(NodeAt(0)); }, 300)) << "back in view, it plays again";
}

TEST_F(AlwaysAttackWindow, TheFightButtonFollowsTheRunAndTheRunsLabelCountsDown) {
  ASSERT_TRUE(OpenEndless());
  struct Case {
    const char* what;
    std::function<void(NimblyAlwaysAttackInfo&)> shape;
    std::string label;
    bool fight, restart;
    std::string runs;
  } const cases[] = {
      {"the sample: not passed, a charge left", [](NimblyAlwaysAttackInfo&) {}, "L(chongfeng)", true, false, Runs(2, 3)},
      {"passed, no run: a sweep whatever the charges", [](NimblyAlwaysAttackInfo& i) { i.passed = true; },
       "L(saodang)", true, false, Runs(2, 3)},
      {"no charge left: a fight", [](NimblyAlwaysAttackInfo& i) { i.chongFengCount = 0; }, "L(tiaozhan)", true, false,
       Runs(2, 3)},
      {"a run under way: a fight and a restart", [](NimblyAlwaysAttackInfo& i) { i.status = 1; }, "L(tiaozhan)", true,
       true, Runs(2, 3)},
      {"no run left, a run under way: it goes on, no restart",
       [](NimblyAlwaysAttackInfo& i) {
         i.status = 1;
         i.todayCount = 3;
       },
       "L(tiaozhan)", true, false, Runs(0, 3)},
      {"no run left, no run: nothing", [](NimblyAlwaysAttackInfo& i) { i.todayCount = 3; }, "L(tiaozhan)", false, false,
       Runs(0, 3)},
      {"no run left, the run finished: passed",
       [](NimblyAlwaysAttackInfo& i) {
         i.status = 2;
         i.todayCount = 3;
       },
       "L(passed)", false, false, Runs(0, 3)},
      {"the run finished with runs left: a restart",
       [](NimblyAlwaysAttackInfo& i) { i.status = 2; }, "L(passed)", false, true, Runs(2, 3)},
  };
  const auto sample = plat::proto::Clone(EndlessRun());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EndlessRun().CopyFrom(*sample);
    c.shape(EndlessRun());
    ASSERT_TRUE(Reopen());
    EXPECT_EQ(Text("Fight/label"), c.label);
    EXPECT_EQ(Takes("Fight"), c.fight);
    EXPECT_EQ(Takes("Restart"), c.restart);
    EXPECT_EQ(Text("leave"), c.runs);
  }
  // Without a VIP row there is no run to use: nothing to start, and a tap does nothing.
  EndlessRun().CopyFrom(*sample);
  Holder()->NimblySysInfo()->vipLevelInfos.clear();
  ASSERT_TRUE(Reopen());
  EXPECT_EQ(Text("leave"), Runs(-1, 0));
  EXPECT_FALSE(Takes("Fight"));
  W()->OnFightNimblyClick(nullptr);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), Endless::kWindowName);
  EXPECT_EQ(Sent("AlwaysAttackChongFeng") + Sent("AlwaysAttackSaoDang"), 0u);
}

TEST_F(AlwaysAttackWindow, AChargeOrASweepOpensItsResultAndARefusedOneChangesNothingOnScreen) {
  struct Case {
    const char* what;
    bool passed;
    const char* command;
  } const cases[] = {
      {"a charge", false, "AlwaysAttackChongFeng"},
      {"a sweep", true, "AlwaysAttackSaoDang"},
  };
  ASSERT_TRUE(Ready());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ShapeAlwaysAttack([&](sample::AlwaysAttackState& s) {
      s.info->status = 0;
      s.info->passed = c.passed;
      s.info->todayCount = 1;
      s.info->chongFengCount = 1;
    });
    ASSERT_TRUE(Reopen());
    const Names owned = Holder()->GetAllWuJiangNames();
    TapEndless("Fight");
    ASSERT_TRUE(WaitFor(SaoDang::kWindowName)) << "current " << Current();
    EXPECT_EQ(Sent(c.command), 1u);
    SaoDang* popup = Window<SaoDang>();
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(popup->resp, nullptr);
    EXPECT_TRUE(popup->resp->success);
    EXPECT_EQ(popup->allWuJiangNames, owned) << "the generals owned before the request";
    EXPECT_EQ(Text("leave"), Runs(1, 3)) << "the window behind refilled: one more run used";
  }

  // The window offers a charge the server refuses (a run is under way there): nothing changes on
  // screen, though the cache took the reply's progress.
  ShapeAlwaysAttack([](sample::AlwaysAttackState& s) {
    s.info->passed = false;
    s.info->chongFengCount = 1;
    s.info->status = 1;
  });
  EndlessRun().status = 0;
  ASSERT_TRUE(Reopen());
  ASSERT_EQ(Text("Fight/label"), "L(chongfeng)");
  const size_t before = Sent("AlwaysAttackChongFeng");
  TapEndless("Fight");
  ASSERT_TRUE(StepUntil([&] { return Sent("AlwaysAttackChongFeng") == before + 1 && Settled(); }, 600));
  ASSERT_TRUE(StepUntil([&] { return EndlessRun().status == 1; }, 600)) << "the reply's progress is cached";
  EXPECT_EQ(Current(), Endless::kWindowName);
  EXPECT_EQ(Text("Fight/label"), "L(chongfeng)") << "not refilled";
}

TEST_F(AlwaysAttackWindow, TheRestartAsksThenRefillsOnlyOnSuccess) {
  struct Case {
    const char* what;
    int32_t serverStatus;  // the server restarts a run under way or finished
    std::string label;
  } const cases[] = {
      {"restarted: no run under way, a charge offered", 1, "L(chongfeng)"},
      {"refused: the window keeps what it shows", 0, "L(tiaozhan)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ASSERT_TRUE(Ready());
    ShapeAlwaysAttack([&](sample::AlwaysAttackState& s) {
      s.info->status = c.serverStatus;
      s.info->todayCount = 1;
    });
    EndlessRun().status = 1;
    ASSERT_TRUE(Reopen());
    ASSERT_TRUE(Takes("Restart"));
    ASSERT_EQ(Text("Fight/label"), "L(tiaozhan)");
    const size_t sent = Sent("AlwaysAttackRestart");
    alerts.clear();
    TapEndless("Restart");
    ASSERT_EQ(alerts.size(), 1u);
    EXPECT_EQ(alerts[0].title, "L(tip)");
    EXPECT_EQ(alerts[0].content, "L(alwaysAttackRestart)");
    EXPECT_EQ(alerts[0].cancel, "L(cancel)");
    EXPECT_EQ(alerts[0].sure, "L(sure)");
    // "cancel" sends nothing; "sure" restarts.
    ClickAlert(false);
    ASSERT_TRUE(Idle());
    EXPECT_EQ(Sent("AlwaysAttackRestart"), sent);
    TapEndless("Restart");
    ClickAlert(true);
    ASSERT_TRUE(StepUntil([&] { return Sent("AlwaysAttackRestart") == sent + 1 && Settled(); }, 600));
    ASSERT_TRUE(StepUntil([&] { return EndlessCache().bloodWuJiangs.empty(); }, 600)) << "the carried state cleared";
    EXPECT_EQ(Text("Fight/label"), c.label);
  }
}

TEST_F(AlwaysAttackWindow, AChapterTapOpensItsDetailOnlyWhenReached) {
  ASSERT_TRUE(OpenEndless());
  // A locked chapter takes no tap, and its detail is refused however it is asked for.
  Node* locked = NodeAt(3);
  ASSERT_FALSE(TakesTaps(locked));
  W()->NimblyOnDaGuanDetail(locked->data);
  ASSERT_TRUE(Idle());
  EXPECT_EQ(Current(), Endless::kWindowName);
  struct Case {
    const char* what;
    size_t node;
    bool canFight;
  } const cases[] = {
      {"an earlier chapter: no fight there", 1, false},
      {"the current chapter while a charge is possible: a fight", 2, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TapObject(NodeAt(c.node)->sceneObject());
    ASSERT_TRUE(WaitFor(Detail::kWindowName));
    Detail* d = Window<Detail>();
    EXPECT_EQ(d->daguan, EndlessCache().daGuans[c.node]);
    EXPECT_EQ(d->canFight, c.canFight);
    EXPECT_EQ(d->total, 5);
    EXPECT_EQ(Clickable(Path(Detail::kWindowName, "TiaoZhan")), c.canFight);
    if (c.canFight) {
      // The detail leads to the formation window, never to a charge.
      Tap(Path(Detail::kWindowName, "TiaoZhan"));
      ASSERT_TRUE(WaitFor(Formation::kWindowName));
      EXPECT_EQ(Window<Formation>()->backLevel, 2);
      EXPECT_EQ(Sent("AlwaysAttackChongFeng"), 0u);
      Ctrl()->ReturnBack(Ctrl()->CurrentWindowObject(), nullptr);
      ASSERT_TRUE(WaitFor(Detail::kWindowName));
    }
    Tap(Path(Detail::kWindowName, "CloseBtn"));
    ASSERT_TRUE(WaitFor(Endless::kWindowName));
  }
}

TEST_F(AlwaysAttackWindow, AFightGoesThroughTheFormationWindowToTheLauncher) {
  Keep({"BattleTempNimblyUIManager"});
  RunUnderWay(2);
  ASSERT_TRUE(OpenEndless());
  TapEndless("Fight");
  ASSERT_TRUE(WaitFor(Formation::kWindowName));
  EXPECT_EQ(Window<Formation>()->backLevel, 1);
  Tap(Path(Formation::kWindowName, "FightBtn"));
  ASSERT_TRUE(WaitFor("ui_win_BattleTemp"));
  const plat::ValueArray& pars = KeptWindow::opened["ui_win_BattleTemp"];
  ASSERT_EQ(pars.size(), 2u);
  auto req = pars[0].As<NimblyAlwaysAttackBattleReq>();
  ASSERT_NE(req, nullptr);
  EXPECT_EQ(req->wuJiangs, kTeam) << "the run's line-up, every general carrying a state";
  EXPECT_EQ(req->bossID, "therion_qinglong") << "the main formation's boss";
  EXPECT_TRUE(pars[1].AsBool());
  EXPECT_EQ(WindowObject(Endless::kWindowName), nullptr) << "the launcher took the window's place";
  EXPECT_EQ(WindowObject(Formation::kWindowName), nullptr);
  // The kept launcher never hides the loading screen the fight raised.
  NimblyBattleLoading::instance()->NimblyHide();

  // From the chapter detail the fight goes back past the detail and the formation window.
  KeptWindow::opened.clear();
  ASSERT_TRUE(Reopen());
  TapObject(NodeAt(2)->sceneObject());
  ASSERT_TRUE(WaitFor(Detail::kWindowName));
  Tap(Path(Detail::kWindowName, "TiaoZhan"));
  ASSERT_TRUE(WaitFor(Formation::kWindowName));
  Tap(Path(Formation::kWindowName, "FightBtn"));
  ASSERT_TRUE(WaitFor("ui_win_BattleTemp"));
  for (const char* w : {Detail::kWindowName, Formation::kWindowName, Endless::kWindowName})
    EXPECT_EQ(WindowObject(w), nullptr) << w;
}

TEST_F(AlwaysAttackWindow, TheStoreAndTheRules) {
  Keep({"storeNimblyUIManager"});
  ASSERT_TRUE(OpenEndless());
  TapEndless("Ruler");
  ASSERT_TRUE(StepUntil([&] { return W()->ruleObj.get() && W()->ruleObj->activeSelf(); }, 300));
  EXPECT_EQ(W()->ruleObj->name(), "ui_win_rule");
  W()->OnRulerCloseBtnNimblyClick(nullptr);
  EXPECT_FALSE(W()->ruleObj->activeSelf());
  TapEndless("buttons/store");
  ASSERT_TRUE(WaitFor("ui_win_store"));
  const plat::ValueArray& pars = KeptWindow::opened["ui_win_store"];
  ASSERT_EQ(pars.size(), 1u);
  EXPECT_EQ(pars[0].AsText(), "gcbz");
  EXPECT_EQ(WindowObject(Endless::kWindowName), nullptr) << "the store took the window's place";
}

TEST_F(AlwaysAttackWindow, ARefillWithFewerChaptersKeepsTheSurplusNodesAsTheyWere) {
  ASSERT_TRUE(OpenEndless());
  Node* last = NodeAt(4);
  const auto boundBefore = last->data;
  // The server's list shrinks to two chapters, out of id order.
  auto& chapters = EndlessCache().daGuans;
  chapters = {chapters[1], chapters[0]};
  W()->NimblyAfterReloadValue();
  ASSERT_EQ(W()->items.size(), 5u) << "nodes are never removed";
  EXPECT_EQ(NodeAt(0)->data->id, 1);
  EXPECT_EQ(NodeAt(0)->sceneObject()->localPosition().x, kX[1]) << "placed by its own row";
  EXPECT_EQ(NodeAt(1)->data->id, 0);
  EXPECT_EQ(last->data, boundBefore) << "kept as bound before";
  EXPECT_EQ(last->title->text(), "Red Cliffs");
  // An empty list binds nothing and scrolls nowhere.
  chapters.clear();
  W()->NimblyAfterReloadValue();
  EXPECT_EQ(W()->NimblyScrollToCurrent(), 0);
  EXPECT_EQ(W()->items.size(), 5u);
}

TEST_F(AlwaysAttackWindow, ChaptersTheTableLacksOrPlacesBadlyStandAtTheOrigin) {
  // The table of a changed content: chapter 0's cells are no numbers, chapter 1 has no row.
  InstallChangedContent([](const fs::path& ui) {
    const fs::path table = ui.parent_path().parent_path().parent_path().parent_path() / "tables" / "alwaysAttack.json";
    std::ofstream(table) << R"({"columns": ["key", "id", "title", "desp", "icon", "disbleicon", "x", "y"], "rows": [
      ["AlwaysAttack_0", "0", "First", "", "ui_hdlt_lilian1", "ui_hdlt_lilian_d", "left", ""],
      ["AlwaysAttack_2", "2", "Third", "", "ui_hdlt_lilian3", "ui_hdlt_lilian_d", "-280", "-60"]]})";
  });
  ShapeAlwaysAttack([](sample::AlwaysAttackState& s) { s.daGuans.resize(3); });
  ASSERT_TRUE(OpenEndless());
  ASSERT_EQ(W()->items.size(), 3u);
  for (size_t i : {0u, 1u}) {
    EXPECT_EQ(NodeAt(i)->sceneObject()->localPosition().x, 0) << i;
    EXPECT_EQ(NodeAt(i)->sceneObject()->localPosition().y, 0) << i;
  }
  EXPECT_EQ(NodeAt(1)->title->text(), "");
  EXPECT_EQ(NodeAt(2)->sceneObject()->localPosition().x, -280);
  EXPECT_FLOAT_EQ(W()->NimblyScrollToCurrent(), 300);
}

}  // namespace
