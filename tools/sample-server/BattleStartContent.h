#pragma once
// The battle starts of the sample server: "PVEBattle" (the campaign's start command) answers the
// battle set-up of the sample content, a LevelInfo read from its JSON file (the record codec's JSON
// by field names: a small campaign battle of the sample content's units). "PVEBattleEnd" checks the
// end of that battle: the stage it was started for (909 otherwise), kills only of the set-up's
// player units, survivors no more than the generals reported and no negative duration (910
// otherwise); a win is answered with stars (survivors + 1, at most 3), silver, experience, one card
// per general with its kills and two drops, a loss with the result alone. "startHengSao" answers
// the same set-up and "HengSaoBattleEnd" checks the stage and kills the same way. "startQunXiong"
// answers the same set-up and "QunXiongBattleEnd" checks its end as the campaign's, answered with
// the same result, the chapter with one attempt left of two and the stage with the stars won.
#include <memory>
#include <string>

struct LevelInfo;

namespace sample {

class GameServer;

class BattleStartContent {
 public:
  // The sample campaign battle, relative to the project folder.
  static constexpr const char* kPveLevelFile = "content/battles/pve-1-1.level.json";

  // Reads the set-up; false, with the reason, when the file cannot be read or is no LevelInfo.
  bool Load(const std::string& file, std::string* why);
  // Serves "PVEBattle" with the set-up read (a request that is no NimblyStartPVEPB gets 908) and
  // "PVEBattleEnd" as above.
  void Register(GameServer& server) const;
  // The set-up read (null before Load).
  std::shared_ptr<const LevelInfo> pveLevel() const { return pveLevel_; }

 private:
  std::shared_ptr<const LevelInfo> pveLevel_;
};

}  // namespace sample
