#pragma once
// The game-data table "fightsoul": one row per kind, star and sub-kind of fight soul.
#include <cstdint>
#include <string>

struct NimblyFightSoulTbl {
  static constexpr const char* tbl = "fightsoul";
  static constexpr const char* id = "id";
  // The icon.
  static constexpr const char* atlasName = "atlasName";
  static constexpr const char* iconSprite = "iconSprite";
  // A small effect name (no screen reads it).
  static constexpr const char* smallfx = "smallfx";
  // The attribute values shown for an offer of that soul, and the value it gives when fed.
  static constexpr const char* addVal = "addVal";
  static constexpr const char* addVal_1 = "addVal_1";
  static constexpr const char* eatAddVal = "eatAddVal";

  // The row key "{0}_{1}_{2}" of kind, star and sub-kind.
  static std::string GetKey(int32_t type, int32_t star, int32_t subType);
};
