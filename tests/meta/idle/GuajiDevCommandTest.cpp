// The idle window's developer command, its two halves compiled by the developer-tools switch: with
// the tools built in, the button shows and a press sends the fixed squad and boss to the server,
// whose reply refreshes the window; without them, the button is hidden and a direct call of its
// handler sends nothing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "IdleFixture.h"

namespace {

class GuajiDevCommand : public IdleTest {};

TEST_F(GuajiDevCommand, TheButtonAndItsCommandExistOnlyWithTheDeveloperTools) {
  ASSERT_TRUE(Ready());
  ASSERT_TRUE(OpenIdle());
  ASSERT_TRUE(Idle());
  const std::string button = Path(W::kWindowName, "gmBtn");
#if NIMBLY_DEV_TOOLS
  ASSERT_TRUE(Shown(button));
  idle.Shape([](GuajiResp& r) { r.playerData->guaQia = 7; });
  Tap(button);
  ASSERT_TRUE(StepUntil([&] { return idle.debugRequests().size() == 1; }));
  const GuajiPlayerInfo sent = idle.debugRequests().back();
  EXPECT_EQ(sent.wujiang, (std::vector<std::string>{"32", "32"}));
  EXPECT_EQ(sent.BossName, "31");
  ASSERT_TRUE(StepUntil([&] { return Text("Guanqiashu") == "第7关"; })) << "the reply refreshes the window";
#else
  EXPECT_FALSE(Shown(button));
  Win()->OngmBtnNimblyClick(nullptr);
  Step(30);
  EXPECT_EQ(Sent("guanQiaDebugData"), 0u);
  EXPECT_TRUE(idle.debugRequests().empty());
#endif
}

}  // namespace
