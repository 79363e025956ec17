#pragma once
// The wire layer under the record codec: a growing output buffer and a bounds-checked input
// cursor. Varints come from protozero; lengths of nested messages are patched in place.
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>

#include <protozero/config.hpp>
#include <protozero/varint.hpp>

#include "platform/engine/Value.h"

namespace plat::proto {

enum WireType : uint32_t { kVarint = 0, kFixed64 = 1, kLen = 2, kStartGroup = 3, kEndGroup = 4, kFixed32 = 5 };

// Deepest nesting of messages (and groups) that decoding follows.
constexpr int kMaxDepth = 100;

// Malformed input. Thrown inside the codec only; the public functions turn it into a failure.
class DecodeError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

class Writer {
 public:
  // Appends to out; Finish() trims out to what was written.
  explicit Writer(Bytes& out) : out_(out) {
    size_t used = out.size();
    if (out.capacity() > used) out.resize(out.capacity());
    base_ = out.data();
    cur_ = base_ + used;
    end_ = base_ + out.size();
  }
  Writer(const Writer&) = delete;
  Writer& operator=(const Writer&) = delete;

  void Finish() { out_.resize(static_cast<size_t>(cur_ - base_)); }

  void Ensure(size_t n) {
    if (static_cast<size_t>(end_ - cur_) < n) Grow(n);
  }
  // Compile-time tags of one or two bytes (field numbers up to 2047) are written directly.
  template <uint32_t kTag>
  void Tag() {
    uint8_t* p = cur_;
    if constexpr (kTag < 0x80) {
      p[0] = static_cast<uint8_t>(kTag);
      cur_ = p + 1;
    } else if constexpr (kTag < 0x4000) {
      p[0] = static_cast<uint8_t>((kTag & 0x7f) | 0x80);
      p[1] = static_cast<uint8_t>(kTag >> 7);
      cur_ = p + 2;
    } else {
      RawVarint(kTag);
    }
  }
  // A tag encoded beforehand (up to 5 bytes, all copied; the caller has ensured 5 bytes of room).
  void RawTag(const uint8_t* tag, uint8_t size) {
    uint8_t* p = cur_;
    std::memcpy(p, tag, 5);
    cur_ = p + size;
  }
  // The callers below have ensured room: a tag takes at most 5 bytes, a varint 10.
  void RawVarint(uint64_t v) {
    uint8_t* p = cur_;
    while (v >= 0x80) {
      *p++ = static_cast<uint8_t>(v | 0x80);
      v >>= 7;
    }
    *p++ = static_cast<uint8_t>(v);
    cur_ = p;
  }
  void RawFixed32(uint32_t v) {
#if PROTOZERO_BYTE_ORDER != PROTOZERO_LITTLE_ENDIAN
    v = protozero::detail::byteswap_impl(v);
#endif
    uint8_t* p = cur_;
    std::memcpy(p, &v, 4);
    cur_ = p + 4;
  }
  void RawFixed64(uint64_t v) {
#if PROTOZERO_BYTE_ORDER != PROTOZERO_LITTLE_ENDIAN
    v = protozero::detail::byteswap_impl(v);
#endif
    uint8_t* p = cur_;
    std::memcpy(p, &v, 8);
    cur_ = p + 8;
  }
  void RawBytes(const void* data, size_t n) {
    uint8_t* p = cur_;
    if (n) std::memcpy(p, data, n);
    cur_ = p + n;
  }
  // A length-delimited value of unknown length: `reserve` bytes are kept for its length (1 to 5),
  // and the body is moved when the length takes another number of bytes. Lists of records pass
  // the size the previous element needed, so that records of similar sizes are never moved.
  size_t BeginLen(int reserve = 1) {
    Ensure(static_cast<size_t>(reserve));
    size_t mark = static_cast<size_t>(cur_ - base_);
    cur_ += reserve;
    return mark;
  }
  // Returns the bytes the length took.
  int EndLen(size_t mark, int reserved = 1) {
    size_t len = static_cast<size_t>(cur_ - base_) - mark - static_cast<size_t>(reserved);
    if (len < 0x80 && reserved == 1) {
      base_[mark] = static_cast<uint8_t>(len);
      return 1;
    }
    int need = protozero::length_of_varint(len);
    if (need != reserved) {
      if (need > reserved) Ensure(static_cast<size_t>(need - reserved));
      std::memmove(base_ + mark + need, base_ + mark + reserved, len);
      cur_ += need - reserved;
    }
    protozero::add_varint_to_buffer(reinterpret_cast<char*>(base_ + mark), len);
    return need;
  }

 private:
  void Grow(size_t n);

  Bytes& out_;
  uint8_t* base_;
  uint8_t* cur_;
  uint8_t* end_;
};

class Reader {
 public:
  Reader(const uint8_t* data, const uint8_t* end) : base_(data), p_(data), end_(end) {}

  bool AtEnd() const { return p_ >= end_; }
  size_t Offset() const { return static_cast<size_t>(p_ - base_); }
  size_t Left() const { return static_cast<size_t>(end_ - p_); }

  uint64_t Varint() {
    if (p_ < end_ && *p_ < 0x80) return *p_++;
    if (end_ - p_ >= 2 && p_[1] < 0x80) {  // two-byte tags of fields 16 to 2047, small numbers
      uint64_t v = (p_[0] & 0x7fu) | uint64_t(p_[1]) << 7;
      p_ += 2;
      return v;
    }
    return SlowVarint();
  }
  // A field tag; zero, or a field number beyond 2^29-1, is malformed.
  uint32_t Tag() {
    uint64_t t = Varint();
    if ((t >> 3) == 0 || t > 0xffffffffu) BadTag(t);
    return static_cast<uint32_t>(t);
  }
  uint32_t Fixed32() {
    if (Left() < 4) Truncated("fixed32");
    uint32_t v;
    std::memcpy(&v, p_, 4);
    p_ += 4;
#if PROTOZERO_BYTE_ORDER != PROTOZERO_LITTLE_ENDIAN
    v = protozero::detail::byteswap_impl(v);
#endif
    return v;
  }
  uint64_t Fixed64() {
    if (Left() < 8) Truncated("fixed64");
    uint64_t v;
    std::memcpy(&v, p_, 8);
    p_ += 8;
#if PROTOZERO_BYTE_ORDER != PROTOZERO_LITTLE_ENDIAN
    v = protozero::detail::byteswap_impl(v);
#endif
    return v;
  }
  // A length prefix and the bytes it covers; the length is checked against what is left first.
  const uint8_t* Len(size_t& n) {
    uint64_t len = Varint();
    if (len > Left()) LengthPastEnd(len);
    n = static_cast<size_t>(len);
    const uint8_t* at = p_;
    p_ += n;
    return at;
  }
  // A reader over the next length-delimited value, sharing this reader's origin for offsets.
  Reader Sub() {
    size_t n;
    const uint8_t* at = Len(n);
    return Reader(base_, at, at + n);
  }
  // Skips a field of an unknown number (groups included, nested up to kMaxDepth).
  void Skip(uint32_t wireType, uint32_t number, int depth);
  // How many occurrences of a list field arrive in a row, counting the one whose tag (with wire
  // type wireType) was just read; never throws, and is bounded by the bytes left. Lists reserve
  // this much before their first element.
  size_t CountRun(uint32_t tag) const;

  [[noreturn]] void Fail(const std::string& what) const;
  [[noreturn]] void WrongWireType(uint32_t number, const char* name, uint32_t wireType) const;

 private:
  Reader(const uint8_t* base, const uint8_t* p, const uint8_t* end) : base_(base), p_(p), end_(end) {}
  uint64_t SlowVarint();
  [[noreturn]] void Truncated(const char* what) const;
  [[noreturn]] void LengthPastEnd(uint64_t len) const;
  [[noreturn]] void BadTag(uint64_t tag) const;

  const uint8_t* base_;
  const uint8_t* p_;
  const uint8_t* end_;
};

}  // namespace plat::proto
