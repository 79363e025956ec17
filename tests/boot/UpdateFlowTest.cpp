// The hot-update check and its flows against the sample server's update: each status bit, the
// sums checked before they are recorded, a mismatch refetched, a restart resuming, the questions
// and the failures that end in the retry tip.
#include "BootFixture.h"
#include "resources/Localization.h"

namespace {

using UpdateFlowTest = BootTest;

const char* kFg = "1.0.1-fg.zip";
const char* kBg = "1.0.0-bg.zip";

TEST_F(UpdateFlowTest, ForegroundThenBackgroundUpdateRecordsTheirSumsAndASecondStartFindsNothing) {
  Boot();  // the sample update: status 3
  ASSERT_TRUE(Started());
  // the foreground update is in place before the game starts
  EXPECT_EQ(Gets(kFg), 1u);
  EXPECT_EQ(DataFile("version.txt"), "1.0.1\n");
  EXPECT_EQ(Pref("resVersion"), "1.0.1");
  EXPECT_FALSE(fs::exists(data + "/download"));
  ASSERT_FALSE(downs.empty());
  // The payload of Notify_ShowDown is an array of the bytes done and the total, so index 1 must
  // equal the size of the one foreground archive.
  EXPECT_EQ(downs.back()[1].ToInt64(), update.foreground[0].size);
  EXPECT_NE(DataFile("haveUpFileInfo.txt").find(data + "/version.txt"), std::string::npos);
  // the background update waits for the main window's go, then runs while the game plays
  ASSERT_TRUE(ResourceUpdateManager::instance());
  Step(5);
  EXPECT_EQ(Gets(kBg), 0u);
  ResourceUpdateManager::instance()->bBeginBackDown = true;
  // The manager goes away when the background run has ended, whether it succeeded or not, so the
  // tests take a null instance() as the end of the run.
  ASSERT_TRUE(StepUntil([] { return !ResourceUpdateManager::instance(); }));
  EXPECT_EQ(Gets(kBg), 1u);
  EXPECT_NE(DataFile("Sources/Product/Audio/README.txt"), "(none)");
  EXPECT_FALSE(fs::exists(data + "/backdownload"));
  EXPECT_EQ(Pref("hasBackUpdated_1.0.0"), "True");
  // The list holds one path,md5 line per file, each ended by CRLF, in the order the sums were
  // saved: the foreground archive's files first, then the background's. Index 0 is enough because
  // this update has one archive of each kind.
  std::string sums;
  for (const auto* list : {&update.foreground, &update.background})
    for (const auto& [path, md5] : (*list)[0].files) sums += path + "," + md5 + "\r\n";
  EXPECT_EQ(DataFile("basicInfos.txt"), sums);

  // Restart() rebuilds the engine but keeps the data folder, the saved preferences and the server
  // with its log, so the GET counts below cover both starts.
  Restart();
  Boot();
  ASSERT_TRUE(Started());
  auto req = LastCheck();
  EXPECT_EQ(req->version, "1.0.1");
  EXPECT_TRUE(req->hasBackUpdated);
  EXPECT_EQ(req->fileInfos.size(), 4u);  // the foreground's text, version and configuration, the background's text
  EXPECT_EQ(Gets(kFg), 1u);  // the first start's fetches only
  EXPECT_EQ(Gets(kBg), 1u);
  Step();
  EXPECT_FALSE(ResourceUpdateManager::instance());
}

TEST_F(UpdateFlowTest, OnlyTheBackgroundBitStartsTheGameFirst) {
  update.adjust = [](const CheckResourceReq&, CheckResourceResp& r) {
    r.status = CheckResourceStatus::backUpdate;
    r.updateFiles.clear();
  };
  Boot();
  ASSERT_TRUE(Started());
  EXPECT_EQ(Gets(kFg) + Gets(kBg), 0u);
  ResourceUpdateManager::instance()->bBeginBackDown = true;
  ASSERT_TRUE(StepUntil([] { return !ResourceUpdateManager::instance(); }));
  EXPECT_EQ(Gets(kBg), 1u);
  EXPECT_EQ(Pref("resVersion"), "");
}

TEST_F(UpdateFlowTest, StoreBitsShowTheStoreTipAndNothingElseHappens) {
  // 12 is 4 and 8 together. 5 is 4 with the lowest bit, which the ordinary status 3 has too, so
  // this case shows that a store bit wins over a download offered in the same answer.
  for (int status : {4, 8, 12, 5}) {
    SCOPED_TRACE(status);
    update.adjust = [status](const CheckResourceReq&, CheckResourceResp& r) { r.status = status; };
    Boot();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(tips[0]->tipsType, 1);
    EXPECT_EQ(tips[0]->tipsStr, update.storeUrl);
    EXPECT_EQ(TipText(), Hint("resUpTips1"));
    ui->Click("UpObj/UpdateUI/Tips/BtnOK");
    EXPECT_EQ(host->CountCalls("activity", "gameUpdate"), 1u);
    EXPECT_TRUE(TipVisible());  // start-up stays on the tip
    Step(20);
    EXPECT_EQ(Gets(kFg) + Gets(kBg), 0u);
    EXPECT_EQ(sceneInits, 0);
    // Clears tips and sceneInits; otherwise TipShown() would return at once in the next pass and
    // tips[0] would still be the old tip.
    Restart();
  }
}

TEST_F(UpdateFlowTest, AFileThatDoesNotMatchItsSumIsRefusedAndTheRetryFetchesTheArchiveAgain) {
  // Counts the answers across both attempts. Just the first one carries a wrong sum, and the
  // archive itself is intact, so it downloads and extracts and fails at the comparison alone.
  int checks = 0;
  update.adjust = [&checks](const CheckResourceReq&, CheckResourceResp& r) {
    r.status = CheckResourceStatus::update;
    if (++checks == 1) r.updateSavedFiles[0]->md5 = "00000000000000000000000000000000";
  };
  Boot();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(tips[0]->tipsType, 3);
  EXPECT_EQ(TipText(), Hint("resUpTips3"));
  EXPECT_EQ(sceneInits, 0);
  // Nothing may be recorded after a mismatch. A name left in updated_1.0.1 would mark the archive
  // as fetched, and the retry would then skip the download it needs.
  EXPECT_EQ(DataFile("basicInfos.txt"), "(none)");
  EXPECT_EQ(Pref("resVersion"), "");
  EXPECT_EQ(Pref("updated_1.0.1"), "");
  EXPECT_EQ(Pref("unzipupdate_1.0.1"), "");
  EXPECT_TRUE(log->Contains("does not match its sum"));

  ui->Click("UpObj/UpdateUI/Tips/BtnOK");
  ASSERT_TRUE(Started());
  EXPECT_EQ(checks, 2);
  EXPECT_EQ(Posts("firstConnect"), 2u);
  EXPECT_EQ(Gets(kFg), 2u);
  EXPECT_EQ(Pref("resVersion"), "1.0.1");
  EXPECT_NE(DataFile("basicInfos.txt"), "(none)");
}

TEST_F(UpdateFlowTest, ABackgroundArchiveThatDoesNotExtractLeavesTheUpdateUnfinishedAndItIsOfferedAgain) {
  // two background archives, the first damaged on the server; no sums listed, so only the
  // extraction's failure can tell
  fs::create_directories(root.File("second/Sources/Product/More"));
  plat::Files::WriteAll(root.File("second/Sources/Product/More/more.txt"), "more content");
  sample::UpdateService::Archive second;
  second.name = "1.0.0-bg2.zip";
  ASSERT_TRUE(sample::UpdateService::WriteArchive(root.File("second"), files + "/update/" + second.name, second.files,
                                                  nullptr));
  second.size = static_cast<int64_t>(fs::file_size(files + "/update/" + second.name));
  update.background.push_back(second);
  const std::string served = files + "/update/" + kBg;
  const std::string good = *plat::Files::ReadAll(served);
  // The damaged copy has the same length as the good one, so the size still agrees and the damage
  // first shows at extraction.
  plat::Files::WriteAll(served, std::string(good.size(), 'x'));
  update.adjust = [](const CheckResourceReq&, CheckResourceResp& r) {
    r.status = CheckResourceStatus::backUpdate;
    r.backUpdateSavedFiles.clear();
  };
  Boot();
  ASSERT_TRUE(Started());
  ResourceUpdateManager::instance()->bBeginBackDown = true;
  ASSERT_TRUE(StepUntil([] { return !ResourceUpdateManager::instance(); }));
  // One bad archive does not stop the next: both are fetched and the second is extracted. The run
  // as a whole still counts as unfinished, so neither the flag nor the backUpdated_1.0.0 list is
  // kept.
  EXPECT_EQ(Gets(kBg), 1u);
  EXPECT_EQ(Gets(second.name), 1u);
  EXPECT_EQ(DataFile("Sources/Product/More/more.txt"), "more content");
  EXPECT_NE(Pref("hasBackUpdated_1.0.0"), "True");
  EXPECT_EQ(Pref("backUpdated_1.0.0"), "");
  EXPECT_TRUE(log->Contains("1 archive(s) of the background update did not extract"));

  plat::Files::WriteAll(served, good);
  Restart();
  Boot();
  ASSERT_TRUE(Started());
  EXPECT_FALSE(LastCheck()->hasBackUpdated);
  ResourceUpdateManager::instance()->bBeginBackDown = true;
  ASSERT_TRUE(StepUntil([] { return !ResourceUpdateManager::instance(); }));
  EXPECT_EQ(Gets(kBg), 2u);
  EXPECT_NE(DataFile("Sources/Product/Audio/README.txt"), "(none)");
  EXPECT_EQ(Pref("hasBackUpdated_1.0.0"), "True");
}

TEST_F(UpdateFlowTest, AClientRestartedMidUpdateResumesWithoutFetchingFinishedArchives) {
  // a second foreground archive, which the server fails at first
  fs::create_directories(root.File("second/Sources/Product/More"));
  plat::Files::WriteAll(root.File("second/Sources/Product/More/more.txt"), "more content");
  sample::UpdateService::Archive second;
  second.name = "1.0.1-fg2.zip";
  ASSERT_TRUE(sample::UpdateService::WriteArchive(root.File("second"), files + "/update/" + second.name, second.files,
                                                  nullptr));
  second.size = static_cast<int64_t>(fs::file_size(files + "/update/" + second.name));
  update.foreground.push_back(second);
  update.adjust = [](const CheckResourceReq&, CheckResourceResp& r) { r.status = CheckResourceStatus::update; };
  // Fails the first GET of the second archive. The two GETs expected at the end are this refused
  // one and the one that succeeds after the restart.
  server.InjectGetFault("/update/1.0.1-fg2.zip", sample::GetFault::Status(503));
  Boot();
  // Both conditions are needed before the restart: the second archive has been refused once, and
  // the first is already named in updated_1.0.1. DropEngine() saves the preferences, so the next
  // run finds that name and passes over the archive.
  ASSERT_TRUE(StepUntil([&] { return Gets(second.name) >= 1 && Pref("updated_1.0.1").find(kFg) != std::string::npos; }));
  EXPECT_EQ(sceneInits, 0);

  Restart();  // the client is closed while it waits to retry
  Boot();
  ASSERT_TRUE(Started());
  EXPECT_EQ(Gets(kFg), 1u);
  EXPECT_EQ(Gets(second.name), 2u);
  EXPECT_EQ(DataFile("Sources/Product/More/more.txt"), "more content");
  EXPECT_EQ(DataFile("version.txt"), "1.0.1\n");
  EXPECT_EQ(Pref("resVersion"), "1.0.1");
}

TEST_F(UpdateFlowTest, TheSizeQuestionAsksAboveTheLimitAndADeclinedDownloadRecordsNothing) {
  const int64_t size = update.foreground[0].size;
  int64_t limit = size;  // equal: no question
  update.adjust = [&limit](const CheckResourceReq&, CheckResourceResp& r) {
    r.status = CheckResourceStatus::update;
    r.noHintSize = limit;
  };
  Boot();
  ASSERT_TRUE(Started());
  EXPECT_TRUE(tips.empty());
  EXPECT_EQ(Gets(kFg), 1u);

  Restart();
  // Takes away what the first run recorded, before Boot() starts a check that depends on it. If
  // updated_1.0.1 stayed, the archive would count as fetched and there would be no download to ask
  // about.
  plat::Files::Remove(data + "/basicInfos.txt");
  PrefHelper::instance()->saveString("resVersion", "");
  PrefHelper::instance()->saveString("updated_1.0.1", "");
  PrefHelper::instance()->saveString("unzipupdate_1.0.1", "");
  limit = size - 1;  // one byte more than the limit: asked
  Boot();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(tips[0]->tipsType, 2);
  EXPECT_EQ(tips[0]->tipsStr, "0.00");
  EXPECT_EQ(TipText(), StringFormatArgs(Hint("resUpTips2"), "0.00"));
  // Cancel lets the game start without the update. The single GET is from the first run, and with
  // resVersion still empty the next check would report the packaged version again.
  ui->Click("UpObj/UpdateUI/Tips/BtnCancel");
  ASSERT_TRUE(Started());
  EXPECT_EQ(Gets(kFg), 1u);  // nothing fetched this time
  EXPECT_EQ(Pref("resVersion"), "");
  EXPECT_EQ(DataFile("basicInfos.txt"), "(none)");
}

TEST_F(UpdateFlowTest, ACheckThatFailsOrIsNeverAnsweredEndsInTheRetryTip) {
  // the server goes down after the handshake
  game.InjectFault("CheckResource", sample::PostFault::Drop());
  Boot();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(tips[0]->tipsType, 3);
  EXPECT_TRUE(log->Contains("服务器返回错误码 :InitError"));
  EXPECT_EQ(sceneInits, 0);
  // The restart also brings a new log capture, so each part's Contains() sees the messages of its
  // own run alone.
  Restart();

  // a refusal that the transport ends without any callback
  game.InjectFault("CheckResource", sample::PostFault::Code(946));
  Boot();
  ASSERT_TRUE(TipShown(1));
  EXPECT_EQ(tips[0]->tipsType, 3);
  EXPECT_TRUE(log->Contains("the update check got no answer"));
  Restart();

  // any other refusal
  game.InjectFault("CheckResource", sample::PostFault::Code(922));
  Boot();
  ASSERT_TRUE(TipShown());
  EXPECT_EQ(tips[0]->tipsType, 3);
  ui->Click("UpObj/UpdateUI/Tips/BtnOK");
  ASSERT_TRUE(Started());  // the repeated check succeeds
}

TEST_F(UpdateFlowTest, ConfirmingTheRetryTipRepeatsTheHandshakeBeforeTheCheck) {
  struct Case {
    const char* what;
    sample::PostFault fault;
  };
  const Case cases[] = {{"the check's connection drops", sample::PostFault::Drop()},
                        {"the server refuses the check", sample::PostFault::Code(922)}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The game server object belongs to the fixture and outlives Restart(). Without ClearLog() the
    // second pass would find the first pass's four commands ahead of its own.
    game.ClearFaults();
    game.ClearLog();
    game.InjectFault("CheckResource", c.fault);
    Boot();
    ASSERT_TRUE(TipShown());
    EXPECT_EQ(tips[0]->tipsType, 3);
    ui->Click("UpObj/UpdateUI/Tips/BtnOK");
    ASSERT_TRUE(Started());
    std::vector<std::string> order;
    for (const auto& seen : game.Commands()) order.push_back(seen.command);
    EXPECT_EQ(order, (std::vector<std::string>{"firstConnect", "CheckResource", "firstConnect", "CheckResource"}));
    Restart();
  }
}

TEST_F(UpdateFlowTest, ABackgroundUpdateWhoseSumsDifferIsNotRecordedAndIsFetchedAgainNextStart) {
  int checks = 0;
  update.adjust = [&checks](const CheckResourceReq&, CheckResourceResp& r) {
    r.status = CheckResourceStatus::backUpdate;
    if (++checks == 1) r.backUpdateSavedFiles[0]->md5 = "ffffffffffffffffffffffffffffffff";
  };
  Boot();
  ASSERT_TRUE(Started());
  ResourceUpdateManager::instance()->bBeginBackDown = true;
  ASSERT_TRUE(StepUntil([] { return !ResourceUpdateManager::instance(); }));
  // With the flag, the archive list and the sums all missing, the next start treats the background
  // part as not done and fetches it again, which gives the 2 GETs below.
  EXPECT_EQ(Pref("hasBackUpdated_1.0.0"), "");
  EXPECT_EQ(Pref("backUpdated_1.0.0"), "");
  EXPECT_EQ(DataFile("basicInfos.txt"), "(none)");

  Restart();
  Boot();
  ASSERT_TRUE(Started());
  ResourceUpdateManager::instance()->bBeginBackDown = true;
  ASSERT_TRUE(StepUntil([] { return !ResourceUpdateManager::instance(); }));
  EXPECT_EQ(Gets(kBg), 2u);
  EXPECT_EQ(Pref("hasBackUpdated_1.0.0"), "True");
}

TEST_F(UpdateFlowTest, TheBackgroundFlagIsSavedOnlyAfterTheSumsItVouchesFor) {
  update.adjust = [](const CheckResourceReq&, CheckResourceResp& r) { r.status = CheckResourceStatus::backUpdate; };
  Boot();
  ASSERT_TRUE(Started());
  // the file-sum list cannot be written: a folder stands at its name
  fs::create_directories(data + "/basicInfos.txt/x");
  ResourceUpdateManager::instance()->bBeginBackDown = true;
  ASSERT_TRUE(StepUntil([] { return !ResourceUpdateManager::instance(); }));
  // If the flag were saved before the list, the next check would report the background update as
  // done while its files had no recorded sums.
  EXPECT_TRUE(log->Contains("cannot write basicInfos.txt"));
  EXPECT_EQ(Pref("hasBackUpdated_1.0.0"), "");  // so the next start is offered the update again
}

// ------------------------------------------------------------------ the file-sum list and versions

class FileSumTest : public BootTest {
 protected:
  // Builds the check without Boot(), so the tests call its methods directly, outside the start-up
  // chain. The manager is added as well because checkVersion() takes the packaged version from its
  // localVersionInfos.
  ResourceUpdateCheck* Check() {
    auto* obj = plat::SceneObject::Create("updateObj");
    obj->AddComponent<ResourceUpdateManager>()->localVersionInfos.version = "1.2.9";
    return obj->AddComponent<ResourceUpdateCheck>();
  }
  static std::shared_ptr<SavedFileInfo> Sum(std::string path, std::string md5) {
    auto s = std::make_shared<SavedFileInfo>();
    s->filePath = std::move(path);
    s->md5 = std::move(md5);
    return s;
  }
};

TEST_F(FileSumTest, SavingKeepsPositionsAndOverwritesOnlyWhenAsked) {
  ResourceUpdateCheck* c = Check();
  EXPECT_TRUE(c->readFileInfos().empty());
  c->saveFileInfos({Sum("a.txt", "1"), Sum("b.txt", "2")}, false);
  // Without overwriting, b.txt keeps 2 although 9 is offered, and the new c.txt goes to the end.
  // With overwriting, a.txt changes from 1 to 7 in its own place and the entries not named stay as
  // they are.
  c->saveFileInfos({Sum("b.txt", "9"), Sum("c.txt", "3")}, false);
  EXPECT_EQ(DataFile("basicInfos.txt"), "a.txt,1\r\nb.txt,2\r\nc.txt,3\r\n");
  c->saveFileInfos({Sum("a.txt", "7")}, true);
  EXPECT_EQ(DataFile("basicInfos.txt"), "a.txt,7\r\nb.txt,2\r\nc.txt,3\r\n");
  // An empty line and a line without a comma are skipped, and the last line counts even without
  // its CRLF, so two of the four lines remain.
  plat::Files::WriteAll(data + "/basicInfos.txt", "x.txt,5\r\n\r\nbroken\r\ny.txt,6");
  auto list = c->readFileInfos();
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[1]->filePath, "y.txt");
  EXPECT_EQ(list[1]->md5, "6");
  EXPECT_EQ(list[1]->size, 0);
}

TEST_F(FileSumTest, TheReportedVersionIsTheNewerOfTheStoredAndThePackagedOne) {
  ResourceUpdateCheck* c = Check();
  struct Case {
    const char* stored;
    const char* packaged;
    const char* reported;
  };
  for (const Case& k : {Case{"1.2.10", "1.2.9", "1.2.10"}, Case{"1.9.9", "1.10.0", "1.10.0"},
                        Case{"", "1.2.9", "1.2.9"}, Case{"1.2.9", "1.2.9", "1.2.9"},
                        // only the first three numbers count
                        Case{"1.2.9.5", "1.2.9", "1.2.9"}, Case{"1.2.10.0", "1.2.9", "1.2.10.0"},
                        Case{"1.2.8.9", "1.2.9", "1.2.9"}, Case{"1.3", "1.2.9", "1.3"},
                        // a stored text that is no version: the packaged one, logged
                        Case{"1.x.9", "1.2.9", "1.2.9"}, Case{"2..0", "1.2.9", "1.2.9"}}) {
    ResourceUpdateManager::instance()->localVersionInfos.version = k.packaged;
    PrefHelper::instance()->saveString("resVersion", k.stored);
    EXPECT_EQ(c->checkVersion(), k.reported) << k.stored << " / " << k.packaged;
    EXPECT_EQ(PrefHelper::instance()->checkString("resVersion"), k.stored);  // nothing else changes
  }
  EXPECT_TRUE(log->Contains("the stored resource version \"1.x.9\" is no version"));
}

TEST_F(FileSumTest, SumsAreCheckedOnlyForFilesInsideTheDataFolder) {
  plat::Files::WriteAll(data + "/ok.txt", "hello");
  // A result of nullopt means that all sums match. This is the MD5 of hello in capitals, so the
  // comparison must ignore case. The next line changes the last digit from 2 to 3 and must fail,
  // as must a file that is not there.
  EXPECT_EQ(ResourceUpdateCheck::CheckSums({Sum("ok.txt", "5D41402ABC4B2A76B9719D911017C592")}), std::nullopt);
  EXPECT_NE(ResourceUpdateCheck::CheckSums({Sum("ok.txt", "5d41402abc4b2a76b9719d911017c593")}), std::nullopt);
  EXPECT_NE(ResourceUpdateCheck::CheckSums({Sum("gone.txt", "x")}), std::nullopt);
  // The paths to check come with the server's answer, so they may not lead out of the data folder.
  // a/../../x goes down one level and up two, ending one above it, and the empty path names no
  // file.
  for (const char* bad : {"../ok.txt", "/etc/passwd", "a/../../x", ""})
    EXPECT_FALSE(ResourceUpdateCheck::DataFileOf(bad)) << bad;
}

}  // namespace

namespace {

// The transport's retry dialog when the update check fails (an empty reply): its texts come through
// the localisation slot, which the boot chain binds before its first exchange; confirming it
// repeats the check.
using UpdateCheckDialog = BootTest;

TEST_F(UpdateCheckDialog, TheFirstFailuresDialogCarriesItsLocalisedText) {
  // the texts of the language the localisation holds
  Localization::instance()->mDictionary = {{"networking_cannotConnect", "Cannot reach the server"},
                                           {"networking_retry", "Retry"},
                                           {"811", "The server sent an empty reply"}};
  struct Dialog {
    std::string title, content, button;
  };
  std::vector<Dialog> dialogs;
  SysDelegate::Action retry;
  // Takes the place of the real dialog: it notes the texts and keeps the confirm action without
  // running it, so the test chooses when the retry happens.
  SysDelegate::showWarning = [&](const std::string& title, const std::string& content, const std::string& button,
                                 SysDelegate::Action onSure, bool) {
    dialogs.push_back({title, content, button});
    retry = std::move(onSure);
  };
  game.InjectFault("CheckResource", sample::PostFault::Empty());
  Boot();
  ASSERT_TRUE(StepUntil([&] { return !dialogs.empty(); }));
  EXPECT_EQ(dialogs[0].title, "Cannot reach the server");
  EXPECT_EQ(dialogs[0].content, "The server sent an empty reply");
  EXPECT_EQ(dialogs[0].button, "Retry");
  EXPECT_FALSE(log->Contains("called before it was set"));
  ASSERT_TRUE(retry);
  retry();
  ASSERT_TRUE(Started());
  EXPECT_EQ(dialogs.size(), 1u);
  EXPECT_EQ(Posts("CheckResource"), 2u);
}

}  // namespace
