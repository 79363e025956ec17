#pragma once
// The HengSao mode's table "hengsao": one row per chapter ("hengsao_<chapter>") and one per stage
// ("hengsao_<chapter>_<stage>"), with the pictures and texts of the mode's windows.
#include <cstdint>
#include <string>

class NimblyHengSaoTbl {
 public:
  static constexpr const char* tblName = "hengsao";
  static constexpr const char* id = "id";
  static constexpr const char* title = "title";
  static constexpr const char* titlelock = "titlelock";
  static constexpr const char* desp = "desp";
  static constexpr const char* icon = "icon";
  static constexpr const char* disableicon = "disableicon";

  static std::string GetDaGuanKey(int32_t daguanId);
  static std::string GetXiaoGuanKey(int32_t daguanId, int32_t xiaoguanId);
  // The cell of a row, "" when the table, the row or the column is missing.
  static std::string Cell(const std::string& key, const char* column);
};
