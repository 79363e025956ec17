#pragma once
// The ladder fight's start of the sample server: "PVPBattle" (the ladder's start command) answers
// the battle set-up of a battle file of the sample content, the LevelInfo under its "level" (the
// record codec's JSON by field names), for a request that is a NimblyStartPVPReq (908 otherwise).
// The ladder's other commands, its end among them, are the arena content's (ArenaGiftContent.h).
#include <memory>
#include <string>

struct LevelInfo;

namespace sample {

class GameServer;

class LadderBattleContent {
 public:
  // The committed PVP set-up, relative to the project folder.
  static constexpr const char* kPvpSetupFile = "content/battles/pvp.json";

  // Reads the set-up's level; false, with the reason, when the file cannot be read, is no JSON
  // object or its "level" is no LevelInfo.
  bool Load(const std::string& file, std::string* why);
  // Serves "PVPBattle" with the level read (915 before a level is read).
  void Register(GameServer& server) const;
  std::shared_ptr<const LevelInfo> level() const { return level_; }

 private:
  std::shared_ptr<const LevelInfo> level_;
};

}  // namespace sample
