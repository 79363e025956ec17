#pragma once
// The campaign's pass reward table "pvepassreward": one row per pass reward, keyed by its level id
// (NimblyPassReward::levelId) in decimal.
#include <cstdint>
#include <optional>
#include <string>

class NimblyPassRewardTbl {
 public:
  static constexpr const char* tableName = "pvepassreward";
  static constexpr const char* star = "star";
  static constexpr const char* color = "color";
  static constexpr const char* desc = "desc";

  // The quality colour index of the row. An empty or absent cell, or one that is no whole number,
  // logs a line and answers the smallest 32-bit integer (ResTableFullNameWrapper::kUndefinedInt).
  static int32_t NimblygetColor(int32_t levelId);
  // The stars of the row, read as the colour is.
  static int32_t NimblygetStar(int32_t levelId);
  // The text of the row; nothing when the table, the row or the column is absent.
  static std::optional<std::string> NimblygetDesc(int32_t levelId);
};
