// The tracking configuration file from outside input (a hot update can replace it): the reader
// of "trackConfig" and the lookups by name. Nothing may crash, hang or leak; a refused file
// leaves both tables empty, and every stored name is lower case.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "login/NimblyTrackHelper.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  NimblyTrackHelper track;
  const bool ok = track.LoadText(text);
  if (!ok && (!track.config().empty() || !track.intConfig().empty())) __builtin_trap();
  for (const auto& [key, on] : track.config()) {
    if (key != plat::ToLowerAscii(key)) __builtin_trap();
    std::string upper = key;
    for (char& c : upper)
      if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    if (track.isNimblyValidUrl(upper) != on) __builtin_trap();
  }
  for (const auto& [key, number] : track.intConfig())
    if (track.NimblyIntValue(key) != number) __builtin_trap();
  (void)track.NimblyIntValue(std::string(text.substr(0, 16)));
  return 0;
}
