// sample-server: the loopback sample server on its own.
//   sample-server [--port N] [--root DIR] [--update DIR [--packed DIR] [--timeout S]] [--account FILE]
//                 [--battle FILE [--battles DIR]] [--developer] [--chat-port N]
// Serves the files of DIR over GET and the game protocol over POST (handshake, account login and
// every content module of the sample server: the sample player's main sync and every feature's
// commands; see GameServer.h and AllContent.h) on 127.0.0.1, on a free
// port unless one is given; prints the address it listens on, and runs until interrupted (SIGINT
// or SIGTERM). With --update it answers the hot-update check with the sample update of that
// folder (see UpdateService.h), whose archives it writes below the file root (which --root must
// then name). An update that changes the configuration starts from the configuration of the
// packed content (--packed), pointed at this server with the time-out S (10 by default), as the
// install made by sample-install is. With --account it serves the sample account of that file
// (see LoginService.h), and always "newRegister", "newAnonLogin", "newBindUser" and the creation
// commands of a new character (see CreationService.h). With --battle it answers the campaign
// battle's start with the set-up of that file and checks its end (see BattleStartContent.h). With
// --developer it serves the battle test window's developer commands with that set-up; without, it
// refuses them (see TestBattleContent.h). With --chat-port it also runs the chat bus with the
// sample chat service (see ChatBus.h and ChatService.h) on that port (0: a free one) and prints
// its address.
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "Exchange.h"
#include "MainRoadServer.h"

int main(int argc, char** argv) {
  sample::MainRoadServer::Options options;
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
      options.updateDir = argv[++i];
    } else if (a == "--packed" && i + 1 < argc) {
      options.packedDir = argv[++i];
    } else if (a == "--account" && i + 1 < argc) {
      options.accountFile = argv[++i];
    } else if (a == "--battle" && i + 1 < argc) {
      options.battleFile = argv[++i];
    } else if (a == "--battles" && i + 1 < argc) {
      options.battleDir = argv[++i];
    } else if (a == "--chat-port" && i + 1 < argc) {
      char* end = nullptr;
      long p = std::strtol(argv[++i], &end, 10);
      if (!end || *end != '\0' || p < 0 || p > 65535) {
        std::fprintf(stderr, "sample-server: bad chat port %s\n", argv[i]);
        return 2;
      }
      options.chatPort = static_cast<int>(p);
    } else if (a == "--developer") {
      options.developer = true;
    } else if (a == "--timeout" && i + 1 < argc) {
      options.timeoutSeconds = std::atoi(argv[++i]);
      if (options.timeoutSeconds <= 0) {
        std::fprintf(stderr, "sample-server: bad time-out %s\n", argv[i]);
        return 2;
      }
    } else {
      std::fprintf(stderr, "usage: sample-server [--port N] [--root DIR] [--update DIR [--packed DIR] [--timeout S]] "
                           "[--account FILE] [--battle FILE [--battles DIR]] [--developer] [--chat-port N]\n");
      return 2;
    }
  }
  if (!options.updateDir.empty() && options.fileRoot.empty()) {
    std::fprintf(stderr, "sample-server: --update needs --root\n");
    return 2;
  }
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, SIGINT);
  sigaddset(&set, SIGTERM);
  pthread_sigmask(SIG_BLOCK, &set, nullptr);  // before any thread starts, so only sigwait sees them

  sample::MainRoadServer road(options);
  // One line per command, with the client version it carries.
  road.game().onSeen = [](const sample::GameServer::Seen& seen) {
    auto h = [&](const char* name) { return sample::FindHeader(seen.headers, name); };
    std::printf("sample-server: %s (client version %s.%s.%s)\n", seen.command.c_str(), h("mainVersion").c_str(),
                h("subVersion").c_str(), h("macroVersion").c_str());
    std::fflush(stdout);
  };
  std::string why;
  if (!road.Start(&why)) {
    std::fprintf(stderr, "sample-server: %s\n", why.c_str());
    return 1;
  }
  if (sample::ChatBus* bus = road.chatBus())
    std::printf("sample-server chat bus on %s:%d\n", bus->host().c_str(), bus->port());
  std::printf("sample-server listening on %s\n", road.server().BaseUrl().c_str());
  std::fflush(stdout);
  int sig = 0;
  sigwait(&set, &sig);
  road.Stop();
  return 0;
}
