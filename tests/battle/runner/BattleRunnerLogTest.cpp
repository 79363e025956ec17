// Every committed battle set-up plays over the packed sample content without an error line: each
// effect, sound, clip, scene, table and slot a battle asks for is there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/runner/BattleRunner.h"
#include "battle/runner/BattleSetup.h"
#include "platform/engine/Log.h"
#include "support/TestPaths.h"

namespace {

namespace fs = std::filesystem;

// Plays each battle set-up of the content folder in a fresh runner and fails on any error line in
// its log. The set-ups are sorted, since a directory is listed in no fixed order, and the expected
// outputs and level files beside them are left out.
std::vector<fs::path> CommittedSetUps() {
  std::vector<fs::path> out;
  for (const auto& e : fs::directory_iterator(fs::path(testing_support::ContentSourceDir()) / "battles")) {
    const std::string name = e.path().filename().string();
    const bool setUp = name.ends_with(".json") && !name.ends_with(".expected.json") && !name.ends_with(".level.json");
    if (setUp) out.push_back(e.path());
  }
  std::sort(out.begin(), out.end());
  return out;
}

TEST(BattleRunnerLog, EveryCommittedSetUpPlaysWithoutAnErrorLine) {
  const std::vector<fs::path> setUps = CommittedSetUps();
  // Keeps the test from passing on an empty or wrong folder.
  ASSERT_GE(setUps.size(), 5u);
  for (const fs::path& file : setUps) {
    SCOPED_TRACE(file.filename().string());
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    BattleSetup setUp;
    std::string why;
    ASSERT_TRUE(BattleSetup::Parse(text.str(), setUp, &why)) << why;
    // Starts before the runner is opened, so errors from opening the content count too.
    plat::LogCapture log;
    BattleRunner runner;
    ASSERT_TRUE(runner.Open(testing_support::ContentDataDir(), &why)) << why;
    const BattleRunner::Result result = runner.Run(setUp);
    EXPECT_GT(result.frames, 0);
    size_t errors = 0;
    for (const plat::LogLine& line : log.lines()) {
      if (line.severity != plat::LogSeverity::Error) continue;
      // Only the first ten lines are printed, but all are counted.
      if (++errors <= 10) ADD_FAILURE() << "error line: " << line.text;
    }
    EXPECT_EQ(errors, 0u);
  }
}

}  // namespace
