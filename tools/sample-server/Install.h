#pragma once
// A client install for the main job and the start-up tests: the packaged folder that the client
// extracts at its first start. It holds one archive "<version>-base.zip" with the packed sample
// content (bundle files as they lie under the persistent data path), whose configuration is
// pointed at the given login server, and the list "localFiles.txt" naming that archive.
#include <string>

namespace sample {

struct InstallOptions {
  std::string packedDir;  // the packed sample content (the pack tool's output)
  std::string outDir;     // the packaged folder to write
  std::string version;    // the packaged resource version
  std::string loginUrl;   // "" leaves the configuration without "LoginURL"
  int timeoutSeconds = 10;
};

// False, with the reason, when something cannot be read or written.
bool WriteInstall(const InstallOptions& options, std::string* why);

// The configuration bundle of the packed content, below a data folder.
inline constexpr const char* kConfigBundle = "sources/product/localresource/config";

}  // namespace sample
