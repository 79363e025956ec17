/*
 * Checks how resource paths and preference keys are built, and how values survive being stored
 * under them. ResourceSettings supplies the key text, FileInfos saves a list of finished files as
 * JSON under such a key, and PrefHelper carries strings, integers and flags to the store. The
 * tests read the store directly as well as through PrefHelper, to pin the stored form and not just
 * the round trip.
 */
#include "core/ResourceSettings.h"

#include <gtest/gtest.h>

#include "core/FileInfos.h"
#include "core/PrefHelper.h"
#include "core/PrefsFixture.h"
#include "platform/io/PrefStore.h"

namespace {

using ResourceSettingsTest = PrefsTest;

TEST_F(ResourceSettingsTest, PathsAndNames) {
  plat::Paths::SetStreamingAssetsPath("/pkg");
  const std::string p = dir.path();
  // The root for downloaded resources is the fixture's directory, while the local paths start from
  // the streaming assets path set above. LocalResPath adds the closing slash itself.
  EXPECT_EQ(ResourceSettings::ResRoot(), p);
  EXPECT_EQ(ResourceSettings::LocalResPath(), "/pkg/");
  EXPECT_EQ(ResourceSettings::SourcesGlobalConf(), "Sources/Product/GlobalConfig");
  EXPECT_EQ(ResourceSettings::SourcesAssetMappingConf(), "Sources/Product/GlobalConfig/asset_mapping.txt");
  EXPECT_EQ(ResourceSettings::AssetsSingleBuildDirConf(), "Sources/Product/GlobalConfig/single_build_directory.txt");
  EXPECT_EQ(ResourceSettings::GetBundlePath("ui/login"), p + "/ui/login");
  EXPECT_EQ(ResourceSettings::DownloadPath(), p + "/download");
  EXPECT_EQ(ResourceSettings::BackUpdatePath(), p + "/backdownload");
  // The manifest is named after the platform's folder. This test sets no platform before this
  // point, so it relies on the fixture starting as Android.
  EXPECT_EQ(ResourceSettings::ManifestFilePath(), p + "/Android");
  EXPECT_EQ(ResourceSettings::LocalManifestFilePath(), "/pkg/Android");
  plat::Paths::SetPlatform(plat::RuntimePlatform::LinuxPlayer);
  // A platform without a folder name yields no path at all, rather than a path with an empty last
  // part.
  EXPECT_EQ(ResourceSettings::ManifestFilePath(), std::nullopt);

  EXPECT_EQ(ResourceSettings::fileName("a/b/c.zip"), "c.zip");
  EXPECT_EQ(ResourceSettings::fileName("c.zip"), "c.zip");
  // The name is what follows the last slash, so a path ending in one has an empty name.
  EXPECT_EQ(ResourceSettings::fileName("a/"), "");

  using K = plat::RuntimePlatform;
  // A null folder marks a platform for which no name is expected. The editors differ: Windows has
  // a folder, Mac has none.
  struct Case {
    K kind;
    const char* folder;
  } kinds[] = {{K::MacPlayer, "OSX"},        {K::WindowsPlayer, "Windows"},  {K::WindowsEditor, "Windows"},
               {K::IPhonePlayer, "iOS"},     {K::Android, "Android"},        {K::WebGLPlayer, "WebGL"},
               {K::WindowsStoreX86, "WSAPlayer"}, {K::WindowsStoreArm, "WSAPlayer"}, {K::MacEditor, nullptr},
               {K::LinuxPlayer, nullptr}};
  for (const auto& c : kinds) {
    auto got = ResourceSettings::GetPlatform(c.kind);
    if (c.folder) EXPECT_EQ(got, c.folder);
    else EXPECT_EQ(got, std::nullopt);
  }
}

TEST_F(ResourceSettingsTest, UpdateKeysOfDifferentVersionsNeverMeet) {
  EXPECT_EQ(ResourceSettings::LocalResKey("1.0.3"), "LocalBundleRes_1.0.3");
  EXPECT_EQ(ResourceSettings::versionKey(), "resVersion");
  EXPECT_EQ(ResourceSettings::updatedKey("1.0.4"), "updated_1.0.4");
  EXPECT_EQ(ResourceSettings::unzipUpdateKey("1.0.4"), "unzipupdate_1.0.4");
  EXPECT_EQ(ResourceSettings::backUpdateKey("1.0.3"), "backUpdated_1.0.3");
  EXPECT_EQ(ResourceSettings::unzipBackUpdateKey("1.0.3"), "unzipbackupdate_1.0.3");
  EXPECT_EQ(ResourceSettings::hasBackUpdated("1.0.3"), "hasBackUpdated_1.0.3");

  // The list saved for 1.0.4 must not be visible under 1.0.5; otherwise files finished for one
  // version would count as finished for the next.
  FileInfos done;
  done.fileNames = {"1.zip", "2.zip"};
  done.Save(ResourceSettings::updatedKey("1.0.4"));
  EXPECT_EQ(PrefHelper::instance()->checkString("updated_1.0.4"), R"({"fileNames":["1.zip","2.zip"]})");
  EXPECT_EQ(FileInfos::Load(ResourceSettings::updatedKey("1.0.4")).fileNames, done.fileNames);
  EXPECT_TRUE(FileInfos::Load(ResourceSettings::updatedKey("1.0.5")).fileNames.empty());
}

TEST_F(ResourceSettingsTest, DoneListsMatchWholeFileNames) {
  FileInfos done;
  done.fileNames = {"1.zip"};
  EXPECT_TRUE(done.Contains("/data/download/1.zip"));
  // "21.zip" ends with "1.zip", so a bare suffix comparison would wrongly accept it. The slash
  // before the name is what tells them apart.
  EXPECT_FALSE(done.Contains("/data/download/21.zip"));
  EXPECT_FALSE(done.Contains("1.zip")) << "a path counts only with a \"/\" before the name";
  // absent, empty, or damaged stored lists are empty lists
  PrefHelper::instance()->saveString("k", "");
  EXPECT_TRUE(FileInfos::Load("k").fileNames.empty());
  // Cleared so that the count below covers just the two damaged values, one cut off in the middle
  // and one with an array at the top level. Each logs one line.
  log.Clear();
  PrefHelper::instance()->saveString("k", "{\"fileNames\":[1,");
  EXPECT_TRUE(FileInfos::Load("k").fileNames.empty());
  PrefHelper::instance()->saveString("k", "[\"1.zip\"]");
  EXPECT_TRUE(FileInfos::Load("k").fileNames.empty());
  EXPECT_EQ(log.lines().size(), 2u);
  PrefHelper::instance()->saveString("k", "{}");
  EXPECT_TRUE(FileInfos::Load("k").fileNames.empty());
}

TEST_F(ResourceSettingsTest, PlainPreferencesAreWrittenAtOnceWithoutMarks) {
  PrefHelper* prefs = PrefHelper::instance();
  prefs->saveString(ResourceSettings::versionKey(), "1.2.3");
  prefs->saveInt("count", 4);
  prefs->saveBool(ResourceSettings::hasBackUpdated("1.0.0"), true);
  // Plain values get no companion key beside them.
  EXPECT_FALSE(store().HasKey("count_encryption_check"));
  EXPECT_FALSE(store().dirty()) << "every save is written to storage at once";
  // Reopening makes the reads below come from what reached storage. The `prefs` pointer is used on
  // both sides of it.
  Reopen();
  EXPECT_EQ(prefs->checkString("resVersion"), "1.2.3");
  EXPECT_EQ(prefs->checkInt("count"), 4);
  // Flags are stored as the text "True", not as a number, so anything else reading the key has to
  // parse text.
  EXPECT_EQ(store().GetString("hasBackUpdated_1.0.0"), "True");
  EXPECT_TRUE(prefs->checkBool("hasBackUpdated_1.0.0"));
  EXPECT_EQ(prefs->checkString("absent"), "");
  EXPECT_EQ(prefs->checkInt("absent"), 0);
  EXPECT_FALSE(prefs->checkBool("absent"));

  struct Case {
    const char* text;
    bool flag;
    bool logged;
  } flags[] = {{"true", true, false}, {"FALSE", false, false}, {" True ", true, false}, {"yes", false, true}};
  // Parsing ignores letter case and surrounding spaces. Text that is neither true nor false reads
  // as false and logs one line, whereas an absent key reads as false in the same way.
  for (const auto& c : flags) {
    log.Clear();
    store().SetString("f", c.text);
    EXPECT_EQ(prefs->checkBool("f"), c.flag) << c.text;
    EXPECT_EQ(log.lines().size(), c.logged ? 1u : 0u) << c.text;
  }

  ResourceSettings::SetLoadFromBundle(true);
  EXPECT_EQ(store().GetInt(ResourceSettings::LoadAssetFromBundleKey, -1), 0);
  ResourceSettings::SetLoadFromBundle(false);
  EXPECT_FALSE(store().HasKey(ResourceSettings::LoadAssetFromBundleKey));
  EXPECT_TRUE(ResourceSettings::LoadFromBundle());
}

}  // namespace
