#pragma once
// The city-defence windows over the client's real start-up against the sample server (the fixture
// of the city-defence suites): the escort windows' fixture with the sample server's city defence
// (CityDefenceContent), its fight answered with the sample campaign battle's set-up.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BattleStartContent.h"
#include "CityDefenceContent.h"
#include "EscortFixture.h"
#include "modes/timed/ShouchengCommands.h"
#include "platform/proto/Record.h"
#include "records/CityDefence.h"

class CityDefenceTest : public EscortTest {
 protected:
  void SetUp() override {
    EscortTest::SetUp();
    std::string why;
    loaded = setup.Load(SourceDir() + "/" + sample::BattleStartContent::kPveLevelFile, &why);
    EXPECT_TRUE(loaded) << why;
    city.Register(game, setup.pveLevel());
  }

  // The last request of the command the client sent, decoded; null before one.
  template <class T>
  std::shared_ptr<T> LastSent(const std::string& command) {
    auto sent = game.CommandsNamed(command);
    return sent.empty() ? nullptr : plat::proto::Decode<T>(sent.back().plaintext);
  }

  sample::BattleStartContent setup;
  sample::CityDefenceContent city;
  bool loaded = false;
};
