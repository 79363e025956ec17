/*
 * Measures bracket nesting in one pass over the characters, without recursion or a parser, so that
 * the check itself cannot exhaust the stack. It does not validate the JSON.
 */
#include "platform/engine/JsonDepth.h"

namespace plat {

std::size_t JsonNestingDepth(std::string_view text, std::size_t stopAbove) {
  std::size_t depth = 0;
  std::size_t deepest = 0;
  bool inString = false;
  bool escaped = false;
  for (char c : text) {
    if (inString) {
      // Skips the character after a backslash, so an escaped quote does not end the string.
      if (escaped) escaped = false;
      else if (c == '\\') escaped = true;
      else if (c == '"') inString = false;
      continue;
    }
    switch (c) {
      case '"': inString = true; break;
      case '[':
      case '{':
        if (++depth > deepest) {
          deepest = depth;
          // Ends the scan early, however long the text is.
          if (deepest > stopAbove) return stopAbove + 1;
        }
        break;
      case ']':
      case '}':
        // An unmatched closing bracket must not wrap the unsigned depth around.
        if (depth > 0) --depth;
        break;
      default: break;
    }
  }
  return deepest;
}

bool JsonDepthWithinLimit(std::string_view text, std::string_view what, std::string* error) {
  if (JsonNestingDepth(text, kMaxJsonDepth) <= kMaxJsonDepth) return true;
  if (error) *error = std::string(what) + ": JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
  return false;
}

}  // namespace plat
