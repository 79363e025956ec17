/*
 * Checks the general helpers for hashing, comparison, parsing, byte encoding, weighted picks, text
 * and JSON files, escaping, UTF-16 lengths and local time against literal results. Most tests run
 * a table of inputs through static or namespace functions and name the failing row in the message.
 * Failing input shows up as an empty optional, a caller's fallback, false or an empty text. Where
 * a log line belongs to the failure, a LogCapture is created before the call, so its place in a
 * test decides which calls are counted. Tests that write files stay inside a TempDir.
 */
#include "core/DataUtils.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>

#include "core/Pond.h"
#include "core/Utf16.h"
#include "core/Utility.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/io/Files.h"
#include "platform/io/TempDir.h"

namespace U = LocalUtils::Utils;
using Client::Library::Utility;
using plat::Value;

enum class Curve { Linear, EaseIn };
template <>
struct LocalUtils::EnumNames<Curve> {
  // An explicit specialisation has to be declared before the first use that would instantiate
  // EnumNames<Curve>, so it must stay above the ParseEnum calls.
  static constexpr std::pair<std::string_view, Curve> kNames[] = {{"Linear", Curve::Linear}, {"EaseIn", Curve::EaseIn}};
};

namespace {

TEST(DataUtilsTest, Md5IsLowerCaseHexOfTheUtf8Bytes) {
  EXPECT_EQ(U::Md5(""), "d41d8cd98f00b204e9800998ecf8427e");
  EXPECT_EQ(U::Md5("abc"), "900150983cd24fb0d6963f7d28e17f72");
  // Every UTF-8 byte of this text has its top bit set, which the ASCII inputs above don't cover.
  // Only the shape is checked: 16 digest bytes give 32 digits, so a byte below 0x10 must keep its
  // leading zero.
  std::string digest = U::Md5("赵云");
  EXPECT_EQ(digest.size(), 32u);
  EXPECT_EQ(digest.find_first_not_of("0123456789abcdef"), std::string::npos);
}

TEST(DataUtilsTest, StringEquality) {
  using O = std::optional<std::string>;
  // Null and empty count as the same text, while case still matters. The loop also swaps the
  // arguments, since null may stand on either side.
  struct Case {
    O a, b;
    bool equal;
  } cases[] = {
      {std::nullopt, std::nullopt, true}, {std::nullopt, "", true}, {"", "", true},
      {"", "a", false},                   {std::nullopt, "a", false}, {"a", "a", true},
      {"a", "A", false},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(U::IsStrEqual(c.a, c.b), c.equal) << c.a.value_or("null") << " / " << c.b.value_or("null");
    EXPECT_EQ(U::IsStrEqual(c.b, c.a), c.equal);
  }
}

TEST(DataUtilsTest, ToleranceIsStrict) {
  // These values are exact in binary, so the difference is exactly 0.25 and rounding can't decide
  // the result.
  EXPECT_FALSE(U::Equals(0.5f, 0.25f, 0.25f));  // a difference equal to the tolerance
  EXPECT_TRUE(U::Equals(0.5f, 0.2501f, 0.25f));
  // Without a third argument the tolerance lies between 0.0009 and 0.0011, as this pair of lines
  // brackets it.
  EXPECT_TRUE(U::Equals(1.0f, 1.0009f));
  EXPECT_FALSE(U::Equals(1.0f, 1.0011f));
  EXPECT_TRUE(U::IsZero(-0.0005f));
  EXPECT_FALSE(U::IsZero(0.001f));
  EXPECT_TRUE(U::Equals(plat::Vec3{1, 2, 3}, plat::Vec3{1.0005f, 2, 2.9995f}));
  EXPECT_FALSE(U::Equals(plat::Vec2{1, 2}, plat::Vec2{1, 2.01f}));
  EXPECT_TRUE(U::Equals(plat::Vec2{1, 2}, plat::Vec2{1, 2.01f}, 0.02f));
  plat::Bytes a{1, 2}, b{1, 2}, c{1, 3};
  // The byte arrays compare by content: a and b are separate objects. Null equals only null.
  EXPECT_TRUE(U::Equals(&a, &a));
  EXPECT_TRUE(U::Equals(&a, &b));
  EXPECT_FALSE(U::Equals(&a, &c));
  EXPECT_FALSE(U::Equals(&a, nullptr));
  // The cast gives the first null a type; two bare nullptr arguments would not say that byte
  // arrays are meant.
  EXPECT_TRUE(U::Equals(static_cast<const plat::Bytes*>(nullptr), nullptr));
}

TEST(DataUtilsTest, TolerantParsing) {
  struct IntCase {
    const char* text;
    int32_t out;
  } ints[] = {{"12", 12},         {" -7 ", -7},       {"+3", 3},   {"", 99}, {"abc", 99},
              {"1.5", 99},        {"12a", 99},        {"--1", 99}, {"2147483647", 2147483647},
              {"-2147483648", INT32_MIN}, {"2147483648", 99}, {"99999999999999999999", 99}};
  // 99 is the fallback and no row parses to it, so getting 99 back means the text was refused. The
  // whole text must be a number, apart from outer spaces: "12a" isn't read as 12, and 2147483648,
  // one past the int32 maximum, is refused rather than wrapped.
  for (const auto& c : ints) EXPECT_EQ(U::TryParse(c.text, int32_t{99}), c.out) << c.text;
  struct FloatCase {
    const char* text;
    float out;
  } floats[] = {{"12", 12.0f},  {"0.5", 0.5f},   {" -1.25e2 ", -125.0f}, {".5", 0.5f}, {"5.", 5.0f},
                {"1e-50", 0.0f}, {"abc", 9.0f}, {"", 9.0f},              {"1e", 9.0f}, {"1,5", 9.0f},
                {"1e40", 9.0f},  {"-", 9.0f}};
  // Too small and too large differ: 1e-50 is accepted and becomes 0, while 1e40 doesn't fit a
  // float and gives the fallback 9. The comma in "1,5" is not taken as a decimal point.
  for (const auto& c : floats) { EXPECT_EQ(U::TryParse(c.text, 9.0f), c.out) << c.text; }
  // NaN is unequal to itself, so EXPECT_EQ could not check it.
  EXPECT_TRUE(std::isnan(U::TryParse("NaN", 9.0f)));
  EXPECT_EQ(U::TryParse("-Infinity", 9.0f), -std::numeric_limits<float>::infinity());

  plat::LogCapture log;
  EXPECT_EQ(U::ParseEnum<Curve>("EaseIn"), Curve::EaseIn);
  EXPECT_EQ(U::ParseEnum<Curve>("easein"), std::nullopt);  // names compare case-sensitively
  // Only the failed name lookup logs. The capture starts after the number parsing, so this says
  // nothing about refused numbers.
  EXPECT_EQ(log.lines().size(), 1u);
}

TEST(DataUtilsTest, BytesAndEncoding) {
  // Elements are signed bytes kept in two's complement: -2 becomes 256 - 2 = 0xFE. The next line
  // shows that the brackets are optional and spaces allowed.
  EXPECT_EQ(Utility::MsgStringToBytes("[1,-2,127]"), (plat::Bytes{0x01, 0xFE, 0x7F}));
  EXPECT_EQ(Utility::MsgStringToBytes("-128, 0"), (plat::Bytes{0x80, 0x00}));
  plat::LogCapture log;
  // One bad element refuses the whole list, and so does an empty one. Each of the four texts logs
  // exactly one line.
  for (const char* bad : {"[128]", "[1,,2]", "[]", "[1,x]"}) EXPECT_EQ(Utility::MsgStringToBytes(bad), std::nullopt) << bad;
  EXPECT_EQ(log.lines().size(), 4u);

  EXPECT_EQ(U::Concat({1, 2}, {3}), (plat::Bytes{1, 2, 3}));
  for (int32_t i : {0, 1, -1, 0x12345678, INT32_MIN}) {
    EXPECT_EQ(U::Decode(U::Encode(i)), i);
    // For integers both directions give the same result, so applying either one twice restores the
    // value.
    EXPECT_EQ(U::Encode(i), U::Decode(i));
  }
  // An Encode that changed nothing would pass the round trips above; this rules it out.
  EXPECT_NE(U::Encode(0x12345678), 0x12345678);
  for (float f : {0.0f, 1.5f, -3.25e7f}) EXPECT_EQ(U::Decode(U::Encode(f)), f);
  plat::Vec3 v{1, -2, 0.125f};
  EXPECT_EQ(U::Decode(U::Encode(v)), v);

  std::vector<int> in{1, 2, 3};
  EXPECT_EQ(U::Map(in, [](int x) { return x * 2; }), (std::vector<int>{2, 4, 6}));
  // The pointer form separates a null list, which gives no result, from an empty one.
  EXPECT_EQ(U::Map(static_cast<const std::vector<int>*>(nullptr), [](int x) { return x; }), std::nullopt);
  std::map<std::string, int> dict{{"a", 1}};
  EXPECT_EQ(U::TryGet(dict, std::string("a"), 0), 1);
  EXPECT_EQ(U::TryGet(dict, std::string("b"), 5), 5);
}

TEST(DataUtilsTest, WeightedChoices) {
  using Pairs = std::vector<std::pair<std::string, float>>;
  EXPECT_EQ(Utility::RandomObjectByWeight(Pairs{}), std::nullopt);
  EXPECT_EQ(Utility::RandomObjectByWeight(Pairs{{"only", 0.0f}}), "only");  // draw 0, closed last interval
  Pairs three{{"a", 1}, {"b", 0}, {"c", 2}};
  // PickByWeight takes the draw as an argument, so the interval edges can be tested without
  // randomness. Weights 1, 0, 2 give a = [0,1), b = nothing, c = [1,3]: a draw of 1 passes over b
  // to c, 3 still belongs to c, and 3.5 is beyond the sum.
  struct Case {
    float r;
    const char* key;
  } cases[] = {{0, "a"}, {0.999f, "a"}, {1, "c"}, {2.5f, "c"}, {3, "c"}, {3.5f, nullptr}};
  for (const auto& c : cases) {
    auto got = Utility::PickByWeight(three, c.r);
    if (c.key) EXPECT_EQ(got, c.key) << c.r;
    else EXPECT_EQ(got, std::nullopt) << c.r;
  }
  std::map<int, float> asMap{{1, 1}, {2, 0}};
  EXPECT_EQ(Utility::PickByWeight(asMap, 1.0f), 2) << "a draw equal to the sum picks the last key, weight 0 or not";

  plat::LogCapture log;
  LocalUtils::Pond pond({1, 3});
  // items holds running sums behind a leading 0, so weight i covers items[i] up to but not
  // including items[i+1]. Here index 0 is [0,1) and index 1 is [1,4). Unlike PickByWeight, a draw
  // equal to the total finds nothing and gives -1.
  EXPECT_EQ(pond.items, (std::vector<float>{0, 1, 4}));
  struct PondCase {
    float r;
    int32_t index;
  } draws[] = {{0, 0}, {0.99f, 0}, {1, 1}, {3.99f, 1}, {4, -1}};
  for (const auto& d : draws) { EXPECT_EQ(pond.IndexOf(d.r), d.index) << d.r; }
  EXPECT_EQ(LocalUtils::Pond({}).Draw(), -1);
  LocalUtils::Pond negative({1, -2});
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"weight 1 < 0"}));
  // The negative weight is logged but still added: 0, 1, then 1 - 2 = -1.
  EXPECT_EQ(negative.items.back(), -1.0f);

  plat::Random::Seed(7);
  int wins = 0, losses = 0;
  // A chance of 1 must win on every draw and a negative one on none, so both totals are exact
  // whatever the generator yields.
  for (int i = 0; i < 100; ++i) U::DoWith(1.0f, [&] { ++wins; }, [&] { ++losses; });
  for (int i = 0; i < 100; ++i) U::DoWith(-0.1f, [&] { ++wins; }, [&] { ++losses; });
  EXPECT_EQ(wins, 100);
  EXPECT_EQ(losses, 100);
}

TEST(DataUtilsTest, TextFilesRecogniseByteOrderMarksAndWriteWithout) {
  TempDir dir;
  // The explicit lengths keep the embedded zero bytes, which would otherwise end the literal. 值 is
  // U+503C, hence 3C 50 in little-endian order. The UTF-32 LE mark begins with the UTF-16 LE mark
  // FF FE, so the longer one has to be tried first.
  struct Case {
    const char* what;
    std::string bytes;
  } cases[] = {
      {"plain", "a=值"},
      {"UTF-8 mark", "\xEF\xBB\xBF" "a=值"},
      {"UTF-16 LE mark", std::string("\xFF\xFE" "a\0=\0\x3C\x50", 8)},
      {"UTF-16 BE mark", std::string("\xFE\xFF\0a\0=\x50\x3C", 8)},
      {"UTF-32 LE mark", std::string("\xFF\xFE\0\0" "a\0\0\0=\0\0\0\x3C\x50\0\0", 16)},
  };
  for (const auto& c : cases) {
    ASSERT_TRUE(plat::Files::WriteAll(dir.File("t.txt"), c.bytes));
    EXPECT_EQ(U::LoadText(dir.File("t.txt")), "a=值") << c.what;
  }
  // The units are D83D and DE00: 0x10000 + 0x3D * 0x400 + 0x200 = U+1F600, four bytes in UTF-8.
  EXPECT_EQ(U::DecodeText(std::string("\xFF\xFE\x3D\xD8\x00\xDE", 6)), "\xF0\x9F\x98\x80") << "a surrogate pair";

  // The longer text goes first, so any tail left by the shorter write would show.
  ASSERT_TRUE(U::SaveText("a much longer text in the file at first", dir.File("s.txt")));
  ASSERT_TRUE(U::SaveText("名", dir.File("s.txt")));
  EXPECT_EQ(plat::Files::ReadAll(dir.File("s.txt")), "名") << "whole content replaced, no mark written";

  EXPECT_EQ(U::LoadText(dir.File("missing.txt")), std::nullopt);
  plat::LogCapture log;
  // Missing parent folders are not created; the save fails with one log line.
  EXPECT_FALSE(U::SaveText("x", dir.File("no/such/folder/x.txt")));
  EXPECT_EQ(log.lines().size(), 1u);

  std::vector<std::string> seen;
  ASSERT_TRUE(plat::Files::CreateDirectories(dir.File("sub")));
  // sub is a folder and must not reach the callback. It is still empty, so nothing here tells
  // whether files below it would be visited.
  U::ForeachFile(dir.path(), [&](const std::string& f) { seen.push_back(f); });
  EXPECT_EQ(seen, (std::vector<std::string>{dir.File("t.txt"), dir.File("s.txt")}));

  ASSERT_TRUE(plat::Files::WriteAll(dir.File("sub/deep.txt"), "x"));
  // The file in sub makes it a non-empty folder, so clearing has to remove whole subtrees while
  // keeping the top folder. A folder that doesn't exist counts as cleared.
  EXPECT_TRUE(Utility::ClearFileInDir(dir.path()));
  EXPECT_TRUE(plat::Files::DirectoryExists(dir.path()));
  EXPECT_TRUE(plat::Files::ListFiles(dir.path()).empty());
  EXPECT_FALSE(plat::Files::DirectoryExists(dir.File("sub")));
  EXPECT_TRUE(Utility::ClearFileInDir(dir.File("absent")));
}

TEST(DataUtilsTest, JsonReadsAsTheConfigurationReaderDoes) {
  // The number type follows the way the number is written and its size: 30 is an int32, 2.0 stays
  // a double, and 5000000000 exceeds 2147483647 and becomes an int64. A nested object is kept as
  // its JSON text, whereas an array is turned into values.
  auto m = U::FromJson<std::map<std::string, Value>>(
      R"({"LoginURL":"http://x","timeout":30,"battleMusicVolume":0.5,"whole":2.0,"big":5000000000,"on":true,"list":[1,"a"],"obj":{"k":1},"none":null})");
  ASSERT_TRUE(m);
  auto& c = *m;
  EXPECT_TRUE(c["LoginURL"].IsText());
  EXPECT_TRUE(c["timeout"].IsInt32());
  EXPECT_EQ(c["timeout"].AsInt32(), 30);
  EXPECT_TRUE(c["battleMusicVolume"].IsDouble());
  EXPECT_TRUE(c["whole"].IsDouble()) << "written with a fraction";
  EXPECT_TRUE(c["big"].IsInt64());
  EXPECT_TRUE(c["on"].IsBool());
  ASSERT_TRUE(c["list"].IsArray());
  EXPECT_TRUE(c["list"].AsArray()[1].IsText());
  EXPECT_EQ(c["obj"].AsText(), R"({"k":1})");
  EXPECT_TRUE(c["none"].IsNull());
  EXPECT_EQ(U::ToJson(std::map<std::string, Value>{{"a", Value(1)}, {"b", Value("x")}}), R"({"a":1,"b":"x"})");
}

TEST(DataUtilsTest, MalformedJsonGivesNothingAndALogLine) {
  TempDir dir;
  plat::LogCapture log;
  using Config = std::map<std::string, Value>;
  EXPECT_EQ(U::FromJson<Config>("{\"a\":"), std::nullopt);
  EXPECT_EQ(U::FromJson<std::vector<int>>("{\"a\":1}"), std::nullopt);  // valid JSON of another shape
  EXPECT_EQ(U::LoadJson<std::vector<int>>(dir.File("missing.json")), std::nullopt);
  EXPECT_EQ(U::ToJson(std::string("\xFF")), "");                        // not UTF-8
  EXPECT_FALSE(U::WriteJson(std::string("\xFF"), dir.File("w.json")));
  EXPECT_FALSE(plat::Files::Exists(dir.File("w.json"))) << "nothing written without a text";
  // One line for each of the five failing calls above, so WriteJson must not add a second line to
  // the one for the failed conversion.
  EXPECT_EQ(log.lines().size(), 5u);

  ASSERT_TRUE(U::WriteJson(std::vector<int>{1, 2}, dir.File("w.json")));
  EXPECT_EQ(U::LoadJson<std::vector<int>>(dir.File("w.json")), (std::vector<int>{1, 2}));
  ASSERT_TRUE(plat::Files::WriteAll(dir.File("bom.json"), "\xEF\xBB\xBF[3]"));
  EXPECT_EQ(U::LoadJson<std::vector<int>>(dir.File("bom.json")), (std::vector<int>{3}));
  EXPECT_EQ(U::ToJson(std::shared_ptr<std::vector<int>>()), "null");
  auto p = U::FromJson<std::shared_ptr<std::vector<int>>>("[4]");
  // Two layers need checking before **p: the optional is empty on a parse failure, and the pointer
  // inside may be null.
  ASSERT_TRUE(p && *p);
  EXPECT_EQ(**p, (std::vector<int>{4}));
}

// A line quoting outside input holds printable UTF-8 only: the rest is written as \xNN.
TEST(DataUtilsTest, LinesQuotingOutsideInputEscapeWhatIsNotPrintableUtf8) {
  // Only the offending bytes are replaced: in "\x1B[31m" the escape byte is rewritten and "[31m"
  // stays. The length 10 keeps the zero byte in the second row.
  const std::pair<std::string, std::string> cases[] = {
      {"plain text, 中文 and \xF0\x9F\x98\x80", "plain text, 中文 and \xF0\x9F\x98\x80"},
      {std::string("a\0b\n\x1B[31m\x7F", 10), "a\\x00b\\x0A\\x1B[31m\\x7F"},
      {"\xFF\xFE", "\\xFF\\xFE"},
      {"\xC3", "\\xC3"},                  // a sequence cut short
      {"\xC0\xAF", "\\xC0\\xAF"},          // an overlong slash
      {"\xED\xA0\x80", "\\xED\\xA0\\x80"},  // a surrogate
      {"\xC2\x85", "\\xC2\\x85"},          // a C1 control
  };
  for (const auto& [in, out] : cases) EXPECT_EQ(U::PrintableText(in), out);
  plat::LogCapture log;
  EXPECT_EQ(U::FromJson<std::vector<int>>("[1, \xFF\x1B]"), std::nullopt);
  ASSERT_EQ(log.lines().size(), 1u);
  const std::string line = log.lines()[0].text;
  EXPECT_EQ(line.rfind("cannot read JSON: ", 0), 0u) << line;
  // Escapes consist of printable ASCII, so escaping a finished line again changes nothing.
  EXPECT_EQ(line, U::PrintableText(line)) << "the line is printable as it stands";
  EXPECT_NE(line.find("\\xFF"), std::string::npos) << line;
}

TEST(DataUtilsTest, Utf16CodeUnits) {
  // "b" is a separate literal because a hex escape would swallow it as another digit. In the last
  // row ED can't be followed by A0, so each of the three bytes is replaced on its own.
  struct Case {
    std::string text;
    int32_t units;
  } cases[] = {
      {"", 0},
      {"abc", 3},
      {"赵云", 2},
      {"\xF0\x9F\x98\x80", 2},  // outside the basic plane: a surrogate pair
      {"a\xFF" "b", 3},          // a stray byte: one replacement character
      {"\xE8\xB5", 1},          // a cut-off sequence: one replacement character
      {"\xED\xA0\x80", 3},      // an encoded surrogate is not UTF-8: three replacements
  };
  for (const auto& c : cases) { EXPECT_EQ(Utf16Length(c.text), c.units) << c.text; }
}

TEST(DataUtilsTest, DiagnosticsAndMessages) {
  plat::LogCapture log;
  U::Assert(true, std::string("fine"));
  U::Assert(false, std::string("x > 0"));
  U::Assert(false);
  EXPECT_EQ(log.texts(), (std::vector<std::string>{"assert failed x > 0", "assert failed."}));
  EXPECT_EQ(U::RunProcessSync("ls", ""), std::nullopt);
  EXPECT_FALSE(U::Send(nullptr, "OnMsg", Value()));
}

TEST(DataUtilsTest, UnixTimeOfALocalDate) {
  // POSIX offsets are what is added to local time to reach UTC, so -8 means eight hours ahead.
  // tzset makes the C library read the changed variable.
  setenv("TZ", "CST-8", 1);  // POSIX form: UTC+8 without needing the zone database
  tzset();
  // 1970-01-01 08:00 local in UTC+8 is the epoch
  EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1970, 1, 1, 8, 0, 0, 0}), 0);
  // 20:00:01 local is 12:00:01 UTC; the 999 milliseconds are dropped, not rounded up.
  EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({2024, 2, 29, 20, 0, 1, 999}), 1709208001);
  // This moment is half a second before the epoch, -0.5; rounding down would give -1.
  EXPECT_EQ(Utility::ConvertDateTimeToUnixTime({1970, 1, 1, 7, 59, 59, 500}), 0) << "truncated toward zero";
  // The zone belongs to the whole process, so it must not stay set for later tests.
  unsetenv("TZ");
  tzset();
}

}  // namespace
