#pragma once
// The toolkit's deterministic text metric and its inline colour markup.
//
// Metric: a glyph advances by half the font size, a wide glyph (CJK ideographs, kana, Hangul,
// full-width forms, emoji) by the whole font size, control and zero-width characters by nothing;
// spacing X is added between neighbouring glyphs. A line is one font size high, with spacing Y
// between lines. Lines wrap at spaces, around wide glyphs, or inside a word longer than the width.
//
// Markup: "[rrggbb]" (six hexadecimal digits) starts a colour and "[-]" ends the latest one; both
// take no room. Any other bracketed text is plain text.
#include <string>
#include <string_view>
#include <vector>

#include "platform/engine/Math.h"

namespace plat::ui {

class TextMetrics {
 public:
  struct Layout {
    std::vector<std::u32string> lines;
    Vec2 size{};          // printed width and height
    int fontSize = 0;     // the size actually used (smaller than asked when shrunk)
    bool clipped = false; // lines were left out to fit the height
  };

  static std::u32string Decode(std::string_view utf8);  // invalid bytes become U+FFFD
  static std::string Encode(std::u32string_view text);
  // UTF-16 code units, the unit character limits count in.
  static int Utf16Length(std::string_view utf8);

  static bool IsWide(char32_t c);
  static float Advance(char32_t c, int fontSize);
  static float LineWidth(std::u32string_view line, int fontSize, int spacingX);

  // The text without colour markup.
  static std::string StripMarkup(std::string_view text);
  // A colour tag "[rrggbb]" at text[pos]; its colour when out is given.
  static bool IsColorTag(std::string_view text, size_t pos, Color* out = nullptr);

  // Lays plain text out: maxWidth 0 or less never wraps; maxHeight 0 or less never clips.
  static Layout Measure(std::string_view plainUtf8, int fontSize, int spacingX, int spacingY, float maxWidth,
                        float maxHeight);
  // The largest size from fontSize down to 1 at which the text fits the box (wrapped at its width).
  static Layout Shrink(std::string_view plainUtf8, int fontSize, int spacingX, int spacingY, float maxWidth,
                       float maxHeight);
};

}  // namespace plat::ui
