#pragma once
// Text that other players typed or the server sent (nicknames, legion and guard names, rank rows,
// notices) goes into labels that also carry our own colour markup. The toolkit reads "[rrggbb]" and
// "[-]" anywhere in a label's text, so such a name could recolour or close the label's own colours.
// EscapeMarkup puts a zero-width space (U+200B, which takes no room when printed) after each "[" of
// the text: no tag can form, and the glyphs shown stay the same.
#include <string>
#include <string_view>

std::string EscapeMarkup(std::string_view text);
