/*
 * Drives a window controller with short text requests such as "show a" or "back 2", steps frames
 * until it is idle, and then compares its state with the expected one. That state is the current
 * window, the stack of windows to return to, the objects under the UI root, the recorded window
 * steps and the callback counts. A request made while a transition runs is dropped, so
 * StepUntilIdle stands between requests that must both take effect. A further Step lets objects
 * destroyed by the transition disappear before they are counted. Two tables cover the ordinary
 * transitions; the later tests cover depths, animations, failed loads, lost sessions and resets.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/MsgDef.h"
#include "core/PresentationDelegate.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "net/HttpBehaviour.h"
#include "net/NimblyHttpWrapper.h"
#include "boot/InitManager.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/widgets/Panel.h"

namespace {

// The list is taken by value, so the names are changed in a copy and returned in the same order:
// {"main", "a"} gives {"ui_win_main", "ui_win_a"}, and an empty list stays empty.
std::vector<std::string> Win(std::vector<std::string> shortNames) {
  for (auto& n : shortNames) n = "ui_win_" + n;
  return shortNames;
}

class UIControllerTest : public UiTest {};

// The window stack's cases: the requests run one after another (each to its end); the action's
// requests are made in the same frame; the state is read once the controller is idle again and
// the frame's destruction has happened.
TEST_F(UIControllerTest, StackCases) {
  struct Case {
    const char* name;
    std::vector<std::string> setup;
    // Issued with no frame between them, so a second request meets the transition started by the
    // first.
    std::vector<std::string> action;
    std::string current;
    // The windows a return can lead to, oldest first, without the current one: after "show a" and
    // "show b" the current window is b and this is {main, a}.
    std::vector<std::string> stack;
    // The window objects that still exist, which can differ from the stack: after "trans a" main
    // is on the stack by name, but only a is left under the root.
    std::vector<std::string> underRoot;
    // One count for each request in `action`; a request that is dropped, ignored or refused must
    // leave its count at 0.
    std::vector<int> callbacks;
    // Null means that the log is not checked for the case.
    const char* logLine = nullptr;
  };
  // The cases that look alike differ in what stays loaded. "change x" from [main, a, b] c destroys
  // all four objects and keeps only main on the stack, so the following "back" has to load main
  // anew. "show main" after "trans a" empties the stack but leaves a's object beside the new main.
  const Case cases[] = {
      {"an open during a transition is dropped", {}, {"show a", "show b"}, "a", {"main"}, {"main", "a"}, {1, 0}},
      {"an open of the current window is ignored", {"show a"}, {"show a"}, "a", {"main"}, {"main", "a"}, {0}},
      {"after that, the next open works", {"show a", "show a"}, {"show b"}, "b", {"main", "a"}, {"main", "a", "b"}, {1}},
      {"a two-level return from [main, a] b", {"show a", "show b"}, {"back 2"}, "main", {}, {"main"}, {1}},
      {"ChangeWindow from [main, a, b] c", {"show a", "show b", "show c"}, {"change x"}, "x", {"main"}, {"x"}, {1}},
      {"a return after it re-creates main", {"show a", "show b", "show c", "change x"}, {"back"}, "main", {}, {"main"}, {1}},
      {"ChangeWindow from main with an empty stack", {}, {"change x"}, "x", {"main"}, {"x"}, {1}},
      {"TransTo remembers the replaced window", {}, {"trans a"}, "a", {"main"}, {"a"}, {1}},
      {"ShowWindow of the home window empties the stack", {"trans a"}, {"show main"}, "main", {}, {"a", "main"}, {1}},
      {"ReturnHome at home is refused", {}, {"home"}, "main", {}, {"main"}, {0},
       "no window to return back or sender has not the same uimanager"},
      {"after the refusal the next open works", {"home"}, {"show a"}, "a", {"main"}, {"main", "a"}, {1}},
      {"ReturnHome from [main, a, b] c", {"show a", "show b", "show c"}, {"home"}, "main", {}, {"main"}, {1}},
      {"a return beyond the stack is refused", {"show a"}, {"back 2"}, "a", {"main"}, {"main", "a"}, {0},
       "no window to return back or sender has not the same uimanager"},
      {"ShowWindowWithOthersHide over [main, a] b, then a return", {"show a", "show b", "hide c"}, {"back"}, "b",
       {"main", "a"}, {"main", "a", "b"}, {1}},
      {"ShowWindowForLua opens like ShowWindow", {}, {"lua a"}, "a", {"main"}, {"main", "a"}, {1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The framework has already run SetUp once for this test, so the fixture is torn down first
    // and built again for each case. The SetUp of the last case is matched by the framework's own
    // TearDown.
    TearDown();
    SetUp();
    StartController();
    for (const std::string& op : c.setup) {
      Run(op);
      // Without waiting here the next setup request would be dropped, and the case would start
      // from another state than its table row says.
      ASSERT_TRUE(StepUntilIdle()) << op;
    }
    // Lets windows destroyed by the setup go away. The log is then cleared, because a setup
    // request such as "home" may itself log the refusal text.
    Step();
    log().Clear();
    // Sized before the loop, since the requests keep pointers to the elements and may write to
    // them many frames later; growing the vector in the loop could move them.
    std::vector<int> counts(c.action.size(), 0);
    for (size_t i = 0; i < c.action.size(); ++i) Run(c.action[i], &counts[i]);
    ASSERT_TRUE(StepUntilIdle());
    Step();
    EXPECT_EQ(ctrl->currentWindow, "ui_win_" + c.current);
    EXPECT_EQ(Stack(), Win(c.stack));
    EXPECT_EQ(UnderRoot(), Win(c.underRoot));
    EXPECT_EQ(counts, c.callbacks);
    EXPECT_FALSE(ctrl->IsShowingWindow());
    // A failed ASSERT leaves the test at once, which protects the dereference on the next line.
    ASSERT_TRUE(ctrl->uiManager);
    EXPECT_EQ(ctrl->uiManager->sceneObject()->name(), ctrl->currentWindow);
    if (c.logLine) {
      EXPECT_TRUE(log().Contains(c.logLine)) << c.logLine;
    }
    // Windows covered by another one stay active: an open disables the window below without
    // deactivating it. After "back" from "hide c" the hidden windows must be active again too.
    for (const std::string& n : UnderRoot()) { EXPECT_TRUE(Window(n)->activeSelf()) << n; }
  }
}

// The steps of each open and return in their order.
TEST_F(UIControllerTest, StepOrderOfOpensAndReturns) {
  struct Case {
    const char* name;
    std::vector<std::string> setup;
    std::string action;
    // Entries have the form "window.step", in the order they were recorded, and include the
    // destruction of the window objects.
    std::vector<std::string> steps;
  };
  // The old window is disabled only after the new one has finished DoInitShow, so a load that
  // fails there has not yet touched it. ShowWindow stops at DoDisable, while TransTo also
  // deactivates and destroys the old window. ChangeWindow closes the current window first and then
  // the stack from the top down: c, b, a, main. ShowWindowWithOthersHide hides the stacked windows
  // before c is shown, but the window it replaces, b, only at the very end.
  const Case cases[] = {
      {"ShowWindow", {}, "show a",
       {"a.InitOther", "a.DoActive", "a.DoInitShow", "main.DoDisable", "a.DoShowUI", "a.DoEnable", "a.DoAfterEnable",
        "a.DoAfterChangeWindow", "a.DoShow3D"}},
      {"TransTo", {}, "trans a",
       {"a.InitOther", "a.DoActive", "a.DoInitShow", "main.DoDisable", "main.DeActive", "a.DoShowUI", "a.DoEnable",
        "a.DoAfterEnable", "a.DoAfterChangeWindow", "a.DoShow3D", "main.destroyed"}},
      {"a return to a loaded window", {"show a"}, "back",
       {"a.DoDisable", "a.DeActive", "main.DoEnable", "main.DoAfterEnable", "main.DoAfterChangeWindow", "a.destroyed"}},
      {"a return that re-creates its target", {"trans a"}, "back",
       {"main.InitOther", "main.DoActive", "main.DoInitShow", "a.DoDisable", "a.DeActive", "main.DoShowUI", "main.DoEnable",
        "main.DoAfterEnable", "main.DoAfterChangeWindow", "main.DoShow3D", "a.destroyed"}},
      {"ChangeWindow", {"show a", "show b", "show c"}, "change x",
       {"x.InitOther", "x.DoActive", "x.DoInitShow", "c.DoDisable", "c.DeActive", "b.DoDisable", "b.DeActive", "a.DoDisable",
        "a.DeActive", "main.DoDisable", "main.DeActive", "x.DoShowUI", "x.DoEnable", "x.DoAfterEnable",
        "x.DoAfterChangeWindow", "x.DoShow3D", "b.destroyed", "a.destroyed", "main.destroyed", "c.destroyed"}},
      {"ShowWindowWithOthersHide", {"show a", "show b"}, "hide c",
       {"c.InitOther", "c.DoActive", "c.DoInitShow", "main.doHide", "a.doHide", "b.DoDisable", "c.DoShowUI", "c.DoEnable",
        "c.DoAfterEnable", "c.DoAfterChangeWindow", "c.DoShow3D", "b.doHide"}},
      {"the return from it", {"show a", "show b", "hide c"}, "back",
       {"c.DoDisable", "c.DeActive", "main.doUnhide", "a.doUnhide", "b.DoEnable", "b.doUnhide", "b.DoAfterEnable",
        "b.DoAfterChangeWindow", "c.destroyed"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    StartController();
    // The first window has no predecessor, so no DoDisable appears. Taking the steps also empties
    // the record, which keeps the start out of the later comparison.
    EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"main.InitOther", "main.DoActive", "main.DoInitShow", "main.DoShowUI",
                                                     "main.DoEnable", "main.DoAfterEnable", "main.DoAfterChangeWindow",
                                                     "main.DoShow3D"}));
    for (const std::string& op : c.setup) {
      Run(op);
      ASSERT_TRUE(StepUntilIdle()) << op;
    }
    // A window destroyed by the setup may report it one frame late; that entry has to arrive
    // before the record is emptied, or it would be counted as a step of the action.
    Step();
    TakeSteps();
    Run(c.action);
    ASSERT_TRUE(StepUntilIdle());
    Step();
    EXPECT_EQ(TakeSteps(), c.steps);
  }
}

TEST_F(UIControllerTest, OpenParametersReachTheNewWindowAndShownWindowsAreAnnouncedOnce) {
  StartController();
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  // An open without parameters hands over no list at all, which is distinct from an empty list.
  EXPECT_FALSE(Recording("ui_win_a")->lastPars.has_value());
  Run("lua b");
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_TRUE(Recording("ui_win_b")->lastPars.has_value());
  EXPECT_EQ(Recording("ui_win_b")->lastPars->size(), 1u);
  EXPECT_EQ(Recording("ui_win_b")->lastPars->at(0).AsInt32(), 7);
  Run("back 2");
  ASSERT_TRUE(StepUntilIdle());
  Run("show a");  // dropped while the next runs? no: the controller is idle, so it opens
  ASSERT_TRUE(StepUntilIdle());
  // A return announces its target as an open does. The two-level return announces main once and
  // says nothing of a, which it passes over.
  EXPECT_EQ(shown, Win({"main", "a", "b", "main", "a"}));
}

// A two-level return asked by a widget of b: a goes at once, b only after its closing animation.
TEST_F(UIControllerTest, TwoLevelReturnDestroysTheMiddleAtOnceAndTheLeavingWindowAfterItsAnimation) {
  StartController();
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  Run("show backani");
  ASSERT_TRUE(StepUntilIdle());
  // These references turn null when their object is destroyed, so they can still be tested
  // afterwards; plain pointers would be left dangling.
  plat::LiveRef<plat::SceneObject> a = Window("ui_win_a"), b = Window("ui_win_backani");
  int callbacks = 0;
  // The sender is a widget inside the window being left, as a return is accepted only from the
  // current window.
  Run("back 2", &callbacks, b->Find("CloseBtn"));
  Step();
  EXPECT_FALSE(a);
  ASSERT_TRUE(b);
  EXPECT_NE(b->localScale().x, 1.0f);  // the closing animation runs
  EXPECT_EQ(callbacks, 0);
  ASSERT_TRUE(StepUntilIdle());
  Step();
  EXPECT_FALSE(b);
  // The callback belongs to the completed return, so it runs once, after the animation and not
  // when the request is made.
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(ctrl->currentWindow, "ui_win_main");
  EXPECT_TRUE(ctrl->Windows.empty());
}

TEST_F(UIControllerTest, AReturnAskedFromAnotherWindowIsRefused) {
  StartController();
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  log().Clear();
  int callbacks = 0;
  // main is still loaded below a, so its button can be found and used as the sender. The refusal
  // is immediate, which is why the checks follow without a Step.
  Run("back", &callbacks, Window("ui_win_main")->Find("CloseBtn"));
  EXPECT_FALSE(ctrl->IsShowingWindow());
  EXPECT_TRUE(log().Contains(UIController::kRefusal));
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(ctrl->currentWindow, "ui_win_a");
}

// Panels of each new window are raised above the window under it; the shadow sits between.
TEST_F(UIControllerTest, NewWindowsArePlacedAboveTheCurrentOneWithTheShadowBetween) {
  std::vector<std::pair<bool, int32_t>> shadows;
  int hidden = 0;
  SysDelegate::showShadow = [&](bool b3d, int32_t depth) { shadows.emplace_back(b3d, depth); };
  SysDelegate::hideShadow = [&] { ++hidden; };
  StartController("ui_win_depth");
  // The offset is computed from the home window before the open and becomes the base of the new
  // one. The panels of the new window end at 15 and 17, keeping a distance of 2, and the shadow is
  // requested at 15. The next offset is then 20, above both panels.
  EXPECT_EQ(ctrl->CalcDepthOffset(), 15);
  Run("show pair");
  ASSERT_TRUE(StepUntilIdle());
  std::vector<int> depths;
  for (auto* p : Window("ui_win_pair")->GetComponentsInChildren<plat::ui::Panel>(true)) depths.push_back(p->depth);
  EXPECT_EQ(depths, (std::vector<int>{15, 17}));
  EXPECT_EQ(shadows, (std::vector<std::pair<bool, int32_t>>{{false, 15}}));
  EXPECT_EQ(ctrl->currentDepthOffset, 15);
  EXPECT_EQ(ctrl->CalcDepthOffset(), 20);
  // the window's layer: the open's choice, the whole tree
  for (auto* o : {Window("ui_win_pair"), Window("ui_win_pair")->Find("Front")})
    EXPECT_EQ(o->layer(), ctrl->After3DUILayer);
  // a return to a window without a shadow hides it
  Run("back");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(hidden, 1);
}

TEST_F(UIControllerTest, TheCurrencyBarFollowsTheWindowsFlags) {
  std::vector<std::string> bar;
  bool exists = true;
  SysDelegate::hasTopWindow = [&] { return exists; };
  SysDelegate::ShowTopWindowContent = [&](bool b3d, int32_t depth) { bar.push_back("show " + std::to_string(b3d) + " " + std::to_string(depth)); };
  SysDelegate::HideTopWindow = [&] { bar.push_back("hide"); };
  plat::TypeRegistry::Instance().Register<RecordingWindow>("aNimblyUIManager");
  StartController();
  // Set after main has been opened, so the flag can only take effect on the later return to it.
  Recording("ui_win_main")->resetTopWindow = true;
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  // The open of a is already over, so its flag cannot have caused an entry for it; the bar must
  // still be empty here.
  Recording("ui_win_a")->hideTopWindow = true;
  EXPECT_EQ(bar, std::vector<std::string>{});
  Run("back");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(bar, (std::vector<std::string>{"show 1 0"}));  // the home window's layer choice and depth
}

// Opening animation on real time: 0.1 on the first shown frame, an overshoot, exactly 1 after
// 0.2 s, also while the game's time stands still.
TEST_F(UIControllerTest, TheOpeningAnimationRunsOnRealTimeWithItsOvershoot) {
  int panelChanged = 0;
  UIDelegate::MarkPanelChanged = [&](plat::SceneObject*) { ++panelChanged; };
  StartController();
  clock().SetTimeScale(0);
  Run("show showani");
  plat::SceneObject* w = nullptr;
  // Stops on the first frame in which the window exists, so that its starting scale can be read
  // before the animation moves on. The limit of 100 frames ends the loop if the window never
  // appears.
  for (int i = 0; i < 100 && !(w = Window("ui_win_showani")); ++i) Step();
  ASSERT_TRUE(w);
  EXPECT_FLOAT_EQ(w->localScale().x, 0.1f);
  EXPECT_TRUE(ctrl->IsShowingWindow());
  const double start = clock().realtimeD();
  float highest = 0;
  std::vector<float> seen;
  // The limit of one second of real time keeps a never-ending animation from hanging the test; the
  // checks after the loop would then fail.
  while (ctrl->IsShowingWindow() && clock().realtimeD() - start < 1) {
    Step();
    seen.push_back(w->localScale().x);
    highest = std::max(highest, w->localScale().x);
  }
  EXPECT_GT(highest, 1.0f);
  EXPECT_FLOAT_EQ(w->localScale().x, 1.0f);
  EXPECT_FALSE(ctrl->IsShowingWindow());
  // The small tolerance absorbs rounding of the clock. The upper bound allows two more frames of
  // 1/30 s, since the end is only noticed on a frame.
  EXPECT_GE(clock().realtimeD() - start, 0.2 - 1e-6);
  EXPECT_LE(clock().realtimeD() - start, 0.2 + 2.0 / 30);
  EXPECT_EQ(panelChanged, 1);
  // the eased value of the second frame: u = 1/6
  ASSERT_FALSE(seen.empty());
  // One frame of 1/30 s out of 0.2 s is u = 1/6, so t = -5/6. The bracket gives 0.694 * (-2.251 +
  // 1.702) + 1, about 0.618, and the scale is 0.1 + 0.9 * 0.618, about 0.656. The curve rises
  // above 1 once 2.70158 * t + 1.70158 is positive, from u of about 0.37.
  const float u = 1.0f / 6, t = u - 1;
  EXPECT_NEAR(seen.front(), 0.1f + 0.9f * (t * t * (2.70158f * t + 1.70158f) + 1), 1e-3);
}

TEST_F(UIControllerTest, TheReshowHookRunsEveryThirtyFramesExceptWhileGaming) {
  std::vector<int64_t> frames;
  int64_t startFrame = 0;
  UIDelegate::Reshow = [&](plat::SceneObject* root) {
    EXPECT_EQ(root->name(), "root");
    frames.push_back(clock().frameCount() - startFrame);
  };
  // The controller is built by hand so that the frame count can be noted before any frame runs;
  // the expected 30, 60 and 90 are relative to it.
  plat::SceneObject* root = plat::SceneObject::Create(UIController::kRootName);
  ctrl = root->AddComponent<UIController>();
  ctrl->MainWindow = "ui_win_main";
  startFrame = clock().frameCount();
  Step(95);
  EXPECT_EQ(frames, (std::vector<int64_t>{30, 60, 90}));
  // The next 100 frames pass the marks 120, 150 and 180, so three more calls would show if the
  // flag were ignored.
  ctrl->SetIsGaming(true);
  Step(100);
  EXPECT_EQ(frames.size(), 3u);
}

TEST_F(UIControllerTest, TheSubstituteMapAppliesOnlyWhileTheHostsPaymentIsInForce) {
  StartController("ui_win_main");
  bool audit = false;
  // The hook reads the variable at each call, so changing `audit` later switches the answer
  // without binding it again.
  SysDelegate::showAuditWindow = [&] { return audit; };
  Run("show start");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_start");
  Run("back");
  ASSERT_TRUE(StepUntilIdle());
  audit = true;
  Run("show start");
  ASSERT_TRUE(StepUntilIdle());
  // The same request as before now ends in another window, and the substitute's name is the one
  // recorded as current.
  EXPECT_EQ(ctrl->currentWindow, "ui_win_strategy");
  // ShowWindowWithOthersHide takes the name as it is
  Run("back");
  ASSERT_TRUE(StepUntilIdle());
  Run("hide start");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_start");
}

// The window class: the component in the asset, else the class named after the window, else a
// plain window.
TEST_F(UIControllerTest, TheWindowClassComesFromTheAssetOrTheNameOrIsPlain) {
  StartController();
  EXPECT_TRUE(Recording("ui_win_main"));
  Run("show shadowed");
  ASSERT_TRUE(StepUntilIdle());
  UIManager* m = Window("ui_win_shadowed")->GetComponent<UIManager>();
  ASSERT_TRUE(m);
  EXPECT_TRUE(m->ShowShadow);
  EXPECT_TRUE(m->setUpDone());
  // Exactly one component: the window must not receive a second manager beside the one it has.
  EXPECT_EQ(Window("ui_win_shadowed")->GetComponents<UIManager>().size(), 1u);
  Run("show depth");  // no class of that name
  ASSERT_TRUE(StepUntilIdle());
  UIManager* plain = Window("ui_win_depth")->GetComponent<UIManager>();
  ASSERT_TRUE(plain);
  // The cast tells a plain UIManager from the recording subclass that the other test windows
  // carry.
  EXPECT_FALSE(dynamic_cast<RecordingWindow*>(plain));
  // an asset name without "ui_win_" opens as a plain window under its own script name
  ctrl->ShowWindow(nullptr, "shadow", std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "shadow");
  EXPECT_EQ(scripts->asked.back(), "shadow");
  Run("back");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_depth");
}

TEST_F(UIControllerTest, EveryWindowOnTheStackAndThenTheCurrentOneReloads) {
  NimblyHttpWrapper* holder = plat::SceneObject::Create("holder")->AddComponent<NimblyHttpWrapper>();
  // Bound before the controller exists, so the hook has to find the controller when it is called
  // and not when it is bound.
  UIController::BindSeams(holder);
  StartController();
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  Run("show b");
  ASSERT_TRUE(StepUntilIdle());
  TakeSteps();
  ASSERT_TRUE(holder->reloadAllWindows);
  holder->reloadAllWindows();
  // The order is the stack from its oldest entry upwards and then the current window. No frame is
  // stepped, so the reload has to happen within the call.
  EXPECT_EQ(TakeSteps(), (std::vector<std::string>{"main.AfterReloadValue", "a.AfterReloadValue", "b.AfterReloadValue"}));
  EXPECT_EQ(PresentationDelegate::depthOffset(), ctrl->CalcDepthOffset());
  EXPECT_EQ(PresentationDelegate::currentWindow(), Window("ui_win_b"));
  int visited = 0;
  // An empty visitor must be accepted without being called; the visit after it reaches main, a and
  // b, which makes 3.
  ctrl->tranverseEachWindow(nullptr);
  ctrl->tranverseEachWindow([&](UIManager*) { ++visited; });
  EXPECT_EQ(visited, 3);
}

// ---- unsafe asks built soundly ----

TEST_F(UIControllerTest, ACompletionCalledTwiceCompletesOnce) {
  StartController();
  // Makes the recording window call its completion twice during its initial load.
  initModes["ui_win_a"] = InitMode::Twice;
  int callbacks = 0;
  Run("show a", &callbacks);
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(callbacks, 1);
  EXPECT_EQ(shown, Win({"main", "a"}));
  EXPECT_EQ(log().Count("NimblyDoInitShow completed more than once"), 1u);
  // A return must lead straight to main, which shows that the second completion did not put an
  // extra entry on the stack.
  Run("back");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_main");
}

// A completion that is dropped uncalled ends the open as a failure: the half-built window goes,
// the previous window stays current and the next open works.
TEST_F(UIControllerTest, ADroppedCompletionEndsTheOpenAsAFailure) {
  struct Case {
    const char* name;
    // The causes take the fixture as an argument because they only set its modes, and must do so
    // after the fixture has been rebuilt for the case.
    std::function<void(UiTest&)> cause;
  };
  const Case cases[] = {
      {"dropped by the window", [](UiTest& t) { t.initModes["ui_win_a"] = InitMode::Drop; }},
      {"the window destroyed while it loads", [](UiTest& t) { t.initModes["ui_win_a"] = InitMode::Hold; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TearDown();
    SetUp();
    StartController();
    // With b open the window before the failure is not the home window, so the checks can tell
    // "stays on b" from a fall back to main.
    Run("show b");
    ASSERT_TRUE(StepUntilIdle());
    c.cause(*this);
    int callbacks = 0;
    Run("show a", &callbacks);
    // Waits up to 50 frames for a's component. With Drop the window may be gone again before it is
    // seen, so its presence is required only for Hold.
    plat::LiveRef<RecordingWindow> a;
    for (int i = 0; i < 50 && !a; ++i) {
      Step();
      for (auto* w : scene().FindComponents<RecordingWindow>())
        if (w->sceneObject()->name() == "ui_win_a") a = w;
    }
    if (initModes["ui_win_a"] == InitMode::Hold) {
      ASSERT_TRUE(a);
      EXPECT_TRUE(ctrl->IsShowingWindow());
      // The window still holds its completion, so destroying it drops the completion uncalled and
      // ends the open by the same route as the other case.
      plat::Destroy(a->sceneObject());
    }
    ASSERT_TRUE(StepUntilIdle());
    Step();
    EXPECT_FALSE(a);
    EXPECT_EQ(ctrl->currentWindow, "ui_win_b");
    EXPECT_EQ(Stack(), Win({"main"}));
    EXPECT_EQ(UnderRoot(), Win({"main", "b"}));
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log().Contains("window ui_win_a could not be shown"));
    initModes.clear();
    // Uses the same counter, still 0 after the failed open; the final 1 therefore comes from c
    // alone.
    Run("show c", &callbacks);
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(ctrl->currentWindow, "ui_win_c");
    EXPECT_EQ(callbacks, 1);
  }
}

TEST_F(UIControllerTest, AWindowThatCannotBeLoadedLeavesTheControllerIdle) {
  StartController();
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  for (const char* bad : {"nosuch", "main (1) (2)", ""}) {
    SCOPED_TRACE(bad);
    log().Clear();
    int callbacks = 0;
    // The prefix is added only to a non-empty entry: "nosuch" becomes "ui_win_nosuch", while the
    // last entry is passed as a truly empty name.
    ctrl->ShowWindow(nullptr, std::string(*bad ? "ui_win_" : "") + bad, std::nullopt, false, [&] { ++callbacks; });
    ASSERT_TRUE(StepUntilIdle());
    EXPECT_EQ(ctrl->currentWindow, "ui_win_a");
    EXPECT_EQ(Stack(), Win({"main"}));
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log().Contains("could not be shown")) << ::testing::PrintToString(log().texts());
  }
  // The failed opens must not have altered the stack, so one return still leads from a to main.
  Run("back");
  ASSERT_TRUE(StepUntilIdle());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_main");
}

// A lost session while an open waits: the window being opened is destroyed and its late
// completion does nothing.
TEST_F(UIControllerTest, ALostSessionDuringAnOpenDropsTheWindowAndItsLateCompletion) {
  auto* http = plat::SceneObject::Create("http")->AddComponent<HttpBehaviour>();
  // A value different from the configured login URL, so that the reset checked below can be seen.
  http->serverURL = "http://zone.example/";
  int recycled = 0, cleared = 0, hiddenAll = 0;
  SysDelegate::clearStatus = [&] { ++cleared; };
  SysDelegate::hideLoadAll = [&] { ++hiddenAll; };
  bus->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "recycle", [&](const plat::Value&) { ++recycled; }));
  StartController();
  Run("show b");
  ASSERT_TRUE(StepUntilIdle());
  initModes["ui_win_a"] = InitMode::Hold;
  int callbacks = 0;
  Run("show a", &callbacks);
  RecordingWindow* pending = nullptr;
  for (int i = 0; i < 50 && !pending; ++i) {
    Step();
    for (auto* w : scene().FindComponents<RecordingWindow>())
      if (w->sceneObject()->name() == "ui_win_a") pending = w;
  }
  ASSERT_TRUE(pending);
  // Moving the completion out keeps it alive after its window is destroyed; otherwise it would go
  // with the window and could not be called late.
  InitShowDone late = std::move(pending->held);
  plat::LiveRef<RecordingWindow> a = pending;
  bus->Broadcast(SysMsgDef::Notify_SessionExpired, plat::Value());
  // The counts are read without a Step, so these notifications have to be made during the
  // broadcast itself, before the reset of the windows has finished.
  EXPECT_EQ(recycled, 1);
  EXPECT_EQ(cleared, 1);
  EXPECT_EQ(hiddenAll, 1);
  EXPECT_EQ(http->serverURL, *config->ConfigString("LoginURL"));
  ASSERT_TRUE(StepUntilIdle());
  Step();
  EXPECT_FALSE(a);
  late();  // after the reset: nothing happens
  Step();
  EXPECT_EQ(callbacks, 0);
  EXPECT_EQ(ctrl->currentWindow, "ui_win_start");
  // The controller was started with main as its home window; the lost session makes the login
  // window the new home and leaves nothing to return to.
  EXPECT_EQ(ctrl->MainWindow, "ui_win_start");
  EXPECT_TRUE(ctrl->Windows.empty());
  EXPECT_EQ(UnderRoot(), Win({"start"}));
  EXPECT_FALSE(ctrl->IsShowingWindow());
}

TEST_F(UIControllerTest, ALostSessionAtTheLoginWindowOnlyWarns) {
  std::vector<std::string> warnings;
  int quits = 0;
  // Puts the key itself in brackets as the translated text, so the expected string shows which
  // keys were asked for and in which order.
  SysDelegate::getLocalStr = [](const std::string& k) { return "<" + k + ">"; };
  SysDelegate::showWarning = [&](const std::string& t, const std::string& c, const std::string& b, std::function<void()> ok, bool) {
    warnings.push_back(t + c + b);
    // Confirms the warning at once, as a press of its button would, which leads to the replaced
    // quit step and only counts.
    ok();
  };
  InitManager::steps().quit = [&] { ++quits; };
  int recycled = 0;
  bus->Subscribe(SysMsgDef::Notify_Battle_Recyle, MsgAction::Named(this, "recycle", [&](const plat::Value&) { ++recycled; }));
  StartController("ui_win_start");
  // Opens a window and returns, so the login window is current through a return and not merely
  // because it was opened first.
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  Run("back");
  ASSERT_TRUE(StepUntilIdle());
  bus->Broadcast(SysMsgDef::Notify_SessionExpired, plat::Value());
  // Removes the quit step that refers to this test's local counter, before that counter goes out
  // of scope.
  InitManager::ResetSteps();
  EXPECT_EQ(warnings, std::vector<std::string>{"<networking_cannotConnect><quitSec><quitBtn>"});
  EXPECT_EQ(quits, 1);
  EXPECT_EQ(recycled, 0);
  EXPECT_FALSE(ctrl->IsShowingWindow());
  EXPECT_EQ(ctrl->currentWindow, "ui_win_start");
}

TEST_F(UIControllerTest, ResetMainReplacesEverythingWithTheNewHome) {
  StartController("ui_win_start");
  Run("show a");
  ASSERT_TRUE(StepUntilIdle());
  Run("show b");
  ASSERT_TRUE(StepUntilIdle());
  int done = 0;
  ctrl->ResetMain("ui_win_main", false, [&] { ++done; });
  // The reset counts as a transition from the moment it is called, which is why the request after
  // it is dropped.
  EXPECT_TRUE(ctrl->IsShowingWindow());
  Run("show c");  // dropped: a transition runs
  ASSERT_TRUE(StepUntilIdle());
  Step();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(ctrl->currentWindow, "ui_win_main");
  EXPECT_EQ(ctrl->MainWindow, "ui_win_main");
  EXPECT_TRUE(ctrl->Windows.empty());
  EXPECT_EQ(UnderRoot(), Win({"main"}));
  EXPECT_EQ(Window("ui_win_main")->layer(), ctrl->After3DUILayer);
  // again with the home window current: nothing, no callback
  ctrl->ResetMain("ui_win_main", false, [&] { ++done; });
  // The second call must not start a transition, so the check needs no Step and the counter keeps
  // its 1.
  EXPECT_FALSE(ctrl->IsShowingWindow());
  EXPECT_EQ(done, 1);
}

TEST_F(UIControllerTest, CalcZOffsetAddsTheSmallestOffsetBelow) {
  plat::SceneObject* a = plat::SceneObject::Create("a");
  a->SetLocalPosition({0, 0, 5});
  plat::SceneObject* b = plat::SceneObject::Create("b", a);
  b->SetLocalPosition({0, 0, -2});
  plat::SceneObject* c = plat::SceneObject::Create("c", a);
  c->SetLocalPosition({0, 0, 300});
  plat::SceneObject* d = plat::SceneObject::Create("d", b);
  d->SetLocalPosition({0, 0, 1});
  StartController();
  // a: 5 + min(100, b: -2 + min(100, d: 1), c: 300) = 4
  EXPECT_FLOAT_EQ(ctrl->CalcZOffset(a), 4.0f);
  // An object without children adds nothing to its own offset, so d gives 1 and not 101. For b
  // that makes -2 + 1 = -1, the smallest value below a.
  EXPECT_FLOAT_EQ(ctrl->CalcZOffset(d), 1.0f);
}

}  // namespace
