#pragma once
// The sample server as the main job meets it (the executable sample-server, and the main-job tests
// in process): every content module of the sample server, composed once (AllContent.h), with the
// sample account of a file when one is named (LoginService.h), the campaign battle's set-up of a
// file and the other modes' set-ups of its folder, the developer commands refused unless it is
// started for developers, the chat bus with the sample chat service when a port is asked for
// (ChatBus.h, ChatService.h) and, with an update folder, the sample hot update (UpdateService.h).
// The zones' game server is the server's own address. The content is registered at the start.
#include <functional>
#include <memory>
#include <string>

#include "AllContent.h"
#include "ChatBus.h"
#include "ChatService.h"
#include "GameServer.h"
#include "LoginService.h"
#include "SampleServer.h"
#include "UpdateService.h"

namespace sample {

class MainRoadServer {
 public:
  struct Options {
    int port = 0;                // 0: a free port
    std::string fileRoot;        // the GETs' folder; the update's archives are written below it
    std::string updateDir;       // the sample update's folder, or "" for none (needs fileRoot)
    std::string packedDir;       // the packed content a changed configuration starts from
    int timeoutSeconds = 10;     // the time-out a changed configuration carries
    std::string accountFile;     // the sample account's file, or "" for none
    std::string battleFile;      // the campaign battle's set-up (a LevelInfo's JSON), or "" for none
    std::string battleDir;       // the other modes' set-ups' folder; "": the campaign set-up's folder
    bool developer = false;      // serves the battle test window's developer commands
    int chatPort = -1;           // the chat bus with the sample chat service on this port (0: a free one); -1: none
  };

  explicit MainRoadServer(Options options);
  MainRoadServer(const MainRoadServer&) = delete;
  MainRoadServer& operator=(const MainRoadServer&) = delete;

  // Reads the account and the battle set-ups, registers the content, starts serving and installs what needs the address (the zones, the
  // update); false, with the reason, when something cannot be read or the port cannot be bound.
  bool Start(std::string* why);
  void Stop();

  SampleServer& server() { return server_; }
  GameServer& game() { return game_; }
  // The chat bus, when one was asked for and started.
  ChatBus* chatBus() { return chatBus_.get(); }
  LoginService& logins() { return content_.logins; }
  AllContent& content() { return content_; }

 private:
  Options options_;
  SampleServer server_;
  GameServer game_{server_};
  UpdateService update_;
  AllContent content_;
  // The bus is declared last so that it stops before the service it calls goes.
  std::unique_ptr<ChatService> chatService_;
  std::unique_ptr<ChatBus> chatBus_;
};

}  // namespace sample
