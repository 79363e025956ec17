/*
 * Answers the chat commands that the bus delivers: a request body is Base64 text decoded into a
 * record, and a reply is encoded the same way. Login has to come first, because it creates the
 * session that the other handlers look up through the "uid" header. Channel messages go from
 * Relay, which picks the address and group, to Publish, which stamps, keeps and sends them;
 * History reads the same list back. Uids, sessions, history, clock and login count share one
 * mutex, which is released before anything is published on the bus.
 */
#include "ChatService.h"

#include <utility>

#include "platform/crypto/Base64.h"
#include "platform/proto/Record.h"

namespace sample {

namespace {

std::string Body(const plat::proto::Record& record) {
  return plat::crypto::Base64Encode(plat::proto::Encode(record));
}

template <class T>
std::shared_ptr<T> Read(const std::string& body) {
  // Text that fails to decode gives null without reaching the record decoder, so callers have a
  // single pointer to test.
  auto bytes = plat::crypto::Base64Decode(body);
  return bytes ? plat::proto::Decode<T>(*bytes) : nullptr;
}

}  // namespace

void ChatService::Install() {
  bus_.SetResponder("registerChat", [this](const std::string& body, const ChatBus::Headers&) { return Login(body); });
  bus_.SetResponder("firstChat",
                    [this](const std::string& body, const ChatBus::Headers& headers) { return History(body, headers); });
  for (const char* command : {"chatZone", "chatAll", "chatVip", "chatLegion"}) {
    // The handler outlives this loop, so it captures its own string copy of the command name.
    const std::string name = command;
    bus_.SetResponder(name, [this, name](const std::string& body, const ChatBus::Headers& headers) {
      Relay(name, body, headers);
      return std::optional<std::string>();
    });
  }
  bus_.SetResponder("chatPrivate",
                    [this](const std::string& body, const ChatBus::Headers& headers) { return Private(body, headers); });
}

void ChatService::RefuseNextLogins(int n) { bus_.RefuseNextSends("registerChat", n); }

std::optional<std::string> ChatService::Login(const std::string& body) {
  auto req = Read<LoginChatReq>(body);
  if (!req) return std::nullopt;
  LoginChatResp resp;
  {
    std::lock_guard<std::mutex> lock(mu_);
    ++logins_;
    std::string& uid = uids_[req->playerId];
    // The lookup above has already inserted the new entry, so size() counts it: the first player
    // gets "uid1", the second "uid2". A returning player finds a non-empty string and keeps the
    // uid.
    if (uid.empty()) uid = "uid" + std::to_string(uids_.size());
    // A new login overwrites the session, so a player who changes channel or zone is addressed
    // under the new one with the same uid.
    sessions_[uid] = Session{req->channel, req->zone, req->playerId};
    resp.uid = uid;
  }
  return Body(resp);
}

// Returns a copy, so the caller can use the session after the lock is gone. It takes mu_ itself
// and must not be called with mu_ held.
std::optional<ChatService::Session> ChatService::SenderOf(const ChatBus::Headers& headers) const {
  auto uid = headers.find("uid");
  if (uid == headers.end()) return std::nullopt;
  std::lock_guard<std::mutex> lock(mu_);
  auto it = sessions_.find(uid->second);
  if (it == sessions_.end()) return std::nullopt;
  return it->second;
}

std::optional<std::string> ChatService::History(const std::string& body, const ChatBus::Headers& headers) {
  auto req = Read<CheckChatContentReq>(body);
  auto sender = SenderOf(headers);
  if (!req || !sender) return std::nullopt;
  const std::string& c = sender->channel;
  // These strings must match the ones Relay builds, or kept messages are not found. For channel
  // "c1", zone "2" and legion "7" they are "chatZone.c1.2", "chatAll.c1", "chatVip.c1" and
  // "chatLegion.c1.2.7".
  const std::map<std::string, int32_t> wanted = {
      {"chatZone." + c + "." + sender->zone, ChatGroup::ChatGroup_Zone},
      {"chatAll." + c, ChatGroup::ChatGroup_AllZone},
      {"chatVip." + c, ChatGroup::ChatGroup_Vip},
      {"chatLegion." + c + "." + sender->zone + "." + req->legionId, ChatGroup::ChatGroup_Legion}};
  CheckChatContentResp resp;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Read under the same lock as the scan, so no message falls between the two. The comparison
    // below is strict: a client that sends back 1002 gets the message stamped 1003 but not 1002
    // again.
    resp.time = clock_;
    for (const Kept& k : history_)
      if (wanted.count(k.address) && k.record.content.time > req->time)
        resp.contents.push_back(plat::proto::Clone(k.record));
  }
  return Body(resp);
}

void ChatService::Relay(const std::string& command, const std::string& body, const ChatBus::Headers& headers) {
  auto sender = SenderOf(headers);
  if (!sender) return;
  ChatContent content;
  // Player id and zone come from the session; the request supplies only the name, type, text and
  // VIP level.
  content.playerId = sender->playerId;
  content.zone = sender->zone;
  const std::string& c = sender->channel;
  std::string address;
  int32_t group = ChatGroup::ChatGroup_None;
  // Generic because the four request types are separate records that have these four fields in
  // common.
  auto take = [&content](const auto& req) {
    content.nickName = req.nickName;
    content.contentType = req.contentType;
    content.content = req.content;
    content.vipLevel = req.vipLevel;
  };
  if (command == "chatZone") {
    auto req = Read<ChatZoneReq>(body);
    if (!req) return;
    take(*req);
    address = "chatZone." + c + "." + sender->zone;
    group = ChatGroup::ChatGroup_Zone;
  } else if (command == "chatAll") {
    auto req = Read<ChatAllReq>(body);
    if (!req) return;
    take(*req);
    address = "chatAll." + c;
    group = ChatGroup::ChatGroup_AllZone;
  } else if (command == "chatVip") {
    auto req = Read<ChatVipReq>(body);
    if (!req) return;
    take(*req);
    address = "chatVip." + c;
    group = ChatGroup::ChatGroup_Vip;
  } else {
    // This branch takes whatever the tests above did not, which is "chatLegion" for the names
    // Install() registers. A further command in that list needs its own branch here.
    auto req = Read<ChatLegionReq>(body);
    if (!req) return;
    take(*req);
    address = "chatLegion." + c + "." + sender->zone + "." + req->legionId;
    group = ChatGroup::ChatGroup_Legion;
  }
  Publish(address, group, std::move(content));
}

std::optional<std::string> ChatService::Private(const std::string& body, const ChatBus::Headers& headers) {
  auto req = Read<ChatPrivateReq>(body);
  auto sender = SenderOf(headers);
  if (!req || !sender) return std::nullopt;
  ChatContent content;
  content.playerId = sender->playerId;
  content.nickName = req->nickName;
  content.contentType = req->contentType;
  content.content = req->content;
  content.friendNickName = req->friendNickName;
  content.friendPlayerId = req->friendPlayerId;
  content.friendZone = req->friendZone;
  content.zone = sender->zone;
  content.vipLevel = req->vipLevel;
  std::string receiver;
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Private messages use the same clock as channel messages but are not added to history_, so
    // "firstChat" does not return them.
    content.time = ++clock_;
    auto uid = uids_.find(req->friendPlayerId);
    // Login writes the uid and its session under one lock, so a uid found here has a session and
    // the [] does not create an empty one.
    if (uid != uids_.end()) receiver = "chatPrivate." + sessions_[uid->second].channel + "." + uid->second;
  }
  std::string text = Body(content);
  // A receiver who never logged in leaves the address empty; the sender still gets the message as
  // the reply.
  if (!receiver.empty()) bus_.PublishToAll(receiver, text);
  return text;
}

void ChatService::Publish(const std::string& address, int32_t group, ChatContent content) {
  {
    std::lock_guard<std::mutex> lock(mu_);
    // Stamping and appending under one lock keeps history_ in time order. The first message gets
    // kFirstTime + 1, so a request with time 1000 still includes it.
    content.time = ++clock_;
    if (group != ChatGroup::ChatGroup_None) {
      Kept k{address, ChatRecord()};
      k.record.chatType = group;
      k.record.content = content;
      history_.push_back(std::move(k));
      // One message is added at a time, so removing one is enough: the 101st pushes out the
      // oldest, whichever channel that came from.
      if (history_.size() > kHistorySize) history_.pop_front();
    }
  }
  bus_.PublishToAll(address, Body(content));
}

void ChatService::PublishSystemZone(const std::string& channel, const std::string& zone, const std::string& language,
                                    const std::string& text) {
  ChatContent content;
  content.contentType = ChatGroup::ChatGroup_SystemZone;
  content.content = text;
  content.zone = zone;
  // ChatGroup_None makes Publish skip the history; the notice still takes a tick of the clock.
  Publish("chatSystemZone." + channel + "." + zone + "." + language, ChatGroup::ChatGroup_None, std::move(content));
}

void ChatService::PublishSystemAll(const std::string& channel, const std::string& language, const std::string& text) {
  ChatContent content;
  content.contentType = ChatGroup::ChatGroup_SystemAll;
  content.content = text;
  Publish("chatSystemAll." + channel + "." + language, ChatGroup::ChatGroup_None, std::move(content));
}

std::string ChatService::UidOf(const std::string& playerId) const {
  std::lock_guard<std::mutex> lock(mu_);
  auto it = uids_.find(playerId);
  return it == uids_.end() ? std::string() : it->second;
}

size_t ChatService::historySize() const {
  std::lock_guard<std::mutex> lock(mu_);
  return history_.size();
}

int ChatService::loginCount() const {
  std::lock_guard<std::mutex> lock(mu_);
  return logins_;
}

}  // namespace sample
