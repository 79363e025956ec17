// The chat records on the wire: the bus records' differing tag orders byte for byte, the polled
// chat's reply with every field set through our codec and libprotobuf, and the friend record's
// client marks, which never reach the wire.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <string>

#include "platform/crypto/Md5.h"
#include "platform/proto/Record.h"
#include "records/Chat.h"
#include "records/ChatMail.h"
#include "records/Oracle.h"
#include "records/SessionCore.h"

namespace {

// Spaced hex, to read the byte runs field by field.
std::string Hex(const plat::Bytes& b) {
  const std::string plain = plat::crypto::ToHex(b.data(), b.size());
  std::string s;
  for (size_t i = 0; i < plain.size(); i += 2) s += (i ? " " : "") + plain.substr(i, 2);
  return s;
}

// Every field gets a value of its own: 1 for the group, "n" the nickname, "c" the text, 2 the VIP
// level; so each byte run names its field.
template <class T>
T Send() {
  T r;
  r.contentType = 1;
  r.nickName = "n";
  r.content = "c";
  r.vipLevel = 2;
  return r;
}

TEST(ChatRecords, TheBusRecordsKeepTheirOwnTagOrders) {
  ChatLegionReq legion = Send<ChatLegionReq>();
  legion.legionId = "7";
  ChatPrivateReq priv = Send<ChatPrivateReq>();
  priv.friendZone = "z";
  priv.friendPlayerId = "f";
  priv.friendNickName = "m";
  ChatContent content;
  content.playerId = "p";
  content.time = 300;
  content.zone = "z";
  content.vipLevel = 1;
  LoginChatReq login;
  login.channel = "ch";
  login.zone = "1";
  login.playerId = "p";
  CheckChatContentReq history;
  history.legionId = "0";
  NimblySysSingleChatReq sync;
  sync.time = -1;  // a negative int32 is a ten-byte varint
  sync.friendId = "f";
  NimblySysChatReq polled;  // "syncChatInfo": text time, then the page
  polled.time = "-1";
  polled.chatType = NimblyChatType::chat_legion;
  const struct {
    const char* name;
    const plat::proto::Record& record;
    const char* hex;
  } cases[] = {
      // contentType (varint) first
      {"ChatZoneReq", Send<ChatZoneReq>(), "08 01 12 01 6e 1a 01 63 20 02"},
      // nickName (text) first
      {"ChatAllReq", Send<ChatAllReq>(), "0a 01 6e 10 01 1a 01 63 20 02"},
      {"ChatVipReq", Send<ChatVipReq>(), "0a 01 6e 10 01 1a 01 63 20 02"},
      {"ChatLegionReq", legion, "08 01 12 01 6e 1a 01 37 22 01 63 28 02"},
      {"ChatPrivateReq", priv, "0a 01 6e 12 01 7a 1a 01 66 20 01 2a 01 63 32 01 6d 38 02"},
      // every field written at its default; the time a varint (300 = ac 02)
      {"ChatContent", content, "0a 01 70 12 00 18 00 22 00 28 ac 02 32 00 3a 00 42 00 4a 01 7a 50 01"},
      // a new record holds an empty content, written whole
      {"ChatRecord", ChatRecord(), "08 00 12 14 0a 00 12 00 18 00 22 00 28 00 32 00 3a 00 42 00 4a 00 50 00"},
      {"LoginChatReq", login, "0a 02 63 68 12 01 31 1a 01 70"},
      {"CheckChatContentReq", history, "08 00 12 01 30"},
      {"NimblySysSingleChatReq", sync, "08 ff ff ff ff ff ff ff ff ff 01 12 01 66"},
      {"NimblySysChatReq", polled, "0a 02 2d 31 10 02"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(Hex(plat::proto::Encode(c.record)), c.hex);
  }
}

TEST(ChatRecords, TheChatReplyWithEveryFieldSetRoundTripsThroughBothCodecs) {
  NimblyChatInfo info;
  for (const char* who : {"a", "b"}) {
    auto line = std::make_shared<NimblyChatDetail>();
    line->sender = who;
    line->context = "hello";
    line->vip = 4;
    line->time = "12:00";
    line->isMy = true;
    line->textureName = "ui_head_npc1";
    line->senderId = std::string("id-") + who;
    line->isFriend = true;
    info.detailList.push_back(line);
  }
  info.time = "t";
  info.num_xiaolaba = 3;
  info.headTex = "head";
  info.silenced = true;
  info.silenceHour = 5;
  info.num_dalaba = 6;
  info.num_jinlaba = 7;
  info.success = true;
  info.serverTime = 1700000000123;
  auto item = std::make_shared<NimblyPackageItemInfo>();
  item->itemId = "item_laba";
  item->count = 9;
  info.packageItems.push_back(item);
  info.playerInfo = std::make_shared<NimblyPlayerInfo>();
  info.playerInfo->playerId = "p1";
  info.playerInfo->gold = 88;
  auto general = std::make_shared<WuJiangBase>();
  general->name = "guanyu";
  info.wujiangsList.push_back(general);
  info.status = 2;
  auto reward = std::make_shared<NimblyRewardItem>();
  reward->itemName = "gold";
  reward->count = 10;
  info.rewardItems.push_back(reward);

  const plat::Bytes ours = plat::proto::Encode(info);
  auto back = plat::proto::Decode<NimblyChatInfo>(ours);
  ASSERT_TRUE(back);
  EXPECT_EQ(plat::proto::Diff(info, *back), "");

  // libprotobuf reads the same values under the field numbers of the chat reply
  records_test::Oracle& oracle = records_test::Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  auto theirs = oracle.New(NimblyChatInfo::Schema());
  ASSERT_TRUE(theirs->ParseFromArray(ours.data(), static_cast<int>(ours.size())));
  const auto* d = theirs->GetDescriptor();
  const auto* r = theirs->GetReflection();
  EXPECT_EQ(r->FieldSize(*theirs, d->FindFieldByNumber(1)), 2);
  EXPECT_EQ(r->GetString(*theirs, d->FindFieldByNumber(4)), "head");
  EXPECT_EQ(r->GetInt32(*theirs, d->FindFieldByNumber(6)), 5);
  EXPECT_EQ(r->GetInt64(*theirs, d->FindFieldByNumber(10)), 1700000000123);
  EXPECT_EQ(r->GetInt32(*theirs, d->FindFieldByNumber(14)), 2);
  EXPECT_EQ(r->FieldSize(*theirs, d->FindFieldByNumber(15)), 1);
  EXPECT_EQ(Hex(records_test::Oracle::Serialize(*theirs)), Hex(ours));
}

TEST(FriendRecords, TheClientMarksNeverReachTheWireAndStartFalse) {
  records_test::Oracle& oracle = records_test::Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  // the schema that scripts and dumps read knows the ten wire fields only
  EXPECT_EQ(NimblyFriendRecord::Schema().fields.size(), 10u);
  const plat::Bytes fromServer = records_test::Oracle::Serialize(*oracle.Filled(NimblyFriendRecord::Schema()));
  auto friendRecord = plat::proto::Decode<NimblyFriendRecord>(fromServer);
  ASSERT_TRUE(friendRecord);
  EXPECT_FALSE(friendRecord->isSelected());
  EXPECT_FALSE(friendRecord->isDeleted());
  EXPECT_TRUE(friendRecord->hasChat);  // the oracle set every wire field

  friendRecord->isSelected(true);
  friendRecord->isDeleted(true);
  EXPECT_EQ(Hex(plat::proto::Encode(*friendRecord)), Hex(fromServer));
  const std::string json = plat::proto::ToJsonText(*friendRecord);
  EXPECT_EQ(json.find("selected"), std::string::npos) << json;
  EXPECT_EQ(json.find("deleted"), std::string::npos) << json;
  // a copy made from a reply starts without marks
  auto copy = plat::proto::Decode<NimblyFriendRecord>(plat::proto::Encode(*friendRecord));
  ASSERT_TRUE(copy);
  EXPECT_FALSE(copy->isSelected() || copy->isDeleted());
}

}  // namespace
