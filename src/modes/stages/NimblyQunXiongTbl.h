#pragma once
// The QunXiong mode's table "qunxiong": one row per chapter ("qunxiong_<chapter>") and one per
// stage ("qunxiong_<chapter>_<stage>"), with the pictures and texts of the mode's windows. The
// stage rows' "star" and "breakLevel" grade the enemy generals of the battle's statistics (read by
// the in-battle window); "country" and "disablecountry" are carried but shown nowhere.
#include <cstdint>
#include <string>

#include "records/Campaign.h"

class NimblyQunXiongTbl {
 public:
  static constexpr const char* tblName = NimblyQunXiongKeys::kTable;
  static constexpr const char* id = "id";
  static constexpr const char* title = "title";
  static constexpr const char* titlelock = "titlelock";
  static constexpr const char* daguandesp1 = "daguandesp1";
  static constexpr const char* daguandesp2 = "daguandesp2";
  static constexpr const char* desp = "desp";
  static constexpr const char* country = "country";
  static constexpr const char* disablecountry = "disablecountry";
  static constexpr const char* icon = "icon";
  static constexpr const char* disableicon = "disableicon";

  // The row keys (NimblyQunXiongKeys, which the in-battle window reads too).
  static std::string GetDaGuanKey(int32_t daguanId);
  static std::string GetXiaoGuanKey(int32_t daguanId, int32_t xiaoguanId);
  // The cell of a row, "" when the table, the row or the column is missing.
  static std::string Cell(const std::string& key, const char* column);
};
