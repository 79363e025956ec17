#pragma once
// Character counts as the game counts them: in UTF-16 code units (a character outside the basic
// plane counts 2), over UTF-8 text. Each ill-formed part of the text counts as one replacement
// character (the maximal-subpart rule of UTF-8 decoders).
#include <cstdint>
#include <string_view>

int32_t Utf16Length(std::string_view utf8);
