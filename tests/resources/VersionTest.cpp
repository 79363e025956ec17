#include <gtest/gtest.h>

#include "ResourcesFixture.h"
#include "core/LocalPrefs.h"
#include "core/Singleton.h"
#include "core/SysDelegate.h"
#include "platform/engine/SceneObject.h"
#include "platform/io/PrefStore.h"
#include "resources/LocalVerison.h"
#include "resources/ResourceManager.h"
#include "resources/Version.h"
#include "resources/VersionItem.h"

namespace {

TEST(VersionTest, VersionsCompareByNumberInOrder) {
  EXPECT_TRUE(Version(1, 10, 0).isGreaterThan(Version(1, 9, 9)));
  EXPECT_FALSE(Version(1, 2, 0).isGreaterThan(Version(1, 10, 0)));
  EXPECT_FALSE(Version(2, 5, 1).isGreaterThan(Version(2, 5, 1)));
  EXPECT_TRUE(Version(2, 0, 0).isGreaterThan(Version(1, 99, 99)));
  EXPECT_TRUE(Version(2, 5, 2).isGreaterThan(Version(2, 5, 1)));
  Version v(0, 0, 0);
  v.copyFrom(Version(3, 4, 5));
  EXPECT_EQ(v.ToString(), "3.4.5");

  struct Case {
    std::string text;
    int32_t main, sub, macro;
  };
  for (const Case& c : std::vector<Case>{{"2.5", 2, 5, 0}, {"2.5.1.9", 2, 5, 1}, {"7", 7, 0, 0}, {" 1 .-2.3", 1, -2, 3}}) {
    VersionItem item;
    ASSERT_TRUE(item.createVersion(c.text)) << c.text;
    EXPECT_EQ(item.mainVersion, c.main) << c.text;
    EXPECT_EQ(item.subVersion, c.sub) << c.text;
    EXPECT_EQ(item.macroVersion, c.macro) << c.text;
  }
  VersionItem a, b;
  ASSERT_TRUE(a.createVersion("1.10.0"));
  ASSERT_TRUE(b.createVersion("1.9.9"));
  EXPECT_EQ(a.compareTo(b), 1);
  EXPECT_EQ(b.compareTo(a), -1);
  EXPECT_EQ(a.compareTo(a), 0);
  plat::LogCapture log;
  for (const char* bad : {"", "1.x.0", "1..2"}) {
    VersionItem item;
    item.mainVersion = 9;
    EXPECT_FALSE(item.createVersion(bad)) << bad;
    EXPECT_EQ(item.mainVersion, 9) << bad;
  }
  EXPECT_EQ(log.Count("has a piece that is no number"), 3u);
}

class LocalVerisonTest : public ResourcesTest {
 protected:
  void SetUp() override {
    ResourcesTest::SetUp();
    plat::PrefStore::ResetDefault();
    rm = plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    SysDelegate::ReportInstall = [this] { ++reports; };
  }
  void TearDown() override {
    ResourcesTest::TearDown();
    plat::PrefStore::ResetDefault();
  }
  void Install(int32_t main, int32_t sub, int32_t macro) {
    rm->configDict = ResourceManager::ConfigDict{{"MainVersion", plat::Value(main)}, {"SubVersion", plat::Value(sub)},
                                                 {"MacroVersion", plat::Value(macro)}};
  }
  // A new start of the client: the record is made again and reads the preferences from disk.
  LocalVerison* Start() {
    SingletonScriptableRegistry::ResetAll();
    plat::PrefStore::ResetDefault();
    return LocalVerison::instance();
  }
  ResourceManager* rm = nullptr;
  int reports = 0;
};

TEST_F(LocalVerisonTest, AnInstallIsNoticedOnceAndTheRememberedVersionNeverGoesDown) {
  Install(1, 10, 0);
  LocalPrefs::SetBool("hasDownloadResource", true);
  LocalPrefs::SetString("DownloadResource", "a.zip");
  LocalPrefs::SaveToDisk();
  LocalVerison* v = Start();
  EXPECT_EQ(v->current, Version(1, 10, 0));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(LocalVerison::LocalVersion(), Version(1, 10, 0));
  EXPECT_EQ(LocalVerison::BackVersion(), Version(1, 10, 0));
  EXPECT_FALSE(LocalPrefs::GetBool("hasDownloadResource", true));
  EXPECT_EQ(LocalPrefs::GetString("DownloadResource", "x"), "");

  // The same package again: nothing is reported.
  LocalPrefs::SetString("DownloadResource", "b.zip");
  LocalPrefs::SaveToDisk();
  Start();
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(LocalPrefs::GetString("DownloadResource"), "b.zip");

  // 1.2.0 over 1.10.0 is older: nothing changes.
  Install(1, 2, 0);
  EXPECT_EQ(Start()->current, Version(1, 2, 0));
  EXPECT_EQ(reports, 1);
  EXPECT_EQ(LocalVerison::LocalVersion(), Version(1, 10, 0));

  // A newer one is noticed.
  Install(1, 10, 1);
  Start();
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(LocalVerison::LocalVersion(), Version(1, 10, 1));
  EXPECT_EQ(LocalVerison::BackVersion(), Version(1, 10, 1));
}

TEST_F(LocalVerisonTest, ABrokenMarkOrDeletedVersionsCountAsAFirstRun) {
  Install(2, 0, 0);
  Start();
  EXPECT_EQ(reports, 1);
  // A broken mark makes "mainVersion" read 0.
  plat::PrefStore::Default().SetString("mainVersion_encryption_check", "broken");
  plat::PrefStore::Default().Save();
  EXPECT_EQ(LocalVerison::LocalMainVersion(), 0);
  Start();
  EXPECT_EQ(reports, 2);
  EXPECT_EQ(LocalVerison::LocalMainVersion(), 2);

  LocalVerison::DelLocalVersion();
  for (const char* k : {"mainVersion", "subVersion", "macroVersion", "BackMainVersion", "BackSubVersion", "BackMacroVersion"})
    EXPECT_FALSE(LocalPrefs::HasKey(k)) << k;
  LocalPrefs::SaveToDisk();
  Start();
  EXPECT_EQ(reports, 3);
  // Without the hook the versions are remembered all the same.
  SysDelegate::ReportInstall = nullptr;
  Install(3, 0, 0);
  Start();
  EXPECT_EQ(reports, 3);
  EXPECT_EQ(LocalVerison::LocalVersion(), Version(3, 0, 0));
}

TEST_F(LocalVerisonTest, AnUnknownPackagedVersionChangesNothing) {
  rm->configDict = ResourceManager::ConfigDict{{"MainVersion", plat::Value(1)}};
  EXPECT_EQ(Start()->current, Version(0, 0, 0));
  EXPECT_EQ(reports, 0);
  EXPECT_TRUE(log().Contains("LocalVerison: the packaged version is unknown"));
}

}  // namespace
