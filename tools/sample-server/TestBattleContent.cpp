/*
 * Registers both battle test commands either as plain refusals or as handlers that share one
 * read-only level, the choice being made once, at registration.
 */
#include "TestBattleContent.h"

#include "GameServer.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"

namespace sample {

namespace {

constexpr int32_t kPvpMode = 2;

}  // namespace

void TestBattleContent::Register(GameServer& server, bool developer, std::shared_ptr<const LevelInfo> level) {
  if (!developer) {
    for (const char* command : {"TestPVEBattle", "TestPVPVBattle"})
      server.Handle(command, [](const GameServer::Command&) { return GameServer::Answer::Code(kRefused); });
    return;
  }
  server.Handle("TestPVEBattle", [level](const GameServer::Command& cmd) {
    // The request is decoded only to check its form, and before the level is looked at, so a
    // malformed one gets 908 even without a level.
    if (!cmd.Decode<PVEReq>()) return GameServer::Answer::Code(908);
    if (!level) return GameServer::Answer::Code(915);
    return GameServer::Answer::Ok(*level);
  });
  server.Handle("TestPVPVBattle", [level](const GameServer::Command& cmd) {
    if (!cmd.Decode<PVPReq>()) return GameServer::Answer::Code(908);
    if (!level) return GameServer::Answer::Code(915);
    // The mode is set on a copy, because "TestPVEBattle" answers from the same level.
    LevelInfo pvp = *level;
    pvp.mode = kPvpMode;
    return GameServer::Answer::Ok(pvp);
  });
}

}  // namespace sample
