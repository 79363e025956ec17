#pragma once
// The bond feature's constants: a general's preference for a gift, the two sexes of the scenes and
// the names of the talk table.
#include <cstdint>

// A general's preference for a gift (GiftItem.status, as text).
struct PerferConst {
  static constexpr const char* GIFT_UNKNOWN = "-1";  // not yet revealed
  static constexpr const char* GIFT_HATE = "0";
  static constexpr const char* GIFT_NORMAL = "1";
  static constexpr const char* GIFT_LIKE = "2";
  static constexpr const char* GIFT_FAVOR = "3";
  static constexpr const char* GIFT_COMMON = "4";  // a gift that every general takes alike
};

enum class NimblySex : int32_t { Man = 0, Woman = 1 };

// The talk table and its columns.
struct SwornTalkTable {
  static constexpr const char* tblName = "SwornTalk";
  static constexpr const char* contentId = "id";
  static constexpr const char* relLevelId = "levelId";
  static constexpr const char* relLevel = "level";
  static constexpr const char* wujId = "wujId";
  static constexpr const char* wujName = "name";
  static constexpr const char* type = "type";
  static constexpr const char* content = "content";
};
