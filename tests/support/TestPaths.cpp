/*
 * The content folders are macros fixed at build time, while SourceDir looks at run time, first in
 * the environment and then upwards from the executable's own path.
 */
#include "support/TestPaths.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace testing_support {

const char* ContentDataDir() { return NIMBLY_CONTENT_DATA_DIR; }
const char* ContentSourceDir() { return NIMBLY_CONTENT_SOURCE_DIR; }

namespace {

// The error_code overloads make an unreadable folder count as no match instead of throwing.
bool IsCheckout(const std::filesystem::path& dir) {
  std::error_code ec;
  return std::filesystem::is_regular_file(dir / "CMakeLists.txt", ec) &&
         std::filesystem::is_directory(dir / "content" / "tables", ec) &&
         std::filesystem::is_directory(dir / "tests" / "support", ec);
}

}  // namespace

std::string SourceDir() {
  // A variable set to an empty string counts as unset.
  if (const char* d = std::getenv("NIMBLY_SOURCE_DIR"); d && *d) return d;
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec)
    for (std::filesystem::path dir = exe.parent_path(); !dir.empty(); dir = dir.parent_path()) {
      if (IsCheckout(dir)) return dir.string();
      // The root is its own parent and never becomes empty, so without this the climb would not
      // end.
      if (dir == dir.parent_path()) break;
    }
  std::fprintf(stderr,
               "NIMBLY_SOURCE_DIR is not set and no checkout was found above %s: set NIMBLY_SOURCE_DIR to the "
               "source folder (ctest sets it)\n",
               ec ? "(the program's location is unknown)" : exe.string().c_str());
  std::fflush(stderr);
  std::exit(2);
}

}  // namespace testing_support
