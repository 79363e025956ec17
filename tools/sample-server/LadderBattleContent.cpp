/*
 * Reads a battle set-up from a JSON file and answers "PVPBattle" with its level. Load must succeed
 * before Register, whose handler keeps the level held at that moment.
 */
#include "LadderBattleContent.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"

namespace sample {

bool LadderBattleContent::Load(const std::string& file, std::string* why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (why) *why = "cannot read " + file;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  // Without exceptions, malformed text yields a discarded value, which is_object() then rejects.
  const nlohmann::json setup = nlohmann::json::parse(text.str(), nullptr, false);
  if (!setup.is_object() || !setup.contains("level") || !setup["level"].is_object()) {
    if (why) *why = file + " is no battle set-up with a level";
    return false;
  }
  auto level = std::make_shared<LevelInfo>();
  std::string error;
  if (!plat::proto::FromJsonText(*level, setup["level"].dump(), &error)) {
    if (why) *why = file + ": its level is no battle set-up: " + error;
    return false;
  }
  // Reached only after a complete parse, so a failed Load leaves the earlier level in place.
  level_ = std::move(level);
  return true;
}

void LadderBattleContent::Register(GameServer& server) const {
  // Captured instead of this, so the handler can outlive the content.
  std::shared_ptr<const LevelInfo> level = level_;
  server.Handle("PVPBattle", [level](const GameServer::Command& cmd) {
    if (!cmd.Decode<NimblyStartPVPReq>()) return GameServer::Answer::Code(908);
    if (!level) return GameServer::Answer::Code(915);
    return GameServer::Answer::Ok(*level);
  });
}

}  // namespace sample
