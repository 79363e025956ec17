#pragma once
// The nesting limit of JSON read from outside the program (bundle assets, files in the data folder,
// server and chat frames). The JSON library parses without recursion, but converting, copying and
// writing a parsed tree recurse once per level, so a text nested deeply enough overflows the stack.
// Every reader of outside JSON checks the text against this limit before it parses it.
#include <cstddef>
#include <string>
#include <string_view>

namespace plat {

// Deepest nesting of arrays and objects accepted in outside JSON.
inline constexpr std::size_t kMaxJsonDepth = 256;

// The deepest nesting of arrays and objects in a JSON text (0 for a scalar), counting brackets
// outside strings; stops counting once `stopAbove` is passed and returns stopAbove + 1.
std::size_t JsonNestingDepth(std::string_view text, std::size_t stopAbove = kMaxJsonDepth);

// True when the text nests no deeper than kMaxJsonDepth; otherwise false with `error` (when given)
// set to "<what>: JSON nested deeper than 256 levels".
bool JsonDepthWithinLimit(std::string_view text, std::string_view what, std::string* error = nullptr);

}  // namespace plat
