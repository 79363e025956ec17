#include "platform/io/ZipArchive.h"

#include <sys/stat.h>
#include <zip.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstring>
#include <mutex>
#include <vector>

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
  if (a) a->path_ = path;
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
  auto a = Open(src, size, error);
  if (a) a->data_ = static_cast<const unsigned char*>(data);
  return a;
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

bool ZipArchive::ReadRaw(uint64_t offset, void* buf, size_t n) const {
  if (offset > length_ || n > length_ - offset) return false;
  if (data_) {
    std::memcpy(buf, data_ + offset, n);
    return true;
  }
  std::FILE* f = std::fopen(path_.c_str(), "rb");
  if (!f) return false;
  bool ok = ::fseeko(f, static_cast<off_t>(offset), SEEK_SET) == 0 && std::fread(buf, 1, n, f) == n;
  std::fclose(f);
  return ok;
}

namespace {

uint16_t Le16(const unsigned char* p) { return static_cast<uint16_t>(p[0] | (p[1] << 8)); }
uint32_t Le32(const unsigned char* p) { return Le16(p) | (static_cast<uint32_t>(Le16(p + 2)) << 16); }
uint64_t Le64(const unsigned char* p) { return Le32(p) | (static_cast<uint64_t>(Le32(p + 4)) << 32); }

}  // namespace

bool ZipArchive::EntriesApart(std::string* error) const {
  auto fail = [&](const std::string& why) { return Fail(error, "damaged archive: " + why); };
  // The end-of-central-directory record: 22 bytes and a comment of up to 65535 bytes at the end.
  const uint64_t tailLen = std::min<uint64_t>(length_, 22 + 65535);
  std::vector<unsigned char> tail(tailLen);
  if (tailLen < 22 || !ReadRaw(length_ - tailLen, tail.data(), tail.size())) return fail("no central directory");
  size_t eocd = std::string::npos;
  for (size_t i = tailLen - 22 + 1; i-- > 0;)
    if (Le32(&tail[i]) == 0x06054b50) {
      eocd = i;
      break;
    }
  if (eocd == std::string::npos) return fail("no central directory");
  uint64_t entries = Le16(&tail[eocd + 10]);
  uint64_t cdOffset = Le32(&tail[eocd + 16]);
  if (entries == 0xFFFF || cdOffset == 0xFFFFFFFFu) {
    // ZIP64: the locator stands right before the record and names the ZIP64 record.
    const uint64_t at = length_ - tailLen + eocd;
    unsigned char loc[20], rec[56];
    if (at < 20 || !ReadRaw(at - 20, loc, sizeof loc) || Le32(loc) != 0x07064b50 ||
        !ReadRaw(Le64(loc + 8), rec, sizeof rec) || Le32(rec) != 0x06064b50)
      return fail("no ZIP64 central directory");
    entries = Le64(rec + 32);
    cdOffset = Le64(rec + 48);
  }
  if (entries != count_) return fail("the central directory does not list " + std::to_string(count_) + " entries");
  struct Span {
    uint64_t begin, end;
    size_t index;
  };
  std::vector<Span> spans;
  spans.reserve(count_);
  uint64_t pos = cdOffset;
  for (size_t i = 0; i < count_; ++i) {
    unsigned char c[46];
    if (!ReadRaw(pos, c, sizeof c) || Le32(c) != 0x02014b50) return fail("entry record " + std::to_string(i) + " unreadable");
    uint64_t comp = Le32(c + 20);
    uint64_t uncomp = Le32(c + 24);
    const uint16_t nameLen = Le16(c + 28), extraLen = Le16(c + 30), commentLen = Le16(c + 32);
    uint64_t local = Le32(c + 42);
    if (comp == 0xFFFFFFFFu || uncomp == 0xFFFFFFFFu || local == 0xFFFFFFFFu) {
      std::vector<unsigned char> extra(extraLen);
      if (!ReadRaw(pos + 46 + nameLen, extra.data(), extra.size())) return fail("entry record " + std::to_string(i) + " unreadable");
      for (size_t k = 0; k + 4 <= extra.size();) {
        const uint16_t id = Le16(&extra[k]), len = Le16(&extra[k + 2]);
        if (k + 4 + len > extra.size()) break;
        if (id == 0x0001) {
          size_t f = k + 4;
          auto take = [&](uint64_t& v) {
            if (v != 0xFFFFFFFFu) return;
            if (f + 8 <= k + 4 + len) v = Le64(&extra[f]);
            f += 8;
          };
          take(uncomp);
          take(comp);
          take(local);
        }
        k += 4 + len;
      }
    }
    unsigned char h[30];
    if (!ReadRaw(local, h, sizeof h) || Le32(h) != 0x04034b50) return fail("local header of entry " + std::to_string(i) + " unreadable");
    const uint64_t begin = local;
    const uint64_t end = local + 30 + Le16(h + 26) + Le16(h + 28) + comp;
    if (end < begin || end > length_) return fail("entry " + std::to_string(i) + " runs past the archive's end");
    spans.push_back({begin, end, i});
    pos += 46 + nameLen + extraLen + commentLen;
  }
  std::sort(spans.begin(), spans.end(), [](const Span& a, const Span& b) { return a.begin < b.begin; });
  for (size_t i = 1; i < spans.size(); ++i)
    if (spans[i].begin < spans[i - 1].end) {
      ZipEntryInfo a, b;
      Entry(spans[i - 1].index, a);
      Entry(spans[i].index, b);
      return fail("the entries " + a.name + " and " + b.name + " share stored bytes");
    }
  return true;
}

}  // namespace plat
