// The Lua host: the caches over the real bundle loader, the loader and the running forms, the
// entry script, the tick in scaled game time, the full collection, destruction, the calls into
// global script functions, script errors and the byte-order mark, and the update's sum check of
// the script bundle.
#include <gtest/gtest.h>

#include <filesystem>

#include "ScriptFixture.h"
#include "core/ResourceSettings.h"
#include "platform/crypto/Md5.h"
#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/TempDir.h"
#include "support/TestPaths.h"

namespace script_test {
namespace {

using plat::lua::Handle;

std::string Text(const plat::Bytes& b) { return std::string(b.begin(), b.end()); }

class LuaHelperTest : public ScriptTest {};

TEST_F(LuaHelperTest, ScriptAndSchemaBytesComeFromTheirBundleOnceMissesIncluded) {
  LoadBundles();
  auto& s = LuaHelper::state();
  const std::string first = Text(LuaHelper::readFile("DataManager"));
  EXPECT_NE(first.find("GetMainMsgData"), std::string::npos);
  EXPECT_EQ(Text(LuaHelper::readFile("DataManager")), first);
  EXPECT_EQ(s.scriptReads, 1);

  // A name the bundle does not map: empty bytes, cached as well.
  EXPECT_TRUE(LuaHelper::readFile("No.Such").empty());
  EXPECT_TRUE(LuaHelper::readFile("No.Such").empty());
  EXPECT_EQ(s.scriptReads, 2);
  EXPECT_EQ(log().Count("没有找到对应的Asset No.Such.lua!"), 1u);

  // A missing schema stays missing for the process, without asking again.
  EXPECT_EQ(LuaHelper::loadPbFile("nothing.pb"), std::nullopt);
  EXPECT_EQ(LuaHelper::loadPbFile("nothing.pb"), std::nullopt);
  EXPECT_EQ(s.schemaReads, 1);

  // Script text has its own cache.
  EXPECT_EQ(LuaHelper::GetLuaScript("DataManager"), first);
  EXPECT_EQ(LuaHelper::GetLuaScript("DataManager"), first);
  EXPECT_EQ(LuaHelper::GetLuaScript("No.Such"), "");
  EXPECT_EQ(s.scriptReads, 4);
}

TEST_F(LuaHelperTest, LoadFileFindsOnlyBytesAndTheRunningFormsRunNothingWithout) {
  LoadBundles();
  StartHost();
  bool found = true;
  plat::Bytes got{1};
  LuaHelper::loadFile("No.Such", [&](bool f, const plat::Bytes& b) {
    found = f;
    got = b;
  });
  EXPECT_FALSE(found);
  EXPECT_TRUE(got.empty());

  int calls = 0;
  bool ok = true;
  std::vector<Handle> results{Handle()};
  auto record = [&](bool o, const std::vector<Handle>& r) {
    ++calls;
    ok = o;
    results = r;
  };
  LuaHelper::loadFile(Handle(), "No.Such", record, "No.Such");
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(ok);
  EXPECT_TRUE(results.empty());
  LuaHelper::doLua(Handle(), std::nullopt, record, "absent");
  LuaHelper::doLua(Handle(), plat::Bytes(), record, "empty");
  EXPECT_EQ(calls, 3);
  EXPECT_FALSE(ok);

  // A present script runs in the environment given and hands back its results.
  Handle env = LuaHelper::Env()->NewEnvironment();
  LuaHelper::loadFile(env, "DataManager", record, "DataManager");
  ASSERT_TRUE(ok);
  ASSERT_EQ(results.size(), 1u);
  EXPECT_TRUE(results[0].IsTable());
  EXPECT_TRUE(results[0].Get("GetMainMsgData").IsFunction());
  const std::string code = "answer = 6 * 7; return answer, 'x'";
  LuaHelper::doLua(env, plat::Bytes(code.begin(), code.end()), record, "inline");
  ASSERT_TRUE(ok);
  ASSERT_EQ(results.size(), 2u);
  int answer = 0;
  EXPECT_TRUE(env.Get("answer").To(answer));
  EXPECT_EQ(answer, 42);
  EXPECT_TRUE(LuaHelper::Global().Get("answer").IsNil());  // the private environment took it
}

TEST_F(LuaHelperTest, CreationRegistersTheModulesAndTheLoaderAndRunsCoreMain) {
  LoadBundles();
  StartHost();
  EXPECT_TRUE(LuaHelper::state().mainRan);
  EXPECT_TRUE(LuaHelper::Global().Get("DataManager").IsTable());
  for (const char* m : {"pb", "pb.io", "pb.conv", "pb.buffer", "pb.slice"})
    EXPECT_TRUE(LuaValue<bool>("type(require('" + std::string(m) + "')) == 'table'")) << m;
  // A module the bundle does not map loads as an empty script; a dotted name stays dotted.
  EXPECT_TRUE(LuaValue<bool>("require('No.Such.Module') == true"));
  EXPECT_EQ(log().Count("没有找到对应的Asset No.Such.Module.lua!"), 1u);
  // "DataManager" came through the loader, once.
  EXPECT_TRUE(LuaValue<bool>("package.loaded['DataManager'] == DataManager"));
}

TEST_F(LuaHelperTest, AByteOrderMarkIsDroppedAndBrokenScriptsFailWithTheirChunkName) {
  const std::string bom = "\xEF\xBB\xBF";
  UseFakeScripts({{"Core.Main", bom + "mainRan = true; require('Bom.Module'); ok, err = pcall(require, 'Broken')"},
                  {"Bom.Module", bom + "bomModule = 1"},
                  {"Broken", "local = 1"}});
  StartHost();
  EXPECT_TRUE(LuaValue<bool>("mainRan"));
  EXPECT_EQ(LuaValue<int>("bomModule"), 1);
  EXPECT_FALSE(LuaValue<bool>("ok"));
  EXPECT_NE(LuaValue<std::string>("err").find("Broken.lua"), std::string::npos);

  bool ok = true;
  const std::string broken = "return )";
  LuaHelper::doLua(Handle(), plat::Bytes(broken.begin(), broken.end()), [&](bool o, const auto&) { ok = o; }, "ViewScript");
  EXPECT_FALSE(ok);
  EXPECT_TRUE(log().Contains("ViewScript"));
}

TEST_F(LuaHelperTest, AnEntryScriptThatFailsIsLoggedAndTheHostGoesOn) {
  UseFakeScripts({{"Core.Main", "half = 1\nerror('the entry broke')\nhalf = 2"}});
  StartHost();
  EXPECT_FALSE(LuaHelper::state().mainRan);
  EXPECT_TRUE(log().Contains("Core.Main.lua"));
  EXPECT_TRUE(log().Contains("the entry broke"));
  EXPECT_EQ(LuaValue<int>("half"), 1);
  EXPECT_TRUE(LuaValue<bool>("type(require('pb')) == 'table'"));
}

TEST_F(LuaHelperTest, TicksFollowScaledGameTime) {
  UseFakeScripts({});
  StartHost();
  struct Case {
    float scale;
    int64_t lo, hi;
  };
  // Ten real seconds of frames at 30 a second; a tick needs more than a second (31 frames at
  // scale 1, 16 at scale 2).
  for (const Case& c : {Case{0, 0, 0}, Case{1, 9, 10}, Case{2, 18, 20}}) {
    LuaHelper::state().ticks = 0;
    LuaHelper::state().lastGCTime = clock().time();
    clock().SetTimeScale(c.scale);
    Step(300);
    EXPECT_GE(LuaHelper::state().ticks, c.lo) << "scale " << c.scale;
    EXPECT_LE(LuaHelper::state().ticks, c.hi) << "scale " << c.scale;
  }
}

TEST_F(LuaHelperTest, EveryHundredAndTwentiethTickCollectsFully) {
  UseFakeScripts({});
  auto& s = LuaHelper::state();
  float t = 0;
  for (int i = 0; i < 119; ++i) LuaHelper::Tick(t += 1.5f);
  EXPECT_EQ(s.ticks, 119);
  EXPECT_EQ(s.fullCollections, 0);
  EXPECT_EQ(s.FullGCInterval, 1);
  LuaHelper::Tick(t += 1.5f);
  EXPECT_EQ(s.fullCollections, 1);
  EXPECT_EQ(s.FullGCInterval, 120);
  // Not a second later: no tick.
  LuaHelper::Tick(t + 0.5f);
  EXPECT_EQ(s.ticks, 120);
  for (int i = 0; i < 120; ++i) LuaHelper::Tick(t += 1.5f);
  EXPECT_EQ(s.fullCollections, 2);
}

struct Recorder : Client::Library::ILuaDisposable {
  Recorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
  void Dispose() override { log.push_back(name + (LuaHelper::Env() ? " (vm alive)" : " (vm gone)")); }
  std::vector<std::string>& log;
  std::string name;
};

TEST_F(LuaHelperTest, DestructionDisposesTheBehavioursInOrderAndThenTheVm) {
  UseFakeScripts({});
  LuaHelper* host = StartHost();
  std::vector<std::string> order;
  auto a = std::make_shared<Recorder>(order, "a");
  LuaHelper::AddBehaviour(std::make_shared<Recorder>(order, "b"));
  LuaHelper::AddBehaviour(a);
  LuaHelper::AddBehaviour(std::make_shared<Recorder>(order, "c"));
  LuaHelper::AddBehaviour(a);  // a set: once
  scene().Destroy(host->sceneObject());
  Step();
  EXPECT_EQ(order, (std::vector<std::string>{"b (vm alive)", "a (vm alive)", "c (vm alive)"}));
  EXPECT_EQ(LuaHelper::Env(), nullptr);
  EXPECT_EQ(LuaHelper::MemoryKiB(), std::nullopt);
  // Without a VM every call does nothing.
  LuaHelper::GetLuaMainMsgData("CAE=");
  LuaHelper::CallLuaGlobalFunctionStr("print", {"x"});
}

TEST_F(LuaHelperTest, NoScriptIsEverReadFromTheDataFolder) {
  TempDir data;
  std::filesystem::create_directories(data.path() + "/Scripts/LuaScripts");
  ASSERT_TRUE(plat::Files::WriteAll(data.path() + "/Scripts/LuaScripts/Local.lua", "fromDataFolder = true"));
  plat::Paths::SetPersistentDataPath(data.path());
  EXPECT_EQ(LuaHelper::LocalLuaScriptPath(), data.path() + "/Scripts/LuaScripts");
  UseFakeScripts({{"Core.Main", "require('Local')"}});
  StartHost();
  EXPECT_TRUE(LuaHelper::state().mainRan);
  EXPECT_TRUE(LuaValue<bool>("fromDataFolder == nil"));
  EXPECT_TRUE(LuaValue<bool>("package.loaded['Local'] == true"));  // the empty script of the bundle
}

TEST_F(LuaHelperTest, GlobalCallsReachTheirFunctionAndDoNothingWithoutOne) {
  UseFakeScripts({{"Core.Main", R"(
    got = {}
    function strings(args) got.s = table.concat(args, ",") end
    function objects(args) got.o = tostring(args[1]) .. ":" .. args[2] end
    function broken() error("broken on purpose") end
  )"}});
  StartHost();
  LuaHelper::CallLuaGlobalFunctionStr("strings", {"a", "b", "c"});
  LuaHelper::CallLuaGlobalFunctionObj("objects", {plat::Value(int32_t{7}), plat::Value(std::string("x"))});
  EXPECT_EQ(LuaValue<std::string>("got.s"), "a,b,c");
  EXPECT_EQ(LuaValue<std::string>("got.o"), "7:x");
  log().Clear();
  LuaHelper::CallLuaGlobalFunctionStr("absent", {"a"});
  LuaHelper::CallLuaGlobalFunctionObj("got", {});  // a table, not a function
  LuaHelper::GetLuaMainMsgData("CAE=");           // no "DataManager"
  LuaHelper::RemoveAllLuaAction();
  LuaHelper::ResetPlayerState();
  EXPECT_TRUE(log().texts().empty());
  LuaHelper::CallLuaGlobalFunctionStr("broken", {});
  EXPECT_TRUE(log().Contains("broken on purpose"));
}

// ---- the update's sum check of the script bundle ----

class LuaHelperBundleSum : public ScriptTest {
 protected:
  // The packed sample content in a data folder of its own, with a file-sum list naming a bundle
  // (the script bundle by default) with `sum` (its real sum when empty).
  void DataFolderListing(std::string sum, const std::string& bundle = "sources/product/lua") {
    std::filesystem::copy(testing_support::ContentDataDir(), data.path(), std::filesystem::copy_options::recursive);
    auto bytes = plat::Files::ReadAll(data.File(bundle));
    ASSERT_TRUE(bytes);
    if (sum.empty()) sum = plat::crypto::Md5Hex(std::string_view(*bytes));
    ASSERT_TRUE(plat::Files::WriteAll(data.File(ResourceSettings::Basic_CONF),
                                      "sources/product/other,0123\r\n" + bundle + "," + sum + "\r\n"));
    LoadBundles(data.path());
  }
  TempDir data;
};

TEST_F(LuaHelperBundleSum, AListedScriptBundleThatMatchesItsSumLoads) {
  DataFolderListing("");
  StartHost();
  EXPECT_TRUE(LuaHelper::state().mainRan);
  EXPECT_TRUE(LuaHelper::Global().Get("DataManager").IsTable());
}

TEST_F(LuaHelperBundleSum, AListedScriptBundleAlteredAfterItsSumWasRecordedRunsNoScript) {
  DataFolderListing(plat::crypto::Md5Hex(std::string_view("the bundle as it came")));
  StartHost();
  StartProto();
  EXPECT_FALSE(LuaHelper::state().mainRan);
  EXPECT_TRUE(LuaHelper::Global().Get("DataManager").IsNil());
  EXPECT_FALSE(ProtoManager::instance()->hasLuaScript);
  EXPECT_TRUE(LuaHelper::readFile("DataManager").empty());
  EXPECT_FALSE(res->loadLua("DataManager").empty());  // the bundle itself still answers
  EXPECT_EQ(log().Count("the script bundle sources/product/lua came by update but its file does not match"), 1u);
  // The client goes on: the hooks find no "DataManager".
  LuaHelper::GetLuaMainMsgData("CAE=");
  LuaHelper::RemoveAllLuaAction();
}

TEST_F(LuaHelperBundleSum, AListedSchemaBundleThatDoesNotMatchLoadsNoSchema) {
  DataFolderListing(plat::crypto::Md5Hex(std::string_view("other bytes")), "sources/product/pb");
  StartHost();
  EXPECT_TRUE(LuaHelper::state().mainRan);  // the script bundle is not listed: it loads
  EXPECT_EQ(LuaHelper::loadPbFile("script.pb"), std::nullopt);
  EXPECT_EQ(LuaHelper::loadPbFile("datastore.pb"), std::nullopt);
  EXPECT_FALSE(res->loadPb("script.pb").empty());
  EXPECT_EQ(log().Count("the schema bundle sources/product/pb came by update but its file does not match"), 1u);
}

}  // namespace
}  // namespace script_test
