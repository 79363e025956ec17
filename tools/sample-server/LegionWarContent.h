#pragma once
// The sample legion's war, which a test steps through its five steps (0 not started, 1 register,
// 2 prepare, 3 fight, 4 end) with SetStep and shapes further with Shape.
//
//  "InitLegionWar"            the war as it stands: three rounds (the first in the war's step, the
//                             second not started, the third ended), the step's start dates, the
//                             remaining times the test set, the player's formations and the other
//                             members' teams. Each answer counts as one poll: once MatchAfter's
//                             count is reached the war reads matched (with the enemy legion, unless
//                             the test says there is none).
//  "LegionWarRegister"        0 registers the legion in step 1; 3 when registered, 2 in another
//                             step; RefuseNext gives any status (1 no authority, others).
//  "LegionWarChangeFormation" 0 in step 2: the formations sent become the player's (as sent), the
//                             reply carries them with the legion's detail; 1 in another step.
//  "LegionWarGetBattleTeam"   the player's teams and the enemy's, all dead or with one alive.
//                             With SetBattleField: lane 1 four living enemy teams ("e1", "e2"
//                             locked by "Zhang He" for 90 s, "e3" hidden, "e4"), lane 2 two dead
//                             ones, lane 3 one ("e5"); own teams on lane 1 a fallen one of fight
//                             9,000 ("dead9000") and a living one of 100 ("alive100"), on lane 2
//                             one ("mid"), none on lane 3.
//  "StartLegionWar"           0 with the set-up read by Load (the enemy's five generals' state
//                             kept for the end); RefuseNext gives the status (2, 3, 4 ...) with
//                             the battle teams.
//  "LegionWarBattleEnd"       0 with the reply's result and both teams (the enemy's generals as
//                             the report left them: survivors with the blood lost, the fallen
//                             dead); RefuseNext gives the status.
//  "RefreshLegionDetail"      both legions and the battle teams; WithoutTeamsNext leaves the
//                             teams out of the next one.
//  "LegionWarRank"            five legions; the sample legion (7) on zone "12" in third place and
//                             a legion 7 of zone "13" second; one row without a zone.
//  "LegionWarFightRecord"     a won attack on lane 1 (enemy "e1"), an attack ("e2") and a lost
//                             defence ("e3") on lane 2, records on lanes 0 and 4.
//  "LegionWarReward"          two players of the legion and one enemy (with a negative count);
//                             RefuseNext refuses it with that error code.
// A refusal set with RefuseNext answers the next command with that status and changes nothing.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct LevelInfo;
struct NimblyInitLegionWarResp;
struct NimblyLegionWarAllTeam;
struct NimblyLegionWarFormation;

namespace sample {

class GameServer;

class LegionWarContent {
 public:
  static constexpr const char* kEnemyLegion = "Wei Guard";
  static constexpr const char* kEnemyZone = "S2";
  static constexpr const char* kMemberNickName = "Xu Shu";

  LegionWarContent();
  void Register(GameServer& server);

  // The war's step (the first round's too) with its remaining times.
  void SetStep(int32_t step, int64_t leaveTime = 3600000, int64_t leaveFightTime = 0, int64_t leaveRegisterTime = 0);
  // Changes the war as it stands.
  void Shape(const std::function<void(NimblyInitLegionWarResp&)>& shape);
  // A copy of the war as it stands.
  std::shared_ptr<NimblyInitLegionWarResp> War() const;
  // The war reads matched from the polls-th "InitLegionWar" answer on (0: as it stands); without
  // an enemy legion the match leaves it unknown.
  void MatchAfter(int32_t polls, bool enemyKnown = true);
  // The player's own formations, each of the names on the lane.
  static std::shared_ptr<NimblyLegionWarFormation> Team(int32_t pos, const std::vector<std::string>& names);
  void SetTeams(std::vector<std::shared_ptr<NimblyLegionWarFormation>> teams);
  // Whether every enemy team "LegionWarGetBattleTeam" answers is all dead.
  void SetEnemiesDead(bool dead);
  // The battle teams "LegionWarGetBattleTeam" (and the other replies with teams) answer: the
  // field above, or the two teams as before.
  void SetBattleField(bool on);
  // The battle teams as they are answered.
  std::shared_ptr<NimblyLegionWarAllTeam> BattleTeams() const;
  // Reads the fight's set-up ("StartLegionWar"); false, with the reason, when it cannot be read.
  bool Load(const std::string& file, std::string* why);
  // The next "RefreshLegionDetail" carries no battle teams.
  void WithoutTeamsNext();
  // The next reply of the command carries this status and changes nothing.
  void RefuseNext(const std::string& command, int32_t status);
  // How many "InitLegionWar" were answered.
  int32_t Polls() const;

 private:
  bool TakeRefusal(const std::string& command, int32_t& status);

  mutable std::mutex mu_;
  std::shared_ptr<NimblyInitLegionWarResp> war_;
  std::map<std::string, int32_t> refusals_;
  int32_t matchAfter_ = 0;
  bool enemyKnown_ = true;
  int32_t polls_ = 0;
  bool enemiesDead_ = false;
  bool battleField_ = false;
  bool withoutTeams_ = false;
  std::shared_ptr<const LevelInfo> level_;
};

}  // namespace sample
