#pragma once
// The box pictures of table "boxreward": one row per box position, keyed by the position as a
// decimal number ("0", "1", ...), one column per state holding the sprite name of the box.
#include <cstdint>
#include <string>

class NimblyBoxRewardTbl {
 public:
  static constexpr const char* kTable = "boxreward";
  static constexpr const char* kCannotReceive = "cannotreceive";
  static constexpr const char* kCanReceive = "canreceive";
  static constexpr const char* kReceived = "received";

  // The sprite of the threshold box at that position: "cannotreceive" for status 0 (not yet
  // reached), "canreceive" for status 1, "received" for any other status.
  static std::string NimblygetCanNotReceiveIcon(int32_t index, int32_t status);
  // The cell of the row of that position in one column; empty when the table, the row or the cell
  // is missing.
  static std::string Icon(int32_t index, const char* column);
};
