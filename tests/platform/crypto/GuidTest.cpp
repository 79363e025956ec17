/*
 * Generates a hundred GUIDs and checks their layout and that none repeats.
 */
#include <gtest/gtest.h>

#include <set>

#include "platform/crypto/Guid.h"

namespace {

TEST(Guid, RandomVersionFourText) {
  std::set<std::string> seen;
  for (int i = 0; i < 100; ++i) {
    std::string g = plat::crypto::NewGuid();
    ASSERT_EQ(g.size(), 36u);
    for (size_t j = 0; j < g.size(); ++j) {
      if (j == 8 || j == 13 || j == 18 || j == 23) {
        EXPECT_EQ(g[j], '-');
      } else {
        EXPECT_TRUE((g[j] >= '0' && g[j] <= '9') || (g[j] >= 'a' && g[j] <= 'f')) << g;
      }
    }
    // The version digit.
    EXPECT_EQ(g[14], '4');
    // The variant digit: its top two bits are 10, which leaves 8, 9, a or b.
    EXPECT_NE(std::string("89ab").find(g[19]), std::string::npos) << g;
    seen.insert(g);
  }
  EXPECT_EQ(seen.size(), 100u);
}

}  // namespace
