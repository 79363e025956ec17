// The chat bus client's outside input: a byte stream cut into frames by the reassembler (in pieces
// of varying sizes, chosen by the first input byte), each frame read as a bridge message. A message
// that reads must write back to JSON that reads again to the same text.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "net/RawTCP.h"
#include "net/VertxBehaviour.h"
#include "platform/engine/Log.h"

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
    auto msg = VertxBehaviour::BridgeMsg::Parse(
        std::string_view(reinterpret_cast<const char*>(reader.data()), reader.size()));
    if (!msg) continue;
    (void)msg->ToString();
    std::string json = msg->ToJson();
    if (json.empty()) __builtin_trap();  // what was read as UTF-8 JSON writes back
    auto again = VertxBehaviour::BridgeMsg::Parse(json);
    if (!again || again->ToJson() != json) __builtin_trap();
  }
  return 0;
}
