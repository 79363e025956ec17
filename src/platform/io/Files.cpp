/*
 * Wraps POSIX calls and std::filesystem so that failures come back as a result and a text. Atomic
 * replacement goes through AtomicFileWriter: Open creates a temporary file, Write gathers data,
 * and Commit flushes, closes and renames it over the target. A temporary's name carries its
 * writer's process id, from which the cleanup later tells abandoned files from those still being
 * written.
 */
#include "platform/io/Files.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace plat {

namespace fs = std::filesystem;

namespace {

// Gives back false so that a caller can report and return in one statement; a null error drops the
// text.
bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Reads errno, so it has to run before any other call that may change it, such as a close or an
// unlink during cleanup.
std::string Errno(const char* what, const std::string& path) {
  return std::string(what) + " " + path + ": " + std::strerror(errno);
}

// Writes all of data to fd, retrying short writes and interruptions.
bool WriteFd(int fd, std::string_view data) {
  const char* p = data.data();
  size_t left = data.size();
  while (left > 0) {
    ssize_t n = ::write(fd, p, left);
    if (n < 0) {
      // A signal arrived before anything was written, so the same bytes are tried again.
      if (errno == EINTR) continue;
      return false;
    }
    p += n;
    left -= static_cast<size_t>(n);
  }
  return true;
}

// A rename is lasting only once the folder's own entry is on disk. This is a best effort: failures
// are not reported. A bare name such as "a.dat" has no parent part, so the current folder is
// flushed.
void SyncDirectoryOf(const std::string& path) {
  fs::path dir = fs::path(path).parent_path();
  if (dir.empty()) dir = ".";
  int fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool Files::Exists(const std::string& path) {
  std::error_code ec;
  // Follows symbolic links, so a link to a regular file counts; an error answers false.
  return fs::is_regular_file(path, ec);
}

bool Files::DirectoryExists(const std::string& path) {
  std::error_code ec;
  return fs::is_directory(path, ec);
}

bool Files::CreateDirectories(const std::string& path, std::string* error) {
  if (path.empty()) return true;
  std::error_code ec;
  fs::create_directories(path, ec);
  // Judged by what stands at the path, because create_directories also returns false for a folder
  // that was there before.
  if (fs::is_directory(path)) return true;
  return Fail(error, "cannot create folder " + path + ": " + ec.message());
}

std::optional<std::string> Files::ReadAll(const std::string& path, std::string* error) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    Fail(error, Errno("cannot open", path));
    return std::nullopt;
  }
  std::ostringstream out;
  // An empty file sets the fail bit of out, not of in, and so comes back as an empty string rather
  // than a failure.
  out << in.rdbuf();
  if (in.bad()) {
    Fail(error, "cannot read " + path);
    return std::nullopt;
  }
  return std::move(out).str();
}

bool Files::WriteAll(const std::string& path, std::string_view data, std::string* error) {
  int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return Fail(error, Errno("cannot open", path));
  bool ok = WriteFd(fd, data);
  // The reason is taken before close, which may change errno; a close failure is reported only
  // when the write itself succeeded.
  std::string why = ok ? std::string() : Errno("cannot write", path);
  if (::close(fd) != 0 && ok) {
    ok = false;
    why = Errno("cannot close", path);
  }
  return ok ? true : Fail(error, why);
}

bool Files::WriteAllAtomic(const std::string& path, std::string_view data, std::string* error,
                           const std::function<void()>& beforeRename, unsigned mode) {
  AtomicFileWriter out;
  // On an early return the destructor of out removes the temporary file, and the target stays as
  // it was.
  if (!out.Open(path, error, std::string(), mode)) return false;
  // Empty data skips Write, and Commit then puts an empty file in place.
  if (!data.empty() && !out.Write(data.data(), data.size(), error)) return false;
  return out.Commit(true, error, beforeRename);
}

namespace {

// The writer's process id of a temporary's suffix after ".tmp": "<pid>-<n>"; 0 for the older
// releases' empty suffix; -1 for anything else (no temporary of ours).
long TempWriter(std::string_view suffix) {
  if (suffix.empty()) return 0;
  const size_t dash = suffix.find('-');
  if (dash == 0 || dash == std::string_view::npos || dash + 1 == suffix.size()) return -1;
  for (size_t i = 0; i < suffix.size(); ++i)
    if (i != dash && (suffix[i] < '0' || suffix[i] > '9')) return -1;
  // At most nine digits are accepted, so the number is below 1000000000 and stol cannot overflow.
  if (dash > 9) return -1;
  return std::stol(std::string(suffix.substr(0, dash)));
}

bool WriterLives(long pid) {
  // The 0 of the older name has no process to ask about and counts as ended; kill would also take
  // 0 or a negative number as a process group.
  if (pid <= 0) return false;
  if (pid == static_cast<long>(::getpid())) return true;
  // Signal 0 sends nothing and only checks that the process exists; EPERM means it exists but
  // belongs to another user.
  return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

}  // namespace

// Lists by name alone, without asking whether the writer lives. For "save/a.dat" it takes
// "save/a.dat.tmp12-3" but not "save/a.dat.tmpx".
std::vector<std::string> Files::TemporariesOf(const std::string& path) {
  const fs::path target(path);
  const std::string prefix = target.filename().string() + ".tmp";
  std::vector<std::string> out;
  for (const std::string& f : ListFiles(target.parent_path().empty() ? "." : target.parent_path().string())) {
    const std::string name = fs::path(f).filename().string();
    if (name.rfind(prefix, 0) == 0 && TempWriter(std::string_view(name).substr(prefix.size())) >= 0) out.push_back(f);
  }
  return out;
}

void Files::RemoveStaleTemporaries(const std::string& dir, const std::string& target) {
  for (const std::string& f : ListFiles(dir)) {
    const std::string name = fs::path(f).filename().string();
    size_t at = name.rfind(".tmp");
    // With a target the name must begin with it: for "app.key", the name "app.key.tmp123-4" gives
    // at = 7, and the suffix from 11 on is "123-4". Without one, the last ".tmp" in the name
    // counts.
    if (!target.empty()) at = name.rfind(target + ".tmp", 0) == 0 ? target.size() : std::string::npos;
    if (at == std::string::npos || at == 0) continue;
    const long writer = TempWriter(std::string_view(name).substr(at + 4));
    if (writer < 0 || WriterLives(writer)) continue;
    Remove(f);
  }
}

bool Files::Rename(const std::string& from, const std::string& to, std::string* error) {
  // Works only within one file system; a move to another one fails.
  if (::rename(from.c_str(), to.c_str()) != 0) return Fail(error, Errno("cannot rename", from));
  return true;
}

bool Files::Remove(const std::string& path, std::string* error) {
  std::error_code ec;
  // A path that does not exist is no error, so removing it again still returns true.
  fs::remove(path, ec);
  if (ec) return Fail(error, "cannot remove " + path + ": " + ec.message());
  return true;
}

bool Files::SyncFileSystem(const std::string& path, std::string* error) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return Fail(error, Errno("cannot open", path));
  const bool ok = ::syncfs(fd) == 0;
  std::string why = ok ? std::string() : Errno("cannot flush the file system of", path);
  ::close(fd);
  return ok ? true : Fail(error, why);
}

std::vector<std::string> Files::ListFiles(const std::string& dir) {
  std::vector<std::string> out;
  std::error_code ec;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::error_code tec;
    if (it->is_regular_file(tec)) out.push_back(it->path().string());
  }
  std::sort(out.begin(), out.end());
  return out;
}

bool Files::ClearDirectory(const std::string& dir, std::string* error) {
  std::error_code ec;
  std::vector<fs::path> entries;
  // The entries are collected first, so that nothing is deleted from the folder while it is being
  // walked.
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) entries.push_back(it->path());
  if (ec) return Fail(error, "cannot list " + dir + ": " + ec.message());
  for (const auto& p : entries) {
    fs::remove_all(p, ec);
    // Stops at the first failure; entries before it are already gone.
    if (ec) return Fail(error, "cannot remove " + p.string() + ": " + ec.message());
  }
  return true;
}

bool Files::RemoveTree(const std::string& path, std::string* error) {
  std::error_code ec;
  fs::remove_all(path, ec);
  if (ec) return Fail(error, "cannot remove " + path + ": " + ec.message());
  return true;
}

Files::Kind Files::KindOf(const std::string& path) {
  std::error_code ec;
  fs::file_status st = fs::symlink_status(path, ec);
  // A path that cannot be examined answers None, just like a missing one.
  if (ec) return Kind::None;
  switch (st.type()) {
    case fs::file_type::not_found: return Kind::None;
    case fs::file_type::regular: return Kind::File;
    case fs::file_type::directory: return Kind::Directory;
    case fs::file_type::symlink: return Kind::Symlink;
    default: return Kind::Other;
  }
}

namespace {
// Shared by all writers of the process; the atomic step gives writers on different threads
// different numbers.
std::atomic<uint64_t> g_tempSeq{0};
}  // namespace

AtomicFileWriter::~AtomicFileWriter() { Abandon(); }

std::string AtomicFileWriter::TempPrefix() { return std::to_string(::getpid()) + "-"; }

bool AtomicFileWriter::Open(const std::string& path, std::string* error, const std::string& tempDir, unsigned mode) {
  // A writer can be opened again: an earlier file that was not committed is dropped first.
  Abandon();
  path_ = path;
  const std::string seq = std::to_string(g_tempSeq.fetch_add(1));
  temp_ = tempDir.empty() ? path + ".tmp" + std::to_string(::getpid()) + "-" + seq
                          : tempDir + (tempDir.back() == '/' ? "" : "/") + TempPrefix() + seq;
  const int flags = O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW;
  fd_ = ::open(temp_.c_str(), flags, static_cast<mode_t>(mode));
  // The folder is made only after an open has failed for lack of it, and the open is then tried
  // once more.
  if (fd_ < 0 && errno == ENOENT && !tempDir.empty() && Files::CreateDirectories(tempDir)) {
    fd_ = ::open(temp_.c_str(), flags, static_cast<mode_t>(mode));
  }
  if (fd_ < 0) {
    std::string why = Errno("cannot create", temp_);
    // Cleared so that a later Abandon does not unlink a file this writer never opened.
    temp_.clear();
    return Fail(error, why);
  }
  // A file left under the name by an ended process keeps its own bits through O_CREAT: narrow them.
  struct stat st {};
  // The mask only takes bits away: a leftover file with 0644 opened with mode 0600 ends at 0600,
  // and bits the umask removed stay off.
  if (::fstat(fd_, &st) != 0 || ::fchmod(fd_, st.st_mode & static_cast<mode_t>(mode) & 07777) != 0) {
    std::string why = Errno("cannot set the permissions of", temp_);
    Abandon();
    return Fail(error, why);
  }
  return true;
}

bool AtomicFileWriter::Write(const void* data, size_t n, std::string* error) {
  if (fd_ < 0) return Fail(error, "no file open");
  // Flushing first keeps the bytes in order. With 60000 bytes pending, another 10000 would pass
  // 65536, so the 60000 go out and the 10000 start a new block.
  if (pending_.size() + n > kBlock && !Flush(error)) return false;
  // Nothing is pending here, since any pending byte plus a full block would have forced the flush
  // above; the data can go straight to the file.
  if (n >= kBlock) {
    if (!WriteFd(fd_, std::string_view(static_cast<const char*>(data), n))) return Fail(error, Errno("cannot write", temp_));
    return true;
  }
  if (pending_.capacity() < kBlock) pending_.reserve(kBlock);
  pending_.append(static_cast<const char*>(data), n);
  return true;
}

bool AtomicFileWriter::Flush(std::string* error) {
  if (pending_.empty()) return true;
  bool ok = WriteFd(fd_, pending_);
  pending_.clear();
  return ok ? true : Fail(error, Errno("cannot write", temp_));
}

bool AtomicFileWriter::Commit(bool sync, std::string* error, const std::function<void()>& beforeRename) {
  if (fd_ < 0) return Fail(error, "no file open");
  if (!Flush(error)) {
    Abandon();
    return false;
  }
  // The content must reach the disk before the rename, or a crash could leave the real name on an
  // incomplete file.
  if (sync && ::fsync(fd_) != 0) {
    std::string why = Errno("cannot write", temp_);
    Abandon();
    return Fail(error, why);
  }
  int fd = fd_;
  // Given up before close, so that Abandon does not close the same descriptor again if close
  // fails.
  fd_ = -1;
  if (::close(fd) != 0) {
    std::string why = Errno("cannot close", temp_);
    Abandon();
    return Fail(error, why);
  }
  if (beforeRename) beforeRename();
  if (::rename(temp_.c_str(), path_.c_str()) != 0) {
    std::string why = Errno("cannot replace", path_);
    Abandon();
    return Fail(error, why);
  }
  if (sync) SyncDirectoryOf(path_);
  // The temporary name no longer exists after the rename; forgetting it leaves the destructor
  // nothing to unlink.
  temp_.clear();
  return true;
}

// Harmless to repeat: the descriptor and the name are each reset once handled, so after a Commit
// or an earlier Abandon it does nothing.
void AtomicFileWriter::Abandon() {
  pending_.clear();
  if (fd_ >= 0) {
    ::close(fd_);
    fd_ = -1;
  }
  if (!temp_.empty()) {
    ::unlink(temp_.c_str());
    temp_.clear();
  }
}

}  // namespace plat
