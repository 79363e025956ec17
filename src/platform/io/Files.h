#pragma once
// Whole-file reads and writes and a few folder operations, reporting failures as text instead of
// throwing.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plat {

class Files {
 public:
  static bool Exists(const std::string& path);           // a regular file
  static bool DirectoryExists(const std::string& path);
  // Creates the folder and its missing parents; true when it exists afterwards.
  static bool CreateDirectories(const std::string& path, std::string* error = nullptr);

  // The whole content; nullopt (and the reason in *error) when the file cannot be read.
  static std::optional<std::string> ReadAll(const std::string& path, std::string* error = nullptr);
  // Replaces the whole content (the file is created when missing, truncated otherwise).
  static bool WriteAll(const std::string& path, std::string_view data, std::string* error = nullptr);
  // Replaces the whole content so that a crash leaves either the old or the new file whole: the data
  // goes to a temporary file next to the target, which is flushed to disk and then renamed over it.
  // beforeRename (tests) runs after the temporary file is complete and before the rename.
  static bool WriteAllAtomic(const std::string& path, std::string_view data, std::string* error = nullptr,
                             const std::function<void()>& beforeRename = nullptr);
  // The temporary file WriteAllAtomic uses for a target.
  static std::string TempPathFor(const std::string& path);

  // Renames (moves) a file, replacing the target.
  static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool Remove(const std::string& path, std::string* error = nullptr);
  // Full paths of the regular files directly inside a folder, sorted by name; empty when it is absent.
  static std::vector<std::string> ListFiles(const std::string& dir);
  // Deletes every file and subfolder inside a folder, keeping the folder itself.
  static bool ClearDirectory(const std::string& dir, std::string* error = nullptr);
};

}  // namespace plat
