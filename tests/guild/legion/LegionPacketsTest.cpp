// Red packets from the member rows of the legion window: a member without one is refused before any
// request; a pick sends the member's first packet, opens the packet window with the share and the
// pickers, takes the player's new record and tells the host of the gold gained; the reply's member
// record comes first whatever the status (redrawn, or the row removed when it carries none), and
// each refusal shows its warning.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "LegionWindowFixture.h"
#include "guild/legion/legionpacketNimblyUIManager.h"

namespace {

using Packet = legionpacketNimblyUIManager;
constexpr const char* kGiver = sample::LegionContent::kSoldierWithPacketsId;

class LegionPackets : public LegionWindowTest {
 protected:
  bool OpenWithHost() {
    if (!Ready()) return false;
    host->Define("activity", "give");
    return OpenWindow();
  }
  // The texts of the host's last "give" call; empty when there was none.
  std::vector<std::string> LastGive() const {
    std::vector<std::string> texts;
    for (const auto& c : host->calls())
      if (c.method == "give") {
        texts.clear();
        for (const auto& a : c.args) texts.push_back(a.ToDisplayString());
      }
    return texts;
  }
};

TEST_F(LegionPackets, APickOpensThePacketWindowAndReportsTheGoldGained) {
  ASSERT_TRUE(OpenWithHost());
  NimblyPlayerInfo& player = *Holder()->NimblyPlayerInfo();
  const int32_t goldBefore = player.gold;
  Member giver = Listed(kGiver);
  ASSERT_TRUE(giver);
  ASSERT_EQ(giver->packets.size(), 2u);
  TapPacket(kGiver);
  ASSERT_TRUE(WaitFor(Packet::kWindowName));
  auto req = LastSent<NimblyLegionPacketReq>("pickPacket");
  ASSERT_TRUE(req);
  EXPECT_EQ(req->playerId, OwnId());
  EXPECT_EQ(req->armyId, sample::LegionContent::kLegionId);
  EXPECT_EQ(req->memberId, kGiver);
  EXPECT_EQ(req->packetId, 901) << "the member's first packet";

  EXPECT_EQ(Listed(kGiver), giver) << "the same record, copied into";
  EXPECT_EQ(giver->packets.size(), 1u);
  EXPECT_EQ(Text(RowOf(kGiver)->packetCount), "1");
  EXPECT_TRUE(Shown(Legion()->memberHint.get())) << "a packet is still offered";

  Packet* w = Window<Packet>();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(Text(w->nickName), "L(packagesender)");
  EXPECT_EQ(Text(w->gold), "40");
  EXPECT_EQ(w->logs.size(), 3u);
  EXPECT_EQ(player.gold, goldBefore + 40) << "the reply's player record";
  const std::vector<std::string> give = LastGive();
  ASSERT_GE(give.size(), 3u);
  const std::vector<std::string> tail(give.end() - 3, give.end());
  EXPECT_EQ(tail, (std::vector<std::string>{"40", "PickPacket", std::to_string(player.gold)}));
  EXPECT_NE(std::find(give.begin(), give.end(), player.playerId), give.end());

  // The second and last packet: the hint goes with it.
  w->OnSureBtnNimblyClick(nullptr);
  ASSERT_TRUE(WaitFor(kLegionWindow));
  TapPacket(kGiver);
  ASSERT_TRUE(WaitFor(Packet::kWindowName));
  EXPECT_EQ(LastSent<NimblyLegionPacketReq>("pickPacket")->packetId, 902);
  EXPECT_FALSE(Shown(Legion()->memberHint.get()));
}

TEST_F(LegionPackets, AMemberWithoutPacketsIsRefusedBeforeAnyRequest) {
  ASSERT_TRUE(OpenWindow());
  EXPECT_FALSE(Clickable(RowOf(sample::LegionContent::kSoldierId)->packetBtn.get()));
  Legion()->OnMemberPacketNimblyClick(Listed(sample::LegionContent::kSoldierId));
  ASSERT_FALSE(warnings.empty());
  EXPECT_EQ(warnings.back(), "L(NoPacket)");
  EXPECT_EQ(Sent("pickPacket"), 0u);
}

TEST_F(LegionPackets, TheReplysMemberComesFirstWhateverTheStatus) {
  const struct {
    const char* name;
    int32_t status;  // -1: none forced, the pick goes through
    bool withMember;
    const char* warning;  // "" for none
    bool leaves;
  } cases[] = {
      {"an empty packet", 1, true, "L(pickPacket_1)", false},
      {"a refusal without the member", 3, false, "L(pickPacket_3)", false},
      {"a pick without the member", -1, false, "", false},
      {"the player has left the legion", 2, true, "L(pickPacket_2)", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(OpenWithHost());
    if (c.status >= 0) legion.RefuseNext("pickPacket", c.status);
    if (!c.withMember) legion.DropMemberNext("pickPacket");
    const size_t gives = HostCalls("give");
    warnings.clear();
    TapPacket(kGiver);
    ASSERT_TRUE(StepUntil([&] { return Settled() && (!warnings.empty() || Current() == Packet::kWindowName); }));
    EXPECT_EQ(Listed(kGiver) != nullptr, c.withMember);
    EXPECT_EQ(RowOf(kGiver) != nullptr, c.withMember);
    EXPECT_EQ(Rows(), c.withMember ? 5u : 4u);
    if (*c.warning) {
      ASSERT_FALSE(warnings.empty());
      EXPECT_EQ(warnings.back(), c.warning);
      EXPECT_EQ(HostCalls("give"), gives);
      Confirm();
      EXPECT_EQ(Current() == kLegionWindow, !c.leaves);
    } else {
      EXPECT_EQ(Current(), Packet::kWindowName);
    }
  }
}

}  // namespace
