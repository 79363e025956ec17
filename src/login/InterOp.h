#pragma once
// The message channel to the phone platform's native library: numbered text messages both ways.
// The library is not part of this build: the platform layer hands its initialisation entry to
// Create, which gives the library the receiver (Fun_CallBack) and keeps the sender it returns.
// Without an entry the channel stays closed and every send answers no text. Callable from any
// thread.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/io/Monitor.h"

class InterOp : public std::enable_shared_from_this<InterOp> {
 public:
  // A message id and text, answered with a text or with none.
  using MessageOpData = std::function<std::optional<std::string>(int32_t messageID, const std::string& message)>;
  // The native library's initialisation entry: takes the receiver, returns the library's sender.
  using NativeInitEntry = std::function<MessageOpData(MessageOpData receiver)>;

  // Sets the channel up with the library's entry (a missing entry is logged as an error).
  static std::shared_ptr<InterOp> Create(const NativeInitEntry& entry);

  // Stores the game's receiver of the library's messages.
  void Init(MessageOpData onReceivedMessage);
  // The library's way in: the receiver's answer, or no text without a receiver.
  std::optional<std::string> Fun_CallBack(int32_t messageID, const std::string& message);
  // The library's answer; no text (logged) while the library has given no sender.
  std::optional<std::string> SendMessageToNative(int32_t messageID, const std::string& message);

 private:
  InterOp() = default;
  plat::Monitor lock_;
  MessageOpData NativeDelegate;
  MessageOpData OnReceivedMessage;
};
