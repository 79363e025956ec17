/*
 * Relays messages between two stored callbacks guarded by one lock. The library's messages pass
 * through Fun_CallBack to the receiver set by Init, and the game's pass through
 * SendMessageToNative to the sender obtained in Create. Messages arriving before Init are answered
 * with no text.
 */
#include "login/InterOp.h"

#include <utility>

#include "platform/engine/Log.h"

std::shared_ptr<InterOp> InterOp::Create(const NativeInitEntry& entry) {
  std::shared_ptr<InterOp> op(new InterOp());
  if (!entry) {
    plat::EngineLog::Error("InterOp: the native library has no initialisation entry; the channel stays closed");
    return op;
  }
  // The library may keep the receiver for long; a weak pointer lets the channel die meanwhile,
  // after which messages get no text.
  std::weak_ptr<InterOp> weak = op;
  MessageOpData receiver = [weak](int32_t id, const std::string& message) -> std::optional<std::string> {
    if (auto self = weak.lock()) return self->Fun_CallBack(id, message);
    return std::nullopt;
  };
  MessageOpData sender = entry(std::move(receiver));
  plat::Monitor::Lock lock(op->lock_);
  op->NativeDelegate = std::move(sender);
  return op;
}

void InterOp::Init(MessageOpData onReceivedMessage) {
  plat::Monitor::Lock lock(lock_);
  OnReceivedMessage = std::move(onReceivedMessage);
}

std::optional<std::string> InterOp::Fun_CallBack(int32_t messageID, const std::string& message) {
  MessageOpData receiver;
  {
    // The lock covers only the copy, so the receiver runs unlocked and other threads are not held
    // up by it.
    plat::Monitor::Lock lock(lock_);
    receiver = OnReceivedMessage;
  }
  if (!receiver) return std::nullopt;
  return receiver(messageID, message);
}

std::optional<std::string> InterOp::SendMessageToNative(int32_t messageID, const std::string& message) {
  MessageOpData sender;
  {
    plat::Monitor::Lock lock(lock_);
    sender = NativeDelegate;
  }
  if (!sender) {
    plat::EngineLog::Error("InterOp: no native sender; message " + std::to_string(messageID) + " is not sent");
    return std::nullopt;
  }
  return sender(messageID, message);
}
