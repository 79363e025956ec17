#pragma once
// A client install for the main job and the start-up tests: the packaged folder that the client
// extracts at its first start. It holds one archive "<version>-base.zip" with the packed sample
// content (bundle files as they lie under the persistent data path), whose configuration is
// pointed at the given login server, and the list "localFiles.txt" naming that archive.
#include <string>

#include <nlohmann/json_fwd.hpp>

namespace sample {

struct InstallOptions {
  std::string packedDir;  // the packed sample content (the pack tool's output)
  std::string outDir;     // the packaged folder to write
  std::string version;    // the packaged resource version
  std::string loginUrl;   // "" leaves the configuration without "LoginURL"
  int timeoutSeconds = 10;
  // A JSON object's text whose members are set in the configuration last (a null member removes
  // the key), or "".
  std::string configChanges;
};

// False, with the reason, when something cannot be read or written.
bool WriteInstall(const InstallOptions& options, std::string* why);

// Rewrites the configuration inside a bundle file: "LoginURL" pointed at loginUrl ("" removes it),
// "timeout" set, then every member of `changes` (a JSON object, or nothing) set, a null one removed.
bool ConfigureBundle(const std::string& bundleFile, const std::string& loginUrl, int timeoutSeconds,
                     const nlohmann::json& changes, std::string* why);

// The configuration bundle of the packed content, below a data folder.
inline constexpr const char* kConfigBundle = "sources/product/localresource/config";

}  // namespace sample
