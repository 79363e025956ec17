// The messaging bridge's attachment reader from outside input (message details sent by other
// clients through the messaging service). Nothing may crash, hang or leak; an accepted text keeps
// every field within its limit and reads back unchanged from its own JSON.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "login/GenIMSDKHelper.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string why;
  auto info = AttachInfo::FromJson(text, &why);
  if (!info) {
    if (why.empty()) __builtin_trap();
    return 0;
  }
  if (size > AttachInfo::kMaxJsonBytes) __builtin_trap();
  for (const std::string* f : {&info->playerId, &info->nickname, &info->headTexture, &info->sendTime, &info->serverId})
    if (f->size() > AttachInfo::kMaxFieldBytes) __builtin_trap();
  auto again = AttachInfo::FromJson(info->ToJson());
  if (!again || !(*again == *info)) __builtin_trap();
  return 0;
}
