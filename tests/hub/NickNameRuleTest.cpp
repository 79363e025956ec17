// The player-name rule and the random names, as pure functions.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hub/NimblyNameRule.h"

namespace {

using NimblyNameRule::Refusal;

// Counts whole copies of s, not bytes, so Repeat(han, 6) is 18 bytes but six characters; a count
// of zero or less gives an empty string.
std::string Repeat(const std::string& s, int n) {
  std::string out;
  for (int i = 0; i < n; ++i) out += s;
  return out;
}

// Refusal answers with a message key, or with nullopt when the name passes. Rows that break two
// rules at once pin the order: "a bad" has a blank and a filtered word, and the blank is what gets
// reported.
TEST(NickNameRule, RefusesByWeightThenBlankThenWordFilterInThatOrder) {
  const std::string han = "\xE5\xAD\x90";       // U+5B50, one unit above 255
  const std::string latin1 = "\xC3\xA9";        // U+00E9, at most 255
  const std::string outside = "\xF0\x9F\x98\x80";  // U+1F600, two UTF-16 units
  // True means the name is acceptable, so finding "bad" anywhere in it, as in "abad", makes the
  // filter refuse.
  auto filter = [](const std::string& s) { return s.find("bad") == std::string::npos; };
  struct Case {
    std::string name;
    std::optional<std::string> refusal;
    const char* why;
  };
  const Case cases[] = {
      {Repeat(han, 6), std::nullopt, "six characters above 255 weigh 12"},
      {Repeat(han, 7), "warning_nickNameTooLong", "seven weigh 14"},
      {Repeat("a", 12), std::nullopt, "twelve ASCII"},
      {Repeat("a", 13), "warning_nickNameTooLong", "thirteen ASCII"},
      {Repeat(latin1, 12), std::nullopt, "twelve characters up to 255"},
      {Repeat(latin1, 13), "warning_nickNameTooLong", "thirteen up to 255"},
      {Repeat(outside, 3), std::nullopt, "three outside the basic plane weigh 12"},
      {Repeat(outside, 3) + "a", "warning_nickNameTooLong", "each weighs its two units"},
      {"a\tb", "warning_name_no_blank", "a tab"},
      {" ab", "warning_name_no_blank", "a leading blank"},
      {"ab ", "warning_name_no_blank", "a trailing blank"},
      {Repeat("a", 12) + " ", "warning_nickNameTooLong", "the weight is tested first"},
      {"a bad", "warning_name_no_blank", "the blank before the word filter"},
      {"abad", "warning_name_invalid", "a filtered word"},
      {Repeat("x", 10000), "warning_nickNameTooLong", "10,000 characters"},
      {"\xFF\xFE", std::nullopt, "two bad bytes read as two U+FFFD, weight 4"},
      {Repeat("\xFF", 7), "warning_nickNameTooLong", "seven bad bytes weigh 14"},
      {"", std::nullopt, "empty passes the rule (the server refuses it)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    EXPECT_EQ(Refusal(c.name, filter), c.refusal);
  }
  // The table only shows on which side of the limit of 12 a name falls; these two lines pin the
  // weight itself.
  EXPECT_EQ(NimblyNameRule::Weight(Repeat(han, 6)), 12);
  EXPECT_EQ(NimblyNameRule::Weight(outside), 4);
}

TEST(NickNameRule, IllFormedBytesAreSentAsReplacementCharacters) {
  // The literal is split before the b because a hex escape takes every hex digit after it, and b
  // is one.
  EXPECT_EQ(NimblyNameRule::ValidUtf8("a\xFF" "b"), "a\xEF\xBF\xBD" "b");
  EXPECT_EQ(NimblyNameRule::ValidUtf8("\xE5\xAD"), "\xEF\xBF\xBD");  // a cut sequence is one part
  // These bytes would encode U+D800. A0 may not follow ED, so no two of them form a valid start
  // and each byte is replaced by itself.
  EXPECT_EQ(NimblyNameRule::ValidUtf8("\xED\xA0\x80"), "\xEF\xBF\xBD\xEF\xBF\xBD\xEF\xBF\xBD");  // no surrogates
  const std::string fine = "\xE8\xB5\xB5\xE5\xAD\x90\xE9\xBE\x99";
  EXPECT_EQ(NimblyNameRule::ValidUtf8(fine), fine);
}

TEST(NickNameRule, RandomNamesJoinOneLineOfEachListOrTakeTheFirstAlone) {
  // CRLF endings, the empty line and the final newline must leave no entry behind, or a random
  // name could come out blank.
  const auto first = NimblyNameRule::SplitLines("Zhao\r\nQian\n\nSun\n");
  EXPECT_EQ(first, (std::vector<std::string>{"Zhao", "Qian", "Sun"}));
  std::vector<int32_t> asked;
  int32_t next = 0;
  // The counter runs on across calls, so the answers can be traced: 0 % 3 picks Zhao, 1 % 2 picks
  // Fei, and the later call with the first list alone gets 2 % 3, Sun.
  auto random = [&](int32_t count) {
    asked.push_back(count);
    return next++ % count;
  };
  const std::vector<std::string> second{"Yun", "Fei"};
  EXPECT_EQ(NimblyNameRule::RandomName(first, second, random), "ZhaoFei");
  EXPECT_EQ(asked, (std::vector<int32_t>{3, 2}));
  // without a second list: a line of the first alone
  EXPECT_EQ(NimblyNameRule::RandomName(first, {}, random), "Sun");
  // An empty first list gives an empty name even though the second has lines; asking this source
  // with a count of 0 would divide by zero.
  EXPECT_EQ(NimblyNameRule::RandomName({}, second, random), "");
  // a source answering out of range takes the first line
  EXPECT_EQ(NimblyNameRule::RandomName(first, second, [](int32_t) { return 99; }), "ZhaoYun");
}

}  // namespace
