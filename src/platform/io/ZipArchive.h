#pragma once
// Reading ZIP archives (through libzip), from a file or from bytes in memory. Entry names come out
// as UTF-8: a name marked as UTF-8 in the archive is taken as it is; an unmarked name is decoded
// with the process-wide default code page, UTF-8 (65001) or IBM 437 (437, the format's own default).
// Bytes that are not valid UTF-8 become U+FFFD. One archive object serves one thread at a time;
// threads that read the same archive at once open it once each.
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>

namespace plat {

struct ZipEntryInfo {
  std::string name;        // as stored, "/"-separated; a folder entry ends with "/"
  uint64_t size = 0;       // uncompressed bytes
  bool isDirectory = false;
  bool isSymlink = false;  // a Unix symbolic link entry (its content is the link's target)
};

class ZipEntryReader;

class ZipArchive {
 public:
  static constexpr int kCodePageUtf8 = 65001;
  static constexpr int kCodePageIbm437 = 437;
  // The code page of unmarked entry names for archives opened from now on; false (and nothing
  // changes) for a code page other than the two above.
  static bool SetDefaultCodePage(int codePage);
  static int DefaultCodePage();

  // nullptr (and the reason in *error) when the file is missing or not a ZIP archive.
  static std::unique_ptr<ZipArchive> OpenFile(const std::string& path, std::string* error = nullptr);
  // The bytes are read in place and must stay alive and unchanged as long as the archive is open.
  static std::unique_ptr<ZipArchive> OpenMemory(const void* data, size_t size, std::string* error = nullptr);
  ~ZipArchive();
  ZipArchive(const ZipArchive&) = delete;
  ZipArchive& operator=(const ZipArchive&) = delete;

  size_t EntryCount() const { return count_; }
  // False (and the reason) when the entry's record cannot be read.
  bool Entry(size_t index, ZipEntryInfo& out, std::string* error = nullptr) const;
  // A reader of the entry's uncompressed content; nullptr (and the reason) when it cannot be opened.
  std::unique_ptr<ZipEntryReader> OpenEntry(size_t index, std::string* error = nullptr);
  // Length in bytes of the whole archive (the file or the buffer).
  uint64_t StreamLength() const { return length_; }
  // Whether every entry's local header and stored data take bytes of the archive that no other entry
  // takes (a crafted archive points several entries at the same data to multiply what it extracts
  // to). False, with the reason, when two entries overlap or the records cannot be read.
  bool EntriesApart(std::string* error = nullptr) const;

 private:
  ZipArchive() = default;
  static std::unique_ptr<ZipArchive> Open(void* source, uint64_t length, std::string* error);
  // Reads n bytes of the archive at offset; false past its end or on a read failure.
  bool ReadRaw(uint64_t offset, void* buf, size_t n) const;
  void* zip_ = nullptr;
  std::string path_;                   // the file, when opened from one
  const unsigned char* data_ = nullptr;  // the bytes, when opened from memory
  size_t count_ = 0;
  uint64_t length_ = 0;
  int codePage_ = kCodePageIbm437;
};

class ZipEntryReader {
 public:
  ~ZipEntryReader();
  ZipEntryReader(const ZipEntryReader&) = delete;
  ZipEntryReader& operator=(const ZipEntryReader&) = delete;
  // Up to n bytes into buf: the count read, 0 at the end, -1 on failure (a damaged entry, a wrong
  // checksum at its end); error() then says why.
  int64_t Read(void* buf, size_t n);
  const std::string& error() const { return error_; }

 private:
  friend class ZipArchive;
  ZipEntryReader() = default;
  void* file_ = nullptr;
  std::string error_;
};

// Replaces every byte sequence that is not valid UTF-8 with U+FFFD.
std::string SanitizeUtf8(const std::string& bytes);

}  // namespace plat
