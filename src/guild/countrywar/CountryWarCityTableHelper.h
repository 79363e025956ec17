#pragma once
// The cache of the game-data table "CountryWarCityTable" (key column "cityId"; "locationX" and
// "locationY", the city's place in map units; "cityName"; "cityIcon", the icon's sprite name): three
// maps from the city id, filled by InitTable each time the lobby initialises and kept for the rest
// of the run (the logout keeps them: they are game data).
//
// The rows are read in table order and the first row of a repeated id is the one kept. The table
// store answers no row by key once a key repeats, so the rows are read by position, column by
// column; where a column lacks cells (an empty cell is left out of a column) the rows are read by
// key instead. An id the table lacks is logged as the bare id, once, and answers the position
// (0, 0, 0), an empty name and an empty icon.
#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "platform/engine/Math.h"

class CountryWarCityTableHelper {
 public:
  static constexpr const char* kTable = "CountryWarCityTable";

  struct State {
    std::map<int32_t, plat::Vec3> positions;
    std::map<int32_t, std::string> names;
    std::map<int32_t, std::string> icons;
    std::set<int32_t> missingLogged;  // ids already logged as missing
  };
  static State& state();

  static void InitTable();
  static plat::Vec3 CityPosition(int32_t cityId);
  static std::string CityName(int32_t cityId);
  static std::string CityIconName(int32_t cityId);
  // Empties the three maps.
  static void ClearAll();
};
