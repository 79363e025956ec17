#include "platform/io/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <atomic>
#include <mutex>

namespace plat {

namespace {

// libzip turns the DOS times of entries into time_t through mktime, which resets the C library's
// time-zone state on every call. glibc guards that state with a lock of its own that the thread
// sanitizer cannot see, so archives are opened one at a time, under a lock it does see.
std::mutex& OpenLock() {
  static std::mutex m;
  return m;
}

std::atomic<int> g_codePage{ZipArchive::kCodePageIbm437};

std::string ErrorText(zip_error_t* e) { return zip_error_strerror(e); }

bool Fail(std::string* error, std::string text) {
  if (error) *error = std::move(text);
  return false;
}

// Length of the valid UTF-8 sequence starting at s[i], or 0 when it is not one.
size_t Utf8SequenceAt(const std::string& s, size_t i) {
  auto b = [&](size_t k) { return static_cast<unsigned char>(s[k]); };
  unsigned char c = b(i);
  if (c < 0x80) return 1;
  size_t len;
  uint32_t cp;
  if (c >= 0xC2 && c <= 0xDF) {
    len = 2;
    cp = c & 0x1F;
  } else if (c >= 0xE0 && c <= 0xEF) {
    len = 3;
    cp = c & 0x0F;
  } else if (c >= 0xF0 && c <= 0xF4) {
    len = 4;
    cp = c & 0x07;
  } else {
    return 0;
  }
  if (i + len > s.size()) return 0;
  for (size_t k = 1; k < len; ++k) {
    if ((b(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (b(i + k) & 0x3F);
  }
  if ((len == 3 && cp < 0x800) || (len == 4 && (cp < 0x10000 || cp > 0x10FFFF))) return 0;
  if (cp >= 0xD800 && cp <= 0xDFFF) return 0;
  return len;
}

}  // namespace

std::string SanitizeUtf8(const std::string& bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (size_t i = 0; i < bytes.size();) {
    size_t n = Utf8SequenceAt(bytes, i);
    if (n == 0) {
      out.append("\xEF\xBF\xBD");
      ++i;
    } else {
      out.append(bytes, i, n);
      i += n;
    }
  }
  return out;
}

bool ZipArchive::SetDefaultCodePage(int codePage) {
  if (codePage != kCodePageUtf8 && codePage != kCodePageIbm437) return false;
  g_codePage.store(codePage);
  return true;
}

int ZipArchive::DefaultCodePage() { return g_codePage.load(); }

std::unique_ptr<ZipArchive> ZipArchive::Open(void* source, uint64_t length, std::string* error) {
  if (length == 0) {  // libzip would take it for an archive without entries
    Fail(error, "not a ZIP archive: no bytes");
    zip_source_free(static_cast<zip_source_t*>(source));
    return nullptr;
  }
  zip_error_t err;
  zip_error_init(&err);
  zip_t* z = nullptr;
  {
    std::lock_guard<std::mutex> g(OpenLock());
    z = zip_open_from_source(static_cast<zip_source_t*>(source), ZIP_RDONLY, &err);
  }
  if (!z) {
    Fail(error, "not a readable ZIP archive: " + ErrorText(&err));
    zip_error_fini(&err);
    zip_source_free(static_cast<zip_source_t*>(source));
    return nullptr;
  }
  zip_error_fini(&err);
  std::unique_ptr<ZipArchive> a(new ZipArchive());
  a->zip_ = z;
  zip_int64_t n = zip_get_num_entries(z, 0);
  a->count_ = n > 0 ? static_cast<size_t>(n) : 0;
  a->length_ = length;
  a->codePage_ = g_codePage.load();
  return a;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenFile(const std::string& path, std::string* error) {
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) {
    Fail(error, "no archive file " + path);
    return nullptr;
  }
  zip_error_t err;
  zip_error_init(&err);
  zip_source_t* src = zip_source_file_create(path.c_str(), 0, -1, &err);
  if (!src) {
    Fail(error, "cannot open " + path + ": " + ErrorText(&err));
    zip_error_fini(&err);
    return nullptr;
  }
  zip_error_fini(&err);
  auto a = Open(src, static_cast<uint64_t>(st.st_size), error);
  if (!a && error) *error = path + ": " + *error;
  return a;
}

std::unique_ptr<ZipArchive> ZipArchive::OpenMemory(const void* data, size_t size, std::string* error) {
  zip_error_t err;
  zip_error_init(&err);
  // libzip wants a non-null pointer even for an empty buffer
  static const char kEmpty = 0;
  zip_source_t* src = zip_source_buffer_create(size ? data : &kEmpty, size, 0, &err);
  if (!src) {
    Fail(error, "cannot read the archive bytes: " + ErrorText(&err));
    zip_error_fini(&err);
    return nullptr;
  }
  zip_error_fini(&err);
  return Open(src, size, error);
}

ZipArchive::~ZipArchive() {
  if (zip_) zip_discard(static_cast<zip_t*>(zip_));
}

bool ZipArchive::Entry(size_t index, ZipEntryInfo& out, std::string* error) const {
  zip_t* z = static_cast<zip_t*>(zip_);
  const zip_flags_t enc = codePage_ == kCodePageUtf8 ? ZIP_FL_ENC_RAW : ZIP_FL_ENC_STRICT;
  const char* name = zip_get_name(z, index, enc);
  if (!name) return Fail(error, std::string("cannot read entry ") + std::to_string(index) + ": " + zip_strerror(z));
  zip_stat_t st;
  zip_stat_init(&st);
  if (zip_stat_index(z, index, 0, &st) != 0)
    return Fail(error, std::string("cannot read entry ") + std::to_string(index) + ": " + zip_strerror(z));
  out.name = SanitizeUtf8(name);
  out.size = (st.valid & ZIP_STAT_SIZE) ? st.size : 0;
  out.isDirectory = !out.name.empty() && out.name.back() == '/';
  out.isSymlink = false;
  zip_uint8_t opsys = 0;
  zip_uint32_t attr = 0;
  if (zip_file_get_external_attributes(z, index, 0, &opsys, &attr) == 0 && opsys == ZIP_OPSYS_UNIX) {
    mode_t mode = static_cast<mode_t>(attr >> 16);
    out.isSymlink = S_ISLNK(mode);
  }
  return true;
}

std::unique_ptr<ZipEntryReader> ZipArchive::OpenEntry(size_t index, std::string* error) {
  zip_t* z = static_cast<zip_t*>(zip_);
  zip_file_t* f = nullptr;
  {
    std::lock_guard<std::mutex> g(OpenLock());  // reads the local header, with its times
    f = zip_fopen_index(z, index, 0);
  }
  if (!f) {
    Fail(error, std::string("cannot open entry ") + std::to_string(index) + ": " + zip_strerror(z));
    return nullptr;
  }
  std::unique_ptr<ZipEntryReader> r(new ZipEntryReader());
  r->file_ = f;
  return r;
}

ZipEntryReader::~ZipEntryReader() {
  if (file_) zip_fclose(static_cast<zip_file_t*>(file_));
}

int64_t ZipEntryReader::Read(void* buf, size_t n) {
  zip_int64_t got = zip_fread(static_cast<zip_file_t*>(file_), buf, n);
  if (got < 0) {
    error_ = zip_file_strerror(static_cast<zip_file_t*>(file_));
    return -1;
  }
  return got;
}

}  // namespace plat
