/*
 * Collects helpers for text, files, number parsing, comparison, value scrambling and chance. Files
 * are read as bytes and turned into UTF-8 by their byte order mark, with malformed units replaced
 * rather than reported. The parsers accept a whole trimmed text or fall back to the caller's
 * default, and file failures are logged and answered as false or nothing.
 */
#include "core/DataUtils.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/crypto/Md5.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Random.h"
#include "platform/io/Files.h"

namespace LocalUtils {

namespace detail {
// The reader's reason quotes the text it read (its "last read" bytes): escaped.
void LogJsonError(std::string_view what, std::string_view reason) {
  plat::EngineLog::Error(std::string(what) + ": " + Utils::PrintableText(reason));
}
}  // namespace detail

namespace Utils {

// Walks the text as UTF-8, copying well-formed characters and writing control characters and
// malformed bytes as \xNN. A backslash already in the text is copied unchanged, so the result is
// meant for reading and cannot be turned back reliably.
std::string PrintableText(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string out;
  out.reserve(text.size());
  auto escape = [&out](unsigned char b) {
    out += "\\x";
    out.push_back(kHex[b >> 4]);
    out.push_back(kHex[b & 0xF]);
  };
  size_t i = 0;
  while (i < text.size()) {
    const auto b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
      if (b < 0x20 || b == 0x7F) escape(b);
      else out.push_back(static_cast<char>(b));
      ++i;
      continue;
    }
    // The length of a well-formed sequence led by b, and its smallest code point.
    const size_t len = b >= 0xC2 && b <= 0xDF ? 2 : b >= 0xE0 && b <= 0xEF ? 3 : b >= 0xF0 && b <= 0xF4 ? 4 : 0;
    // Keeps the payload bits of the lead byte; each continuation byte then adds six more.
    uint32_t cp = len == 2 ? b & 0x1F : len == 3 ? b & 0x0F : b & 0x07;
    bool ok = len != 0 && i + len <= text.size();
    for (size_t k = 1; ok && k < len; ++k) {
      const auto c = static_cast<unsigned char>(text[i + k]);
      ok = (c & 0xC0) == 0x80;
      cp = cp << 6 | (c & 0x3F);
    }
    // The lead byte alone does not rule out overlong forms: E0 80 80 has the right shape but
    // yields 0, below the 0x800 a three-byte form must reach. Surrogates and values above 0x10FFFF
    // are refused as well.
    ok = ok && !(len == 3 && cp < 0x800) && !(len == 4 && (cp < 0x10000 || cp > 0x10FFFF)) &&
         !(cp >= 0xD800 && cp <= 0xDFFF) && !(cp >= 0x80 && cp < 0xA0);  // C1 controls
    if (!ok) {
      // Only the lead byte is given up and scanning resumes at the next one, so in E4 41 the
      // letter A survives after \xE4.
      escape(b);
      ++i;
      continue;
    }
    out.append(text.substr(i, len));
    i += len;
  }
  return out;
}

}  // namespace Utils

namespace {

void AppendUtf8(std::string& out, uint32_t cp) {
  // Surrogates and values past the Unicode range have no valid UTF-8 form, so the replacement
  // character stands in. As a worked case, 0x20AC takes the three-byte branch and gives E2 82 AC.
  if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = 0xFFFD;
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

std::string FromUtf16(std::string_view b, bool bigEndian) {
  std::string out;
  out.reserve(b.size());
  auto unit = [&](size_t i) -> uint32_t {
    auto b0 = static_cast<unsigned char>(b[i]), b1 = static_cast<unsigned char>(b[i + 1]);
    return bigEndian ? (b0 << 8 | b1) : (b1 << 8 | b0);
  };
  size_t i = 0;
  for (; i + 1 < b.size(); i += 2) {
    uint32_t u = unit(i);
    // The size test makes sure the second unit is complete before it is read.
    if (u >= 0xD800 && u <= 0xDBFF && i + 3 < b.size()) {
      uint32_t lo = unit(i + 2);
      if (lo >= 0xDC00 && lo <= 0xDFFF) {
        // Each half carries ten bits: D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
        AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (lo - 0xDC00));
        // Skips the low half; the loop's own step skips the high half.
        i += 2;
        continue;
      }
    }
    // A surrogate without its partner becomes the replacement character, and the unit after it is
    // decoded in its own right on the next round.
    AppendUtf8(out, (u >= 0xD800 && u <= 0xDFFF) ? 0xFFFD : u);
  }
  if (i < b.size()) AppendUtf8(out, 0xFFFD);  // an odd byte at the end
  return out;
}

std::string FromUtf32(std::string_view b, bool bigEndian) {
  std::string out;
  out.reserve(b.size());
  size_t i = 0;
  for (; i + 3 < b.size(); i += 4) {
    uint32_t c[4];
    for (int k = 0; k < 4; ++k) c[k] = static_cast<unsigned char>(b[i + k]);
    uint32_t cp = bigEndian ? (c[0] << 24 | c[1] << 16 | c[2] << 8 | c[3]) : (c[3] << 24 | c[2] << 16 | c[1] << 8 | c[0]);
    AppendUtf8(out, cp);
  }
  // One to three leftover bytes cannot form a unit and together become a single replacement
  // character.
  if (i < b.size()) AppendUtf8(out, 0xFFFD);
  return out;
}


uint32_t Bits(float f) {
  uint32_t u;
  // Copying the bytes reads the bit pattern without the undefined behaviour of a pointer cast
  // between the types.
  std::memcpy(&u, &f, 4);
  return u;
}
float FromBits(uint32_t u) {
  float f;
  std::memcpy(&f, &u, 4);
  return f;
}
// Exchanges byte a and byte b (0 = least significant, the first byte of the little-endian form).
uint32_t SwapBytes(uint32_t u, int a, int b) {
  uint32_t ba = (u >> (8 * a)) & 0xFF, bb = (u >> (8 * b)) & 0xFF;
  // Clears both places before the exchanged bytes are put in. With a = 0 and b = 2, 0x11223344
  // becomes 0x11003300 and then 0x11443322.
  u &= ~((0xFFu << (8 * a)) | (0xFFu << (8 * b)));
  return u | (ba << (8 * b)) | (bb << (8 * a));
}

}  // namespace

namespace Utils {

std::string Md5(std::string_view strToEncrypt) { return plat::crypto::Md5Hex(strToEncrypt); }

bool SaveText(std::string_view text, const std::string& fileName) {
  std::string error;
  if (plat::Files::WriteAll(fileName, text, &error)) return true;
  plat::EngineLog::Error("SaveText: " + error);
  return false;
}

std::optional<std::string> LoadText(const std::string& fileName) {
  // A missing file is an ordinary answer and is not logged, unlike a file that exists but cannot
  // be read.
  if (!plat::Files::Exists(fileName)) return std::nullopt;
  std::string error;
  auto bytes = plat::Files::ReadAll(fileName, &error);
  if (!bytes) {
    plat::EngineLog::Error("LoadText: " + error);
    return std::nullopt;
  }
  return DecodeText(*bytes);
}

std::string DecodeText(std::string_view b) {
  // Longer marks first: the UTF-32 little-endian mark starts like the UTF-16 one.
  if (b.starts_with(std::string_view("\xFF\xFE\x00\x00", 4))) return FromUtf32(b.substr(4), false);
  // The explicit length is essential: without it the view would end at the first zero byte, and
  // the resulting empty prefix would match every text.
  if (b.starts_with(std::string_view("\x00\x00\xFE\xFF", 4))) return FromUtf32(b.substr(4), true);
  if (b.starts_with("\xEF\xBB\xBF")) return std::string(b.substr(3));
  if (b.starts_with("\xFF\xFE")) return FromUtf16(b.substr(2), false);
  if (b.starts_with("\xFE\xFF")) return FromUtf16(b.substr(2), true);
  // Without a mark the bytes are returned as they are, with no check that they are valid UTF-8.
  return std::string(b);
}

void ForeachFile(const std::string& fileDir, const std::function<void(const std::string& filePath)>& eachFile) {
  // The listing is taken once, before the first callback, and then handed out from its last entry
  // to its first.
  auto files = plat::Files::ListFiles(fileDir);
  for (auto it = files.rbegin(); it != files.rend(); ++it) eachFile(*it);
}

float TryParse(std::string_view s, float defaultVal) {
  s = plat::TrimAscii(s);
  // These words are matched with exact case, and before the sign is split off.
  if (s == "NaN") return std::numeric_limits<float>::quiet_NaN();
  if (s == "Infinity" || s == "+Infinity") return std::numeric_limits<float>::infinity();
  if (s == "-Infinity") return -std::numeric_limits<float>::infinity();
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // digits [. digits] [e [sign] digits], at least one digit in the mantissa
  size_t i = 0, mantissaDigits = 0;
  while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mantissaDigits;
  if (i < s.size() && s[i] == '.') {
    ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') ++i, ++mantissaDigits;
  }
  // Besides texts without digits, this refuses "inf" and "nan", which from_chars would accept, and
  // a second sign as in "+-5".
  if (mantissaDigits == 0) return defaultVal;
  if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
    size_t j = i + 1;
    if (j < s.size() && (s[j] == '+' || s[j] == '-')) ++j;
    size_t expStart = j;
    while (j < s.size() && s[j] >= '0' && s[j] <= '9') ++j;
    // An exponent mark needs digits; from_chars alone would read "1e" as 1 and stop at the e.
    if (j == expStart) return defaultVal;
    i = j;
  }
  if (i != s.size()) return defaultVal;
  float v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec == std::errc::result_out_of_range) {
    // underflow reads as zero; overflow is not a float
    double d = 0;
    auto r = std::from_chars(s.data(), s.data() + s.size(), d);
    // The double tells the two cases apart: "1e-50" is below 1 and gives zero, keeping its sign,
    // while "1e50" gives the default.
    if (r.ec == std::errc() && std::fabs(d) < 1) return negative ? -0.0f : 0.0f;
    return defaultVal;
  }
  if (ec != std::errc() || ptr != s.data() + s.size()) return defaultVal;
  return negative ? -v : v;
}

int32_t TryParse(std::string_view s, int32_t defaultVal) {
  s = plat::TrimAscii(s);
  bool negative = false;
  if (!s.empty() && (s.front() == '+' || s.front() == '-')) {
    negative = s.front() == '-';
    s.remove_prefix(1);
  }
  // Insisting on a digit stops a second sign, since from_chars would itself accept the minus left
  // over from "+-5".
  if (s.empty() || s.front() < '0' || s.front() > '9') return defaultVal;
  int64_t v = 0;
  auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
  if (ec != std::errc() || ptr != s.data() + s.size()) return defaultVal;
  if (negative) v = -v;
  // The range is tested in 64 bits after the sign is applied, so "-2147483648" is accepted while
  // "2147483648" gives the default.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max()) return defaultVal;
  return static_cast<int32_t>(v);
}

// The comparison is strict, so a difference of exactly eps counts as unequal, and with eps 0 even
// identical values do. NaN equals nothing, and two equal infinities also fail because their
// difference is NaN.
bool Equals(float a, float b, float eps) { return std::fabs(a - b) < eps; }
bool Equals(plat::Vec2 a, plat::Vec2 b, float eps) { return Equals(a.x, b.x, eps) && Equals(a.y, b.y, eps); }
bool Equals(plat::Vec3 a, plat::Vec3 b, float eps) {
  return Equals(a.x, b.x, eps) && Equals(a.y, b.y, eps) && Equals(a.z, b.z, eps);
}
bool Equals(const plat::Bytes* a, const plat::Bytes* b) {
  // Covers two nulls as well as one shared buffer; a null beside an empty buffer is unequal.
  if (a == b) return true;
  if (!a || !b) return false;
  return *a == *b;
}
bool IsZero(float a, float eps) { return std::fabs(a) < eps; }

bool IsStrEqual(const std::optional<std::string>& str1, const std::optional<std::string>& str2) {
  // An absent text and an empty one count as the same here, unlike in the byte comparison above.
  bool empty1 = !str1 || str1->empty(), empty2 = !str2 || str2->empty();
  if (empty1 && empty2) return true;
  if (!str1 || !str2) return false;
  return *str1 == *str2;
}

plat::Bytes Concat(const plat::Bytes& a, const plat::Bytes& b) {
  plat::Bytes out;
  out.reserve(a.size() + b.size());
  out.insert(out.end(), a.begin(), a.end());
  out.insert(out.end(), b.begin(), b.end());
  return out;
}

// Exchanging the same two bytes twice restores the value, which is why Decode can simply call
// Encode. For example, 1 becomes 0x00010000 (65536), and encoding that gives 1 again.
int32_t Encode(int32_t i) { return static_cast<int32_t>(SwapBytes(static_cast<uint32_t>(i), 0, 2)); }
int32_t Decode(int32_t i) { return Encode(i); }
// Works on the bit pattern, not the number: 1.0f is 0x3F800000 and becomes 0x00803F00. Arithmetic
// on an encoded float is meaningless until it is decoded.
float Encode(float f) { return FromBits(SwapBytes(Bits(f), 1, 3)); }
float Decode(float f) { return Encode(f); }
plat::Vec3 Encode(plat::Vec3 v) { return {Encode(v.x), Encode(v.y), Encode(v.z)}; }
plat::Vec3 Decode(plat::Vec3 v) { return Encode(v); }

void DoWith(float possibility, const std::function<void()>& winAction, const std::function<void()>& loseAction) {
  // The draw is made even when both actions are empty, so each call uses up one random value.
  float r = plat::Random::Value();
  // A draw equal to the possibility wins, so a possibility of 0 can still win on a draw of exactly
  // 0.
  if (possibility >= r) {
    if (winAction) winAction();
  } else if (loseAction) {
    loseAction();
  }
}

bool Send(plat::Component* obj, const std::string& messageName, const plat::Value& sender) {
  // A null component answers false without sending anything.
  return obj && obj->ReceiveMessage(messageName, sender);
}

void Assert(bool condition, const std::optional<std::string>& msg) {
  if (condition) return;
  // A failed condition is only logged; execution goes on, so callers must still cope with the bad
  // state themselves.
  plat::EngineLog::Error(msg ? "assert failed " + *msg : std::string("assert failed."));
}

void RequireGC() {}

std::optional<std::string> RunProcessSync(const std::string&, const std::string&) { return std::nullopt; }
std::optional<std::string> RunProcessSyncWithResult(const std::string&, const std::string&) { return std::nullopt; }

}  // namespace Utils

}  // namespace LocalUtils
