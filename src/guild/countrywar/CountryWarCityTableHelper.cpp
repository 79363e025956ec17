/*
 * Parses the game-data table once into one shared State, so the lookups read maps by numeric id
 * and leave the table alone. InitTable rebuilds that State from scratch; until it has run, or
 * after ClearAll, each lookup gives its fallback.
 */
#include "guild/countrywar/CountryWarCityTableHelper.h"

#include <charconv>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string_view>
#include <system_error>
#include <vector>

#include "core/Debuger.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

namespace {

// InitTable reads the cells by this order, row[0] and row[1] as the location, row[2] as the name
// and row[3] as the icon, so a reordering here has to be matched there.
const std::vector<std::string> kColumns = {"locationX", "locationY", "cityName", "cityIcon"};

// The whole text has to be the number: "12" gives 12, while "12a", an empty text, a leading space
// or a value past int32 gives nullopt.
std::optional<int32_t> ParseId(std::string_view text) {
  int32_t v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (ec != std::errc() || p != end) return std::nullopt;
  return v;
}

// A location cell as a float; an unreadable one reads 0 (logged).
float ParseLocation(const std::string& text, const std::string& id) {
  char* end = nullptr;
  const float v = std::strtof(text.c_str(), &end);
  // An empty text needs its own test, as there strtof stops at the very end and would pass for a
  // full read. "12.5x" stops at the x and so reads 0, not 12.5.
  if (text.empty() || end != text.c_str() + text.size()) {
    Debuger::Log(std::string(CountryWarCityTableHelper::kTable) + ": the location \"" + text + "\" of city " + id +
                     " is no number",
                 LogLevel::Error);
    return 0;
  }
  return v;
}

}  // namespace

CountryWarCityTableHelper::State& CountryWarCityTableHelper::state() {
  static State s;
  return s;
}

void CountryWarCityTableHelper::InitTable() {
  State& s = state();
  // The reset comes before the early returns, so a table that cannot be had leaves empty maps, not
  // the previous ones. It also lets missing ids be logged again.
  s = State();
  std::shared_ptr<IResTable> table = ResTableContainer::GetTable(kTable);
  if (!table) return;
  const std::optional<IResTable::Texts> ids = table->GetCol("cityId");
  if (!ids) return;
  // The columns side by side in table order, when none has lost a cell.
  std::vector<std::optional<IResTable::Texts>> columns;
  bool positional = true;
  for (const std::string& c : kColumns) {
    columns.push_back(table->GetCol(c));
    // One short column turns position reading off for all of them: with 40 ids and 39 names, a
    // cell after the gap would belong to the next city.
    positional = positional && columns.back() && columns.back()->size() == ids->size();
  }
  for (size_t i = 0; i < ids->size(); ++i) {
    const std::string& idText = (*ids)[i];
    const std::optional<int32_t> id = ParseId(idText);
    if (!id) {
      Debuger::Log(std::string(kTable) + ": the city id \"" + idText + "\" is no number", LogLevel::Error);
      continue;
    }
    IResTable::Texts row;
    if (positional) {
      for (const auto& c : columns) row.push_back((*c)[i]);
    } else if (std::optional<IResTable::Texts> byKey = table->GetRow(idText, kColumns)) {
      row = std::move(*byKey);
    } else {
      Debuger::Log(std::string(kTable) + ": the row of city " + idText + " cannot be read", LogLevel::Error);
      continue;
    }
    // emplace keeps what an earlier row of the id put there.
    s.positions.emplace(*id, plat::Vec3{ParseLocation(row[0], idText), ParseLocation(row[1], idText), 0});
    s.names.emplace(*id, row[2]);
    s.icons.emplace(*id, row[3]);
  }
}

plat::Vec3 CountryWarCityTableHelper::CityPosition(int32_t cityId) {
  State& s = state();
  auto it = s.positions.find(cityId);
  if (it != s.positions.end()) return it->second;
  // insert reports true just for an id not yet in the set, which keeps repeated lookups of the
  // same city from filling the log.
  if (s.missingLogged.insert(cityId).second) Debuger::Log(std::to_string(cityId), LogLevel::Error);
  return plat::Vec3{0, 0, 0};
}

std::string CountryWarCityTableHelper::CityName(int32_t cityId) {
  const State& s = state();
  auto it = s.names.find(cityId);
  return it != s.names.end() ? it->second : std::string();
}

std::string CountryWarCityTableHelper::CityIconName(int32_t cityId) {
  const State& s = state();
  auto it = s.icons.find(cityId);
  return it != s.icons.end() ? it->second : std::string();
}

void CountryWarCityTableHelper::ClearAll() { state() = State(); }
