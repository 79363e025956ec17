// Outside input of the login window: remembered values read back through NimblyDecode (the
// preferences file can be edited or damaged) and the player id text of a login reply. Nothing may
// crash, hang or leak; a sealed text opens only to what it was sealed from, and a player id is
// either refused or splits into non-empty parts without commas.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "login/LoginRules.h"
#include "login/NimblyEncode.h"
#include "platform/engine/Log.h"
#include "platform/io/KeyStore.h"
#include "platform/io/Paths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool ready = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    std::string dir = (std::filesystem::temp_directory_path() / "nimbly-fuzz-keystore-XXXXXX").string();
    if (::mkdtemp(dir.data())) plat::Paths::SetPersistentDataPath(dir);
    return true;
  }();
  (void)ready;
  const std::string_view text(reinterpret_cast<const char*>(data), size);

  const std::string opened = NimblyDecode(text);
  if (!plat::KeyStore::IsSealed(text) && opened != text) __builtin_trap();
  const std::string sealed = NimblyEncode(text);
  if (!sealed.empty() && NimblyDecode(sealed) != text) __builtin_trap();

  if (auto ids = NimblycheckPlayerId(text)) {
    if (ids->userName.empty() || ids->hostUserId.empty()) __builtin_trap();
    if (ids->userName.find(',') != std::string::npos || ids->hostUserId.find(',') != std::string::npos)
      __builtin_trap();
  }
  return 0;
}
