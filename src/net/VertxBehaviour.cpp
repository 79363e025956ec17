#include "net/VertxBehaviour.h"

#include "platform/crypto/Guid.h"

#include <algorithm>
#include <nlohmann/json.hpp>
#include <stdexcept>

#include "core/DataUtils.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"

using BridgeMsg = VertxBehaviour::BridgeMsg;
using BridgeBody = VertxBehaviour::BridgeBody;

// ---------------------------------------------------------------- bridge frames

namespace {

// A member that is absent or null reads as none; any other member must be a text.
std::optional<std::string> OptionalText(const nlohmann::json& j, const char* key) {
  auto it = j.find(key);
  if (it == j.end() || it->is_null()) return std::nullopt;
  return it->get<std::string>();
}

}  // namespace

// Read by the JSON reader; anything that does not fit throws, and the reader reports it.
void from_json(const nlohmann::json& j, BridgeMsg& m) {
  if (!j.is_object()) throw std::invalid_argument("a bridge frame must be a JSON object");
  m.type = OptionalText(j, "type");
  m.address = OptionalText(j, "address");
  m.replyAddress = OptionalText(j, "replyAddress");
  auto body = j.find("body");
  if (body != j.end() && !body->is_null()) {
    if (!body->is_object()) throw std::invalid_argument("the body of a bridge frame must be an object");
    m.body = BridgeBody{OptionalText(*body, "msg")};
  }
  auto headers = j.find("headers");
  if (headers != j.end() && !headers->is_null()) {
    if (!headers->is_object()) throw std::invalid_argument("the headers of a bridge frame must be an object");
    VertxBehaviour::Headers h;
    for (auto it = headers->begin(); it != headers->end(); ++it) h[it.key()] = it.value().get<std::string>();
    m.headers = std::move(h);
  }
}

std::string BridgeBody::ToString() const { return "BridgeBody.msg = " + msg.value_or(std::string()); }

std::string BridgeMsg::ToString() const {
  return "type " + type.value_or(std::string()) + ", address " + address.value_or(std::string()) + ", replyAddress " +
         replyAddress.value_or(std::string()) + ", body " + (body ? body->ToString() : std::string());
}

std::string BridgeMsg::ToJson() const {
  nlohmann::ordered_json j = nlohmann::ordered_json::object();
  if (type) j["type"] = *type;
  if (address) j["address"] = *address;
  if (replyAddress) j["replyAddress"] = *replyAddress;
  if (body) {
    nlohmann::ordered_json b = nlohmann::ordered_json::object();
    if (body->msg) b["msg"] = *body->msg;
    j["body"] = std::move(b);
  }
  if (headers) {
    nlohmann::ordered_json h = nlohmann::ordered_json::object();
    for (const auto& [k, v] : *headers) h[k] = v;
    j["headers"] = std::move(h);
  }
  try {
    return j.dump();
  } catch (const std::exception& e) {
    LocalUtils::detail::LogJsonError("cannot write JSON", e.what());
    return std::string();
  }
}

std::optional<BridgeMsg> BridgeMsg::Parse(std::string_view utf8) { return LocalUtils::Utils::FromJson<BridgeMsg>(utf8); }

std::optional<BridgeMsg> BridgeMsg::TryParse(std::string_view utf8, std::string* why) {
  return LocalUtils::Utils::TryFromJson<BridgeMsg>(utf8, why);
}

// ---------------------------------------------------------------- component

VertxBehaviour::~VertxBehaviour() {
  DetachPump();
  tcp.reset();
}

void VertxBehaviour::SetUp() {
  driver_ = &plat::Engine::Current().driver();
  pump_ = driver_->AddPump("VertxBehaviour", [this] { Pump(); });
}

void VertxBehaviour::DetachPump() {
  if (driver_ && pump_) driver_->RemoveHook(pump_);
  pump_ = 0;
  driver_ = nullptr;
}

void VertxBehaviour::OnDestroy() {
  DetachPump();
  if (tcp) {
    for (const auto& [address, list] : handlers)
      if (!list.empty()) SendFrame(BridgeMsg{"unregister", address, std::nullopt, std::nullopt, std::nullopt});
    tcp->CloseAsync();
    tcp.reset();  // its threads end here
  }
  replyHandlers.clear();
  pingReplies_.clear();
  onRetry = nullptr;
}

VertxBehaviour::ConnectResult VertxBehaviour::Connect(const std::string& host, int32_t port, int32_t bufSize,
                                                      int32_t timeoutMilliSec, int32_t idleMilliSec, int32_t retryCnt,
                                                      RetryHandler onRetry) {
  (void)idleMilliSec;
  if (tcp && tcp->connected()) return ConnectResult::connected;
  this->host = host;
  this->port = port;
  this->bufSize = bufSize;
  this->timeoutMilliSec = timeoutMilliSec;
  tcp = std::make_unique<RawTCP>(host, port, bufSize, timeoutMilliSec);  // a previous one closes here
  awaitingRetry_ = false;
  RawTCP::Message failure;
  if (tcp->TryGetError(failure)) {
    plat::EngineLog::Warning("VertxBehaviour: " + *failure.err, this);
    return ConnectResult::networkError;
  }
  if (retryCnt > 0) this->retryCnt = retryCnt;
  this->onRetry = std::move(onRetry);
  return ConnectResult::ok;
}

bool VertxBehaviour::isConnected() const { return tcp && tcp->connected(); }

void VertxBehaviour::SendFrame(const BridgeMsg& msg) {
  if (!tcp) return;
  std::string text = msg.ToJson();
  if (text.empty()) return;
  tcp->SendAsync(std::vector<uint8_t>(text.begin(), text.end()));
}

void VertxBehaviour::Register(const std::string& address, const Handler& handler) {
  if (!tcp) return;
  SendFrame(BridgeMsg{"register", address, std::nullopt, std::nullopt, std::nullopt});
  auto& list = handlers[address];
  if (handler && std::find(list.begin(), list.end(), handler) == list.end()) list.push_back(handler);
}

void VertxBehaviour::Unregister(const std::string& address) {
  if (!tcp) return;
  SendFrame(BridgeMsg{"unregister", address, std::nullopt, std::nullopt, std::nullopt});
  handlers.erase(address);
}

void VertxBehaviour::Send(const std::string& address, const Headers& headers, const std::string& body) {
  if (!tcp) return;
  SendFrame(BridgeMsg{"send", address, std::nullopt, BridgeBody{body}, headers});
}

void VertxBehaviour::Publish(const std::string& address, const Headers& headers, const std::string& body) {
  if (!tcp) return;
  SendFrame(BridgeMsg{"publish", address, std::nullopt, BridgeBody{body}, headers});
}

void VertxBehaviour::Request(const std::string& address, const Headers& headers, const std::string& body,
                             ReplyHandler onReply) {
  if (!tcp) return;
  if (!onReply) {
    Send(address, headers, body);
    return;
  }
  std::string reply = NewReplyAddress();
  replyHandlers[reply] = std::move(onReply);
  SendFrame(BridgeMsg{"send", address, reply, BridgeBody{body}, headers});
}

std::string VertxBehaviour::NewReplyAddress() { return plat::crypto::NewGuid(); }

// ---------------------------------------------------------------- main-thread side

bool VertxBehaviour::DestroyAsked() const {
  if (destroyPending()) return true;
  for (const plat::SceneObject* o = sceneObject(); o; o = o->parent())
    if (o->destroyPending()) return true;
  return false;
}

void VertxBehaviour::Pump() {
  ReportDroppedFrames(false);
  RawTCP::Message m;
  // the connection is read again after each message: a reconnect replaces it
  while (tcp && isActiveAndEnabled() && !DestroyAsked() && tcp->TryGet(m)) {
    if (!m.isSuccess()) {
      plat::EngineLog::Warning("VertxBehaviour: " + *m.err, this);
      Reconnect();
    } else {
      OnMessage(m);
    }
  }
}

void VertxBehaviour::OnMessage(const RawTCP::Message& m) {
  if (m.connectFlag) {
    StopRoutine("ping");
    StartRoutine("ping", PingTask());
    return;
  }
  // Data resets the reconnect counts, an unreadable frame does not: a bus that sends only those
  // is reconnected to at the caller's pace.
  if (m.bytes.empty()) {
    retry = 0;
    totalRetry = 0;
    return;
  }
  std::string why;
  auto frame = BridgeMsg::TryParse(std::string_view(reinterpret_cast<const char*>(m.bytes.data()), m.bytes.size()), &why);
  if (!frame) return DropBadFrame(why);  // only this frame is lost
  retry = 0;
  totalRetry = 0;
  badFramesInRow = 0;
  if (frame->type != "message") return;
  if (frame->headers) {
    auto url = frame->headers->find("url");
    if (url != frame->headers->end() && url->second == kPingAddress) {
      pinged = true;
      // the ping's reply callbacks do nothing: drop them rather than keep them to the next reconnect
      for (const auto& reply : pingReplies_) replyHandlers.erase(reply);
      pingReplies_.clear();
      return;
    }
  }
  const std::string address = frame->address.value_or(std::string());
  const std::optional<std::string> msg = frame->body ? frame->body->msg : std::nullopt;
  const std::string text = msg.value_or(std::string());
  auto found = handlers.find(address);
  if (found != handlers.end()) {
    auto list = found->second;  // a handler may register or unregister
    for (const auto& h : list) {
      if (DestroyAsked()) return;
      plat::GuardedCall("VertxBehaviour handler", [&] { h(text); });
    }
  }
  auto reply = replyHandlers.find(address);
  if (reply != replyHandlers.end() && !DestroyAsked()) {
    ReplyHandler cb = std::move(reply->second);
    replyHandlers.erase(reply);
    plat::GuardedCall("VertxBehaviour reply", [&] { cb(std::nullopt, msg); });
  }
}

void VertxBehaviour::DropBadFrame(const std::string& why) {
  const double now = plat::Engine::Current().clock().realtimeD();
  if (badFrameStretch_ >= 0 && now - badFrameStretch_ >= kBadFrameLogSeconds) ReportDroppedFrames(true);
  if (badFrameStretch_ < 0) badFrameStretch_ = now;
  if (badFramesLogged_ < kBadFramesLogged) {
    ++badFramesLogged_;
    plat::EngineLog::Error("VertxBehaviour: dropped a frame: cannot read JSON: " + LocalUtils::Utils::PrintableText(why),
                           this);
  } else {
    ++badFramesUnlogged_;
  }
  if (++badFramesInRow < kMaxBadFramesInRow) return;
  plat::EngineLog::Warning("VertxBehaviour: " + std::to_string(badFramesInRow) +
                               " unreadable frames in a row; the connection is closed",
                           this);
  badFramesInRow = 0;
  Reconnect();
}

void VertxBehaviour::ReportDroppedFrames(bool now) {
  if (badFrameStretch_ < 0) return;
  if (!now && plat::Engine::Current().clock().realtimeD() - badFrameStretch_ < kBadFrameLogSeconds) return;
  if (badFramesUnlogged_ > 0)
    plat::EngineLog::Error("VertxBehaviour: dropped " + std::to_string(badFramesUnlogged_) + " more unreadable frames",
                           this);
  badFrameStretch_ = -1;
  badFramesLogged_ = 0;
  badFramesUnlogged_ = 0;
}

plat::Routine VertxBehaviour::PingTask() {
  const double interval = timeoutMilliSec <= 1000 ? 1.0 : timeoutMilliSec * 0.001;
  while (tcp && tcp->connected()) {
    std::string reply = NewReplyAddress();
    replyHandlers[reply] = [](const std::optional<std::string>&, const std::optional<std::string>&) {};
    pingReplies_.push_back(reply);
    SendFrame(BridgeMsg{"send", kPingAddress, reply, BridgeBody{"{}"}, Headers{}});
    pinged = false;
    co_yield plat::WaitRealSeconds(interval);
    if (!pinged) {
      Reconnect();
      co_return;
    }
  }
}

void VertxBehaviour::Reconnect() {
  if (!tcp || tcp->connecting()) return;
  if (awaitingRetry_) return;  // the caller decides when to go on
  if (retry < retryCnt) {
    ReconnectNow();
    ++retry;
    return;
  }
  totalRetry += retry;
  retry = 0;
  if (!onRetry) {
    ReconnectNow();
    return;
  }
  awaitingRetry_ = true;
  const uint64_t ticket = ++retryTicket_;
  plat::LiveRef<VertxBehaviour> self(this);
  auto handler = onRetry;  // the callback may replace onRetry
  // The action works once, only for this call, and never after the component is gone.
  handler(totalRetry, [self, ticket] {
    VertxBehaviour* me = self.get();
    if (!me || me->DestroyAsked() || !me->awaitingRetry_ || me->retryTicket_ != ticket) return;
    me->awaitingRetry_ = false;
    me->ReconnectNow();
  });
}

void VertxBehaviour::ReconnectNow() {
  if (tcp) tcp->CloseAsync();
  tcp = std::make_unique<RawTCP>(host, port, bufSize, timeoutMilliSec);  // the old one's threads end here
  for (const auto& [address, list] : handlers)
    if (!list.empty()) SendFrame(BridgeMsg{"register", address, std::nullopt, std::nullopt, std::nullopt});
  auto pending = std::move(replyHandlers);
  replyHandlers.clear();
  pingReplies_.clear();
  for (auto& entry : pending) {
    if (DestroyAsked()) break;
    ReplyHandler& cb = entry.second;
    plat::GuardedCall("VertxBehaviour reply", [&] { cb(std::string(kReconnectError), std::nullopt); });
  }
}
