#pragma once
// Files packaged inside the application, read through the host's asset helper class
// "com.Kelpmoor.Utils.AssetHelper". Without a host, or a host without that class, no packaged file
// exists.
#include <string>

#include "platform/engine/Value.h"

class AndroidFileReader {
 public:
  static constexpr const char* assetHelper = "com.Kelpmoor.Utils.AssetHelper";

  // True when the helper's "FileExist" answers a number above 0 for the path.
  static bool FileExist(const std::string& path);
  // The bytes the helper's "ReadFile" returns for the path (empty when it returns none).
  static plat::Bytes ReadFile(const std::string& path);
};
