// The general detail window on the window stack over the packed sample content ("ui_win_wujiangdetail"
// and its general rows), against the sample server's player: opening with and without a name, the
// list and swipes, the arrows, the values, the locked page's message, the fight roll-up, the
// breakdown and the hint dots written into the window, and a failed opening.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ConquestContent.h"
#include "SwornContent.h"
#include "TavernContent.h"
#include "BaGuaContent.h"
#include "BaZhenTuContent.h"
#include "GiftClaimContent.h"
#include "HorseTalentContent.h"
#include "GeneralToolsContent.h"
#include "GeneralsFixture.h"
#include "OverlayServer.h"
#include "UiFixture.h"
#include "core/CampaignDelegate.h"
#include "core/Format.h"
#include "core/SysDelegate.h"
#include "generals/AttributeBreakdown.h"
#include "generals/GeneralListViews.h"
#include "generals/GeneralsWiring.h"
#include "generals/WuJiangFight.h"
#include "generals/wujiangdetailNimblyUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/media/Camera.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "records/BossForgeWiseRequests.h"
#include "records/GeneralRequests.h"
#include "records/Generals.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"
#include "ui/FingerMove.h"
#include "ui/NimblyFloatView.h"
#include "ui/NimblyStarHelper.h"
#include "support/EngineFixture.h"

namespace {

using Detail = wujiangdetailNimblyUIManager;
constexpr const char* kWin = wujiangdetailNimblyUIManager::kWindow;

// Fixture for the tests below, which call Enter to start the server and put ui_win_a on the stack,
// then Open to show the window over it. Close, and a failed opening, are recognised by ui_win_a
// being current again, so Enter has to come first. The helpers build object paths from "root/" and
// the window name.
class WuJiangDetailWindowTest : public UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    // This state is static and outlives a test, so it is cleared here and again in TearDown.
    NimblyStarHelper::state() = NimblyStarHelper::State();
    generals::RegisterWuJiangDetailWindow();
    RegisterGeneralListViews();
    UIController::BindWidgetEvents();
    ServeSampleTables();
    // An ASSERT inside a called function leaves that function alone, not its caller, so the
    // failure has to be checked here to stop the set-up.
    ASSERT_FALSE(HasFatalFailure());
    // Captions come back as their key in "L(...)", so expectations don't depend on translated
    // text. One key gets a real pattern with {0}, so that a test can see the stage title being
    // filled in.
    SysDelegate::getLocalStr = [](const std::string& key) {
      if (key == "starupUnlockLevelId") return std::string("star-up after {0}");
      return "L(" + key + ")";
    };
    SysDelegate::showAlertView = [this](const std::string& t, const std::string& c, const std::string&, SysDelegate::Action,
                                        const std::string&, SysDelegate::Action, bool, bool, bool,
                                        SysDelegate::Action) { alerts.push_back(t + "/" + c); };
    // Stage titles are built from the id, so id 1 reads "stage 1".
    CampaignDelegate::levelTitle = [](int32_t id) { return "stage " + std::to_string(id); };
  }
  // The sample player (eight generals owned) in the game, with the window stack on the main window.
  void Enter() {
    server.Start();
    ASSERT_FALSE(HasFatalFailure());
    // The content is registered before EnterGame, so the handlers are in place when the player
    // enters the game.
    sample::ConquestContent::Register(server.game());
    sample::SwornContent::Register(server.game());
    sample::TavernContent::Register(server.game());
    sample::BaGuaContent::Register(server.game());
    sample::BaZhenTuContent::Register(server.game());
    sample::GiftClaimContent::Register(server.game());
    sample::HorseTalentContent::Register(server.game());
    sample::GeneralToolsContent::Register(server.game());
    // The answer is fixed to one weapon, in state 3 and belonging to wujiang_sample_1. The hint
    // test later changes the window's copy of this response, not this handler.
    server.game().Replace("exclusiveWeapons", [](const sample::GameServer::Command&) {
      ExclusiveWeaponsAttributeResp r;
      auto w = std::make_shared<ExclusiveWeapon>();
      w->wuJiangName = "wujiang_sample_1";
      w->weaponState = 3;
      r.exclusiveWeapons.push_back(w);
      return sample::GameServer::Answer::Ok(r);
    });
    server.EnterGame();
    ASSERT_FALSE(HasFatalFailure());
    // The holder is dereferenced here, so this follows EnterGame and the check that it succeeded.
    generals::BindHolder(*server.holder);
    StartController("ui_win_a");
    ASSERT_FALSE(HasFatalFailure());
    // The float view's asset is loaded first, stepping frames until the callback sets the flag,
    // because the view is created from the cache below.
    bool cached = false;
    cache->CacheAssets(true, "first", nullptr, [&] { cached = true; }, {NimblyFloatView::kAssetName});
    ASSERT_TRUE(engine().driver().RunUntil([&] { return cached; }, 100));
    // The static instance is dropped before a new view is made, so that messages land in the view
    // that Toast() reads and not in one from an earlier test.
    NimblyFloatView::ResetInstance();
    toast = cache->CreateObject(NimblyFloatView::kAssetName, true, ctrl->UIRoot())->AddComponent<NimblyFloatView>();
  }
  void TearDown() override {
    CampaignDelegate::Reset();
    server.Stop();
    ResTableContainer::UnloadAll();
    NimblyStarHelper::state() = NimblyStarHelper::State();
    UiTest::TearDown();
    // Undoes the type registration made in SetUp, after the base class has torn down the UI.
    plat::TypeRegistry::Instance().Unregister("wujiangdetailNimblyUIManager");
  }
  // Runs frames until the predicate holds and gives false when maxFrames runs out, so callers
  // assert the result. The fixture's own Step is passed in as the way to advance a frame.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    return OverlayServer::SettledStepUntil(pred, maxFrames, [this] { Step(); });
  }
  // Opens the window (with a name or without) and waits until it is current and its list is drawn.
  Detail* Open(std::optional<std::string> name) {
    // Without a name the arguments stay empty, which is not the same as passing an empty name.
    UIManager::Pars pars;
    if (name) pars = plat::ValueArray{plat::Value(*name)};
    ctrl->ShowWindow(nullptr, kWin, pars, false, nullptr);
    // Being current is not enough: the stack must also have finished showing the window. Failures
    // are added by hand here because ASSERT macros can't be used in a function that returns a
    // value.
    if (!StepUntil([&] { return ctrl->currentWindow == kWin && !ctrl->isShowingWindow; })) {
      ADD_FAILURE() << "the window is not current: " << ctrl->currentWindow;
      return nullptr;
    }
    auto* w = Window(kWin)->GetComponent<Detail>();
    // The rows are awaited separately, since the window can be current before its list is filled.
    // On a timeout the message tells which of the responses arrived, with 99 standing for no
    // general list at all.
    if (!w || !StepUntil([&] { return w->wuJiangList && !w->wuJiangList->NimblyItems().empty(); })) {
      ADD_FAILURE() << "the list shows no rows: " << (w ? "window class" : "no window class") << " added " << (w && w->addAttribute) << " weapons "
                    << (w && w->exclusiveWeaponsResp) << " generals " << (w && w->initResp ? w->initResp->wujiangs.size() : 99)
                    << " sent " << server.Sent("WuJiangDetailAddAttribute") << "/" << server.Sent("exclusiveWeapons") << "\n"
                    << testing::PrintToString(log().texts());
      return nullptr;
    }
    return w;
  }
  std::string Text(const std::string& path) { return ui->LabelText(std::string("root/") + kWin + "/" + path); }
  // Looks at the whole hierarchy, so an active object under a hidden parent counts as not shown. A
  // path that finds nothing also gives false.
  bool Shown(const std::string& path) {
    plat::SceneObject* o = ui->Find(std::string("root/") + kWin + "/" + path);
    return o && o->activeInHierarchy();
  }
  std::string Toast() { return toast->content ? toast->content->text() : std::string(); }
  static std::string ShownName(Detail* w) { return w->Current() ? w->Current()->name : std::string(); }
  // The close button's click through the window stack's routing.
  bool Close() {
    // The handler name is passed straight to the controller, so no screen position or hit test is
    // involved.
    ctrl->OnClick(ui->Find(std::string("root/") + kWin + "/CloseBtn"), "OnCloseBtnNimblyClick");
    return StepUntil([&] { return ctrl->currentWindow == "ui_win_a" && !ctrl->isShowingWindow; });
  }


  OverlayServer server;
  NimblyFloatView* toast = nullptr;
  std::vector<std::string> alerts;
};

TEST_F(WuJiangDetailWindowTest, OpensOnTheFormationsFirstGeneralOrTheNamedOneWithTheListOnIt) {
  Enter();
  int camerasClosed = 0;
  SysDelegate::closeBattleCam = [&] { ++camerasClosed; };
  Detail* w = Open(std::nullopt);
  ASSERT_NE(w, nullptr);
  // A lower bound, because the number of activations during one opening is not what is tested.
  EXPECT_GE(camerasClosed, 1) << "activating the window switches the battle camera off";
  const std::string first = server.holder->BattleFormation()->wuJiangs.at(0);
  EXPECT_EQ(ShownName(w), first);
  EXPECT_EQ(w->initResp->wujiangs.size(), 8u);
  EXPECT_EQ(w->initResp->wujiangs[w->checkIndex]->name, first);
  EXPECT_EQ(w->wuJiangList->NimblyCheckedValue()->name, first);
  EXPECT_EQ(w->pageIndex, 1);
  ASSERT_TRUE(w->addAttribute && w->addAttribute->prestigeInfo);
  ASSERT_TRUE(w->exclusiveWeaponsResp);
  // Index 7 is the eighth general, beyond the five visible rows while the list stands at its
  // start.
  EXPECT_FALSE(w->wuJiangList->NimblyIsVisible(w->initResp->wujiangs[7])) << "the list shows five rows";
  ASSERT_TRUE(Close());

  // The last of the list, below the rows the list shows at first: the list starts at it.
  const std::string last = server.holder->NimblyGetAllWuJiangs().back()->name;
  // The pointer is fetched anew after the reopening; the one from the first opening is not used
  // again.
  w = Open(last);
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(ShownName(w), last);
  EXPECT_EQ(w->checkIndex, 7);
  EXPECT_TRUE(w->wuJiangList->NimblyIsVisible(w->initResp->wujiangs[7]));
  // The window's own camera.
  plat::SceneObject* cam = w->cfwCam.get();
  ASSERT_NE(cam, nullptr);
  auto* c = cam->GetComponent<plat::Camera>();
  ASSERT_NE(c, nullptr);
  EXPECT_FLOAT_EQ(c->depth, 2);
  EXPECT_FLOAT_EQ(c->fieldOfView, 30);
  EXPECT_FLOAT_EQ(c->nearClipPlane, 0.01f);
  EXPECT_FLOAT_EQ(c->farClipPlane, 300);
  EXPECT_EQ(cam->localPosition(), (plat::Vec3{-1, 1.9f, 6.23f}));
  const plat::Vec3 euler = cam->localEulerAngles();
  EXPECT_NEAR(euler.x, 7, 1e-4);
  EXPECT_NEAR(euler.y, 165.5f, 1e-4);
  EXPECT_NEAR(euler.z, 0, 1e-4);
}

TEST_F(WuJiangDetailWindowTest, SwipesStepThroughTheListAndStopAtItsEnds) {
  Enter();
  Detail* w = Open(std::nullopt);
  ASSERT_NE(w, nullptr);
  // This copies the vector, so the expected order stays fixed while the window is swiped.
  const auto names = w->initResp->wujiangs;
  ASSERT_EQ(w->checkIndex, 0);
  // A swipe right on the first general does nothing.
  ASSERT_TRUE(ui->Drag(std::string("root/") + kWin + "/SwipeArea", {60, 0}));
  Step(2);
  EXPECT_EQ(w->checkIndex, 0);
  EXPECT_EQ(ShownName(w), names[0]->name);
  // Left steps forward, to the last and no further.
  for (size_t i = 1; i < names.size() + 2; ++i) {
    // With eight generals i runs from 1 to 9 and the expected index is min(i, 7): swipes 1 to 7
    // each move one on, while 8 and 9 stay at 7.
    ASSERT_TRUE(ui->Drag(std::string("root/") + kWin + "/SwipeArea", {-60, 0}));
    Step(2);
    const size_t expect = std::min(i, names.size() - 1);
    EXPECT_EQ(w->checkIndex, static_cast<int32_t>(expect));
    EXPECT_EQ(ShownName(w), names[expect]->name);
  }
  // A short drag is no swipe.
  ASSERT_TRUE(ui->Drag(std::string("root/") + kWin + "/SwipeArea", {8, 0}));
  Step(2);
  EXPECT_EQ(w->checkIndex, static_cast<int32_t>(names.size() - 1));
  ASSERT_TRUE(ui->Drag(std::string("root/") + kWin + "/SwipeArea", {60, 0}));
  Step(2);
  EXPECT_EQ(w->checkIndex, static_cast<int32_t>(names.size() - 2));
}

TEST_F(WuJiangDetailWindowTest, ArrowsPlayFromEightGenerals) {
  Enter();
  // Eight comes first because the seven case clears a flag on the last general and nothing sets it
  // again.
  for (size_t owned : {8u, 7u}) {
    SCOPED_TRACE(std::to_string(owned) + " generals");
    // A record with this flag off is left out of the window's list, which the size check below
    // confirms.
    if (owned == 7) server.holder->NimblyGetAllWuJiangs().back()->isWuJiang = false;
    Detail* w = Open(std::nullopt);
    ASSERT_NE(w, nullptr);
    ASSERT_EQ(w->initResp->wujiangs.size(), owned);
    EXPECT_EQ(Shown("leftFX"), owned > 7);
    EXPECT_EQ(Shown("rightFX"), owned > 7);
    // Closing makes the next round open the window again and build its list from the changed
    // records.
    ASSERT_TRUE(Close());
  }
}

TEST_F(WuJiangDetailWindowTest, ValuesExperienceCaptionsAndGrades) {
  Enter();
  Detail* w = Open(std::nullopt);
  ASSERT_NE(w, nullptr);
  // This is the shared record and not a copy, so changes made through it are what the window
  // draws.
  auto g = w->Current();
  auto& sys = *server.holder->sysInfo;
  struct Case {
    const char* name;
    std::function<void(NimblyWuJiang&)> change;
    std::string exp;
    float bar;
    std::string caption;
  };
  // The changes pile up on one record, so the order matters. The first case gives 30 / 120 = 0.25
  // on the bar. The second reaches the top level, which empties the text and fills the bar, and
  // the later two keep that level. The last sets the stars back to 3, so its awakening caption
  // comes from the item and not from the seven stars.
  const std::vector<Case> cases = {
      {"below the top level", [&](NimblyWuJiang& r) { r.detail->level = sys.maxWuJiangLevel - 1, r.currentExp = 30, r.nextLevelExp = 120, r.detail->star = 3; },
       "30 / 120", 0.25f, "L(StarUp)"},
      {"at the top level", [&](NimblyWuJiang& r) { r.detail->level = sys.maxWuJiangLevel, r.currentExp = 30, r.nextLevelExp = 120; },
       "", 1.0f, "L(StarUp)"},
      {"seven stars", [&](NimblyWuJiang& r) { r.detail->star = 7; }, "", 1.0f, "L(wujiangAwakeup_1)"},
      {"an awakening item", [&](NimblyWuJiang& r) { r.detail->star = 3,
                                                     r.wujiangAwakeInfo->curAwakeItems = {std::make_shared<NimblyAwakeItemMat>()}; },
       "", 1.0f, "L(wujiangAwakeup_1)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    c.change(*g);
    // The load is called directly and the labels are read straight after it, with no frame in
    // between.
    w->NimblyLoadDetail(g);
    EXPECT_EQ(Text("detailObj/detail_exp"), c.exp);
    EXPECT_FLOAT_EQ(w->detail_expSlider->value(), c.bar);
    EXPECT_EQ(Text("startUpbtn/starUpL"), c.caption);
    EXPECT_EQ(Text("detailObj/detail_life"), std::to_string(g->detail->life));
    EXPECT_EQ(Text("detailObj/detail_defCrit"), "0");
  }
  // Grades: the entries present are shown, the labels after them hidden.
  g->fightGrades.clear();
  // Two entries fill grade0 and grade1, so grade2 is the first label that has to be hidden and
  // grade8 stands for the far end.
  for (int type : {1, 2}) {
    auto grade = std::make_shared<GradeInfo>();
    grade->type = type;
    grade->percent = 50;
    g->fightGrades.push_back(grade);
  }
  w->NimblyLoadDetail(g);
  EXPECT_TRUE(Shown("detailObj/grade0"));
  EXPECT_TRUE(Shown("detailObj/grade1"));
  EXPECT_FALSE(Shown("detailObj/grade2"));
  EXPECT_FALSE(Shown("detailObj/grade8"));
  // rfind from position 0 equals 0 when the text starts with the caption; what follows the caption
  // is left open.
  EXPECT_EQ(Text("detailObj/grade1").rfind("L(fightGrade_2)", 0), 0u);
  // The breakdown and the dots are written from the same load.
  const auto breakdown = generals::NimblyComputeDetailAddVal(*g, w->addAttribute.get(), w->exclusiveWeaponsResp.get());
  for (const char* label : {"totalLifeL", "totalDeCritL", "lifeAddVal", "atkShu"})
    EXPECT_EQ(Text(std::string("wujiangAttributeDetail/") + label), breakdown.Text(label)) << label;
  // The weapon is given the shown general's name so that it counts for this general. State 3 then
  // lights the hint and state 2 puts it out.
  w->exclusiveWeaponsResp->exclusiveWeapons.at(0)->wuJiangName = g->name;
  w->NimblyLoadDetail(g);
  EXPECT_TRUE(Shown("hints/ExclusiveForgeHit"));
  w->exclusiveWeaponsResp->exclusiveWeapons.at(0)->weaponState = 2;
  w->NimblyLoadDetail(g);
  EXPECT_FALSE(Shown("hints/ExclusiveForgeHit"));
}

TEST_F(WuJiangDetailWindowTest, ALockedStarUpPageToastsTheStageEvenWhenTheLevelIsMissing) {
  Enter();
  auto& sys = *server.holder->sysInfo;
  // Set before the opening, one above the player's level, so the page is locked whatever level the
  // sample player has.
  sys.starupLevel = server.holder->playerInfo->Level + 1;  // the level is what is missing
  sys.starupLevelId = 1;
  Detail* w = Open(std::nullopt);
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(ui->Click(std::string("root/") + kWin + "/Pages/Page2"));
  Step(2);
  // The pattern "star-up after {0}" is filled with the title of stage id 1, although the unmet
  // condition is the level.
  EXPECT_EQ(Toast(), "star-up after stage 1");
  EXPECT_NE(w->pageIndex, 2);
}

TEST_F(WuJiangDetailWindowTest, TheFightRollsUpOverOneSecondAndADropHoldsUntilItEnds) {
  Enter();
  Detail* w = Open(std::nullopt);
  ASSERT_NE(w, nullptr);
  auto g = w->Current();
  // The second target starts from where the first ended, so going from 1500 to 1000 gives the
  // drop.
  for (int32_t target : {1500, 1000}) {
    SCOPED_TRACE(target);
    const int64_t before = w->oldFightVal;
    g->detail->fight = target;
    // The total is computed from the record and not taken as the target, since the shown fight
    // need not equal the raw field.
    const int64_t after = generals::GetFight(*g);
    ASSERT_NE(before, after);
    // Read before the update, so the time measured at the end can't come out shorter than the
    // roll-up itself.
    const float start = plat::Engine::Current().clock().realtimeSinceStartup();
    w->NimblyPropUpdate();
    EXPECT_TRUE(Shown("fightAddPanel"));
    const int64_t diff = after - before;
    // to_string already writes the minus sign, so a plus is added for gains alone: 500 gives
    // "+500" and -500 gives "-500".
    EXPECT_EQ(Text("fightAddPanel/fightAdd"), diff >= 0 ? "+" + std::to_string(diff) : std::to_string(diff));
    // Half way through the second.
    ASSERT_TRUE(StepUntil([&] { return plat::Engine::Current().clock().realtimeSinceStartup() - start >= 0.5f; }));
    const int64_t mid = std::stoll(Text("detailObj/detail_fight"));
    if (diff > 0) {
      EXPECT_GT(mid, before);
      EXPECT_LT(mid, after);
    } else {
      EXPECT_EQ(mid, before) << "a drop never shows below the old value";
    }
    // The hiding of the panel marks the end of the roll-up; after that the label must hold the
    // exact final value.
    ASSERT_TRUE(StepUntil([&] { return !Shown("fightAddPanel"); }));
    EXPECT_GE(plat::Engine::Current().clock().realtimeSinceStartup() - start, 1.0f);
    EXPECT_EQ(Text("detailObj/detail_fight"), std::to_string(after));
    // The stored value has to move on as well, because the next change is measured from it.
    EXPECT_EQ(w->oldFightVal, after);
  }
}

TEST_F(WuJiangDetailWindowTest, AFailedOpeningReturnsToTheWindowBefore) {
  Enter();
  struct Case {
    const char* name;
    std::string general;
    const char* refused;  // the command the server refuses, if any
  };
  const Case cases[] = {
      {"a general without a record, which the server does not know", "wujiang_nobody", nullptr},
      {"the added attributes refused", "", "WuJiangDetailAddAttribute"},
      {"the exclusive weapons refused", "", "exclusiveWeapons"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Replace hands back the previous handler, which is put back at the end of the case so that
    // the next one fails for its own reason.
    sample::GameServer::Handler kept;
    if (c.refused)
      kept = server.game().Replace(
          c.refused, [](const sample::GameServer::Command&) { return sample::GameServer::Answer::Code(5); });
    ctrl->ShowWindow(nullptr, kWin, plat::ValueArray{plat::Value(c.general)}, false, nullptr);
    // First wait until the opening has begun: ui_win_a is current beforehand, so the next wait
    // alone would hold at once and prove nothing.
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == kWin || ctrl->isShowingWindow; }));
    ASSERT_TRUE(StepUntil([&] { return ctrl->currentWindow == "ui_win_a" && !ctrl->isShowingWindow; }));
    if (c.refused) {
      // One request means that a refusal ends the opening without another try.
      EXPECT_EQ(server.Sent(c.refused), 1u);
      server.game().Replace(c.refused, std::move(kept));
    }
  }
}

// The model's clips: cells 0, 10 and 11 after the key of the general's "mainAni" row, the empty ones
// left out; a row with its first cell only gives one clip, which the idle routine never leaves.
class WuJiangDetailModelTest : public testing_support::EngineTest {};

TEST_F(WuJiangDetailModelTest, TheClipsAreCellsZeroTenAndElevenOfTheRow) {
  generals_test::GeneralsWorld world;
  world.Start();
  // The key column plus c0 to c11 makes 13 columns, which is why each row is resized to 13 cells.
  // Short rows are padded with empty strings.
  std::vector<std::string> columns = {"actorName"};
  for (int i = 0; i < 12; ++i) columns.push_back("c" + std::to_string(i));
  auto row = [](const std::string& key, std::vector<std::string> cells) {
    // The key goes in front, so cell 0 of the list lands in the second column, c0.
    cells.insert(cells.begin(), key);
    cells.resize(13);
    return cells;
  };
  world.Tables({{"mainAni", columns,
                 {row("full", {"stand", "x", "x", "x", "x", "x", "x", "x", "x", "x", "show1", "show2"}),
                  row("single", {"stand"}), row("gap", {"stand", "", "", "", "", "", "", "", "", "", "", "show2"})}}});
  using V = std::vector<std::string>;
  // In "full" the nine "x" cells, 1 to 9, must not appear in the result.
  EXPECT_EQ(Detail::ActionsOf("full"), (V{"stand", "show1", "show2"}));
  EXPECT_EQ(Detail::ActionsOf("single"), (V{"stand"}));
  // Cell 10 is empty here, so show2 from cell 11 moves up to second place and no blank clip is
  // left between.
  EXPECT_EQ(Detail::ActionsOf("gap"), (V{"stand", "show2"}));
  // A key without a row gives an empty list and not an error.
  EXPECT_EQ(Detail::ActionsOf("nobody"), V{});
  world.Stop();
}

}  // namespace
