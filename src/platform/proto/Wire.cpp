/*
 * Holds the out-of-line paths of the wire writer and reader: buffer growth, general varint
 * decoding, skipping unknown fields, counting list elements ahead, and error reporting. Decoding
 * failures end in a thrown DecodeError that carries the byte offset.
 */
#include "platform/proto/detail/Wire.h"

#include <protozero/exception.hpp>

namespace plat::proto {

void Writer::Grow(size_t n) {
  size_t used = static_cast<size_t>(cur_ - base_);
  size_t want = out_.size() * 2;
  // Doubling may still fall short: with 250 of 256 bytes used and n = 300, 512 is less than 550,
  // so 550 is taken. The three pointers are rebuilt because resize may move the buffer.
  if (want < used + n) want = used + n;
  if (want < 256) want = 256;
  out_.resize(want);
  base_ = out_.data();
  cur_ = base_ + used;
  end_ = base_ + out_.size();
}

uint64_t Reader::SlowVarint() {
  const char* p = reinterpret_cast<const char*>(p_);
  try {
    uint64_t v = protozero::decode_varint(&p, reinterpret_cast<const char*>(end_));
    // Moved only after a successful decode, so a failure leaves the reader at the start of the
    // varint.
    p_ = reinterpret_cast<const uint8_t*>(p);
    return v;
  } catch (const protozero::end_of_buffer_exception&) {
    Truncated("varint");
  } catch (const protozero::varint_too_long_exception&) {
    Fail("varint longer than 10 bytes");
  }
}

void Reader::Skip(uint32_t wireType, uint32_t number, int depth) {
  switch (wireType) {
    case kVarint:
      Varint();
      return;
    case kFixed64:
      if (Left() < 8) Truncated("fixed64");
      p_ += 8;
      return;
    case kFixed32:
      if (Left() < 4) Truncated("fixed32");
      p_ += 4;
      return;
    case kLen: {
      size_t n;
      Len(n);
      return;
    }
    case kStartGroup: {
      // Groups nest by recursion, so the limit also bounds the stack used on hostile or broken
      // input.
      if (depth + 1 > kMaxDepth) Fail("messages nested too deeply");
      for (;;) {
        if (AtEnd()) Truncated("group");
        uint32_t tag = Tag();
        if ((tag & 7) == kEndGroup) {
          if ((tag >> 3) != number) Fail("group " + std::to_string(number) + " closed by " + std::to_string(tag >> 3));
          return;
        }
        Skip(tag & 7, tag >> 3, depth + 1);
      }
    }
    case kEndGroup:
      Fail("end of group " + std::to_string(number) + " without its start");
    default:
      Fail("unknown wire type " + std::to_string(wireType) + " of field " + std::to_string(number));
  }
}

// Looks ahead on a copy of the position, which stands just after the first tag, and consumes
// nothing. With tag 8 and bytes 5 8 6 8 7 the result is 3. Malformed input merely ends the count;
// the real decode reports it. Each further element costs at least a tag byte, which bounds the
// result by the input size.
size_t Reader::CountRun(uint32_t tag) const {
  const uint8_t* p = p_;
  auto varint = [&p, this](uint64_t& v) {
    v = 0;
    for (int shift = 0; shift < 64 && p < end_; shift += 7) {
      uint8_t b = *p++;
      v |= uint64_t(b & 0x7f) << shift;
      if (b < 0x80) return true;
    }
    return false;
  };
  auto skipBody = [&]() {
    uint64_t v;
    switch (tag & 7) {
      case kVarint: return varint(v);
      case kFixed64: if (end_ - p < 8) return false; p += 8; return true;
      case kFixed32: if (end_ - p < 4) return false; p += 4; return true;
      case kLen:
        if (!varint(v) || v > static_cast<uint64_t>(end_ - p)) return false;
        p += v;
        return true;
      default: return false;
    }
  };
  size_t count = 1;
  while (skipBody() && p < end_) {
    uint64_t next;
    if (!varint(next) || next != tag) break;
    ++count;
  }
  return count;
}

void Reader::Fail(const std::string& what) const {
  throw DecodeError(what + " at byte " + std::to_string(Offset()));
}

void Reader::WrongWireType(uint32_t number, const char* name, uint32_t wireType) const {
  throw DecodeError("field " + std::to_string(number) + " (" + name + ") has wrong wire type " +
                    std::to_string(wireType) + " at byte " + std::to_string(Offset()));
}

void Reader::Truncated(const char* what) const { Fail(std::string("truncated ") + what); }

void Reader::LengthPastEnd(uint64_t len) const {
  Fail("length " + std::to_string(len) + " past the end (" + std::to_string(Left()) + " bytes left)");
}

void Reader::BadTag(uint64_t tag) const { Fail("invalid field tag " + std::to_string(tag)); }

}  // namespace plat::proto
