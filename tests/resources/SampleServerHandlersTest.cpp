// A command of the sample server has one handler: the whole server's composition (AllContent, as the
// main road starts it) registers each command once; a second registration of one command stops the
// server at once, naming the command and both places, also when a module of the composition is
// registered again over it; a test that shapes a reply of a registered command replaces its handler
// and can put the first one back.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <string>

#include "AllContent.h"
#include "ArenaGiftContent.h"
#include "BattleStartContent.h"
#include "GameServer.h"
#include "MainRoadServer.h"
#include "MainSyncContent.h"
#include "SampleServer.h"
#include "platform/io/TempDir.h"

namespace {

using sample::GameServer;

std::string SourceDir() {
  const char* d = std::getenv("NIMBLY_SOURCE_DIR");
  return d ? d : ".";
}

GameServer::Answer Code(int code) { return GameServer::Answer::Code(code); }

TEST(SampleServerHandlers, TheMainRoadRegistersEveryContentModuleOnce) {
  sample::MainRoadServer::Options o;
  o.battleFile = SourceDir() + "/" + sample::BattleStartContent::kPveLevelFile;
  o.accountFile = SourceDir() + "/content/accounts/sample-account.json";
  sample::MainRoadServer road(o);
  std::string why;
  ASSERT_TRUE(road.Start(&why)) << why;
  // A command of each module family: the start-up, the battles, the modes, the guild, the bag, the shop.
  for (const char* command : {"syncMainInfo", "doChooseZone", "PVEBattle", "PVPBattle", "TongTianBattle", "initHorse",
                              "sellItem", "reqZlzyConfig", "initJiuGuanInfo", "RefreshMail", "InitStore",
                              "CreateOnlyOrder", "InitGoalTask", "CountryWarSituation", "initChildInfo"})
    EXPECT_TRUE(road.game().Handles(command)) << command;
  EXPECT_FALSE(road.game().Handles("noSuchCommand"));
  road.Stop();
}

TEST(SampleServerHandlers, AMissingBattleSetUpFailsTheStartWithItsName) {
  TempDir dir;
  std::ofstream(dir.File("pve-1-1.level.json")) << std::ifstream(SourceDir() + "/" + sample::BattleStartContent::kPveLevelFile).rdbuf();
  sample::MainRoadServer::Options o;
  o.battleFile = dir.File("pve-1-1.level.json");
  sample::MainRoadServer road(o);
  std::string why;
  EXPECT_FALSE(road.Start(&why));
  EXPECT_NE(why.find("tongtian-3.level.json"), std::string::npos) << why;
  EXPECT_FALSE(road.server().running());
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
  // A content module registered over the composition: the server stops there.
  EXPECT_DEATH(
      {
        sample::MainRoadServer road(sample::MainRoadServer::Options{});
        std::string why;
        if (!road.Start(&why)) return;
        sample::MainSyncContent again;
        again.Register(road.game());
      },
      "the command \"syncMainInfo\" has two handlers, registered at MainSyncContent\\.cpp:[0-9]+ and at "
      "MainSyncContent\\.cpp:[0-9]+");
  EXPECT_DEATH(
      {
        sample::SampleServer server(sample::SampleServer::Options{});
        GameServer game(server);
        sample::AllContent content;
        std::string why;
        content.Register(game, sample::AllContent::Options{}, &why);
        sample::ArenaGiftContent::Register(game);
      },
      "the command \"GetPVPInfo\" has two handlers");
}

}  // namespace
