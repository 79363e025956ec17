// The sample chat service on the loopback bus, seen by plain bus clients: logins and their uids,
// each send published to the sender's own channel and zone only, the history of a zone and a
// legion, the private echo with its copy to a logged-in receiver, system notices, and refused
// logins.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ChatFixture.h"

namespace chat_test {
namespace {

// Each test logs plain clients in through the fixture, listens on the bus addresses of interest,
// sends requests and then steps until the expected counts are reached. What a client hears is
// gathered in an inbox that the bus callbacks fill while the test steps, so results are read only
// after a wait. Checks that something did not arrive step a little longer first, because an empty
// inbox proves nothing until a stray message has had time to come in.
class SampleChatService : public ChatTest {
 protected:
  // Everything a plain client receives on an address, as texts of ChatContent bodies.
  struct Inbox {
    std::vector<ChatContent> got;
  };
  // The handler shares ownership of the inbox, so it stays valid for as long as the client keeps
  // the handler. Bodies that do not decode as ChatContent are dropped, so the inbox size counts
  // decoded messages only.
  std::shared_ptr<Inbox> Listen(VertxBehaviour* client, const std::string& address) {
    auto inbox = std::make_shared<Inbox>();
    client->Register(address, [inbox](const std::string& body) {
      if (auto c = ChatManager::Deserialize<ChatContent>(body)) inbox->got.push_back(*c);
    });
    return inbox;
  }
};

TEST_F(SampleChatService, EachSendReachesTheSendersOwnChannelAndZoneOnly) {
  // Sender and first listener share channel and zone. The third client differs only in zone and
  // the fourth only in channel, so a wrongly routed message has an inbox to show up in.
  Other a = LogInOther("pa", "12");
  Other b = LogInOther("pb", "12");
  Other far = LogInOther("pc", "13");
  Other otherChannel = LogInOther("pd", "12", "chat2");
  EXPECT_EQ(service.UidOf("pa"), a.uid);
  EXPECT_NE(a.uid, b.uid);
  auto zoneB = Listen(b.client, "chatZone.chat.12");
  auto zoneFar = Listen(far.client, "chatZone.chat.13");
  auto worldFar = Listen(far.client, "chatAll.chat");
  auto worldOther = Listen(otherChannel.client, "chatAll.chat2");
  auto legionB = Listen(b.client, "chatLegion.chat.12.7");
  // The listeners must be registered on the bus before the first send, since a publish reaches
  // only the handlers present at that moment.
  ASSERT_TRUE(BusRegistered({"chatAll.chat", "chatAll.chat2", "chatLegion.chat.12.7", "chatZone.chat.12",
                             "chatZone.chat.13"}));

  ChatZoneReq zone;
  zone.nickName = "A";
  zone.content = "hi zone";
  zone.vipLevel = 2;
  zone.contentType = 1;
  a.Send("chatZone", zone);
  ChatAllReq all;
  all.content = "hi world";
  a.Send("chatAll", all);
  ChatLegionReq legion;
  legion.legionId = "7";
  legion.content = "hi legion";
  a.Send("chatLegion", legion);
  ASSERT_TRUE(StepUntil([&] { return legionB->got.size() == 1 && worldFar->got.size() == 1 && zoneB->got.size() == 1; }));
  // The expected copies are in by now; this extra time lets a misrouted or doubled one arrive
  // before the inboxes are checked for being empty.
  StepFor(std::chrono::milliseconds(50));
  const ChatContent& line = zoneB->got[0];
  EXPECT_EQ(line.playerId, "pa");  // from the login, not from the message
  EXPECT_EQ(line.zone, "12");
  EXPECT_EQ(line.nickName, "A");
  EXPECT_EQ(line.vipLevel, 2);
  // The world line was sent second and the legion line third, so the stamps must strictly rise
  // even for sends this close together; equal times fail.
  EXPECT_GT(legionB->got[0].time, worldFar->got[0].time);
  EXPECT_TRUE(zoneFar->got.empty());
  EXPECT_TRUE(worldOther->got.empty());

  // a send without a known uid goes nowhere
  a.client->Send("chatZone", {{"lan", "zh-hans"}, {"uid", "nobody"}}, Body(zone));
  a.client->Send("chatZone", {{"lan", "zh-hans"}}, Body(zone));
  // Nothing is expected in an inbox, so the wait is on the bus's own count: the accepted send plus
  // these two makes 3.
  ASSERT_TRUE(sample::ChatBus::WaitFor([&] { return bus.CountReceived("send", "chatZone") == 3; }));
  StepFor(std::chrono::milliseconds(50));
  EXPECT_EQ(zoneB->got.size(), 1u);
}

TEST_F(SampleChatService, PrivateMessagesAnswerTheSenderAndReachALoggedInReceiver) {
  Other a = LogInOther("pa", "12");
  Other b = LogInOther("pb", "12");
  auto inboxB = Listen(b.client, "chatPrivate.chat." + b.uid);
  ASSERT_TRUE(BusRegistered({"chatPrivate.chat." + b.uid}));
  std::vector<ChatContent> echoes;
  auto send = [&](const std::string& to) {
    ChatPrivateReq req;
    req.nickName = "A";
    req.friendPlayerId = to;
    req.friendZone = "12";
    req.friendNickName = "B";
    req.content = "psst";
    // The sender's copy comes back as the reply to this request, while the receiver's copy is
    // published on the address ending in its uid.
    a.client->Request("chatPrivate", a.headers(), Body(req),
                      [&](const std::optional<std::string>& err, const std::optional<std::string>& body) {
                        // An error or an undecodable body adds no echo, so the wait below would
                        // then fail.
                        if (!err)
                          if (auto c = ChatManager::Deserialize<ChatContent>(body.value_or(std::string()))) echoes.push_back(*c);
                      });
  };
  send("pb");
  send("nobody");  // not logged in: the sender still gets its copy
  ASSERT_TRUE(StepUntil([&] { return echoes.size() == 2 && inboxB->got.size() == 1; }));
  StepFor(std::chrono::milliseconds(50));
  EXPECT_EQ(inboxB->got.size(), 1u);
  EXPECT_EQ(inboxB->got[0].playerId, "pa");
  EXPECT_EQ(inboxB->got[0].friendPlayerId, "pb");
  EXPECT_EQ(echoes[0].content, "psst");
  EXPECT_EQ(echoes[1].friendPlayerId, "nobody");
}

TEST_F(SampleChatService, TheHistoryHoldsTheZoneTheWorldTheVipAndTheAskedLegion) {
  Other a = LogInOther("pa", "12");
  Other far = LogInOther("pc", "13");
  auto say = [](const char* text) {
    ChatVipReq r;
    r.content = text;
    return r;
  };
  ChatZoneReq zone;
  zone.content = "zone";
  a.Send("chatZone", zone);
  a.Send("chatVip", say("vip"));
  ChatLegionReq seven;
  seven.legionId = "7";
  seven.content = "legion 7";
  a.Send("chatLegion", seven);
  ChatLegionReq eight;
  eight.legionId = "8";
  eight.content = "legion 8";
  a.Send("chatLegion", eight);
  ChatZoneReq farZone;
  farZone.content = "zone 13";
  far.Send("chatZone", farZone);
  // The five sends come over two connections, so the request for the history waits until the
  // service has stored them all.
  ASSERT_TRUE(sample::ChatBus::WaitFor([&] { return service.historySize() == 5; }));
  service.PublishSystemAll("chat", "en", "notice");  // notices are no history

  CheckChatContentReq req;
  req.legionId = "7";
  std::vector<std::string> got;
  a.client->Request("firstChat", a.headers(), Body(req), [&](const auto&, const std::optional<std::string>& body) {
    auto resp = ChatManager::Deserialize<CheckChatContentResp>(body.value_or(std::string()));
    if (!resp) return;
    // Type and text are joined so one comparison checks both: type 1 with "zone" gives "1 zone".
    for (const auto& r : resp->contents) got.push_back(std::to_string(r->chatType) + " " + r->content.content);
  });
  // One reply fills the whole list in a single callback, so a list that is not empty is already
  // complete.
  ASSERT_TRUE(StepUntil([&] { return !got.empty(); }));
  // Of the five stored lines three come back, in sending order; "legion 8" belongs to another
  // legion and "zone 13" to another zone.
  EXPECT_EQ(got, (std::vector<std::string>{"1 zone", "5 vip", "3 legion 7"}));
}

TEST_F(SampleChatService, SystemNoticesGoToTheirAddressesAndRefusedLoginsStayPending) {
  Other a = LogInOther("pa", "12");
  auto zoneNotices = Listen(a.client, "chatSystemZone.chat.12.en");
  auto allNotices = Listen(a.client, "chatSystemAll.chat.en");
  ASSERT_TRUE(BusRegistered({"chatSystemAll.chat.en", "chatSystemZone.chat.12.en"}));
  service.PublishSystemZone("chat", "12", "en", "zone notice");
  // The language is the last part of the address, so this notice goes to one ending in "fr", where
  // nobody here listens.
  service.PublishSystemZone("chat", "12", "fr", "not for en");
  service.PublishSystemAll("chat", "en", "all notice");
  ASSERT_TRUE(StepUntil([&] { return zoneNotices->got.size() == 1 && allNotices->got.size() == 1; }));
  EXPECT_EQ(zoneNotices->got[0].content, "zone notice");
  EXPECT_EQ(allNotices->got[0].content, "all notice");

  service.RefuseNextLogins(1);
  LoginChatReq login;
  login.channel = "chat";
  login.zone = "12";
  login.playerId = "pz";
  int answers = 0;
  auto ask = [&] {
    a.client->Request("registerChat", {{"lan", "zh-hans"}}, Body(login),
                      [&](const std::optional<std::string>& err, const auto&) { answers += err ? 100 : 1; });
  };
  ask();
  ask();
  ASSERT_TRUE(StepUntil([&] { return answers == 1; }));
  StepFor(std::chrono::milliseconds(50));
  EXPECT_EQ(answers, 1);  // the refused one waits for a reconnect
  // The request without an answer still holds its reply handler, and that is the one left.
  EXPECT_EQ(a.client->replyHandlers.size(), 1u);
  EXPECT_FALSE(service.UidOf("pz").empty());
}

}  // namespace
}  // namespace chat_test
