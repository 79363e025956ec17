// A command of the sample server has one handler: the main road's composition with every content
// module the suites add on top of it registers each command once; a second registration of one
// command stops the server at once, naming the command and both places; a test that shapes a reply
// of a registered command replaces its handler and can put the first one back.
#include <gtest/gtest.h>

#include <string>

#include "ArenaGiftContent.h"
#include "ConquestTavernContent.h"
#include "CountryContent.h"
#include "DailyMailContent.h"
#include "GameServer.h"
#include "MainRoadServer.h"
#include "MainSyncContent.h"
#include "PlayerAccountContent.h"
#include "SampleServer.h"

namespace {

using sample::GameServer;

GameServer::Answer Code(int code) { return GameServer::Answer::Code(code); }

TEST(SampleServerHandlers, TheMainRoadAndEveryContentModuleRegisterEachCommandOnce) {
  sample::MainRoadServer road(sample::MainRoadServer::Options{});
  GameServer& game = road.game();
  sample::ArenaGiftContent::Register(game);
  sample::ConquestTavernContent::Register(game);
  sample::CountryContent::Register(game);
  sample::DailyMailContent daily;
  daily.Register(game);
  sample::PlayerAccountContent accounts;
  accounts.Register(game);
  SUCCEED() << "no command got a second handler";
}

TEST(SampleServerHandlers, AReplacedHandlerIsGivenBackToBePutBack) {
  sample::SampleServer server(sample::SampleServer::Options{});
  GameServer game(server);
  game.Handle("shaped", [](const GameServer::Command&) { return Code(905); });
  GameServer::Handler first = game.Replace("shaped", [](const GameServer::Command&) { return Code(906); });
  ASSERT_TRUE(first);
  EXPECT_EQ(first(GameServer::Command{}).status, Code(905).status);
  GameServer::Handler second = game.Replace("shaped", std::move(first));
  ASSERT_TRUE(second);
  EXPECT_EQ(second(GameServer::Command{}).status, Code(906).status);
  EXPECT_FALSE(game.Replace("new", second)) << "a command nobody handled had no handler to give back";
}

using SampleServerHandlersDeathTest = ::testing::Test;

TEST_F(SampleServerHandlersDeathTest, ASecondHandlerOfOneCommandStopsTheServerNamingBothPlaces) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_DEATH(
      {
        sample::SampleServer server(sample::SampleServer::Options{});
        GameServer game(server);
        game.Handle("twice", [](const GameServer::Command&) { return Code(905); });
        game.Handle("twice", [](const GameServer::Command&) { return Code(906); });
      },
      "the command \"twice\" has two handlers, registered at SampleServerHandlersTest\\.cpp:[0-9]+ and at "
      "SampleServerHandlersTest\\.cpp:[0-9]+");
  // Two content modules that answer one command: the composition stops at its start.
  EXPECT_DEATH(
      {
        sample::MainRoadServer road(sample::MainRoadServer::Options{});
        sample::MainSyncContent again;
        again.Register(road.game());
      },
      "the command \"syncMainInfo\" has two handlers, registered at MainSyncContent\\.cpp:[0-9]+ and at "
      "MainSyncContent\\.cpp:[0-9]+");
}

}  // namespace
