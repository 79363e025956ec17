#pragma once
// The engine's loader for files packaged with the client (the streaming folder) and other local
// files: one load of a whole file, polled like a web request. The files are local, so the load is
// complete when Start returns; callers still poll isDone(), as they would for a remote address.
// Addresses are paths, or "file://" followed by a path.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace plat {

class FileLoad {
 public:
  static std::shared_ptr<FileLoad> Start(const std::string& address);

  bool isDone() const { return done_; }
  // The failure, or nothing when the file was read.
  const std::optional<std::string>& error() const { return error_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  // The content as text (the bytes as they are).
  std::string text() const { return std::string(bytes_.begin(), bytes_.end()); }
  const std::string& address() const { return address_; }
  // Hands the content over (the load keeps none of it).
  std::vector<uint8_t> TakeBytes() { return std::move(bytes_); }
  // Releases the content.
  void Dispose();

 private:
  std::string address_;
  std::vector<uint8_t> bytes_;
  std::optional<std::string> error_;
  bool done_ = false;
};

}  // namespace plat
