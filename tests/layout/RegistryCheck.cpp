#include "layout/RegistryCheck.h"

#include <algorithm>
#include <fstream>
#include <regex>
#include <set>

namespace registries {

namespace fs = std::filesystem;

std::vector<Finding> CheckEntries(const fs::path& root, const std::string& definer) {
  static const std::set<std::string> kExt = {".h", ".hpp", ".inl", ".cc", ".cpp"};
  static const std::regex kHandler(R"(\.On\s*\(\s*")");
  static const std::regex kTwin(R"(\bTwinOf\s*(<[^>]*>)?\s*\(\s*")");
  std::vector<fs::path> files;
  std::error_code ec;
  for (auto it = fs::recursive_directory_iterator(root / "src", ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (it->is_regular_file() && kExt.count(it->path().extension().string())) files.push_back(it->path());
  std::sort(files.begin(), files.end());
  std::vector<Finding> out;
  for (const auto& path : files) {
    const std::string rel = fs::relative(path, root).generic_string();
    std::ifstream in(path);
    std::string text;
    int line = 0;
    while (std::getline(in, text)) {
      ++line;
      const auto first = text.find_first_not_of(" \t");
      if (first != std::string::npos && text.compare(first, 2, "//") == 0) continue;
      const std::string at = rel + ":" + std::to_string(line) + ": ";
      if (std::regex_search(text, kHandler))
        out.push_back({"handler", rel, line, at + "a handler entry spells its name beside its member (NIMBLY_ON names it once)"});
      if (rel != definer && std::regex_search(text, kTwin))
        out.push_back({"twin", rel, line, at + "a twin spells its script member twice (NIMBLY_TWIN names it once)"});
    }
  }
  return out;
}

}  // namespace registries
