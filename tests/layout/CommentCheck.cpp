/*
 * Searches source folders for lines that hold only a numeric comment and reports each with its
 * place. CheckTree gathers the files of one folder, sorts them and puts their lines to
 * IsBareNumberComment, which strips the comment marks and matches what is left against one
 * pattern. Nothing but constant tables is kept between calls.
 */
#include "layout/CommentCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>

namespace comments {

namespace fs = std::filesystem;

bool IsBareNumberComment(const std::string& line) {
  // A number, optionally lettered, then any run of further numbers joined by a dash, a comma, two
  // dots, "and" or "to"; a closing period, colon or parenthesis at most.
  static const std::regex kNumbers(
      R"re(\s*[0-9]+[a-z]?(\s*(-|–|,|\.\.|and|to)\s*[0-9]+[a-z]?)*\s*[.:)]?\s*)re");
  const size_t first = line.find_first_not_of(" \t");
  if (first == std::string::npos) return false;
  std::string body;
  if (line.compare(first, 2, "//") == 0) {
    body = line.substr(first + 2);
  } else if (line.compare(first, 2, "/*") == 0) {
    const size_t close = line.find("*/", first + 2);
    // Code after the closing mark may be what the number describes, so such a line is passed over,
    // and so is a block comment that runs on to the next line.
    if (close == std::string::npos || line.find_first_not_of(" \t\r", close + 2) != std::string::npos) return false;
    body = line.substr(first + 2, close - first - 2);
  } else {
    return false;
  }
  if (!body.empty() && body.back() == '\r') body.pop_back();
  // The whole body must match: "18-20." passes as 18, then "-20", then a closing period, while
  // "0.5 s" fails because only spaces may follow "0.".
  return std::regex_match(body, kNumbers);
}

std::vector<Finding> CheckTree(const fs::path& root, const std::vector<std::string>& folders,
                               const std::vector<std::string>& skip) {
  static const std::vector<std::string> kExtensions = {".h", ".hpp", ".cpp", ".cc", ".inc"};
  std::vector<Finding> out;
  for (const std::string& folder : folders) {
    const fs::path base = root / folder;
    if (!fs::is_directory(base)) continue;
    std::vector<fs::path> files;
    for (auto it = fs::recursive_directory_iterator(base); it != fs::recursive_directory_iterator(); ++it) {
      const fs::directory_entry& entry = *it;
      if (entry.is_directory()) {
        const std::string rel = fs::relative(entry.path(), root).generic_string();
        // Must happen before the loop's ++it, which would otherwise step into the folder.
        if (std::find(skip.begin(), skip.end(), rel) != skip.end()) it.disable_recursion_pending();
        continue;
      }
      if (!entry.is_regular_file()) continue;
      const std::string ext = entry.path().extension().string();
      if (std::find(kExtensions.begin(), kExtensions.end(), ext) != kExtensions.end()) files.push_back(entry.path());
    }
    // Directory iteration has no fixed order; sorting keeps the findings in the same order from
    // run to run.
    std::sort(files.begin(), files.end());
    for (const fs::path& file : files) {
      std::ifstream in(file);
      const std::string rel = fs::relative(file, root).generic_string();
      std::string line;
      for (int n = 1; std::getline(in, line); ++n) {
        if (!IsBareNumberComment(line)) continue;
        const size_t first = line.find_first_not_of(" \t");
        out.push_back({rel, n, rel + ":" + std::to_string(n) + ": a comment that is only a number: " + line.substr(first)});
      }
    }
  }
  return out;
}

}  // namespace comments
