#pragma once
// The wise skills' description tables: "wiseskillupgrade" (the effect lines of a skill's
// description by level) and "wiseSkillAttribute" (the description formats of the passive
// attributes). Cells are read through the table store (ResTableContainer).
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "ui/NimblySkillUpgradeValue.h"

// The effect lines of "wiseskillupgrade" by wise skill and the attribute formats of
// "wiseSkillAttribute", read once (loadTbl) and kept for the process (state()).
struct NimblyWiseskillUpgradeDesp {
  static constexpr const char* tblName = "wiseskillupgrade";
  static constexpr const char* id = "id";
  static constexpr const char* wuJiangSkill = "wujiangskill";  // the wise skill's id
  static constexpr const char* effect = "effect";
  static constexpr const char* initialValue = "initialValue";
  static constexpr const char* initialUpgrade = "initialUpgrade";
  static constexpr const char* additionalValue = "additionalValue";
  static constexpr const char* additionalUpgrade = "additionalUpgrade";
  static constexpr const char* attributeTblName = "wiseSkillAttribute";
  static constexpr const char* attributeId = "attributeId";
  static constexpr const char* attributeDesc = "attributeDesc";

  struct State {
    // Wise-skill id to its rows, in table order.
    std::map<std::string, std::vector<NimblySkillUpgradeValue>> skillUpgrades;
    // Attribute id (as text) to its description format; the first row of an id counts.
    std::map<std::string, std::string> wisiSkillAttributesDes;
    bool hasLoad = false;
  };
  static State& state();
  // Forgets what was read (tests); the next use reads the tables again.
  static void Reset() { state() = State(); }

  // Reads both tables the first time it runs; a missing table leaves its map empty.
  static void loadTbl();
  // The skill's effect lines at the level (formDesp), one per row in table order, joined by line
  // breaks with no break at the end; "" for a skill without rows.
  static std::string checkSkillDesp(const std::string& skill, int32_t level);
  // The description format of a passive attribute; "" (logged) for an id the table lacks.
  static std::string NimblyGetWiseSkillAttributeDes(const std::string& attributeIdText);
};
