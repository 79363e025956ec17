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
  // goes to a temporary file of its own next to the target (AtomicFileWriter), which is flushed to
  // disk and then renamed over it, and the folder is flushed after the rename. Writers of one target
  // never share a temporary file. beforeRename (tests) runs after the temporary file is complete and
  // before the rename. The file gets the permission bits `mode` (before the umask).
  static bool WriteAllAtomic(const std::string& path, std::string_view data, std::string* error = nullptr,
                             const std::function<void()>& beforeRename = nullptr, unsigned mode = 0644);
  // The temporary files beside a target that exist now: those of the atomic writers
  // ("<target>.tmp<pid>-<n>") and the one older releases used ("<target>.tmp"), sorted by name.
  static std::vector<std::string> TemporariesOf(const std::string& path);
  // Removes the temporary files beside the files of a folder (only a target's, when one is named)
  // whose writer is gone: its process has ended, or the file has the older releases' name. The
  // temporaries of a writer that lives, this process's among them, are kept.
  static void RemoveStaleTemporaries(const std::string& dir, const std::string& target = std::string());

  // Renames (moves) a file, replacing the target.
  static bool Rename(const std::string& from, const std::string& to, std::string* error = nullptr);
  static bool Remove(const std::string& path, std::string* error = nullptr);
  // Flushes to disk everything written to the file system that holds path (file contents, names
  // and folders); false (and the reason) when it cannot.
  static bool SyncFileSystem(const std::string& path, std::string* error = nullptr);
  // Full paths of the regular files directly inside a folder, sorted by name; empty when it is absent.
  static std::vector<std::string> ListFiles(const std::string& dir);
  // Deletes every file and subfolder inside a folder, keeping the folder itself.
  static bool ClearDirectory(const std::string& dir, std::string* error = nullptr);
  // Deletes a file, or a folder with everything in it; a symbolic link is removed, never followed.
  // True when nothing is left at the path.
  static bool RemoveTree(const std::string& path, std::string* error = nullptr);

  // What stands at a path, without following a symbolic link there.
  enum class Kind { None, File, Directory, Symlink, Other };
  static Kind KindOf(const std::string& path);
};

// Writes a file under a temporary name next to it and renames it into place on Commit, so the
// real name only ever holds a whole file. Dropped without Commit, the temporary file is removed.
// Temporary names are unique in the process, so writers of the same target never share one.
// Small writes are gathered into blocks of kBlock bytes.
class AtomicFileWriter {
 public:
  AtomicFileWriter() = default;
  ~AtomicFileWriter();
  AtomicFileWriter(const AtomicFileWriter&) = delete;
  AtomicFileWriter& operator=(const AtomicFileWriter&) = delete;

  // The temporary file goes into tempDir when one is given (on the same file system as path), named
  // "<pid>-<n>" (the folder is made when missing); else beside the target as "<target>.tmp<pid>-<n>".
  // It gets the permission bits `mode` (before the umask), and is never opened through a link.
  bool Open(const std::string& path, std::string* error = nullptr, const std::string& tempDir = std::string(),
            unsigned mode = 0644);
  // The prefix of the temporary names this process gives in a temporary folder ("<pid>-").
  static std::string TempPrefix();
  bool Write(const void* data, size_t n, std::string* error = nullptr);
  // Closes the temporary file (flushed to disk first when sync is set) and renames it over the target
  // (the folder flushed after, when sync is set). beforeRename (tests) runs just before the rename.
  bool Commit(bool sync = false, std::string* error = nullptr, const std::function<void()>& beforeRename = nullptr);
  // Closes and removes the temporary file.
  void Abandon();
  const std::string& tempPath() const { return temp_; }
  static constexpr size_t kBlock = 64 * 1024;

 private:
  bool Flush(std::string* error);
  std::string path_;
  std::string temp_;
  int fd_ = -1;
  std::string pending_;
};

}  // namespace plat
