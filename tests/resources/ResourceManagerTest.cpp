/*
 * Tests ResourceManager against real bundles, which each test packs from small source files into a
 * temporary data folder. The configuration is reached by two routes: LoadLocalConf opens its
 * bundle directly and reports through callbacks, while LoadLocalResource fills the asset cache
 * that the Load methods then read. A test therefore writes its sources, packs, makes the manager,
 * runs one of these routines to its end, and only then reads values. Sources changed later reach
 * the manager only after another pack and a fresh load.
 */
#include <gtest/gtest.h>

#include "ResourcesFixture.h"
#include "core/ResourceSettings.h"
#include "pack/DataFiles.h"
#include "pack/PackBundles.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/SceneObject.h"
#include "resources/ResourceManager.h"

namespace {

// The values are picked for their types: a fraction, a whole number written as 2.0, an integer
// beyond 32 bits, a null and a nested object each take a different path through the typed getters.
constexpr const char* kConfig = R"({"LoginURL": "http://127.0.0.1:1/", "timeout": 12, "MainVersion": 1, "SubVersion": 10,
  "MacroVersion": 3, "battleMusicVolume": 0.5, "whole": 2.0, "big": 5000000000, "is2DMain": true, "chatHost": null,
  "nested": {"a": 1}})";

class ResourceManagerTest : public ResourcesTest {
 protected:
  // The base SetUp comes first because it points the persistent data path at the temporary folder.
  // BaseSources writes a localresources.txt of two names, which the list of six below replaces.
  void SetUp() override {
    ResourcesTest::SetUp();
    BaseSources();
    // lmInfo.bytes is listed here, but only the lightmap test supplies it, as an extra file when
    // packing.
    Source("Sources/Product/GlobalConfig/localresources.txt", "localconfig.txt\r\nnameMap.txt\r\nzh-hans.txt\r\nlmInfo.bytes\r\nnotice.txt\r\ncode.txt\r\n");
    Source("Sources/Product/LocalResource/config/localconfig.txt", kConfig);
    Source("Sources/Product/LocalResource/Json/nameMap.txt", R"({"b": "1", "A": 2, "a": "3", "c": {"x": [1]}})");
    Source("Sources/Product/LocalResource/Json/notice.txt", "Notice text");
    Source("Sources/Product/LocalResource/Language/zh-hans.txt", "tip = 提示\n");
    // The explicit length of 6 carries a zero byte into the file; a string built from the bare
    // literal would end before it.
    Source("Sources/Product/LocalResource/Code/code.txt", std::string("\x01\x00code", 6));
  }
  // Each extra pair is a path and its content, handed to the packer without being written to the
  // source folder. Packing again writes to the same output folder, which is how tests simulate an
  // update.
  void PackWith(std::vector<std::pair<std::string, std::string>> extra = {}) {
    pack::BundlesOptions o;
    o.sourceDir = src.path();
    o.outDir = data.path();
    o.extraFiles = std::move(extra);
    auto r = pack::PackBundles(o);
    ASSERT_TRUE(r.ok) << r.error;
  }
  ResourceManager* Make() { return plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>(); }
  // Runs LoadLocalConf to its end; whether onFinished ran, and the failure reason.
  bool LoadConf(ResourceManager* rm, std::string* failure = nullptr) {
    // A false result means failure or simply no end within the limit of 20, so callers that expect
    // a failure also check the reason text.
    bool finished = false, failed = false;
    rm->StartRoutine("LoadLocalConf", rm->LoadLocalConf([&] { finished = true; }, [&](const std::string& why) {
      failed = true;
      if (failure) *failure = why;
    }));
    engine().driver().RunUntil([&] { return finished || failed; }, 20);
    Step(2);
    return finished;
  }
  void StartAndCacheLocal(ResourceManager* rm) {
    StartManagers();
    bool done = false;
    // The manager and the flag are parameters, not captures: a coroutine copies its parameters
    // into its frame, whereas captures would die with the temporary lambda before the routine
    // resumes.
    rm->StartRoutine("LoadLocalResource", [](ResourceManager* r, bool* d) -> plat::Routine {
      co_yield r->LoadLocalResource();
      *d = true;
    }(rm, &done));
    ASSERT_TRUE(engine().driver().RunUntil([&] { return done; }, 50));
  }
};

TEST_F(ResourceManagerTest, TheConfigurationBundleIsReadOnceAndReleased) {
  PackWith();
  ResourceManager* rm = Make();
  ASSERT_TRUE(LoadConf(rm));
  ASSERT_TRUE(rm->configDict);
  // The bundle is named by its source folder's path in lower case.
  EXPECT_FALSE(plat::BundleSystem::Get().IsOpen(ResourceSettings::GetBundlePath("sources/product/localresource/config")));

  EXPECT_EQ(rm->ConfigString("LoginURL"), "http://127.0.0.1:1/");
  EXPECT_EQ(rm->ConfigInt("timeout"), 12);
  EXPECT_EQ(rm->ConfigDouble("battleMusicVolume"), 0.5);
  EXPECT_EQ(rm->ConfigDouble("whole"), 2.0);  // written with a fraction
  EXPECT_EQ(rm->ConfigBool("is2DMain", false), true);
  // MainVersion 1, SubVersion 10 and MacroVersion 3 combine into 1.10.3.
  EXPECT_EQ(rm->installVersion(), Version(1, 10, 3));
  EXPECT_EQ(rm->installVersion()->ToString(), "1.10.3");
  // Defaults apply only to missing keys; a key present with null reads as null.
  EXPECT_EQ(rm->ConfigInt("chatPort", 8090), 8090);
  EXPECT_EQ(rm->ConfigString("channel", std::string("os")), "os");
  EXPECT_EQ(rm->ConfigString("chatHost", std::string("127.0.0.1")), std::nullopt);
  // ConfigValue tells a key holding null from an absent one, which ConfigString cannot, as it
  // gives nullopt here.
  ASSERT_TRUE(rm->ConfigValue("chatHost"));
  EXPECT_TRUE(rm->ConfigValue("chatHost")->IsNull());
  EXPECT_EQ(rm->ConfigValue("nested")->AsText(), R"({"a":1})");
  // Clearing the log makes the count at the end cover only the refusals that follow.
  log().Clear();
  // Required keys that are missing, and values of another type, are refused with a line each.
  EXPECT_EQ(rm->ConfigInt("PreCacheCnt"), std::nullopt);
  EXPECT_TRUE(log().Contains("localconfig has no key PreCacheCnt"));
  EXPECT_EQ(rm->ConfigInt("battleMusicVolume"), std::nullopt);
  // 5000000000 exceeds the 32-bit maximum of 2147483647, so it is refused rather than truncated.
  EXPECT_EQ(rm->ConfigInt("big"), std::nullopt);
  EXPECT_EQ(rm->ConfigString("timeout", std::string("x")), std::nullopt);
  // One line each for the fraction, the oversized integer and the number asked for as a string,
  // whose default did not step in. The missing key logs a different text.
  EXPECT_EQ(log().Count("not a"), 3u);
}

TEST_F(ResourceManagerTest, AMissingOrBrokenConfigurationStopsTheTaskWithItsReason) {
  PackWith();
  // No bundle.
  plat::Paths::SetPersistentDataPath(src.path());
  // The data path now points at the source folder, which holds plain files and no packed bundle,
  // so opening fails although packing succeeded.
  ResourceManager* rm = Make();
  std::string why;
  EXPECT_FALSE(LoadConf(rm, &why));
  EXPECT_NE(why.find("cannot open the configuration bundle"), std::string::npos) << why;
  EXPECT_TRUE(log().Contains("LoadLocalConf: cannot open the configuration bundle"));
  // A text that is no JSON object.
  plat::Paths::SetPersistentDataPath(data.path());
  Source("Sources/Product/LocalResource/config/localconfig.txt", "[1, 2]");
  PackWith();
  // The same manager is used again, so a failed load must not block a later attempt.
  EXPECT_FALSE(LoadConf(rm, &why));
  EXPECT_EQ(why, "localconfig cannot be read: the JSON text is no object");
  EXPECT_FALSE(rm->configDict);
}

TEST_F(ResourceManagerTest, ADeeplyNestedConfigurationIsUnreadableAndNothingRecursesIntoIt) {
  // 20 KB of text, 10,000 levels: converting it recursed once per level.
  std::string deep = R"({"LoginURL": "x", "a": )" + std::string(10000, '[') + std::string(10000, ']') + "}";
  Source("Sources/Product/LocalResource/config/localconfig.txt", deep);
  PackWith();
  ResourceManager* rm = Make();
  std::string why;
  EXPECT_FALSE(LoadConf(rm, &why));
  // The brackets balance, so depth alone makes the text unreadable: 10,000 arrays inside one
  // object against a limit of 256.
  EXPECT_EQ(why, "localconfig cannot be read: the text: JSON nested deeper than 256 levels");
  EXPECT_FALSE(rm->configDict);
}

TEST_F(ResourceManagerTest, LoadConfigReadsTheCachedAssetWhenEmptyAndAgainAfterClearing) {
  PackWith();
  ResourceManager* rm = Make();
  StartAndCacheLocal(rm);
  EXPECT_EQ(rm->LoadConfig().at("timeout").AsInt32(), 12);  // from the asset cache
  EXPECT_EQ(cache->Records("localconfig")->front().ModuleNames, std::set<std::string>{"LocalConf"});

  // An update replaces the file; the cache group is released and cached again.
  Source("Sources/Product/LocalResource/config/localconfig.txt", R"({"timeout": 30})");
  PackWith();
  EXPECT_EQ(rm->LoadConfig().at("timeout").AsInt32(), 12);  // still the loaded dictionary
  cache->ClearGroup("LocalConf", true);
  // CacheAndWait gives the frames taken, possibly 0, or -1 when it never finished. The group must
  // be cached again before LoadConfig, which reads from the cache.
  ASSERT_GE(CacheAndWait("LocalConf", res->GetLocalResourcesList()), 0);
  rm->ClearLocalconfig();
  // Clearing leaves an empty dictionary, not an absent one; LoadConfig treats both as a reason to
  // read again.
  EXPECT_TRUE(rm->configDict && rm->configDict->empty());
  EXPECT_EQ(rm->LoadConfig().at("timeout").AsInt32(), 30);
  // The new text holds only timeout, so there are no version keys to build a version from.
  EXPECT_EQ(rm->installVersion(), std::nullopt);

  // A loaded dictionary without entries counts as not loaded.
  rm->configDict = ResourceManager::ConfigDict();
  EXPECT_EQ(rm->LoadConfig().size(), 1u);
}

TEST_F(ResourceManagerTest, TextJsonLanguageAndDataFilesComeFromTheAssetCache) {
  std::string lm;
  ASSERT_TRUE(pack::MakeDataFile("LightmapInfos", R"({"dict": {"scene_a": [{"nameFromRoot": "root/x", "index": 2, "scaleOffsetX": 0.5}]}})",
                                 false, lm, nullptr));
  PackWith({{"Sources/Product/LocalResource/Data/lmInfo.bytes", lm}});
  ResourceManager* rm = Make();
  StartAndCacheLocal(rm);

  EXPECT_EQ(rm->LoadNotice(), "Notice text");
  EXPECT_EQ(rm->LoadConfig("nowhere"), "");
  EXPECT_TRUE(log().Contains("require lua script file failed！Script name: nowhere"));
  auto bytes = rm->LoadLanguage("zh-hans");
  ASSERT_TRUE(bytes);
  EXPECT_EQ(std::string(bytes->begin(), bytes->end()), "tip = 提示\n");

  const plat::Bytes code = rm->LoadCode();
  EXPECT_EQ(std::string(code.begin(), code.end()), std::string("\x01\x00code", 6));

  // JSON members in file order, a name given twice kept twice.
  auto members = rm->LoadConfigJson("nameMap");
  ASSERT_TRUE(members);
  // Names differing only in case stay separate: b, A, a and c make four members.
  ASSERT_EQ(members->size(), 4u);
  EXPECT_EQ((*members)[0].first, "b");
  EXPECT_EQ((*members)[1].first, "A");
  EXPECT_EQ((*members)[1].second, 2);
  EXPECT_EQ((*members)[2].first, "a");
  EXPECT_EQ((*members)[3].second.dump(), R"({"x":[1]})");
  EXPECT_FALSE(rm->LoadConfigJson("notice"));
  EXPECT_TRUE(log().Contains("notice cannot be read: the text is no JSON"));

  auto infos = rm->LoadLightmapInfos();
  ASSERT_TRUE(infos);
  ASSERT_EQ(infos->dict.count("scene_a"), 1u);
  ASSERT_EQ(infos->dict["scene_a"].size(), 1u);
  EXPECT_EQ(infos->dict["scene_a"][0]->nameFromRoot, "root/x");
  EXPECT_EQ(infos->dict["scene_a"][0]->index, 2);
  EXPECT_EQ(infos->dict["scene_a"][0]->scaleOffsetX, 0.5f);
  // Read as enciphered, the plain file is refused.
  EXPECT_FALSE(rm->LoadResTable<LightmapInfos>("lmInfo", true));
}

TEST_F(ResourceManagerTest, WithoutACodeFileTheCodeIsEmptyAndTheMissIsLogged) {
  // The source of code.txt is still on disk; leaving its name off the list is what keeps it out of
  // the cache.
  Source("Sources/Product/GlobalConfig/localresources.txt", "localconfig.txt\r\nnotice.txt\r\n");
  PackWith();
  ResourceManager* rm = Make();
  StartAndCacheLocal(rm);
  EXPECT_TRUE(rm->LoadCode().empty());
  EXPECT_TRUE(log().Contains("require lua script file failed！Script name: code"));
}

}  // namespace
