/*
 * Turns the formations of a war reply into team rows and lane lists, and turns rows back into
 * formations. The constructor takes the own formations before the members' ones, which is what
 * puts the own teams at the head of each lane. Afterwards GetFormations and GetMyTeams read only
 * myUnAssignTeam, so edited rows reach their results, while the lane lists and counts keep their
 * state until a caller changes them. Generals are looked up by name again at each conversion.
 */
#include "guild/legion/NimblyLegionWarAllTeamManager.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "generals/WuJiangFight.h"
#include "net/NimblyHttpWrapper.h"
#include "records/SessionCore.h"
#include "ui/WiseSkillNimblyUIManager.h"

namespace {

using Manager = NimblyLegionWarAllTeamManager;

// The cached summary of an own general; a general the cache lacks keeps its name only.
std::shared_ptr<WuJiangBase> Summary(const std::string& name) {
  // The result is never null, which lets the callers below dereference it without a check.
  const NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  if (auto w = holder ? holder->NimblyGetWuJiang(name) : nullptr) return w;
  auto bare = std::make_shared<WuJiangBase>();
  bare->name = name;
  return bare;
}

std::string OwnNickName() {
  const NimblyHttpWrapper* holder = NimblyHttpWrapper::instance();
  const auto& player = holder ? holder->NimblyPlayerInfo() : nullptr;
  return player ? player->nickName : std::string();
}

std::vector<std::string> SkillIds(const std::vector<std::shared_ptr<NimblyWiseSkillData>>& datas) {
  std::vector<std::string> ids;
  ids.reserve(datas.size());
  // Null entries are dropped, so there can be fewer ids than datas.
  for (const auto& d : datas)
    if (d) ids.push_back(d->skillId);
  return ids;
}

// The lane form of one general of an own team.
std::shared_ptr<NimblyLegionWarWuJiangBase> LaneGeneral(const WuJiangBase& w, float coefficient) {
  auto g = std::make_shared<NimblyLegionWarWuJiangBase>();
  g->name = w.name;
  g->star = w.star;
  g->level = w.level;
  g->breakLevel = w.breakLevel;
  // The coefficient is already in this figure; adding up the generals of a lane team must not
  // apply it again.
  g->fight = Manager::Contribution(w, coefficient);
  return g;
}

}  // namespace

void NimblyUnAssignTeamFormation::copyFrom(const NimblyUnAssignTeamFormation& other) {
  // Assigning a vector from its own iterators is undefined behaviour, so a copy onto itself has to
  // leave before the lists are touched.
  if (&other == this) return;
  pos = other.pos;
  name = other.name;
  frame = other.frame;
  teamFight = other.teamFight;
  // The shared pointers are copied, not the records, so both rows refer to the same summaries
  // afterwards.
  wujiangs.assign(other.wujiangs.begin(), other.wujiangs.end());
  wiseskillDatas.assign(other.wiseskillDatas.begin(), other.wiseskillDatas.end());
}

int32_t NimblyLegionWarAllTeamManager::Contribution(const WuJiangBase& wuJiang, float coefficient) {
  // The product is taken in double because a float holds every whole number only up to 16777216. A
  // fight of 1001 at a coefficient of 1.5 gives 1501.5 and becomes 1501.
  const double v = std::trunc(static_cast<double>(generals::Fight(wuJiang)) * static_cast<double>(coefficient));
  // Casting a NaN or an out-of-range double to int32_t is undefined, so these tests must stay
  // ahead of the cast. NaN and infinity give 0, while large finite values stop at the integer
  // limits.
  if (!std::isfinite(v)) return 0;
  if (v >= static_cast<double>(std::numeric_limits<int32_t>::max())) return std::numeric_limits<int32_t>::max();
  if (v <= static_cast<double>(std::numeric_limits<int32_t>::min())) return std::numeric_limits<int32_t>::min();
  return static_cast<int32_t>(v);
}

NimblyLegionWarAllTeamManager::NimblyLegionWarAllTeamManager(const std::shared_ptr<NimblyLegionWarAllFormation>& allInfo) {
  if (!allInfo) return;
  myUnAssignTeam.reserve(allInfo->myformations.size());
  for (const auto& formation : allInfo->myformations) {
    if (!formation || formation->pos == NimblyLegionWarFormationPos::Placeholder) continue;
    myUnAssignTeam.push_back(GetUnAssignTeamsInMyFormation(*formation));
    // An own team on lane 2 gives a row, an entry in middleLegionTeam and one more in
    // middleMyAssignTeamCount; one on lane 0 gives the row alone, because LaneTeams returns null.
    if (std::vector<LaneTeam>* lane = LaneTeams(formation->pos)) {
      lane->push_back(GetAssignTeamsInMyFormation(*formation, formation->pos));
      // LaneCount is dereferenced unchecked because it knows the same lanes as LaneTeams. A lane
      // added to one switch must be added to the other.
      ++*LaneCount(formation->pos);
    }
  }
  // Member teams go in as the reply's own shared objects, whereas own teams are newly built, and
  // they do not raise the own-team counts.
  for (const auto& member : allInfo->allMemberFormations)
    if (std::vector<LaneTeam>* lane = member ? LaneTeams(member->pos) : nullptr) lane->push_back(member);
}

// The pointer leads into this manager's own field, so it must not outlive the manager.
std::vector<NimblyLegionWarAllTeamManager::LaneTeam>* NimblyLegionWarAllTeamManager::LaneTeams(int32_t pos) {
  switch (pos) {
    case NimblyLegionWarFormationPos::Up: return &topLegionTeam;
    case NimblyLegionWarFormationPos::Middle: return &middleLegionTeam;
    case NimblyLegionWarFormationPos::Down: return &bottomLegionTeam;
    default: return nullptr;
  }
}

int32_t* NimblyLegionWarAllTeamManager::LaneCount(int32_t pos) {
  switch (pos) {
    case NimblyLegionWarFormationPos::Up: return &topMyAssignTeamCount;
    case NimblyLegionWarFormationPos::Middle: return &middleMyAssignTeamCount;
    case NimblyLegionWarFormationPos::Down: return &bottomMyAssignTeamCount;
    default: return nullptr;
  }
}

NimblyLegionWarAllTeamManager::TeamRow NimblyLegionWarAllTeamManager::GetUnAssignTeamsInMyFormation(
    const NimblyLegionWarFormation& formation) {
  auto row = std::make_shared<NimblyUnAssignTeamFormation>();
  row->pos = formation.pos;
  const NimblyFormation* f = formation.formation.get();
  // Without an inner formation the row keeps its lane but has no name, generals or fight.
  if (!f) return row;
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(f->wiseSkillIds);
  // The sum needs 64 bits: one share can already be the int32_t maximum, so two could overflow.
  // The total is clamped only when it is stored.
  int64_t fight = 0;
  row->wujiangs.reserve(f->wuJiangs.size());
  for (const std::string& name : f->wuJiangs) {
    std::shared_ptr<WuJiangBase> w = Summary(name);
    // This must run before the push below, since the empty list is what marks the first general.
    if (row->wujiangs.empty()) {
      row->name = w->name;
      row->frame = w->breakLevel;
    }
    fight += Contribution(*w, coefficient);
    row->wujiangs.push_back(std::move(w));
  }
  row->teamFight = static_cast<int32_t>(
      std::clamp<int64_t>(fight, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max()));
  row->wiseskillDatas = f->wiseSkillDatas;
  return row;
}

NimblyLegionWarAllTeamManager::LaneTeam NimblyLegionWarAllTeamManager::GetAssignTeamsInMyFormation(
    const NimblyLegionWarFormation& formation, int32_t pos) {
  auto team = std::make_shared<NimblyLegionWarMemberFormation>();
  team->nickName = OwnNickName();
  team->pos = pos;
  const NimblyFormation* f = formation.formation.get();
  if (!f) return team;
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(f->wiseSkillIds);
  team->wuJiangs.reserve(f->wuJiangs.size());
  for (const std::string& name : f->wuJiangs) team->wuJiangs.push_back(LaneGeneral(*Summary(name), coefficient));
  team->wiseskillDatas = f->wiseSkillDatas;
  return team;
}

NimblyLegionWarAllTeamManager::Formation NimblyLegionWarAllTeamManager::GetFormationFromAssignFormation(
    const NimblyUnAssignTeamFormation& formation) {
  auto out = std::make_shared<NimblyLegionWarFormation>();
  out->pos = formation.pos;
  // This relies on a new record already holding its inner formation.
  NimblyFormation& f = *out->formation;
  for (const auto& w : formation.wujiangs) {
    if (!w) continue;
    // The name is set with the first general that is kept, so a row without generals gives a
    // formation whose name is left unset.
    if (f.wuJiangs.empty()) f.name = formation.name;
    f.wuJiangs.push_back(Summary(w->name)->name);
  }
  // The ids leave out null entries while the datas are copied as they are, so the two lists need
  // not match index by index.
  f.wiseSkillIds = SkillIds(formation.wiseskillDatas);
  f.wiseSkillDatas = formation.wiseskillDatas;
  return out;
}

NimblyLegionWarAllTeamManager::LaneTeam NimblyLegionWarAllTeamManager::GetMyTeamFormation(
    const NimblyUnAssignTeamFormation& formation) {
  auto team = std::make_shared<NimblyLegionWarMemberFormation>();
  team->nickName = OwnNickName();
  team->pos = formation.pos;
  // The coefficient comes from the row's present skills, so a skill change counts here even if the
  // row's stored teamFight was not refreshed.
  const float coefficient = WiseSkillNimblyUIManager::GetWiseskillFightAddCoefficient(SkillIds(formation.wiseskillDatas));
  team->wuJiangs.reserve(formation.wujiangs.size());
  for (const auto& w : formation.wujiangs)
    if (w) team->wuJiangs.push_back(LaneGeneral(*Summary(w->name), coefficient));
  team->wiseskillDatas = formation.wiseskillDatas;
  return team;
}

std::vector<NimblyLegionWarAllTeamManager::Formation> NimblyLegionWarAllTeamManager::GetFormations() const {
  std::vector<Formation> out;
  out.reserve(myUnAssignTeam.size());
  // Null rows are skipped, so an index into the result may differ from the index in
  // myUnAssignTeam.
  for (const auto& row : myUnAssignTeam)
    if (row) out.push_back(GetFormationFromAssignFormation(*row));
  return out;
}

std::vector<NimblyLegionWarAllTeamManager::LaneTeam> NimblyLegionWarAllTeamManager::GetMyTeams() const {
  std::vector<LaneTeam> out;
  out.reserve(myUnAssignTeam.size());
  for (const auto& row : myUnAssignTeam)
    if (row) out.push_back(GetMyTeamFormation(*row));
  return out;
}
