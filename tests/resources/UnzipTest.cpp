#include <atomic>
#include <condition_variable>
#include <mutex>
#include <set>

#include "UpdateFixture.h"
#include "resources/ThreadPool.h"
#include "resources/Unzip.h"

namespace {

class UnzipTest : public UpdateTest {
 protected:
  // Runs one extraction into the data folder and waits for it.
  std::shared_ptr<FileInfos> Extract(Unzip& unzip, const std::vector<std::string>& archives, int threads, bool bUp,
                                     bool bunzipLocal) {
    auto done = std::make_shared<FileInfos>();
    unzip.ThreadingUnzip(archives, data, done, threads, bUp, bunzipLocal);
    EXPECT_TRUE(StepUntil([&] { return unzip.IsDone(); }));
    return done;
  }
  std::map<std::string, std::string> Extracted() {
    auto t = Tree(data);
    t.erase(plat::PrefStore::kFileName);
    t.erase(Unzip::haveUpListFileName);
    return t;
  }
};

class UnzipThreadsTest : public UnzipTest, public ::testing::WithParamInterface<int> {};

TEST_P(UnzipThreadsTest, ExtractsNestedFoldersAndUtf8NamesIntoTheSameTree) {
  // four archives: nested folders, UTF-8 names (flagged and unflagged), an empty file, a folder entry
  const std::string src = root.path() + "/src";
  std::vector<std::map<std::string, std::string>> sets = {
      {{"ui/windows/main.bundle", std::string(20000, 'm')}, {"ui/图标/头像.png", "face"}},
      {{"a/b/c/d/e/deep.txt", "deep"}, {"top.txt", ""}},
      {{"音效/战斗/攻击.ogg", std::string(5000, 's')}, {"ui/windows/login.bundle", "login"}},
      {{"tables/resRoot", "table bytes"}, {"a/b/other.txt", "other"}},
  };
  std::map<std::string, std::string> expected;
  std::vector<std::string> archives;
  for (size_t i = 0; i < sets.size(); ++i) {
    ZipBuilder b;
    if (i == 3) b.Dir("empty/folder/");
    bool unmarked = false;
    for (const auto& [name, content] : sets[i]) {
      b.File(name, content, unmarked ? ZipBuilder::Names::Unmarked : ZipBuilder::Names::Utf8Flag);
      unmarked = !unmarked;
      expected[name] = content;
      for (size_t s = name.find('/'); s != std::string::npos; s = name.find('/', s + 1)) expected[name.substr(0, s) + "/"] = "";
    }
    fs::create_directories(src);
    archives.push_back(src + "/1.2.3-" + std::to_string(i) + ".zip");
    ASSERT_EQ(b.WriteTo(archives.back()), "");
  }
  expected["empty/"] = "";
  expected["empty/folder/"] = "";

  Unzip unzip;
  auto done = Extract(unzip, archives, GetParam(), false, false);
  EXPECT_EQ(Extracted(), expected);
  std::set<std::string> names(done->fileNames.begin(), done->fileNames.end());
  EXPECT_EQ(names, (std::set<std::string>{"1.2.3-0.zip", "1.2.3-1.zip", "1.2.3-2.zip", "1.2.3-3.zip"}));
  EXPECT_EQ(unzip.finished, 4);
  EXPECT_EQ(unzip.failedCnt, 0);
  EXPECT_GT(unzip.Progress, 0.0f);
  EXPECT_LE(unzip.Progress, 1.0f + 1e-4f);
  EXPECT_EQ(log().Count("结束, Running: True, Finished: True"), static_cast<size_t>(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Workers, UnzipThreadsTest, ::testing::Values(1, 3));

TEST_F(UnzipTest, EntriesOutsideTheTargetWriteNothingOutsideIt) {
  // a plain file beside the target that the clean-up walk of "../victim/x" would delete
  ASSERT_TRUE(plat::Files::WriteAll(root.path() + "/victim", "keep me"));
  const std::string evil = root.path() + "/evil.zip";
  ASSERT_EQ(ZipBuilder()
                .File("../evil.txt", "up")
                .File("/abs.txt", "rooted")
                .File("sub/../../evil2.txt", "up again")
                .File("../victim/x", "through the walk")
                .File("..\\..\\x", "backslashes")
                .File("sub\\back.txt", "one backslash")
                .Symlink("ln", "/etc")
                .File("ln/passwd", "through the link")
                .File("sub/./ok/../fine.txt", "inside")
                .File("ok.txt", "ok")
                .WriteTo(evil),
            "");
  auto outside = [&] {
    auto t = Tree(root.path());
    std::erase_if(t, [](const auto& kv) { return kv.first.rfind("data", 0) == 0; });
    return t;
  };
  auto before = outside();
  Unzip unzip;
  auto done = Extract(unzip, {evil}, 1, true, false);
  EXPECT_EQ(outside(), before);
  EXPECT_FALSE(fs::exists("/abs.txt") && plat::Files::ReadAll("/abs.txt") == std::string("rooted"));
  EXPECT_EQ(Extracted(), (std::map<std::string, std::string>{
                             {"ok.txt", "ok"}, {"sub/", ""}, {"sub/fine.txt", "inside"}, {"ln/", ""}, {"ln/passwd", "through the link"}}));
  EXPECT_EQ(plat::Files::KindOf(data + "/ln"), plat::Files::Kind::Directory);  // a real folder, not a link
  EXPECT_EQ(log().Count("Skipped the entry"), 6u);
  EXPECT_EQ(log().Count("its name holds a backslash"), 2u);
  EXPECT_EQ(log().Count("Skipped the link entry ln"), 1u);
  // the archive itself is sound: it counts as done; only its safe files were recorded
  EXPECT_EQ(done->fileNames, std::vector<std::string>{"evil.zip"});
  for (const auto& f : unzip.RecordedFiles()) { EXPECT_EQ(f.rfind(data + "/", 0), 0u) << f; }
}

TEST_F(UnzipTest, EntriesNamingTheClientsOwnFilesAreSkipped) {
  const std::string prefs = std::string(plat::PrefStore::kFileName);
  ASSERT_TRUE(plat::Files::WriteAll(data + "/" + prefs, "{}"));
  ASSERT_TRUE(plat::Files::WriteAll(data + "/basicInfos.txt", "a,1\r\n"));
  fs::create_directories(data + "/download");
  ASSERT_TRUE(plat::Files::WriteAll(data + "/download/2.zip", "kept"));
  const std::string evil = root.path() + "/1.2.3-state.zip";
  ASSERT_EQ(ZipBuilder()
                .File(prefs, R"({"string": {"k": "planted"}})")
                .File("basicInfos.txt", "planted")
                .File("./haveUpFileInfo.txt", "planted")
                .File("download/2.zip", "planted")
                .File("download/x/new.zip", "planted")
                .File("backdownload", "planted")
                .File("downloads/ok.txt", "fine")
                .File("ui/basicInfos.txt", "fine")
                .WriteTo(evil),
            "");
  Unzip unzip;
  auto done = Extract(unzip, {evil}, 1, true, false);
  EXPECT_EQ(unzip.failedCnt, 0);
  auto tree = Tree(data);
  EXPECT_EQ(tree[prefs], "{}");
  EXPECT_EQ(tree["basicInfos.txt"], "a,1\r\n");
  EXPECT_EQ(tree["download/2.zip"], "kept");
  EXPECT_EQ(tree.count("download/x/new.zip"), 0u);
  EXPECT_EQ(tree.count("backdownload"), 0u);
  EXPECT_EQ(tree["downloads/ok.txt"], "fine");
  EXPECT_EQ(tree["ui/basicInfos.txt"], "fine");
  EXPECT_EQ(unzip.RecordedFiles(), (std::vector<std::string>{data + "/downloads/ok.txt", data + "/ui/basicInfos.txt"}));
  EXPECT_EQ(log().Count("it names one of the client's own files"), 6u);
}

TEST_F(UnzipTest, FilesAndFoldersInTheWayAreReplaced) {
  // "data" stands as a file where a folder is needed; "b" stands as a folder where a file is needed
  ASSERT_TRUE(plat::Files::WriteAll(data + "/data", "a file"));
  fs::create_directories(data + "/b/inner");
  ASSERT_TRUE(plat::Files::WriteAll(data + "/b/inner/x", "x"));
  auto archive = Archive(root.path() + "/1.zip", {{"data/a.txt", "A"}, {"b", "now a file"}});
  Unzip unzip;
  Extract(unzip, {archive}, 1, false, false);
  EXPECT_EQ(Extracted(), (std::map<std::string, std::string>{{"data/", ""}, {"data/a.txt", "A"}, {"b", "now a file"}}));
}

TEST_F(UnzipTest, RecordedFilesAreKeptFromBackgroundRunsButNotFromFirstStart) {
  auto fg = Archive(root.path() + "/fg.zip", {{"ui/a.bundle", "foreground"}, {"ui/b.bundle", "fg b"}});
  {
    Unzip unzip;
    Extract(unzip, {fg}, 1, true, false);
  }
  // the list names every written file by its full path, one per line
  EXPECT_EQ(*plat::Files::ReadAll(data + "/haveUpFileInfo.txt"), data + "/ui/a.bundle\n" + data + "/ui/b.bundle\n");

  auto bg = Archive(root.path() + "/bg.zip", {{"ui/a.bundle", "background"}, {"ui/c.bundle", "bg c"}});
  {
    Unzip unzip;
    Extract(unzip, {bg}, 1, false, false);
    EXPECT_EQ(unzip.RecordedFiles().size(), 2u);
  }
  EXPECT_EQ(*plat::Files::ReadAll(data + "/ui/a.bundle"), "foreground");
  EXPECT_EQ(*plat::Files::ReadAll(data + "/ui/c.bundle"), "bg c");
  EXPECT_EQ(*plat::Files::ReadAll(data + "/haveUpFileInfo.txt"), data + "/ui/a.bundle\n" + data + "/ui/b.bundle\n");
  {
    Unzip unzip;  // the first start extracts everything
    Extract(unzip, {bg}, 1, false, true);
  }
  EXPECT_EQ(*plat::Files::ReadAll(data + "/ui/a.bundle"), "background");
}

TEST_F(UnzipTest, AFailedArchiveEndsTheRunAsFinishedButNotDone) {
  auto good = Archive(root.path() + "/good.zip", {{"g.txt", "good"}});
  std::string damaged = root.path() + "/damaged.zip";
  ASSERT_EQ(ZipBuilder().File("d1.txt", std::string(3000, 'd'), ZipBuilder::Names::Utf8Flag, true).WriteTo(damaged), "");
  auto bytes = *plat::Files::ReadAll(damaged);
  bytes[bytes.find(std::string(100, 'd')) + 10] = 'X';
  ASSERT_TRUE(plat::Files::WriteAll(damaged, bytes));
  Unzip unzip;
  auto done = Extract(unzip, {good, damaged, root.path() + "/missing.zip"}, 3, false, false);
  EXPECT_TRUE(unzip.IsDone());
  EXPECT_EQ(unzip.failedCnt, 2);
  EXPECT_EQ(done->fileNames, std::vector<std::string>{"good.zip"});
  EXPECT_EQ(std::set<std::string>(unzip.failedFiles().begin(), unzip.failedFiles().end()),
            (std::set<std::string>{"damaged.zip", "missing.zip"}));
  EXPECT_EQ(log().Count("Extraction of "), 2u);
  // the damaged entry never reached its real name, and no temporary file was left
  EXPECT_EQ(Extracted(), (std::map<std::string, std::string>{{"g.txt", "good"}}));
}

// Little-endian fields of a ZIP file, for patching crafted archives.
void Put32(std::string& b, size_t at, uint32_t v) {
  for (int i = 0; i < 4; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Put16(std::string& b, size_t at, uint16_t v) {
  for (int i = 0; i < 2; ++i) b[at + i] = static_cast<char>((v >> (8 * i)) & 0xFF);
}
uint32_t Get32(const std::string& b, size_t at) {
  uint32_t v = 0;
  for (int i = 3; i >= 0; --i) v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}
const std::string kCentral("PK\x01\x02", 4);
const std::string kEnd("PK\x05\x06", 4);

TEST_F(UnzipTest, BombsFailTheirArchiveAndWriteNoMoreThanDeclared) {
  const std::string zeros(4 << 20, '\0');
  // An entry that declares 16 bytes and inflates to 4 MiB.
  const std::string liar = root.path() + "/1.2.3-liar.zip";
  ASSERT_EQ(ZipBuilder().File("liar.bin", zeros).WriteTo(liar), "");
  std::string b = *plat::Files::ReadAll(liar);
  Put32(b, 22, 16);                      // the local header's size
  Put32(b, b.find(kCentral) + 24, 16);   // the central record's size
  ASSERT_TRUE(plat::Files::WriteAll(liar, b));

  // Twelve central records that all point at one entry of 4 MiB.
  const std::string overlap = root.path() + "/1.2.3-overlap.zip";
  ASSERT_EQ(ZipBuilder().File("a.bin", zeros).WriteTo(overlap), "");
  b = *plat::Files::ReadAll(overlap);
  const size_t cd = b.find(kCentral), end = b.find(kEnd);
  const std::string record = b.substr(cd, end - cd);
  std::string records;
  for (char c = 'a'; c < 'a' + 12; ++c) {
    std::string r = record;
    r[r.find("a.bin")] = c;
    records += r;
  }
  std::string tail = b.substr(end);
  Put16(tail, 8, 12);
  Put16(tail, 10, 12);
  Put32(tail, 12, static_cast<uint32_t>(records.size()));
  b = b.substr(0, cd) + records + tail;
  ASSERT_EQ(Get32(b, b.find(kEnd) + 16), cd);
  ASSERT_TRUE(plat::Files::WriteAll(overlap, b));

  // Entries declaring far more than the archive's length allows (4 MiB from about 8 KB).
  const std::string dense = root.path() + "/1.2.3-dense.zip";
  ASSERT_EQ(ZipBuilder().File("d1.bin", zeros).File("d2.bin", zeros).WriteTo(dense), "");

  Unzip unzip;
  auto done = Extract(unzip, {liar, overlap, dense}, 3, false, true);
  EXPECT_EQ(unzip.failedCnt, 3);
  EXPECT_TRUE(done->fileNames.empty());
  EXPECT_TRUE(log().Contains("liar.bin: damaged entry, it inflates past its declared size of 16 bytes"));
  EXPECT_TRUE(log().Contains("share stored bytes"));
  EXPECT_TRUE(log().Contains("more than the limit of"));
  EXPECT_EQ(Extracted(), (std::map<std::string, std::string>{}));

  // The limit is a setting: the same dense archive extracts under a looser one, and a total limit
  // below its content refuses it however loose the ratio.
  Unzip loose;
  loose.limits.maxExpansion = 100000;
  done = Extract(loose, {dense}, 1, false, true);
  EXPECT_EQ(loose.failedCnt, 0);
  EXPECT_EQ(Extracted().size(), 2u);
  Unzip tight;
  tight.limits.maxExpansion = 100000;
  tight.limits.maxTotalBytes = (8 << 20) - 1;
  Extract(tight, {dense}, 1, false, true);
  EXPECT_EQ(tight.failedCnt, 1);
}

TEST_F(UnzipTest, TemporaryFilesLeftByAnEndedProcessAreRemovedAtTheNextRun) {
  // what a process killed mid-write leaves, and files of the same look that an archive wrote
  const std::string temp = data + "/" + Unzip::kTempFolder;
  fs::create_directories(temp);
  ASSERT_TRUE(plat::Files::WriteAll(temp + "/1-7", std::string(5000, 'x')));
  ASSERT_TRUE(plat::Files::WriteAll(data + "/ui.bundle.tmp1-7", "named by an archive"));
  const std::string a = root.path() + "/1.2.3-a.zip";
  ASSERT_EQ(ZipBuilder().File("ui/a.txt", "a").File(std::string(Unzip::kTempFolder) + "/x", "no").WriteTo(a), "");
  Unzip unzip;
  Extract(unzip, {a}, 1, false, true);
  EXPECT_EQ(unzip.failedCnt, 0);
  auto tree = Extracted();
  EXPECT_EQ(tree, (std::map<std::string, std::string>{{"ui/", ""},
                                                      {"ui/a.txt", "a"},
                                                      {"ui.bundle.tmp1-7", "named by an archive"}}));
}

TEST_F(UnzipTest, DestroyingTheExtractorStopsItsWorkers) {
  std::map<std::string, std::string> many;
  for (int i = 0; i < 300; ++i) many["f/" + std::to_string(i)] = std::string(30000, static_cast<char>('a' + i % 26));
  auto archive = Archive(root.path() + "/many.zip", many);
  auto unzip = std::make_unique<Unzip>();
  unzip->ThreadingUnzip({archive}, data, nullptr, 1, false, false);
  unzip.reset();  // must neither hang nor leave a worker touching freed memory
  for (const auto& [name, content] : Extracted()) {
    EXPECT_EQ(name.find(".tmp"), std::string::npos) << name;  // no temporary file left behind
    if (name.back() != '/') {
      EXPECT_EQ(content.size(), 30000u) << name;  // only whole files under real names
    }
  }
}

// ---- the pool ----

TEST(ThreadPoolTest, HandsTasksOutRoundRobin) {
  plat::LogCapture log;
  std::mutex mu;
  std::vector<std::thread::id> ran(5);
  {
    ThreadPool pool(3);
    std::vector<std::thread::id> ids;
    for (auto& t : pool.threads) ids.push_back(t->thread.id());
    for (int k = 0; k < 5; ++k)
      pool.Run([&, k](const std::any&) {
        std::lock_guard<std::mutex> g(mu);
        ran[k] = std::this_thread::get_id();
      }, k);
    EXPECT_EQ(pool.nowId, 2);
    pool.Dispose();
    pool.Join();
    const std::vector<int> worker = {0, 1, 2, 0, 1};
    for (int k = 0; k < 5; ++k) { EXPECT_EQ(ran[k], ids[worker[k]]) << k; }
  }
}

TEST(ThreadPoolTest, DisposeEndsAnIdleWorkerAtOnceAndLetsBusyOnesFinishTheirQueues) {
  plat::LogCapture log;
  std::mutex mu;
  std::condition_variable cv;
  bool release = false;
  std::atomic<int> ran{0};
  ThreadPool pool(3);
  auto blocked = [&](const std::any&) {
    std::unique_lock<std::mutex> l(mu);
    cv.wait(l, [&] { return release; });
    ++ran;
  };
  pool.Run(blocked, 0);  // worker 0
  pool.Run(blocked, 1);  // worker 1
  pool.nowId = 0;
  pool.Run(blocked, 2);  // queued behind worker 0's first task
  pool.Dispose();
  // worker 2 never got a task: it ends without waiting for the others
  for (int i = 0; i < 2000 && !log.Contains("线程2结束"); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  EXPECT_TRUE(log.Contains("线程池：线程2结束, Running: False, Finished: False"));
  EXPECT_FALSE(log.Contains("线程0结束"));
  {
    std::lock_guard<std::mutex> g(mu);
    release = true;
  }
  cv.notify_all();
  pool.Join();
  EXPECT_EQ(ran.load(), 3);
  EXPECT_TRUE(log.Contains("线程池：线程0结束, Running: True, Finished: True"));
}

}  // namespace
