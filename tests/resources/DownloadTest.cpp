/*
 * Runs the resource update manager's download routine, and the separate threaded downloader,
 * against an HTTP server on the loopback address that can be told to spoil a reply. A test serves
 * files, gets a UrlInfo with address and listed size for each, filters the list through
 * checkDownloadUrls against the stored done list, and hands the rest to doDownloadResources. The
 * routine moves on only as frames are stepped, while the server and the threaded downloader work
 * in real time. Results are read from the files on disk, the done lists in the preferences, the
 * log and the server's record of requests.
 */
#include <unistd.h>

#include "SampleServer.h"
#include "UpdateFixture.h"
#include "core/ResourceSettings.h"
#include "platform/io/EndedProcess.h"
#include "platform/net/HttpClient.h"

namespace {

class DownloadTest : public UpdateTest {
 protected:
  // The base set-up comes first because the served folder lies under its root. Port 0 lets the
  // system pick a free port, so addresses have to be built with server->Url.
  void SetUp() override {
    UpdateTest::SetUp();
    files = root.path() + "/served";
    fs::create_directories(files);
    server = std::make_unique<sample::SampleServer>(sample::SampleServer::Options{"127.0.0.1", 0, files});
    std::string why;
    ASSERT_TRUE(server->Start(&why)) << why;
  }
  void TearDown() override {
    // The server goes first, since the folder it serves belongs to the base fixture's root.
    server.reset();
    UpdateTest::TearDown();
  }
  // Serves a file and returns its UrlInfo.
  UrlInfo Serve(const std::string& name, const std::string& content) {
    // The listed size is the true length of the content; a test that wants a mismatch changes the
    // size afterwards.
    EXPECT_TRUE(plat::Files::WriteAll(files + "/" + name, content));
    return UrlInfo{server->Url("/" + name), static_cast<int64_t>(content.size())};
  }
  UrlInfo ServeArchive(const std::string& name, const std::map<std::string, std::string>& entries) {
    Archive(files + "/" + name, entries);
    // The size is read from the finished archive, because the length of the entries does not tell
    // how long the zip is.
    return UrlInfo{server->Url("/" + name), static_cast<int64_t>(fs::file_size(files + "/" + name))};
  }
  // Counts requests as the server received them, so one that was answered with a fault counts too.
  size_t Gets(const std::string& name) { return server->exchanges().Count("GET", "/" + name); }
  // Steps frames while this much wall time passes, for what must not happen meanwhile.
  void StepForWallTime(std::chrono::milliseconds span) {
    // The span is measured on the steady clock and not in frames, because requests travel in real
    // time. The short sleep between frames leaves them time to arrive.
    const auto until = std::chrono::steady_clock::now() + span;
    while (std::chrono::steady_clock::now() < until) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  }
  // Starts a foreground download of urls into the download folder.
  plat::RoutineRef Foreground(ResourceUpdateManager* m, std::vector<UrlInfo> urls, const std::string& version = "2.0.0") {
    // The version becomes part of the done list's key, so a download under a new version starts
    // with its own list.
    m->remoteVersion = version;
    // This has to run before the routine starts: it takes the entries already on the done list out
    // of urls, and the list it returns is the one the routine is given to record new archives in.
    auto done = m->checkDownloadUrls(ResourceSettings::updatedKey(version), urls);
    return m->StartRoutine("down", m->doDownloadResources(done, urls, ResourceSettings::DownloadPath(), true, true));
  }

  std::string files;
  std::unique_ptr<sample::SampleServer> server;
};

TEST_F(DownloadTest, ForegroundProgressEventsRunInOrderUpToTheTotal) {
  auto* m = MakeManager();
  auto& shown = Listen(MsgDef::Notify_ShowDown);
  auto a = Serve("1.zip", std::string(10, 'a'));
  auto b = Serve("2.zip", std::string(30, 'b'));
  // Five bytes every 40 ms bring the 30 bytes in six pieces, about a quarter of a second, which
  // leaves frames in which the archive is only partly there.
  server->InjectGetFault("/2.zip", sample::GetFault::Trickle(5, 40));  // the second one arrives slowly
  auto ref = Foreground(m, {a, b});
  ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
  EXPECT_FALSE(m->downloadError);
  EXPECT_EQ(*plat::Files::ReadAll(ResourceSettings::DownloadPath() + "/1.zip"), std::string(10, 'a'));
  EXPECT_EQ(*plat::Files::ReadAll(ResourceSettings::DownloadPath() + "/2.zip"), std::string(30, 'b'));
  // The done list holds bare file names in the order of the downloads.
  EXPECT_EQ(FileInfos::Load("updated_2.0.0").fileNames, (std::vector<std::string>{"1.zip", "2.zip"}));

  ASSERT_FALSE(shown.empty());
  int64_t last = 0;
  bool between = false;
  // Each event carries the bytes so far and the total over both archives, 10 + 30 = 40. The first
  // number must not fall back when the second archive begins.
  for (const auto& e : shown) {
    ASSERT_EQ(e.size(), 2u);
    ASSERT_TRUE(e[0].IsInt64() && e[1].IsInt64());
    EXPECT_EQ(e[1].AsInt64(), 40);
    EXPECT_GE(e[0].AsInt64(), last);
    EXPECT_LE(e[0].AsInt64(), 40);
    last = e[0].AsInt64();
    // Above 10 and below 40 is possible only while 2.zip is partly received, for example 10 + 15 =
    // 25.
    between = between || (e[0].AsInt64() > 10 && e[0].AsInt64() < 40);
  }
  EXPECT_TRUE(between) << "no event showed part of the second archive";
  // A foreground download leaves the background byte count at zero.
  EXPECT_EQ(m->backDownSize, 0);
  // One start line per archive means that neither was tried twice.
  EXPECT_EQ(log().Count("开始下载 "), 2u);
}

// One way in which the first GET of an archive goes wrong, with the name that its test case
// carries.
struct FaultCase {
  const char* name;
  sample::GetFault fault;
};
// GoogleTest finds this by argument lookup and prints the name instead of the raw bytes of the
// struct.
void PrintTo(const FaultCase& c, std::ostream* os) { *os << c.name; }

class DownloadRetryTest : public DownloadTest, public ::testing::WithParamInterface<FaultCase> {};

TEST_P(DownloadRetryTest, AFailedDownloadIsFetchedAgainFiveSecondsLater) {
  auto* m = MakeManager();
  const std::string content = "0123456789abcdefghijklmnopqrstuvwxyz";
  auto a = Serve("3.zip", content);
  // The fault spoils one request only, so the second GET gets the whole file.
  server->InjectGetFault("/3.zip", GetParam().fault);
  auto ref = Foreground(m, {a});
  // Both times come from the engine's clock, and -1 means not seen yet. Only the first frame that
  // shows each event sets its time.
  double failedAt = -1, retriedAt = -1;
  ASSERT_TRUE(StepUntil([&] {
    if (failedAt < 0 && log().Contains("下载出错,")) failedAt = clock().timeD();
    if (retriedAt < 0 && Gets("3.zip") == 2) retriedAt = clock().timeD();
    return !ref.Running();
  }, 600));
  ASSERT_GE(failedAt, 0);
  ASSERT_GE(retriedAt, 0);
  // The tiny margin below absorbs rounding. The second above leaves room for the frame step and
  // for the request to reach the server, since the retry is timed by its arrival there.
  EXPECT_GE(retriedAt - failedAt, 5.0 - 1e-6);
  EXPECT_LE(retriedAt - failedAt, 5.0 + 1.0);
  EXPECT_EQ(Gets("3.zip"), 2u);
  EXPECT_EQ(*plat::Files::ReadAll(ResourceSettings::DownloadPath() + "/3.zip"), content);
  EXPECT_EQ(FileInfos::Load("updated_2.0.0").fileNames, std::vector<std::string>{"3.zip"});
}

// The content is 36 bytes long, so the last two cases end early: Truncate(7) cuts the reply short,
// and Partial(12) is a 206 with 12 of the 36 bytes. The names become part of the test names, which
// may hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Faults, DownloadRetryTest,
                         ::testing::Values(FaultCase{"NotFound", sample::GetFault::Status(404)},
                                           FaultCase{"ServerError", sample::GetFault::Status(500)},
                                           FaultCase{"Dropped", sample::GetFault::Drop()},
                                           FaultCase{"Truncated", sample::GetFault::Truncate(7)},
                                           FaultCase{"ShortPartial", sample::GetFault::Partial(12)}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DownloadTest, AWholeReplyOfAnotherLengthThanListedIsAFailedDownload) {
  auto* m = MakeManager();
  const std::string content = "the archive as listed";
  // The listed length is 21 bytes. The two wrong bodies have 11 and 30, so a reply that is too
  // short and one that is too long both have to be refused, although each arrives complete.
  for (const std::string& wrong : {std::string("the archive"), content + " and more"}) {
    SCOPED_TRACE(wrong);
    UrlInfo a = Serve("5.zip", wrong);
    // Only the listed size is put right here; the server still holds the wrong body.
    a.size = static_cast<int64_t>(content.size());
    // The versions become 2.0.11 and 2.0.30. With a shared version the second round would find
    // 5.zip on the done list and fetch nothing.
    const std::string version = "2.0." + std::to_string(wrong.size());
    auto ref = Foreground(m, {a}, version);
    ASSERT_TRUE(StepUntil([&] { return log().Contains("下载出错,a reply of " + std::to_string(wrong.size())); }));
    // Between the failure and the retry neither the file nor a done entry may exist, or a later
    // start would take the wrong body for the archive.
    EXPECT_FALSE(plat::Files::Exists(ResourceSettings::DownloadPath() + "/5.zip"));
    EXPECT_TRUE(FileInfos::Load("updated_" + version).fileNames.empty());
    Serve("5.zip", content);  // the retry five seconds later gets the right one
    ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }, 600));
    EXPECT_EQ(*plat::Files::ReadAll(ResourceSettings::DownloadPath() + "/5.zip"), content);
    EXPECT_EQ(FileInfos::Load("updated_" + version).fileNames, std::vector<std::string>{"5.zip"});
    // The next round again expects no 5.zip after its failure, so this round's file has to go.
    plat::Files::Remove(ResourceSettings::DownloadPath() + "/5.zip");
    log().Clear();
  }
}

TEST_F(DownloadTest, ADownloadLongerThanAnyTotalLimitFinishesOnceAndAStalledOneResumesByRange) {
  // a client whose total limit is far shorter than the trickled transfer takes; its stall window
  // is twenty times the trickle's gap, so a loaded machine's late chunk is not taken for a stall
  plat::net::HttpClient::Options o;
  o.totalTimeoutSeconds = 1;
  o.stallSeconds = 5;
  plat::net::HttpClient client(o);
  client.AttachTo(engine().driver());
  auto* m = MakeManager();
  m->SetHttpClient(&client);
  const std::string content(120, 's');
  auto a = Serve("6.zip", content);
  server->InjectGetFault("/6.zip", sample::GetFault::Trickle(10, 250));  // about 3 s
  auto ref = Foreground(m, {a});
  ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
  // A single GET shows that the transfer of about 3 s was not cut off by the total limit of 1 s.
  EXPECT_EQ(Gets("6.zip"), 1u);
  EXPECT_FALSE(log().Contains("下载出错,"));
  EXPECT_EQ(*plat::Files::ReadAll(ResourceSettings::DownloadPath() + "/6.zip"), content);

  // a transfer that stalls after 4 bytes (libcurl averages the speed over the stall window) fails
  // on the stall, and the retry asks for the rest only
  std::string other;
  // The changing letters let a rest that is joined at the wrong place show up in the final
  // comparison, which a run of one letter would hide.
  for (int i = 0; i < 100; ++i) other += static_cast<char>('a' + i % 26);
  auto b = Serve("7.zip", other);
  server->InjectGetFault("/7.zip", sample::GetFault::Trickle(4, 20000));  // 4 bytes, then silence
  ref = Foreground(m, {b}, "2.0.1");
  ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }, 900));
  EXPECT_EQ(Gets("7.zip"), 2u);
  auto gets = server->exchanges().Matching("GET", "/7.zip");
  ASSERT_EQ(gets.size(), 2u);
  EXPECT_EQ(sample::FindHeader(gets[0].requestHeaders, "Range"), "");
  // The four bytes received are offsets 0 to 3, so the retry starts at offset 4 and the 206 brings
  // the other 96.
  EXPECT_EQ(sample::FindHeader(gets[1].requestHeaders, "Range"), "bytes=4-");
  EXPECT_EQ(gets[1].status, 206);
  EXPECT_EQ(*plat::Files::ReadAll(ResourceSettings::DownloadPath() + "/7.zip"), other);
  // The client is a local of this test and ends with it, so the manager lets go of it here.
  m->SetHttpClient(nullptr);
}

TEST_F(DownloadTest, ATransferOnAClientThatOutlivesTheUpdateObjectEndsWithIt) {
  plat::net::HttpClient client;
  client.AttachTo(engine().driver());
  auto* m = MakeManager();
  m->SetHttpClient(&client);
  auto a = Serve("8.zip", std::string(100, 'c'));
  // One byte a second makes 100 bytes last well over a minute, so the transfer cannot end by
  // itself before Clear.
  server->InjectGetFault("/8.zip", sample::GetFault::Trickle(1, 1000));  // far longer than the test
  auto ref = Foreground(m, {a});
  // Waiting for a running transfer and for some progress makes sure that the update object is
  // ended in the middle of a reply.
  ASSERT_TRUE(StepUntil([&] { return client.runningCount() == 1 && m->BlackUpdatePress() > 0; }));
  m->Clear();
  Step();
  EXPECT_FALSE(ResourceUpdateManager::instance());
  EXPECT_FALSE(ref.Running());
  // The client goes on living, so the transfer has to be taken out of it; otherwise it would still
  // be running for an object that is gone.
  EXPECT_EQ(client.runningCount(), 0u);
  client.Detach();
}

TEST_F(DownloadTest, AWhole206IsTakenAndADoneListNamingEveryArchiveFetchesNothing) {
  auto* m = MakeManager();
  auto a = Serve("4.zip", "the whole archive");
  // The reply has status 206 although no range was asked for, but it carries all the listed bytes.
  // It is the length that decides, so one GET is enough.
  server->InjectGetFault("/4.zip", sample::GetFault::Partial(a.size));
  auto ref = Foreground(m, {a});
  ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
  EXPECT_EQ(Gets("4.zip"), 1u);
  EXPECT_EQ(*plat::Files::ReadAll(ResourceSettings::DownloadPath() + "/4.zip"), "the whole archive");

  auto& shown = Listen(MsgDef::Notify_ShowDown);
  auto again = Foreground(m, {a});  // listed as done: removed before the task starts
  // With no entry left the routine ends inside StartRoutine, before any frame is stepped.
  EXPECT_FALSE(again.Running());
  // A request sent by mistake would need a moment to reach the server, so the counts are read only
  // after a while.
  StepForWallTime(std::chrono::milliseconds(200));
  EXPECT_EQ(Gets("4.zip"), 1u);
  EXPECT_TRUE(shown.empty());
}

TEST_F(DownloadTest, TheDoneListSurvivesARestartInTheMiddleOfARun) {
  auto a = Serve("1.zip", std::string(100, '1'));
  auto b = Serve("2.zip", std::string(100, '2'));
  auto c = Serve("3.zip", std::string(100, '3'));
  // The delay holds back the reply to 2.zip for 400 ms, a window in which 1.zip is finished and
  // 2.zip is not.
  server->InjectGetFault("/2.zip", sample::GetFault::Delay(400));  // the client goes down during this one
  auto* first = MakeManager();
  Foreground(first, {a, b, c});
  ASSERT_TRUE(StepUntil([&] { return Gets("2.zip") == 1; }));
  // The list is stored after each archive and not at the end of the run; the restart below depends
  // on that.
  EXPECT_EQ(FileInfos::Load("updated_2.0.0").fileNames, std::vector<std::string>{"1.zip"});
  // the client goes down mid-transfer; the next client reads its preferences from storage
  scene().DestroyNow(first->sceneObject());
  plat::PrefStore::ResetDefault();
  auto* m = MakeManager();
  auto ref = Foreground(m, {a, b, c});
  ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
  EXPECT_EQ(Gets("1.zip"), 1u);  // done before the restart: not fetched again
  EXPECT_EQ(Gets("2.zip"), 2u);  // interrupted: fetched again from its start
  EXPECT_EQ(Gets("3.zip"), 1u);
  EXPECT_EQ(FileInfos::Load("updated_2.0.0").fileNames, (std::vector<std::string>{"1.zip", "2.zip", "3.zip"}));
  // An archive is written under a name containing .tmp until it is complete. Neither the
  // interrupted transfer nor the finished ones may leave such a file behind.
  for (const auto& f : plat::Files::ListFiles(ResourceSettings::DownloadPath()))
    EXPECT_EQ(f.find(".tmp"), std::string::npos) << f;
}

TEST_F(DownloadTest, BackgroundWaitsForItsStartAndForBattlesAndExtractsEachArchive) {
  auto* m = MakeManager();
  auto a = ServeArchive("b1.zip", {{"bg/one.txt", "one"}});
  auto b = ServeArchive("b2.zip", {{"bg/two.txt", "two"}});
  std::vector<float> bar;
  // Collects the values that the loading bar is given, to be compared with the manager's own
  // progress at the end.
  SysDelegate::onBattleLoading = [&](float v) { bar.push_back(v); };
  m->SetShowBlackUpdate(true);
  std::vector<UrlInfo> urls = {a, b};
  auto done = m->checkDownloadUrls(ResourceSettings::backUpdateKey("1.2.3"), urls);
  // Unlike the foreground helper, both flags are false: the routine then waits for bBeginBackDown
  // and extracts each archive right after its download.
  auto ref = m->StartRoutine("back", m->doDownloadResources(done, urls, ResourceSettings::BackUpdatePath(), false, false));
  StepForWallTime(std::chrono::milliseconds(300));
  EXPECT_EQ(server->exchanges().size(), 0u);  // not begun yet
  // The bytes still to come are known while the routine waits, and the count is back at zero when
  // it has ended.
  EXPECT_EQ(m->backDownSize, a.size + b.size);
  m->bBeginBackDown = true;
  // A battle starts while the first archive is on its way: the second one waits for its end.
  ASSERT_TRUE(StepUntil([&] { return log().Contains("开始下载 " + a.url); }));
  // Closing the gate does not stop the archive on its way. It is still stored, extracted and
  // recorded; only the start of the next one is held back.
  m->SetCanDown(false);
  ASSERT_TRUE(StepUntil([&] { return FileInfos::Load("unzipbackupdate_1.2.3").fileNames.size() == 1; }));
  EXPECT_EQ(*plat::Files::ReadAll(data + "/bg/one.txt"), "one");
  // Half a second of frames gives the second download time to start wrongly.
  StepForWallTime(std::chrono::milliseconds(500));
  EXPECT_EQ(Gets("b2.zip"), 0u);
  EXPECT_FALSE(log().Contains("开始下载 " + b.url));
  m->SetCanDown(true);  // the battle is over
  ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
  EXPECT_EQ(Gets("b2.zip"), 1u);
  EXPECT_EQ(*plat::Files::ReadAll(data + "/bg/two.txt"), "two");
  EXPECT_EQ(FileInfos::Load("backUpdated_1.2.3").fileNames, (std::vector<std::string>{"b1.zip", "b2.zip"}));
  EXPECT_EQ(FileInfos::Load("unzipbackupdate_1.2.3").fileNames, (std::vector<std::string>{"b1.zip", "b2.zip"}));
  // up to half of the bar for the downloads (a transfer that ends between two frames never shows its
  // last fraction), exactly half for the two extractions
  EXPECT_GE(m->BlackUpdatePress(), 0.5f - 1e-5f);
  EXPECT_LE(m->BlackUpdatePress(), 1.0f + 1e-5f);
  ASSERT_FALSE(bar.empty());
  EXPECT_EQ(bar.front(), 0.0f);
  EXPECT_FLOAT_EQ(bar.back(), m->BlackUpdatePress());
  EXPECT_EQ(m->backDownSize, 0);
}

TEST_F(DownloadTest, ABackgroundArchiveThatDoesNotExtractIsCountedAndNotRecordedAsDone) {
  auto* m = MakeManager();
  m->bBeginBackDown = true;
  // The listed size matches the text, so the download itself succeeds and only the extraction
  // fails.
  auto a = Serve("b1.zip", "this is no archive");
  auto b = ServeArchive("b2.zip", {{"bg/two.txt", "two"}});
  std::vector<UrlInfo> urls = {a, b};
  auto done = m->checkDownloadUrls(ResourceSettings::backUpdateKey("1.2.3"), urls);
  auto ref = m->StartRoutine("back", m->doDownloadResources(done, urls, ResourceSettings::BackUpdatePath(), false, false));
  ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
  EXPECT_EQ(*plat::Files::ReadAll(data + "/bg/two.txt"), "two");
  ASSERT_TRUE(m->_unzipBackUpdateRes);
  // Each archive is extracted in a run of its own, and failedTotal adds up over the runs, so the
  // good second archive does not wipe out the first one's failure.
  EXPECT_EQ(m->_unzipBackUpdateRes->failedTotal, 1);  // the first archive's run, though the last one went well
  // The downloaded list lacks b1.zip as well, though its bytes arrived in full. An archive that
  // cannot be extracted is therefore fetched again by a later start.
  EXPECT_EQ(FileInfos::Load("backUpdated_1.2.3").fileNames, std::vector<std::string>{"b2.zip"});
  EXPECT_EQ(FileInfos::Load("unzipbackupdate_1.2.3").fileNames, std::vector<std::string>{"b2.zip"});
}

TEST_F(DownloadTest, NamesFromTheServerAreConfinedToTheDataFolder) {
  const std::string dl = ResourceSettings::DownloadPath();
  EXPECT_EQ(ResourceUpdateManager::ConfinedDownloadPath(dl, "2.zip"), dl + "/2.zip");
  EXPECT_EQ(ResourceUpdateManager::ConfinedDownloadPath(dl + "/", "2.zip"), dl + "/2.zip");
  // The name must be a single plain path component. The last entry gives its length explicitly,
  // since a plain literal would end at the zero byte and become the valid name x.
  for (const std::string& bad : std::vector<std::string>{"", ".", "..", "a\\b.zip", "a/b.zip", std::string("x\0y", 3)})
    EXPECT_FALSE(ResourceUpdateManager::ConfinedDownloadPath(dl, bad)) << bad;
  EXPECT_FALSE(ResourceUpdateManager::ConfinedDownloadPath(root.path() + "/elsewhere", "2.zip"));
  // This folder begins with the data folder's path but leaves it through the two dots, so
  // comparing the beginnings of the paths is not enough.
  EXPECT_FALSE(ResourceUpdateManager::ConfinedDownloadPath(data + "/../escape", "2.zip"));

  auto* m = MakeManager();
  // The last parts of these addresses are empty, two dots, and a name with a backslash. The
  // routine must give up on each before it sends a request.
  for (const std::string& url : std::vector<std::string>{server->Url("/dir/"), server->Url("/dir/.."), server->Url("/a\\b.zip")}) {
    auto ref = m->StartRoutine("down", m->doDownloadResources(nullptr, {UrlInfo{url, 10}}, dl, true, true));
    EXPECT_FALSE(ref.Running()) << url;
    ASSERT_TRUE(m->downloadError) << url;
  }
  EXPECT_EQ(server->exchanges().size(), 0u);
  EXPECT_TRUE(plat::Files::ListFiles(dl).empty());
}

TEST_F(DownloadTest, TheThreadedDownloaderStoresEachArchiveAndStopsWhenClosed) {
  auto a = Serve("t1.zip", std::string(5000, 'x'));
  auto b = Serve("t2.zip", std::string(7000, 'y'));
  auto infos = std::make_shared<FileInfos>();
  {
    HttpDownLoad d;
    ASSERT_TRUE(d.Download({a, b}, ResourceSettings::BackUpdatePath(), infos));
    // This downloader works on its own thread and needs no frames, so the test only sleeps and
    // polls, for at least five seconds before it gives up.
    for (int i = 0; i < 5000 && !d.IsDone.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    ASSERT_TRUE(d.IsDone.load());
    EXPECT_EQ(d.Progress.load(), 1.0f);
    // Both counters cover the whole list: 5000 + 7000 = 12000 bytes.
    EXPECT_EQ(d.curDonwSize.load(), 12000);
    EXPECT_EQ(d.allSize.load(), 12000);
  }
  EXPECT_EQ(infos->fileNames, (std::vector<std::string>{"t1.zip", "t2.zip"}));
  EXPECT_EQ(plat::Files::ReadAll(ResourceSettings::BackUpdatePath() + "/t2.zip")->size(), 7000u);

  server->InjectGetFault("/t1.zip", sample::GetFault::Status(503));
  auto started = std::chrono::steady_clock::now();
  {
    HttpDownLoad d;
    ASSERT_TRUE(d.Download({a}, ResourceSettings::BackUpdatePath(), std::make_shared<FileInfos>()));
    // The first scope already fetched t1.zip once, so the second GET is the one answered with 503.
    // Once it is seen, the downloader is heading for its retry.
    for (int i = 0; i < 5000 && Gets("t1.zip") < 2; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    d.Close();  // during the pause before the retry
    EXPECT_TRUE(d.IsStopped());
  }
  // The scope has to be left quickly, with Close and the destructor included.
  EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(4));
  // One good GET and one failed one; after Close the retry is never sent.
  EXPECT_EQ(Gets("t1.zip"), 2u);
}

// An archive half written by a run that ended mid-download is dropped when a download into its
// folder starts, by either downloader; what a living writer (this process) holds is kept.
TEST_F(DownloadTest, DownloadsDropTheHalfWrittenArchivesOfEndedRuns) {
  auto* m = MakeManager();
  auto a = Serve("s1.zip", std::string(300, 's'));
  // A temporary name carries the id of the process that writes it. An id whose process has ended
  // marks a leftover, and this process's own id marks a file that may still be in use.
  const std::string ended = std::to_string(EndedProcessId()), own = std::to_string(::getpid());
  for (const std::string& dir : {ResourceSettings::DownloadPath(), ResourceSettings::BackUpdatePath()}) {
    SCOPED_TRACE(dir);
    ASSERT_TRUE(plat::Files::CreateDirectories(dir));
    // The second name belongs to the very archive that is about to be downloaded, so the download
    // has to work beside it under another temporary name.
    const std::string stale = dir + "/old.zip.tmp" + ended + "-4", mine = dir + "/s1.zip.tmp" + own + "-999";
    ASSERT_TRUE(plat::Files::WriteAll(stale, "half"));
    ASSERT_TRUE(plat::Files::WriteAll(mine, "held"));
    // Each folder is given to a different downloader, so both have to do the clearing.
    if (dir == ResourceSettings::DownloadPath()) {
      auto ref = Foreground(m, {a});
      ASSERT_TRUE(StepUntil([&] { return !ref.Running(); }));
      EXPECT_FALSE(m->downloadError);
    } else {
      HttpDownLoad d;
      ASSERT_TRUE(d.Download({a}, dir, std::make_shared<FileInfos>()));
      for (int i = 0; i < 5000 && !d.IsDone.load(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(1));
      ASSERT_TRUE(d.IsDone.load());
    }
    EXPECT_FALSE(plat::Files::Exists(stale));
    EXPECT_TRUE(plat::Files::Exists(mine));
    // A missing file becomes an empty string and fails the comparison, instead of an empty
    // optional being read.
    EXPECT_EQ(plat::Files::ReadAll(dir + "/s1.zip").value_or(""), std::string(300, 's'));
  }
}

}  // namespace
