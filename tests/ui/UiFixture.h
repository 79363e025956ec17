#pragma once
// The window stack over the packed sample content: the bundle manager, the asset cache and the
// configuration started on the content's data folder in simulated time, the widget harness with
// the two UI cameras, a recorded script-view host, and recording window classes for the test
// windows ("ui_win_a" gets aNimblyUIManager, ...) that write every life-cycle step to `steps`.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MsgCenter.h"
#include "platform/engine/SceneObject.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceManager.h"
#include "support/EngineFixture.h"
#include "support/UiHarness.h"
#include "ui/RecordedScriptView.h"
#include "ui/UIController.h"
#include "ui/UIManager.h"

// How a recording window answers NimblyDoInitShow.
enum class InitMode { Now, Hold, Drop, Twice };

class UiTest;

// The window class of every test window: records each step as "<script name>.<step>".
class RecordingWindow : public UIManager {
 public:
  std::string Who() const { return ScriptNameOf(sceneObject()->name()); }
  void Rec(const std::string& step);

  void NimblyInitOther() override { Rec("InitOther"); }
  void NimblyDoActive() override { Rec("DoActive"); }
  void NimblyDeActive() override { Rec("DeActive"); }
  void NimblyDoAfterEnable() override { Rec("DoAfterEnable"); }
  void NimblyDoAfterChangeWindow() override {
    Rec("DoAfterChangeWindow");
    UIManager::NimblyDoAfterChangeWindow();
  }
  void NimblyDoEnable() override { Rec("DoEnable"); }
  void NimblydoHide() override {
    Rec("doHide");
    UIManager::NimblydoHide();
  }
  void NimblydoUnhide() override {
    Rec("doUnhide");
    UIManager::NimblydoUnhide();
  }
  void NimblyDoDisable() override { Rec("DoDisable"); }
  void NimblyDoShowUI() override {
    Rec("DoShowUI");
    UIManager::NimblyDoShowUI();
  }
  void NimblyDoShow3D() override { Rec("DoShow3D"); }
  void NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) override;
  void NimblyAfterReloadValue() override { Rec("AfterReloadValue"); }
  std::string NimblygroupName() const override;
  void OnDestroy() override {
    Rec("destroyed");
    UIManager::OnDestroy();
  }

  // Handlers of the three shapes, also reached through a base class's table.
  void OnCloseBtnNimblyClick(plat::SceneObject* sender) { Rec("click " + (sender ? sender->name() : std::string("-"))); }
  void OnNameNimblyInput(plat::SceneObject*, const std::string& text) { Rec("input " + text); }
  void OnNameNimblyKey(plat::SceneObject*, int32_t key) { Rec("key " + std::to_string(key)); }
  const UIHandlers& Handlers() const override;

  InitShowDone held;
  Pars lastPars;
};

// A class derived from the recording window, with a handler of its own.
class DerivedWindow : public RecordingWindow {
 public:
  void OnOwnNimblyClick(plat::SceneObject*) { Rec("own click"); }
  const UIHandlers& Handlers() const override;
};

class UiTest : public testing_support::EngineTest {
 public:
  static UiTest* current;

 protected:
  void SetUp() override;
  void TearDown() override;

  // Makes "root" with the controller and runs until the home window is shown.
  void StartController(const std::string& home = "ui_win_main");
  // Steps until the controller is idle; false when it is still running after maxFrames.
  bool StepUntilIdle(int maxFrames = 300);
  // Runs one open or return ("show a", "trans a", "change x", "hide c", "back 2", "home",
  // "lua a"); the counter of its callback, which the caller keeps.
  void Run(const std::string& op, int* callbacks = nullptr, plat::SceneObject* sender = nullptr);
  // The stack as window names, bottom first.
  std::vector<std::string> Stack() const;
  // The window objects under the root, in child order.
  std::vector<std::string> UnderRoot() const;
  plat::SceneObject* Window(const std::string& name) const;
  RecordingWindow* Recording(const std::string& name) const;
  // The steps recorded since the last call.
  std::vector<std::string> TakeSteps();
  // Packs the sample content's tables (content/tables of the checkout) and serves them as the table
  // root, the loaded tables dropped first. A table that does not pack fails the test (the caller
  // checks HasFatalFailure()).
  void ServeSampleTables();

 public:
  std::vector<std::string> steps;
  std::vector<std::string> shown;
  std::map<std::string, InitMode> initModes;
  std::map<std::string, std::string> groupNames;

 protected:
  std::unique_ptr<testing_support::UiHarness> ui;
  std::shared_ptr<RecordedScriptHost> scripts;
  MsgCenter* bus = nullptr;
  ResManager* res = nullptr;
  ObjectCache* cache = nullptr;
  ResourceManager* config = nullptr;
  UIController* ctrl = nullptr;
};
