// The login reply's player id and the update amount label.
#include <gtest/gtest.h>

#include "login/LoginRules.h"

namespace {

// The reply names the user first and the player second, but the pair is built player first; a
// single id fills both places. Any other number of parts, or an empty part, gives a result that
// tests false.
TEST(startNimblyUIManagerRules, PlayerIdParts) {
  using Ids = NimblyPlayerIds;
  EXPECT_EQ(NimblycheckPlayerId("u1,p1"), (Ids{"p1", "u1"}));
  EXPECT_EQ(NimblycheckPlayerId("p7"), (Ids{"p7", "p7"}));
  for (const char* bad : {"", ",", "u1,", ",p1", "a,b,c", "a,,b", ",,"})
    EXPECT_FALSE(NimblycheckPlayerId(bad)) << bad;
}

TEST(startNimblyUIManagerRules, ProgressAmount) {
  EXPECT_EQ(NimblyProgressAmount(1, 5242880, 10485760), "5M/10M");
  EXPECT_EQ(NimblyProgressAmount(1, 1572864, 3670016), "1.5M/3.5M");
  // 0.005 MB is 5242.88 bytes, so 5243 is the first whole count past the half.
  EXPECT_EQ(NimblyProgressAmount(1, 5243, 0), "0.01M/0M");  // 0.005 MB rounds up
  EXPECT_EQ(NimblyProgressAmount(1, 8LL << 30, 8LL << 30), "8192M/8192M");
  // Kind 2 prints the plain counts; only kind 1 above is turned into megabytes.
  EXPECT_EQ(NimblyProgressAmount(2, 3, 7), "3/7");
}

}  // namespace
