#pragma once
// The conquest campaign's tables: "ConquerPve" (one row per city, keyed by the city id in decimal),
// "ConquerPve_State" (one row per state: its name, picture, place and size on the map, and the
// governor centre's row sprites) and "ConquerPve_wuJiang" (one row per governor title: its name,
// description and head frame) and "ConquerPve_Team" (one row per bonus field: its
// formats). A cell that the table, its row or its column lacks reads as empty.
#include <cstdint>
#include <optional>
#include <string>

struct NimblyConquerTbl {
  static constexpr const char* City = "ConquerPve";
  static constexpr const char* City_CityName = "CityName";
  static constexpr const char* City_Icon = "Icon";
  static constexpr const char* City_disableIcon = "disableIcon";

  static constexpr const char* State = "ConquerPve_State";
  static constexpr const char* State_stateName = "stateName";
  static constexpr const char* State_texture = "texture";
  static constexpr const char* State_pos_x = "pos_x";
  static constexpr const char* State_pos_y = "pos_y";
  static constexpr const char* State_size = "size";
  static constexpr const char* State_altals = "altals";
  static constexpr const char* State_enableSprite = "enableSprite";
  static constexpr const char* State_disablesprite = "disablesprite";

  static constexpr const char* Title = "ConquerPve_wuJiang";
  static constexpr const char* Title_titleName = "titleName";
  static constexpr const char* Title_des = "des";
  static constexpr const char* Title_Atlas = "Atlas";
  static constexpr const char* Title_headFrame = "headFrame";

  static constexpr const char* Team = "ConquerPve_Team";  // keyed by the bonus field's name
  static constexpr const char* Team_des = "des";
  static constexpr const char* Team_des1 = "des1";

  // The cell of the row keyed by the id; empty when absent.
  static std::string Cell(const char* table, int32_t id, const char* column);
  static std::string Cell(const char* table, const std::string& key, const char* column);
  static std::string CityName(int32_t cityId) { return Cell(City, cityId, City_CityName); }
  static std::string StateName(int32_t stateId) { return Cell(State, stateId, State_stateName); }

  // Where the map camera looks at a state, and its size there, as the table gives them.
  struct MapPlace {
    float x = 0;
    float y = 0;
    float size = 0;
  };
  // Nothing when the state has no row or a cell is not a finite decimal number.
  static std::optional<MapPlace> StatePlace(int32_t stateId);
};
