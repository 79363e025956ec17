// The main job as a user runs it: nimbly-client, headless and unthrottled, against the sample
// server (here in process, so that its replies can be damaged) on a fresh install of the packed
// sample content. A normal run reaches the main window and goes through a campaign battle to its
// end and back to the campaign window, without an error line and without sleeping to the game's
// frame rate; with --tour it then tours every feature window (with a tower battle), and a refusal
// during the tour ends the run naming the window and the command; a failed login is shown, tried
// again up to --retries times, and ends the run with a non-zero status and a last line that says
// what failed; so does a failed zone choice, and any failure after the zone entry.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <regex>
#include <memory>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "BattleStartContent.h"
#include "Install.h"
#include "MainRoadServer.h"
#include "platform/io/TempDir.h"
#include "support/TestPaths.h"

extern char** environ;

namespace {

std::string SourceDir() {
  return testing_support::SourceDir();
}

struct ClientRun {
  int status = -1;  // the exit status; -1 when it did not exit by itself
  std::vector<std::string> lines;

  bool Has(const std::string& line) const {
    for (const auto& l : lines)
      if (l == line) return true;
    return false;
  }
  size_t CountStarting(const std::string& prefix) const {
    size_t n = 0;
    for (const auto& l : lines) n += l.rfind(prefix, 0) == 0;
    return n;
  }
  // The first line that matches the pattern whole, with its groups; empty when none does.
  std::smatch Match(const std::string& pattern) const {
    const std::regex re(pattern);
    std::smatch m;
    for (const auto& l : lines)
      if (std::regex_match(l, m, re)) return m;
    return std::smatch();
  }
  std::string Text() const {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
  }
};

// What the tour must reach at least: windows opened and distinct commands the run had answered.
constexpr size_t kTourWindows = 210;
constexpr size_t kTourCommands = 154;
// A command the tour sends (the tower battle's start), and the visit it is sent in.
constexpr const char* kRefusedCommand = "TongTianBattle";
constexpr const char* kRefusedWindow = "ui_win_tongtianbattleend (tower battle)";

// A fresh install against a fresh sample server.
struct Road {
  TempDir root;
  std::unique_ptr<sample::MainRoadServer> server;
  std::string error;
  std::vector<std::string> accountArgs;  // the sample account's, which later arguments override

  Road() {
    sample::MainRoadServer::Options o;
    o.fileRoot = root.File("files");
    o.updateDir = SourceDir() + "/content/update";
    o.packedDir = NIMBLY_CONTENT_DATA;
    o.timeoutSeconds = 30;
    o.accountFile = SourceDir() + "/content/accounts/sample-account.json";
    o.battleFile = SourceDir() + "/" + sample::BattleStartContent::kPveLevelFile;
    o.chatPort = 0;
    std::filesystem::create_directories(o.fileRoot);
    server = std::make_unique<sample::MainRoadServer>(o);
    auto account = sample::LoginService::Load(o.accountFile, &error);
    if (!account) return;
    accountArgs = {"--account", account->account, "--password", account->password};
    if (!server->Start(&error)) return;
    sample::InstallOptions install;
    install.packedDir = NIMBLY_CONTENT_DATA;
    install.outDir = root.File("streaming");
    install.version = "1.0.0";
    install.loginUrl = server->server().BaseUrl() + "/vornkServer/";
    install.timeoutSeconds = 30;
    if (sample::ChatBus* bus = server->chatBus())
      install.configChanges = "{\"chatHost\": \"" + bus->host() + "\", \"chatPort\": " + std::to_string(bus->port()) + "}";
    sample::WriteInstall(install, &error);
  }
  ~Road() { server->Stop(); }
  sample::GameServer& game() { return server->game(); }
  // Whether the server has a handler for the command (the probe puts the handler back).
  bool Serves(const std::string& command) {
    sample::GameServer::Handler old = game().Replace(command, nullptr);
    const bool served = static_cast<bool>(old);
    if (served) game().Replace(command, std::move(old));
    return served;
  }

  // Runs the client to its end (at most a few minutes of wall time on a loaded machine, more with
  // the feature tour), its output and error output together, line by line.
  ClientRun Client(std::vector<std::string> extra) {
    const bool tour = std::find(extra.begin(), extra.end(), "--tour") != extra.end();
    std::vector<std::string> args = {NIMBLY_CLIENT, "--data", root.File("data"), "--streaming", root.File("streaming"),
                                     "--builtin", SourceDir() + "/content/boot/builtin",
                                     "--unthrottled", "--frames", "1000000"};
    args.insert(args.end(), accountArgs.begin(), accountArgs.end());
    args.insert(args.end(), extra.begin(), extra.end());
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string out = root.File("client.log");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    posix_spawn_file_actions_adddup2(&actions, 1, 2);
    pid_t pid = 0;
    ClientRun run;
    const int rc = posix_spawn(&pid, args[0].c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (rc != 0) {
      ADD_FAILURE() << "cannot run " << args[0];
      return run;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::minutes(tour ? 20 : 4);
    int status = 0;
    for (;;) {
      if (waitpid(pid, &status, WNOHANG) == pid) break;
      if (std::chrono::steady_clock::now() > until) {
        kill(pid, SIGKILL);
        waitpid(pid, &status, 0);
        ADD_FAILURE() << "the client did not end";
        break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    if (WIFEXITED(status)) run.status = WEXITSTATUS(status);
    std::ifstream in(out);
    for (std::string line; std::getline(in, line);) run.lines.push_back(line);
    return run;
  }
};

TEST(MainJob, ANormalRunGoesThroughABattleToItsEndWithoutAnErrorLineOrAThrottleSleep) {
  Road road;
  ASSERT_EQ(road.error, "");
  const ClientRun run = road.Client({});
  ASSERT_EQ(run.status, 0) << run.Text();
  for (const char* line : {"login window: account panel", "command: newUserLogin -> ok", "command: doChooseZone -> ok",
                           "window: ui_win_main", "main road: logged in", "main road: zone entered",
                           "main road: campaign battle launched", "command: PVEBattle -> ok", "window: ui_win_battle",
                           "main road: battle started", "command: PVEBattleEnd -> ok", "window: ui_win_battleend",
                           "player: taps sure on the end window", "command: chatInitInfo -> ok",
                           "chat: bar shown over ui_win_main"})
    EXPECT_TRUE(run.Has(line)) << line << "\n" << run.Text();
  EXPECT_EQ(run.CountStarting("chat: logged in, "), 1u) << run.Text();
  // The battle ends with a result the end window showed, back on the campaign window.
  EXPECT_EQ(run.CountStarting("main road: battle ended, "), 1u) << run.Text();
  EXPECT_EQ(run.CountStarting("end window: a "), 1u) << run.Text();
  EXPECT_EQ(run.CountStarting("campaign window: back after the battle"), 1u) << run.Text();
  EXPECT_EQ(road.game().CommandsNamed("PVEBattleEnd").size(), 1u);
  EXPECT_EQ(run.CountStarting("campaign visit: gave up"), 0u) << run.Text();
  // No error line from the login to the end window and back: the sample content holds all the
  // road asks for.
  for (const auto& line : run.lines) EXPECT_EQ(line.find("[E]"), std::string::npos) << line;
  EXPECT_EQ(run.CountStarting("alert: "), 0u) << run.Text();
  // the game's start-up sets 30 frames a second; the unthrottled run never slept to it
  EXPECT_TRUE(run.Has("frame pacing: unthrottled; 0 frames throttled, 0.0 ms slept")) << run.Text();
}

// After the campaign battle the tour opens every feature window: a line for each window it opened,
// its battles to their end windows, and its outcome, with no refusal, no dialog and no error line;
// its last rows take the player out of his legion, and a later start goes its road as before.
// It needs the sample server that composes every content module (the tavern's opening command is
// the probe).
TEST(MainJob, TheTourOpensEveryFeatureWindowAndEndsWithNoRefusal) {
  Road road;
  ASSERT_EQ(road.error, "");
  if (!road.Serves("initJiuGuanInfo")) GTEST_SKIP() << "the sample server does not serve every feature";
  const ClientRun run = road.Client({"--tour"});
  ASSERT_EQ(run.status, 0) << run.Text();
  const std::smatch tour = run.Match("tour: ([0-9]+) windows opened, ([0-9]+) distinct commands answered, 0 refused, 0 failed");
  ASSERT_FALSE(tour.empty()) << run.Text();
  EXPECT_EQ(run.CountStarting("visit: "), std::stoul(tour[1].str())) << run.Text();
  EXPECT_GE(std::stoul(tour[1].str()), kTourWindows) << run.Text();
  EXPECT_GE(std::stoul(tour[2].str()), kTourCommands) << run.Text();
  // The tower battle, the ladder fight and the other battles the tour starts, each to its end window.
  for (const char* battle : {"tower battle", "ladder fight", "sweep battle", "heroes' battle", "immortal battle",
                             "escort robbery", "a conquest battle", "cross-server fight", "legion boss battle",
                             "city defence battle", "idle boss battle", "world boss fight", "a pass's battle",
                             "limited boss fight"})
    EXPECT_EQ(run.CountStarting(std::string("battle: ") + battle + " ended, "), 1u) << battle << "\n" << run.Text();
  for (const char* window : {"ui_win_package", "ui_win_tongtian", "ui_win_pvp", "ui_win_mailmain", "ui_win_store",
                             "ui_win_mowang", "ui_win_limitboss", "ui_win_CountryWar", "ui_win_CountryTask",
                             "ui_win_Sworn", "ui_win_legionmemberdetail", "ui_win_addLegion"})
    EXPECT_EQ(run.Match(std::string("visit: ") + window + " \\(.*").empty(), false) << window << "\n" << run.Text();
  // The player's purchase in the store, the horse's feeding, and at the end the chief's handover and
  // the player's leave of his legion, each answered; his legion button then opens the join list.
  for (const char* act : {"act: buys one store item: buyStoreItem -> ok", "act: feeds the horse: eatFodder -> ok",
                          "act: hands the chief's role over: Appoint -> ok", "act: quits the legion: quitLegion -> ok"})
    EXPECT_EQ(run.CountStarting(act), 1u) << act << "\n" << run.Text();
  EXPECT_EQ(run.CountStarting("tour: gave up"), 0u) << run.Text();
  EXPECT_EQ(run.CountStarting("alert: "), 0u) << run.Text();
  // No error line on the whole road: the sample content holds all every window and battle reads.
  for (const auto& line : run.lines) EXPECT_EQ(line.find("[E]"), std::string::npos) << line;
  // A later start, the player out of his legion now, goes the main road to its battle as before.
  const ClientRun again = road.Client({});
  ASSERT_EQ(again.status, 0) << again.Text();
  EXPECT_TRUE(again.Has("login window: remembered account")) << again.Text();
  EXPECT_EQ(again.CountStarting("campaign window: back after the battle"), 1u) << again.Text();
  EXPECT_EQ(again.CountStarting("alert: "), 0u) << again.Text();
  for (const auto& line : again.lines) EXPECT_EQ(line.find("[E]"), std::string::npos) << line;
}

// A command of the tour answered with a refusal the content should not give ends the run with
// status 4 and a last line naming the window and the command.
TEST(MainJob, ARefusalDuringTheTourEndsTheRunNamingTheWindowAndTheCommand) {
  Road road;
  ASSERT_EQ(road.error, "");
  road.game().InjectFault(kRefusedCommand, sample::PostFault::Code(908).Times(-1));
  const ClientRun run = road.Client({"--tour"});
  ASSERT_FALSE(run.lines.empty());
  EXPECT_EQ(run.status, 4) << run.Text();
  EXPECT_EQ(run.lines.back(), std::string("nimbly-client: the tour failed at ") + kRefusedWindow + ": refused: " +
                                  kRefusedCommand + " -> 908")
      << run.Text();
  EXPECT_EQ(run.CountStarting("tour: gave up at "), 1u) << run.Text();
}

// Each way a login (or the zone choice after it) can fail, with one retry: the player sees the
// failure as a dialog each time, confirms it and presses the button again (the login window's own
// login with the remembered account as well), then gives up; the run ends with status 4 and a last
// line naming the failure. A failure that does not come again is passed by the retry. After the
// zone entry the road has no dialog: the first one is confirmed and ends the run with status 4 and
// a last line naming the step it came at (the battle's launch and end, the main sync).
TEST(MainJob, AFailedLoginOrZoneChoiceIsShownTriedAgainAndEndsTheRunSayingWhy) {
  struct Case {
    const char* what;
    const char* command;  // the command that fails
    std::vector<sample::PostFault> faults;
    std::vector<std::string> args;
    int status;
    const char* step;  // "login" or "zone choice", tried again; a step after the zone entry, not
    size_t sent;       // how often the failing command was sent
    bool remembered;   // a first run logs in, so that this one logs in with the remembered account
  };
  const Case cases[] = {
      {"a garbled login reply", "newUserLogin", {sample::PostFault::Garble().Times(-1)}, {}, 4, "login", 2, false},
      {"an HTTP 500", "newUserLogin", {sample::PostFault::Http(500).Times(-1)}, {}, 4, "login", 2, false},
      {"an unknown account", "newUserLogin", {}, {"--account", "nobody", "--password", "secret-1"}, 4, "login", 2, false},
      {"one garbled reply, then the right one", "newUserLogin", {sample::PostFault::Garble()}, {}, 0, "login", 2, false},
      {"a refused zone choice", "doChooseZone", {sample::PostFault::Code(908).Times(-1)}, {}, 4, "zone choice", 2, false},
      {"the remembered account's login dropped", "newUserLogin", {sample::PostFault::Drop().Times(-1)}, {}, 4, "login",
       2, true},
      {"the battle launch dropped", "PVEBattle", {sample::PostFault::Drop().Times(-1)}, {}, 4, "battle launch", 1, false},
      {"the battle end garbled", "PVEBattleEnd", {sample::PostFault::Garble().Times(-1)}, {}, 4, "battle end", 1, false},
      {"the main sync garbled", "syncMainInfo", {sample::PostFault::Garble().Times(-1)}, {}, 4, "main sync", 1, false},
      // No answer before the frame limit: the last line names the step reached.
      {"the main sync unanswered at the frame limit", "syncMainInfo", {sample::PostFault::Delay(120000)},
       {"--frames", "600"}, 3, "main sync", 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Road road;
    ASSERT_EQ(road.error, "");
    std::vector<std::string> args = {"--retries", "1"};
    args.insert(args.end(), c.args.begin(), c.args.end());
    if (c.remembered) {
      const ClientRun first = road.Client(args);
      ASSERT_EQ(first.status, 0) << first.Text();
      road.game().ClearLog();
    }
    for (const auto& f : c.faults) road.game().InjectFault(c.command, f);
    const ClientRun run = road.Client(args);
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.status, c.status) << run.Text();
    // (After the zone entry the confirmed dialog may send the command again before the run ends.)
    if (c.remembered || std::string(c.step) == "login" || std::string(c.step) == "zone choice") {
      EXPECT_EQ(road.game().CommandsNamed(c.command).size(), c.sent) << run.Text();
    } else {
      EXPECT_GE(road.game().CommandsNamed(c.command).size(), c.sent) << run.Text();
    }
    if (c.remembered) { EXPECT_TRUE(run.Has("login window: remembered account")) << run.Text(); }
    if (c.status == 3) {
      EXPECT_EQ(run.lines.back(), std::string("nimbly-client: the run did not finish within 600 frames, at the ") + c.step)
          << run.Text();
      continue;
    }
    if (c.status == 0) {
      for (const auto& line : run.lines) EXPECT_EQ(line.find("[E]"), std::string::npos) << line;
      EXPECT_EQ(run.CountStarting("alert: "), 1u) << run.Text();
      EXPECT_TRUE(run.Has("main road: zone entered")) << run.Text();
      continue;
    }
    const bool triedAgain = std::string(c.step) == "login" || std::string(c.step) == "zone choice";
    if (triedAgain) {
      EXPECT_EQ(run.CountStarting("alert: "), 2u) << run.Text();
      EXPECT_TRUE(run.Has(std::string("player: confirms and tries the ") + c.step + " again")) << run.Text();
      EXPECT_TRUE(run.Has(std::string("player: gives up on the ") + c.step)) << run.Text();
      EXPECT_FALSE(run.Has("main road: zone entered"));
    } else {
      EXPECT_EQ(run.CountStarting("alert: "), 1u) << run.Text();
      EXPECT_TRUE(run.Has(std::string("player: confirms the dialog at the ") + c.step)) << run.Text();
      EXPECT_TRUE(run.Has("main road: zone entered")) << run.Text();
    }
    // the login window the failure goes back to is shown; the road leaves no error line
    for (const auto& line : run.lines) EXPECT_EQ(line.find("[E]"), std::string::npos) << line;
    // the last line names what the player saw last
    std::string lastAlert;
    for (const auto& l : run.lines)
      if (l.rfind("alert: ", 0) == 0) lastAlert = l.substr(7);
    EXPECT_FALSE(lastAlert.empty());
    EXPECT_EQ(run.lines.back(), std::string("nimbly-client: the ") + c.step + " failed: " + lastAlert) << run.Text();
  }
}

// A start that never gets to the login window ends saying why as well: with every command
// answered 500 the player confirms the update window's retries, then gives up and the client
// quits with status 1 naming the start-up step and what was shown; an update archive answered 404
// is fetched again every 5 seconds, each failure printed with its address and status, and the
// frame limit's line names the download that kept failing.
TEST(MainJob, AStartThatFailsBeforeTheLoginEndsTheRunSayingWhy) {
  {
    SCOPED_TRACE("every command answered 500");
    Road road;
    ASSERT_EQ(road.error, "");
    road.game().InjectFault("*", sample::PostFault::Http(500).Times(-1));
    const ClientRun run = road.Client({"--retries", "1"});
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.status, 1) << run.Text();
    EXPECT_TRUE(run.Has("application: quit")) << run.Text();
    EXPECT_FALSE(run.Has("login window: account panel")) << run.Text();
    const std::string& last = run.lines.back();
    EXPECT_EQ(last.rfind("nimbly-client: the start-up (state: ", 0), 0u) << run.Text();
    std::string tip;
    for (const auto& l : run.lines)
      if (l.rfind("update window: tip ", 0) == 0) tip = l.substr(l.find('"') + 1, l.size() - l.find('"') - 2);
    ASSERT_FALSE(tip.empty()) << run.Text();
    EXPECT_EQ(last.substr(last.find(") failed: ") + 10), tip) << run.Text();
  }
  {
    SCOPED_TRACE("the update archive answered 404");
    Road road;
    ASSERT_EQ(road.error, "");
    road.server->server().InjectGetFault("/update/1.0.1-fg.zip", [] {
      sample::GetFault f = sample::GetFault::Status(404);
      f.times = -1;
      return f;
    }());
    // 40 seconds of game time: the archive is asked for every 5 seconds
    const ClientRun run = road.Client({"--frames", "1200"});
    ASSERT_FALSE(run.lines.empty());
    EXPECT_EQ(run.status, 3) << run.Text();
    const std::string failure = road.server->server().BaseUrl() + "/update/1.0.1-fg.zip (status 404)";
    EXPECT_GE(run.CountStarting("update: download failed: " + failure), 3u) << run.Text();
    const std::string& last = run.lines.back();
    EXPECT_EQ(last.rfind("nimbly-client: the run did not finish within 1200 frames, at the start-up (state: ", 0), 0u)
        << run.Text();
    EXPECT_NE(last.find("; the download of " + failure), std::string::npos) << last;
    EXPECT_EQ(last.substr(last.size() - 13), " kept failing") << last;
  }
}

}  // namespace
