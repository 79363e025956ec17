// sample-server: the loopback sample server on its own.
//   sample-server [--port N] [--root DIR] [--update DIR [--packed DIR] [--timeout S]] [--account FILE]
// Serves the files of DIR over GET and the game protocol over POST (handshake, account login and
// the sample player's main sync, the payment order commands and the order checks; see GameServer.h,
// MainSyncContent.h, OrderService.h and OrderCheckService.h) on 127.0.0.1, on a free
// port unless one is given; prints the address it listens on, and runs until interrupted (SIGINT
// or SIGTERM). With --update it answers the hot-update check with the sample update of that
// folder (see UpdateService.h), whose archives it writes below the file root (which --root must
// then name). An update that changes the configuration starts from the configuration of the
// packed content (--packed), pointed at this server with the time-out S (10 by default), as the
// install made by sample-install is. With --account it serves the sample account of that file
// (see LoginService.h), and always "newRegister", "newAnonLogin" and "newBindUser".
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "GameServer.h"
#include "LoginService.h"
#include "MainSyncContent.h"
#include "OrderCheckService.h"
#include "OrderService.h"
#include "SampleServer.h"
#include "Exchange.h"
#include "UpdateService.h"

int main(int argc, char** argv) {
  sample::SampleServer::Options options;
  std::string updateDir;
  std::string packedDir;
  int timeoutSeconds = 10;
  std::string accountFile;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    if ((a == "--port" || a == "-p") && i + 1 < argc) {
      char* end = nullptr;
      long p = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || p < 0 || p > 65535) {
        std::fprintf(stderr, "sample-server: bad port %s\n", argv[i]);
        return 2;
      }
      options.port = static_cast<int>(p);
    } else if (a == "--root" && i + 1 < argc) {
      options.fileRoot = argv[++i];
    } else if (a == "--update" && i + 1 < argc) {
      updateDir = argv[++i];
    } else if (a == "--packed" && i + 1 < argc) {
      packedDir = argv[++i];
    } else if (a == "--account" && i + 1 < argc) {
      accountFile = argv[++i];
    } else if (a == "--timeout" && i + 1 < argc) {
      timeoutSeconds = std::atoi(argv[++i]);
      if (timeoutSeconds <= 0) {
        std::fprintf(stderr, "sample-server: bad time-out %s\n", argv[i]);
        return 2;
      }
    } else {
      std::fprintf(stderr, "usage: sample-server [--port N] [--root DIR] [--update DIR [--packed DIR] [--timeout S]] "
                           "[--account FILE]\n");
      return 2;
    }
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before any thread starts, so only sigwait sees them

  sample::SampleServer server(options);
  sample::GameServer game(server);
  sample::UpdateService update;
  sample::MainSyncContent mainSync;
  mainSync.Register(game);
  sample::LoginService logins;
  logins.Register(game);
  if (!accountFile.empty()) {
    std::string bad;
    auto account = sample::LoginService::Load(accountFile, &bad);
    if (!account) {
      std::fprintf(stderr, "sample-server: %s\n", bad.c_str());
      return 1;
    }
    logins.AddAccount(game, *account);
  }
  sample::OrderService orders;
  orders.Register(game);
  // The order checks of the re-check loop that the main window starts.
  sample::OrderCheckService orderChecks;
  orderChecks.Register(game);
  // One line per command, with the client version it carries.
  game.onSeen = [](const sample::GameServer::Seen& seen) {
    auto h = [&](const char* name) { return sample::FindHeader(seen.headers, name); };
    std::printf("sample-server: %s (client version %s.%s.%s)\n", seen.command.c_str(), h("mainVersion").c_str(),
                h("subVersion").c_str(), h("macroVersion").c_str());
    std::fflush(stdout);
  };
  std::string why;
  if (!updateDir.empty() && options.fileRoot.empty()) {
    std::fprintf(stderr, "sample-server: --update needs --root\n");
    return 2;
  }
  if (!server.Start(&why)) {
    std::fprintf(stderr, "sample-server: %s\n", why.c_str());
    return 1;
  }
  // After the start: the zones' game server is this server's own address.
  logins.RegisterZones(game, server.Url("/vornkServer/"));
  if (!updateDir.empty()) {
    // After the start: a changed configuration names this server's address.
    update.packedDir = packedDir;
    update.loginUrl = server.BaseUrl() + "/vornkServer/";
    update.timeoutSeconds = timeoutSeconds;
    if (!update.Load(updateDir, options.fileRoot, &why)) {
      std::fprintf(stderr, "sample-server: %s\n", why.c_str());
      server.Stop();
      return 1;
    }
    update.Install(game, server);
  }
  std::printf("sample-server listening on %s\n", server.BaseUrl().c_str());
  std::fflush(stdout);
  int sig = 0;
  sigwait(&set, &sig);
  server.Stop();
  return 0;
}
