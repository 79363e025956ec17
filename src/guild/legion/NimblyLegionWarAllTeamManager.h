#pragma once
// The war teams in the shapes the legion-war windows need, derived once from the formations of a
// war reply (NimblyLegionWarAllFormation): the player's own teams as team rows
// (NimblyUnAssignTeamFormation) with their team fight, the teams on each of the three lanes (the
// player's own first, in his order, then the other members', in the reply's order), how many own
// teams stand on each lane, and the formations to send back in "LegionWarChangeFormation".
//
// Placeholder rows (lane -1) are left out everywhere; an own team on lane 0 (or any other lane
// outside 1 to 3) is a team row but on no lane; a member team outside 1 to 3 is in no list. The
// generals' summaries come from the general cache and the player's nickname from the cached
// player record; a general the cache does not hold keeps its name with no other figures (so that
// sending the teams back never drops it).
//
// A team's fight: each general's displayed fight (generals::Fight) times the fight coefficient of
// the team's wise skills, truncated, summed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "records/Generals.h"
#include "records/LegionWar.h"

// One of the player's own war teams as the set-team window lists it (never sent).
struct NimblyUnAssignTeamFormation {
  int32_t pos = 0;         // lane, 0 on none
  std::string name;        // the first general's name
  int32_t frame = 0;       // the first general's break level (its head frame)
  int32_t teamFight = 0;
  std::vector<std::shared_ptr<WuJiangBase>> wujiangs;  // the generals' summaries in slot order
  std::vector<std::shared_ptr<NimblyWiseSkillData>> wiseskillDatas;

  // Copies pos, name, frame and teamFight and replaces the contents of both lists with the
  // other's (the lists themselves stay this row's).
  void copyFrom(const NimblyUnAssignTeamFormation& other);
};

class NimblyLegionWarAllTeamManager {
 public:
  using TeamRow = std::shared_ptr<NimblyUnAssignTeamFormation>;
  using LaneTeam = std::shared_ptr<NimblyLegionWarMemberFormation>;
  using Formation = std::shared_ptr<NimblyLegionWarFormation>;

  NimblyLegionWarAllTeamManager() = default;
  // A null record gives the empty manager.
  explicit NimblyLegionWarAllTeamManager(const std::shared_ptr<NimblyLegionWarAllFormation>& allInfo);

  // ---- fields, in order ----
  std::vector<TeamRow> myUnAssignTeam;
  std::vector<LaneTeam> topLegionTeam;
  std::vector<LaneTeam> middleLegionTeam;
  std::vector<LaneTeam> bottomLegionTeam;
  int32_t topMyAssignTeamCount = 0;
  int32_t middleMyAssignTeamCount = 0;
  int32_t bottomMyAssignTeamCount = 0;

  // An own formation as a team row.
  static TeamRow GetUnAssignTeamsInMyFormation(const NimblyLegionWarFormation& formation);
  // An own formation as the player's team on lane pos.
  static LaneTeam GetAssignTeamsInMyFormation(const NimblyLegionWarFormation& formation, int32_t pos);
  // A team row back as a formation: the row's lane, its generals' names, named after the row
  // (its first general), wise-skill ids in the order of its states, no boss.
  static Formation GetFormationFromAssignFormation(const NimblyUnAssignTeamFormation& formation);
  // A team row as the player's team on the row's lane.
  static LaneTeam GetMyTeamFormation(const NimblyUnAssignTeamFormation& formation);

  // GetFormationFromAssignFormation over myUnAssignTeam, in order: the body of a change request.
  std::vector<Formation> GetFormations() const;
  // GetMyTeamFormation over myUnAssignTeam, in order.
  std::vector<LaneTeam> GetMyTeams() const;

  // The lane's list (1 top, 2 middle, 3 bottom), or null for any other lane.
  std::vector<LaneTeam>* LaneTeams(int32_t pos);
  // One general's share of a team's fight: displayed fight x coefficient, truncated.
  static int32_t Contribution(const WuJiangBase& wuJiang, float coefficient);

 private:
  int32_t* LaneCount(int32_t pos);
};
