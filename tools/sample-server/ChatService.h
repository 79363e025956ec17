#pragma once
// The sample chat server on the loopback chat bus, speaking the chat protocol with the client's
// records (every body Base64 of a record's bytes). Install() puts its services on the bus:
//  - "registerChat" (LoginChatReq): the login; a uid per player id, kept with the channel and zone
//    of that login; answered with LoginChatResp;
//  - "firstChat" (CheckChatContentReq): the last messages of the sender's zone, of the world and
//    VIP channels and of the named legion, each as a ChatRecord with its group, in arrival order;
//  - "chatZone", "chatAll", "chatVip", "chatLegion": the message published as a ChatContent to the
//    sender's "chatZone.<channel>.<zone>", "chatAll.<channel>", "chatVip.<channel>" or
//    "chatLegion.<channel>.<zone>.<legion>"; no reply;
//  - "chatPrivate" (ChatPrivateReq): the ChatContent as the reply, also published to the receiver's
//    "chatPrivate.<channel>.<uid>" when the receiver is logged in.
// The sender of a message is found from its "uid" header; a message without a known uid, or a body
// that is not the record, is dropped. The service trusts the login's player id, as the protocol
// does: it is for loopback tests and the demo only. Message times count up from kFirstTime.
// The bus calls the service from its threads: stop the bus before the service goes.
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <string>

#include "ChatBus.h"
#include "records/Chat.h"

namespace sample {

class ChatService {
 public:
  static constexpr int64_t kFirstTime = 1000;
  // Messages kept for the history.
  static constexpr size_t kHistorySize = 100;

  explicit ChatService(ChatBus& bus) : bus_(bus) {}
  void Install();

  // The next n logins are answered with the bus's "err" frame instead (they stay pending).
  void RefuseNextLogins(int n);
  // System notices, published as ChatContent to "chatSystemZone.<channel>.<zone>.<language>" and
  // "chatSystemAll.<channel>.<language>".
  void PublishSystemZone(const std::string& channel, const std::string& zone, const std::string& language,
                         const std::string& text);
  void PublishSystemAll(const std::string& channel, const std::string& language, const std::string& text);

  // The uid the login of a player id got; empty before its first login.
  std::string UidOf(const std::string& playerId) const;
  int loginCount() const;
  // Messages kept for the history so far.
  size_t historySize() const;

 private:
  struct Session {
    std::string channel;
    std::string zone;
    std::string playerId;
  };
  struct Kept {
    std::string address;
    ChatRecord record;
  };
  std::optional<std::string> Login(const std::string& body);
  std::optional<std::string> History(const std::string& body, const ChatBus::Headers& headers);
  void Relay(const std::string& command, const std::string& body, const ChatBus::Headers& headers);
  std::optional<std::string> Private(const std::string& body, const ChatBus::Headers& headers);
  std::optional<Session> SenderOf(const ChatBus::Headers& headers) const;
  // Publishes the content to the address (remembered for the history under its group when given).
  void Publish(const std::string& address, int32_t group, ChatContent content);

  ChatBus& bus_;
  mutable std::mutex mu_;  // guards what follows: the services run on the bus's connection threads
  std::map<std::string, std::string> uids_;  // player id -> uid
  std::map<std::string, Session> sessions_;  // uid -> its login
  std::deque<Kept> history_;
  int64_t clock_ = kFirstTime;
  int logins_ = 0;
};

}  // namespace sample
