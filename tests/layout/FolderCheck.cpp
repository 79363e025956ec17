/*
 * Reads the build order and library dependencies out of the CMake files, then checks the includes
 * of the source files against them. ReadLayout walks the CMakeLists.txt files through ReadFolder
 * and ParseCMake and fills one Layout. CheckIncludes takes that Layout, closes the dependencies
 * with LinkedLibraries, resolves each include to a file of the tree and applies its rules to the
 * pair. CMake itself is not run: variables and conditions stay unevaluated text.
 */
#include "layout/FolderCheck.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace folders {
namespace {

struct Command {
  std::string name;  // lower-cased
  std::vector<std::string> args;
  int depth = 0;  // nesting in if/foreach/while/function/macro blocks
};

bool ReadText(const fs::path& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  out = s.str();
  return true;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The commands of a CMake file, comments dropped, with their arguments unquoted.
std::vector<Command> ParseCMake(const std::string& text) {
  std::vector<Command> out;
  int depth = 0;
  size_t i = 0;
  const size_t n = text.size();
  auto skipSpaceAndComments = [&] {
    while (i < n) {
      if (std::isspace(static_cast<unsigned char>(text[i]))) {
        ++i;
      } else if (text[i] == '#') {
        // A bracket comment may span lines and ends at "]]"; an unclosed one swallows the rest of
        // the text.
        if (text.compare(i, 3, "#[[") == 0) {
          size_t end = text.find("]]", i + 3);
          i = end == std::string::npos ? n : end + 2;
        } else {
          while (i < n && text[i] != '\n') ++i;
        }
      } else {
        break;
      }
    }
  };
  while (true) {
    skipSpaceAndComments();
    if (i >= n) break;
    size_t start = i;
    while (i < n && (std::isalnum(static_cast<unsigned char>(text[i])) || text[i] == '_')) ++i;
    if (i == start) {  // not a command: skip the character
      ++i;
      continue;
    }
    Command cmd;
    cmd.name = Lower(text.substr(start, i - start));
    skipSpaceAndComments();
    // A word without "(" is no command. The index already stands behind it, so the loop still
    // moves forward.
    if (i >= n || text[i] != '(') continue;
    ++i;
    int parens = 1;
    std::string arg;
    bool inArg = false;
    // inArg tells an empty quoted argument from no argument: "" is stored as an empty string,
    // while a run of spaces adds nothing.
    auto flush = [&] {
      if (inArg) cmd.args.push_back(arg);
      arg.clear();
      inArg = false;
    };
    while (i < n && parens > 0) {
      char c = text[i];
      if (c == '"') {
        ++i;
        inArg = true;
        // Inside quotes, spaces, "#" and parentheses are ordinary text. A backslash is dropped and
        // the character after it kept, so an escaped quote does not end the argument.
        while (i < n && text[i] != '"') {
          if (text[i] == '\\' && i + 1 < n) ++i;
          arg += text[i++];
        }
        ++i;
      } else if (c == '#') {
        flush();
        while (i < n && text[i] != '\n') ++i;
      } else if (std::isspace(static_cast<unsigned char>(c))) {
        flush();
        ++i;
      } else if (c == '(') {
        ++parens;
        arg += c;
        inArg = true;
        ++i;
      } else if (c == ')') {
        // Inner parentheses stay in the argument, but the command's own closing one does not:
        // "if((A) AND B)" gives "(A)", "AND" and "B".
        if (--parens > 0) {
          arg += c;
          inArg = true;
        }
        ++i;
      } else {
        arg += c;
        inArg = true;
        ++i;
      }
    }
    // The closing parenthesis ends the loop without a flush, so the last argument is stored here.
    flush();
    static const std::set<std::string> kOpen = {"if", "foreach", "while", "function", "macro", "block"};
    static const std::set<std::string> kClose = {"endif", "endforeach", "endwhile", "endfunction", "endmacro",
                                                 "endblock"};
    // A closing command lowers the depth before it is recorded and an opening one raises it after,
    // so "if" and "endif" at the top both get 0 and the commands between them get 1.
    if (kClose.count(cmd.name)) --depth;
    cmd.depth = depth;
    if (kOpen.count(cmd.name)) ++depth;
    out.push_back(std::move(cmd));
  }
  return out;
}

// Normalizing turns "src" with "../tests" into "tests", so a folder is named from the root however
// it was reached.
std::string Join(const std::string& dir, const std::string& sub) {
  fs::path p = dir.empty() ? fs::path(sub) : fs::path(dir) / sub;
  return p.lexically_normal().generic_string();
}

// Appends to layout depth first: a folder enters the order before its own file is read, so a
// parent precedes its children. An unreadable file adds an error, but the walk goes on with the
// other folders.
void ReadFolder(const fs::path& root, const std::string& dir, bool topLevel, Layout& layout) {
  std::string text;
  fs::path file = root / dir / "CMakeLists.txt";
  if (!ReadText(file, text)) {
    layout.errors.push_back("cannot read " + file.generic_string());
    return;
  }
  for (const Command& cmd : ParseCMake(text)) {
    if (cmd.name == "add_subdirectory" && !cmd.args.empty()) {
      // Conditional subfolders of the root file are left out of the order. Below the root they are
      // followed whatever their condition says.
      if (topLevel && cmd.depth > 0) continue;
      std::string child = Join(dir, cmd.args[0]);
      layout.order.push_back(child);
      ReadFolder(root, child, false, layout);
    } else if (cmd.name == "nimbly_library" && !cmd.args.empty()) {
      Library lib;
      lib.name = cmd.args[0];
      lib.folder = dir;
      // A keyword switches collecting on or off for the names after it: "nimbly_library(net DEPS
      // io core EXCLUDE x)" gives the dependencies io and core, and x is dropped.
      bool inDeps = false;
      for (size_t k = 1; k < cmd.args.size(); ++k) {
        const std::string& a = cmd.args[k];
        if (a == "DEPS" || a == "PUBLIC_INCLUDE" || a == "EXCLUDE") {
          inDeps = a == "DEPS";
        } else if (inDeps) {
          lib.deps.push_back(a);
        }
      }
      // emplace leaves an existing entry alone, so the first declaration of a name wins and a
      // later one is only reported.
      if (!layout.libraries.emplace(lib.name, lib).second)
        layout.errors.push_back("library " + lib.name + " declared twice (" + dir + ")");
    }
  }
}

// The deepest of the given folders that holds path (both relative to the root); empty for none.
std::string Owner(const std::string& path, const std::vector<std::string>& folders) {
  std::string best;
  for (const std::string& f : folders) {
    // The "/" right after the prefix keeps "src/net" from owning "src/network/a.h". Of several
    // matches the longest wins.
    if (path.size() > f.size() && path.compare(0, f.size(), f) == 0 && path[f.size()] == '/' &&
        f.size() > best.size())
      best = f;
  }
  return best;
}

bool IsSource(const fs::path& p) {
  static const std::set<std::string> kExt = {".h", ".hh", ".hpp", ".inl", ".c", ".cc", ".cpp", ".cxx"};
  return kExt.count(p.extension().string()) > 0;
}

struct Include {
  int line;
  bool quoted;
  std::string name;
};

// Works on single lines and evaluates no preprocessor conditions, so includes in both branches of
// an #if count. "# include" with spaces is accepted; "#include_next" falls out because no quote or
// "<" follows the seven letters.
std::vector<Include> ReadIncludes(const std::string& text) {
  std::vector<Include> out;
  std::istringstream in(text);
  std::string line;
  int number = 0;
  while (std::getline(in, line)) {
    ++number;
    size_t i = line.find_first_not_of(" \t");
    if (i == std::string::npos || line[i] != '#') continue;
    i = line.find_first_not_of(" \t", i + 1);
    if (i == std::string::npos || line.compare(i, 7, "include") != 0) continue;
    i = line.find_first_not_of(" \t", i + 7);
    if (i == std::string::npos || (line[i] != '"' && line[i] != '<')) continue;
    char close = line[i] == '"' ? '"' : '>';
    size_t end = line.find(close, i + 1);
    if (end == std::string::npos) continue;
    out.push_back({number, close == '"', line.substr(i + 1, end - i - 1)});
  }
  return out;
}

bool HasDetailFolder(const std::string& relative) {
  std::string rest = relative;
  size_t pos = 0;
  while (true) {
    size_t slash = rest.find('/', pos);
    if (slash == std::string::npos) return false;  // the last part is the file's name
    // Compares a whole path part: "detail/x.h" matches, "details/x.h" does not, and neither does a
    // file merely called detail.h.
    if (rest.compare(pos, slash - pos, "detail") == 0) return true;
    pos = slash + 1;
  }
}

}  // namespace

Layout ReadLayout(const fs::path& root) {
  Layout layout;
  ReadFolder(root, "", true, layout);
  return layout;
}

// The result holds name itself and everything it reaches through DEPS, directly or not. A name
// that is not a declared library is skipped, so an unknown start gives an empty list.
std::vector<std::string> LinkedLibraries(const Layout& layout, const std::string& name) {
  std::vector<std::string> out;
  std::vector<std::string> todo = {name};
  std::set<std::string> seen;
  while (!todo.empty()) {
    std::string cur = todo.back();
    todo.pop_back();
    auto it = layout.libraries.find(cur);
    // seen stops a library reached twice from being expanded again, which also ends the walk when
    // dependencies form a cycle.
    if (it == layout.libraries.end() || !seen.insert(cur).second) continue;
    out.push_back(cur);
    for (const std::string& d : it->second.deps) todo.push_back(d);
  }
  std::sort(out.begin(), out.end());
  return out;
}

std::vector<Finding> CheckIncludes(const fs::path& root, const Layout& layout, const std::vector<WideHeader>& wide) {
  std::map<std::string, const WideHeader*> wideByHeader;
  // Holds pointers into wide, so the loop variable must stay a reference; with a copy they would
  // dangle.
  for (const WideHeader& w : wide) wideByHeader[w.header] = &w;
  std::vector<std::string> libFolders;
  std::map<std::string, std::string> libOfFolder;
  for (const auto& [name, lib] : layout.libraries) {
    libFolders.push_back(lib.folder);
    libOfFolder[lib.folder] = name;
  }
  std::map<std::string, size_t> rank;
  // emplace keeps the first position when a folder is listed more than once.
  for (size_t k = 0; k < layout.order.size(); ++k) rank.emplace(layout.order[k], k);
  std::map<std::string, std::set<std::string>> linked;
  for (const auto& [name, lib] : layout.libraries) {
    auto all = LinkedLibraries(layout, name);
    linked[name] = std::set<std::string>(all.begin(), all.end());
  }

  // A file under nested build folders is met once for each of them. The set keeps one copy and
  // puts the findings in path order.
  std::set<std::string> files;
  for (const std::string& folder : layout.order) {
    fs::path dir = root / folder;
    std::error_code ec;
    if (!fs::is_directory(dir, ec)) continue;
    for (auto it = fs::recursive_directory_iterator(dir, ec); !ec && it != fs::recursive_directory_iterator();
         it.increment(ec)) {
      if (it->is_regular_file() && IsSource(it->path()))
        files.insert(it->path().lexically_relative(root).generic_string());
    }
  }

  const fs::path includeRoot = root / "src";
  std::vector<Finding> findings;
  for (const std::string& file : files) {
    std::string text;
    if (!ReadText(root / file, text)) continue;
    const std::string fromFolder = Owner(file, layout.order);
    const std::string fromLibFolder = Owner(file, libFolders);
    // The unit is the library folder if there is one, else the build folder, so subfolders of one
    // library count as the same unit.
    const std::string fromUnit = fromLibFolder.empty() ? fromFolder : fromLibFolder;
    for (const Include& inc : ReadIncludes(text)) {
      std::vector<fs::path> candidates;
      // A quoted include is tried beside the including file first, then under src/; one in angle
      // brackets only under src/. The first existing file wins.
      if (inc.quoted) candidates.push_back((root / file).parent_path() / inc.name);
      candidates.push_back(includeRoot / inc.name);
      std::string header;
      for (const fs::path& c : candidates) {
        std::error_code ec;
        if (fs::is_regular_file(c, ec)) {
          header = c.lexically_normal().lexically_relative(root).generic_string();
          break;
        }
      }
      // Drops headers that were not found, lie outside the root or belong to no build folder. The
      // rank.at calls below depend on this, since they throw for a folder that is not in the
      // order.
      if (header.empty() || header.rfind("..", 0) == 0 || !files.count(header)) continue;
      const std::string toFolder = Owner(header, layout.order);
      const std::string toLibFolder = Owner(header, libFolders);
      const std::string toUnit = toLibFolder.empty() ? toFolder : toLibFolder;
      const std::string where = file + ":" + std::to_string(inc.line) + ": includes " + header;
      // The rules are independent, so one include can yield several findings.
      auto add = [&](const char* rule, const std::string& why) {
        findings.push_back({rule, file, inc.line, header, where + ": " + why});
      };
      if (rank.at(toFolder) > rank.at(fromFolder))
        add("upward", toFolder + " comes after " + fromFolder + " in the build order");
      // Two files of the same library, or a file outside any library, need no link between them.
      if (!fromLibFolder.empty() && !toLibFolder.empty() && fromLibFolder != toLibFolder) {
        const std::string& from = libOfFolder[fromLibFolder];
        const std::string& to = libOfFolder[toLibFolder];
        if (!linked[from].count(to)) add("unlinked", from + " does not link " + to);
      }
      // The unit's folder and its slash are cut off first, so only a detail folder below the unit
      // counts: "src/net/detail/a.h" in unit "src/net" is tested as "detail/a.h".
      if (fromUnit != toUnit && HasDetailFolder(header.substr(toUnit.size() + 1)))
        add("detail", "a detail/ header of " + toUnit + " is private to it");
      auto w = wideByHeader.find(header);
      // scope is a path prefix: files outside it may include the header freely, while those inside
      // must be listed by their exact path.
      if (w != wideByHeader.end() && file.rfind(w->second->scope, 0) == 0 &&
          std::find(w->second->allowed.begin(), w->second->allowed.end(), file) == w->second->allowed.end())
        add("wide", "only the files on its list may include it; include the headers this file uses");
    }
  }
  return findings;
}

}  // namespace folders
