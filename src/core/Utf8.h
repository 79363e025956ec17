#pragma once
// Walking UTF-8 text code point by code point, the way UTF-8 decoders read ill-formed text: each
// ill-formed part (a maximal subpart: a stray byte, or the valid start of a sequence that breaks
// off) reads as one U+FFFD. No overlong forms, surrogates or values past U+10FFFF are accepted.
#include <cstddef>
#include <string_view>

// Calls f(char32_t) for each code point of the text, in order.
template <class F>
void ForEachCodePoint(std::string_view s, F&& f) {
  size_t i = 0;
  const size_t n = s.size();
  while (i < n) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    size_t len = 0;
    unsigned char lo = 0x80, hi = 0xBF;  // allowed range of the second byte
    char32_t cp = 0;
    if (c < 0x80) {
      len = 1;
      cp = c;
    } else if (c >= 0xC2 && c <= 0xDF) {
      len = 2;
      cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
      len = 3;
      cp = c & 0x0F;
      if (c == 0xE0) lo = 0xA0;
      if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
      len = 4;
      cp = c & 0x07;
      if (c == 0xF0) lo = 0x90;
      if (c == 0xF4) hi = 0x8F;  // nothing past U+10FFFF
    }
    if (len == 0) {  // a stray continuation byte or a byte no sequence starts with
      f(U'\uFFFD');
      ++i;
      continue;
    }
    size_t k = 1;
    for (; k < len && i + k < n; ++k) {
      const unsigned char cc = static_cast<unsigned char>(s[i + k]);
      const bool ok = k == 1 ? (cc >= lo && cc <= hi) : (cc >= 0x80 && cc <= 0xBF);
      if (!ok) break;
      cp = (cp << 6) | (cc & 0x3F);
    }
    f(k == len ? cp : U'\uFFFD');
    i += k;
  }
}
