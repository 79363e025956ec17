/*
 * Passes calls between the game and callbacks installed from another thread, and hands queued
 * messages to a scene object. Outgoing operations fetch the callback set through Link::Installed
 * and call the matching member, or fall back to a default or do nothing when it is empty; Pay
 * instead goes through the native channel. Incoming messages enter by Link::SendMsgToGame, wait in
 * the queue, and leave through EveryFrame, which picks the method name that InitWP stored and
 * calls Deliver. InitWP therefore has to run before queued messages can reach a receiver.
 */
#include "login/NimblyWPAdaBehaviour.h"

#include <utility>

#include "login/InterOp.h"
#include "net/HttpBehaviour.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Value.h"

// ---- Link ----

void NimblyWPAdaBehaviour::Link::SetCallback(TextAction _login, PayType _pay, GameCenterAction _toGameCenter,
                                             std::function<void()> _gameQuit, TextAction _gameUpdate,
                                             TextFn _getChannel, TextFn _getSubChannel, TextFn _getPlatform,
                                             TextFn _getUdid, TextFn _checkOrderURL, TextFn _loginURL,
                                             TextFn _chooseZoneURL) {
  // The set is built before the lock is taken, so only the final assignment happens under it and a
  // reader sees either the whole old set or the whole new one. The initialisers are positional and
  // must follow the member order of Callbacks; several neighbours share the type TextFn, so a swap
  // would still compile.
  Callbacks c{std::move(_login),         std::move(_pay),        std::move(_toGameCenter), std::move(_gameQuit),
              std::move(_gameUpdate),    std::move(_getChannel), std::move(_getSubChannel), std::move(_getPlatform),
              std::move(_getUdid),       std::move(_checkOrderURL), std::move(_loginURL),  std::move(_chooseZoneURL)};
  plat::Monitor::Lock lock(callbackLock);
  callbacks = std::move(c);
}

void NimblyWPAdaBehaviour::Link::SendMsgToGame(CallbackId id, std::string msg) {
  plat::Monitor::Lock lock(callbackQueueLock);
  callbackQueue.push_back(CallbackRec{id, std::move(msg)});
}

// Returns a copy, so the caller runs a callback after callbackLock is released. A slow callback
// then does not hold up a thread that is installing a new set.
NimblyWPAdaBehaviour::Callbacks NimblyWPAdaBehaviour::Link::Installed() {
  plat::Monitor::Lock lock(callbackLock);
  return callbacks;
}

// The emptiness test and the removal share one lock, so a record is handed out once and front() is
// not reached on an empty queue. nullopt means nothing was waiting.
std::optional<NimblyWPAdaBehaviour::CallbackRec> NimblyWPAdaBehaviour::Link::TakeOldest() {
  plat::Monitor::Lock lock(callbackQueueLock);
  if (callbackQueue.empty()) return std::nullopt;
  CallbackRec rec = std::move(callbackQueue.front());
  callbackQueue.pop_front();
  return rec;
}

size_t NimblyWPAdaBehaviour::Link::Pending() {
  plat::Monitor::Lock lock(callbackQueueLock);
  return callbackQueue.size();
}

// The inner scope releases callbackLock before callbackQueueLock is taken. The two are not held
// together, so no lock order between them has to be observed.
void NimblyWPAdaBehaviour::Link::Clear() {
  {
    plat::Monitor::Lock lock(callbackLock);
    callbacks = Callbacks{};
  }
  plat::Monitor::Lock lock(callbackQueueLock);
  callbackQueue.clear();
}

// ---- operations ----

void NimblyWPAdaBehaviour::InitWP(plat::SceneObject* receiver, std::string login, std::string payback,
                                  std::string logout, std::string gameQuit) {
  // Held as a LiveRef, which Deliver resolves anew for each message and tests for null before use.
  gb = plat::LiveRef<plat::SceneObject>(receiver);
  onLogin = std::move(login);
  onPayback = std::move(payback);
  onLogout = std::move(logout);
  onGameQuit = std::move(gameQuit);
}

void NimblyWPAdaBehaviour::Login(const std::string& ip) {
  if (auto f = link_->Installed()._Login) f(ip);
}

// Of the twelve arguments only pid is used. Without a native channel the call logs an error and
// ends, and nothing is kept for a later try.
void NimblyWPAdaBehaviour::Pay(const std::string&, const std::string&, const std::string&, const std::string&, int32_t,
                               int32_t, const std::string&, const std::string& pid, const std::string&,
                               const std::string&, const std::string&, const std::string&) {
  if (!interOp_) {
    plat::EngineLog::Error("NimblyWPAdaBehaviour: no native library; the purchase is not sent");
    return;
  }
  interOp_->SendMessageToNative(kPayMessage, pid);
}

void NimblyWPAdaBehaviour::GameQuit() {
  // An installed callback replaces the default completely: the return skips the delivery below.
  // That default uses the fixed kQuitMethod, while a queued onQuit message arrives under the
  // configurable onGameQuit name.
  if (auto f = link_->Installed()._GameQuit) return f();
  Deliver(kQuitMethod, "1");
}

void NimblyWPAdaBehaviour::ToGameCenter(const std::string& serverid, const std::string& serverName,
                                        const std::string& playerId, const std::string& playerName) {
  if (auto f = link_->Installed()._ToGameCenter) f(serverid, serverName, playerId, playerName);
}

void NimblyWPAdaBehaviour::GameUpdate(const std::string& url) {
  if (auto f = link_->Installed()._GameUpdate) f(url);
}

std::string NimblyWPAdaBehaviour::Channel() {
  auto f = link_->Installed()._GetChannel;
  // The default applies only when no callback is installed; an empty string returned by an
  // installed one is passed on as it is. The other text getters follow the same rule.
  return f ? f() : std::string(kChannel);
}

std::string NimblyWPAdaBehaviour::SubChannel() {
  auto f = link_->Installed()._GetSubChannel;
  return f ? f() : std::string();
}

std::string NimblyWPAdaBehaviour::Platform() {
  auto f = link_->Installed()._GetPlatform;
  return f ? f() : std::string();
}

std::string NimblyWPAdaBehaviour::Udid() {
  if (auto f = link_->Installed()._GetUdid) return f();
  // The transport object can be absent, in which case the identifier is empty.
  HttpBehaviour* http = HttpBehaviour::instance();
  return http ? http->deviceUniqueIdentifier : std::string();
}

std::string NimblyWPAdaBehaviour::LoginURL() {
  auto f = link_->Installed()._LoginURL;
  return f ? f() : std::string(kLoginURL);
}

std::string NimblyWPAdaBehaviour::ChooseZoneURL() {
  auto f = link_->Installed()._ChooseZoneURL;
  return f ? f() : std::string(kChooseZoneURL);
}

// Returns true only when SendMessage reports success. A lost receiver, an empty method name and a
// method the receiver lacks each log a warning and return false.
bool NimblyWPAdaBehaviour::Deliver(const std::string& method, const std::string& arg) {
  plat::SceneObject* target = gb.get();
  if (!target || method.empty()) {
    plat::EngineLog::Warning("NimblyWPAdaBehaviour: no receiver for " + (method.empty() ? std::string("a message") : method));
    return false;
  }
  if (!target->SendMessage(method, plat::Value(arg))) {
    plat::EngineLog::Warning("NimblyWPAdaBehaviour: the receiver has no method " + method);
    return false;
  }
  return true;
}

void NimblyWPAdaBehaviour::EveryFrame() {
  // The record leaves the queue before it is delivered, so a failed delivery is not repeated. With
  // three messages waiting, the third goes out on the third call.
  std::optional<CallbackRec> rec = link_->TakeOldest();
  if (!rec) return;
  switch (rec->id) {
    case CallbackId::onLogin: Deliver(onLogin, rec->msg); break;
    case CallbackId::onPayback: Deliver(onPayback, rec->msg); break;
    case CallbackId::onLogout: Deliver(onLogout, rec->msg); break;
    // The text queued with a quit message is ignored; the receiver gets "1", the same argument
    // GameQuit sends.
    case CallbackId::onQuit: Deliver(onGameQuit, "1"); break;
    // Reached when the stored number matches no enumerator, for example 7 cast to CallbackId.
    default:
      plat::EngineLog::Warning("NimblyWPAdaBehaviour: a message with the unknown id " +
                               std::to_string(static_cast<int32_t>(rec->id)) + " is dropped");
      break;
  }
}
