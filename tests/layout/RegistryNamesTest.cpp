// The registry check finds the planted long-way entries and disagreeing field halves and nothing
// else, and the tree has none.
#include <gtest/gtest.h>

#include <cstdlib>
#include <set>
#include <string>
#include <utility>

#include "layout/RegistryCheck.h"
#include "support/TestPaths.h"

namespace {

std::filesystem::path SourceDir() {
  return std::filesystem::path(testing_support::SourceDir());
}

TEST(RegistryNames, FindsThePlantedLongWayEntriesAndNothingElse) {
  const auto findings = registries::CheckEntries(SourceDir() / "tests/layout/planted", "src/base/Twin.h");
  std::set<std::pair<std::string, int>> got;
  for (const auto& f : findings) got.emplace(f.rule, f.line);
  // Both long handler entries, the one whose name matches its member too: the form itself is the
  // fault, since nothing keeps its halves together.
  // Of the custom layout entries: the key read only, the misspelt one written only, and the entry
  // whose own key neither side names.
  const std::set<std::pair<std::string, int>> expected = {{"handler", 5}, {"handler", 6}, {"twin", 13},
                                                          {"field", 25},  {"field", 29},  {"field", 32}};
  EXPECT_EQ(got, expected);
  for (const auto& f : findings) { EXPECT_EQ(f.file, "src/high/Registries.cpp"); }
}

TEST(RegistryNames, TheTreeNamesEachEntryOnce) {
  for (const auto& f : registries::CheckEntries(SourceDir(), "src/script/HttpAdapter.h")) ADD_FAILURE() << f.message;
}

}  // namespace
