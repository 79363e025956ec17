#pragma once
// Where the client keeps its files: the writable persistent data folder, the read-only packaged
// (streaming) folder, and the kind of platform the client presents itself as. Tests point the
// folders at temporary directories; the client sets them at start-up.
#include <string>
#include <string_view>

namespace plat {

// The platform kinds a build can run as.
enum class RuntimePlatform {
  MacPlayer,
  MacEditor,
  WindowsPlayer,
  WindowsEditor,
  IPhonePlayer,
  Android,
  WebGLPlayer,
  WindowsStoreX86,
  WindowsStoreX64,
  WindowsStoreArm,
  LinuxPlayer,
  LinuxEditor,
};

class Paths {
 public:
  // Writable: extracted and downloaded resources, preferences.
  static const std::string& PersistentDataPath();
  static void SetPersistentDataPath(std::string path);
  // Read-only: the archives and lists that ship with the client.
  static const std::string& StreamingAssetsPath();
  static void SetStreamingAssetsPath(std::string path);
  // The headless client stands in for the phone build, so it presents itself as Android.
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform p);
  // Back to the defaults (tests).
  static void Reset();
};

// Joins two path parts: the second alone when it is absolute or the first is empty; otherwise
// the two with one "/" between them (none added when the first already ends with a separator).
std::string PathCombine(std::string_view first, std::string_view second);

}  // namespace plat
