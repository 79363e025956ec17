/*
 * Runs the player's chat session over an event bus: enterGame fills the fields and starts a
 * per-frame task that connects, logs in, asks for the history and then subscribes to the channel
 * addresses. Incoming bodies pass through Receive, which decodes, stores and reports them; the
 * history goes into the same store through storeHistory. Bus callbacks hold a LiveRef rather than
 * a bare pointer, and the history and private-send replies also compare session_, which clear()
 * raises at logout. Addresses are rebuilt from the current fields on every call, so unregistering
 * has to happen before those fields change.
 */
#include "social/chat/ChatManager.h"

#include <algorithm>
#include <random>
#include <charconv>
#include <cmath>

#include "core/DataUtils.h"
#include "platform/crypto/Base64.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "resources/Localization.h"
#include "resources/ResourceManager.h"

namespace Client::Library {

namespace {

// The context can be null: loginChat passes self.get(), which yields nothing once the manager is
// gone.
void Warn(const std::string& text, const plat::EngineObject* context) {
  plat::EngineLog::Warning("ChatManager: " + text, context);
}

// Without a Localization instance the result is empty, and the two system addresses then end in a
// dot.
std::string Language() {
  Localization* l = Localization::instance();
  return l ? l->currentLanguage() : std::string();
}

}  // namespace

// ---------------------------------------------------------------- set-up and configuration

void ChatManager::AfterAwake() {
  // A bus component already on the object is reused, so the object does not end up with a second
  // one.
  VertxBehaviour* bus = GetComponent<VertxBehaviour>();
  if (!bus) bus = sceneObject()->AddComponent<VertxBehaviour>();
  eventBus = bus;
  plat::LiveRef<ChatManager> self(this);
  // The loop relies on the group numbers being contiguous from Zone to SystemAll, and each number
  // is used directly as the array index. A new group outside that range would need a larger array
  // and its own entry in registerAll and AddressOf.
  for (int32_t group = ChatGroup::ChatGroup_Zone; group <= ChatGroup::ChatGroup_SystemAll; ++group)
    groupHandlers_[static_cast<size_t>(group)] = [self, group](const std::string& body) {
      if (ChatManager* m = self.get()) m->onReceivedMessage(group, body);
    };
}

void ChatManager::enterGame(const std::string& zone, const std::optional<std::string>& legionId,
                            const std::string& playerId, const std::string& nickName, int32_t vipLevel) {
  // The parameters hide the fields of the same names, hence this->. All of them are set before
  // startChat because the login request and the channel addresses are built from them later,
  // inside the task.
  this->zone = zone;
  this->legionId = legionId;
  this->playerId = playerId;
  this->nickName = nickName;
  this->vipLevel = vipLevel;
  ReadConfig();
  startChat();
}

// Values of the wrong kind fall back to the defaults, each with one line; a host that is text but
// no IP address is kept (the bus client then reports it and chat waits to connect).
void ChatManager::ReadConfig() {
  // An empty dictionary stands in when there is no ResourceManager, so the three lookups below run
  // the same way in both cases.
  static const ResourceManager::ConfigDict kNone;
  ResourceManager* rm = ResourceManager::instance();
  const ResourceManager::ConfigDict& config = rm ? rm->LoadConfig() : kNone;
  using LocalUtils::Utils::TryGet;

  const plat::Value channel = TryGet(config, std::string(kChannelKey), plat::Value(kDefaultChannel));
  if (channel.IsText() && !channel.AsText().empty()) {
    chatChannel = channel.AsText();
  } else {
    chatChannel = kDefaultChannel;
    Warn(std::string("\"") + kChannelKey + "\" is not a non-empty text; \"" + kDefaultChannel + "\" is used", this);
  }
  const plat::Value hostValue = TryGet(config, std::string(kHostKey), plat::Value(kDefaultHost));
  if (hostValue.IsText() && !hostValue.AsText().empty()) {
    host = hostValue.AsText();
  } else {
    host = kDefaultHost;
    Warn(std::string("\"") + kHostKey + "\" is not a non-empty text; " + kDefaultHost + " is used", this);
  }
  const plat::Value portValue = TryGet(config, std::string(kPortKey), plat::Value(kDefaultPort));
  const bool whole = portValue.IsInt32() || portValue.IsInt64();
  const int64_t p = whole ? portValue.ToInt64(0) : 0;
  // The range is tested on the 64-bit value, before the narrowing cast: 4294967297 would otherwise
  // shrink to port 1. 65535 is kept, while 65536, 0 or a port written as text gives 8090 and a
  // warning.
  if (whole && p >= 1 && p <= 65535) {
    port = static_cast<int32_t>(p);
  } else {
    port = kDefaultPort;
    Warn(std::string("\"") + kPortKey + "\" is not a port from 1 to 65535; " + std::to_string(kDefaultPort) +
             " is used",
         this);
  }
}

// ---------------------------------------------------------------- the start-up task

void ChatManager::startChat() {
  // The old task has to stop first; two running side by side would each log in and register the
  // addresses.
  StopRoutine(kStartTask);
  StartRoutine(kStartTask, doStartChat());
}

// A coroutine whose order matters: the login yields uid, uid goes into headers and into the
// private address, and only then can the history be requested and the addresses registered. The
// bus pointer is fetched again after the waits, since the component may have gone away between
// frames.
plat::Routine ChatManager::doStartChat() {
  if (VertxBehaviour* bus = eventBus.get()) {
    plat::LiveRef<ChatManager> self(this);
    bus->Connect(host, port, kBufSize, kTimeoutMilliSec, kIdleMilliSec, kRetryCount,
                 [self](int32_t times, std::function<void()> retry) {
                   if (ChatManager* m = self.get()) m->onRetry(times, std::move(retry));
                 });
  }
  while (!eventBus || !eventBus->isConnected()) co_yield plat::NextFrame();
  // A failed login (a reconnect failed it, or its reply did not read) is sent again at once
  for (;;) {
    // Each round gets its own attempt, shared with the reply callback. The callback can therefore
    // still write to it after this task has been stopped, and a late reply cannot be taken for the
    // answer to a newer login.
    auto attempt = std::make_shared<LoginAttempt>();
    loginChat(attempt);
    while (!attempt->replied) co_yield plat::NextFrame();
    if (attempt->ok) {
      uid = attempt->uid;
      break;
    }
  }
  isFirst = false;
  if (VertxBehaviour* bus = eventBus.get()) bus->StartHeart();
  headers = {{"lan", kHeaderLanguage}, {"uid", uid}};
  // 7, and 8 without waiting for its reply
  requestHistory();
  registerAll();
}

// Used for the login alone, as headers is filled after it. The first login has no uid to send;
// clear() keeps uid, so the login of a following session carries the previous one.
VertxBehaviour::Headers ChatManager::checkHeader() const {
  VertxBehaviour::Headers h{{"lan", kHeaderLanguage}};
  if (!uid.empty()) h["uid"] = uid;
  return h;
}

// Reports its result only through attempt, which doStartChat polls once per frame. Both failure
// paths leave ok false with replied true, and that combination makes the task send the login
// again.
void ChatManager::loginChat(const std::shared_ptr<LoginAttempt>& attempt) {
  VertxBehaviour* bus = eventBus.get();
  if (!bus) return;
  LoginChatReq req;
  req.channel = chatChannel;
  req.zone = zone;
  req.playerId = playerId;
  plat::LiveRef<ChatManager> self(this);
  bus->Request("registerChat", checkHeader(), Serialize(req),
               [self, attempt](const std::optional<std::string>& err, const std::optional<std::string>& body) {
                 attempt->replied = true;
                 if (err) {
                   Warn("the chat login failed: " + *err, self.get());
                   return;
                 }
                 std::string why;
                 auto resp = Deserialize<LoginChatResp>(body.value_or(std::string()), &why);
                 if (!resp) {
                   Warn("the reply of registerChat is not a login reply (" + why + "); the login is sent again",
                        self.get());
                   return;
                 }
                 attempt->ok = true;
                 attempt->uid = resp->uid;
               });
}

void ChatManager::requestHistory() {
  VertxBehaviour* bus = eventBus.get();
  if (!bus) return;
  CheckChatContentReq req;
  req.time = 0;
  req.legionId = legionId.value_or(std::string());
  plat::LiveRef<ChatManager> self(this);
  const uint64_t session = session_;
  bus->Request("firstChat", headers, Serialize(req),
               [self, session](const std::optional<std::string>& err, const std::optional<std::string>& body) {
                 ChatManager* m = self.get();
                 // After an error, a logout or an unreadable body neither historyNotice nor
                 // _onFinished runs, so _onFinished means that a history was really stored.
                 if (!m || err || m->session_ != session) return;
                 std::string why;
                 const std::optional<size_t> stored = m->storeHistory(body.value_or(std::string()), &why);
                 if (!stored) {
                   Warn("the reply of firstChat is not a history (" + why + "); no history is stored", m);
                   return;
                 }
                 // Both run after the records are in the store, so a callback can read them at
                 // once. clear() drops _onFinished but leaves historyNotice assigned.
                 if (m->historyNotice) m->historyNotice(*stored);
                 if (m->_onFinished) m->_onFinished();
               });
}

void ChatManager::registerAll() {
  VertxBehaviour* bus = eventBus.get();
  if (!bus) return;
  // Hands out the handlers built in AfterAwake instead of making new ones, so a repeated
  // registration passes an equivalent handler.
  auto handler = [this](int32_t group) { return groupHandlers_[static_cast<size_t>(group)]; };
  bus->Register(zoneKey(), handler(ChatGroup::ChatGroup_Zone));
  bus->Register(allKey(), handler(ChatGroup::ChatGroup_AllZone));
  bus->Register(vipKey(), handler(ChatGroup::ChatGroup_Vip));
  regiterLegion();
  bus->Register(privateKey(), handler(ChatGroup::ChatGroup_Private));
  bus->Register(systemZoneKey(), handler(ChatGroup::ChatGroup_SystemZone));
  bus->Register(systemAllKey(), handler(ChatGroup::ChatGroup_SystemAll));
}

// Shared by the start-up and resetLegion. An id that is absent or not above 0 leaves the player
// without a legion subscription.
void ChatManager::regiterLegion() {
  VertxBehaviour* bus = eventBus.get();
  if (bus && hasLegion()) bus->Register(legionKey(), groupHandlers_[ChatGroup::ChatGroup_Legion]);
}

// ---------------------------------------------------------------- reconnects

double ChatManager::RetryPause(int32_t times) {
  // round n of five reconnects waits 2^(n-1) s; from the seventh round on the longest pause
  const int32_t round = std::clamp(times / kRetryCount, 1, 8);
  // For example, 5 reconnects give round 1 and 1 s, 15 give round 3 and 4 s, 30 give round 6 and
  // 32 s; 35 would give 64 s and is cut to 60. The clamp above keeps the exponent between 0 and 7
  // even for a count below 5.
  return std::min(kLongestRetryPause, kFirstRetryPause * std::ldexp(1.0, round - 1));
}

void ChatManager::onRetry(int32_t times, std::function<void()> retry) {
  if (!retry) return;
  // The jitter draws from a generator of its own: the engine's random source is seeded for the
  // battles, and a reconnect's timing (real time) must not shift their draws.
  static std::minstd_rand jitter(std::random_device{}());
  const double spread = std::uniform_real_distribution<double>(0.0, 1.0)(jitter);
  // The cap is applied again after the jitter. With times 15 and spread 0.5 the pause is 4 * 1.1 =
  // 4.4 s, but at 60 s the jitter adds nothing.
  const double pause = std::min(kLongestRetryPause, RetryPause(times) * (1.0 + 0.2 * spread));
  plat::EngineLog::Info("ChatManager: no answer from the chat server after " + std::to_string(times) +
                            " reconnects; the next in " + std::to_string(pause) + " s",
                        this);
  // At most one pause is pending; a new question from the bus client replaces the previous one.
  StopRoutine(kRetryTask);
  // retry is copied into the routine, not moved, because it is still needed here: if the routine
  // cannot start, the reconnect goes ahead without a pause instead of being lost.
  if (!StartRoutine(kRetryTask, RetryAfter(pause, retry))) retry();
}

// retry is taken by value so that it lives in the coroutine's own frame across the wait; a
// reference could outlive the caller's function object.
plat::Routine ChatManager::RetryAfter(double seconds, std::function<void()> retry) {
  // Real time: a paused game does not hold the reconnects up.
  co_yield plat::WaitRealSeconds(seconds);
  retry();
}

// ---------------------------------------------------------------- the store

void ChatManager::addChatItem(const RecordPtr& record) {
  // Null is refused here, which lets sort and the check methods dereference every stored record
  // without a test.
  if (!record) return;
  // 1, each drop in constant time
  if (chatItems.size() > static_cast<size_t>(maxChatCount)) chatItems.DropFirstNotPrivate();
  // 2 to 4; a full conversation drops its oldest record first
  chatItems.push_back(record, kConversationBound);
  const int64_t time = record->content.time;
  // Keeps the maximum, not the last value, because records can arrive out of time order: the
  // history reply may come after live messages. Times 100 and then 90 leave 100.
  auto at = timeMap.find(record->chatType);
  if (at == timeMap.end())
    timeMap.emplace(record->chatType, time);
  else if (at->second < time)
    at->second = time;
  hasNewChat = true;
}

std::optional<size_t> ChatManager::storeHistory(const std::string& body, std::string* why) {
  auto resp = Deserialize<CheckChatContentResp>(body, why);
  if (!resp) return std::nullopt;
  size_t stored = 0;
  // Null entries are skipped and not counted. The count is of records put through the store rule,
  // not of those still held: 200 zone records return 200 although the store keeps 121. The message
  // callbacks do not run for history.
  for (const RecordPtr& record : resp->contents)
    if (record) addChatItem(record), ++stored;
  return stored;
}

void ChatManager::onReceivedMessage(int32_t chatGroup, const std::string& message) {
  Receive(chatGroup, message, nullptr);
}

// Common path of live messages and of the chatPrivate reply. The record is stored before the
// callbacks run, so they find it in the store, and a private record is reported twice: first to
// the general slot, then to the private one.
void ChatManager::Receive(int32_t group, const std::string& body, const char* where) {
  auto record = std::make_shared<ChatRecord>();
  record->chatType = group;
  std::string why;
  if (!DeserializeFresh(body, record->content, &why)) {
    Warn("a message on " + (where ? std::string(where) : AddressOf(group)) + " is not a chat message (" + why +
             "); it is dropped",
         this);
    return;
  }
  addChatItem(record);
  if (_onReceivedMessage) _onReceivedMessage(record);
  if (group == ChatGroup::ChatGroup_Private && _onPrivateReceivedMessage) _onPrivateReceivedMessage(record);
}

// The comparison is strict, so passing the time of the last record seen leaves that record out,
// along with others of the same time. The result shares the records with the store, and they stay
// alive for the caller after the store drops them.
std::vector<ChatManager::RecordPtr> ChatManager::checkAllItems(int64_t time) const {
  std::vector<RecordPtr> out;
  for (const RecordPtr& r : chatItems)
    if (r->content.time > time) out.push_back(r);
  return out;
}

std::vector<ChatManager::RecordPtr> ChatManager::checkChatItems(int32_t group, int64_t time) const {
  std::vector<RecordPtr> out;
  for (const RecordPtr& r : chatItems)
    if (r->chatType == group && r->content.time > time) out.push_back(r);
  return out;
}

// Answers from timeMap without walking the store, so a record counts even after it was dropped to
// make room.
bool ChatManager::hasNewChatInfo(int32_t group, int64_t time) const {
  auto it = timeMap.find(group);
  return it != timeMap.end() && it->second > time;
}

void ChatManager::sort() {
  chatItems.Sort([](const RecordPtr& a, const RecordPtr& b) { return a->content.time < b->content.time; });
}

// ---------------------------------------------------------------- sends

void ChatManager::Send(const char* address, const plat::proto::Record& body) {
  // headers is filled by doStartChat once the login has succeeded, so the sends belong after that
  // point.
  if (VertxBehaviour* bus = eventBus.get()) bus->Send(address, headers, Serialize(body));
}

// The fields every send shares: the sender's nickname and VIP level, the group and the text.
template <class T>
T ChatManager::Message(int32_t chatType, const std::string& content) const {
  // T has to offer these four fields; requests with more, such as ChatLegionReq and
  // ChatPrivateReq, get the rest from their caller.
  T req;
  req.nickName = nickName;
  req.contentType = chatType;
  req.content = content;
  req.vipLevel = vipLevel;
  return req;
}

void ChatManager::chatZone(int32_t chatType, const std::string& content) {
  Send("chatZone", Message<ChatZoneReq>(chatType, content));
}

void ChatManager::chatAll(int32_t chatType, const std::string& content) {
  Send("chatAll", Message<ChatAllReq>(chatType, content));
}

void ChatManager::chatVip(int32_t chatType, const std::string& content) {
  Send("chatVip", Message<ChatVipReq>(chatType, content));
}

void ChatManager::chatLegion(int32_t chatType, const std::string& content) {
  ChatLegionReq req = Message<ChatLegionReq>(chatType, content);
  req.legionId = legionId.value_or(std::string());
  Send("chatLegion", req);
}

void ChatManager::chatFriend(int32_t chatType, const std::string& friendZone, const std::string& friendId,
                             const std::string& friendNickName, const std::string& content,
                             std::function<void()> onError) {
  VertxBehaviour* bus = eventBus.get();
  if (!bus) return;
  ChatPrivateReq req = Message<ChatPrivateReq>(chatType, content);
  req.friendZone = friendZone;
  req.friendPlayerId = friendId;
  req.friendNickName = friendNickName;
  plat::LiveRef<ChatManager> self(this);
  const uint64_t session = session_;
  bus->Request("chatPrivate", headers, Serialize(req),
               [self, session, onError = std::move(onError)](const std::optional<std::string>& err,
                                                              const std::optional<std::string>& body) {
                 ChatManager* m = self.get();
                 // Tested before the error, so after a logout even onError stays silent and the
                 // old session's reply cannot enter the emptied store.
                 if (!m || m->session_ != session) return;
                 if (err) {
                   if (onError) onError();
                   return;
                 }
                 m->Receive(ChatGroup::ChatGroup_Private, body.value_or(std::string()), "the reply of chatPrivate");
               });
}

// ---------------------------------------------------------------- legion and logout

void ChatManager::resetLegion(const std::optional<std::string>& newId) {
  // Has to run while legionId still holds the old id, since legionKey() is built from it; after
  // the assignment below it would name the new address.
  if (VertxBehaviour* bus = eventBus.get()) bus->Unregister(legionKey());
  // Compares the optionals themselves, so an absent id and an empty one count as different.
  // Setting the same id again keeps the legion records and only renews the subscription.
  if (newId != legionId)
    chatItems.RemoveIf([](const RecordPtr& r) { return r->chatType == ChatGroup::ChatGroup_Legion; });
  legionId = newId;
  regiterLegion();
}

void ChatManager::clear() {
  chatItems.clear();
  timeMap.clear();
  hasNewChat = false;
  isFirst = true;
  _onReceivedMessage = nullptr;
  _onPrivateReceivedMessage = nullptr;
  _onFinished = nullptr;
  if (VertxBehaviour* bus = eventBus.get()) {
    // The addresses are formed from zone, chatChannel and uid as they stand, so logout has to come
    // before enterGame overwrites them.
    for (const std::string& address : {zoneKey(), allKey(), vipKey(), privateKey(), systemZoneKey(), systemAllKey()})
      bus->Unregister(address);
    if (legionId) bus->Unregister(legionKey());
  }
  // The last session's start-up and its pending replies end here.
  StopRoutine(kStartTask);
  // Replies still on their way carry the old number and are dropped by requestHistory's and
  // chatFriend's callbacks. A login reply needs no such check: it only fills an attempt that the
  // stopped task no longer reads.
  ++session_;
}

// ---------------------------------------------------------------- addresses and bodies

std::string ChatManager::zoneKey() const { return "chatZone." + chatChannel + "." + zone; }
std::string ChatManager::allKey() const { return "chatAll." + chatChannel; }
std::string ChatManager::vipKey() const { return "chatVip." + chatChannel; }
// With channel "chat", zone "3" and legion "42" this gives "chatLegion.chat.3.42".
std::string ChatManager::legionKey() const {
  return "chatLegion." + chatChannel + "." + zone + "." + legionId.value_or(std::string());
}
std::string ChatManager::privateKey() const { return "chatPrivate." + chatChannel + "." + uid; }
std::string ChatManager::systemZoneKey() const {
  return "chatSystemZone." + chatChannel + "." + zone + "." + Language();
}
std::string ChatManager::systemAllKey() const { return "chatSystemAll." + chatChannel + "." + Language(); }

bool ChatManager::hasLegion() const {
  if (!legionId || legionId->empty()) return false;
  const std::string& text = *legionId;
  const char* end = text.data() + text.size();
  int32_t value = 0;
  auto [stop, ec] = std::from_chars(text.data(), end, value);
  // The whole text must be one positive 32-bit number: "42" passes, while "0", "-5", "42a" (stops
  // before the end) and "2147483648" (out of range) do not. from_chars throws nothing and accepts
  // no leading space or plus sign.
  return ec == std::errc() && stop == end && value > 0;
}

// Receive uses this to name the source in its warning; the cases have to match the group and
// address pairs in registerAll.
std::string ChatManager::AddressOf(int32_t group) const {
  switch (group) {
    case ChatGroup::ChatGroup_Zone: return zoneKey();
    case ChatGroup::ChatGroup_AllZone: return allKey();
    case ChatGroup::ChatGroup_Legion: return legionKey();
    case ChatGroup::ChatGroup_Private: return privateKey();
    case ChatGroup::ChatGroup_Vip: return vipKey();
    case ChatGroup::ChatGroup_SystemZone: return systemZoneKey();
    case ChatGroup::ChatGroup_SystemAll: return systemAllKey();
    default: return std::string();
  }
}

// The counterpart of DeserializeFresh: encode the record, then Base64, undone there in the reverse
// order.
std::string ChatManager::Serialize(const plat::proto::Record& record) {
  return plat::crypto::Base64Encode(plat::proto::Encode(record));
}

// Fails at either of two stages and names the reason in why, which may be null. On false the
// caller must discard the record; Receive does so by returning before it stores anything.
bool ChatManager::DeserializeFresh(const std::string& body, plat::proto::Record& record, std::string* why) {
  std::optional<plat::Bytes> bytes = plat::crypto::Base64Decode(body);
  if (!bytes) {
    if (why) *why = "not Base64";
    return false;
  }
  std::string error;
  if (!plat::proto::DecodeFresh(record, bytes->data(), bytes->size(), &error)) {
    if (why) *why = error;
    return false;
  }
  return true;
}

}  // namespace Client::Library
