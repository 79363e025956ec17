/*
 * Gives the table store a known start for each test and feeds it a root record, either straight
 * from memory or packed into a bundle and read back through ResourceManager. Both ways fill the
 * SysDelegate::loadResRoot slot and count calls in rootLoads, which lets a test tell a rebuild
 * from a cached answer.
 */
#include "TablesFixture.h"

#include "core/SysDelegate.h"
#include "pack/PackBundles.h"
#include "platform/engine/SceneObject.h"
#include "resources/LocalizationHelper.h"
#include "resources/NimblyWordFilter.h"
#include "resources/ResourceManager.h"

void TablesTest::SetUp() {
  ResourcesTest::SetUp();
  // Store, language and word filter are static state shared between tests, so they are cleared
  // here and again in TearDown.
  ResTableContainer::UnloadAll();
  LocalizationHelper::ResetLanguage();
  NimblyWordFilter::Reset();
}

void TablesTest::TearDown() {
  ResTableContainer::UnloadAll();
  LocalizationHelper::ResetLanguage();
  NimblyWordFilter::Reset();
  ResourcesTest::TearDown();
}

pack::TableSource TablesTest::Table(std::string name, std::vector<std::string> columns,
                                    std::vector<std::vector<std::string>> rows) {
  return pack::TableSource{std::move(name), std::move(columns), std::move(rows)};
}

void TablesTest::UseRoot(std::shared_ptr<ResRoot> root) {
  // The lambda captures this, so it may run only while the fixture lives; every load returns the
  // same root object.
  SysDelegate::loadResRoot = [this, root](const std::string& name, bool decode) {
    EXPECT_EQ(name, "resRoot");
    EXPECT_TRUE(decode);
    ++rootLoads;
    return root;
  };
}

void TablesTest::UseTableFileBytes(const std::string& bytes) {
  BaseSources();
  pack::BundlesOptions o;
  o.sourceDir = src.path();
  o.outDir = data.path();
  o.extraFiles = {{"Sources/Product/LocalResource/ResTable/resRoot.bytes", bytes}};
  pack::BundlesResult r = pack::PackBundles(o);
  ASSERT_TRUE(r.ok) << r.error;
  StartManagers();
  plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  // The bytes must be cached before the loader below can find them. A failed ASSERT leaves this
  // helper only, not the calling test.
  ASSERT_GE(CacheAndWait("LocalConf", {"resRoot"}), 0);
  SysDelegate::loadResRoot = [this](const std::string& name, bool decode) {
    ++rootLoads;
    return ResourceManager::instance()->LoadResTable<ResTableContainer::ResRoot>(name, decode);
  };
}

std::vector<pack::TableSource> TablesTest::SampleTables() {
  return {
      Table("actor", {"actorName", "title", "job", "modName", "freePower"},
            {{"liubei", "local_liubei", "jianshi", "liubei", "0"},
             {"guanyu", "local_guanyu", "daobing", "guanyu", ""},
             {"caocao", "local_unknown", "jianshi", "caocao", "x"},
             {"plain", "Plain title", "", "", "-7"}}),
      Table("location", {"key", "zh-hans", "en"},
            {{"local_liubei", "刘备", "Liu Bei"}, {"local_guanyu", "关羽", "Guan Yu"}, {"local_self", "local_liubei", "local_liubei"}}),
  };
}
