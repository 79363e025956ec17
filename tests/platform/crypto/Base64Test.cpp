/*
 * Checks Base64 in both directions against fixed pairs, then decoding of text with line breaks and
 * refusal of malformed text.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <utility>

#include "platform/crypto/Base64.h"

namespace {

using plat::Bytes;
using plat::crypto::Base64Decode;
using plat::crypto::Base64Encode;

TEST(Base64, EncodesAndDecodesWithPadding) {
  using namespace std::string_view_literals;
  // Plain lengths from 0 to 6 cover each padding form. The sv suffix keeps the length, so the
  // final zero byte of the last case is not lost.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {""sv, ""sv},         {"f"sv, "Zg=="sv},        {"fo"sv, "Zm8="sv},         {"foo"sv, "Zm9v"sv},
      {"foob"sv, "Zm9vYg=="sv}, {"fooba"sv, "Zm9vYmE="sv}, {"foobar"sv, "Zm9vYmFy"sv}, {"\xff\xfe\x00"sv, "//4A"sv}};
  for (const auto& [plain, text] : cases) {
    EXPECT_EQ(Base64Encode(plain), text);
    auto back = Base64Decode(text);
    ASSERT_TRUE(back) << text;
    EXPECT_EQ(std::string(back->begin(), back->end()), plain);
  }
  // Spaces and line breaks are skipped wherever they stand.
  EXPECT_EQ(*Base64Decode(" Zm9v\r\nYmFy\n"), (Bytes{'f', 'o', 'o', 'b', 'a', 'r'}));
  // a byte above 127 is no Base64 character either (nor read as a negative index)
  for (const char* bad : {"Zm9", "Zm9v!A==", "Z===", "Zg==Zg==", "=Zg=", "Zm-v", "Zm9\xff", "\xc3\xa9Zm"})
    EXPECT_FALSE(Base64Decode(bad)) << bad;
}

}  // namespace
