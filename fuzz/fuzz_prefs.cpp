// The preferences file from outside input (anything may stand in the data folder after a crash or
// a tampering): loading it (a damaged file is kept aside), saving a value and reloading must keep
// that value; nothing may crash, hang or leak.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/PrefStore.h"

namespace fs = std::filesystem;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static const std::string dir = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    std::string pattern = (fs::temp_directory_path() / "nimbly-fuzz-prefs-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();
    return std::string(made);
  }();
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) fs::remove_all(it->path(), ec);
  const std::string path = dir + "/" + plat::PrefStore::kFileName;
  if (!plat::Files::WriteAll(path, std::string_view(reinterpret_cast<const char*>(data), size))) std::abort();
  {
    plat::PrefStore store(path);
    for (const char* key : {"k", "int", "float", "string"}) {
      (void)store.GetInt(key);
      (void)store.GetFloat(key);
      (void)store.GetString(key);
    }
    store.SetInt("fuzz_saved", 7);
    store.SetString("fuzz_text", std::string(reinterpret_cast<const char*>(data), size > 16 ? 16 : size));
    if (!store.Save()) __builtin_trap();
  }
  plat::PrefStore again(path);
  if (again.GetInt("fuzz_saved") != 7) __builtin_trap();
  return 0;
}
