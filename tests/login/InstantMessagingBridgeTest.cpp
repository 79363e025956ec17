// The messaging bridge over the session holder and the sample server: the per-friend and common
// histories, the attachment's JSON (its keys, its kinds, what is refused), the messages built from
// it, the channel names, and the channel history loaded with "syncChatInfo".
#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "api/CatalogueHarness.h"
#include "login/GenIMSDKHelper.h"
#include "platform/engine/Log.h"
#include "records/AllRecords.h"
#include "records/ChatMail.h"
#include "records/SessionCore.h"

namespace {

// Checks the chat bridge by driving it directly and reading back its histories, callbacks and sent
// commands. The fixture fills the session holder with one player, "me" on server "12", then logs
// the bridge in, so the tests start from the same identity and fixed server time. Sent, incoming
// and loaded messages all end up in the common history, which is where most checks look.
// Attachment JSON is tested both alone and through TransMessage, where a refused text yields no
// message.
class InstantMessagingBridge : public catalogue_test::CatalogueTest {
 protected:
  void SetUp() override {
    CatalogueTest::SetUp();
    wrapper->playerInfo->playerId = "me";
    wrapper->playerInfo->nickName = "Myself";
    wrapper->playerInfo->headTexture = "head_7";
    wrapper->playerInfo->VipLevel = 4;
    wrapper->NimblyserverDbName = "12";
    wrapper->NimblyServerTime = 1700000000123;
    // A known friend list: the login takes it from the session cache without a request.
    wrapper->friends = {std::make_shared<NimblyFriendRecord>()};
    im = plat::SceneObject::Create("imsdk")->AddComponent<GenIMSDKHelper>();
    // The session fields and the friend list must be in place before this call, because the login
    // reads the friends from the holder. The one record set above gives the list size of 1.
    im->OnLogin("12", "u-1", "me", "Myself", "head_7", 4, "", nullptr);
    EXPECT_EQ(im->FriendsList.size(), 1u);
  }
  void TearDown() override {
    // The bridge instance is dropped before the base fixture takes down what it was built on, so
    // the next test logs in a fresh one.
    GenIMSDKHelper::ResetInstance();
    CatalogueTest::TearDown();
  }
  static std::vector<std::string> Texts(const std::vector<IMMessage>& msgs) {
    std::vector<std::string> out;
    for (const auto& m : msgs) out.push_back(m.msg);
    return out;
  }
  GenIMSDKHelper* im = nullptr;
};

TEST_F(InstantMessagingBridge, PrivateHistoryKeepsThirtyPerFriendWhileTheCommonHistoryKeepsAll) {
  std::vector<IMMessage> echoed;
  im->OnSendMsgRespAction = [&](const IMMessage& m) { echoed.push_back(m); };
  // The loop includes 30, so it sends 31 messages, m0 to m30: one more than a friend's history
  // holds.
  for (int i = 0; i <= 30; ++i) im->SendPrivateChatMsg("f1", IMMessageType::type_text, "m" + std::to_string(i), "Friend", "9");
  // An incoming message of another friend goes under that friend's own id.
  auto incoming = im->TransMessage("hi", "", R"({"playerId":"f2","nickname":"Other","vipLevel":1})",
                                   IMMessageType::type_text, 0, 0, NimblyNewChatType::PrivateChat, "");
  ASSERT_TRUE(incoming);
  im->AddFriendMsg(*incoming);

  const auto& f1 = im->GetFriendHistoryMsgList("f1");
  ASSERT_EQ(f1.size(), 30u);
  EXPECT_EQ(f1.front().msg, "m1");  // the oldest, m0, was dropped
  EXPECT_EQ(f1.back().msg, "m30");
  EXPECT_EQ(Texts(im->GetFriendHistoryMsgList("f2")), std::vector<std::string>{"hi"});
  EXPECT_TRUE(im->GetFriendHistoryMsgList("me").empty());  // own messages are filed under the partner
  // The 31 sent messages plus the incoming "hi" make 32, and m0 is still in front although f1's
  // own list has dropped it.
  ASSERT_EQ(im->GetChatHistoryMsgList().size(), 32u);
  EXPECT_EQ(im->GetChatHistoryMsgList().front().msg, "m0");
  // Filing the incoming message did not raise the send callback, otherwise this would be 32.
  EXPECT_EQ(echoed.size(), 31u);

  // The sent message carries the session's details and the private chat type.
  const IMMessage& sent = f1.back();
  // The fields run player id, nickname, head, VIP level, send time, server id. The time is the
  // holder's numeric server time written as decimal text.
  EXPECT_EQ(sent.info, (AttachInfo{"me", "Myself", "head_7", 4, "1700000000123", "12"}));
  EXPECT_EQ(sent.chatType, NimblyNewChatType::PrivateChat);
  EXPECT_EQ(sent.targetNickname, "Friend");
  EXPECT_EQ(im->CurrentChatType(), NimblyNewChatType::PrivateChat);
  EXPECT_EQ(im->CurrentPrivateChatPlayerId(), "f1");

  im->Logout();
  EXPECT_TRUE(im->GetChatHistoryMsgList().empty());
  EXPECT_TRUE(im->GetFriendHistoryMsgList("f1").empty());
  // Logout also clears the callback, whose lambda refers to a local of this test.
  EXPECT_FALSE(im->OnSendMsgRespAction);
}

TEST_F(InstantMessagingBridge, ChannelMessagesJoinTheCommonHistoryWithTheirChannel) {
  im->SendChannelChatMsg(NimblyNewChatType::World, IMMessageType::type_text, "hello all");
  ASSERT_EQ(im->GetChatHistoryMsgList().size(), 1u);
  const IMMessage& m = im->GetChatHistoryMsgList()[0];
  EXPECT_EQ(m.msg, "hello all");
  EXPECT_EQ(m.chatType, NimblyNewChatType::World);
  EXPECT_EQ(m.info.playerId, "me");
  // Sending to World also makes it the current channel, and "0x001" is its wildcard.
  EXPECT_EQ(im->CurrentWildcard(), "0x001");
}

TEST_F(InstantMessagingBridge, AttachmentJsonHasTheSixKeysWithTheirKindsAndReadsBack) {
  // The quotes inside the nickname would break the parse below if ToJson wrote them unescaped.
  const AttachInfo info{"p-1", "Nick \"q\"", "h_3", 12, "1700000000123", "7"};
  const std::string text = info.ToJson();
  nlohmann::json j = nlohmann::json::parse(text);
  ASSERT_TRUE(j.is_object());
  // Five text keys and vipLevel are checked by name, so a size of 6 also rules out an extra key.
  EXPECT_EQ(j.size(), 6u);
  for (const char* key : {"playerId", "nickname", "headTexture", "sendTime", "serverId"})
    EXPECT_TRUE(j.contains(key) && j[key].is_string()) << key;
  ASSERT_TRUE(j.contains("vipLevel"));
  EXPECT_TRUE(j["vipLevel"].is_number_integer());
  EXPECT_EQ(j["vipLevel"].get<int>(), 12);
  EXPECT_EQ(j["sendTime"].get<std::string>(), "1700000000123");
  EXPECT_EQ(AttachInfo::FromJson(text), info);

  // Absent keys and nulls leave the field empty; the 32-bit bounds of vipLevel are accepted.
  auto partial = AttachInfo::FromJson(R"({"playerId":"x","nickname":null,"vipLevel":-2147483648})");
  ASSERT_TRUE(partial);
  EXPECT_EQ(*partial, (AttachInfo{"x", "", "", std::numeric_limits<int32_t>::min(), "", ""}));
}

TEST_F(InstantMessagingBridge, RefusedAttachmentsDropTheirMessageWithALogLine) {
  const std::string longField(AttachInfo::kMaxFieldBytes + 1, 'a');
  const std::string longText = R"({"playerId":")" + std::string(AttachInfo::kMaxJsonBytes, 'b') + R"("})";
  // In order: text that does not parse, JSON that is not an object, values of the wrong kind or
  // one step outside the 32-bit range (2147483648 and -2147483649), and finally texts that are too
  // long.
  const std::vector<std::string> refused = {
      "", "{", "not json", "[1,2]", "\"text\"", "3",
      R"({"vipLevel":"3"})", R"({"vipLevel":3.5})", R"({"vipLevel":2147483648})", R"({"vipLevel":-2147483649})",
      R"({"vipLevel":true})", R"({"nickname":5})", R"({"sendTime":1700000000123})", R"({"serverId":{"a":1}})",
      R"({"playerId":")" + longField + R"("})", longText};
  for (const auto& text : refused) {
    std::string why;
    // The failure output is cut to 60 characters because the last two texts are very long.
    EXPECT_FALSE(AttachInfo::FromJson(text, &why)) << text.substr(0, 60);
    EXPECT_FALSE(why.empty()) << text.substr(0, 60);
  }
  // The capture has to exist before the call so that the refusal's line falls within it.
  plat::LogCapture log;
  auto m = im->TransMessage("x", "", R"({"vipLevel":"high"})", IMMessageType::type_text, 0, 0,
                            NimblyNewChatType::World, "");
  EXPECT_FALSE(m);
  EXPECT_TRUE(log.Contains("\"vipLevel\" is not an integer"));
}

TEST_F(InstantMessagingBridge, PushAndVoiceMessagesTakeTheirTextsFromTheRightArguments) {
  // A push ignores the attachment text altogether and takes the server time.
  auto push = im->TransMessage("notice", "", "not json", IMMessageType::type_push, 0, 0, NimblyNewChatType::System, "");
  ASSERT_TRUE(push);
  EXPECT_EQ(push->msg, "notice");
  EXPECT_EQ(push->info.sendTime, "1700000000123");
  // An empty id shows that the sender is not filled in from the session either.
  EXPECT_EQ(push->info.playerId, "");

  // For a voice message the first argument becomes the url and the second the text, while a text
  // or push message takes its text from the first. The 7 is the duration and the 2 the index.
  auto voice = im->TransMessage("http://voice/1", "said text", R"({"playerId":"f3"})",
                                IMMessageType::type_voiceDuration, 7, 2, NimblyNewChatType::Legion, "T");
  ASSERT_TRUE(voice);
  EXPECT_EQ(voice->msg, "said text");
  EXPECT_EQ(voice->url, "http://voice/1");
  EXPECT_EQ(voice->totalTime, 7u);
  EXPECT_EQ(voice->index, 2);
  EXPECT_EQ(voice->chatType, NimblyNewChatType::Legion);
  EXPECT_EQ(voice->targetNickname, "T");
  EXPECT_EQ(voice->info.playerId, "f3");
}

TEST_F(InstantMessagingBridge, WildcardsAndChatTypesMapBothWays) {
  // Type 5 is the answer for a wildcard that is not recognised. Matching is case-sensitive:
  // "army_" gives 2, but "ARMY_" gives 5.
  const std::vector<std::pair<std::string, int32_t>> table = {
      {"army_", 2}, {"0x001", 4}, {"0x002", 1}, {"0x003", 3}, {"", 5}, {"0x004", 5}, {"ARMY_", 5}};
  for (const auto& [wildcard, type] : table) {
    EXPECT_EQ(im->GetChatTypeByWildcard(wildcard), type) << wildcard;
    // Type 5 has no way back: "0x004" gives 5, and 5 gives an empty wildcard.
    if (type != 5) {
      EXPECT_EQ(im->GetWildcardByChatType(type), wildcard);
    }
  }
  for (int32_t type : {0, 5, 6, -1}) EXPECT_EQ(im->GetWildcardByChatType(type), "") << type;
}

TEST_F(InstantMessagingBridge, FriendReceiverAndHistoryCallback) {
  std::vector<size_t> delivered;
  im->OnGetFriendChatHistoryAction = [&](const std::vector<IMMessage>& msgs) { delivered.push_back(msgs.size()); };
  im->SendPrivateChatMsg("f1", IMMessageType::type_text, "a", "F", "");
  int first = 0, second = 0;
  im->InitFriendChatHistoryMsg("f1", [&](const IMMessage&) { ++first; });
  im->InitFriendChatHistoryMsg("f1", [&](const IMMessage&) { ++second; });
  // Both calls delivered the stored history of one message, even though the second call's receiver
  // was not taken.
  EXPECT_EQ(delivered, (std::vector<size_t>{1, 1}));
  // This must hold before the call below: operator[] on a missing key would insert an empty
  // function, and calling that throws.
  ASSERT_EQ(im->onReceiveFriendMsgActionList.count("f1"), 1u);
  im->onReceiveFriendMsgActionList["f1"](IMMessage{});
  EXPECT_EQ(first, 1);  // the first receiver stays
  EXPECT_EQ(second, 0);
  // Removing the friend drops its receiver and the history callback as well.
  im->RemoveFriend("f1");
  EXPECT_EQ(im->onReceiveFriendMsgActionList.count("f1"), 0u);
  EXPECT_FALSE(im->OnGetFriendChatHistoryAction);
}

TEST_F(InstantMessagingBridge, ChannelHistoryComesFromTheServerAndDropsRefusedEntries) {
  NimblyChatInfo reply;
  auto detail = [](std::string sender, std::string text, int32_t vip) {
    auto d = std::make_shared<NimblyChatDetail>();
    d->sender = std::move(sender);
    d->context = std::move(text);
    d->vip = vip;
    d->time = "1700000000001";
    d->textureName = "h";
    // Reads d->sender rather than the parameter, which has already been moved from.
    d->senderId = "id-" + d->sender;
    return d;
  };
  // The middle sender name is one byte over the field limit, so its attachment is refused while
  // the entries around it must still arrive.
  reply.detailList = {detail("a", "first", 1), detail(std::string(AttachInfo::kMaxFieldBytes + 1, 'x'), "huge", 2),
                      detail("c", "third", 3)};
  Reply("syncChatInfo", reply);
  // A message already in the history shows that loaded entries are added behind it and do not
  // replace it.
  im->SendChannelChatMsg(NimblyNewChatType::World, IMMessageType::type_text, "before");
  bool finished = false;
  im->GetChannelHistoryMsg([&] { finished = true; });
  // The reply arrives over engine steps, so the history is complete only once the callback has
  // run.
  ASSERT_TRUE(StepUntil([&] { return finished; }));

  std::vector<catalogue_test::Sent> sent;
  for (auto& s : SentCommands())
    if (s.command == "syncChatInfo") sent.push_back(s);
  ASSERT_EQ(sent.size(), 1u);
  EXPECT_EQ(sent[0].command, "syncChatInfo");
  auto req = sent[0].Decode<NimblySysChatReq>();
  ASSERT_TRUE(req);
  EXPECT_EQ(req->time, "");
  // The request asks for type 1, the type of wildcard "0x002", although the message just sent went
  // to World.
  EXPECT_EQ(req->chatType, 1);

  const auto& history = im->GetChatHistoryMsgList();
  EXPECT_EQ(Texts(history), (std::vector<std::string>{"before", "first", "third"}));
  ASSERT_EQ(history.size(), 3u);
  // The sender id becomes the player id and the sender the nickname. The server id stays empty and
  // is not filled with the session's "12".
  EXPECT_EQ(history[2].info, (AttachInfo{"id-c", "c", "h", 3, "1700000000001", ""}));
  EXPECT_EQ(history[2].chatType, NimblyNewChatType::NativeServer);
  EXPECT_EQ(history[2].type, IMMessageType::type_text);
}

}  // namespace
