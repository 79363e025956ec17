#pragma once
// The client's connection to the chat server, on the persistent object "chatManager": it logs the
// player into chat over the event bus (VertxBehaviour), loads the recent history, subscribes to
// the player's seven channel addresses, sends the player's messages and keeps a bounded store of
// what arrives, which the chat window and the friend window's private chat read.
//
// The seven addresses, registered after the login in this order (channel, zone, legion id, chat
// uid and the current localisation language joined by dots):
//   group 1 "chatZone.<channel>.<zone>"              group 3 "chatLegion.<channel>.<zone>.<legion>"
//   group 2 "chatAll.<channel>"                      (only for a legion id above 0)
//   group 5 "chatVip.<channel>"                      group 4 "chatPrivate.<channel>.<uid>"
//   group 6 "chatSystemZone.<channel>.<zone>.<language>"
//   group 7 "chatSystemAll.<channel>.<language>"
// Every body on the bus is a record's bytes as standard Base64 text. A message is stored under the
// group of the address it arrived on, whatever its contentType says.
//
// The store keeps at most 121 records: at 121 the first record that is not private makes room.
// Private records are bounded per conversation (a sender and receiver pair) by the same bound: a
// conversation keeps its newest 121, so they alone grow the store past 121 only with the number of
// conversations. Both drops take constant time, and the history at login is stored in one pass.
//
// Everything here runs on the main thread: the bus client calls handlers and replies from its frame
// pump, and the start-up task advances once per frame. A body or reply that is not Base64 or not
// the expected record is logged with its address and dropped; nothing is stored for it.
//
// Reconnecting is the bus client's: after every five reconnects without data it asks onRetry, which
// waits (1 s doubling to 60 s of real time, with up to a fifth more at random) before it lets the
// bus client go on, so a chat server that is down is not hammered.
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "net/VertxBehaviour.h"
#include "platform/engine/Object.h"
#include "platform/engine/Routine.h"
#include "platform/proto/Record.h"
#include "records/Chat.h"
#include "social/chat/ChatRecordStore.h"

namespace Client::Library {

class ChatManager : public SingletonBehaviour<ChatManager> {
 public:
  static constexpr const char* kClassName = "ChatManager";
  static constexpr const char* kObjectName = "chatManager";
  // Configuration keys and their defaults.
  static constexpr const char* kChannelKey = "chatChannel";
  static constexpr const char* kHostKey = "chatHost";
  static constexpr const char* kPortKey = "chatPort";
  static constexpr const char* kDefaultChannel = "chat";
  static constexpr const char* kDefaultHost = "127.0.0.1";
  static constexpr int32_t kDefaultPort = 8090;
  // The bus connection's settings.
  static constexpr int32_t kBufSize = 4096;
  static constexpr int32_t kTimeoutMilliSec = 10000;
  static constexpr int32_t kIdleMilliSec = 100;
  static constexpr int32_t kRetryCount = 5;
  // The pause onRetry makes before the bus client reconnects again, in real seconds.
  static constexpr double kFirstRetryPause = 1;
  static constexpr double kLongestRetryPause = 60;
  // The fixed value of the "lan" header.
  static constexpr const char* kHeaderLanguage = "zh-hans";
  static constexpr const char* kStartTask = "doStartChat";
  static constexpr const char* kRetryTask = "retryPause";

  using RecordPtr = std::shared_ptr<ChatRecord>;
  using RecordCallback = std::function<void(const RecordPtr&)>;

  // ---- fields, in order ----
  std::string chatChannel;  // prefix of every channel address
  std::string zone;  // the player's zone id
  // The legion id as decimal text; none, empty or a value not above 0 means no legion.
  std::optional<std::string> legionId;
  // The sender fields of outgoing messages.
  std::string playerId;
  std::string nickName;
  int32_t vipLevel = 0;
  std::string host;
  int32_t port = 0;
  ChatRecordStore chatItems;  // the message store, in arrival order
  static constexpr int32_t maxChatCount = 120;
  // The most private records one conversation keeps (the store's own bound, 121).
  static constexpr size_t kConversationBound = maxChatCount + 1;
  std::map<int32_t, int64_t> timeMap;  // the newest content time seen in each group
  // Single slots: assigning replaces the previous callback.
  RecordCallback _onReceivedMessage;  // every stored incoming record, after it is stored
  RecordCallback _onPrivateReceivedMessage;  // then, for private records only
  std::function<void()> _onFinished;  // after the history has been stored
  // Told how many history records were stored, before _onFinished (the main job prints it).
  std::function<void(size_t records)> historyNotice;
  plat::LiveRef<VertxBehaviour> eventBus;
  VertxBehaviour::Headers headers;  // sent with every message after the login
  bool hasNewChat = false;  // a record was stored since the last clear
  bool isFirst = false;  // chat still has to be started
  std::string uid;  // the chat user id the login returned

  // ---- operations ----
  // Stores the five values, reads the chat server's channel and endpoint from the configuration
  // and starts the start-up task.
  void enterGame(const std::string& zone, const std::optional<std::string>& legionId, const std::string& playerId,
                 const std::string& nickName, int32_t vipLevel);
  // Stops a running start-up task and starts a new one.
  void startChat();
  // The sends; none has a reply.
  void chatZone(int32_t chatType, const std::string& content);
  void chatAll(int32_t chatType, const std::string& content);
  void chatVip(int32_t chatType, const std::string& content);
  void chatLegion(int32_t chatType, const std::string& content);
  // A private message. Its reply, the message as delivered, is stored as a private record and
  // reported like an incoming one; an error reply stores nothing and only runs onError (when given).
  void chatFriend(int32_t chatType, const std::string& friendZone, const std::string& friendId,
                  const std::string& friendNickName, const std::string& content,
                  std::function<void()> onError = nullptr);
  // The legion changed: leaves the old legion address, drops the legion records when the id is
  // another one, and joins the new address when the id is above 0.
  void resetLegion(const std::optional<std::string>& newId);
  // Logout: empties the store, drops the callbacks, leaves the channel addresses and stops the
  // start-up task; the connection, uid and headers stay. A reply that the last session asked for
  // and that arrives afterwards is dropped.
  void clear();
  void UpdateNickName(const std::string& name) { nickName = name; }
  // The stored records whose content time is greater than time, in store order.
  std::vector<RecordPtr> checkAllItems(int64_t time) const;
  std::vector<RecordPtr> checkChatItems(int32_t group, int64_t time) const;
  // True when a record of the group newer than time was seen.
  bool hasNewChatInfo(int32_t group, int64_t time) const;
  // Orders the store by content time, oldest first (equal times in no defined order).
  void sort();
  void init() {}

  // The store rule: makes room at 121 records (and in a private record's conversation at 121),
  // appends, notes the group's newest time.
  void addChatItem(const RecordPtr& record);
  // The reply of "firstChat": decoded and each record, in order, put through the store rule.
  // The number stored, or nullopt (the reason in *why) when the body is not a history.
  std::optional<size_t> storeHistory(const std::string& body, std::string* why = nullptr);
  // A message body that arrived for a group: decoded, stored, reported.
  void onReceivedMessage(int32_t chatGroup, const std::string& message);
  // The bus client's question after a round of reconnects: runs retry after a pause.
  void onRetry(int32_t times, std::function<void()> retry);

  // The addresses, formed with the current values.
  std::string zoneKey() const;
  std::string allKey() const;
  std::string vipKey() const;
  std::string legionKey() const;
  std::string privateKey() const;
  std::string systemZoneKey() const;
  std::string systemAllKey() const;
  // The legion id parses to an integer above 0.
  bool hasLegion() const;
  // The address of a subscribed group (empty for another number).
  std::string AddressOf(int32_t group) const;
  // The pause before the bus client's retry after `times` reconnects, without the random part.
  static double RetryPause(int32_t times);

  // A record's body text on the bus, and a body read back (null when it is not Base64 or not a T).
  static std::string Serialize(const plat::proto::Record& record);
  template <class T>
  static std::shared_ptr<T> Deserialize(const std::string& body, std::string* why = nullptr) {
    auto record = std::make_shared<T>();
    if (!DeserializeFresh(body, *record, why)) return nullptr;
    return record;
  }

 protected:
  void AfterAwake() override;

 private:
  struct LoginAttempt {
    bool replied = false;
    bool ok = false;
    std::string uid;
  };
  // Decodes into a record fresh from its constructor (a failure may leave it half filled).
  static bool DeserializeFresh(const std::string& body, plat::proto::Record& record, std::string* why);
  plat::Routine doStartChat();
  plat::Routine RetryAfter(double seconds, std::function<void()> retry);
  void ReadConfig();
  void loginChat(const std::shared_ptr<LoginAttempt>& attempt);
  void requestHistory();
  void registerAll();
  void regiterLegion();
  VertxBehaviour::Headers checkHeader() const;
  void Send(const char* address, const plat::proto::Record& body);
  template <class T>
  T Message(int32_t chatType, const std::string& content) const;
  // Decodes, stores and reports one message of a group; the log names `where`, or the group's
  // address when it is null.
  void Receive(int32_t group, const std::string& body, const char* where);

  // One handler per group, made once: registering an address again never doubles its handler.
  std::array<VertxBehaviour::Handler, 8> groupHandlers_;
  // Counts the logouts: a reply asked for before the last one is dropped.
  uint64_t session_ = 0;
};

}  // namespace Client::Library
