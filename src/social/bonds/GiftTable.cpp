/*
 * Reads single columns of the gift table by item name. The text look-ups share one helper that
 * turns a missing cell into an empty text, so callers need no test of their own, while the colour
 * goes through the integer reader and takes over its fallback.
 */
#include "social/bonds/GiftTable.h"

#include "core/Format.h"
#include "resources/ResTableFullNameWrapper.h"

namespace {

std::string Cell(const std::string& item, const char* column) {
  return ResTableFullNameWrapper::GetItem(GiftTable::tblName, item, column).value_or(std::string());
}

}  // namespace

std::string GiftTable::GetSwornGiftDesc(const std::string& item) {
  const std::string first = Cell(item, desp);
  const std::string second = Cell(item, desp2);
  return second.empty() ? first : StringFormatArgs("{0}\n{1}", first, second);
}

std::string GiftTable::GetSwornGiftAtlas(const std::string& item) { return Cell(item, atlasName); }

std::string GiftTable::GetSwornIconName(const std::string& item) { return Cell(item, iconName); }

std::string GiftTable::GetSwornGiftName(const std::string& item) { return Cell(item, giftName); }

int32_t GiftTable::GetSwornGiftColor(const std::string& item) {
  return ResTableFullNameWrapper::GetIntItem(tblName, item, color);
}
