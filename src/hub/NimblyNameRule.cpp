/*
 * Checks typed names and builds random ones. Refusal runs weight, blank and word filter in that
 * order and stops at the first failure, working on code points or on the repaired text. For random
 * names, SplitLines turns each text into a list and RandomName joins one pick from each through
 * the given random source.
 */
#include "hub/NimblyNameRule.h"

#include "core/Utf8.h"
#include "platform/engine/Random.h"
#include "resources/NimblyWordFilter.h"

namespace NimblyNameRule {

namespace {

// The first byte marks the length and holds the top bits; each later byte is 0x80 plus six bits.
// U+00E9 gives 0xC0 | 3 and 0x80 | 0x29, the bytes C3 A9.
void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

}  // namespace

std::string ValidUtf8(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  ForEachCodePoint(text, [&](char32_t c) { AppendUtf8(out, c); });
  return out;
}

int32_t Weight(std::string_view name) {
  int64_t w = 0;
  ForEachCodePoint(name, [&](char32_t c) {
    if (c >= 0x10000) w += 4;  // two surrogate units, each above 255
    else w += c > 255 ? 2 : 1;
  });
  // The sum is 64-bit and capped here, so a huge text cannot wrap round to a small weight.
  return w > INT32_MAX ? INT32_MAX : static_cast<int32_t>(w);
}

std::optional<std::string> Refusal(std::string_view name, const std::function<bool(const std::string&)>& isValid) {
  if (Weight(name) > kMaxWeight) return std::string(kTooLong);
  // A byte search on the unrepaired text is enough, since in UTF-8 these two bytes never occur
  // inside a longer character.
  if (name.find(' ') != std::string_view::npos || name.find('\t') != std::string_view::npos)
    return std::string(kNoBlank);
  const std::string text = ValidUtf8(name);
  const bool valid = isValid ? isValid(text) : NimblyWordFilter::IsValid(text);
  if (!valid) return std::string(kInvalid);
  return std::nullopt;
}

RandomSource EngineRandom() {
  return [](int32_t count) { return count > 0 ? plat::Random::Range(0, count) : 0; };
}

std::vector<std::string> SplitLines(std::string_view text) {
  std::vector<std::string> out;
  size_t start = 0;
  // With "<=" a start equal to the size gives one last empty line, which is skipped. "A\r\n\nB"
  // yields "A" and "B".
  while (start <= text.size()) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    if (!line.empty()) out.emplace_back(line);
    start = end + 1;
  }
  return out;
}

namespace {
// The list must not be empty, which RandomName checks first. A missing source or an index out of
// range falls back to the first line.
const std::string& Pick(const std::vector<std::string>& lines, const RandomSource& random) {
  int32_t i = random ? random(static_cast<int32_t>(lines.size())) : 0;
  if (i < 0 || i >= static_cast<int32_t>(lines.size())) i = 0;
  return lines[static_cast<size_t>(i)];
}
}  // namespace

std::string RandomName(const std::vector<std::string>& lineArray1, const std::vector<std::string>& lineArray2,
                       const RandomSource& random) {
  if (lineArray1.empty()) return std::string();
  std::string name = Pick(lineArray1, random);
  if (!lineArray2.empty()) name += Pick(lineArray2, random);
  return name;
}

}  // namespace NimblyNameRule
