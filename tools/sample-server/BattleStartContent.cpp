#include "BattleStartContent.h"

#include <fstream>
#include <sstream>

#include "GameServer.h"
#include "platform/proto/Record.h"
#include "records/BattleStarts.h"
#include "records/LevelInfo.h"

namespace sample {

bool BattleStartContent::Load(const std::string& file, std::string* why) {
  std::ifstream in(file, std::ios::binary);
  if (!in) {
    if (why) *why = "cannot read " + file;
    return false;
  }
  std::stringstream text;
  text << in.rdbuf();
  auto level = std::make_shared<LevelInfo>();
  std::string error;
  if (!plat::proto::FromJsonText(*level, text.str(), &error)) {
    if (why) *why = file + " is no battle set-up: " + error;
    return false;
  }
  pveLevel_ = std::move(level);
  return true;
}

void BattleStartContent::Register(GameServer& server) const {
  std::shared_ptr<const LevelInfo> level = pveLevel_;
  server.Handle("PVEBattle", [level](const GameServer::Command& cmd) {
    if (!cmd.Decode<NimblyStartPVEPB>()) return GameServer::Answer::Code(908);
    if (!level) return GameServer::Answer::Code(915);
    return GameServer::Answer::Ok(*level);
  });
}

}  // namespace sample
