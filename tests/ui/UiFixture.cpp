/*
 * Builds the world the window tests run in and takes it down again, and implements the window
 * classes that record their steps. SetUp resets the global hooks, registers the classes by name,
 * then starts the resource manager and loads the local configuration in stepped frames;
 * StartController can open windows after that. Windows reach the running test through the static
 * current pointer, which gives them its steps list and per-window settings. TearDown clears that
 * pointer first, so windows destroyed with the engine record nothing.
 */
#include "UiFixture.h"

#include <cstdlib>
#include <sstream>

#include "core/GlobalDelegate.h"
#include "core/PresentationDelegate.h"
#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "pack/PackTables.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/io/Paths.h"
#include "resources/NameMapHelper.h"
#include "resources/ResTableContainer.h"
#include "ui/UiComponents.h"
#include "support/TestPaths.h"

UiTest* UiTest::current = nullptr;

namespace {
// Names under which RecordingWindow is registered. A test window whose class name is missing here
// would not get the recording class; TearDown removes the same list.
const char* const kRecordedClasses[] = {"mainNimblyUIManager", "aNimblyUIManager", "bNimblyUIManager",
                                        "cNimblyUIManager",    "xNimblyUIManager", "startNimblyUIManager",
                                        "bareNimblyUIManager", "strategyNimblyUIManager"};
}

void RecordingWindow::Rec(const std::string& step) {
  if (UiTest::current) UiTest::current->steps.push_back(Who() + "." + step);
}

// Answers as initModes says for this object's name, or at once when there is no entry. The lookup
// uses the full object name, such as "ui_win_a", not the script name.
void RecordingWindow::NimblyDoInitShow(const Pars& pars, InitShowDone onFinished) {
  Rec("DoInitShow");
  lastPars = pars;
  InitMode mode = InitMode::Now;
  if (UiTest::current)
    if (auto it = UiTest::current->initModes.find(sceneObject()->name()); it != UiTest::current->initModes.end()) mode = it->second;
  switch (mode) {
    case InitMode::Now:
      onFinished();
      break;
    case InitMode::Hold:
      // The test finishes the window later by calling held.
      held = std::move(onFinished);
      break;
    case InitMode::Drop:
      // onFinished goes out of scope uncalled, which is how a dropped completion comes about.
      break;
    case InitMode::Twice:
      // The second call checks that a repeated completion does no further harm to the caller's
      // state.
      onFinished();
      onFinished();
      break;
  }
}

// The object's own name is the default; a test overrides it through groupNames, where an empty
// string is a valid answer and differs from having no entry.
std::string RecordingWindow::NimblygroupName() const {
  if (UiTest::current)
    if (auto it = UiTest::current->groupNames.find(sceneObject()->name()); it != UiTest::current->groupNames.end())
      return it->second;
  return sceneObject()->name();
}

const UIHandlers& RecordingWindow::Handlers() const {
  // Built on the first call and shared by all instances. The base table is named with its class,
  // since a virtual call would come back to this function.
  static const UIHandlers table = UIHandlers::Of<RecordingWindow>(UIManager::Handlers())
                                      .NIMBLY_ON(RecordingWindow, OnCloseBtnNimblyClick)
                                      .NIMBLY_ON(RecordingWindow, OnNameNimblyInput)
                                      .NIMBLY_ON(RecordingWindow, OnNameNimblyKey);
  return table;
}

const UIHandlers& DerivedWindow::Handlers() const {
  // Chained to the recording window's table, so its handlers are found from here but
  // OnOwnNimblyClick is not found from there.
  static const UIHandlers table =
      UIHandlers::Of<DerivedWindow>(RecordingWindow::Handlers()).NIMBLY_ON(DerivedWindow, OnOwnNimblyClick);
  return table;
}

void UiTest::SetUp() {
  testing_support::EngineTest::SetUp();
  current = this;
  steps.clear();
  shown.clear();
  plat::Paths::SetPersistentDataPath(testing_support::ContentDataDir());
  ResManager::ResetFlags();
  SysDelegate::Reset();
  UIDelegate::Reset();
  GlobalDelegate::Reset();
  PresentationDelegate::Reset();
  SingletonScriptableRegistry::ResetAll();
  // Must come before any window is opened, since classes are looked up by these names.
  for (const char* c : kRecordedClasses) plat::TypeRegistry::Instance().Register<RecordingWindow>(c);
  plat::TypeRegistry::Instance().Register<DerivedWindow>("derivedNimblyUIManager");
  RegisterUiComponents();
  ui = std::make_unique<testing_support::UiHarness>(engine());
  scripts = std::make_shared<RecordedScriptHost>();
  UiScriptViews::Current().host = scripts;
  bus = plat::SceneObject::Create("MsgCenter")->AddComponent<MsgCenter>();
  res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  // Init is a routine that advances with the frames, so the driver has to run until Initialized is
  // set; the resource list used below is read after that.
  res->StartRoutine("Init", res->Init());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 100));
  config = plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  bool local = false;
  // Loading is asynchronous too: the callback sets a local flag, and the wait below keeps that
  // local alive until it has been called.
  cache->CacheAssets(true, "LocalConf", nullptr, [&] { local = true; }, res->GetLocalResourcesList());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return local; }, 100));
}

void UiTest::TearDown() {
  // Comes first because the windows still alive are destroyed further down, and Rec would
  // otherwise write to a test that is ending.
  current = nullptr;
  ui.reset();
  // the tests' hooks capture their locals: none may run while the objects go
  SysDelegate::Reset();
  UIDelegate::Reset();
  GlobalDelegate::Reset();
  PresentationDelegate::Reset();
  testing_support::EngineTest::TearDown();
  // Done after the engine's teardown, so the classes stay registered while their objects go.
  for (const char* c : kRecordedClasses) plat::TypeRegistry::Instance().Unregister(c);
  plat::TypeRegistry::Instance().Unregister("derivedNimblyUIManager");
  SingletonScriptableRegistry::ResetAll();
  // A second reset, so that hooks set while the objects went do not reach the next test.
  SysDelegate::Reset();
  UIDelegate::Reset();
  GlobalDelegate::Reset();
  PresentationDelegate::Reset();
  ResManager::ResetFlags();
  plat::Paths::Reset();
  current = nullptr;
}

void UiTest::StartController(const std::string& home) {
  plat::SceneObject* root = plat::SceneObject::Create(UIController::kRootName);
  ctrl = root->AddComponent<UIController>();
  ctrl->MainWindow = home;
  ctrl->windowShown = [this](const std::string& w) { shown.push_back(w); };
  // Gives the controller its first frame. StepUntilIdle returns at once if isShowingWindow is not
  // set yet, and the home window would then be missing.
  Step();
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(ctrl->currentWindow, home);
}

bool UiTest::StepUntilIdle(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    // Tested before stepping, so a controller that is already idle costs no frame.
    if (!ctrl->isShowingWindow) return true;
    Step();
  }
  return !ctrl->isShowingWindow;
}

// The verb picks the controller call and the argument becomes a window name: "show a" opens
// "ui_win_a". For "back" the argument is a count instead, 1 when left out, so "back 2" returns two
// windows.
void UiTest::Run(const std::string& op, int* callbacks, plat::SceneObject* sender) {
  std::istringstream in(op);
  std::string verb, arg;
  in >> verb >> arg;
  auto cb = [callbacks] {
    // Runs possibly many frames later, so the caller's counter must live until then; null means
    // that nobody counts.
    if (callbacks) ++*callbacks;
  };
  // Stands for a press inside the window now on top, unless the test names another sender.
  if (!sender) sender = ctrl->CurrentWindowObject();
  const std::string name = arg.empty() ? std::string() : "ui_win_" + arg;
  if (verb == "show")
    ctrl->ShowWindow(sender, name, std::nullopt, false, cb);
  else if (verb == "trans")
    ctrl->TransTo(sender, name, std::nullopt, false, cb);
  else if (verb == "change")
    ctrl->ChangeWindow(sender, name, std::nullopt, false, cb);
  else if (verb == "hide")
    ctrl->ShowWindowWithOthersHide(sender, name, std::nullopt, false, cb);
  else if (verb == "lua")
    ctrl->ShowWindowForLua(sender, name, plat::Value(int32_t{7}), false, cb);
  else if (verb == "back")
    ctrl->ReturnBack(sender, arg.empty() ? 1 : std::stoi(arg), cb);
  else if (verb == "home")
    ctrl->ReturnHome(sender, cb);
  else
    ADD_FAILURE() << "unknown op " << op;
}

std::vector<std::string> UiTest::Stack() const {
  std::vector<std::string> out;
  for (auto& r : ctrl->Windows) out.push_back(r.windowName);
  return out;
}

std::vector<std::string> UiTest::UnderRoot() const {
  std::vector<std::string> out;
  // Children waiting for destruction are still listed by the root until their frame comes, so they
  // are left out here and in Window.
  for (plat::SceneObject* c : ctrl->UIRoot()->children())
    if (!c->destroyPending()) out.push_back(c->name());
  return out;
}

plat::SceneObject* UiTest::Window(const std::string& name) const {
  for (plat::SceneObject* c : ctrl->UIRoot()->children())
    if (c->name() == name && !c->destroyPending()) return c;
  return nullptr;
}

RecordingWindow* UiTest::Recording(const std::string& name) const {
  plat::SceneObject* o = Window(name);
  // Null when no live window has that name.
  return o ? o->GetComponent<RecordingWindow>() : nullptr;
}

std::vector<std::string> UiTest::TakeSteps() {
  auto out = std::move(steps);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before the next
  // steps are recorded.
  steps.clear();
  return out;
}

void UiTest::ServeSampleTables() {
  const std::string root = testing_support::SourceDir();
  pack::TablesResult tables = pack::PackTables(root + "/content/tables");
  // On failure this returns before the loaded tables or the hook are touched.
  ASSERT_TRUE(tables.ok) << tables.error;
  ResTableContainer::UnloadAll();
  // The hook holds its own copy of the root and hands it out for every request, whatever the
  // arguments, until the hooks are reset.
  SysDelegate::loadResRoot = [r = tables.root](const std::string&, bool) { return r; };
}
