/*
 * Scans the C++ sources below src as plain text with regular expressions and returns a finding for
 * each entry that breaks the registry rules. CheckEntries gathers and sorts the files, then tests
 * each one line by line for the handler and twin forms. Custom layout entries can span many lines,
 * so CheckCustomFields gets the whole file text instead, and uses CallEnd to cut out one entry and
 * LineAt to turn offsets back into line numbers. Nothing is parsed or compiled, so a form is found
 * only when its text matches.
 */
#include "layout/RegistryCheck.h"

#include <algorithm>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

namespace registries {

namespace fs = std::filesystem;

namespace {

// The end of the call whose opening parenthesis is at `open`: past its closing one, skipping texts,
// characters and line comments; npos when it does not close.
size_t CallEnd(const std::string& text, size_t open) {
  int depth = 0;
  for (size_t i = open; i < text.size(); ++i) {
    const char c = text[i];
    if (c == '"' || c == '\'') {
      // A backslash skips the character after it, so an escaped quote does not end the text early.
      for (++i; i < text.size() && text[i] != c; ++i)
        if (text[i] == '\\') ++i;
    } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
      // Stops on the newline and lets the loop step past it, so a parenthesis inside a comment
      // never reaches the depth count.
      i = text.find('\n', i);
      if (i == std::string::npos) return i;
    } else if (c == '(') {
      ++depth;
    } else if (c == ')' && --depth == 0) {
      // Depth went from 0 to 1 at `open` itself, so only its own partner brings it back to 0; for
      // "(a(b))" with open 0 the result is 6.
      return i + 1;
    }
  }
  return std::string::npos;
}

int LineAt(const std::string& text, size_t pos) {
  return 1 + static_cast<int>(std::count(text.begin(), text.begin() + static_cast<std::ptrdiff_t>(pos), '\n'));
}

// A layout field list's custom entry writes its read and its write out by hand: every key one side
// names (as a text) the other must name too, and the entry's own key is among them. A read-only
// entry (followed by .ReadOnly()) has no write side.
void CheckCustomFields(const std::string& rel, const std::string& text, std::vector<Finding>& out) {
  // The patterns contain a parenthesis followed by a quote, which would end a plain raw string,
  // hence the `re` delimiter.
  static const std::regex kCustom(R"re(\.Custom\s*\(\s*"([^"]*)")re");
  // Template arguments may precede the parenthesis, as in ReadRef<HighBar>("bar", so the key is
  // group 3 here but group 2 in kWrite.
  static const std::regex kRead(R"re(\bRead(Enum|Ref|RefList|Notifications)?\s*(<[^>]*>)?\s*\(\s*"([^"]+)")re");
  static const std::regex kWrite(R"re(\bWrite(Enum|Ref|RefList|Notifications)?\s*\(\s*"([^"]+)")re");
  for (auto it = std::sregex_iterator(text.begin(), text.end(), kCustom); it != std::sregex_iterator(); ++it) {
    const size_t at = static_cast<size_t>(it->position(0));
    // On the first line rfind gives npos, and adding 1 wraps it to 0, the start of the text.
    const size_t lineStart = text.rfind('\n', at) + 1;
    const auto first = text.find_first_not_of(" \t", lineStart);
    if (text.compare(first, 2, "//") == 0) continue;
    const size_t end = CallEnd(text, text.find('(', at));
    if (end == std::string::npos) continue;
    const size_t next = text.find_first_not_of(" \t\r\n", end);
    if (next != std::string::npos && text.compare(next, 10, ".ReadOnly(") == 0) continue;
    const std::string call = text.substr(at, end - at);
    // emplace keeps the first line of a key named twice, and the maps make reports come out in key
    // order.
    std::map<std::string, int> reads, writes;
    for (auto r = std::sregex_iterator(call.begin(), call.end(), kRead); r != std::sregex_iterator(); ++r)
      reads.emplace((*r)[3], LineAt(text, at + static_cast<size_t>(r->position(0))));
    for (auto w = std::sregex_iterator(call.begin(), call.end(), kWrite); w != std::sregex_iterator(); ++w)
      writes.emplace((*w)[2], LineAt(text, at + static_cast<size_t>(w->position(0))));
    auto report = [&](int line, const std::string& what) {
      out.push_back({"field", rel, line, rel + ":" + std::to_string(line) + ": " + what});
    };
    // A misspelt key gives one finding per side: "height" read and "heigth" written are both
    // reported.
    for (const auto& [key, line] : reads)
      if (!writes.count(key)) report(line, "layout field '" + key + "' is read but not written by its entry");
    for (const auto& [key, line] : writes)
      if (!reads.count(key)) report(line, "layout field '" + key + "' is written but not read by its entry");
    const std::string key = (*it)[1];
    // The line is taken from the key's own position, since the key may stand below the `.Custom(`
    // that opens the entry.
    if (!key.empty() && !reads.count(key) && !writes.count(key))
      report(LineAt(text, static_cast<size_t>(it->position(1))),
             "layout entry '" + key + "' neither reads nor writes its own key");
  }
}

}  // namespace

std::vector<Finding> CheckEntries(const fs::path& root, const std::string& definer) {
  static const std::set<std::string> kExt = {".h", ".hpp", ".inl", ".cc", ".cpp"};
  static const std::regex kHandler(R"(\.On\s*\(\s*")");
  static const std::regex kTwin(R"(\bTwinOf\s*(<[^>]*>)?\s*\(\s*")");
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root / "src", ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && kExt.count(it->path().extension().string())) files.push_back(it->path());
  // Directory iteration order is unspecified; sorting keeps the findings in the same order on
  // every run.
  std::sort(files.begin(), files.end());
  std::vector<Finding> out;
  for (const auto& path : files) {
    // The generic form uses "/" on every platform, which the comparison with `definer` relies on.
    const std::string rel = fs::relative(path, root).generic_string();
    std::ifstream in(path);
    const std::string whole((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::istringstream lines(whole);
    std::string text;
    int line = 0;
    while (std::getline(lines, text)) {
      ++line;
      const auto first = text.find_first_not_of(" \t");
      if (first != std::string::npos && text.compare(first, 2, "//") == 0) continue;
      const std::string at = rel + ":" + std::to_string(line) + ": ";
      if (std::regex_search(text, kHandler))
        out.push_back({"handler", rel, line, at + "a handler entry spells its name beside its member (NIMBLY_ON names it once)"});
      if (rel != definer && std::regex_search(text, kTwin))
        out.push_back({"twin", rel, line, at + "a twin spells its script member twice (NIMBLY_TWIN names it once)"});
    }
    if (whole.find(".Custom") != std::string::npos) CheckCustomFields(rel, whole, out);
  }
  return out;
}

}  // namespace registries
