#pragma once
// The check on a command name that does not come from the catalogue's own literals (a caller, a
// script or the host supplies it): such a name is sent only when it is 1 to 64 characters of ASCII
// letters, digits, '_' and blank. Anything else (CR, LF, other control or non-ASCII bytes,
// punctuation) fails the operation and nothing is sent.
#include <cstddef>
#include <string_view>

namespace api {

inline constexpr std::size_t kMaxCommandNameLength = 64;

constexpr bool IsSendableCommandName(std::string_view name) {
  if (name.empty() || name.size() > kMaxCommandNameLength) return false;
  for (char c : name) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == ' ';
    if (!ok) return false;
  }
  return true;
}

}  // namespace api
