/*
 * Copies the text bytewise, since UTF-8 never has '[' inside a longer character.
 */
#include "ui/EscapeMarkup.h"

std::string EscapeMarkup(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    out.push_back(c);
    if (c == '[') out += "\xE2\x80\x8B";  // U+200B
  }
  return out;
}
