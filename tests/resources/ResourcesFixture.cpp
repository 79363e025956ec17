/*
 * Builds the surroundings the resource tests share: source files in one temporary folder, bundles
 * packed from them in another, and the managers running on the result. Sources must be written and
 * packed before StartManagers, whose Init loads from the data folder. After that, CacheAndWait and
 * StepTo move simulated time forward frame by frame.
 */
#include "ResourcesFixture.h"

#include <filesystem>
#include <memory>

#include "core/SysDelegate.h"
#include "pack/PackBundles.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

// The flags and delegates are static and outlive a test, so they are reset both here and in
// TearDown.
void ResourcesTest::SetUp() {
  testing_support::EngineTest::SetUp();
  plat::Paths::SetPersistentDataPath(data.path());
  ResManager::ResetFlags();
  SysDelegate::Reset();
}

void ResourcesTest::TearDown() {
  testing_support::EngineTest::TearDown();
  ResManager::ResetFlags();
  SysDelegate::Reset();
  plat::Paths::Reset();
}

void ResourcesTest::Source(const std::string& path, const std::string& content) {
  std::string full = src.File(path);
  std::filesystem::create_directories(std::filesystem::path(full).parent_path());
  ASSERT_TRUE(plat::Files::WriteAll(full, content)) << full;
}

void ResourcesTest::BaseSources() {
  Source("pack.json", R"({"folders": {"script": "Sources/Product/Lua", "pb": "Sources/Product/Pb"}})");
  Source("Sources/Product/GlobalConfig/single_build_directory.txt", "  Sources/Product/Single  \n\n");
  Source("Sources/Product/GlobalConfig/localresources.txt", "resRoot.bytes\r\nlocalconfig.txt\r\n");
  Source("Sources/Product/Lua/Core.Main.lua.txt", "print('main')");
  Source("Sources/Product/Pb/login.pb.bytes", "\x0a\x05login");
}

// With count 2 and perBundle 2 the names are item0_0, item0_1, item1_0 and item1_1; each asset's
// text is its own name, so a test can tell which one it got.
std::vector<std::string> ResourcesTest::ItemSources(int count, int perBundle) {
  std::vector<std::string> names;
  for (int i = 0; i < count; ++i)
    for (int j = 0; j < perBundle; ++j) {
      std::string name = "item" + std::to_string(i) + "_" + std::to_string(j);
      Source("Sources/Product/Set" + std::to_string(i) + "/" + name + ".txt", name);
      names.push_back(name);
    }
  return names;
}

void ResourcesTest::Pack() {
  pack::BundlesOptions o;
  o.sourceDir = src.path();
  o.outDir = data.path();
  pack::BundlesResult r = pack::PackBundles(o);
  ASSERT_TRUE(r.ok) << r.error;
}

std::string ResourcesTest::BundleFile(const std::string& bundle) const { return data.File(bundle); }

void ResourcesTest::StartManagers() {
  res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  res->StartRoutine("Init", res->Init());
  ASSERT_TRUE(engine().driver().RunUntil([&] { return res->Initialized; }, 50));
}

// The flag is shared with the callback, which may still run after this function has given up and
// returned.
int ResourcesTest::CacheAndWait(const std::string& group, const std::vector<std::string>& names, bool permanent, int maxFrames) {
  auto done = std::make_shared<bool>(false);
  cache->CacheAssets(permanent, group, nullptr, [done] { *done = true; }, names);
  for (int i = 0; i < maxFrames; ++i) {
    // Checked before stepping, so caching that finishes at once gives 0; the check after the loop
    // covers the last step.
    if (*done) return i;
    Step();
  }
  return *done ? maxFrames : -1;
}

// Does nothing when the counter has already reached f.
void ResourcesTest::StepTo(int64_t f) {
  while (clock().frameCount() < f) Step();
}
