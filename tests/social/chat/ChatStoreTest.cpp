// The message store: its bound (121; private records bounded per conversation at 121), the history
// of many private records, the newest time per group and the queries on it, the order by time, and
// bodies from the chat server that are no chat message.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <vector>

#include "ChatFixture.h"

namespace chat_test {
namespace {

using ChatStore = ChatTest;
using Client::Library::ChatRecordStore;

ChatManager::RecordPtr Record(int32_t group, const std::string& text, int64_t time = 0,
                              const std::string& from = "p9", const std::string& to = "p1") {
  auto r = std::make_shared<ChatRecord>();
  r->chatType = group;
  r->content.content = text;
  r->content.time = time;
  r->content.playerId = from;
  r->content.friendPlayerId = to;
  return r;
}

const ChatManager::RecordPtr& At(const ChatRecordStore& store, size_t i) { return *std::next(store.begin(), i); }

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
      {"only private records of conversations below their bound: nothing goes", std::vector<int32_t>(125, 4), 1, -1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chat->chatItems.clear();
    std::vector<std::string> want;
    for (size_t i = 0; i < c.before.size(); ++i) {
      // private ones from two other players: two conversations, each below its bound
      chat->addChatItem(Record(c.before[i], std::to_string(i), 0, i % 2 ? "p8" : "p9"));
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
  EXPECT_EQ(At(chat->chatItems, 124)->chatType, ChatGroup::ChatGroup_Private);
}

// The login history of 10,000 private records: each conversation (sender and receiver in either
// direction) keeps its newest 121 in arrival order, the records of other groups keep their own
// bound, and the store goes on dropping the right records after a sort and a legion change.
TEST_F(ChatStore, PrivateRecordsStayWithinTheirConversationsBound) {
  const size_t bound = ChatManager::kConversationBound;
  ASSERT_EQ(bound, 121u);
  const struct {
    const char* name;
    std::vector<std::pair<std::string, std::string>> pairs;  // sender and receiver, in turn
    int channelEvery;  // a zone record after every n private ones (0: none)
  } cases[] = {
      {"one conversation, both directions", {{"p9", "p1"}, {"p1", "p9"}}, 0},
      {"four conversations interleaved", {{"p9", "p1"}, {"p8", "p1"}, {"p1", "p7"}, {"p6", "p1"}}, 0},
      {"with zone records among them", {{"p9", "p1"}, {"p1", "p8"}}, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    chat->clear();
    CheckChatContentResp history;
    std::map<std::string, std::vector<std::string>> want;  // per conversation, its newest texts
    std::vector<std::string> channelWant;
    for (int i = 0; i < 10000; ++i) {
      const auto& [from, to] = c.pairs[static_cast<size_t>(i) % c.pairs.size()];
      const std::string text = "m" + std::to_string(i);
      history.contents.push_back(Record(ChatGroup::ChatGroup_Private, text, i, from, to));
      want[std::min(from, to) + "|" + std::max(from, to)].push_back(text);
      if (c.channelEvery && i % c.channelEvery == 0) {
        history.contents.push_back(Record(ChatGroup::ChatGroup_Zone, "z" + std::to_string(i), i));
        channelWant.push_back("z" + std::to_string(i));
      }
    }
    std::string why;
    const auto stored = chat->storeHistory(ChatManager::Serialize(history), &why);
    ASSERT_TRUE(stored) << why;
    EXPECT_EQ(*stored, history.contents.size());

    std::map<std::string, std::vector<std::string>> got;
    std::vector<std::string> channelGot;
    for (const auto& r : chat->chatItems) {
      if (r->chatType == ChatGroup::ChatGroup_Private)
        got[std::min(r->content.playerId, r->content.friendPlayerId) + "|" +
            std::max(r->content.playerId, r->content.friendPlayerId)]
            .push_back(r->content.content);
      else
        channelGot.push_back(r->content.content);
    }
    ASSERT_EQ(got.size(), want.size());
    for (auto& [key, texts] : want) {
      SCOPED_TRACE(key);
      ASSERT_GE(texts.size(), bound);
      EXPECT_EQ(got[key], std::vector<std::string>(texts.end() - static_cast<ptrdiff_t>(bound), texts.end()));
    }
    // every private arrival past 120 stored records made room among the others as well
    EXPECT_LE(channelGot.size(), 1u);
    if (!channelWant.empty()) {
      EXPECT_EQ(channelGot, std::vector<std::string>{channelWant.back()});
    }
    EXPECT_EQ(chat->chatItems.size(), want.size() * bound + channelGot.size());
  }

  // Sorted, the first record by time that is not private is the one that makes room; a legion
  // change that drops records leaves the others dropped in order too.
  chat->clear();
  for (int i = 0; i < 121; ++i)
    chat->addChatItem(Record(i % 2 ? ChatGroup::ChatGroup_Zone : ChatGroup::ChatGroup_Legion, std::to_string(i), 1000 - i));
  chat->sort();
  chat->addChatItem(Record(ChatGroup::ChatGroup_Zone, "new", 2000));
  EXPECT_EQ(chat->chatItems.front()->content.content, "119");  // "120", the oldest by time, made room
  chat->legionId = "7";
  chat->resetLegion(std::string("8"));
  ASSERT_EQ(chat->chatItems.size(), 60u + 1u);
  for (int i = 0; i < 61; ++i) chat->addChatItem(Record(ChatGroup::ChatGroup_Vip, "v" + std::to_string(i), 3000 + i));
  EXPECT_EQ(chat->chatItems.size(), 121u);
  chat->addChatItem(Record(ChatGroup::ChatGroup_Vip, "last", 4000));
  EXPECT_EQ(chat->chatItems.size(), 121u);
  EXPECT_EQ(chat->chatItems.front()->content.content, "115");  // "119", then "117": the first left in order
  // a copy of the store drops in its own order, not through the original's
  ChatRecordStore copy = chat->chatItems;
  copy.DropFirstNotPrivate();
  EXPECT_EQ(copy.size(), 120u);
  EXPECT_EQ(copy.front()->content.content, "113");
  EXPECT_EQ(chat->chatItems.size(), 121u);
  EXPECT_EQ(chat->chatItems.front()->content.content, "115");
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
      EXPECT_EQ(At(chat->chatItems, before)->content.content, c.stored);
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
