// Fields and records that replies carry beside what their windows read: the event a random-event
// reply names, the friend of a single agree and the friends of an accept-all, the guide-skip
// request, and the activity list's records under the names scripts know them by. Each is checked
// byte for byte against libprotobuf under the server's field numbers.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "Oracle.h"
#include "platform/proto/Record.h"
#include "platform/proto/Registry.h"
#include "records/Activities.h"
#include "records/CampaignRequests.h"
#include "records/Chat.h"
#include "records/Conquest.h"
#include "records/ConquestTavern.h"
#include "records/Orders.h"
#include "records/Payment.h"
#include "records/SessionCore.h"

namespace {

using B = plat::Bytes;
using records_test::AllRegistered;
using records_test::ExpectGolden;
using records_test::Join;
using records_test::Oracle;

// The field number libprotobuf's descriptor gives a field of the record's compiled schema, or 0.
int OracleTag(const plat::proto::RecordInfo& info, const std::string& field) {
  const google::protobuf::Descriptor* d = Oracle::Get().Find(info);
  if (!d) return 0;
  const google::protobuf::FieldDescriptor* f = d->FindFieldByName(field);
  return f ? f->number() : 0;
}

std::shared_ptr<NimblyRandomEventItem> Event(int32_t posID, int32_t type) {
  auto e = std::make_shared<NimblyRandomEventItem>();
  e->posID = posID;
  e->type = type;
  return e;
}

// The event of a box or question reply sits at field 2, between the verdict and the rewards.
TEST(RecordGolden, RandomEventRepliesCarryTheirEventAtFieldTwo) {
  const B event = {0x08, 4, 0x10, 1, 0x18, 0};  // posID 4, type 1 (a box), no question, no rewards
  NimblyRespRandomEventReward box;
  box.success = true;
  box.randomEventItem = Event(4, 1);
  auto reward = std::make_shared<NimblyRewardItem>();
  reward->itemName = "x";
  box.rewards.push_back(reward);
  const B rewardBytes = plat::proto::Encode(*reward);
  ExpectGolden(box, Join({{0x08, 1, 0x12, static_cast<uint8_t>(event.size())}, event,
                          {0x1a, static_cast<uint8_t>(rewardBytes.size())}, rewardBytes}));

  NimblyRespRandomEventQuestion answer;
  answer.randomEventItem = Event(7, 2);
  answer.randomEventItem->questionID = 300;  // two-byte varint
  ExpectGolden(answer, {0x08, 0, 0x12, 7, 0x08, 7, 0x10, 2, 0x18, 0xac, 0x02});

  // A reply without the event decodes to none, the rest intact.
  auto back = plat::proto::Decode<NimblyRespRandomEventQuestion>(B{0x08, 1, 0x1a, 0x00});
  ASSERT_TRUE(back);
  EXPECT_TRUE(back->isCorrect);
  EXPECT_EQ(back->randomEventItem, nullptr);
  EXPECT_EQ(back->rewards.size(), 1u);
  for (const plat::proto::RecordInfo* info : {&NimblyRespRandomEventReward::Schema(), &NimblyRespRandomEventQuestion::Schema()})
    EXPECT_EQ(OracleTag(*info, "randomEventItem"), 2) << info->name;
}

// The friend of "SingleAgree" is field 1 named "friend" (its C++ member is friend_); "AgreeAll"
// lists its friends at field 1.
TEST(RecordGolden, TheAgreeRepliesCarryTheNewFriends) {
  auto one = std::make_shared<NimblyFriendRecord>();
  one->playerId = "p";
  one->level = 30;
  const B friendBytes = {0x0a, 1, 'p', 0x12, 0, 0x1a, 0, 0x20, 30, 0x28, 0, 0x30, 0, 0x38, 0, 0x40, 0, 0x4a, 0, 0x50, 0};
  ASSERT_EQ(plat::proto::Encode(*one), friendBytes);

  NimblySingleAgreeResp single;
  single.friend_ = one;
  ExpectGolden(single, Join({{0x0a, static_cast<uint8_t>(friendBytes.size())}, friendBytes}));
  EXPECT_EQ(OracleTag(NimblySingleAgreeResp::Schema(), "friend"), 1);
  auto back = plat::proto::Decode<NimblySingleAgreeResp>(plat::proto::Encode(single));
  ASSERT_TRUE(back && back->friend_);
  EXPECT_EQ(back->friend_->playerId, "p");
  EXPECT_FALSE(back->friend_->isSelected()) << "the client's own marks stay off a decoded friend";

  NimblyAllAgreeResp all;
  EXPECT_TRUE(all.friends.empty());
  all.friends = {one, one};
  ExpectGolden(all, Join({{0x0a, static_cast<uint8_t>(friendBytes.size())}, friendBytes,
                          {0x0a, static_cast<uint8_t>(friendBytes.size())}, friendBytes}));
}

// The guide-skip request: the progress at 1, then the skipped-to step, the level and the campaign
// progress.
TEST(RecordGolden, TheGuideSkipRequestWritesItsFourFields) {
  SkipGuideReq fresh;
  EXPECT_EQ(fresh.guide, nullptr);
  ExpectGolden(fresh, {0x10, 0, 0x18, 0, 0x20, 0});

  SkipGuideReq skip;
  skip.guide = std::make_shared<NimblyGuideListPB>();
  auto guide = std::make_shared<GuidePB>();
  guide->index = 3;
  skip.guide->guides.push_back(guide);
  skip.skipStep = 5;
  skip.level = 42;
  skip.levelId = 506;
  const B guideBytes = {0x08, 3, 0x10, 0, 0x18, 0, 0x20, 0};
  ExpectGolden(skip, Join({{0x0a, static_cast<uint8_t>(guideBytes.size() + 2), 0x0a, static_cast<uint8_t>(guideBytes.size())},
                           guideBytes, {0x10, 5, 0x18, 42, 0x20, 0xfa, 0x03}}));
}

// The store receipt's answer nests the gift purchase's reply at field 3.
TEST(RecordGolden, TheStoreReceiptAnswerCarriesTheGiftPurchase) {
  NimblyIosBuyItemResp fresh;
  EXPECT_EQ(fresh.buyGiftItemResp, nullptr);
  ExpectGolden(fresh, {0x0a, 0, 0x10, 0});

  NimblyIosBuyItemResp shipped;
  shipped.receipt = "r";
  shipped.status = NimblyIosBuyReceiptStatus::status_finished;
  shipped.buyGiftItemResp = std::make_shared<NimblyBuyGiftItemResp>();
  shipped.buyGiftItemResp->success = true;
  shipped.buyGiftItemResp->oldLevel = 3;
  ExpectGolden(shipped, {0x0a, 1, 'r', 0x10, 2, 0x1a, 4, 0x08, 1, 0x48, 3});
}

// Scripts and the schema find the activity list's records by the names the server's schema gives
// them.
TEST(RecordGolden, TheActivityListRecordsGoByTheirSchemaNames) {
  AllRegistered();
  const plat::proto::RecordRegistry& registry = plat::proto::RecordRegistry::Process();
  for (const char* name : {"LeftData", "LeftSingledata", "RightData", "TotalDataResp", "SkipGuideReq", "NimblyBuyGiftItemResp"})
    EXPECT_NE(registry.Find(name), nullptr) << name;
  EXPECT_EQ(OracleTag(TotalDataResp::Schema(), "leftdata"), 1);
  EXPECT_EQ(OracleTag(LeftData::Schema(), "leftsingledata"), 1);
  EXPECT_EQ(OracleTag(LeftSingledata::Schema(), "activityType"), 8);
}

}  // namespace
