#pragma once
// The chat bus client against the loopback chat bus with the sample chat service, per test: a
// fresh engine in simulated time, the configuration pointing "chatHost" and "chatPort" at the bus,
// the localisation language "en", and ChatManager on "chatManager" as start-up makes it.
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "BusFixture.h"
#include "ChatService.h"
#include "platform/crypto/Base64.h"
#include "platform/proto/Record.h"
#include "records/Chat.h"
#include "resources/Localization.h"
#include "resources/ResourceManager.h"
#include "social/chat/ChatManager.h"

namespace chat_test {

using Client::Library::ChatManager;

class ChatTest : public testing_support::BusTest {
 protected:
  static constexpr const char* kZone = "12";
  static constexpr const char* kPlayer = "p1";

  void SetUp() override {
    BusTest::SetUp();
    if (HasFatalFailure()) return;
    service.Install();
    Localization::instance()->mLanguage = "en";
    resources = plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
    Configure({{"chatChannel", plat::Value("chat")},
               {"chatHost", plat::Value(bus.host())},
               {"chatPort", plat::Value(static_cast<int32_t>(bus.port()))}});
    chat = plat::SceneObject::Create(ChatManager::kObjectName)->AddComponent<ChatManager>();
  }

  void Configure(ResourceManager::ConfigDict config) { resources->configDict = std::move(config); }

  // enterGame as the chat window calls it, then steps until the seven (or six) addresses are on the
  // bus: logged in, history asked for, addresses registered.
  void Enter(const std::optional<std::string>& legion = std::string("7"), const std::string& player = kPlayer) {
    const size_t want = legion && legion != "0" && !legion->empty() ? 7 : 6;
    const size_t before = Registered().size();
    chat->enterGame(kZone, legion, player, "Nick", 3);
    // the bus has taken this entry's registrations (not only still holding the last entry's)
    ASSERT_TRUE(StepUntil([&] { return Registered().size() >= before + want && bus.registrations().size() == want; }));
  }

  // The addresses in the order the client registered them on the bus since the last ClearReceived.
  std::vector<std::string> Registered() const {
    std::vector<std::string> out;
    for (const auto& r : bus.received())
      if (r.type == "register") out.push_back(r.address);
    return out;
  }
  // The frames of a type and address the bus received, as JSON.
  std::vector<nlohmann::json> Frames(const std::string& type, const std::string& address) const {
    std::vector<nlohmann::json> out;
    for (const auto& r : bus.received())
      if (r.type == type && r.address == address) out.push_back(nlohmann::json::parse(r.payload));
    return out;
  }

  // A message's body as the chat server writes it.
  static std::string Body(const plat::proto::Record& r) { return ChatManager::Serialize(r); }
  static ChatContent Content(const std::string& text, int64_t time = 0, int32_t contentType = 1) {
    ChatContent c;
    c.playerId = "p9";
    c.nickName = "Other";
    c.contentType = contentType;
    c.content = text;
    c.time = time;
    c.zone = kZone;
    return c;
  }
  // Publishes to an address the client registered and steps until the store has grown.
  bool Deliver(const std::string& address, const ChatContent& c) {
    const size_t before = chat->chatItems.size();
    bus.PublishToAll(address, Body(c));
    return StepUntil([&] { return chat->chatItems.size() > before; });
  }
  std::vector<std::string> StoredTexts() const {
    std::vector<std::string> out;
    for (const auto& r : chat->chatItems) out.push_back(r->content.content);
    return out;
  }

  // Another player on a bus connection of its own, logged in to chat by hand.
  struct Other {
    VertxBehaviour* client = nullptr;
    std::string uid;
    VertxBehaviour::Headers headers() const { return {{"lan", "zh-hans"}, {"uid", uid}}; }
    void Send(const std::string& address, const plat::proto::Record& r) const { client->Send(address, headers(), Body(r)); }
  };
  Other LogInOther(const std::string& player, const std::string& zone, const std::string& channel = "chat") {
    Other o;
    o.client = NewClient("other-" + player);
    EXPECT_EQ(o.client->Connect(bus.host(), bus.port(), 4096, kQuietTimeoutMs, 100, 3, nullptr),
              VertxBehaviour::ConnectResult::ok);
    LoginChatReq req;
    req.channel = channel;
    req.zone = zone;
    req.playerId = player;
    std::string uid;
    o.client->Request("registerChat", {{"lan", "zh-hans"}}, Body(req),
                      [&uid](const std::optional<std::string>&, const std::optional<std::string>& body) {
                        auto resp = ChatManager::Deserialize<LoginChatResp>(body.value_or(std::string()));
                        if (resp) uid = resp->uid;
                      });
    EXPECT_TRUE(StepUntil([&] { return !uid.empty(); }));
    o.uid = uid;
    return o;
  }

  sample::ChatService service{bus};
  ResourceManager* resources = nullptr;
  ChatManager* chat = nullptr;
};

}  // namespace chat_test
