#include "platform/widgets/detail/TextMetrics.h"

#include <cmath>

namespace plat::ui {

namespace {
constexpr float kEps = 1e-3f;

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

bool ZeroWidth(char32_t c) {
  return c < 0x20 || c == 0x7F || (c >= 0x200B && c <= 0x200F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF;
}
}  // namespace

std::u32string TextMetrics::Decode(std::string_view s) {
  std::u32string out;
  out.reserve(s.size());
  size_t i = 0;
  while (i < s.size()) {
    unsigned char c = static_cast<unsigned char>(s[i]);
    int len = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (len == 0 || i + len > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    char32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      unsigned char cc = static_cast<unsigned char>(s[i + k]);
      if ((cc >> 6) != 0x2) {
        ok = false;
        break;
      }
      cp = (cp << 6) | (cc & 0x3F);
    }
    if (!ok) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

std::string TextMetrics::Encode(std::u32string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
  }
  return out;
}

int TextMetrics::Utf16Length(std::string_view utf8) {
  int n = 0;
  for (char32_t c : Decode(utf8)) n += c >= 0x10000 ? 2 : 1;
  return n;
}

bool TextMetrics::IsWide(char32_t c) {
  return (c >= 0x1100 && c <= 0x115F) || (c >= 0x2E80 && c <= 0x303E) || (c >= 0x3041 && c <= 0x33FF) ||
         (c >= 0x3400 && c <= 0x4DBF) || (c >= 0x4E00 && c <= 0x9FFF) || (c >= 0xA000 && c <= 0xA4CF) ||
         (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
         (c >= 0xFF00 && c <= 0xFF60) || (c >= 0xFFE0 && c <= 0xFFE6) || (c >= 0x1F300 && c <= 0x1F64F) ||
         (c >= 0x1F900 && c <= 0x1F9FF) || (c >= 0x20000 && c <= 0x3FFFD);
}

float TextMetrics::Advance(char32_t c, int fontSize) {
  if (ZeroWidth(c)) return 0;
  float fs = static_cast<float>(fontSize);
  return IsWide(c) ? fs : fs * 0.5f;
}

float TextMetrics::LineWidth(std::u32string_view line, int fontSize, int spacingX) {
  float w = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (i > 0) w += static_cast<float>(spacingX);
    w += Advance(line[i], fontSize);
  }
  return w;
}

bool TextMetrics::IsColorTag(std::string_view t, size_t pos, Color* out) {
  if (pos + 8 > t.size() || t[pos] != '[' || t[pos + 7] != ']') return false;
  int v[6];
  for (int k = 0; k < 6; ++k)
    if ((v[k] = HexDigit(t[pos + 1 + k])) < 0) return false;
  if (out) {
    out->r = static_cast<float>(v[0] * 16 + v[1]) / 255.0f;
    out->g = static_cast<float>(v[2] * 16 + v[3]) / 255.0f;
    out->b = static_cast<float>(v[4] * 16 + v[5]) / 255.0f;
    out->a = 1;
  }
  return true;
}

std::string TextMetrics::StripMarkup(std::string_view t) {
  std::string out;
  out.reserve(t.size());
  for (size_t i = 0; i < t.size();) {
    if (t[i] == '[') {
      if (IsColorTag(t, i)) {
        i += 8;
        continue;
      }
      if (t.substr(i, 3) == "[-]") {
        i += 3;
        continue;
      }
    }
    out.push_back(t[i++]);
  }
  return out;
}

namespace {

// Greedy line breaking of one paragraph (no newlines inside).
void WrapParagraph(const std::u32string& para, int fs, int sx, float maxWidth, std::vector<std::u32string>& lines) {
  if (maxWidth <= 0) {
    lines.push_back(para);
    return;
  }
  std::u32string cur;
  float curW = 0;
  bool wrapped = false;  // cur is a continuation line: leading blanks are dropped
  auto widthOf = [&](const std::u32string& s) { return TextMetrics::LineWidth(s, fs, sx); };
  // The last place where cur may end before cur[p] (a blank, or a wide glyph on either side); 0: none.
  auto lastBreak = [&]() -> size_t {
    for (size_t p = cur.size(); p-- > 1;) {
      if (cur[p] == U' ' || TextMetrics::IsWide(cur[p]) || TextMetrics::IsWide(cur[p - 1])) return p;
    }
    return 0;
  };
  auto pushLine = [&](std::u32string line) {
    while (!line.empty() && line.back() == U' ') line.pop_back();
    lines.push_back(std::move(line));
    wrapped = true;
  };
  for (char32_t c : para) {
    if (cur.empty() && wrapped && c == U' ') continue;
    float adv = TextMetrics::Advance(c, fs);
    float add = cur.empty() ? adv : static_cast<float>(sx) + adv;
    if (!cur.empty() && curW + add > maxWidth + kEps) {
      if (c == U' ') {
        pushLine(std::move(cur));
        cur.clear();
        curW = 0;
        continue;
      }
      size_t p = (TextMetrics::IsWide(c) || TextMetrics::IsWide(cur.back())) ? cur.size() : lastBreak();
      if (p == 0) p = cur.size();  // a word longer than the line: break inside it
      std::u32string rest = cur.substr(p);
      cur.resize(p);
      pushLine(std::move(cur));
      size_t skip = 0;
      while (skip < rest.size() && rest[skip] == U' ') ++skip;
      cur = rest.substr(skip);
      curW = widthOf(cur);
      add = cur.empty() ? adv : static_cast<float>(sx) + adv;
      if (!cur.empty() && curW + add > maxWidth + kEps) {
        pushLine(std::move(cur));
        cur.clear();
        curW = 0;
        add = adv;
      }
    }
    cur.push_back(c);
    curW += add;
  }
  if (!cur.empty() || !wrapped) pushLine(std::move(cur));
}

}  // namespace

TextMetrics::Layout TextMetrics::Measure(std::string_view plain, int fontSize, int spacingX, int spacingY,
                                         float maxWidth, float maxHeight) {
  Layout L;
  L.fontSize = fontSize < 0 ? 0 : fontSize;
  if (plain.empty()) return L;
  std::u32string text = Decode(plain);
  std::vector<std::u32string> lines;
  size_t start = 0;
  while (true) {
    size_t nl = text.find(U'\n', start);
    std::u32string para = text.substr(start, nl == std::u32string::npos ? std::u32string::npos : nl - start);
    if (!para.empty() && para.back() == U'\r') para.pop_back();
    WrapParagraph(para, L.fontSize, spacingX, maxWidth, lines);
    if (nl == std::u32string::npos) break;
    start = nl + 1;
  }
  float fs = static_cast<float>(L.fontSize);
  float sy = static_cast<float>(spacingY);
  if (maxHeight > 0) {
    size_t keep = 0;
    while (keep < lines.size()) {
      float h = static_cast<float>(keep + 1) * fs + static_cast<float>(keep) * sy;
      if (h > maxHeight + kEps) break;
      ++keep;
    }
    if (keep < lines.size()) {
      lines.resize(keep);
      L.clipped = true;
    }
  }
  float w = 0;
  for (auto& l : lines) w = std::max(w, LineWidth(l, L.fontSize, spacingX));
  size_t n = lines.size();
  L.size = {w, n == 0 ? 0.0f : static_cast<float>(n) * fs + static_cast<float>(n - 1) * sy};
  L.lines = std::move(lines);
  return L;
}

TextMetrics::Layout TextMetrics::Shrink(std::string_view plain, int fontSize, int spacingX, int spacingY, float maxWidth,
                                        float maxHeight) {
  for (int s = fontSize; s > 1; --s) {
    Layout L = Measure(plain, s, spacingX, spacingY, maxWidth, 0);
    bool fitsHeight = maxHeight <= 0 || L.size.y <= maxHeight + kEps;
    bool fitsWidth = maxWidth <= 0 || L.size.x <= maxWidth + kEps;
    if (fitsHeight && fitsWidth) return L;
  }
  return Measure(plain, fontSize < 1 ? fontSize : 1, spacingX, spacingY, maxWidth, 0);
}

}  // namespace plat::ui
