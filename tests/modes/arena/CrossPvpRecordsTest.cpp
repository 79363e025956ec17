// The cross-server arena's records on the wire and in the cache, and the rules its windows read
// replies by: the field tags the server relies on (lists not packed), the counters' copy that keeps
// the standing record a window holds, the ranked player's name, and the refusal text and success
// test of the commands.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "WireCases.h"
#include "core/SysDelegate.h"
#include "modes/arena/CrossPvpCommands.h"
#include "platform/proto/Record.h"
#include "records/ArenaRequests.h"
#include "records/Challenge.h"
#include "records/CrossPvp.h"
#include "records/Generals.h"

namespace {

using wire_cases::FromBytes;
using wire_cases::WireCase;

// Each case feeds hand-written wire bytes to the decoder. A field opens with its number shifted
// left by three plus the wire type, so 0x40 is field 8 as a varint and 0x3A is field 7 as a
// length-prefixed value. Encoding and decoding with the same record could not show a wrong tag,
// since both sides would agree on it.
TEST(CrossPvpRecords, FieldsAreReadFromTheirTagsWithListsUnpacked) {
  const std::vector<WireCase> cases = {
      {"counters: nextRecoverTime (8)",
       [] { auto r = FromBytes<NimblyCrossPvpInfo>({0x40, 0x02}); return r && r->nextRecoverTime == 2; }},
      {"counters: goldCostList (10), one entry each",
       [] {
         // The tag 0x50 stands before each of the two values. A packed list would instead be one
         // 0x52, a length of 2 and then 5 and 6.
         auto r = FromBytes<NimblyCrossPvpInfo>({0x50, 0x05, 0x50, 0x06});
         return r && r->goldCostList == std::vector<int32_t>{5, 6};
       }},
      {"counters: the standing (7) with its score (6) and rank (7)",
       [] {
         // The outer length of 4 covers two inner fields: 0x30 0x01 is score 1 and 0x38 0x09 is
         // rank 9. The inner numbers 6 and 7 are counted apart from the outer 7.
         auto r = FromBytes<NimblyCrossPvpInfo>({0x3A, 0x04, 0x30, 0x01, 0x38, 0x09});
         return r && r->pvpInfo && r->pvpInfo->score == 1 && r->pvpInfo->rank == 9;
       }},
      {"rank row: official (9), zoneNum (8)",
       [] {
         auto r = FromBytes<NimblyCrossRank>({0x4A, 0x02, '-', '1', 0x42, 0x01, '7'});
         return r && r->official == "-1" && r->zoneNum == "7";
       }},
      {"init: worshipStaus (6), curRank (7)",
       [] {
         // The second status is an explicit 0. It must stay in the list, because a status is found
         // by its place and dropping it would shift the later ones.
         auto r = FromBytes<NimblyInitCrossPvpInfo>({0x30, 0x01, 0x30, 0x00, 0x38, 0x03});
         return r && r->worshipStaus == std::vector<int32_t>{1, 0} && r->curRank == 3;
       }},
      {"opponent: OppScore (14), hideCount (13), msg (12)",
       [] {
         // The fields arrive in descending order, 14, 13, 12, so decoding may not depend on the
         // order of the tags.
         auto r = FromBytes<NimblySelectCrossPvpOppResp>({0x70, 0x03, 0x68, 0x02, 0x62, 0x01, 'm'});
         return r && r->OppScore == 3 && r->hideCount == 2 && r->msg == "m";
       }},
      {"formation save: time (3) as a long",
       [] {
         // The four 0x80 bytes carry seven zero bits each, so 0x20 lands 28 bits up: 32 times 2^28
         // is 2^33. A 32-bit field would lose this value entirely.
         auto r = FromBytes<NimblyCrossFormationPB>({0x18, 0x80, 0x80, 0x80, 0x80, 0x20});
         return r && r->time == (int64_t{1} << 33);
       }},
      {"purchase: status (1), msg (4)",
       [] {
         auto r = FromBytes<NimblyCrossPvpBuyResp>({0x08, 0x03, 0x22, 0x01, 'x'});
         return r && r->status == 3 && r->msg == "x";
       }},
      {"reward row: a negative minScore (2), official (5)",
       [] {
         // A negative varint is sign-extended to 64 bits and takes ten bytes, nine of 0xFF and a
         // final 0x01, although minScore holds a small number. The tag 0x2A that follows shows the
         // decoder consumed exactly those ten.
         auto r = FromBytes<NimblyCrossPvpRewardItem>(
             {0x10, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x2A, 0x01, 't'});
         return r && r->minScore == -1 && r->official == "t" && r->dropItems.empty();
       }},
      {"revenge: time (1)", [] { auto r = FromBytes<NimblyCrossRevengeReq>({0x08, 0x07}); return r && r->time == 7; }},
      {"worship: success (1) and the new statuses (2)",
       [] {
         auto r = FromBytes<NimblyWorshipResp>({0x08, 0x01, 0x10, 0x00, 0x10, 0x01});
         return r && r->success && r->worshStatus == std::vector<int32_t>{0, 1};
       }},
      {"match end: the standing (3)",
       [] {
         // The nested standing holds only its rank, in two bytes; 0x10 0x05 before it is the score
         // change.
         auto r = FromBytes<NimblyCrossPvpBattleEndResp>({0x10, 0x05, 0x1A, 0x02, 0x38, 0x04});
         return r && r->scoreChange == 5 && r->remoteInfo && r->remoteInfo->rank == 4;
       }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_TRUE(c.decodesRight());
  }
}

// A whole reply survives the codec, and rows without rewards or statuses decode to empty lists.
TEST(CrossPvpRecords, RepliesRoundTripAndMissingListsDecodeEmpty) {
  // Nested records, repeated records, repeated numbers and negative values go through one reply
  // together, so Diff compares the whole tree rather than single fields.
  NimblyInitCrossPvpInfo init;
  init.crossPvpInfo = std::make_shared<NimblyCrossPvpInfo>();
  init.crossPvpInfo->leaveCount = 3;
  init.crossPvpInfo->goldCostList = {10, 20, 40};
  // No standing is created here: constructing the counters already provides one, which the copy
  // test below relies on as well.
  init.crossPvpInfo->pvpInfo->official = "title_2";
  for (int32_t place = 1; place <= 2; ++place) {
    auto row = std::make_shared<NimblyCrossRank>();
    row->rank = place;
    row->zoneNum = "12";
    row->nickName = "Li" + std::to_string(place);
    init.lastSeasonRank.push_back(row);
  }
  // An empty formation must still come back as one entry, not vanish because it has no content.
  init.formations.push_back(std::make_shared<NimblyFormation>());
  init.lastSeasonSelfRank = -1;
  init.curRank = -1;
  init.worshipStaus = {1, 0, 1};
  const auto back = plat::proto::Decode<NimblyInitCrossPvpInfo>(plat::proto::Encode(init));
  ASSERT_TRUE(back);
  EXPECT_EQ(plat::proto::Diff(init, *back), "");

  // Only the rank and the minimum score are set, so the reward list has no bytes on the wire at
  // all.
  NimblyCrossPvpRewardItem bare;
  bare.rank = 0;
  bare.minScore = 1500;
  const auto row = plat::proto::Decode<NimblyCrossPvpRewardItem>(plat::proto::Encode(bare));
  ASSERT_TRUE(row);
  EXPECT_TRUE(row->dropItems.empty());
  EXPECT_EQ(row->minScore, 1500);

  const NimblyInitCrossPvpInfo fresh;
  EXPECT_TRUE(fresh.ranks.empty() && fresh.formations.empty() && fresh.lastSeasonRank.empty() &&
              fresh.worshipStaus.empty());
  EXPECT_TRUE(NimblyCrossPvpInfo().goldCostList.empty());
}

// The cached counters take a reply in place: the standing record a window holds is still the one
// it holds, now with the reply's values; the price list is the reply's own list.
TEST(CrossPvpRecords, CopyKeepsTheHeldStandingAndTakesThePriceList) {
  NimblyCrossPvpInfo cached;
  // A second owner of the cached standing, as a window would be. Comparing it later tells a copy
  // into the same object from a swapped pointer.
  const std::shared_ptr<NimblyCrossPvpRemoteInfo> held = cached.pvpInfo;
  // These values differ from the reply's, so the later Diff cannot pass without a copy.
  cached.leaveCount = 1;
  cached.canBuy = false;

  NimblyCrossPvpInfo reply;
  reply.leaveCount = 4;
  reply.totalCount = 5;
  reply.buyMoney = 50;
  reply.canBuy = true;
  reply.nextFightTime = 30;
  reply.resetCDMoney = 20;
  reply.nextRecoverTime = 3599;
  reply.resetCount = 2;
  reply.goldCostList = {50, 100};
  reply.pvpInfo->playeId = "p9";
  reply.pvpInfo->officialRank = "grade_1";
  reply.pvpInfo->official = "title_1";
  reply.pvpInfo->hasStartBattle = true;
  reply.pvpInfo->startBattleTime = "t";
  reply.pvpInfo->score = 1500;
  reply.pvpInfo->rank = 7;

  cached.CopyFrom(reply);
  EXPECT_EQ(cached.pvpInfo, held) << "the held standing keeps its identity";
  // Sharing the reply's standing would also give equal values, so both identities are checked:
  // still the held object, and not the reply's.
  EXPECT_NE(cached.pvpInfo, reply.pvpInfo);
  EXPECT_EQ(plat::proto::Diff(*held, *reply.pvpInfo), "");
  EXPECT_EQ(plat::proto::Diff(cached, reply), "");
  // SameList asks for the same list, which is more than equal contents; the prices 50 and 100
  // alone would not prove it.
  EXPECT_TRUE(cached.goldCostList.SameList(reply.goldCostList));

  // A reply without a standing leaves the held one as it is.
  NimblyCrossPvpInfo bare;
  // The standing must be cleared by hand, because a new record comes with one.
  bare.pvpInfo = nullptr;
  cached.CopyFrom(bare);
  EXPECT_EQ(cached.pvpInfo, held);
  EXPECT_EQ(held->score, 1500);
}

TEST(CrossPvpRecords, RankedNamesCarryTheZoneNumberWhenThereIsOne) {
  struct Case {
    std::string zoneNum, nickName, shown;
  };
  // The zone number alone decides the dot: with "3" and no nickname the result is "3.", while an
  // empty zone leaves the bare nickname.
  for (const Case& c : std::vector<Case>{{"12", "Li", "12.Li"}, {"", "Li", "Li"}, {"3", "", "3."}}) {
    SCOPED_TRACE(c.zoneNum + "|" + c.nickName);
    EXPECT_EQ(CrossPvpDisplayName(c.zoneNum, c.nickName), c.shown);
  }
}

// A refusal shows the server's text when it sent one, else the translated key of the command's
// prefix and the status; the opponent and battle commands accept exactly 0, the purchases any
// value below 1.
TEST(CrossPvpRecords, RefusalsReadTheServersTextOrThePrefixedStatusKey) {
  const auto saved = SysDelegate::getLocalStr.function();
  // The angle brackets mark text that went through translation, so a server message shown as it
  // came can be told from a looked-up key.
  SysDelegate::getLocalStr = [](const std::string& key) { return "<" + key + ">"; };
  struct Case {
    const char* prefix;
    int32_t status;
    std::string msg, shown;
  };
  // The key is the prefix followed by the plain decimal status, sign included: -4 gives
  // "selectcrossopp_-4". The second row shows the message winning over the same prefix and status
  // as the first.
  const std::vector<Case> cases = {
      {crosspvp::kBuyPrefix, 3, "", "<crosspvp_reset_3>"},
      {crosspvp::kBuyPrefix, 3, "Sold out", "Sold out"},
      {crosspvp::kResetCDPrefix, 2, "", "<crosspvp_resetcd_2>"},
      {crosspvp::kOppPrefix, -4, "", "<selectcrossopp_-4>"},
      {crosspvp::kBattlePrefix, 1, "", "<crosspvp_battle_1>"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + std::to_string(c.status));
    EXPECT_EQ(crosspvp::RefusalText(c.prefix, c.status, c.msg), c.shown);
  }
  // The delegate is shared by the whole process, so it gets its earlier function back, or null if
  // it held none, before other tests run.
  if (saved) {
    SysDelegate::getLocalStr = saved;
  } else {
    SysDelegate::getLocalStr = nullptr;
  }

  struct Status {
    int32_t status;
    bool oppOrBattle, purchase;
  };
  // The row with -1 is where the two rules part: a purchase takes it as accepted, the opponent and
  // battle commands refuse it.
  for (const Status& s : std::vector<Status>{{-1, false, true}, {0, true, true}, {1, false, false}, {3, false, false}}) {
    SCOPED_TRACE(s.status);
    EXPECT_EQ(crosspvp::OppOrBattleAccepted(s.status), s.oppOrBattle);
    EXPECT_EQ(crosspvp::PurchaseAccepted(s.status), s.purchase);
  }
}

}  // namespace
