#pragma once
// The one reader of a skill's entry lists and the decoding of parameter values.
//
// A skill's enbuffs and debuffs are flat lists of int32 numbers read in fixed-size entries from
// the start: an enbuff is [target type, effect id, value, duration in ms] and a debuff [effect id,
// value, duration in ms], each with one more number, the 0-based stage, for a multi-stage skill
// (SkillData::IsMultiStage). A list whose length is no multiple of the entry size (server data)
// ends in an incomplete entry: it is left out, and the reader logs it once per skill record.
//
// Parameter entries (effect ids 60 to 75) carry two numbers, p (the value) and q (the duration),
// which ParamValues decodes by one rule: above 0 thousandths (v / 1000), 0 or less the whole number
// -v. Exceptions: an enbuff summon's numbers are both thousandths without the negative rule; the
// mask of skillDamAmp (its q) is the raw integer; the two masks of triggerParam are stored
// negated and are negated back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "records/BattleUnit.h"

enum class SkillEntryList { Enbuffs, Debuffs };

// One entry of a list.
struct SkillEntry {
  SkillEntryList list = SkillEntryList::Enbuffs;
  size_t offset = 0;     // position of the entry's first number in its list
  int32_t target = 0;    // enbuffs: an ENBUFF_TARGET_ type; debuffs: 0
  int32_t id = 0;        // effect id (SkillData::BuffIds)
  int32_t value = 0;     // p
  int32_t duration = 0;  // q: milliseconds for a pool buff, the second number of a parameter
  int32_t stage = -1;    // a multi-stage skill's 0-based stage; -1 for a single-stage skill
};

// The two numbers of a parameter entry as the skill takes them.
struct SkillParamValues {
  float p = 0;
  float q = 0;
  // The masks, for the ids that carry them: skillDamAmp's q (raw), triggerParam's p and q (negated
  // back). 0 for the others.
  int32_t maskP = 0;
  int32_t maskQ = 0;
};

class SkillEntries {
 public:
  // Numbers per entry.
  static constexpr size_t EntrySize(SkillEntryList list, bool multiStage) {
    return (list == SkillEntryList::Enbuffs ? 4 : 3) + (multiStage ? 1 : 0);
  }
  static size_t EntrySize(const SkillData& skill, SkillEntryList list) {
    return EntrySize(list, skill.IsMultiStage());
  }

  // The complete entries of the skill's list, in order.
  static std::vector<SkillEntry> Read(const SkillData& skill, SkillEntryList list);
  static std::vector<SkillEntry> Enbuffs(const SkillData& skill) { return Read(skill, SkillEntryList::Enbuffs); }
  static std::vector<SkillEntry> Debuffs(const SkillData& skill) { return Read(skill, SkillEntryList::Debuffs); }

  // The general rule: v / 1000 above 0, else -v (so -5 is 5.0 and 1500 is 1.5).
  static float DecodeParam(int32_t v);
  // Thousandths without the negative rule.
  static float DecodeThousandths(int32_t v) { return static_cast<float>(v) / 1000.0f; }
  // A mask stored negated.
  static int32_t DecodeNegatedMask(int32_t v) { return static_cast<int32_t>(0u - static_cast<uint32_t>(v)); }

  // The entry's p and q decoded as its list and effect id want them (rule and exceptions above).
  static SkillParamValues ParamValues(const SkillEntry& entry);
};
