// The chat bus client's outside input: a byte stream cut into frames by the reassembler (in pieces
// of varying sizes, chosen by the first input byte), each frame read as a bridge message. A message
// that reads must write back to JSON that reads again to the same text. Each message's body (and
// the frame itself, as if it were a body) then goes the way of a chat message into the chat
// store: Base64, the chat record, the store's bound; the store never holds more than 121 records
// unless private ones alone pass that.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "net/RawTCP.h"
#include "net/VertxBehaviour.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"
#include "social/chat/ChatManager.h"

namespace {

struct ChatWorld {
  plat::Engine engine;
  Client::Library::ChatManager* chat = plat::SceneObject::Create("chatManager")->AddComponent<Client::Library::ChatManager>();
};

void ThroughTheStore(Client::Library::ChatManager& chat, int32_t group, const std::string& body) {
  chat.onReceivedMessage(group, body);
  size_t privates = 0;
  for (const auto& r : chat.chatItems) privates += r->chatType == 4;
  if (chat.chatItems.size() > std::max<size_t>(121, privates + 1)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    return true;
  }();
  (void)quiet;
  if (size < 1) return 0;
  const uint8_t mode = data[0];
  const uint8_t* stream = data + 1;
  const size_t length = size - 1;

  static ChatWorld* world = new ChatWorld();
  Client::Library::ChatManager& chat = *world->chat;
  chat.chatItems.clear();
  chat.timeMap.clear();

  size_t at = 0, call = 0;
  RawTCP::FrameReader reader(RawTCP::kMaxFrameBytes);
  RawTCP::FrameReader::Receive receive = [&](uint8_t* dst, size_t n) -> long {
    if (at >= length) return 0;
    // mode 0: as much as asked; otherwise pieces of 1 to 13 bytes in a pattern set by the mode
    size_t piece = mode == 0 ? n : (mode + call * 7) % 13 + 1;
    ++call;
    size_t k = std::min({piece, n, length - at});
    std::memcpy(dst, stream + at, k);
    at += k;
    return static_cast<long>(k);
  };
  for (int frames = 0; frames < 256; ++frames) {
    RawTCP::FrameReader::Result r = reader.ReadFrame(receive);
    if (r != RawTCP::FrameReader::Result::Frame) break;
    if (reader.size() > RawTCP::kMaxFrameBytes) __builtin_trap();
    const std::string payload(reinterpret_cast<const char*>(reader.data()), reader.size());
    const int32_t group = (mode + frames) % 8;
    ThroughTheStore(chat, group, payload);
    auto msg = VertxBehaviour::BridgeMsg::Parse(payload);
    if (!msg) continue;
    if (msg->body && msg->body->msg) ThroughTheStore(chat, group, *msg->body->msg);
    (void)msg->ToString();
    std::string json = msg->ToJson();
    if (json.empty()) __builtin_trap();  // what was read as UTF-8 JSON writes back
    auto again = VertxBehaviour::BridgeMsg::Parse(json);
    if (!again || again->ToJson() != json) __builtin_trap();
  }
  return 0;
}
