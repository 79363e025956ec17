/*
 * Checks how a message's level decides whether it is written, with which prefix and at which
 * severity, and how the formatting calls find that level among their arguments. The tests read the
 * result back through the fixture's log(), clearing it between calls so that each count belongs to
 * one call.
 */
#include <gtest/gtest.h>

#include "core/Debuger.h"
#include "support/EngineFixture.h"

using testing_support::EngineTest;
using plat::LogSeverity;
using plat::Value;

namespace {

using DebugerTest = EngineTest;

TEST_F(DebugerTest, FilterIsVerboseAfterTheFirstRead) {
  EXPECT_EQ(Debuger::FilterLevel(), LogLevel::Verbose);
}

TEST_F(DebugerTest, LevelsChooseTheSeverityAndPrefix) {
  struct Case {
    LogLevel level;
    bool written;
    LogSeverity severity;
    const char* line;
  };
  // Warning and Error keep their own severity; the other written levels share Info and differ only
  // by prefix. In the two unwritten rows severity and line are fillers, as the loop moves on
  // before reading them.
  Case cases[] = {
      {LogLevel::None, false, LogSeverity::Info, ""},
      {LogLevel::Verbose, true, LogSeverity::Info, "Verbose:m"},
      {LogLevel::Debug, true, LogSeverity::Info, "Debug:m"},
      {LogLevel::Info, true, LogSeverity::Info, "Info:m"},
      {LogLevel::Warning, true, LogSeverity::Warning, "Warning:m"},
      {LogLevel::Error, true, LogSeverity::Error, "Error:m"},
      {LogLevel::Assert, false, LogSeverity::Info, ""},
      {LogLevel::Forever, true, LogSeverity::Info, "Forever:m"},
  };
  for (auto& c : cases) {
    log().Clear();
    Debuger::Log("m", c.level);
    auto lines = log().lines();
    if (!c.written) {
      EXPECT_TRUE(lines.empty()) << LogLevelName(c.level);
      continue;
    }
    // ASSERT ends the test here, because reading lines[0] of an empty list would be undefined.
    ASSERT_EQ(lines.size(), 1u) << LogLevelName(c.level);
    EXPECT_EQ(lines[0].text, c.line);
    EXPECT_EQ(lines[0].severity, c.severity);
  }
}

TEST_F(DebugerTest, LogFormatTakesTheLevelFromTheLastArgument) {
  // The trailing LogLevel is recognised by its type and is not formatted into the text.
  Debuger::LogFormatArgs("missing asset {0}", "hero", LogLevel::Error);
  auto lines = log().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Error:missing asset hero");
  EXPECT_EQ(lines[0].severity, LogSeverity::Error);

  // a plain integer at the end is a format argument, and the line is Verbose information
  log().Clear();
  Debuger::LogFormatArgs("count {0}", 5);
  lines = log().lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].text, "Verbose:count 5");
  EXPECT_EQ(lines[0].severity, LogSeverity::Info);

  // no args: Verbose
  log().Clear();
  Debuger::LogFormat("plain", {});
  EXPECT_EQ(log().texts(), std::vector<std::string>{"Verbose:plain"});
}

TEST_F(DebugerTest, AssertsAreWrittenNowhere) {
  // A failed condition writes nothing, and neither does an ordinary format call at level Assert.
  Debuger::AssertFormat(false, "broken {0}", {Value("x")});
  Debuger::LogFormatArgs("also {0}", "y", LogLevel::Assert);
  Debuger::AssertFormat(true, "fine", {});
  EXPECT_TRUE(log().lines().empty());
}

TEST_F(DebugerTest, APlaceholderWithoutArgumentShowsTheFormatAndLogs) {
  // The level's slot becomes null, so "{1}" is the surplus null and "{2}" has no argument.
  Debuger::LogFormatArgs("{0} and {2}", "a", LogLevel::Warning);
  auto texts = log().texts();
  ASSERT_FALSE(texts.empty());
  // The whole format stays as it is, so even "{0}" isn't replaced by "a". Only the last line is
  // compared, since the formatting failure may log before it.
  EXPECT_EQ(texts.back(), "Warning:{0} and {2}");
}

}  // namespace
