// Command names from callers, scripts or the host: only names of the sendable alphabet pass.
#include <gtest/gtest.h>

#include <string>

#include "api/CommandName.h"

namespace {

TEST(CommandName, OnlyTheSendableAlphabetPasses) {
  struct Case {
    std::string name;
    bool sendable;
  };
  const Case cases[] = {
      {"getRankList", true},
      {"RewardGoalTaskLimitTimeBuy ", true},  // a real command with a trailing blank
      {"check_order_2", true},
      {std::string(64, 'a'), true},
      {std::string(65, 'a'), false},
      {"", false},
      {"cmd\r\nX-Evil: 1", false},
      {"cmd\n", false},
      {std::string("cmd\0x", 5), false},
      {"cmd\t", false},
      {"cmd\x7f", false},
      {"caf\xc3\xa9", false},
      {"../admin", false},
      {"a/b", false},
      {"a?b=c", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(api::IsSendableCommandName(c.name), c.sendable);
  }
}

}  // namespace
