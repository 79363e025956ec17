#include "battle/SoldierSkill.h"

#include <cctype>

#include "battle/RoutineIds.h"

Soldier::Skill::Skill(Soldier* owner, std::shared_ptr<SkillData> data, int32_t index)
    : owner(owner), data(std::move(data)), index(index), doSkillId(RoutineId_Soldier::Skill + index) {}

plat::Component* Soldier::Skill::GetOwner() const { return owner.get(); }

bool Soldier::Skill::IsRed() const {
  const Soldier* o = owner.get();
  return o && o->camp == CampType::Red;
}

bool Soldier::Skill::IsOwnerAlive() const { return Soldier::Alive(owner.get()); }

void Soldier::Skill::IncRound(bool) { ++round; }

const std::string& Soldier::Skill::Name() const {
  static const std::string kNone;
  return data ? data->name : kNone;
}

float Soldier::Skill::Dam() const {
  const Soldier* o = owner.get();
  const float atk = o && o->fightData ? o->fightData->atk() : 0;
  return atk * (data ? data->damFactor : 0);
}

Soldier::SkillManager::SkillManager(Soldier* owner) : owner(owner) {}

void Soldier::SkillManager::Reload(const std::vector<std::shared_ptr<SkillData>>& skillDataList, int32_t mainSkillId,
                                   float) {
  Clear();
  mainId = mainSkillId;
  int32_t i = 0;
  for (const std::shared_ptr<SkillData>& d : skillDataList) {
    if (d) {
      const int32_t index = owner && owner->maxGrade >= 1 ? i % 3 : i;
      allSkill.push_back(std::make_shared<Skill>(owner, SkillData::Create(*d), index));
    }
    ++i;
  }
  SetGrade(0);
}

void Soldier::SkillManager::Clear() {
  allSkill.clear();
  mainId = -1;
  nowGrade = -1;
}

bool Soldier::SkillManager::IsSkillMsg(int32_t routineId) const {
  for (const auto& s : allSkill)
    if (s->doSkillId == routineId) return true;
  return false;
}

void Soldier::SkillManager::ClearDamage() { std::fill(skillTotalDam.begin(), skillTotalDam.end(), 0); }

void Soldier::SkillManager::UpSkillDamage(const std::string& skillName, float dHp) {
  if (skillName.empty() || !std::isdigit(static_cast<unsigned char>(skillName.back()))) return;
  const auto k = static_cast<size_t>(skillName.back() - '0');
  const int64_t d = Soldier::TruncToInt64(dHp);
  if (k < skillTotalDam.size())
    skillTotalDam[k] += d;
  else
    skillTotalDam.push_back(d);
}
