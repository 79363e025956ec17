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
  for (auto& c : cases) EXPECT_EQ(StringFormat(c.fmt, c.args), c.out) << c.fmt;
}

TEST(FormatTest, MegabyteFigures) {
  // A download total in bytes shown as megabytes with two decimals.
  double bytes = 5'500'000;
  EXPECT_EQ(StringFormatArgs("{0:F2}", bytes / 1024 / 1024), "5.25");
  EXPECT_EQ(FormatValue(Value(static_cast<float>(123456789 / 1024.0 / 1024.0)), "F2"), "117.74");
}

TEST(FormatTest, BadFormatsShowTheFormatAndLog) {
  plat::LogCapture log;
  const char* bad[] = {"{0", "{1}", "}", "{x}", "{0,}", "{0:D2}"};
  std::vector<Value> args = {Value(1.5)};
  for (const char* f : bad) {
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
  EXPECT_DOUBLE_EQ(RoundHalfEven(1.25, 1), 1.2);
}

}  // namespace
