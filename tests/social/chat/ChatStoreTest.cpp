// The message store: its bound (121, private records never dropped), the newest time per group and
// the queries on it, the order by time, and bodies from the chat server that are no chat message.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatFixture.h"

namespace chat_test {
namespace {

using ChatStore = ChatTest;

ChatManager::RecordPtr Record(int32_t group, const std::string& text, int64_t time = 0) {
  auto r = std::make_shared<ChatRecord>();
  r->chatType = group;
  r->content.content = text;
  r->content.time = time;
  return r;
}

TEST_F(ChatStore, AtTheBoundTheFirstRecordThatIsNotPrivateMakesRoom) {
  // what the store holds before (groups, in order), the group of the record added, and what is
  // dropped (the index in the store before, -1 for none)
  const struct {
    const char* name;
    std::vector<int32_t> before;
    int32_t added;
    int dropped;
  } cases[] = {
      {"120 records: no room needed", std::vector<int32_t>(120, 1), 2, -1},
      {"121 records: the first goes", std::vector<int32_t>(121, 1), 2, 0},
      {"private ones first stay", [] {
         std::vector<int32_t> v(3, 4);
         v.resize(121, 3);
         return v;
       }(), 1, 3},
      {"a private record added still makes room", std::vector<int32_t>(121, 2), 4, 0},
      {"only private records: nothing goes", std::vector<int32_t>(125, 4), 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chat->chatItems.clear();
    std::vector<std::string> want;
    for (size_t i = 0; i < c.before.size(); ++i) {
      chat->addChatItem(Record(c.before[i], std::to_string(i)));
      if (static_cast<int>(i) != c.dropped) want.push_back(std::to_string(i));
    }
    chat->addChatItem(Record(c.added, "new"));
    want.push_back("new");
    EXPECT_EQ(StoredTexts(), want);
  }
  // private records alone grow the store; the next other record is the one that goes again
  EXPECT_EQ(chat->chatItems.size(), 126u);
  chat->addChatItem(Record(1, "newer"));
  EXPECT_EQ(chat->chatItems.size(), 126u);
  EXPECT_EQ(chat->chatItems.back()->content.content, "newer");
  EXPECT_EQ(chat->chatItems[124]->chatType, ChatGroup::ChatGroup_Private);
}

TEST_F(ChatStore, TheNewestTimePerGroupAndTheQueriesOnIt) {
  EXPECT_FALSE(chat->hasNewChat);
  chat->addChatItem(Record(1, "a", 50));
  chat->addChatItem(Record(2, "b", 70));
  chat->addChatItem(Record(1, "c", 40));  // older: the group's newest time stays
  chat->addChatItem(Record(2, "d", -5));
  EXPECT_TRUE(chat->hasNewChat);
  EXPECT_EQ(chat->timeMap, (std::map<int32_t, int64_t>{{1, 50}, {2, 70}}));
  const struct {
    int32_t group;
    int64_t time;
    bool newer;
  } cases[] = {{1, 49, true}, {1, 50, false}, {2, 69, true}, {2, 70, false}, {3, -100, false}};
  for (const auto& c : cases) EXPECT_EQ(chat->hasNewChatInfo(c.group, c.time), c.newer) << c.group << " " << c.time;

  auto texts = [](const std::vector<ChatManager::RecordPtr>& rs) {
    std::string out;
    for (const auto& r : rs) out += r->content.content;
    return out;
  };
  EXPECT_EQ(texts(chat->checkAllItems(40)), "ab");  // strictly later, in store order
  EXPECT_EQ(texts(chat->checkAllItems(-6)), "abcd");
  EXPECT_EQ(texts(chat->checkChatItems(2, -5)), "b");
  EXPECT_EQ(texts(chat->checkChatItems(3, -100)), "");

  chat->sort();
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"d", "c", "a", "b"}));
}

TEST_F(ChatStore, BodiesThatAreNoChatMessageAreDroppedAndOddOnesStoredAsTheyCame) {
  Enter();
  ChatContent odd = Content("odd", -9000000000000LL);
  odd.playerId = "";
  std::string withUnknownTag = ChatManager::Serialize(Content("extra", 5));
  {
    plat::Bytes b = *plat::crypto::Base64Decode(withUnknownTag);
    for (uint8_t x : {0xf8, 0x01, 0x07}) b.push_back(x);  // field 31, a varint
    withUnknownTag = plat::crypto::Base64Encode(b);
  }
  std::string truncated = ChatManager::Serialize(Content("cut", 5));
  {
    plat::Bytes b = *plat::crypto::Base64Decode(truncated);
    b.resize(b.size() - 3);
    truncated = plat::crypto::Base64Encode(b);
  }
  const struct {
    const char* name;
    std::string body;
    const char* stored;  // nullptr: dropped
  } cases[] = {
      {"empty", "", ""},  // no fields at all: an empty message
      {"not Base64", "%%% no", nullptr},
      {"truncated", truncated, nullptr},
      {"an unknown field", withUnknownTag, "extra"},
      {"a negative time and no sender", ChatManager::Serialize(odd), "odd"},
      {"a huge time", ChatManager::Serialize(Content("late", INT64_MAX)), "late"},
  };
  int reported = 0;
  chat->_onReceivedMessage = [&](const ChatManager::RecordPtr&) { ++reported; };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    log().Clear();
    const size_t before = chat->chatItems.size();
    const int reportedBefore = reported;
    bus.PublishToAll("chatAll.chat", c.body);
    // a good message behind it shows the drain went on
    const std::string marker = std::string("after ") + c.name;
    bus.PublishToAll("chatAll.chat", Body(Content(marker)));
    ASSERT_TRUE(StepUntil([&] { return !chat->chatItems.empty() && chat->chatItems.back()->content.content == marker; }));
    ASSERT_EQ(chat->chatItems.size(), before + (c.stored ? 2 : 1));
    if (c.stored) {
      EXPECT_EQ(chat->chatItems[before]->content.content, c.stored);
      EXPECT_EQ(reported, reportedBefore + 2);
    } else {
      EXPECT_EQ(reported, reportedBefore + 1);
      EXPECT_EQ(log().Count("a message on chatAll.chat is not a chat message"), 1u);
    }
  }
  EXPECT_EQ(chat->timeMap[ChatGroup::ChatGroup_AllZone], INT64_MAX);
}

}  // namespace
}  // namespace chat_test
