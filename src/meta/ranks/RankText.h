#pragma once
// Whole numbers of the rank windows' table cells and opening parameters.
#include <charconv>
#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/engine/AsciiText.h"

namespace rank_text {

// The text as a whole number (surrounding spaces allowed); nothing when it is not one.
inline std::optional<int32_t> WholeNumber(std::string_view text) {
  text = plat::TrimAscii(text);
  int32_t v = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return v;
}

}  // namespace rank_text
