/*
 * Builds the out-of-line parts of the battle set-up records and of the map-and-level key. Patch
 * prepares a side's shared fight data and skills in place, so whoever holds those same objects
 * sees the change.
 */
#include "records/LevelInfo.h"

#include <functional>

#include "platform/proto/RecordDefinitions.h"
#include "records/BattleUnit.h"

NIMBLY_RECORD_IMPL(MapInfo);
NIMBLY_RECORD_IMPL(WiseSkillInfo);
NIMBLY_RECORD_IMPL(FlockData);
NIMBLY_RECORD_IMPL(RandomAttribute);
NIMBLY_RECORD_IMPL(LevelInfo);
NIMBLY_RECORD_IMPL(PBLevelInfo);
NIMBLY_RECORD_IMPL(WuJiangcoefficient);
NIMBLY_RECORD_IMPL(PVEReq);

WiseSkillInfo::WiseSkillInfo() : data(std::make_shared<FightData>()) {}

bool WiseSkillInfo::HasSkill() const { return !skill.empty(); }

void WiseSkillInfo::Patch() {
  // The pointer is public and a decoded field, so a null is refilled before the writes below.
  if (!data) data = std::make_shared<FightData>();
  data->life = kCasterLife;
  data->totalLife = kCasterLife;
  for (auto it = skill.rbegin(); it != skill.rend(); ++it)
    if (*it) (*it)->effectDist = -1.0f;
}

bool SceneIndex::Equals(const plat::Boxed* other) const {
  // The cast gives null for a null argument or another type, which then compares unequal.
  const auto* index = dynamic_cast<const SceneIndex*>(other);
  return index && index->mapName == mapName && index->specId == specId;
}

// Equal keys give equal text and so equal hashes. Different keys may collide: "map1" with 2 and
// "map" with 12 both hash "map12", and Equals tells them apart.
size_t SceneIndex::GetHashCode() const { return std::hash<std::string>()(mapName + std::to_string(specId)); }

std::string SceneIndex::ToString() const {
  return "[SceneIndex] : mapName " + mapName + " specId " + std::to_string(specId);
}

namespace records {
NIMBLY_RECORD_UNIT(LevelInfoRecords);
}  // namespace records
