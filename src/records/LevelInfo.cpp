#include "records/LevelInfo.h"

#include "platform/proto/RecordDefinitions.h"
#include "records/BattleUnit.h"

NIMBLY_RECORD_IMPL(MapInfo);
NIMBLY_RECORD_IMPL(WiseSkillInfo);
NIMBLY_RECORD_IMPL(FlockData);
NIMBLY_RECORD_IMPL(RandomAttribute);
NIMBLY_RECORD_IMPL(LevelInfo);

WiseSkillInfo::WiseSkillInfo() : data(std::make_shared<FightData>()) {}

bool WiseSkillInfo::HasSkill() const { return !skill.empty(); }

void WiseSkillInfo::Patch() {
  if (!data) data = std::make_shared<FightData>();
  data->life = kCasterLife;
  data->totalLife = kCasterLife;
  for (auto it = skill.rbegin(); it != skill.rend(); ++it)
    if (*it) (*it)->effectDist = -1.0f;
}

namespace records {
NIMBLY_RECORD_UNIT(LevelInfoRecords);
}  // namespace records
