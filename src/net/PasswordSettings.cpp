/*
 * Turns a password into the hex MD5 digest of its text followed by a salt, after replacing bytes
 * that are not valid UTF-8.
 */
#include "net/PasswordSettings.h"

#include "platform/crypto/Md5.h"

#ifndef NIMBLY_PASSWORD_SALT
#error "NIMBLY_PASSWORD_SALT is set by src/net/CMakeLists.txt"
#endif

namespace net {
std::string ToValidUtf8(std::string_view s) {
  std::string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    const auto c = static_cast<unsigned char>(s[i]);
    size_t n = 0;
    uint32_t cp = 0;
    if (c < 0x80) {
      out += static_cast<char>(c);
      ++i;
      continue;
    }
    // n counts the continuation bytes and cp starts with the lead byte's payload. For C3 A9, n is
    // 1, cp starts at 3 and becomes (3 << 6) | 0x29 = 0xE9.
    if ((c & 0xE0) == 0xC0) n = 1, cp = c & 0x1F;
    else if ((c & 0xF0) == 0xE0) n = 2, cp = c & 0x0F;
    else if ((c & 0xF8) == 0xF0) n = 3, cp = c & 0x07;
    bool ok = n > 0;
    for (size_t k = 1; ok && k <= n; ++k) {
      if (i + k >= s.size()) {
        ok = false;
        break;
      }
      const auto cc = static_cast<unsigned char>(s[i + k]);
      if ((cc & 0xC0) != 0x80) ok = false;
      cp = (cp << 6) | (cc & 0x3F);
    }
    // Overlong forms, surrogates and values above U+10FFFF are not UTF-8.
    static constexpr uint32_t kMin[] = {0, 0x80, 0x800, 0x10000};
    if (ok && (cp < kMin[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))) ok = false;
    if (ok) {
      out.append(s.substr(i, n + 1));
      i += n + 1;
    } else {
      out += "\xEF\xBF\xBD";
      // Only one byte is skipped, so the next is judged afresh: C3 41 gives the replacement
      // character and then A.
      ++i;
    }
  }
  return out;
}

const std::string& PasswordSalt() {
  // Built once, on the first call.
  static const std::string salt = NIMBLY_PASSWORD_SALT;
  return salt;
}

std::string PasswordDigest(std::string_view password, std::string_view salt) {
  return plat::crypto::Md5Hex(ToValidUtf8(password) + std::string(salt));
}

}  // namespace net
