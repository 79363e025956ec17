// The chat bus client against the sample chat service over loopback: the login, the history and
// the seven addresses on the wire, the legion change, the sends and their bodies, the private
// echo, logout and the next entry on the same connection, reconnects (without a new login) and
// their pauses, login errors, and configuration values of the wrong kind.
#include <gtest/gtest.h>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include <algorithm>
#include <condition_variable>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "ChatFixture.h"
#include "records/Oracle.h"

namespace chat_test {
namespace {

// The addresses in the order the client registers them for zone "12", legion "7" and language
// "en". The private one ends in the uid the service gave, so the list fits only tests where the
// client is the first to log in and gets "uid1".
const std::vector<std::string> kSeven = {"chatZone.chat.12",        "chatAll.chat",          "chatVip.chat",
                                         "chatLegion.chat.12.7",    "chatPrivate.chat.uid1", "chatSystemZone.chat.12.en",
                                         "chatSystemAll.chat.en"};

using ChatManagerTest = ChatTest;

// Two other players fill the service's history before the client enters, so one entry shows the
// login, the history request, the filtering of the history and the registrations together.
TEST_F(ChatManagerTest, LogsInLoadsTheHistoryAndRegistersTheSevenAddressesInOrder) {
  // history: the zone, world, VIP and legion lines of other players, and one of another zone
  Other other = LogInOther("p2", kZone);
  // The order of logins fixes the uids: p2 and p3 take the first two, which is why the client is
  // expected to be "uid3" below.
  Other elsewhere = LogInOther("p3", "99");
  ChatZoneReq zone;
  zone.content = "zone line";
  other.Send("chatZone", zone);
  ChatVipReq vip;
  vip.content = "vip line";
  other.Send("chatVip", vip);
  ChatLegionReq legion;
  legion.legionId = "7";
  legion.content = "legion line";
  other.Send("chatLegion", legion);
  ChatZoneReq far;
  far.content = "other zone";
  elsewhere.Send("chatZone", far);
  // The sends are not awaited one by one, so the client may enter only when all four lines are
  // stored, the one from zone "99" included.
  ASSERT_TRUE(sample::ChatBus::WaitFor([&] { return service.historySize() == 4; }));
  // Drops the frames of the two other players, so that the counts of "registerChat" and
  // "firstChat" below are the client's own.
  bus.ClearReceived();

  int finished = 0;
  // Set by hand so that the check after the history proves the entry turned it off.
  chat->isFirst = true;
  chat->_onFinished = [&] { ++finished; };
  Enter();
  ASSERT_TRUE(StepUntil([&] { return finished == 1; }));
  EXPECT_FALSE(chat->isFirst);
  EXPECT_EQ(chat->uid, "uid3");
  EXPECT_EQ(Registered(), (std::vector<std::string>{"chatZone.chat.12", "chatAll.chat", "chatVip.chat",
                                                    "chatLegion.chat.12.7", "chatPrivate.chat.uid3",
                                                    "chatSystemZone.chat.12.en", "chatSystemAll.chat.en"}));
  // Four lines were sent and three come back: the one written in zone "99" is not part of the
  // history for zone "12".
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"zone line", "vip line", "legion line"}));
  std::vector<int32_t> groups;
  for (const auto& r : chat->chatItems) groups.push_back(r->chatType);
  // The same three lines by group: 1 for the zone, 5 for VIP and 3 for the legion.
  EXPECT_EQ(groups, (std::vector<int32_t>{1, 5, 3}));
  EXPECT_TRUE(chat->hasNewChat);

  // the first login carries "lan" alone, everything after it "lan" and "uid"; "lan" is fixed
  auto logins = Frames("send", "registerChat");
  ASSERT_EQ(logins.size(), 1u);
  EXPECT_EQ(logins[0]["headers"], nlohmann::json({{"lan", "zh-hans"}}));
  auto login = ChatManager::Deserialize<LoginChatReq>(logins[0]["body"]["msg"].get<std::string>());
  ASSERT_TRUE(login);
  EXPECT_EQ(login->channel + "/" + login->zone + "/" + login->playerId, "chat/12/p1");
  auto history = Frames("send", "firstChat");
  ASSERT_EQ(history.size(), 1u);
  EXPECT_EQ(history[0]["headers"], nlohmann::json({{"lan", "zh-hans"}, {"uid", "uid3"}}));
  auto asked = ChatManager::Deserialize<CheckChatContentReq>(history[0]["body"]["msg"].get<std::string>());
  ASSERT_TRUE(asked);
  // This client has stored nothing yet, so it asks for the history from time 0.
  EXPECT_EQ(asked->time, 0);
  EXPECT_EQ(asked->legionId, "7");
}

// Each case is a full entry and logout on the same client, so a case also shows that the one
// before left nothing registered.
TEST_F(ChatManagerTest, TheLegionAddressNeedsAnIdAboveZeroAndTheHistoryGetsTheIdAsItIs) {
  const struct {
    std::optional<std::string> legion;
    bool registered;
    const char* asked;
  } cases[] = {{"0", false, "0"}, {std::nullopt, false, ""}, {"", false, ""}, {"-3", false, "-3"},
               {"x7", false, "x7"}, {"7", true, "7"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.legion.value_or("(none)"));
    bus.ClearReceived();
    chat->enterGame(kZone, c.legion, kPlayer, "Nick", 3);
    const size_t want = c.registered ? 7 : 6;
    // The received frames were cleared at the top of the loop, so the count can be compared
    // exactly, and the bus must hold the same number of addresses.
    ASSERT_TRUE(StepUntil([&] { return Registered().size() == want && bus.registrations().size() == want; }));
    const std::vector<std::string> registered = Registered();
    const auto legionAddresses = std::count_if(registered.begin(), registered.end(),
                                               [](const std::string& a) { return a.starts_with("chatLegion."); });
    EXPECT_EQ(legionAddresses, c.registered ? 1 : 0);
    auto history = Frames("send", "firstChat");
    ASSERT_EQ(history.size(), 1u);
    auto asked = ChatManager::Deserialize<CheckChatContentReq>(history[0]["body"]["msg"].get<std::string>());
    ASSERT_TRUE(asked);
    // The history request is not filtered like the address: "-3" and "x7" get no legion address
    // but are still sent as they are, and no id at all is sent as an empty string.
    EXPECT_EQ(asked->legionId, c.asked);
    // logout leaves the six addresses, and the legion one for any id that is not none
    bus.ClearReceived();
    chat->clear();
    ASSERT_TRUE(BusRegistered({}));
    ASSERT_TRUE(sample::ChatBus::WaitFor([&] {
      size_t n = 0;
      for (const auto& r : bus.received()) n += r.type == "unregister";
      // The count follows whether an id was given, not whether it was registered. For "0" six
      // addresses were registered but seven are unregistered; only the case without an id gives
      // six.
      return n == (c.legion ? 7u : 6u);
    }));
  }
  // All the entries and logouts above shared one connection.
  EXPECT_EQ(bus.acceptedCount(), 1);
}

TEST_F(ChatManagerTest, TheLegionChangeMovesTheLegionAddressAndKeepsOrDropsTheLegionRecords) {
  Enter();
  // The three records have rising times and different groups, so the checks below can tell which
  // were removed and whether the rest kept their order.
  ASSERT_TRUE(Deliver("chatZone.chat.12", Content("z1", 10)));
  ASSERT_TRUE(Deliver("chatLegion.chat.12.7", Content("l1", 11)));
  ASSERT_TRUE(Deliver("chatAll.chat", Content("a1", 12)));

  // the same id: out and in again, the records stay
  bus.ClearReceived();
  // Even for an unchanged id the address is unregistered and registered again.
  chat->resetLegion(std::string("7"));
  ASSERT_TRUE(sample::ChatBus::WaitFor([&] { return bus.CountReceived("register", "chatLegion.chat.12.7") == 1; }));
  // The unregister frame goes out before the register frame on the same connection, so once the
  // latter has been counted this one can be checked without waiting.
  EXPECT_EQ(bus.CountReceived("unregister", "chatLegion.chat.12.7"), 1u);
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"z1", "l1", "a1"}));
  ASSERT_TRUE(Deliver("chatLegion.chat.12.7", Content("l2", 13)));

  // another legion: the legion records go, the others keep their order, the times stay
  chat->resetLegion(std::string("8"));
  // The records are dropped inside resetLegion itself, so no step is needed before the check.
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"z1", "a1"}));
  // The last legion record, "l2", had time 13. Asking about anything newer than 12 is still true
  // although the record itself is gone, so the group's time outlives its records.
  EXPECT_TRUE(chat->hasNewChatInfo(ChatGroup::ChatGroup_Legion, 12));
  ASSERT_TRUE(BusRegistered({"chatAll.chat", "chatLegion.chat.12.8", "chatPrivate.chat.uid1", "chatSystemAll.chat.en",
                             "chatSystemZone.chat.12.en", "chatVip.chat", "chatZone.chat.12"}));
  ASSERT_TRUE(Deliver("chatLegion.chat.12.8", Content("l3", 14)));
  EXPECT_EQ(chat->chatItems.back()->chatType, ChatGroup::ChatGroup_Legion);

  // leaving: no legion address, no legion records
  chat->resetLegion(std::nullopt);
  // "l3" from legion 8 is gone as well, while the zone and world records have survived both
  // changes.
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"z1", "a1"}));
  ASSERT_TRUE(BusRegistered({"chatAll.chat", "chatPrivate.chat.uid1", "chatSystemAll.chat.en",
                             "chatSystemZone.chat.12.en", "chatVip.chat", "chatZone.chat.12"}));
  EXPECT_EQ(chat->legionId, std::nullopt);
}

// The content type is 2 in every message and only the address changes, so the stored group can
// only come from the address.
TEST_F(ChatManagerTest, EachAddressStoresUnderItsOwnGroupWhateverTheContentTypeSays) {
  Enter();
  const std::vector<int32_t> groups = {1, 2, 5, 3, 4, 6, 7};  // the groups of kSeven, in its order
  std::vector<int32_t> reported, privates;
  chat->_onReceivedMessage = [&](const ChatManager::RecordPtr& r) { reported.push_back(r->chatType); };
  chat->_onPrivateReceivedMessage = [&](const ChatManager::RecordPtr& r) { privates.push_back(r->chatType); };
  // Deliver returns once the store has grown, so the back of the store is the record of this
  // round.
  for (size_t i = 0; i < kSeven.size(); ++i) {
    SCOPED_TRACE(kSeven[i]);
    ASSERT_TRUE(Deliver(kSeven[i], Content("m", 100 + static_cast<int64_t>(i), /*contentType*/ 2)));
    EXPECT_EQ(chat->chatItems.back()->chatType, groups[i]);
    EXPECT_EQ(chat->chatItems.back()->content.contentType, 2);
  }
  // The general callback runs for each of the seven groups, the private one included; the private
  // callback runs for group 4 alone.
  EXPECT_EQ(reported, groups);
  EXPECT_EQ(privates, (std::vector<int32_t>{4}));
}

// The sent bodies are read back with the protobuf library instead of the client's own Deserialize,
// since a wrong field number used for both writing and reading would cancel out.
TEST_F(ChatManagerTest, TheSendsCarryTheirOwnTagOrdersAndTheSessionHeaders) {
  Localization::instance()->mLanguage = "fr";  // the "lan" header stays fixed
  Enter();
  bus.ClearReceived();
  chat->chatZone(1, "to the zone");
  chat->chatAll(2, "to the world");
  chat->chatVip(5, "to the vip");
  chat->chatLegion(3, "to the legion");
  // The four sends go out in order on one connection, so when the last has arrived the others have
  // too.
  ASSERT_TRUE(sample::ChatBus::WaitFor([&] { return bus.CountReceived("send", "chatLegion") == 1; }));
  // the legion line comes back on the legion address, the others on theirs
  ASSERT_TRUE(StepUntil([&] { return chat->chatItems.size() == 4; }));
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"to the zone", "to the world", "to the vip", "to the legion"}));

  records_test::Oracle& oracle = records_test::Oracle::Get();
  ASSERT_NE(oracle.file(), nullptr) << oracle.protocErrors;
  // field number -> the value the client put there
  const struct {
    const char* address;
    const plat::proto::RecordInfo& type;
    std::map<int, std::string> fields;
  } cases[] = {
      {"chatZone", ChatZoneReq::Schema(), {{1, "1"}, {2, "Nick"}, {3, "to the zone"}, {4, "3"}}},
      {"chatAll", ChatAllReq::Schema(), {{1, "Nick"}, {2, "2"}, {3, "to the world"}, {4, "3"}}},
      {"chatVip", ChatVipReq::Schema(), {{1, "Nick"}, {2, "5"}, {3, "to the vip"}, {4, "3"}}},
      {"chatLegion", ChatLegionReq::Schema(), {{1, "3"}, {2, "Nick"}, {3, "7"}, {4, "to the legion"}, {5, "3"}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.address);
    auto frames = Frames("send", c.address);
    ASSERT_EQ(frames.size(), 1u);
    EXPECT_EQ(frames[0]["headers"], nlohmann::json({{"lan", "zh-hans"}, {"uid", "uid1"}}));
    auto bytes = plat::crypto::Base64Decode(frames[0]["body"]["msg"].get<std::string>());
    ASSERT_TRUE(bytes);
    auto m = oracle.New(c.type);
    // The body travels as Base64 text, so it is decoded to raw bytes before protobuf parses it.
    ASSERT_TRUE(m->ParseFromArray(bytes->data(), static_cast<int>(bytes->size())));
    const auto* d = m->GetDescriptor();
    const auto* r = m->GetReflection();
    for (const auto& [number, want] : c.fields) {
      const auto* f = d->FindFieldByNumber(number);
      ASSERT_NE(f, nullptr) << number;
      // Reflection needs the getter that matches the field's type. The fields listed above are
      // strings and 32-bit integers, so two getters are enough, and integers are compared as text.
      const std::string got = f->cpp_type() == google::protobuf::FieldDescriptor::CPPTYPE_STRING
                                  ? r->GetString(*m, f)
                                  : std::to_string(r->GetInt32(*m, f));
      EXPECT_EQ(got, want) << "field " << number;
    }
  }
}

// The stored copy of a private message comes from the reply to the send. Without a reply nothing
// may be stored.
TEST_F(ChatManagerTest, APrivateSendsReplyIsStoredAsPrivateWithBothCallbacksAndAnErrorIsIgnored) {
  Enter();
  std::vector<std::string> calls;
  chat->_onReceivedMessage = [&](const ChatManager::RecordPtr& r) { calls.push_back("received " + r->content.content); };
  chat->_onPrivateReceivedMessage = [&](const ChatManager::RecordPtr& r) { calls.push_back("private " + r->content.content); };
  chat->chatFriend(4, "12", "p2", "Friend", "hello");
  ASSERT_TRUE(StepUntil([&] { return calls.size() == 2; }));
  // The order counts too: the general callback runs before the private one for the same record.
  EXPECT_EQ(calls, (std::vector<std::string>{"received hello", "private hello"}));
  const auto& stored = *chat->chatItems.back();
  EXPECT_EQ(stored.chatType, ChatGroup::ChatGroup_Private);
  EXPECT_EQ(stored.content.friendPlayerId, "p2");
  EXPECT_EQ(stored.content.friendNickName, "Friend");
  EXPECT_EQ(stored.content.playerId, kPlayer);

  // refused and then failed by a reconnect: no copy is stored
  bus.RefuseNextSends("chatPrivate", 1);
  chat->chatFriend(4, "12", "p2", "Friend", "lost");
  // The count is 2 because "hello" was the first. The refused send must have reached the bus
  // before the connection is dropped, or it would not be a pending request that the reconnect
  // fails.
  ASSERT_TRUE(sample::ChatBus::WaitFor([&] { return bus.CountReceived("send", "chatPrivate") == 2; }));
  bus.DropConnections();
  ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() == 2 && bus.registrations().size() == 7; }));
  // Nothing signals that a message was not stored, so the test gives a late callback time to show
  // up before it checks the counts.
  StepFor(std::chrono::milliseconds(100));
  EXPECT_EQ(calls.size(), 2u);
  EXPECT_EQ(chat->chatItems.size(), 1u);
}

// The second entry comes without a logout in between, so the handlers of the first are still in
// place when it starts.
TEST_F(ChatManagerTest, EnteringTwiceRestartsOnTheOpenConnectionWithoutDoublingAHandler) {
  Enter();
  chat->enterGame(kZone, std::string("7"), kPlayer, "Nick", 3);
  ASSERT_TRUE(StepUntil([&] { return service.loginCount() == 2 && bus.CountReceived("send", "firstChat") == 2; }));
  StepFor(std::chrono::milliseconds(50));
  EXPECT_EQ(bus.acceptedCount(), 1);
  // Empties the store so that only the message delivered next is compared.
  chat->chatItems.clear();
  ASSERT_TRUE(Deliver("chatAll.chat", Content("once", 5)));
  // Deliver returns at the first new record. A second handler on the address would store another
  // copy just after, so the test steps on before it compares.
  StepFor(std::chrono::milliseconds(50));
  EXPECT_EQ(StoredTexts(), (std::vector<std::string>{"once"}));
}

// Logout empties the chat data and the callbacks but keeps the uid, the headers and the
// connection, which the next entry uses again.
TEST_F(ChatManagerTest, LogoutEmptiesTheStoreAndTheNextEntryLogsInAgainOnTheSameConnection) {
  int calls = 0;
  chat->_onReceivedMessage = [&](const ChatManager::RecordPtr&) { ++calls; };
  chat->_onFinished = [&] { ++calls; };
  Enter();
  // The first call can only be the finished callback, as no message has been delivered yet.
  ASSERT_TRUE(StepUntil([&] { return calls == 1; }));  // the history arrived
  ASSERT_TRUE(Deliver("chatZone.chat.12", Content("before", 20)));
  const auto headers = chat->headers;

  chat->clear();
  EXPECT_TRUE(chat->chatItems.empty());
  EXPECT_TRUE(chat->timeMap.empty());
  EXPECT_FALSE(chat->hasNewChat);
  EXPECT_TRUE(chat->isFirst);
  // All three callbacks are dropped, so a window that is gone is not called by a later session.
  EXPECT_FALSE(chat->_onReceivedMessage || chat->_onPrivateReceivedMessage || chat->_onFinished);
  EXPECT_EQ(chat->uid, "uid1");
  EXPECT_EQ(chat->headers, headers);
  ASSERT_TRUE(BusRegistered({}));
  // The bus holds no address any more, yet the connection stays open.
  EXPECT_EQ(bus.openCount(), 1u);
  // a message on an address the client left never arrives
  bus.PublishToAll("chatZone.chat.12", Body(Content("after", 21)));
  StepFor(std::chrono::milliseconds(50));
  EXPECT_TRUE(chat->chatItems.empty());

  bus.ClearReceived();
  Enter();
  EXPECT_EQ(bus.acceptedCount(), 1);
  auto logins = Frames("send", "registerChat");
  ASSERT_EQ(logins.size(), 1u);
  // Unlike the very first login, this one carries the uid kept from the session before.
  EXPECT_EQ(logins[0]["headers"], nlohmann::json({{"lan", "zh-hans"}, {"uid", "uid1"}}));
}

// Holds back the history answer until after the logout, so that it arrives in a session that did
// not ask for it.
TEST_F(ChatManagerTest, AHistoryAnsweredAfterTheLogoutIsDropped) {
  // the history service holds its answer until the test lets it go
  std::mutex mu;
  std::condition_variable cv;
  bool release = false;
  // The responder blocks until the test sets the flag, so it has to run on another thread than the
  // test, and the mutex guards the flag between them. It refers to locals of this test and must be
  // released before they go.
  bus.SetResponder("firstChat", [&](const std::string&, const sample::ChatBus::Headers&) -> std::optional<std::string> {
    std::unique_lock<std::mutex> lock(mu);
    cv.wait(lock, [&] { return release; });
    CheckChatContentResp resp;
    auto r = std::make_shared<ChatRecord>();
    r->chatType = 1;
    r->content = Content("stale", 1);
    resp.contents.push_back(r);
    return Body(resp);
  });
  int finished = 0;
  chat->_onFinished = [&] { ++finished; };
  // Enter would not do here: it waits for the registrations, and those are stuck behind the held
  // answer.
  chat->enterGame(kZone, std::string("7"), kPlayer, "Nick", 3);
  // the bus holds the history's answer (and the frames behind it) until it is let go
  ASSERT_TRUE(StepUntil([&] { return bus.CountReceived("send", "firstChat") == 1; }));
  // Logout also removes the finished callback. It is set again on the next line, so that a stale
  // history taken for a current one would be counted.
  chat->clear();
  chat->_onFinished = [&] { ++finished; };  // the next session's window
  {
    std::lock_guard<std::mutex> lock(mu);
    release = true;
  }
  cv.notify_all();
  // the answer has arrived once no reply is pending any more
  ASSERT_TRUE(StepUntil([&] { return chat->eventBus->replyHandlers.empty(); }));
  EXPECT_TRUE(chat->chatItems.empty());
  EXPECT_EQ(finished, 0);
  // The registrations and the logout's unregistrations were queued behind the answer. Once it is
  // let go the bus works through them in order and ends with no address.
  ASSERT_TRUE(BusRegistered({}));
}

// Covers an answer that is no Base64, one that decodes but is no full record, and no answer at
// all. In none of them may the finished callback run.
TEST_F(ChatManagerTest, HistoryErrorsAndBadHistoriesStoreNothingAndNeverFinish) {
  for (const char* answer : {"not base64 !", "AAEC"}) {  // the second: Base64 of a truncated record
    SCOPED_TRACE(answer);
    // The responder stays installed after the block ends, so it keeps its own copy of the text.
    const std::string text = answer;
    bus.SetResponder("firstChat",
                     [text](const std::string&, const sample::ChatBus::Headers&) { return std::optional<std::string>(text); });
    int finished = 0;
    chat->_onFinished = [&] { ++finished; };
    log().Clear();
    Enter();
    ASSERT_TRUE(StepUntil([&] { return log().Contains("firstChat is not a history"); }));
    EXPECT_TRUE(chat->chatItems.empty());
    EXPECT_EQ(finished, 0);
    // the channels work all the same
    ASSERT_TRUE(Deliver("chatVip.chat", Content("live", 3)));
    // Empties the store for the next answer and drops the callback, which refers to a counter of
    // this round.
    chat->clear();
  }
  // refused and then failed by a reconnect
  bus.RefuseNextSends("firstChat", 1);
  int finished = 0;
  chat->_onFinished = [&] { ++finished; };
  // Enter succeeds even though the history request is refused, because the addresses are
  // registered without waiting for the history.
  Enter();
  bus.DropConnections();
  // The rounds above shared one connection, so the second accepted one is the reconnect.
  ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() == 2 && bus.registrations().size() == 7; }));
  StepFor(std::chrono::milliseconds(100));
  EXPECT_EQ(finished, 0);
  EXPECT_TRUE(chat->chatItems.empty());
}

// The connection is lost in two ways, by a drop and by pings that get no answer, and both must
// restore the addresses in the same way.
TEST_F(ChatManagerTest, AReconnectRegistersEveryAddressAgainWithoutALoginOrAHistory) {
  for (bool missedPing : {false, true}) {
    SCOPED_TRACE(missedPing ? "missed ping" : "dropped connection");
    Enter();
    // Read anew in each round, because the second round starts with the reconnect of the first
    // already counted.
    const int accepted = bus.acceptedCount();
    bus.ClearReceived();
    if (missedPing) {
      bus.SetAnswerPing(false);
    } else {
      bus.DropConnections();
    }
    ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() == accepted + 1; }, std::chrono::seconds(30)));
    // Pings must be answered again, or the new connection would be given up like the old one.
    bus.SetAnswerPing(true);
    ASSERT_TRUE(StepUntil([&] { return bus.openCount() == 1 && bus.registrations().size() == 7; }));
    // The received frames were cleared after the entry, so zero means that the reconnect sent
    // neither request.
    EXPECT_EQ(bus.CountReceived("send", "registerChat"), 0u);
    EXPECT_EQ(bus.CountReceived("send", "firstChat"), 0u);
    ASSERT_TRUE(Deliver("chatAll.chat", Content("after the reconnect")));
    chat->clear();
    ASSERT_TRUE(BusRegistered({}));
  }
}

// Each round lets one refused login fail by dropping the connection and expects exactly one new
// login for it.
TEST_F(ChatManagerTest, EveryLoginErrorSendsTheLoginAgainAtOnce) {
  service.RefuseNextLogins(3);  // refused logins stay pending until a reconnect fails them
  chat->enterGame(kZone, std::string("7"), kPlayer, "Nick", 3);
  for (size_t sent = 1; sent <= 3; ++sent) {
    ASSERT_TRUE(StepUntil([&] { return bus.CountReceived("send", "registerChat") == sent; })) << sent;
    StepFor(std::chrono::milliseconds(30));
    // Still the same count after 30 ms: a login that is merely pending is not repeated, only one
    // that has failed.
    EXPECT_EQ(bus.CountReceived("send", "registerChat"), sent);
    EXPECT_TRUE(chat->uid.empty());
    bus.DropConnections();
  }
  ASSERT_TRUE(StepUntil([&] { return !chat->uid.empty() && bus.registrations().size() == 7; }));
  // Three refused logins and the one that went through. The service counts only the last as a
  // login.
  EXPECT_EQ(bus.CountReceived("send", "registerChat"), 4u);
  EXPECT_EQ(service.loginCount(), 1);
}

TEST_F(ChatManagerTest, ALoginReplyThatDoesNotReadCountsAsFailedAndTheLoginGoesAgain) {
  int garbled = 2;
  // With the counter at 2, the first login gets text that is no Base64, the second gets bytes that
  // are no login reply, and the third gets the uid "u-late".
  bus.SetResponder("registerChat", [&](const std::string& body, const sample::ChatBus::Headers& h) -> std::optional<std::string> {
    if (garbled > 0) {
      --garbled;
      return std::string(garbled ? "not base64 !" : "AAEC");  // the second: Base64 of no login reply
    }
    LoginChatResp resp;
    resp.uid = "u-late";
    (void)body;
    (void)h;
    return Body(resp);
  });
  chat->enterGame(kZone, std::string("7"), kPlayer, "Nick", 3);
  ASSERT_TRUE(StepUntil([&] { return chat->uid == "u-late" && bus.registrations().size() == 7; }));
  EXPECT_EQ(bus.CountReceived("send", "registerChat"), 3u);
  EXPECT_EQ(log().Count("the reply of registerChat is not a login reply"), 2u);
  // The retries after unreadable replies use the open connection, without a reconnect.
  EXPECT_EQ(bus.acceptedCount(), 1);
}

// Checks the pauses as logged and as they pass on the simulated clock, then that a good connection
// resets them.
TEST_F(ChatManagerTest, AfterEachRoundOfFiveReconnectsThePauseDoublesAndDataStartsItAgain) {
  Enter();
  // every connection is closed at once: each round of five reconnects ends in a pause
  bus.SetRefuseConnections(true);
  bus.DropConnections();
  const double pauses[] = {1, 2, 4};
  for (int round = 1; round <= 3; ++round) {
    SCOPED_TRACE(round);
    // Round 2 looks for "after 10 reconnects". The leading "after " keeps the 5 of the first round
    // from matching the 15 of the third.
    const std::string line = "after " + std::to_string(5 * round) + " reconnects";
    ASSERT_TRUE(StepUntil([&] { return log().Contains(line); }, std::chrono::seconds(30)));
    const double from = clock().realtimeD();
    const int accepted = bus.acceptedCount();
    // the pause as logged: the round's pause and at most a fifth more
    std::string text;
    for (const std::string& t : log().texts())
      if (t.find(line) != std::string::npos) text = t;
    // "the next in " is 12 characters long, so this points at the number, and stod stops at the
    // first character that is not part of it.
    const double logged = std::stod(text.substr(text.find("the next in ") + 12));
    EXPECT_GE(logged, pauses[round - 1]);
    // For the second round the pause must lie between 2 and 2.4 seconds; the small extra allows
    // for rounding in the logged number.
    EXPECT_LE(logged, pauses[round - 1] * 1.2 + 1e-3);
    // and no reconnect before it is over
    ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() > accepted; }, std::chrono::seconds(30)));
    // The wait is measured from when the line was seen, so it must last about as long as the log
    // announced.
    EXPECT_GE(clock().realtimeD() - from, logged - 1e-3);
  }
  // data arrives again: the counts and the pause start afresh. The flags of the last good
  // connection still stand, so wait for a ping answered on a new one.
  const int acceptedBefore = bus.acceptedCount();
  bus.SetRefuseConnections(false);
  ASSERT_TRUE(StepUntil([&] { return bus.acceptedCount() > acceptedBefore; }, std::chrono::seconds(60)));
  // Taken once a new connection is accepted, so that a higher count later means a ping sent since
  // then.
  const size_t pingsBefore = bus.CountReceived("send", VertxBehaviour::kPingAddress);
  ASSERT_TRUE(StepUntil(
      [&] {
        return bus.registrations().size() == 7 && bus.CountReceived("send", VertxBehaviour::kPingAddress) > pingsBefore &&
               chat->eventBus->pinged;
      },
      std::chrono::seconds(60)));
  // Without this the line "after 5 reconnects" from the first round would still be in the log and
  // satisfy the check below by itself.
  log().Clear();
  bus.SetRefuseConnections(true);
  bus.DropConnections();
  // Waits for any pause line first and then checks its count. Had the count gone on, it would be
  // above 15 instead of 5.
  ASSERT_TRUE(StepUntil([&] { return log().Contains("reconnects; the next in"); }, std::chrono::seconds(30)));
  EXPECT_TRUE(log().Contains("after 5 reconnects"));
  EXPECT_EQ(ChatManager::RetryPause(5), 1);
  // Doubling from 1 at five reconnects gives 32 at 30 and would give 64 at 35, so this is the
  // first round where the limit of 60 applies. The huge count shows that the doubling does not
  // overflow.
  EXPECT_EQ(ChatManager::RetryPause(35), 60);
  EXPECT_EQ(ChatManager::RetryPause(5000), 60);
}

TEST_F(ChatManagerTest, ConfigurationValuesOfTheWrongKindFallBackToTheDefaults) {
  // A host that is no address keeps the cases that fall back to port 8090 off the network.
  const int32_t busPort = bus.port();
  // The last number is how many log lines are expected, one for each value present but unusable. A
  // missing key falls back silently: the second case has no channel and a port given as text, so
  // it logs one line, not two.
  const struct {
    ResourceManager::ConfigDict config;
    const char* channel;
    const char* host;
    int32_t port;
    size_t lines;
  } cases[] = {
      {{{"chatChannel", plat::Value("c2")}, {"chatHost", plat::Value("127.0.0.1")}, {"chatPort", plat::Value(busPort)}},
       "c2", "127.0.0.1", busPort, 0},
      {{{"chatHost", plat::Value("nohost")}, {"chatPort", plat::Value("9000")}}, "chat", "nohost", 8090, 1},
      {{{"chatHost", plat::Value("nohost")}, {"chatPort", plat::Value(0)}}, "chat", "nohost", 8090, 1},
      {{{"chatHost", plat::Value("nohost")}, {"chatPort", plat::Value(65536)}}, "chat", "nohost", 8090, 1},
      {{{"chatHost", plat::Value("nohost")}, {"chatPort", plat::Value(90.5)}}, "chat", "nohost", 8090, 1},
      {{{"chatChannel", plat::Value("")}, {"chatHost", plat::Value(5)}, {"chatPort", plat::Value(busPort)}},
       "chat", "127.0.0.1", busPort, 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.channel) + " " + c.host + " " + std::to_string(c.port));
    Configure(c.config);
    log().Clear();
    // The three values are checked right after the call, with no steps in between, so enterGame
    // itself has to read the configuration.
    chat->enterGame(kZone, std::nullopt, kPlayer, "Nick", 0);
    EXPECT_EQ(chat->chatChannel, c.channel);
    EXPECT_EQ(chat->host, c.host);
    EXPECT_EQ(chat->port, c.port);
    // All three keys begin with "chat", so this prefix counts the lines for each of them.
    EXPECT_EQ(log().Count("ChatManager: \"chat"), c.lines);
  }
}

// A host name that cannot be used as an address must not break the client or fill the log while it
// waits.
TEST_F(ChatManagerTest, AHostThatIsNoAddressLeavesChatWaitingWithOneLine) {
  Configure({{"chatHost", plat::Value("chat.example.org")}, {"chatPort", plat::Value(static_cast<int32_t>(bus.port()))}});
  log().Clear();
  chat->enterGame(kZone, std::string("7"), kPlayer, "Nick", 0);
  StepFor(std::chrono::milliseconds(300));
  // Stepping for 300 ms gives repeated attempts time to log again, and there must still be a
  // single line.
  EXPECT_EQ(log().Count("VertxBehaviour"), 1u) << log().texts().front();
  EXPECT_EQ(bus.acceptedCount(), 0);
  EXPECT_TRUE(chat->uid.empty());
  // the sends go nowhere and the store stays usable
  chat->chatZone(1, "x");
  chat->addChatItem(std::make_shared<ChatRecord>());
  // Only the record added by hand is there, so the send above left no local copy behind.
  EXPECT_EQ(chat->chatItems.size(), 1u);
}

}  // namespace
}  // namespace chat_test
