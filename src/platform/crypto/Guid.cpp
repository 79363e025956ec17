/*
 * Formats 16 random bytes as a 36-character lowercase GUID, taking them from std::random_device if
 * OpenSSL's generator fails.
 */
#include "platform/crypto/Guid.h"

#include <openssl/rand.h>

#include <random>

namespace plat::crypto {

std::string NewGuid() {
  uint8_t b[16];
  if (RAND_bytes(b, sizeof b) != 1) {
    std::random_device rd;
    for (auto& x : b) x = static_cast<uint8_t>(rd());
  }
  // Only the high four bits are replaced: 0xAB becomes 0x4B.
  b[6] = static_cast<uint8_t>((b[6] & 0x0f) | 0x40);  // version 4
  b[8] = static_cast<uint8_t>((b[8] & 0x3f) | 0x80);  // RFC 4122 variant
  static const char* digits = "0123456789abcdef";
  std::string out;
  out.reserve(36);
  for (int i = 0; i < 16; ++i) {
    if (i == 4 || i == 6 || i == 8 || i == 10) out += '-';
    out += digits[b[i] >> 4];
    out += digits[b[i] & 15];
  }
  return out;
}

}  // namespace plat::crypto
