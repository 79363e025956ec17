#pragma once
// MD5 digests (OpenSSL), as raw bytes and as lower-case hexadecimal text.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace plat::crypto {

using Md5Digest = std::array<uint8_t, 16>;

Md5Digest Md5(const void* data, size_t size);
inline Md5Digest Md5(std::string_view text) { return Md5(text.data(), text.size()); }
inline Md5Digest Md5(const std::vector<uint8_t>& bytes) { return Md5(bytes.data(), bytes.size()); }

// 32 lower-case hexadecimal digits.
std::string Md5Hex(const void* data, size_t size);
inline std::string Md5Hex(std::string_view text) { return Md5Hex(text.data(), text.size()); }
inline std::string Md5Hex(const std::vector<uint8_t>& bytes) { return Md5Hex(bytes.data(), bytes.size()); }

// Lower-case hexadecimal text of any bytes.
std::string ToHex(const uint8_t* data, size_t size);

// Incremental digest of data arriving in pieces (files read in blocks).
class Md5Stream {
 public:
  Md5Stream();
  ~Md5Stream();
  Md5Stream(const Md5Stream&) = delete;
  Md5Stream& operator=(const Md5Stream&) = delete;
  void Update(const void* data, size_t size);
  Md5Digest Finish();

 private:
  void* ctx_;
};

}  // namespace plat::crypto
