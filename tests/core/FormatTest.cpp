/*
 * Checks composite text formatting and the two rounding helpers against tables of exact results.
 * StringFormat takes its arguments as a list, StringFormatArgs takes them directly, and
 * FormatValue applies one specifier to one value. A format that cannot be applied comes back
 * unchanged and adds one log line, which a LogCapture counts. The fixed-point specifiers round
 * halves away from zero, so a figure that needs halves to even goes through RoundHalfEven before
 * it is formatted.
 */
#include <gtest/gtest.h>

#include "core/Format.h"
#include "platform/engine/Log.h"

using plat::Value;

namespace {

TEST(FormatTest, CompositeItems) {
  struct Case {
    const char* fmt;
    std::vector<Value> args;
    const char* out;
  };
  // The double 2.675 is stored as slightly less than 2.675, so rounding it directly would give
  // 2.67; cutting to 15 significant digits first restores the tie and gives 2.68. An empty Value
  // prints as nothing, and a positive width pads on the left, a negative one on the right.
  Case cases[] = {
      {"{0}_{1}", {Value("alice"), Value("key")}, "alice_key"},
      {"{0}.{1}.{2}", {Value(1), Value(0), Value(12)}, "1.0.12"},
      {"{0:F2}", {Value(1.5)}, "1.50"},
      {"{0:F2}", {Value(2.675)}, "2.68"},  // 15 significant digits first, then half away from zero
      {"{0:F2}", {Value(-0.125)}, "-0.13"},
      {"{0:F2}", {Value(-0.001)}, "0.00"},
      {"{0:F1}%", {Value(12.34f)}, "12.3%"},
      {"{0:F}", {Value(3)}, "3.00"},
      {"{0:F0}", {Value(2.5)}, "3"},
      {"{0:N0}", {Value(1234567)}, "1,234,567"},
      {"{0:N2}", {Value(-1234.5)}, "-1,234.50"},
      {"{0:D2}", {Value(7)}, "07"},
      {"{0:D3}", {Value(-7)}, "-007"},
      {"{0:X}", {Value(255)}, "FF"},
      {"{0:x4}", {Value(255)}, "00ff"},
      {"{0:#.#}", {Value(12.34f)}, "12.3"},
      {"{0:#.#}", {Value(12.0f)}, "12"},
      {"{0:0.00}", {Value(0.5)}, "0.50"},
      {"{0:00}", {Value(5)}, "05"},
      {"{0,5}|{1,-3}|", {Value(42), Value("a")}, "   42|a  |"},
      {"{{0}} {0}", {Value(1)}, "{0} 1"},
      {"{0} {1}", {Value(true), Value()}, "True "},
      {"{0}", {Value(0.1f)}, "0.1"},
      {"{0}", {Value(1.0 / 3.0)}, "0.333333333333333"},
      {"{0}", {Value(1e20)}, "1E+20"},
      {"{0}", {Value(int64_t{-9000000000})}, "-9000000000"},
  };
  for (auto& c : cases) { EXPECT_EQ(StringFormat(c.fmt, c.args), c.out) << c.fmt; }
}

TEST(FormatTest, MegabyteFigures) {
  // A download total in bytes shown as megabytes with two decimals.
  double bytes = 5'500'000;
  // 5500000 / 1048576 is about 5.245, which two decimals show as 5.25.
  EXPECT_EQ(StringFormatArgs("{0:F2}", bytes / 1024 / 1024), "5.25");
  EXPECT_EQ(FormatValue(Value(static_cast<float>(123456789 / 1024.0 / 1024.0)), "F2"), "117.74");
}

TEST(FormatTest, BadFormatsShowTheFormatAndLog) {
  plat::LogCapture log;
  // With the single argument 1.5, {1} is out of range and D2 fails because it needs an integer;
  // the other rows are broken in their syntax.
  const char* bad[] = {"{0", "{1}", "}", "{x}", "{0,}", "{0:D2}"};
  std::vector<Value> args = {Value(1.5)};
  for (const char* f : bad) {
    // Cleared for each format so that the count of one line belongs to that format alone.
    log.Clear();
    EXPECT_EQ(StringFormat(f, args), f);
    EXPECT_EQ(log.lines().size(), 1u) << f;
  }
}

TEST(FormatTest, Rounding) {
  EXPECT_EQ(RoundHalfEven(2.5), 2);
  EXPECT_EQ(RoundHalfEven(3.5), 4);
  EXPECT_EQ(RoundHalfEven(-2.5), -2);
  EXPECT_EQ(RoundHalfAway(2.5), 3);
  EXPECT_EQ(RoundHalfAway(-2.5), -3);
  // 1.25 is exact in binary and so a true tie: the even neighbour 1.2 wins over 1.3.
  EXPECT_DOUBLE_EQ(RoundHalfEven(1.25, 1), 1.2);
}

// The formats the game's texts use, with the figures they are used for.
TEST(FormatTest, TextsOfTheGame) {
  // The float 0.35f is really about 0.34999999. Treated as a double it would round to 0.3; cut to
  // float precision first it is 0.35 and gives 0.4.
  struct Case {
    const char* what;
    const char* fmt;
    std::vector<Value> args;
    const char* out;
  } cases[] = {
      {"country bonus label", "{0:F1}%", {Value(12.25)}, "12.3%"},
      {"country bonus label, negative", "{0:F1}%", {Value(-2.25)}, "-2.3%"},
      {"a negative that rounds to zero shows no sign", "{0:F1}%", {Value(-0.04)}, "0.0%"},
      {"a float bonus keeps float precision", "{0:F1}%", {Value(0.35f)}, "0.4%"},
      {"boss life text", "{0:F}", {Value(200.0 / 3.0)}, "66.67"},
      {"boss life text, a quarter", "{0:F}", {Value(12.5)}, "12.50"},
      {"download label", "{0}M/{1}M", {Value("1.50"), Value("5.00")}, "1.50M/5.00M"},
      {"background download size in whole megabytes", "{0}", {Value(int64_t{734003200} / 1048576)}, "700"},
      {"scoped preference key", "{0}_{1}_{2}", {Value("42"), Value("7"), Value("k")}, "42_7_k"},
      {"log line", "{0}:{1}", {Value("Info"), Value("loaded")}, "Info:loaded"},
      {"grouped count", "{0:N0}", {Value(-1234567)}, "-1,234,567"},
  };
  for (const auto& c : cases) { EXPECT_EQ(StringFormat(c.fmt, c.args), c.out) << c.what; }

  // download figures: bytes divided by 1024 twice, two decimals
  struct Mb {
    int64_t bytes;
    const char* out;
  } sizes[] = {{1572864, "1.50"}, {5242880, "5.00"}, {123456789, "117.74"}, {0, "0.00"}, {5500000, "5.25"}, {1048575, "1.00"}};
  // Both the float and the double route must give the same text. As a float 123456789 becomes
  // 123456792, which two decimals do not show, and 1048575, one byte short of a megabyte, rounds
  // up to 1.00.
  for (const auto& m : sizes) {
    EXPECT_EQ(FormatValue(Value(static_cast<float>(m.bytes) / 1024.0f / 1024.0f), "F2"), m.out) << m.bytes;
    EXPECT_EQ(FormatValue(Value(static_cast<double>(m.bytes) / 1024 / 1024), "F2"), m.out) << m.bytes;
  }

  // values rounded to one decimal, halves to even, then written in their shortest form with "%"
  struct Bonus {
    double v;
    const char* out;
  } bonuses[] = {{0.125, "12.5%"}, {3.0, "300%"}, {0.0625, "6.2%"}, {0.1875, "18.8%"}, {-0.0625, "-6.2%"}};
  // 0.0625 * 100 = 6.25 goes to the even 6.2, while 0.1875 * 100 = 18.75 goes to 18.8. Using F1 on
  // the unrounded value would give 6.3 for the first.
  for (const auto& b : bonuses) EXPECT_EQ(StringFormatArgs("{0}%", RoundHalfEven(b.v * 100, 1)), b.out) << b.v;
  EXPECT_EQ(StringFormatArgs("{0}", RoundHalfEven(3.0, 1)), "3");

  // whole-number rounding, halves to even: attribute values, multiplied records, tap pauses
  struct Even {
    double v, out;
  } evens[] = {{2.5, 2}, {3.5, 4}, {0.5 * 5, 2}, {0.5 * 7, 4}, {1.5, 2}, {1.4999, 1}, {-2.5, -2}, {-3.5, -4}};
  for (const auto& e : evens) { EXPECT_EQ(RoundHalfEven(e.v), e.out) << e.v; }
}

TEST(FormatTest, AMissingArgumentShowsTheFormatAndLogs) {
  plat::LogCapture log;
  EXPECT_EQ(StringFormatArgs("{0}M/{1}M", "1.50"), "{0}M/{1}M");
  EXPECT_EQ(StringFormat("{0:F1}%", {}), "{0:F1}%");
  // One line for each of the two calls; the empty argument list is reported like a list that is
  // too short.
  EXPECT_EQ(log.lines().size(), 2u);
}

TEST(FormatTest, AlignmentCountsUtf16Units) {
  // The two characters take six bytes in UTF-8 but two UTF-16 units, so a width of 4 adds two
  // spaces; counting bytes would add none.
  EXPECT_EQ(StringFormatArgs("[{0,4}]", "赵云"), "[  赵云]");
  EXPECT_EQ(StringFormatArgs("[{0,-3}]", "\xF0\x9F\x98\x80"), "[\xF0\x9F\x98\x80 ]");  // a surrogate pair counts 2
}

}  // namespace
