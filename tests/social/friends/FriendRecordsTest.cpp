// The friend windows' records on the wire: each, filled by libprotobuf under the field numbers the
// server uses, reads through our codec and writes back byte for byte.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/proto/Record.h"
#include "records/ArenaRequests.h"
#include "records/Chat.h"
#include "records/Oracle.h"

namespace {

template <class R>
void RoundTrip(const char* name) {
  SCOPED_TRACE(name);
  records_test::Oracle& oracle = records_test::Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  const plat::Bytes theirs = records_test::Oracle::Serialize(*oracle.Filled(R::Schema()));
  auto ours = plat::proto::Decode<R>(theirs);
  ASSERT_TRUE(ours);
  EXPECT_EQ(oracle.DifferingFields(R::Schema(), plat::proto::Encode(*ours), theirs), std::set<std::string>{});
}

TEST(FriendRecords, TheFriendWindowsRecordsReadAndWriteAsTheServerDoes) {
  RoundTrip<NimblyInitFriendResp>("NimblyInitFriendResp");
  RoundTrip<NimblyDeleteFriendReq>("NimblyDeleteFriendReq");
  RoundTrip<NimblyGainResp>("NimblyGainResp");
  RoundTrip<NimblyRewardResp>("NimblyRewardResp");
  RoundTrip<NimblyPlayerRecord>("NimblyPlayerRecord");
  RoundTrip<NimblyInitApplyResp>("NimblyInitApplyResp");
  RoundTrip<NimblySingleAgreeResp>("NimblySingleAgreeResp");
  RoundTrip<NimblyAllAgreeResp>("NimblyAllAgreeResp");
  RoundTrip<NimblyInviteFriendReq>("NimblyInviteFriendReq");
  RoundTrip<NimblyInviteFriendResp>("NimblyInviteFriendResp");
  RoundTrip<NimblyRefreshFriendResp>("NimblyRefreshFriendResp");
  RoundTrip<NimblySearchResult>("NimblySearchResult");
  RoundTrip<NimblyMultApply>("NimblyMultApply");
  RoundTrip<NimblyMultApplyResp>("NimblyMultApplyResp");
}

TEST(FriendRecords, RepliesWithGapsDecodeToEmptyValues) {
  // a claim without the player, a search found without its record, an empty application list
  auto gain = plat::proto::Decode<NimblyGainResp>(plat::Bytes{0x08, 0x05});
  ASSERT_TRUE(gain);
  EXPECT_EQ(gain->count, 5);
  EXPECT_EQ(gain->playerInfo, nullptr);
  auto search = plat::proto::Decode<NimblySearchResult>(plat::Bytes{0x08, 0x00});
  ASSERT_TRUE(search);
  EXPECT_EQ(search->record, nullptr);
  auto applies = plat::proto::Decode<NimblyInitApplyResp>(plat::Bytes{});
  ASSERT_TRUE(applies);
  EXPECT_TRUE(applies->applies.empty());
  // the friend maximum and the application flag of the friend list's reply
  NimblyInitFriendResp friends;
  friends.hasApply = true;
  friends.maxCount = 30;
  auto back = plat::proto::Decode<NimblyInitFriendResp>(plat::proto::Encode(friends));
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->hasApply);
  EXPECT_EQ(back->maxCount, 30);
  EXPECT_EQ(back->myInfo, nullptr);
}

}  // namespace
