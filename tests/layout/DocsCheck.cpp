/*
 * Reads Markdown line by line to pull out relative links, test them against the disk, and fetch
 * the code block of a section. RelativeLinks splits the text, drops fenced blocks, blanks inline
 * code and only then looks for a reference definition or inline links. CheckLinks feeds it whole
 * files and resolves each target from the folder of its file. CodeBlockAfter shares the line
 * splitter and the fence test but does no link work.
 */
#include "layout/DocsCheck.h"

#include <cctype>
#include <fstream>
#include <sstream>

namespace fs = std::filesystem;

namespace docs {
namespace {

// The views point into text, which must outlive them. A final newline yields one more empty line:
// "a\n" gives "a" and "".
std::vector<std::string_view> Lines(std::string_view text) {
  std::vector<std::string_view> out;
  size_t start = 0;
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    // Drops the carriage return of a CRLF file, so that comparing a line with a heading still
    // works.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    out.push_back(line);
    if (end == text.size()) break;
    start = end + 1;
  }
  return out;
}

std::string_view TrimLeft(std::string_view s) {
  size_t i = 0;
  while (i < s.size() && (s[i] == ' ' || s[i] == '\t')) ++i;
  return s.substr(i);
}

// "```" or "~~~" (three or more) opening or closing a fenced block; the fence's character and length.
bool Fence(std::string_view line, char& ch, size_t& len) {
  std::string_view t = TrimLeft(line);
  if (t.size() < 3 || (t[0] != '`' && t[0] != '~')) return false;
  size_t n = 0;
  while (n < t.size() && t[n] == t[0]) ++n;
  if (n < 3) return false;
  ch = t[0];
  len = n;
  return true;
}

// The line with every inline code span blanked out (a run of N backticks up to the next run of
// exactly N); an unclosed run stays as it is.
std::string WithoutCodeSpans(std::string_view line) {
  std::string out(line);
  size_t i = 0;
  while (i < out.size()) {
    if (out[i] != '`') {
      ++i;
      continue;
    }
    size_t n = 0;
    while (i + n < out.size() && out[i + n] == '`') ++n;
    size_t j = i + n;
    size_t close = std::string::npos;
    while (j < out.size()) {
      if (out[j] != '`') {
        ++j;
        continue;
      }
      size_t m = 0;
      while (j + m < out.size() && out[j + m] == '`') ++m;
      // Only a run of the same length closes the span. In "``[no](x.md) ` ``" the single backtick
      // is stepped over and the last pair closes, so the link inside is blanked.
      if (m == n) {
        close = j;
        break;
      }
      j += m;
    }
    if (close == std::string::npos) {
      // With no closing run these backticks are plain text, and the scan goes on right behind them
      // so that links later in the line are still found.
      i += n;
      continue;
    }
    for (size_t k = i; k < close + n; ++k) out[k] = ' ';
    i = close + n;
  }
  return out;
}

// A letter, then letters, digits, "+", "-" or ".", up to a colon. "mailto:a@b" has a scheme;
// "docs/net.md" stops at the slash and has none.
bool HasScheme(std::string_view target) {
  size_t i = 0;
  if (target.empty() || !std::isalpha(static_cast<unsigned char>(target[0]))) return false;
  while (i < target.size() && (std::isalnum(static_cast<unsigned char>(target[i])) || target[i] == '+' ||
                               target[i] == '-' || target[i] == '.'))
    ++i;
  return i < target.size() && target[i] == ':';
}

bool IsRelative(std::string_view target) { return !target.empty() && target[0] != '#' && !HasScheme(target); }

// The target of an inline link whose "(" is at open: up to the matching ")", without a title.
std::string InlineTarget(const std::string& line, size_t open, size_t& end) {
  size_t i = open + 1;
  while (i < line.size() && line[i] == ' ') ++i;
  std::string target;
  if (i < line.size() && line[i] == '<') {  // <target with spaces>
    size_t close = line.find('>', i);
    if (close == std::string::npos) return {};
    target = line.substr(i + 1, close - i - 1);
    i = close + 1;
  } else {
    // Counts nested parentheses so that they stay in the target: in "(a(b).md)" the ")" after b
    // brings depth back to 0, and the next one, met at depth 0, ends the link.
    int depth = 0;
    while (i < line.size() && line[i] != ' ') {
      if (line[i] == '(') ++depth;
      if (line[i] == ')') {
        if (depth == 0) break;
        --depth;
      }
      target += line[i++];
    }
  }
  // Skips a title after the target. Without a ")" the link is void: the target comes back empty
  // and end moves to the end of the line.
  size_t close = line.find(')', i);
  end = close == std::string::npos ? line.size() : close + 1;
  return close == std::string::npos ? std::string() : target;
}

bool ReadText(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

}  // namespace

std::vector<Link> RelativeLinks(std::string_view markdown) {
  std::vector<Link> out;
  bool inFence = false;
  char fenceChar = 0;
  size_t fenceLen = 0;
  int number = 0;
  for (std::string_view raw : Lines(markdown)) {
    ++number;
    char ch = 0;
    size_t len = 0;
    if (Fence(raw, ch, len)) {
      if (!inFence) {
        inFence = true;
        fenceChar = ch;
        fenceLen = len;
      } else if (ch == fenceChar && len >= fenceLen) {
        inFence = false;
      }
      continue;
    }
    if (inFence) continue;
    const std::string line = WithoutCodeSpans(raw);
    // A reference definition: [name]: target
    std::string_view t = TrimLeft(line);
    if (!t.empty() && t[0] == '[') {
      size_t close = t.find("]:");
      // The name must not be empty: "[]: x" has its "]:" at index 1 and is not taken as a
      // definition.
      if (close != std::string_view::npos && close > 1) {
        std::string_view rest = TrimLeft(t.substr(close + 2));
        std::string target;
        if (!rest.empty() && rest[0] == '<') {  // <target with spaces>
          size_t end = rest.find('>');
          if (end != std::string_view::npos) target = std::string(rest.substr(1, end - 1));
        } else {
          target = std::string(rest.substr(0, rest.find(' ')));
        }
        if (IsRelative(target)) out.push_back({number, target});
        continue;
      }
    }
    // Inline links and images: "](" after a bracketed text.
    size_t i = 0;
    while ((i = line.find("](", i)) != std::string::npos) {
      size_t end = i + 2;
      std::string target = InlineTarget(line, i + 1, end);
      if (IsRelative(target)) out.push_back({number, target});
      // Resuming after the whole link also finds a link around an image: "[![a](b.png)](c.md)"
      // gives b.png first, then c.md.
      i = end > i ? end : i + 2;
    }
  }
  return out;
}

std::vector<BrokenLink> CheckLinks(const fs::path& root, const std::vector<std::string>& files) {
  std::vector<BrokenLink> out;
  for (const std::string& file : files) {
    std::string text;
    if (!ReadText(root / file, text)) {
      out.push_back({file, 0, "", file + ":0: cannot be read"});
      continue;
    }
    const fs::path folder = (root / file).parent_path();
    for (const Link& link : RelativeLinks(text)) {
      // The anchor and query are cut for the lookup only; the report keeps the target as written.
      std::string path = link.target.substr(0, link.target.find_first_of("#?"));
      // Nothing left, as with "?x", means the link points at its own page, which has just been
      // read.
      if (path.empty()) continue;
      std::error_code ec;
      // The error-code overload keeps a failing lookup from throwing and ending the whole check.
      if (fs::exists(folder / path, ec)) continue;
      out.push_back({file, link.line, link.target,
                     file + ":" + std::to_string(link.line) + ": " + link.target + " leads to no file"});
    }
  }
  return out;
}

std::vector<std::string> CodeBlockAfter(std::string_view markdown, std::string_view heading) {
  std::vector<std::string> out;
  bool afterHeading = false, inBlock = false;
  for (std::string_view line : Lines(markdown)) {
    char ch = 0;
    size_t len = 0;
    if (!afterHeading) {
      // The line must equal the heading exactly, hashes included.
      afterHeading = line == heading;
      continue;
    }
    if (Fence(line, ch, len)) {
      if (inBlock) return out;
      inBlock = true;
      continue;
    }
    // Being inside the block is tested first, so a shell comment that starts with "#" is kept as
    // content and not taken for the next heading.
    if (inBlock) out.emplace_back(line);
    else if (!line.empty() && line[0] == '#') return {};  // the next section began without a block
  }
  // A block still open at the end of the text also ends here, and its collected lines are dropped.
  return {};
}

}  // namespace docs
