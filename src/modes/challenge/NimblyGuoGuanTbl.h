#pragma once
// The gates' table "guoguanzhanjiang": one row per gate, keyed by the gate id in decimal, with the
// gate's name ("title") and the icons of the current gate ("enableicon") and of any other gate
// ("disableicon").
#include <cstdint>
#include <string>

class NimblyGuoGuanTbl {
 public:
  static constexpr const char* tblName = "guoguanzhanjiang";
  static constexpr const char* id = "id";
  static constexpr const char* enableicon = "enableicon";
  static constexpr const char* disableicon = "disableicon";
  static constexpr const char* title = "title";

  // The cell of the gate's row; "" when the table, the row or the column is missing.
  static std::string Cell(int32_t gateId, const char* column);
};
