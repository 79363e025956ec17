// The city table's cache: the sample table's twelve cities with the first row of the repeated id
// kept, an id the table lacks (logged once, the zero position, empty texts), a table whose column
// lacks a cell (read by key), and ClearAll.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "CountryWarModelFixture.h"
#include "platform/io/TempDir.h"

namespace {

using T = CountryWarCityTableHelper;

class CountryWarCityTable : public CountryWarModelTest {};

TEST_F(CountryWarCityTable, SampleTableKeepsTheFirstRowOfARepeatedId) {
  T::InitTable();
  EXPECT_EQ(T::state().positions.size(), 12u);
  struct Case {
    int32_t id;
    plat::Vec3 position;
    std::string name, icon;
  };
  const Case cases[] = {
      {1, {-420, 180, 0}, "Luoyang", "ui_guozhan_city1"},
      {7, {-240, -20, 0}, "Xiangyang", "ui_guozhan_city3"},
      {12, {-360, -140, 0}, "Chaisang", "ui_guozhan_city2"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(T::CityPosition(c.id), c.position);
    EXPECT_EQ(T::CityName(c.id), c.name);
    EXPECT_EQ(T::CityIconName(c.id), c.icon);
  }
  EXPECT_FALSE(log().Contains("Error:")) << "the sample table reads cleanly";
}

TEST_F(CountryWarCityTable, AnIdTheTableLacksIsLoggedOnceAndReadsAsNothing) {
  T::InitTable();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(T::CityPosition(404), (plat::Vec3{0, 0, 0}));
    EXPECT_EQ(T::CityName(404), "");
    EXPECT_EQ(T::CityIconName(404), "");
  }
  EXPECT_EQ(log().Count("Error:404"), 1u) << "the bare id, once";
  T::ClearAll();
  EXPECT_EQ(T::CityName(1), "") << "ClearAll empties the maps";
  EXPECT_EQ(T::CityPosition(1), (plat::Vec3{0, 0, 0}));
}

// A column that lost a cell cannot be laid beside the others: the rows are read by key, the city
// without an icon keeps its place and name, and a location that is no number reads 0 (logged).
TEST_F(CountryWarCityTable, AColumnWithoutACellIsReadByKey) {
  TempDir dir;
  ASSERT_FALSE(dir.path().empty());
  std::ofstream(std::filesystem::path(dir.path()) / "CountryWarCityTable.json")
      << R"({"columns": ["cityId", "locationX", "locationY", "cityName", "cityIcon"], "rows": [
           ["1", "10", "20", "First", "icon1"], ["2", "30.5", "x", "Second", ""], ["3", "50", "60", "Third", "icon3"]]})";
  UseTables(dir.path());
  T::InitTable();
  EXPECT_EQ(T::CityPosition(2), (plat::Vec3{30.5f, 0, 0}));
  EXPECT_EQ(T::CityName(2), "Second");
  EXPECT_EQ(T::CityIconName(2), "");
  EXPECT_EQ(T::CityIconName(3), "icon3");
  EXPECT_TRUE(log().Contains("\"x\" of city 2 is no number"));
}

}  // namespace
