#pragma once
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

// The done list of one update step: archive file names (last path segments). Stored as the JSON
// object {"fileNames":[...]}; a key that is absent or holds the empty text is an empty list.
struct FileInfos {
  std::vector<std::string> fileNames;

  // Whether a path ends with "/" followed by a listed name.
  bool Contains(std::string_view path) const;
  // The list stored under a preference key (read through PrefHelper); an empty list when the key
  // is absent or empty, and (logged) when its text is not such an object.
  static FileInfos Load(const std::string& key);
  // Stores the list under the key and writes the preferences at once.
  void Save(const std::string& key) const;
};
void to_json(nlohmann::json& j, const FileInfos& f);
void from_json(const nlohmann::json& j, FileInfos& f);
