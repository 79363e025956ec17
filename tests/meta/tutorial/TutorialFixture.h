#pragma once
// The tutorial controller on the client's real start-up against the sample server: both stages of
// the scene initialisation made by the client's wiring (game::WireStartUp), so "guide" carries the
// controller and the window hook, the login seams and the read seams point at it; the sample
// server answers "CheckGuide" and "GuideStepFinished" with its tutorial content. Each test serves
// guide tables of its own (packed with the sample tables), logs in as the login window does (the
// seam initGuide) and opens the test windows "ui_win_guidea" and "ui_win_guideb" of the sample
// content, whose classes write every click and every tutorial operation to `calls`.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "InitSceneFixture.h"
#include "TutorialContent.h"
#include "core/SysDelegate.h"
#include "login/startNimblyUIManager.h"
#include "meta/tutorial/NimblyNewGuideController.h"
#include "net/NimblyHttpWrapper.h"
#include "net/NimblyPVECache.h"
#include "pack/PackTables.h"
#include "platform/engine/TypeRegistry.h"
#include "records/CampaignRequests.h"
#include "records/SessionCore.h"
#include "resources/ResTableContainer.h"
#include "ui/OnClickWrapper.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

class TutorialTest;

// The class of "ui_win_guidea": its clicks, a locator with and without an argument, a hint
// condition (the targets named in the fixture's `ready`) and an action.
class GuideWindow : public UIManager {
 public:
  static TutorialTest* test;
  void Rec(const std::string& what) const;

  void NimblyInitOther() override;
  void OnBtn1NimblyClick(plat::SceneObject*);
  void OnBtn2NimblyClick(plat::SceneObject*) { Rec("Btn2"); }
  void OnBothNimblyClick(plat::SceneObject*) { Rec("Both"); }
  void OnOpenNimblyClick(plat::SceneObject* sender) { NimblyShowWindow(sender, "ui_win_guideb", std::nullopt, false, nullptr); }
  void OnRowBtnNimblyClick(plat::SceneObject* sender) {
    Rec("row " + (sender && sender->parent() ? sender->parent()->name() : std::string("?")));
  }
  void OnBackNimblyClick(plat::SceneObject* sender) { NimblyReturnBack(sender, nullptr); }

  plat::SceneObject* CheckNamedObj(const std::string& name);
  plat::SceneObject* CheckFirstObj();
  bool ShowHint(plat::SceneObject* target) const;
  void PressTarget(plat::SceneObject* target) { Rec("action " + (target ? target->name() : std::string("-"))); }

  const UIHandlers& Handlers() const override;
};

// The class of "ui_win_guideb": the same, with a condition of its own; it records the parameters
// it was opened with.
class GuideWindowB : public GuideWindow {
 public:
  bool BReady(plat::SceneObject*) const { return true; }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  const UIHandlers& Handlers() const override;
};

// One row of a step table; every cell as text ("" and "0" as the tables write them).
struct StepRow {
  std::string step = "";
  std::string window = "";
  std::string obj = "";
  std::string returnStep = "0";
  std::string count = "0";
  std::string sub = "0";
  std::string hintCond = "";
  std::string pause = "0";
  std::string skipReset = "0";
  std::string doAction = "";
  std::string hint = "";
  std::string dialogName = "";
  std::string sound = "";
};

// One row of the table "guide" and its step table (none with noTable).
struct GuideRow {
  std::string index;
  std::vector<StepRow> steps = {};
  std::string skip = "0";
  std::string skipServer = "0";
  bool noTable = false;
};

class TutorialTest : public InitSceneTest {
 public:
  static constexpr const char* kA = "ui_win_guidea";
  static constexpr const char* kB = "ui_win_guideb";
  static constexpr const char* kCatcher = "guide/window/GuideBtnClick";

 protected:
  void SetUp() override {
    InitSceneTest::SetUp();
    GuideWindow::test = this;
    tutorial.Register(game);
    plat::TypeRegistry::Instance().Register<GuideWindow>("guideaNimblyUIManager");
    plat::TypeRegistry::Instance().Register<GuideWindowB>("guidebNimblyUIManager");
  }
  void TearDown() override {
    plat::TypeRegistry::Instance().Unregister("guideaNimblyUIManager");
    plat::TypeRegistry::Instance().Unregister("guidebNimblyUIManager");
    if (plat::Engine::Exists()) plat::Engine::Current().clock().SetTimeScale(1);
    InitSceneTest::TearDown();
    GuideWindow::test = nullptr;
  }

 public:
  // Boots to the end of stage 2; the player's level is high enough for every replied level.
  bool Boot() {
    StartGame();
    if (!Stage1Ready() || !Stage2Ready() || !Tutorial()) return false;
    NimblyHttpWrapper* h = Holder();
    if (!h) return false;
    if (!h->playerInfo) h->playerInfo = std::make_shared<NimblyPlayerInfo>();
    h->playerInfo->Level = 99;
    // campaign progress 10 (chapter 2, stage 1), past the 0 that every replied guide asks
    h->pveCache.currentDaGuanIndex = 2;
    h->pveCache.currentXiaoGuanIndex = 1;
    return true;
  }
  NimblyNewGuideController* Tutorial() const { return NimblyNewGuideController::instance(); }
  NimblyHttpWrapper* Holder() const { return NimblyHttpWrapper::instance(); }
  UIController* Ctrl() const { return UIController::instance(); }

  // Serves the sample tables with these guides in place of the sample guide tables, and the
  // extra tables in place of the sample tables of their names.
  void Serve(const std::vector<GuideRow>& guides, std::vector<pack::TableSource> extra = {}) {
    std::vector<pack::TableSource> tables = std::move(extra);
    std::set<std::string> replaced;
    for (const auto& t : tables) replaced.insert(t.name + ".json");
    const std::string dir = SourceDir() + "/content/tables";
    for (const auto& e : std::filesystem::directory_iterator(dir)) {
      const std::string name = e.path().filename().string();
      if (name.rfind("guide", 0) == 0 || replaced.count(name)) continue;
      std::ifstream in(e.path());
      std::stringstream text;
      text << in.rdbuf();
      pack::TableSource t;
      std::string error;
      ASSERT_TRUE(pack::ReadTableSource(name, text.str(), t, &error)) << error;
      tables.push_back(std::move(t));
    }
    pack::TableSource guide{"guide", {"index", "skip", "skipServer"}, {}};
    for (const GuideRow& g : guides) {
      guide.rows.push_back({g.index, g.skip, g.skipServer});
      if (g.noTable) continue;
      pack::TableSource steps{"guide_" + g.index,
                              {"step", "windowName", "objName", "hintCond", "hint", "returnStep", "count", "pause", "sub",
                               "dialogName", "skipReset", "sound", "doAction"},
                              {}};
      for (const StepRow& s : g.steps)
        steps.rows.push_back({s.step, s.window, s.obj, s.hintCond, s.hint, s.returnStep, s.count, s.pause, s.sub,
                              s.dialogName, s.skipReset, s.sound, s.doAction});
      tables.push_back(std::move(steps));
    }
    tables.push_back(std::move(guide));
    auto root = pack::BuildRoot(tables);
    ResTableContainer::UnloadAll();
    SysDelegate::loadResRoot = [root](const std::string&, bool) { return root; };
  }
  // The login window's step after every login: the unlock tester and the guides from the tables.
  void Login() { startNimblyUIManager::seams().initGuide(); }
  // The zone entry's progress check, through its seam; true once it went on to the first window.
  bool CheckAtZoneEntry() {
    bool done = false;
    startNimblyUIManager::seams().checkGuide([&done] { done = true; });
    return StepUntil([&] { return done; });
  }

  // Makes the window the only one (as the zone entry makes the main window) and waits until the
  // tutorial has been told of it.
  bool Open(const std::string& window) {
    Ctrl()->ResetMain(window, false, nullptr);
    return Told(window);
  }
  bool Told(const std::string& window) {
    return StepUntil([&] {
      return Ctrl()->currentWindow == window && !Ctrl()->isShowingWindow && Tutorial()->winName == window;
    });
  }
  // The object the overlay shows a copy of ("" while it shows none).
  std::string Hinted() const {
    NimblyNewGuideController* c = Tutorial();
    if (!c || !c->IsHinting() || !c->currentHint || !c->currentHint->clickObj.get()) return std::string();
    return c->currentHint->clickObj.get()->name();
  }
  bool HintOn(const std::string& name) { return StepUntil([&] { return Hinted() == name; }); }
  // Lets frames pass with every exchange settled, for what must not happen.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      Settle();
      Step();
    }
  }
  // A click on the catcher, past the click guard of the last one; true when the catcher took it.
  bool ClickCatcher() {
    Step(4);
    plat::SceneObject* catcher = ui->Find(kCatcher);
    return catcher && ui->Click(kCatcher) == catcher;
  }
  size_t Reports() { return game.CommandsNamed("GuideStepFinished").size(); }
  bool ReportsReach(size_t n) { return StepUntil([&] { return Reports() >= n; }); }
  // The progress the server keeps for this client.
  NimblyGuideListPB Stored() {
    std::string session;
    for (const auto& c : game.Commands())
      if (c.command == "GuideStepFinished" || c.command == "CheckGuide") session = c.session;
    return tutorial.Progress(sample::TutorialContent::KeyOf(game, session));
  }
  // Marks these steps of the loaded guides finished, reports the progress as a guided click does and
  // waits until the server has it; the local flags are rebuilt by the next Login.
  bool Seed(const std::map<int32_t, std::set<int32_t>>& done) {
    for (const auto& g : Tutorial()->guideList)
      if (auto it = done.find(g->index); it != done.end())
        for (const auto& s : g->steps) s->finished = it->second.count(s->step) > 0;
    const size_t before = Reports();
    Holder()->NimblyGuideStepFinished(Tutorial()->TransToPB());
    return ReportsReach(before + 1);
  }
  const Guide* GuideOf(int32_t index) const {
    for (const auto& g : Tutorial()->guideList)
      if (g->index == index) return g.get();
    return nullptr;
  }
  // The finished steps of a loaded guide, by number.
  std::vector<int32_t> Done(int32_t index) const {
    std::vector<int32_t> out;
    if (const Guide* g = GuideOf(index))
      for (const auto& s : g->steps)
        if (s->finished) out.push_back(s->step);
    return out;
  }
  std::vector<std::string> TakeCalls() {
    auto out = std::move(calls);
    calls.clear();
    return out;
  }

  sample::TutorialContent tutorial;
  std::vector<std::string> calls;
  std::set<std::string> ready;          // the targets ShowHint answers true for
  std::optional<plat::ValueArray> openedWith;  // the parameters "ui_win_guideb" last opened with
  std::function<void()> duringBtn1;     // runs inside Btn1's handler
};

inline TutorialTest* GuideWindow::test = nullptr;

inline void GuideWindow::Rec(const std::string& what) const {
  if (test) test->calls.push_back(what);
}

inline void GuideWindow::NimblyInitOther() {
  plat::SceneObject* o = sceneObject();
  for (const char* name : {"Wrapped", "Both", "Deep/Inner"})
    if (plat::SceneObject* w = o->Find(name))
      if (auto* click = w->GetComponent<OnClickWrapper>())
        click->onClick = [this, name = std::string(name)](plat::SceneObject*) { Rec("wrapped " + name); };
}

inline void GuideWindow::OnBtn1NimblyClick(plat::SceneObject*) {
  NimblyNewGuideController* c = NimblyNewGuideController::instance();
  Rec(std::string("Btn1") + (c && c->IsHinting() ? " while hinting" : ""));
  if (test && test->duringBtn1) test->duringBtn1();
}

inline plat::SceneObject* GuideWindow::CheckNamedObj(const std::string& name) {
  Rec("locate " + name);
  return sceneObject()->Find(name);
}

inline plat::SceneObject* GuideWindow::CheckFirstObj() { return sceneObject()->Find("Btn1"); }

inline bool GuideWindow::ShowHint(plat::SceneObject* target) const {
  return test && target && test->ready.count(target->name()) > 0;
}

inline const UIHandlers& GuideWindow::Handlers() const {
  using W = GuideWindow;
  static const UIHandlers table = UIHandlers::Of<W>(UIManager::Handlers())
                                      .NIMBLY_ON(W, OnBtn1NimblyClick)
                                      .NIMBLY_ON(W, OnBtn2NimblyClick)
                                      .NIMBLY_ON(W, OnBothNimblyClick)
                                      .NIMBLY_ON(W, OnOpenNimblyClick)
                                      .NIMBLY_ON(W, OnRowBtnNimblyClick)
                                      .NIMBLY_ON(W, OnBackNimblyClick)
                                      .NIMBLY_GUIDE(W, CheckNamedObj)
                                      .NIMBLY_GUIDE(W, CheckFirstObj)
                                      .NIMBLY_GUIDE(W, ShowHint)
                                      .NIMBLY_GUIDE(W, PressTarget);
  return table;
}

inline void GuideWindowB::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  if (test) test->openedWith = pars.value_or(plat::ValueArray{});
  UIManager::NimblyDoInitShow(pars, std::move(onFinished));
}

inline const UIHandlers& GuideWindowB::Handlers() const {
  using W = GuideWindowB;
  static const UIHandlers table = UIHandlers::Of<W>(GuideWindow::Handlers()).NIMBLY_GUIDE(W, BReady);
  return table;
}
