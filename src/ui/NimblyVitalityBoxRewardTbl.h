#pragma once
// The box icons of table "boxreward": one row per box position ("0", "1", ...), one column per
// state.
#include <cstdint>
#include <string>

class NimblyVitalityBoxRewardTbl {
 public:
  static constexpr const char* kTable = "boxreward";

  // The icon's sprite name of the box at that index: column "cannotreceive" for status 2,
  // "canreceive" for status 1, "received" for any other status; empty when the table, the row or
  // the cell is missing.
  static std::string getCanNotReceiveIcon(int32_t index, int32_t status);
};
