/*
 * Cuts a skill's flat number lists into entries and turns an entry's two raw numbers into the
 * values an effect works with. Read does the cutting and leaves the numbers raw; ParamValues is a
 * separate step on a finished entry and picks the decoding from its list and id. Read takes the
 * skill as const yet sets the report flag on it, and both lists share that flag.
 */
#include "battle/SkillEntries.h"

#include <string>

#include "platform/engine/Log.h"

std::vector<SkillEntry> SkillEntries::Read(const SkillData& skill, SkillEntryList list) {
  const std::vector<int32_t>& numbers = list == SkillEntryList::Enbuffs ? skill.enbuffs : skill.debuffs;
  const bool multiStage = skill.IsMultiStage();
  const size_t size = EntrySize(list, multiStage);
  const size_t count = numbers.size() / size;
  const size_t rest = numbers.size() % size;
  if (rest != 0 && !skill.partialEntryReported) {
    skill.partialEntryReported = true;
    plat::EngineLog::Warning("skill " + skill.name + ": " + (list == SkillEntryList::Enbuffs ? "enbuffs" : "debuffs") +
                             " hold " + std::to_string(numbers.size()) + " numbers, not whole entries of " +
                             std::to_string(size) + "; the last " + std::to_string(rest) + " are left out");
  }
  std::vector<SkillEntry> entries;
  entries.reserve(count);
  for (size_t i = 0; i < count; ++i) {
    const int32_t* n = numbers.data() + i * size;
    SkillEntry e;
    e.list = list;
    e.offset = i * size;
    if (list == SkillEntryList::Enbuffs) {
      e.target = n[0];
      // Past the target, both lists have the same layout. A multi-stage enbuff at i = 2 starts at
      // number 10.
      ++n;
    }
    e.id = n[0];
    e.value = n[1];
    e.duration = n[2];
    e.stage = multiStage ? n[3] : -1;
    entries.push_back(e);
  }
  return entries;
}

float SkillEntries::DecodeParam(int32_t v) {
  if (v > 0) return static_cast<float>(v) / 1000.0f;
  // Negating after the conversion keeps the lowest int32 from overflowing.
  return -static_cast<float>(v);
}

SkillParamValues SkillEntries::ParamValues(const SkillEntry& entry) {
  using Ids = SkillData::BuffIds;
  SkillParamValues out;
  // The list is tested with the id, so a summon id among the debuffs takes the general rule.
  if (entry.list == SkillEntryList::Enbuffs && entry.id == Ids::summon) {
    out.p = DecodeThousandths(entry.value);
    out.q = DecodeThousandths(entry.duration);
  } else if (entry.list == SkillEntryList::Enbuffs && entry.id == Ids::triggerParam) {
    out.maskP = DecodeNegatedMask(entry.value);
    out.maskQ = DecodeNegatedMask(entry.duration);
  } else if (entry.list == SkillEntryList::Debuffs && entry.id == Ids::skillDamAmp) {
    out.p = DecodeParam(entry.value);
    out.maskQ = entry.duration;
  } else {
    out.p = DecodeParam(entry.value);
    out.q = DecodeParam(entry.duration);
  }
  return out;
}
