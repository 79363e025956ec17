/*
 * Brings up a client session for each test, then drives its windows and reads back what scripts
 * recorded. Bundles and local assets load first, then the Lua host, then the window controller,
 * which must reach its home window before a test body runs. Lua and TakeLog share the script
 * global LOG.
 */
#include "LuaViewFixture.h"

#include "core/GlobalDelegate.h"
#include "core/MsgCenter.h"
#include "core/PresentationDelegate.h"
#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "core/UIDelegate.h"
#include "platform/io/Paths.h"
#include "ui/UiComponents.h"

void LuaViewTest::SetUp() {
  CatalogueTest::SetUp();
  plat::Paths::SetPersistentDataPath(NIMBLY_LUAVIEW_DATA);
  ResManager::ResetFlags();
  RegisterUiComponents();
  ui = std::make_unique<testing_support::UiHarness>(engine());
  if (!MsgCenterT<int>::instance()) plat::SceneObject::Create("MsgCenter")->AddComponent<MsgCenter>();
  res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  res->StartRoutine("Init", res->Init());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 100));
  config = plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  bool local = false;
  cache->CacheAssets(true, "LocalConf", nullptr, [&] { local = true; }, res->GetLocalResourcesList());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return local; }, 100));

  LuaHelper::ResetState();
  plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
  ASSERT_NE(LuaHelper::Env(), nullptr);
  adapter = wrapper->sceneObject()->AddComponent<HttpAdapter>();
  // View scripts append to LOG, so the table has to exist before the first window opens.
  Lua("LOG = {}");

  // These hooks capture this, so TearDown resets SysDelegate before the fixture goes away.
  SysDelegate::playUISound = [this](const std::string& s) { sounds.push_back(s); };
  SysDelegate::hideFloatHint = [this] { ++floatHides; };
  SysDelegate::HideGoToEffect = [this] { ++goToHides; };
  UIController::BindWidgetEvents();
  plat::SceneObject* root = plat::SceneObject::Create(UIController::kRootName);
  ctrl = root->AddComponent<UIController>();
  ctrl->MainWindow = "ui_win_main";
  Step();
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(ctrl->currentWindow, "ui_win_main");
  TakeLog();
}

void LuaViewTest::TearDown() {
  // The harness was built on engine(), so it goes before the base class tears down.
  ui.reset();
  SysDelegate::Reset();
  UIDelegate::Reset();
  GlobalDelegate::Reset();
  PresentationDelegate::Reset();
  HttpAdapter::ResetInstance();
  CatalogueTest::TearDown();
  LuaHelper::ResetState();
  LuaHelper::ResetInstance();
  UIController::ResetInstance();
  ResManager::ResetInstance();
  ResManager::ResetFlags();
  SingletonScriptableRegistry::ResetAll();
}

void LuaViewTest::Show(const std::string& window) {
  ctrl->ShowWindow(ctrl->CurrentWindowObject(), window, std::nullopt, false, nullptr);
  ASSERT_TRUE(StepUntilIdle());
  ASSERT_EQ(ctrl->currentWindow, window);
}

// Checks the flag before each step, so an idle stack costs no frame; the final return catches a
// transition that ends on the last step.
bool LuaViewTest::StepUntilIdle(int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (!ctrl->isShowingWindow) return true;
    Step();
  }
  return !ctrl->isShowingWindow;
}

plat::SceneObject* LuaViewTest::Window(const std::string& name) const {
  // A closed window can still be a child while its destruction is pending, so such objects are
  // skipped.
  for (plat::SceneObject* c : ctrl->UIRoot()->children())
    if (c->name() == name && !c->destroyPending()) return c;
  return nullptr;
}

std::vector<std::string> LuaViewTest::TakeLog() {
  std::vector<std::string> out = LuaValue<std::vector<std::string>>("LOG");
  // A new table empties the log: after entries a and b, one call returns both and the next returns
  // none.
  Lua("LOG = {}");
  return out;
}

// Reads without clearing, so a second call repeats the same lines until the log is cleared.
std::vector<std::string> LuaViewTest::ScriptErrors() const {
  std::vector<std::string> out;
  for (const std::string& t : const_cast<LuaViewTest*>(this)->log().texts())
    if (t.find("script error") != std::string::npos) out.push_back(t);
  return out;
}

void LuaViewTest::Lua(const std::string& chunk) {
  plat::lua::Result r = LuaHelper::Env()->Run(chunk, "test");
  ASSERT_TRUE(r.ok()) << r.error();
}
