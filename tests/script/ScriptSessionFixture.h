#pragma once
// The script host over a session: the catalogue harness's holder, filled by a main sync from the
// sample server, with the script facade on it and the Lua host running; chunks run in its VM.
#include <gtest/gtest.h>

#include <string>

#include "api/CatalogueHarness.h"
#include "script/HttpAdapter.h"
#include "script/LuaHelper.h"

class ScriptSessionTest : public catalogue_test::CatalogueTest {
 protected:
  using HttpAdapter = Client::Library::HttpAdapter;
  using LuaHelper = Client::Library::LuaHelper;

  void SetUp() override {
    CatalogueTest::SetUp();
    LuaHelper::ResetState();
    LuaHelper::state().loadLua = [](const std::string&) { return plat::Bytes(); };
    plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
    wrapper->sceneObject()->AddComponent<HttpAdapter>();
    ASSERT_NE(LuaHelper::Env(), nullptr);
    bool loaded = false;
    wrapper->NimblyLoadMain([&](auto) { loaded = true; }, nullptr);
    ASSERT_TRUE(StepUntil([&] { return loaded; }));
  }
  void TearDown() override {
    HttpAdapter::ResetInstance();
    LuaHelper::ResetState();
    LuaHelper::ResetInstance();
    CatalogueTest::TearDown();
  }
  plat::lua::Result Run(const std::string& chunk) { return LuaHelper::Env()->Run(chunk, "test"); }
  void Lua(const std::string& chunk) {
    plat::lua::Result r = Run(chunk);
    ASSERT_TRUE(r.ok()) << r.error();
  }
  template <class T>
  T Get(const std::string& expr) {
    T out{};
    plat::lua::Result r = Run("return " + expr);
    EXPECT_TRUE(r.ok()) << expr << ": " << r.error();
    if (!r.values.empty()) r.values.front().To(out);
    return out;
  }
};
