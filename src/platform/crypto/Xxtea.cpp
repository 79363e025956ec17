/*
 * Enciphers a byte string as a single XXTEA block and back. Both directions fix the key to four
 * words, load the bytes as words, run the rounds in place and store the words as bytes again.
 * Encryption appends the byte length as a last word, and decryption uses it to check the result
 * and drop the padding.
 */
#include "platform/crypto/Xxtea.h"

#include <cstring>
#include <vector>

namespace plat::crypto {

namespace {

constexpr uint32_t kDelta = 0x9e3779b9u;

inline uint32_t Mx(uint32_t sum, uint32_t y, uint32_t z, uint32_t p, uint32_t e, const uint32_t* k) {
  // (p & 3) ^ e stays within 0 to 3, so the key word changes with both position and round.
  return (((z >> 5) ^ (y << 2)) + ((y >> 3) ^ (z << 4))) ^ ((sum ^ y) + (k[(p & 3) ^ e] ^ z));
}

inline uint32_t LoadLe(const uint8_t* p) {
  return static_cast<uint32_t>(p[0]) | static_cast<uint32_t>(p[1]) << 8 | static_cast<uint32_t>(p[2]) << 16 |
         static_cast<uint32_t>(p[3]) << 24;
}

inline void StoreLe(uint8_t* p, uint32_t v) {
  p[0] = static_cast<uint8_t>(v);
  p[1] = static_cast<uint8_t>(v >> 8);
  p[2] = static_cast<uint8_t>(v >> 16);
  p[3] = static_cast<uint8_t>(v >> 24);
}

// The key cut or zero-padded to 16 bytes, as four little-endian words.
void FixKey(ByteView key, uint32_t k[4]) {
  uint8_t fixed[16] = {};
  if (key.size) std::memcpy(fixed, key.data, key.size < 16 ? key.size : 16);
  for (int i = 0; i < 4; ++i) k[i] = LoadLe(fixed + 4 * i);
}

// Bytes into words, little-endian, the last partial word zero-padded.
std::vector<uint32_t> ToWords(ByteView data, size_t extra) {
  size_t n = (data.size + 3) / 4;
  std::vector<uint32_t> w(n + extra, 0);
  size_t whole = data.size / 4;
  for (size_t i = 0; i < whole; ++i) w[i] = LoadLe(data.data + 4 * i);
  // With 5 bytes, n is 2 and whole is 1: the fifth byte goes through tail, so the load never reads
  // past the input.
  if (whole < n) {
    uint8_t tail[4] = {};
    std::memcpy(tail, data.data + 4 * whole, data.size - 4 * whole);
    w[whole] = LoadLe(tail);
  }
  return w;
}

void EncryptWords(uint32_t* v, size_t len, const uint32_t* k) {
  uint32_t n = static_cast<uint32_t>(len - 1);
  if (n < 1) return;
  uint32_t z = v[n], y, sum = 0, e, p;
  // Short blocks get more rounds: 2 words take 6 + 52 / 2 = 32, and 53 words or more take 6.
  uint32_t q = 6 + 52 / (n + 1);
  while (q-- > 0) {
    sum += kDelta;
    e = sum >> 2 & 3;
    for (p = 0; p < n; ++p) {
      y = v[p + 1];
      z = v[p] += Mx(sum, y, z, p, e, k);
    }
    y = v[0];
    // The loop leaves p equal to n, which picks the key word for this last word; its right
    // neighbour wraps round to v[0].
    z = v[n] += Mx(sum, y, z, p, e, k);
  }
}

void DecryptWords(uint32_t* v, size_t len, const uint32_t* k) {
  uint32_t n = static_cast<uint32_t>(len - 1);
  if (n < 1) return;
  uint32_t z, y = v[0], e, p;
  uint32_t q = 6 + 52 / (n + 1);
  // The sum encryption ended on, modulo 2^32. Taking kDelta off each round reaches zero after
  // exactly q rounds.
  uint32_t sum = q * kDelta;
  while (sum != 0) {
    e = sum >> 2 & 3;
    // Words are undone from last to first, so each sees the neighbours it was enciphered with. The
    // loop ends with p at 0, as v[0] needs.
    for (p = n; p > 0; --p) {
      z = v[p - 1];
      y = v[p] -= Mx(sum, y, z, p, e, k);
    }
    z = v[n];
    y = v[0] -= Mx(sum, y, z, p, e, k);
    sum -= kDelta;
  }
}

}  // namespace

Bytes XxteaEncrypt(ByteView data, ByteView key) {
  if (data.empty()) return {};
  uint32_t k[4];
  FixKey(key, k);
  std::vector<uint32_t> v = ToWords(data, 1);
  v.back() = static_cast<uint32_t>(data.size);
  EncryptWords(v.data(), v.size(), k);
  Bytes out(v.size() * 4);
  for (size_t i = 0; i < v.size(); ++i) StoreLe(out.data() + 4 * i, v[i]);
  return out;
}

std::optional<Bytes> XxteaDecrypt(ByteView data, ByteView key) {
  if (data.empty()) return Bytes{};
  if (data.size % 4 != 0 || data.size < 8) return std::nullopt;
  uint32_t k[4];
  FixKey(key, k);
  std::vector<uint32_t> v = ToWords(data, 0);
  DecryptWords(v.data(), v.size(), k);
  size_t capacity = (v.size() - 1) * 4;
  size_t m = v.back();
  // The length must need exactly the data words present: with a capacity of 8, only 5 to 8 pass.
  if (m + 3 < capacity || m > capacity) return std::nullopt;
  Bytes out(m);
  size_t whole = m / 4;
  for (size_t i = 0; i < whole; ++i) StoreLe(out.data() + 4 * i, v[i]);
  for (size_t i = whole * 4; i < m; ++i) out[i] = static_cast<uint8_t>(v[i / 4] >> (8 * (i % 4)));
  return out;
}

}  // namespace plat::crypto
