#include "ScriptFixture.h"

#include "core/MsgCenter.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Paths.h"
#include "support/TestPaths.h"

namespace script_test {

void ScriptTest::SetUp() {
  EngineTest::SetUp();
  LuaHelper::ResetState();
  plat::Paths::SetPersistentDataPath(testing_support::ContentDataDir());
  bus = plat::SceneObject::Create("MsgCenter")->AddComponent<MsgCenter>();
}

// The engine goes down first, then the static state, the instances and the data path are put back,
// so the next test starts from none of them.
void ScriptTest::TearDown() {
  EngineTest::TearDown();
  LuaHelper::ResetState();
  LuaHelper::ResetInstance();
  ProtoManager::ResetInstance();
  AppData::ResetInstance();
  ResManager::ResetInstance();
  plat::Paths::Reset();
}

void ScriptTest::LoadBundles(const std::string& dataFolder) {
  plat::Paths::SetPersistentDataPath(dataFolder);
  res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  res->StartRoutine("Init", res->Init());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 100));
}

void ScriptTest::UseFakeScripts(std::map<std::string, std::string> scripts) {
  fakeScripts = std::move(scripts);
  LuaHelper::state().loadLua = [this](const std::string& name) {
    // Absent names are recorded as well, so a test can count failed lookups.
    scriptReads.push_back(name);
    auto it = fakeScripts.find(name);
    return it == fakeScripts.end() ? plat::Bytes() : plat::Bytes(it->second.begin(), it->second.end());
  };
  LuaHelper::state().hasLua = [this](const std::string& name) { return fakeScripts.count(name) > 0; };
}

LuaHelper* ScriptTest::StartHost() {
  return plat::SceneObject::Create(LuaHelper::kObjectName)->AddComponent<LuaHelper>();
}

ProtoManager* ScriptTest::StartProto() {
  return plat::SceneObject::Create(ProtoManager::kObjectName)->AddComponent<ProtoManager>();
}

AppData* ScriptTest::StartStore() { return plat::SceneObject::Create(AppData::kObjectName)->AddComponent<AppData>(); }

std::vector<plat::lua::Handle> ScriptTest::Lua(const std::string& chunk) {
  plat::lua::Vm* vm = LuaHelper::Env();
  if (!vm) {
    ADD_FAILURE() << "no script VM";
    return {};
  }
  plat::lua::Result r = vm->Run(chunk, "test");
  EXPECT_TRUE(r.ok()) << r.error();
  return r.values;
}

}  // namespace script_test
