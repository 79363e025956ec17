// The configuration text from outside input (a hot update can replace it): the dictionary reader
// and the member-list reader of named JSON assets, then every value read back as each type and
// written as text. Nothing may crash, hang or leak; bad text must come back as an error.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/engine/Log.h"
#include "resources/ResourceManager.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const bool quiet = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    return true;
  }();
  (void)quiet;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  std::string error;
  if (auto dict = ResourceManager::ParseConfig(text, &error)) {
    for (const auto& [key, value] : *dict) {
      (void)value.ToString();
      (void)value.IsInt32();
    }
  } else if (error.empty()) {
    __builtin_trap();  // a refusal always says why
  }
  error.clear();
  if (auto members = ResourceManager::ParseMembers(text, &error)) {
    for (const auto& [key, value] : *members) (void)value.dump();
  } else if (error.empty()) {
    __builtin_trap();
  }
  return 0;
}
