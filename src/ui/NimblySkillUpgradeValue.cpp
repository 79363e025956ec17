/*
 * Turns table rows into the effect lines of a skill. ReadTable parses each row with FromStr and
 * files it under its skill, and Describe later formats those rows with formDesp for one level. The
 * caller owns the map between the two steps; reading the same table into it twice doubles its
 * lines.
 */
#include "ui/NimblySkillUpgradeValue.h"

#include <limits>

#include "core/DataUtils.h"
#include "core/Format.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

namespace {

float ReadFloat(std::string_view cell) {
  // NaN marks a failed parse because 0 and negative numbers are valid cells.
  const float v = LocalUtils::Utils::TryParse(cell, std::numeric_limits<float>::quiet_NaN());
  // NaN is unequal to itself, so this holds for real numbers alone.
  if (v == v) return v;
  plat::EngineLog::Error("upgrade description: the cell \"" + std::string(cell) + "\" is not a number; 0 is used");
  return 0;
}

int32_t ReadInt(std::string_view cell) {
  // An empty cell means no additional part, so it returns before anything is logged.
  if (cell.empty()) return 0;
  // The smallest int32 is the failure mark, which leaves 0 and ordinary negatives readable.
  constexpr int32_t kBad = std::numeric_limits<int32_t>::min();
  const int32_t v = LocalUtils::Utils::TryParse(cell, kBad);
  if (v != kBad) return v;
  plat::EngineLog::Error("upgrade description: the cell \"" + std::string(cell) +
                         "\" is not a whole number; 0 is used");
  return 0;
}

std::string_view WithoutLast(std::string_view s) {
  // remove_suffix on an empty view is undefined, hence the test.
  if (!s.empty()) s.remove_suffix(1);
  return s;
}

}  // namespace

NimblySkillUpgradeValue NimblySkillUpgradeValue::FromStr(std::string_view wuJiangSkill, std::string_view effect,
                                                         std::string_view initialValue, std::string_view initialUpgrade,
                                                         std::string_view additionalValue,
                                                         std::string_view additionalUpgrade) {
  NimblySkillUpgradeValue v;
  v.wuJiangSkill = std::string(wuJiangSkill);
  v.effect = std::string(effect);
  const bool percent = initialValue.find('%') != std::string_view::npos;
  v.initialValueType = percent ? initialValueType_BaiFen : initialValueType_Normal;
  // Cells "5%" and "0.5%" become 5 and 0.5. The sign in the initial value decides for both cells,
  // so a percent row needs it in the upgrade cell too.
  v.initialValue = ReadFloat(percent ? WithoutLast(initialValue) : initialValue);
  v.initialUpgrade = ReadFloat(percent ? WithoutLast(initialUpgrade) : initialUpgrade);
  v.additionalValue = ReadInt(additionalValue);
  v.additionalUpgrade = ReadInt(additionalUpgrade);
  return v;
}

std::string NimblySkillUpgradeValue::formDesp(int32_t level) const {
  // A percent row with initial value 5, upgrade 0.5, additional value 1 and additional upgrade 1
  // has 2 steps at level 3: x is 6, extra is 3, and the placeholder gets "6%+3".
  const int32_t steps = level - 1;
  const float x = initialValue + initialUpgrade * static_cast<float>(steps);
  const double rounded = RoundHalfEven(static_cast<double>(x), 2);
  // In 64 bits: a table's increments times a level never wrap.
  const int64_t extra = static_cast<int64_t>(additionalValue) + static_cast<int64_t>(steps) * additionalUpgrade;
  const bool percent = initialValueType == initialValueType_BaiFen;
  // A plain number stays a number, so that the effect's own number format applies to it.
  if (!percent && extra < 1) return StringFormatArgs(effect, rounded);
  std::string arg = DoubleToString(rounded) + (percent ? "%" : "");
  if (extra >= 1) arg += "+" + std::to_string(extra);
  return StringFormatArgs(effect, arg);
}

void NimblySkillUpgradeValue::ReadTable(const char* tableName, BySkill& out) {
  auto table = ResTableContainer::GetTable(tableName);
  if (!table) return;
  // The order must match FromStr's parameters, because the cells are passed on by position.
  static const std::vector<std::string> kColumns = {"wujiangskill",   "effect",          "initialValue",
                                                    "initialUpgrade", "additionalValue", "additionalUpgrade"};
  for (const std::string& rowId : table->GetCol("id").value_or(IResTable::Texts())) {
    auto row = table->GetRow(rowId, kColumns);
    if (!row || row->size() != kColumns.size()) continue;
    const auto& c = *row;
    NimblySkillUpgradeValue v = FromStr(c[0], c[1], c[2], c[3], c[4], c[5]);
    // std::move is just a cast here: the key is looked up before push_back takes the row's
    // contents.
    out[v.wuJiangSkill].push_back(std::move(v));
  }
}

std::string NimblySkillUpgradeValue::Describe(const BySkill& rows, const std::string& skill, int32_t level) {
  auto it = rows.find(skill);
  if (it == rows.end()) return std::string();
  std::string out;
  for (const NimblySkillUpgradeValue& v : it->second) out += v.formDesp(level) + "\n";
  // Each line was added with a break after it; the trim removes the last one, along with blanks at
  // either end of the whole text.
  return std::string(plat::TrimAscii(out));
}
