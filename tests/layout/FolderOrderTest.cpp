// The folder-order check: it finds each planted fault in a small fixture tree, and the tree itself
// keeps the build order, links what it includes and keeps detail/ headers private.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <set>
#include <string>
#include <tuple>

#include "layout/FolderCheck.h"
#include "support/TestPaths.h"

namespace {

// The header that shows every record, and the sources that truly touch them all: the main sync's
// records. A window, a cache, a request group or a script twin includes its feature's records.
const std::vector<folders::WideHeader> kWideHeaders = {
    {"src/records/AllRecords.h", {"src/records/MainSync.cpp"}},
};

std::filesystem::path SourceDir() {
  return std::filesystem::path(testing_support::SourceDir());
}

using Key = std::tuple<std::string, std::string, std::string>;  // rule, file, header

std::set<Key> Keys(const std::vector<folders::Finding>& findings) {
  std::set<Key> out;
  for (const auto& f : findings) out.emplace(f.rule, f.file, f.header);
  return out;
}

TEST(FolderOrder, ReadsTheOrderAndTheLinksOfThePlantedTree) {
  const auto layout = folders::ReadLayout(SourceDir() / "tests/layout/planted");
  EXPECT_TRUE(layout.errors.empty());
  // Nested folders follow the folder that adds them; the optional tests folder is not checked.
  EXPECT_EQ(layout.order, (std::vector<std::string>{"src/base", "src/base/one", "src/base/two", "src/side",
                                                    "src/mid", "src/high"}));
  EXPECT_EQ(folders::LinkedLibraries(layout, "fx_high"),
            (std::vector<std::string>{"fx_high", "fx_mid", "fx_one", "fx_side", "fx_two"}));
  EXPECT_EQ(folders::LinkedLibraries(layout, "fx_mid"), (std::vector<std::string>{"fx_mid", "fx_one", "fx_two"}));
}

TEST(FolderOrder, FindsEveryPlantedFaultAndNothingElse) {
  const auto root = SourceDir() / "tests/layout/planted";
  const std::vector<folders::WideHeader> wide = {{"src/base/one/Everything.h", {"src/base/one/One.cpp"}}};
  const auto findings = folders::CheckIncludes(root, folders::ReadLayout(root), wide);
  const std::set<Key> expected = {
      {"wide", "src/side/Side.cpp", "src/base/one/Everything.h"},
      {"upward", "src/base/two/Two.cpp", "src/high/High.h"},
      {"unlinked", "src/base/two/Two.cpp", "src/high/High.h"},
      {"unlinked", "src/mid/Mid.cpp", "src/side/Side.h"},
      {"detail", "src/mid/Mid.cpp", "src/base/one/detail/OneInner.h"},
  };
  EXPECT_EQ(Keys(findings), expected);
  for (const auto& f : findings) {
    if (f.rule == "unlinked" && f.file == "src/mid/Mid.cpp") {
      EXPECT_EQ(f.line, 5);
      EXPECT_EQ(f.message, "src/mid/Mid.cpp:5: includes src/side/Side.h: fx_mid does not link fx_side");
    }
    if (f.rule == "wide") { EXPECT_EQ(f.line, 3); }
  }
}

TEST(FolderOrder, TheTreeKeepsTheOrder) {
  const auto root = SourceDir();
  const auto layout = folders::ReadLayout(root);
  for (const auto& e : layout.errors) ADD_FAILURE() << e;
  // The check read the real build: the platform comes first, the records library links the codec.
  ASSERT_FALSE(layout.order.empty());
  EXPECT_EQ(layout.order.front(), "src/platform");
  const auto records = folders::LinkedLibraries(layout, "nimbly_records");
  EXPECT_NE(std::find(records.begin(), records.end(), "plat_proto"), records.end());
  EXPECT_GT(layout.libraries.size(), 10u);
  for (const auto& f : folders::CheckIncludes(root, layout, kWideHeaders)) ADD_FAILURE() << f.message;
  // A list that names a moved or removed file would allow nothing while looking as if it did.
  for (const auto& w : kWideHeaders) {
    EXPECT_TRUE(std::filesystem::is_regular_file(root / w.header)) << w.header;
    for (const auto& a : w.allowed) { EXPECT_TRUE(std::filesystem::is_regular_file(root / a)) << a; }
  }
}

}  // namespace
