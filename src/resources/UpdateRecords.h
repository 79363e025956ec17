#pragma once
// Records of the hot update that the download and extraction steps use.
#include <cstdint>
#include <string>

#include <nlohmann/json.hpp>

// One archive of an update: its address (whose last path segment is the archive's file name) and
// its size in bytes.
struct UrlInfo {
  std::string url;
  int64_t size = 0;
  bool operator==(const UrlInfo&) const = default;
};

// The packaged resource version: the "version" member of the text asset "UnzipHint".
struct UnzipHint {
  std::string version;
};
void to_json(nlohmann::json& j, const UnzipHint& h);
void from_json(const nlohmann::json& j, UnzipHint& h);
