#pragma once
// The texts of a fight soul that the pick list and the fight-soul window share: its name and the
// value format filled by its kind.
#include <string>

#include "core/Format.h"
#include "core/SysDelegate.h"
#include "records/Generals.h"
#include "ui/FightSoulType.h"

namespace growth_detail {

// "<type>_<subType>", the part the soul's keys share.
inline std::string SoulKind(const FightSoulItem& s) { return std::to_string(s.type) + "_" + std::to_string(s.subType); }
// The localised name "fightsoul_<type>_<subType>".
inline std::string SoulName(const FightSoulItem& s) { return SysDelegate::Localised("fightsoul_" + SoulKind(s)); }
// The localised value format "fightSoulValTitle_<type>_<subType>".
inline std::string SoulValueFormat(const FightSoulItem& s) {
  return SysDelegate::Localised("fightSoulValTitle_" + SoulKind(s));
}
// The value format filled with the first value for the element kinds, the experience for
// experience souls and both values for the red kinds.
inline std::string SoulValue(const FightSoulItem& s) {
  if (s.type == FightSoulType::FightSoulType_Exp) return StringFormatArgs(SoulValueFormat(s), s.totalExp);
  if (s.type < FightSoulType::FightSoulType_Exp) return StringFormatArgs(SoulValueFormat(s), s.addVal);
  return StringFormatArgs(SoulValueFormat(s), s.addVal, s.addVal_1);
}

}  // namespace growth_detail
