// Extraction of an archive from outside input into a fresh folder: nothing may be written outside
// the target folder, no link may be created or followed, nothing may crash, hang or leak, and a
// bad archive must come back as an error.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "platform/engine/Log.h"
#include "platform/io/ZipArchive.h"
#include "resources/Unzip.h"

namespace fs = std::filesystem;

namespace {

const std::string& Parent() {
  static const std::string dir = [] {
    plat::EngineLog::SetSink([](const plat::LogLine&) {});
    plat::ZipArchive::SetDefaultCodePage(plat::ZipArchive::kCodePageUtf8);
    std::string pattern = (fs::temp_directory_path() / "nimbly-fuzz-unzip-XXXXXX").string();
    char* made = ::mkdtemp(pattern.data());
    if (!made) std::abort();
    return std::string(made);
  }();
  return dir;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::string& parent = Parent();
  const std::string target = parent + "/target";
  std::error_code ec;
  fs::remove_all(target, ec);
  fs::create_directories(target, ec);
  // The first byte picks the mode: record written files (a foreground update) or not.
  const bool bUp = (data[0] & 1) != 0;
  std::vector<uint8_t> bytes(data + 1, data + size);
  Unzip unzip;
  unzip.limits.maxTotalBytes = 4u << 20;  // keep each run small
  (void)unzip.OnUnzip(bytes, target + "/", bUp, !bUp);
  // Only the target may exist in the parent, and nothing in the target may be a link.
  for (fs::directory_iterator it(parent, ec), end; !ec && it != end; it.increment(ec))
    if (it->path().filename() != "target") __builtin_trap();
  for (fs::recursive_directory_iterator it(target, fs::directory_options::none, ec), end; !ec && it != end;
       it.increment(ec))
    if (it->is_symlink()) __builtin_trap();
  return 0;
}
