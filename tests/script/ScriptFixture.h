#pragma once
// The Lua host against the packed sample content: the bundle manager loaded from the sample
// data folder, the event bus, and the host objects made on demand. Scripts of a test's own can
// stand in for the script bundle (fakeScripts), counted like bundle reads.
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "core/MsgCenter.h"
#include "platform/lua/Vm.h"
#include "resources/ResManager.h"
#include "script/AppData.h"
#include "script/LuaHelper.h"
#include "script/ProtoManager.h"
#include "support/EngineFixture.h"
#include "support/TestPaths.h"

namespace script_test {

using Client::Library::AppData;
using Client::Library::LuaHelper;
using Client::Library::ProtoManager;

class ScriptTest : public testing_support::EngineTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // The bundle manager over a data folder (the packed sample content by default).
  void LoadBundles(const std::string& dataFolder = testing_support::ContentDataDir());
  // Scripts of the test's own in place of the script bundle (an absent name answers empty bytes).
  void UseFakeScripts(std::map<std::string, std::string> scripts);

  LuaHelper* StartHost();
  ProtoManager* StartProto();
  AppData* StartStore();

  // Runs a chunk in the global table; fails the test on a script error.
  std::vector<plat::lua::Handle> Lua(const std::string& chunk);
  template <class T>
  T LuaValue(const std::string& expression) {
    T out{};
    auto values = Lua("return " + expression);
    if (!values.empty()) values.front().To(out);
    return out;
  }

  ResManager* res = nullptr;
  MsgCenterT<int>* bus = nullptr;
  std::map<std::string, std::string> fakeScripts;
  std::vector<std::string> scriptReads;  // names asked of the fake script bundle
};

}  // namespace script_test
