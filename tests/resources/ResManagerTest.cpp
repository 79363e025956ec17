#include <gtest/gtest.h>

#include <memory>
#include <optional>

#include "ResourcesFixture.h"
#include "pack/BundleWriter.h"
#include "platform/assets/BundleSystem.h"
#include "platform/io/Files.h"

namespace {

const char* kUi = "sources/product/ui";
const char* kAtlas = "sources/product/atlas/common";

class ResManagerTest : public ResourcesTest {
 protected:
  // A window bundle that depends on an atlas bundle (its template names the atlas).
  void WindowSources() {
    BaseSources();
    Source("Sources/Product/Atlas/Common/atlas_common.atlas", R"({"sprites": [{"name": "star", "width": 20, "height": 20}]})");
    Source("Sources/Product/UI/ui_win_main.prefab",
           R"({"name": "ui_win_main", "components": [{"type": "Sprite", "atlas": "atlas_common", "sprite": "star"}]})");
    Source("Sources/Product/UI/bg.texture", R"({"width": 1280, "height": 720})");
  }

  struct Result {
    bool called = false;
    std::shared_ptr<plat::Bundle> bundle;
  };
  // Starts a load on the bundle manager; the result fills in when the completion runs.
  std::shared_ptr<Result> Load(const std::string& bundle, const std::string& module, bool permanent = false) {
    auto r = std::make_shared<Result>();
    res->StartRoutine("load", res->LoadBundle(bundle, module, permanent, [r](std::shared_ptr<plat::Bundle> b) {
      r->called = true;
      r->bundle = std::move(b);
    }));
    return r;
  }
  std::vector<std::string> Modules(const std::string& bundle) {
    const CachedBundleInfo* info = res->LoadedBundle(bundle);
    return info ? info->moduleNames : std::vector<std::string>{"(not loaded)"};
  }
};

TEST_F(ResManagerTest, StartUpReadsTheGlobalConfigurationAndKeepsTheScriptBundles) {
  BaseSources();
  Pack();
  StartManagers();
  EXPECT_TRUE(log().Contains("manifestUrl: " + data.File("Android")));
  ASSERT_TRUE(res->manifest());
  EXPECT_EQ(res->singleBuildBundleDirs(), std::vector<std::string>{"Sources/Product/Single"});
  EXPECT_EQ(res->GetLocalResourcesList(), (std::vector<std::string>{"resRoot", "localconfig"}));
  EXPECT_EQ(res->AssetPathByAssetName("Core.Main.lua"), "Sources/Product/Lua/Core.Main.lua.txt");

  EXPECT_EQ(res->loadLua("Core.Main"), (plat::Bytes{'p', 'r', 'i', 'n', 't', '(', '\'', 'm', 'a', 'i', 'n', '\'', ')'}));
  EXPECT_EQ(res->loadPb("login.pb"), (plat::Bytes{0x0a, 0x05, 'l', 'o', 'g', 'i', 'n'}));
  EXPECT_EQ(res->pbNames(), std::vector<std::string>{"login.pb"});
  EXPECT_TRUE(res->loadLua("Absent").empty());
  EXPECT_TRUE(log().Contains("Error:没有找到对应的Asset Absent.lua!"));
  EXPECT_TRUE(res->loadPb("absent.pb").empty());
  EXPECT_FALSE(ResManager::LoadTextAsset("Sources/Product/Lua/Core", res->luaBundle()));
  EXPECT_TRUE(log().Contains("The asset path 'Sources/Product/Lua/Core' is wrong: it must end in a file extension"));
  EXPECT_TRUE(ResManager::LoadTextAsset("Anything/Core.Main.lua.bytes", res->luaBundle()));  // the last segment counts

  const CachedBundleInfo* lua = res->LoadedBundle("Sources/Product/Lua");
  ASSERT_TRUE(lua);
  EXPECT_TRUE(lua->KeepPermanet());
  EXPECT_EQ(lua->moduleNames, std::vector<std::string>{ResManager::ScriptModule});
  EXPECT_EQ(res->LoadedBundle("sources/product/pb")->moduleNames, std::vector<std::string>{ResManager::ScriptModule});
  const CachedBundleInfo* global = res->LoadedBundle("sources/product/globalconfig");
  ASSERT_TRUE(global);
  EXPECT_FALSE(global->KeepPermanet());
  EXPECT_EQ(global->moduleNames, std::vector<std::string>{"GlobalRes"});
  EXPECT_EQ(res->bundleCount(), 3);

  // a second start-up does nothing
  uint64_t opens = plat::BundleSystem::Get().fileOpens();
  EXPECT_FALSE(res->StartRoutine("Init", res->Init()));
  EXPECT_EQ(plat::BundleSystem::Get().fileOpens(), opens);
}

TEST_F(ResManagerTest, StartUpWithoutItsBundlesStillEndsAndSaysWhatIsMissing) {
  StartManagers();  // nothing packed: an empty data folder
  EXPECT_TRUE(res->Initialized);
  EXPECT_FALSE(res->manifest());
  EXPECT_TRUE(log().Contains("Error:the manifest cannot be read: bundle file '" + data.File("Android") + "' cannot be read"));
  EXPECT_TRUE(log().Contains("Error:the global configuration bundle \"Sources/Product/GlobalConfig\" is missing"));
  EXPECT_EQ(res->bundleCount(), 0);
  EXPECT_TRUE(res->GetDependencies("anything").empty());
  EXPECT_TRUE(res->loadLua("Core.Main").empty());
}

TEST_F(ResManagerTest, AssetNamesMapToPathsAndBundles) {
  BaseSources();
  Pack();
  StartManagers();
  res->ReadSingleBuildDirs("Sources/Product/Single\n");
  res->ReadAssetMapping(
      "script,Sources/Product/Lua\r\n"
      "ui_win_main,Sources/Product/UI/ui_win_main.prefab,ignored\r\n"
      "solo,Sources/Product/Single/solo.prefab\r\n"
      "top,top.txt\r\n"
      "\r\n"
      "nocomma\r\n"
      "ui_win_main,Other/second.prefab\r\n"
      "deep,a/b/c.d/e.txt");
  struct Case {
    const char* name;
    const char* path;
    const char* bundle;
  };
  const Case cases[] = {
      {"script", "Sources/Product/Lua", "Sources/Product/Lua"},  // a folder is its own bundle
      {"ui_win_main", "Sources/Product/UI/ui_win_main.prefab", "Sources/Product/UI"},  // the first line wins
      {"UI_Win_Main", "Sources/Product/UI/ui_win_main.prefab", "Sources/Product/UI"},  // letter case ignored
      {"ui_win@_main@", "Sources/Product/UI/ui_win_main.prefab", "Sources/Product/UI"},  // "@" ignored
      {"solo", "Sources/Product/Single/solo.prefab", "Sources/Product/Single/solo.prefab"},  // single build
      {"top", "top.txt", "top.txt"},
      {"deep", "a/b/c.d/e.txt", "a/b/c.d"},
      {"nocomma", "", ""},
      {"absent", "", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(res->AssetPathByAssetName(c.name), c.path) << c.name;
    EXPECT_EQ(res->BundlePathByAssetName(c.name), c.bundle) << c.name;
  }
  EXPECT_EQ(res->assetMapping().size(), 6u);  // every line with a comma, in file order
  EXPECT_TRUE(log().Contains("Warning:asset_mapping.txt: the line \"nocomma\" has no asset path and is skipped"));
  EXPECT_TRUE(log().Contains("Error:没有找到对应的Asset absent!"));
  log().Clear();
  EXPECT_EQ(res->BundlePathByAssetName("absent", false), "");
  EXPECT_FALSE(log().Contains("absent"));
}

TEST_F(ResManagerTest, LocalResourceLinesGiveTheNameBeforeTheirOneDot) {
  BaseSources();
  Pack();
  StartManagers();
  struct Case {
    const char* text;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"resRoot.bytes\r\nlocalconfig.txt", {"resRoot", "localconfig"}},
      {"resRoot.bytes\nnodot\ntwo.dots.txt\n\nlast.", {"resRoot", "last"}},
      // a text with CR LF is split there only, so an LF alone stays inside a line
      {"a.txt\r\nb.txt\nc.txt", {"a"}},
  };
  for (const Case& c : cases) {
    res->ReadLocalResources(c.text);
    EXPECT_EQ(res->GetLocalResourcesList(), c.names) << c.text;
  }
}

TEST_F(ResManagerTest, DependenciesLoadFirstAndTheirModulesAreRecorded) {
  WindowSources();
  Pack();
  StartManagers();
  EXPECT_EQ(res->GetDependencies("Sources/Product/UI"), std::vector<std::string>{kAtlas});
  auto r = Load("Sources/Product/UI", "main");
  EXPECT_TRUE(res->IsLoading(kAtlas));
  Step();
  EXPECT_TRUE(res->LoadedBundle(kAtlas));  // the dependency first
  EXPECT_FALSE(res->LoadedBundle(kUi));
  EXPECT_FALSE(r->called);
  Step();
  ASSERT_TRUE(r->called);
  ASSERT_TRUE(r->bundle);
  EXPECT_TRUE(r->bundle->Contains("ui_win_main"));
  EXPECT_EQ(Modules(kUi), std::vector<std::string>{"main"});
  EXPECT_EQ(Modules(kAtlas), std::vector<std::string>{"main"});
  EXPECT_FALSE(res->IsLoading(kUi));
}

TEST_F(ResManagerTest, TwoModulesAskingAtOnceReadEachBundleOnceAndReleaseInTurn) {
  WindowSources();
  Pack();
  StartManagers();
  auto& sys = plat::BundleSystem::Get();
  sys.ResetCounters();
  auto a = Load("Sources/Product/UI", "A");
  auto b = Load("sources/product/UI", "B");
  Step(4);
  ASSERT_TRUE(a->bundle && b->bundle);
  EXPECT_EQ(a->bundle, b->bundle);
  EXPECT_EQ(sys.fileOpens(), 2u);  // the window and its atlas, once each
  EXPECT_EQ(Modules(kUi), (std::vector<std::string>{"A", "B"}));
  EXPECT_EQ(Modules(kAtlas), (std::vector<std::string>{"A", "B"}));

  res->UnloadBundleInModule("A", false);  // without clear: nothing
  EXPECT_EQ(Modules(kUi), (std::vector<std::string>{"A", "B"}));
  res->UnloadBundleInModule("A", true);
  EXPECT_EQ(Modules(kUi), std::vector<std::string>{"B"});
  EXPECT_TRUE(a->bundle->loaded());
  res->UnloadBundleInModule("B", true);
  EXPECT_FALSE(res->LoadedBundle(kUi));
  EXPECT_FALSE(res->LoadedBundle(kAtlas));
  EXPECT_FALSE(a->bundle->loaded());
  EXPECT_EQ(res->bundleCount(), 3);
}

TEST_F(ResManagerTest, ALoadedTreeCompletesInsideTheCallAndPermanenceSticks) {
  WindowSources();
  Pack();
  StartManagers();
  Load("Sources/Product/UI", "A", true);
  Step(3);
  uint64_t opens = plat::BundleSystem::Get().fileOpens();
  auto again = Load("Sources/Product/UI", "B", false);
  EXPECT_TRUE(again->called);  // before the starting call returned
  EXPECT_TRUE(again->bundle);
  EXPECT_EQ(plat::BundleSystem::Get().fileOpens(), opens);
  EXPECT_TRUE(res->LoadedBundle(kUi)->KeepPermanet());

  res->UnloadBundleInModule("A", true);
  res->UnloadBundleInModule("B", true);
  res->clearUselessBundle();
  ASSERT_TRUE(res->LoadedBundle(kUi));  // a permanent bundle stays
  EXPECT_TRUE(res->LoadedBundle(kUi)->moduleNames.empty());
  EXPECT_TRUE(res->LoadedBundle(kAtlas));
}

TEST_F(ResManagerTest, RefreshingModulesNeedsTheWholeTreeLoaded) {
  WindowSources();
  Pack();
  StartManagers();
  EXPECT_FALSE(res->refreshBundleModule("Sources/Product/UI", "A", false));
  Load("sources/product/atlas/common", "A");
  Step(2);
  EXPECT_FALSE(res->refreshBundleModule("Sources/Product/UI", "B", false));
  EXPECT_EQ(Modules(kAtlas), std::vector<std::string>{"A"});  // nothing changed
  Load("Sources/Product/UI", "A");
  Step(2);
  Step(30);
  EXPECT_TRUE(res->refreshBundleModule("Sources/Product/UI", "B", true));
  EXPECT_EQ(Modules(kAtlas), (std::vector<std::string>{"A", "B"}));
  EXPECT_TRUE(res->LoadedBundle(kAtlas)->KeepPermanet());
  EXPECT_FLOAT_EQ(res->LoadedBundle(kUi)->timeStamp, clock().realtimeSinceStartup());
}

TEST_F(ResManagerTest, ABadBundleFileFailsItsLoadClearlyAndALaterRequestTriesAgain) {
  WindowSources();
  Pack();
  StartManagers();
  const std::string file = BundleFile(kUi);
  const std::string good = *plat::Files::ReadAll(file);
  pack::BundleWriter lacking(kUi);
  lacking.AddIndexLine("ui_win_main", plat::AssetKind::Template, "Sources/Product/UI/ui_win_main.prefab");
  ASSERT_TRUE(lacking.Write(src.File("lacking")));
  const std::string lackingBytes = *plat::Files::ReadAll(src.File("lacking"));

  struct Case {
    const char* what;
    std::optional<std::string> bytes;  // none: the file is missing
    const char* reason;
  };
  const Case cases[] = {
      {"missing", std::nullopt, "does not exist"},
      {"truncated", good.substr(0, good.size() / 3), "not a readable ZIP archive"},
      {"not a ZIP", std::string("<html>not found</html>"), "not a readable ZIP archive"},
      {"entry missing", lackingBytes, "names the entry 'Sources/Product/UI/ui_win_main.prefab'"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    if (c.bytes)
      ASSERT_TRUE(plat::Files::WriteAll(file, *c.bytes));
    else
      ASSERT_TRUE(plat::Files::Remove(file));
    log().Clear();
    auto r = Load("Sources/Product/UI", c.what);
    Step(3);
    ASSERT_TRUE(r->called);
    EXPECT_FALSE(r->bundle);
    EXPECT_TRUE(log().Contains("bundle \"sources/product/ui\" cannot be loaded:")) << c.what;
    EXPECT_TRUE(log().Contains(c.reason));
    EXPECT_TRUE(log().Contains("Error:bundle下载地址有误,请检查"));
    EXPECT_TRUE(log().Contains("load bundle failed! bundle not exist! bundle name:[sources/product/ui]"));
    EXPECT_FALSE(res->IsLoading(kUi));
    EXPECT_FALSE(res->LoadedBundle(kUi));
    EXPECT_TRUE(res->LoadedBundle(kAtlas));  // its dependency loaded all the same
  }

  ASSERT_TRUE(plat::Files::WriteAll(file, good));
  auto r = Load("Sources/Product/UI", "again");
  Step(2);
  ASSERT_TRUE(r->called);
  EXPECT_TRUE(r->bundle);

  // with a download address a missing bundle is fetched from there, and the load waits for it
  // (the downloads themselves are tested against the sample server in ResManagerDownloadTest)
  res->DownBundlePath("http://127.0.0.1:1/bundles");
  EXPECT_EQ(res->downBundlePath(), "http://127.0.0.1:1/bundles/");
  auto missing = Load("Sources/Product/Missing", "x");
  Step();
  EXPECT_FALSE(missing->called);
  EXPECT_TRUE(res->IsLoading("sources/product/missing"));
  EXPECT_TRUE(log().Contains("开始下载 http://127.0.0.1:1/bundles/sources/product/missing"));
}

TEST_F(ResManagerTest, AWaitingRequestSharesTheFirstLoadAndAStoppedLoadLeavesTheLoadingSet) {
  WindowSources();
  Pack();
  StartManagers();
  auto& sys = plat::BundleSystem::Get();
  sys.SetCompletionFrames(3);
  // a load owned by an object that goes away before the file is read
  auto* owner = plat::SceneObject::Create("owner")->AddComponent<BehaviourBase>();
  bool ownerDone = false;
  owner->StartRoutine("load", res->LoadBundle("sources/product/atlas/common", "gone", false, [&](auto) { ownerDone = true; }));
  EXPECT_TRUE(res->IsLoading(kAtlas));
  auto waiter = Load("Sources/Product/UI", "waiter");  // waits for the atlas the first load reads
  plat::Destroy(owner->sceneObject());
  Step();
  EXPECT_FALSE(ownerDone);
  EXPECT_FALSE(res->IsLoading(kAtlas));
  Step(12);
  ASSERT_TRUE(waiter->called);
  EXPECT_TRUE(waiter->bundle);  // the window bundle loads without the dependency whose load was dropped
  EXPECT_FALSE(res->LoadedBundle(kAtlas));
  EXPECT_EQ(sys.openBundleCount(), res->bundleCount());  // no bundle left open outside the records

  auto later = Load("Sources/Product/UI", "later");
  Step(4);
  ASSERT_TRUE(later->called);
  EXPECT_TRUE(later->bundle);
  EXPECT_TRUE(res->LoadedBundle(kAtlas));
}

// A load that finds another task reading the same file waits for it and ends in the pass in which
// the other one registers the bundle: both completions in the frame after the file was asked for.
TEST_F(ResManagerTest, ALoadWaitingForAnothersReadOfItsBundleEndsInTheSameFrame) {
  WindowSources();
  Pack();
  StartManagers();
  auto first = Load("Sources/Product/Atlas/Common", "first");
  auto second = Load("sources/product/atlas/common", "second");
  EXPECT_FALSE(first->called || second->called);
  Step();
  EXPECT_TRUE(first->called);
  ASSERT_TRUE(second->called);
  EXPECT_EQ(first->bundle, second->bundle);
  EXPECT_EQ(Modules(kAtlas), (std::vector<std::string>{"first", "second"}));
}

// Once the mapping is read, start-up opens the files it reads next side by side: the script and
// schema bundles and the local resources' bundles. The steps still take them in their order; each
// file is opened once; the local resources' group then only loads its assets; an open that no load
// takes is let go.
TEST_F(ResManagerTest, StartUpOpensTheFilesItReadsNextAheadEachOnce) {
  BaseSources();
  Source("Sources/Product/LocalResource/ResTable/resRoot.bytes", "tables");
  Source("Sources/Product/LocalResource/Config/localconfig.txt", "config");
  Pack();
  res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  auto& sys = plat::BundleSystem::Get();
  sys.ResetCounters();
  const int64_t start = frame();
  res->StartRoutine("Init", res->Init());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 50));
  // the manifest's file and asset, the global configuration, then the script and schema bundles
  // together
  EXPECT_EQ(frame() - start, 4);
  ASSERT_TRUE(res->luaBundle() && res->pbBundle());
  EXPECT_EQ(res->openedAheadCount(), 2u);
  EXPECT_EQ(sys.fileOpens(), 6u);  // the manifest, the configuration, the script, schema and two local bundles

  EXPECT_EQ(CacheAndWait("LocalConf", {"resRoot"}), 1);  // the file is open: only the asset loads
  EXPECT_EQ(sys.fileOpens(), 6u);
  EXPECT_EQ(res->openedAheadCount(), 1u);
  res->DropOpenedAhead();
  EXPECT_EQ(res->openedAheadCount(), 0u);
  EXPECT_EQ(sys.openBundleCount(), static_cast<size_t>(res->bundleCount()));
  // the dropped one loads as any bundle
  EXPECT_EQ(CacheAndWait("LocalConf", {"localconfig"}), 2);
  EXPECT_EQ(sys.fileOpens(), 7u);
}

TEST_F(ResManagerTest, BundleNamesOutsideTheDataFolderAreRefused) {
  BaseSources();
  Pack();
  StartManagers();
  for (const char* name : {"../outside", "/etc/passwd", "a/./b"}) {
    auto r = Load(name, "x");
    Step();
    EXPECT_TRUE(r->called) << name;
    EXPECT_FALSE(r->bundle) << name;
  }
  EXPECT_EQ(log().Count("is not a path inside the data folder"), 3u);
}

TEST_F(ResManagerTest, TheIdleSweepLeavesABundleAloneFor180SecondsAfterItsLastModule) {
  clock().SetSimulatedFrameSeconds(1.0 / 32);  // times exact in float
  WindowSources();
  Pack();
  StartManagers();
  Load("sources/product/atlas/common", "A");
  Step(3);
  ASSERT_TRUE(res->refreshBundleModule(kAtlas, "A", false));  // a module taken again: stamped now
  CachedBundleInfo* info = res->LoadedBundle(kAtlas);
  ASSERT_TRUE(info);
  const float stamp = info->timeStamp;
  EXPECT_EQ(stamp, clock().realtimeSinceStartup());
  info->RemoveModule("A");  // held by nobody, as after a release
  std::set<std::string> names{"Sources/Product/Atlas/Common"};
  res->ClearUselessBundles({});
  StepTo(frame() + 180 * 32);
  ASSERT_EQ(clock().realtimeSinceStartup() - stamp, 180.0f);
  res->ClearUselessBundles(names);
  EXPECT_TRUE(res->LoadedBundle(kAtlas));
  Step();
  res->ClearUselessBundles({"sources/product/ui"});  // not named: stays
  EXPECT_TRUE(res->LoadedBundle(kAtlas));
  res->ClearUselessBundles(names);
  EXPECT_FALSE(res->LoadedBundle(kAtlas));
}

}  // namespace
