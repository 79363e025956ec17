#pragma once
// The bond gifts' table "giftItem", keyed by the gift's item name ("gift_..."): its column names
// and the look-ups the reward displays and the tavern make through the start-up wiring.
#include <cstdint>
#include <string>

class GiftTable {
 public:
  static constexpr const char* tblName = "giftItem";
  static constexpr const char* id = "id";
  static constexpr const char* itemId = "itemId";
  static constexpr const char* iconName = "logo";
  static constexpr const char* atlasName = "atlasName";
  static constexpr const char* giftName = "name";
  static constexpr const char* typeName = "type";
  static constexpr const char* desp = "desp";
  static constexpr const char* desp2 = "desp2";
  static constexpr const char* color = "color";
  static constexpr const char* add = "addNum";

  // "desp", followed by a line break and "desp2" when that is not empty.
  static std::string GetSwornGiftDesc(const std::string& item);
  static std::string GetSwornGiftAtlas(const std::string& item);
  static std::string GetSwornIconName(const std::string& item);
  static std::string GetSwornGiftName(const std::string& item);
  // The integer reader's value (its "not defined" value for an empty or missing cell).
  static int32_t GetSwornGiftColor(const std::string& item);
};
