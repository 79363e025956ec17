#pragma once
// One row of an upgrade-description table ("wiseskillupgrade", "skillupgrade"): an effect line of a
// skill whose number grows with the skill's level. The row's effect is a format text with one
// placeholder, filled by formDesp with the value at a level.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

struct NimblySkillUpgradeValue {
  static constexpr int32_t initialValueType_Normal = 0;
  static constexpr int32_t initialValueType_BaiFen = 1;  // a percent value

  std::string wuJiangSkill;  // the skill the row belongs to
  std::string effect;        // a format text with one placeholder
  int32_t initialValueType = initialValueType_Normal;
  float initialValue = 0;
  float initialUpgrade = 0;
  int32_t additionalValue = 0;
  int32_t additionalUpgrade = 0;

  // From the row's six cells. A percent row is one whose initial value holds "%": the last
  // character of its initial value and of its initial upgrade is cut before they are read as
  // numbers. The two additional cells are read as whole numbers when not empty and stay 0
  // otherwise. A cell that is no number reads as 0 and is logged.
  static NimblySkillUpgradeValue FromStr(std::string_view wuJiangSkill, std::string_view effect,
                                         std::string_view initialValue, std::string_view initialUpgrade,
                                         std::string_view additionalValue, std::string_view additionalUpgrade);

  // The effect at the level: x = initialValue + initialUpgrade x (level - 1) in single precision,
  // rounded to 2 decimals (a midpoint to the even neighbour); extra = additionalValue +
  // (level - 1) x additionalUpgrade. The placeholder gets x itself (a number), or the text of x
  // with "%" for a percent row and "+" and extra when extra is at least 1 ("6%", "6%+4", "12+3").
  std::string formDesp(int32_t level) const;

  // The rows of an upgrade-description table by skill, each skill's in table order.
  using BySkill = std::map<std::string, std::vector<NimblySkillUpgradeValue>>;
  // Adds the rows of the named table (both tables share their columns: "id", "wujiangskill",
  // "effect", "initialValue", "initialUpgrade", "additionalValue", "additionalUpgrade") to `out`;
  // a missing table adds nothing and a row without all six cells is passed over.
  static void ReadTable(const char* tableName, BySkill& out);
  // The skill's effect lines at the level (formDesp), one per row in table order, joined by line
  // breaks with none at the end; "" for a skill without rows.
  static std::string Describe(const BySkill& rows, const std::string& skill, int32_t level);
};
