/*
 * Converts between bytes and Base64 text by way of 24-bit groups, three bytes to four characters.
 * Decoding uses a reverse table built at compile time from the encoder's own alphabet, so the two
 * directions agree.
 */
#include "platform/crypto/Base64.h"

namespace plat::crypto {

namespace {
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// The value of each character of the alphabet, -1 for every other byte.
struct SextetTable {
  int8_t v[256];
  constexpr SextetTable() : v() {
    for (int c = 0; c < 256; ++c) v[c] = -1;
    for (int i = 0; i < 64; ++i) v[static_cast<uint8_t>(kAlphabet[i])] = static_cast<int8_t>(i);
  }
};
constexpr SextetTable kSextets;

// The cast keeps bytes from 0x80 up from becoming negative indexes where char is signed.
int Sextet(char c) { return kSextets.v[static_cast<uint8_t>(c)]; }
}  // namespace

std::string Base64Encode(ByteView data) {
  std::string out;
  out.reserve((data.size + 2) / 3 * 4);
  size_t i = 0;
  for (; i + 3 <= data.size; i += 3) {
    uint32_t v = uint32_t(data.data[i]) << 16 | uint32_t(data.data[i + 1]) << 8 | data.data[i + 2];
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += kAlphabet[(v >> 6) & 63];
    out += kAlphabet[v & 63];
  }
  // One or two bytes may remain: the single byte 0x4D gives sextets 19 and 16, written "TQ==".
  size_t rest = data.size - i;
  if (rest) {
    uint32_t v = uint32_t(data.data[i]) << 16 | (rest == 2 ? uint32_t(data.data[i + 1]) << 8 : 0);
    out += kAlphabet[v >> 18];
    out += kAlphabet[(v >> 12) & 63];
    out += rest == 2 ? kAlphabet[(v >> 6) & 63] : '=';
    out += '=';
  }
  return out;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
  // White space is dropped first; text without any (the usual case) is read in place.
  auto space = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  std::string clean;
  std::string_view in = text;
  for (char c : text)
    if (space(c)) {
      clean.reserve(text.size());
      for (char k : text)
        if (!space(k)) clean += k;
      in = clean;
      break;
    }
  if (in.size() % 4 != 0) return std::nullopt;
  int pad = 0;
  // A non-empty input has at least four characters here, so looking two back from the end is in
  // range.
  if (!in.empty() && in[in.size() - 1] == '=') pad = in[in.size() - 2] == '=' ? 2 : 1;
  // For "TQ==" this is 4 / 4 * 3 - 2 = 1 byte.
  Bytes out(in.size() / 4 * 3 - static_cast<size_t>(pad));
  uint8_t* dst = out.data();
  for (size_t i = 0; i < in.size(); i += 4) {
    // Only the last group skips its padding. Any other "=" is looked up, gives -1 and fails the
    // decode.
    const int used = i + 4 == in.size() ? 4 - pad : 4;
    uint32_t v = 0;
    for (int j = 0; j < used; ++j) {
      const int s = Sextet(in[i + j]);
      if (s < 0) return std::nullopt;
      v |= uint32_t(s) << (18 - 6 * j);
    }
    *dst++ = static_cast<uint8_t>(v >> 16);
    if (used > 2) *dst++ = static_cast<uint8_t>(v >> 8);
    if (used > 3) *dst++ = static_cast<uint8_t>(v);
  }
  return out;
}

}  // namespace plat::crypto
