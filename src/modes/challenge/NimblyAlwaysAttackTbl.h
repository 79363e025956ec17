#pragma once
// The endless attack's table "alwaysAttack": one row per chapter, keyed "AlwaysAttack_" followed
// by the chapter id, with the chapter's title and description, the icons of a reached and of a
// locked chapter (the locked one's column is spelled "disbleicon") and the chapter node's place on
// the map ("x", "y").
#include <cstdint>
#include <string>

class NimblyAlwaysAttackTbl {
 public:
  static constexpr const char* tblName = "alwaysAttack";
  static constexpr const char* id = "id";
  static constexpr const char* rowPrefix = "AlwaysAttack_";
  static constexpr const char* title = "title";
  static constexpr const char* desp = "desp";
  static constexpr const char* icon = "icon";
  static constexpr const char* disbleicon = "disbleicon";
  static constexpr const char* x = "x";
  static constexpr const char* y = "y";

  static std::string GetKey(int32_t daGuanId);
  // The cell of the chapter's row; "" when the table, the row or the column is missing.
  static std::string Cell(int32_t daGuanId, const char* column);
  // The cell as a whole number; 0 when it is missing or no number.
  static int32_t Int(int32_t daGuanId, const char* column);
};
