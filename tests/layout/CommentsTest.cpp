// The comment check: it tells a bare step number from a comment that says something, finds the
// planted bare numbers and nothing else, and the tree has none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "layout/CommentCheck.h"

namespace {

// Without NIMBLY_SOURCE_DIR the current directory is taken as the source tree, so the tests must
// then be started from its root.
std::filesystem::path SourceDir() {
  const char* root = std::getenv("NIMBLY_SOURCE_DIR");
  return root ? std::filesystem::path(root) : std::filesystem::path(".");
}

TEST(Comments, TellsABareNumberFromAComment) {
  // The false cases guard the borders of the pattern: words after the number, code on either side
  // of the comment, an empty body and a marker inside a string.
  const struct {
    const char* line;
    bool bare;
  } kCases[] = {
      {"  // 3", true},
      {"// 12.", true},
      {"\t// 4a", true},
      {"  // 1-3", true},
      {"  // 4, 5", true},
      {"  // 7 .. 10", true},
      {"  // 18-20.", true},
      {"  /* 2 */", true},
      {"  //3", true},
      {"  // 3 frames pass before the reply", false},
      {"  // 4: a general already on a side is only marked", false},
      {"  // 2900", true},
      {"  DayXiaoFei,  // 2", false},
      {"  x = 1; /* 3 */", false},
      {"  /* 3 */ x = 1;", false},
      {"  // ", false},
      {"  const char* url = \"http://host/ // 3\";", false},
      {"  // 0.5 s", false},
  };
  for (const auto& c : kCases) {
    SCOPED_TRACE(c.line);
    EXPECT_EQ(comments::IsBareNumberComment(c.line), c.bare);
  }
}

TEST(Comments, FindsThePlantedBareNumbersAndNothingElse) {
  // The planted folder acts as the root here, so findings read "src/side/Steps.cpp" without the
  // tests/layout/planted prefix.
  const auto findings = comments::CheckTree(SourceDir() / "tests/layout/planted", {"src", "tests"});
  std::set<std::pair<std::string, int>> got;
  for (const auto& f : findings) got.emplace(f.file, f.line);
  const std::set<std::pair<std::string, int>> expected = {
      {"src/side/Steps.cpp", 5}, {"src/side/Steps.cpp", 8}, {"src/side/Steps.cpp", 12}, {"tests/OneTest.cpp", 6}};
  // Comparing whole sets makes a missed number fail as well as a surplus finding.
  EXPECT_EQ(got, expected);
  for (const auto& f : findings)
    if (f.file == "src/side/Steps.cpp" && f.line == 8) {
      // The quoted text starts at the first non-blank character, so indentation never shows in the
      // message.
      EXPECT_EQ(f.message, "src/side/Steps.cpp:8: a comment that is only a number: // 2, 3");
    }
}

TEST(Comments, TheTreeHasNoBareNumberComment) {
  // The planted folder is left out because its bare numbers are there on purpose and would fail
  // this test.
  for (const auto& f :
       comments::CheckTree(SourceDir(), {"src", "tests", "tools", "app", "bench", "fuzz"}, {"tests/layout/planted"}))
    ADD_FAILURE() << f.message;
}

}  // namespace
