/*
 * Exercises a window's UIManager against a recorded script host: how its script name is derived,
 * which life-cycle steps and events go to the view instead of the class, and what is released on
 * destruction. A test defines the view functions on scripts first, because adding the component
 * builds the view at once; it then calls the window directly and compares the order of events.
 * Class steps and view functions write to the same steps list, so one vector shows their relative
 * order, while the host's log records loading, field set-up and disposal.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiFixture.h"
#include "core/SysDelegate.h"
#include "platform/physics/Collider.h"

namespace {

// Stands in for a self tween and counts the calls it gets from the window, so a test can tell a
// tween that was switched off from one that was left alone.
class FlyIn : public plat::Component, public ISelfTween {
 public:
  int switchedOff = 0, played = 0;
  void SwitchOff() override { ++switchedOff; }
  void PlayForward() override { ++played; }
};

class UIManagerTest : public UiTest {
 protected:
  // A window object of that name with a component T added (which sets it up at once).
  template <class T = UIManager>
  T* Make(const std::string& name) {
    return plat::SceneObject::Create(name)->AddComponent<T>();
  }
};

TEST_F(UIManagerTest, TheScriptNameCutsAtTheFirstParenthesisAndDropsEveryPrefix) {
  // The cut comes before the trimming and the prefix removal: "  ui_win_a  (x" is cut to "
  // ui_win_a  ", and without its spaces and prefix it gives "a". The prefix goes repeatedly, so
  // "ui_win_ui_win_b" gives "b", and "(" leaves an empty name.
  const std::pair<const char*, const char*> cases[] = {
      {"ui_win_main", "main"},
      {"ui_win_main (1)", "main"},
      {"ui_win_main (1) (2)", "main"},
      {"ui_win_start_audit", "start_audit"},
      {"plain", "plain"},
      {"  ui_win_a  (x", "a"},
      {"ui_win_ui_win_b", "b"},
      {"(", ""},
  };
  for (auto& [object, script] : cases) { EXPECT_EQ(UIManager::ScriptNameOf(object), script) << object; }
}

TEST_F(UIManagerTest, BuildingTheViewRunsInitOtherThenTheClasssOwn) {
  scripts->Define("main", {{"new", nullptr}, {"InitOther", [this](RecordedScriptView& v, ScriptCall&) {
                             steps.push_back("view InitOther on " + v.gameObject()->name());
                             return plat::Value();
                           }}});
  auto* w = Make<RecordingWindow>("ui_win_main (1)");
  EXPECT_TRUE(w->hasLuaScript);
  EXPECT_EQ(scripts->asked, std::vector<std::string>{"main"});
  // The fields are set before InitOther runs, so a view's InitOther can already use them. The
  // script is asked for as "main" although the object is called "ui_win_main (1)".
  EXPECT_EQ(scripts->log, (std::vector<std::string>{"load main as main.lua", "main fields ui_win_main (1)", "main.InitOther"}));
  EXPECT_EQ(steps, (std::vector<std::string>{"view InitOther on ui_win_main (1)", "main.InitOther"}));
  auto* view = dynamic_cast<RecordedScriptView*>(w->viewTable.get());
  ASSERT_TRUE(view);
  EXPECT_EQ(view->uimanager(), w);
  // no script: the class's steps only
  auto* plain = Make<RecordingWindow>("ui_win_a");
  // Nothing was defined under "a", so the window must work with an empty viewTable and no script
  // flag.
  EXPECT_FALSE(plain->hasLuaScript);
  EXPECT_FALSE(plain->viewTable);
}

// A view function replaces its step; the other steps stay the class's. ShowUI plays the self
// tweens and AfterEnable refreshes the currency bar in every case.
TEST_F(UIManagerTest, ViewStepsReplaceTheirStepsOnly) {
  // Makes a view function that records its own name. The inner lambda copies the name pointer
  // because it runs long after step has returned.
  auto step = [this](const char* name) {
    return [this, name](RecordedScriptView&, ScriptCall&) {
      steps.push_back(std::string("view ") + name);
      return plat::Value();
    };
  };
  // DoDisable and DoAfterEnable are left out deliberately: they show that the class's step still
  // runs when the view has no function of that name.
  scripts->Define("a", {{"DoEnable", step("DoEnable")}, {"DoShowUI", step("DoShowUI")}, {"DoAfterChangeWindow", step("DoAfterChangeWindow")}});
  int binds = 0;
  SysDelegate::BindValue = [&] { ++binds; };
  plat::SceneObject* obj = plat::SceneObject::Create("ui_win_a");
  // The rows must exist before the window component is added, since the window collects its self
  // tweens during set-up.
  auto* shown = plat::SceneObject::Create("Row", obj)->AddComponent<FlyIn>();
  plat::SceneObject* hiddenRow = plat::SceneObject::Create("Hidden", obj);
  hiddenRow->SetActive(false);
  auto* hidden = hiddenRow->AddComponent<FlyIn>();
  auto* w = obj->AddComponent<RecordingWindow>();
  // Both tweens are collected, the inactive one too; being active only decides whether a tween is
  // switched off and later played.
  EXPECT_EQ(w->selfTweens.size(), 2u);
  EXPECT_EQ(shown->switchedOff, 1);
  EXPECT_EQ(hidden->switchedOff, 0);  // only those active in the hierarchy wait
  // Drops the InitOther step that set-up recorded, so the list below starts at doEnable.
  steps.clear();
  w->doEnable();
  w->dodisable();
  w->ShowUI();
  w->AfterEnable();
  EXPECT_EQ(steps, (std::vector<std::string>{"view DoEnable", "a.DoDisable", "view DoShowUI", "a.DoAfterEnable",
                                             "view DoAfterChangeWindow"}));
  EXPECT_EQ(binds, 1);
  EXPECT_EQ(shown->played, 1);  // the view's DoShowUI replaced the class's, the tweens play anyway
  EXPECT_EQ(hidden->played, 0);
  // With hideTopWindow set there is no bar to refresh, so the second AfterEnable leaves the count
  // at 1.
  w->hideTopWindow = true;
  w->AfterEnable();
  EXPECT_EQ(binds, 1);
}

TEST_F(UIManagerTest, DoInitShowGoesToTheViewWithTheParametersAndTheCompletion) {
  // Receives the completion from the view function, which moves it out of the call; it therefore
  // outlives InitShow and the test decides when to finish.
  InitShowDone kept;
  scripts->Define("a", {{"DoInitShow", [&](RecordedScriptView&, ScriptCall& call) {
                          EXPECT_TRUE(call.pars && call.pars->has_value());
                          kept = std::move(*call.onFinished);
                          return plat::Value();
                        }}});
  auto* w = Make<RecordingWindow>("ui_win_a");
  int done = 0, dropped = 0;
  w->InitShow(plat::ValueArray{plat::Value(1)}, InitShowDone([&] { ++done; }, [&] { ++dropped; }, "a"));
  // The view function has returned by now, but returning is not finishing: only calling the
  // completion counts.
  EXPECT_EQ(done, 0);
  kept();
  // The second call has no effect. A completion fires once, and one that has fired does not count
  // as dropped later.
  kept();
  EXPECT_EQ(done, 1);
  EXPECT_EQ(dropped, 0);
  // a completion that nobody keeps counts as dropped
  scripts->Define("b", {{"DoInitShow", [](RecordedScriptView&, ScriptCall&) { return plat::Value(); }}});
  auto* b = Make<RecordingWindow>("ui_win_b");
  // This view function ignores the completion, so it is dropped by the time InitShow returns,
  // without a frame being stepped. done stays at 1 from the first window.
  b->InitShow(std::nullopt, InitShowDone([&] { ++done; }, [&] { ++dropped; }, "b"));
  EXPECT_EQ(done, 1);
  EXPECT_EQ(dropped, 1);
}

TEST_F(UIManagerTest, HandlersAreFoundByNameWithoutRegardToCaseAndThroughTheBase) {
  auto* w = Make<DerivedWindow>("ui_win_a");
  plat::SceneObject* sender = plat::SceneObject::Create("CloseBtn");
  steps.clear();
  w->OnClick(sender, "OnCloseBtnNimblyClick");
  // Differs from the handler's name in case only and must reach the same method.
  w->OnClick(sender, "oNcLOSEbtnnimblyCLICK");
  // Found in the derived class's own table, whereas the close handler above comes from the base
  // table it is chained to.
  w->OnClick(sender, "OnOwnNimblyClick");
  w->OnInput(sender, "OnNameNimblyInput", "liu bei");
  w->OnKey(sender, "onnamenimblykey", 13);
  // A select event carries a bool, yet it can end in a handler that takes just the sender; the
  // value is left out.
  w->OnSelect(sender, "OnCloseBtnNimblyClick", true);
  // A null sender is passed on to the handler, which records it as "-".
  w->OnItemClick(nullptr, "OnCloseBtnNimblyClick");
  EXPECT_FALSE(w->Invoke(sender, "OnNothingNimblyClick"));  // dropped silently
  EXPECT_EQ(steps, (std::vector<std::string>{"a.click CloseBtn", "a.click CloseBtn", "a.own click", "a.input liu bei",
                                             "a.key 13", "a.click CloseBtn", "a.click -"}));
  // the base class does not see the derived class's handler
  auto* base = Make<RecordingWindow>("ui_win_b");
  EXPECT_FALSE(base->Invoke(sender, "OnOwnNimblyClick"));
}

// The view is asked first, under the event's built name (the reverse name map): the content maps
// "OnclosebtnNimblyClick" to "OnCloseBtnNimblyClick".
TEST_F(UIManagerTest, TheViewTakesHandlersByTheirBuiltName) {
  scripts->Define("a", {{"OnclosebtnNimblyClick", [this](RecordedScriptView&, ScriptCall& call) {
                          steps.push_back("view click " + call.sender->name());
                          return plat::Value();
                        }},
                        {"OnNameNimblyInput", [this](RecordedScriptView&, ScriptCall& call) {
                          steps.push_back("view input " + *call.text);
                          return plat::Value();
                        }}});
  auto* w = Make<RecordingWindow>("ui_win_a");
  plat::SceneObject* sender = plat::SceneObject::Create("CloseBtn");
  steps.clear();
  w->OnClick(sender, "OnCloseBtnNimblyClick");
  w->OnInput(sender, "OnNameNimblyInput", "guan yu");
  w->OnKey(sender, "OnNameNimblyKey", 27);  // not in the view: the class's
  // One entry per event: a handler found in the view replaces the class's, so no "a.click" or
  // "a.input" appears beside the view's.
  EXPECT_EQ(steps, (std::vector<std::string>{"view click CloseBtn", "view input guan yu", "a.key 27"}));
}

// Destruction: the view's OnDestroy in addition, then the group release, then the view goes.
TEST_F(UIManagerTest, DestructionReleasesTheWindowsGroups) {
  struct Case {
    const char* name;
    const char* object;
    const char* group;
    std::vector<std::string> released;
  };
  // The window's own name is released after its group, but not twice when both are equal: "X"
  // gives X then ui_win_a, while "ui_win_a" gives a single entry. An empty group name suppresses
  // the window's own release as well.
  const Case cases[] = {
      {"an empty group name releases nothing", "ui_win_a", "", {}},
      {"a group of the window's name", "ui_win_a", "ui_win_a", {"ui_win_a"}},
      {"another group: it and the window's own", "ui_win_a", "X", {"X", "ui_win_a"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The cache keeps collecting names across rounds, so the list is emptied before the next
    // window goes.
    cache->waitClearGroup.clear();
    groupNames[c.object] = c.group;
    int stars = 0;
    // The hook refers to this round's counter and is therefore set anew in every round.
    SysDelegate::clearStarResource = [&] { ++stars; };
    scripts->Define("a", {{"OnDestroy", [this](RecordedScriptView&, ScriptCall&) {
                            steps.push_back("view OnDestroy");
                            return plat::Value();
                          }}});
    auto* w = Make<RecordingWindow>(c.object);
    steps.clear();
    plat::Destroy(w->sceneObject());
    // Destroy leaves the object pending; the frame carries out the destruction and with it
    // OnDestroy.
    Step();
    // The class's entry comes first because RecordingWindow::OnDestroy records before it calls the
    // base, and the base runs the view's function.
    EXPECT_EQ(steps, (std::vector<std::string>{"a.destroyed", "view OnDestroy"}));
    EXPECT_EQ(stars, 1);
    EXPECT_EQ(cache->waitClearGroup, c.released);
    EXPECT_EQ(scripts->log.back(), "dispose a");
  }
  // the view's GroupName wins over the class's
  cache->waitClearGroup.clear();
  scripts->Define("b", {{"GroupName", [](RecordedScriptView&, ScriptCall&) { return plat::Value("ViewGroup"); }}});
  auto* b = Make<RecordingWindow>("ui_win_b");
  // Without the view's function the result would be "ui_win_b", the object's name, as groupNames
  // has no entry for it.
  EXPECT_EQ(b->GetGroupName(), "ViewGroup");
}

TEST_F(UIManagerTest, SmallOperations) {
  std::vector<std::string> assets{"a"};
  UIManager::NimblyAddAsset(assets, "");
  UIManager::NimblyAddAsset(assets, "a");
  UIManager::NimblyAddAsset(assets, "b");
  // Values that are not strings are skipped and duplicates are dropped: from c, 3, b, d only c and
  // d are appended, in their given order.
  UIManager::NimblyAddAsset(assets, plat::ValueArray{plat::Value("c"), plat::Value(3), plat::Value("b"), plat::Value("d")});
  EXPECT_EQ(assets, (std::vector<std::string>{"a", "b", "c", "d"}));
  plat::SceneObject* btn = plat::SceneObject::Create("btn");
  plat::SceneObject* inner = plat::SceneObject::Create("inner", btn);
  // The collider sits on a child, so the button calls have to reach below the object they are
  // given.
  auto* box = inner->AddComponent<plat::BoxCollider>();
  UIManager::NimblyDisableButton(btn);
  EXPECT_FALSE(box->enabled());
  UIManager::NimblyEnableButton(btn);
  EXPECT_TRUE(box->enabled());
  // Null must be accepted; the check is simply that the test gets past this call.
  UIManager::NimblyEnableButton(nullptr);
  UIManager::NimblyHideChildren(btn);
  EXPECT_FALSE(inner->activeSelf());
  UIManager::NimblyShowChildren(btn);
  EXPECT_TRUE(inner->activeSelf());
  UIManager::NimblyHideGameObject(btn);
  EXPECT_FALSE(btn->activeSelf());
}

TEST_F(UIManagerTest, TheTutorialHearsOfEachWindowChangeWhileItRuns) {
  std::vector<UIManager*> told;
  bool guide = false;
  // Reads the flag at the time of the call, so flipping guide between the two AfterEnable calls is
  // enough to switch reporting on.
  SysDelegate::hasNewGuide = [&] { return guide; };
  SysDelegate::changeWindow = [&](UIManager* w) { told.push_back(w); };
  auto* w = Make<RecordingWindow>("ui_win_a");
  w->AfterEnable();
  guide = true;
  w->AfterEnable();
  // Just the second call is reported; the change made before the guide ran is not delivered
  // afterwards.
  EXPECT_EQ(told, std::vector<UIManager*>{w});
}

}  // namespace
