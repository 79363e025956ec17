#pragma once
// Script views end to end: a session with the sample server (the catalogue harness), the bundle
// manager, asset cache and configuration over the packed test bundle (the sample content with the
// view scripts and window templates of tests/script/luaviews), the Lua host with the script facade,
// the widget harness with both UI cameras, and the window stack on its home window. The view
// scripts write what they are called with into the global list LOG.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "api/CatalogueHarness.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceManager.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"
#include "support/UiHarness.h"
#include "ui/UIController.h"

class LuaViewTest : public catalogue_test::CatalogueTest {
 protected:
  using LuaHelper = Client::Library::LuaHelper;
  using HttpAdapter = Client::Library::HttpAdapter;

  void SetUp() override;
  void TearDown() override;

  // Opens the window on top of the current one and steps until the stack is idle.
  void Show(const std::string& window);
  bool StepUntilIdle(int maxFrames = 300);
  plat::SceneObject* Window(const std::string& name) const;
  // The LOG entries since the last call.
  std::vector<std::string> TakeLog();
  // Engine log lines that name a script error.
  std::vector<std::string> ScriptErrors() const;
  void Lua(const std::string& chunk);
  template <class T>
  T LuaValue(const std::string& expr) {
    T out{};
    plat::lua::Result r = LuaHelper::Env()->Run("return " + expr, "test");
    EXPECT_TRUE(r.ok()) << expr << ": " << r.error();
    if (!r.values.empty()) r.values.front().To(out);
    return out;
  }

  std::unique_ptr<testing_support::UiHarness> ui;
  ResManager* res = nullptr;
  ObjectCache* cache = nullptr;
  ResourceManager* config = nullptr;
  UIController* ctrl = nullptr;
  HttpAdapter* adapter = nullptr;
  std::vector<std::string> sounds;
  int floatHides = 0;
  int goToHides = 0;
};
