#include "net/HttpText.h"

#include <charconv>
#include <cstring>

#include "platform/crypto/Md5.h"

std::string Utf8Text(const uint8_t* data, size_t size) {
  static constexpr char kReplacement[] = "\xEF\xBF\xBD";
  std::string out;
  out.reserve(size);
  size_t i = 0;
  while (i < size) {
    const uint8_t b = data[i];
    if (b < 0x80) {
      out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    // The length of the sequence and the range its second byte must lie in (no overlong forms,
    // no surrogates, nothing above U+10FFFF).
    size_t len = 0;
    uint8_t lo = 0x80, hi = 0xBF;
    if (b >= 0xC2 && b <= 0xDF) {
      len = 2;
    } else if (b >= 0xE0 && b <= 0xEF) {
      len = 3;
      if (b == 0xE0) lo = 0xA0;
      if (b == 0xED) hi = 0x9F;
    } else if (b >= 0xF0 && b <= 0xF4) {
      len = 4;
      if (b == 0xF0) lo = 0x90;
      if (b == 0xF4) hi = 0x8F;
    }
    if (len == 0) {
      out.append(kReplacement);
      ++i;
      continue;
    }
    // The maximal well-formed prefix: replaced as one character when the sequence breaks off.
    size_t n = 1;
    while (n < len && i + n < size) {
      const uint8_t c = data[i + n];
      const uint8_t l = n == 1 ? lo : 0x80, h = n == 1 ? hi : 0xBF;
      if (c < l || c > h) break;
      ++n;
    }
    if (n == len) {
      out.append(reinterpret_cast<const char*>(data + i), len);
    } else {
      out.append(kReplacement);
    }
    i += n;
  }
  return out;
}

std::string FloatText(float value) {
  char buf[32];
  auto [end, ec] = std::to_chars(buf, buf + sizeof buf, value);
  if (ec != std::errc()) return "0";
  return std::string(buf, end);
}

plat::Bytes DigestOf(std::string_view text) {
  auto d = plat::crypto::Md5(text);
  return plat::Bytes(d.begin(), d.end());
}

plat::Bytes CertificateOf(std::string_view identifier, std::string_view salt, const plat::Bytes& iv) {
  plat::Bytes input;
  input.reserve(identifier.size() + salt.size() + iv.size());
  input.insert(input.end(), identifier.begin(), identifier.end());
  input.insert(input.end(), salt.begin(), salt.end());
  input.insert(input.end(), iv.begin(), iv.end());
  auto d = plat::crypto::Md5(input);
  Wipe(input);
  return plat::Bytes(d.begin(), d.end());
}

namespace {
void WipeBytes(void* p, size_t n) {
  // through a volatile pointer, so the stores are not dropped as dead
  volatile unsigned char* v = static_cast<volatile unsigned char*>(p);
  for (size_t i = 0; i < n; ++i) v[i] = 0;
}
}  // namespace

void Wipe(std::string& secret) {
  WipeBytes(secret.data(), secret.size());
  secret.clear();
}

void Wipe(plat::Bytes& secret) {
  WipeBytes(secret.data(), secret.size());
  secret.clear();
}
