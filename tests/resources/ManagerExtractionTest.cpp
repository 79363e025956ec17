/*
 * Tests how the update manager unpacks archives into the data folder: those packaged with the
 * build on the first start, those in a download folder, and single ones in the background. Each
 * path keeps a done list in the preferences, which decides what is left to do and gains a name
 * only when that archive was extracted. The routines advance with the stepped frames, while
 * workers do the extraction. The tests look at the files, the done lists, the progress events and
 * the workers' closing log lines.
 */
#include <random>

#include "UpdateFixture.h"
#include "core/PrefHelper.h"
#include "core/ResourceSettings.h"

namespace {

class ManagerExtractionTest : public UpdateTest {};

TEST_F(ManagerExtractionTest, FirstStartExtractsThisBuildsPackagedArchivesOnce) {
  Archive(streaming + "/1.2.3-a.zip", {{"ui/a.bundle", "a"}});
  Archive(streaming + "/1.2.3.b.zip", {{"ui/b.bundle", "b"}});
  // This name also begins with 1.2.3, but a digit follows, so it belongs to build 1.2.30. After
  // the version there has to be a character that ends it, such as the dash or the dot in the names
  // above.
  Archive(streaming + "/1.2.30-c.zip", {{"ui/c.bundle", "another build"}});
  Archive(streaming + "/1.2.2-old.zip", {{"ui/old.bundle", "old"}});
  Archive(streaming + "/1.2.3-d.zip", {{"ui/d.bundle", "d"}});
  // Windows line ends and stray blanks around the names
  ASSERT_TRUE(plat::Files::WriteAll(streaming + "/localFiles.txt",
                                    "1.2.3-a.zip\r\n 1.2.3.b.zip \r\n1.2.30-c.zip\r\n1.2.2-old.zip\r\nreadme.txt\r\n1.2.3-d.zip"));
  // an earlier build's name and an archive of this build already extracted
  FileInfos earlier;
  // The name of the other build must disappear from the list, and 1.2.3-d.zip must be kept and not
  // extracted again.
  earlier.fileNames = {"1.2.2-old.zip", "1.2.3-d.zip"};
  earlier.Save("LocalBundleRes_1.2.3");

  auto* m = MakeManager();
  auto& progress = Listen(MsgDef::Notify_ShowUnZip);
  std::vector<std::string> calls;
  m->sdkInit = [&] { calls.push_back("sdk"); };
  m->StartRoutine("first", m->checkLocalResourcesUnZip([&] { calls.push_back("finished"); }));
  // Waiting for the first call is enough, because the SDK start follows the finished callback
  // within the same frame.
  ASSERT_TRUE(StepUntil([&] { return !calls.empty(); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"finished", "sdk"}));
  EXPECT_EQ(*plat::Files::ReadAll(data + "/ui/a.bundle"), "a");
  EXPECT_EQ(*plat::Files::ReadAll(data + "/ui/b.bundle"), "b");
  EXPECT_FALSE(plat::Files::Exists(data + "/ui/c.bundle"));
  EXPECT_FALSE(plat::Files::Exists(data + "/ui/old.bundle"));
  EXPECT_FALSE(plat::Files::Exists(data + "/ui/d.bundle"));  // already done
  auto done = FileInfos::Load("LocalBundleRes_1.2.3");
  // The workers finish in no fixed order, so the names are sorted. A dash sorts before a dot,
  // which puts 1.2.3.b.zip last.
  std::sort(done.fileNames.begin(), done.fileNames.end());
  EXPECT_EQ(done.fileNames, (std::vector<std::string>{"1.2.3-a.zip", "1.2.3-d.zip", "1.2.3.b.zip"}));
  ASSERT_FALSE(progress.empty());
  for (const auto& p : progress) {
    ASSERT_EQ(p.size(), 2u);
    EXPECT_TRUE(p[0].IsFloat());
    EXPECT_TRUE(p[1].AsBool());
  }
  // Three workers run although only two archives are left to extract.
  EXPECT_EQ(log().Count("结束"), 3u);  // three workers

  // the next start finds nothing left and calls back at once
  calls.clear();
  // No frame is stepped here: with nothing left, both callbacks run inside StartRoutine.
  m->StartRoutine("again", m->checkLocalResourcesUnZip([&] { calls.push_back("finished"); }));
  EXPECT_EQ(calls, (std::vector<std::string>{"finished", "sdk"}));
}

TEST_F(ManagerExtractionTest, FirstStartHoldsAtMostOnePackagedArchivePerWorker) {
  std::string list;
  std::map<std::string, std::string> expected;
  for (int i = 0; i < 8; ++i) {
    // The seed is the index, so each archive differs from the others but is the same on every run.
    // Random bytes keep the zip near its full 1 MiB.
    std::mt19937 random(static_cast<uint32_t>(i));  // incompressible content
    std::string content(1 << 20, '\0');
    for (char& c : content) c = static_cast<char>(random());
    const std::string name = "1.2.3-" + std::to_string(i) + ".zip";
    Archive(streaming + "/" + name, {{"p/" + std::to_string(i) + ".bin", content}});
    expected["p/" + std::to_string(i) + ".bin"] = content;
    list += name + "\n";
  }
  ASSERT_TRUE(plat::Files::WriteAll(streaming + "/localFiles.txt", list));
  auto* m = MakeManager();
  bool finished = false;
  m->sdkInit = [] {};
  m->StartRoutine("first", m->checkLocalResourcesUnZip([&] { finished = true; }));
  ASSERT_TRUE(StepUntil([&] { return finished; }));
  // Comparing inside EXPECT_TRUE keeps a failure from printing a megabyte of bytes.
  for (const auto& [name, content] : expected) { EXPECT_TRUE(plat::Files::ReadAll(data + "/" + name) == content) << name; }
  ASSERT_TRUE(m->_unzipLocalRes);
  // The lower bound shows that the peak was measured at all. The upper one fails if the eight
  // archives are read into memory faster than the workers use them up.
  EXPECT_GE(m->_unzipLocalRes->heldPeak, 1);
  EXPECT_LE(m->_unzipLocalRes->heldPeak, m->startUnzipThreadNum);
}

TEST_F(ManagerExtractionTest, ADamagedPackagedArchiveStillLetsStartUpGoOnAndIsRetriedNextTime) {
  Archive(streaming + "/1.2.3-good.zip", {{"good.txt", "good"}});
  // The text starts with the signature of a zip entry, so a look at the first bytes does not give
  // it away; the reading of the archive has to fail.
  ASSERT_TRUE(plat::Files::WriteAll(streaming + "/1.2.3-bad.zip", "PK\x03\x04 this is not an archive"));
  ASSERT_TRUE(plat::Files::WriteAll(streaming + "/localFiles.txt", "1.2.3-good.zip\n1.2.3-bad.zip\n1.2.3-gone.zip\n"));
  auto* m = MakeManager();
  int finished = 0;
  m->StartRoutine("first", m->checkLocalResourcesUnZip([&] { ++finished; }));
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
  // The damaged archive and the listed one that does not exist both count as failures, yet the
  // finished callback still comes.
  EXPECT_EQ(m->_unzipLocalRes->failedCnt, 2);
  EXPECT_EQ(FileInfos::Load("LocalBundleRes_1.2.3").fileNames, std::vector<std::string>{"1.2.3-good.zip"});
  EXPECT_EQ(*plat::Files::ReadAll(data + "/good.txt"), "good");
  // the next start tries the two again, and only them
  m->StartRoutine("again", m->checkLocalResourcesUnZip([&] { ++finished; }));
  ASSERT_TRUE(StepUntil([&] { return finished == 2; }));
  // The good archive is on the done list by now, so two of the three listed names remain.
  EXPECT_EQ(m->_unzipLocalRes->totalCnt, 2);
}

TEST_F(ManagerExtractionTest, FolderExtractionUsesOneWorkerUpToThreeArchivesAndThreeAbove) {
  auto* m = MakeManager();
  const std::string folder = ResourceSettings::DownloadPath();
  // One archive is marked as done in each round, so 2 and 4 are left. The worker count goes by
  // what is left: 2 gives one worker, 4 gives three.
  for (int count : {3, 5}) {
    log().Clear();
    fs::remove_all(folder);
    fs::create_directories(folder);
    for (int i = 0; i < count; ++i)
      Archive(folder + "/" + std::to_string(i) + ".zip", {{"f" + std::to_string(i) + ".txt", std::to_string(i)}});
    // A file that is no zip must be passed over; if it were recorded, the done list would be
    // longer than count.
    ASSERT_TRUE(plat::Files::WriteAll(folder + "/notes.txt", "not an archive"));
    const std::string key = "unzipupdate_n" + std::to_string(count);
    FileInfos already;
    already.fileNames = {"0.zip"};
    already.Save(key);
    // Each round gets a fresh Unzip. The manager owns it, and the routine works through the bare
    // pointer, so it has to stay until the routine has ended.
    m->_unzipUpdateRes = std::make_unique<Unzip>();
    auto& shown = Listen(MsgDef::Notify_ShowUnZip);
    shown.clear();
    auto ref = m->StartRoutine("fg", m->unzipFiles(m->_unzipUpdateRes.get(), key, folder, true, true));
    ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
    EXPECT_EQ(log().Count("结束"), count - 1 > 3 ? 3u : 1u) << count;
    EXPECT_FALSE(shown.empty());
    auto done = FileInfos::Load(key);
    // The name that was there before and the newly extracted ones together make up count.
    EXPECT_EQ(done.fileNames.size(), static_cast<size_t>(count));
    EXPECT_FALSE(plat::Files::Exists(data + "/f0.txt"));  // already extracted before
    EXPECT_EQ(*plat::Files::ReadAll(data + "/f" + std::to_string(count - 1) + ".txt"), std::to_string(count - 1));
  }
}

TEST_F(ManagerExtractionTest, BackgroundSingleArchiveAddsItsShareAndRecordsItOnce) {
  auto* m = MakeManager();
  fs::create_directories(ResourceSettings::BackUpdatePath());
  const std::string zip = Archive(ResourceSettings::BackUpdatePath() + "/7.zip", {{"bg.txt", "bg"}});
  // This is the share of the bar that one archive's extraction adds, set by hand here because no
  // download routine runs.
  m->averageValue = 0.25f;
  std::vector<float> hook;
  SysDelegate::onBattleLoading = [&](float v) { hook.push_back(v); };
  m->SetShowBlackUpdate(true);
  auto unzip = std::make_unique<Unzip>();
  auto ref = m->StartRoutine("bg", m->unSingleFile(unzip.get(), "unzipbackupdate_1.2.3", zip, false));
  ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
  EXPECT_EQ(*plat::Files::ReadAll(data + "/bg.txt"), "bg");
  EXPECT_FLOAT_EQ(m->BlackUpdatePress(), 0.25f);
  // The bar is told twice, with 0 at first and with 0.25 after the extraction.
  EXPECT_EQ(hook, (std::vector<float>{0.0f, 0.25f}));
  EXPECT_EQ(FileInfos::Load("unzipbackupdate_1.2.3").fileNames, std::vector<std::string>{"7.zip"});
  // done already, or no such file: nothing happens
  m->StartRoutine("again", m->unSingleFile(unzip.get(), "unzipbackupdate_1.2.3", zip, false));
  m->StartRoutine("none", m->unSingleFile(unzip.get(), "unzipbackupdate_1.2.3", zip + ".gone", false));
  EXPECT_FLOAT_EQ(m->BlackUpdatePress(), 0.25f);
}

TEST_F(ManagerExtractionTest, VersionAndDoneListMatching) {
  const std::vector<std::string> tounzip = {"/s/1.2.3-a.zip", "/s/21.zip"};
  EXPECT_TRUE(ResourceUpdateManager::isCurVersionRes("1.2.3-a.zip", tounzip));
  EXPECT_TRUE(ResourceUpdateManager::isCurVersionRes("21.zip", tounzip));
  // The whole file name is compared: 1.zip is the end of /s/21.zip but a different archive.
  EXPECT_FALSE(ResourceUpdateManager::isCurVersionRes("1.zip", tounzip));
  FileInfos infos;
  infos.fileNames = {"1.zip"};
  EXPECT_TRUE(ResourceUpdateManager::fileInInfos("/x/download/1.zip", infos));
  // The same rule holds the other way round: the path is cut down to 21.zip before it is compared
  // with the listed 1.zip.
  EXPECT_FALSE(ResourceUpdateManager::fileInInfos("/x/download/21.zip", infos));
}

}  // namespace
