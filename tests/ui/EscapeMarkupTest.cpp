// Foreign text inside our own colour markup: whatever it holds, the label's colours stay ours and
// the text prints as it was typed, taking the room it would take unescaped.
#include <gtest/gtest.h>

#include <string>

#include "platform/widgets/detail/TextMetrics.h"
#include "ui/EscapeMarkup.h"

namespace {

using plat::ui::TextMetrics;

std::string WithoutZeroWidthSpaces(std::string s) {
  for (size_t at; (at = s.find("\xE2\x80\x8B")) != std::string::npos;) s.erase(at, 3);
  return s;
}

TEST(EscapeMarkup, ForeignTagsPrintAsTypedInsideOurOwnColour) {
  const char* names[] = {
      "",           "plain name", "[ff0000]red[-]", "[-]",        "[[00ff00]]",
      "a[b]c",      "[",          "]",              "[FFFFFF][-][-]", "\xE5\x90\x95\xE5\xB8\x83[ff0000]",
  };
  for (const char* name : names) {
    SCOPED_TRACE(name);
    const std::string escaped = EscapeMarkup(name);
    // No tag forms inside the escaped text: stripping markup takes nothing away.
    EXPECT_EQ(TextMetrics::StripMarkup(escaped), escaped);
    EXPECT_EQ(WithoutZeroWidthSpaces(escaped), name);
    // Inside our colour, only our own tags are taken away, and the text is as wide as typed.
    const std::string label = "[e52c2c]" + escaped + "[-]";
    EXPECT_EQ(WithoutZeroWidthSpaces(TextMetrics::StripMarkup(label)), name);
    const auto shown = TextMetrics::Measure(TextMetrics::StripMarkup(label), 20, 0, 0, 0, 0);
    const auto typed = TextMetrics::Measure(name, 20, 0, 0, 0, 0);
    EXPECT_FLOAT_EQ(shown.size.x, typed.size.x);
  }
}

}  // namespace
