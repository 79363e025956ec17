// The shared ASCII text helpers: only ASCII letters and white space are touched, so UTF-8 passes
// through unchanged.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/engine/AsciiText.h"

namespace {

TEST(AsciiText, LowersTrimsAndComparesAsciiOnly) {
  EXPECT_EQ(plat::ToLowerAscii("Content-LENGTH 42 @Zz"), "content-length 42 @zz");
  // "ÄÖ" in UTF-8 and the byte just outside each end of the range.
  EXPECT_EQ(plat::ToLowerAscii("\xC3\x84\xC3\x96@[`{"), "\xC3\x84\xC3\x96@[`{");

  struct Case {
    std::string_view in, trimmed;
  };
  for (const Case& c : {Case{" \t\r\n\v\fkey = v \f\v\n\r\t ", "key = v"}, Case{"", ""}, Case{" \t\n", ""},
                        Case{"x", "x"}, Case{"\xC2\xA0x\xC2\xA0", "\xC2\xA0x\xC2\xA0"}})
    EXPECT_EQ(plat::TrimAscii(c.in), c.trimmed) << '"' << c.in << '"';

  EXPECT_TRUE(plat::EqualsIgnoreCaseAscii("Content-Length", "content-LENGTH"));
  EXPECT_TRUE(plat::EqualsIgnoreCaseAscii("", ""));
  EXPECT_FALSE(plat::EqualsIgnoreCaseAscii("content-length", "content-lengths"));
  EXPECT_FALSE(plat::EqualsIgnoreCaseAscii("@", "`"));  // 0x40 and 0x60 are not letters
  EXPECT_FALSE(plat::EqualsIgnoreCaseAscii("\xC3\x84", "\xC3\xA4"));
}

TEST(AsciiText, TypeNamesTakeDotsForNamespaces) {
  EXPECT_EQ(plat::DottedTypeName("plat::ui::Widget"), "plat.ui.Widget");
  EXPECT_EQ(plat::DottedTypeName("Plain"), "Plain");
  EXPECT_EQ(plat::DottedTypeName("a:b::"), "a:b.");
  EXPECT_EQ(plat::DottedTypeName("Box<ns::A>"), "Box<ns.A>");
}

}  // namespace
