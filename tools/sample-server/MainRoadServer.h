#pragma once
// The sample server as the main job meets it (the executable sample-server, and the main-job tests
// in process): the game protocol with the sample player's main sync (MainSyncContent.h), the logins
// and zones (LoginService.h, with the sample account of a file when one is named), the creation
// commands of a new character (CreationService.h), the payment orders and their checks
// (OrderService.h, OrderCheckService.h), with a battle set-up file the campaign battle's start
// and end (BattleStartContent.h), the battle test window's developer commands, refused unless it
// is started for developers (TestBattleContent.h), the tower commands of the challenge modes
// (ChallengeContent.h; without its battle set-up, whose fights answer 915), the tutorial's
// progress per account (TutorialContent.h), the sample legion (LegionContent.h), the escort
// commands (TimedModesContent.h), the idle feature (IdleContent.h; its boss battle answers the
// campaign battle's set-up) and, with an update folder, the sample hot update
// (UpdateService.h). The zones' game server is the server's own address.
#include <functional>
#include <memory>
#include <string>

#include "BattleStartContent.h"
#include "ChallengeContent.h"
#include "ChatBus.h"
#include "ChatService.h"
#include "CreationService.h"
#include "GameServer.h"
#include "IdleContent.h"
#include "LegionContent.h"
#include "LoginService.h"
#include "MainSyncContent.h"
#include "OrderCheckService.h"
#include "OrderService.h"
#include "SampleServer.h"
#include "TestBattleContent.h"
#include "TimedModesContent.h"
#include "TutorialContent.h"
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
    bool developer = false;      // serves the battle test window's developer commands
    int chatPort = -1;           // the chat bus with the sample chat service on this port (0: a free one); -1: none
  };

  explicit MainRoadServer(Options options);
  MainRoadServer(const MainRoadServer&) = delete;
  MainRoadServer& operator=(const MainRoadServer&) = delete;

  // Reads the account and the battle set-up, starts serving and installs what needs the address (the zones, the
  // update); false, with the reason, when something cannot be read or the port cannot be bound.
  bool Start(std::string* why);
  void Stop();

  SampleServer& server() { return server_; }
  GameServer& game() { return game_; }
  // The chat bus, when one was asked for and started.
  ChatBus* chatBus() { return chatBus_.get(); }
  LoginService& logins() { return logins_; }

 private:
  Options options_;
  SampleServer server_;
  GameServer game_{server_};
  UpdateService update_;
  MainSyncContent mainSync_;
  LoginService logins_;
  CreationService creation_;
  OrderService orders_;
  OrderCheckService orderChecks_;
  BattleStartContent battles_;
  ChallengeContent challenge_;
  TutorialContent tutorial_;
  LegionContent legion_;
  TimedModesContent timed_;
  IdleContent idle_;
  // The bus is declared last so that it stops before the service it calls goes.
  std::unique_ptr<ChatService> chatService_;
  std::unique_ptr<ChatBus> chatBus_;
};

}  // namespace sample
