#pragma once
// The developer commands of the battle test window: "TestPVEBattle" (a PVEReq: two formations and
// tuning coefficients) and "TestPVPVBattle" (a PVPReq: two formations with their wise skills). They
// let a client choose both sides of a battle and its tuning, so a server serves them only when it
// is started for developers (sample-server --developer); otherwise it refuses both with 922, as a
// server without them does. A developer server answers the sample campaign battle's set-up (915
// without one; 908 for a request that is not the command's record), "TestPVPVBattle" as a PVP
// battle.
#include <memory>

struct LevelInfo;

namespace sample {

class GameServer;

class TestBattleContent {
 public:
  // The refusal of a server that is not started for developers.
  static constexpr int kRefused = 922;
  static void Register(GameServer& server, bool developer, std::shared_ptr<const LevelInfo> level);
};

}  // namespace sample
