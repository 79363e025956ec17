#pragma once
// The folder-order check: reads the build order and the libraries from a tree's CMake files and
// checks every #include of the ordered folders against these rules:
//   upward    a file includes a header of a folder that comes later in the build order;
//   unlinked  a library's file includes a header of a library it does not link (DEPS of its
//             nimbly_library call, followed transitively);
//   detail    a file outside a library includes a header in that library's detail/ folder;
//   wide      a file includes a header that makes a whole family of types visible (the caller
//             names such headers) and is not one of the few files allowed to.
// The build order is the top-level CMakeLists.txt's unconditional add_subdirectory calls, in order,
// each followed at once by the add_subdirectory calls of the folder it adds (so src/platform's own
// order counts within it). Folders added under an option (tests, benchmarks, fuzz targets) sit
// above everything and are not checked: a library's tests may reach its internals.
#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace folders {

struct Library {
  std::string name;
  std::string folder;  // relative to the tree's root, "/"-separated
  std::vector<std::string> deps;
};

struct Layout {
  std::vector<std::string> order;  // folders relative to the root, in build order
  std::map<std::string, Library> libraries;  // by name
  std::vector<std::string> errors;  // unreadable CMake files, libraries declared twice
};

// A header that pulls in a whole family of types, and the only files below scope that may include
// it (files elsewhere, such as tools, are not checked); every path relative to the tree's root,
// "/"-separated.
struct WideHeader {
  std::string header;
  std::vector<std::string> allowed;
  std::string scope = "src/";
};

struct Finding {
  std::string rule;     // "upward", "unlinked", "detail" or "wide"
  std::string file;     // the including file, relative to the root
  int line = 0;
  std::string header;   // the included file, relative to the root
  std::string message;  // one line naming the file, the line, the header and the rule
};

// The build order and the libraries of the tree at root.
Layout ReadLayout(const std::filesystem::path& root);
// The names of the libraries that name links, itself included, following DEPS transitively.
std::vector<std::string> LinkedLibraries(const Layout& layout, const std::string& name);
// Every include of a source or header file under the ordered folders that breaks a rule.
// Includes are resolved as the compiler does: "x" first beside the including file, then below
// root/src (the include root every library shares); <x> below root/src only. Includes that do not
// resolve to a file of an ordered folder (system and package headers) are not checked.
std::vector<Finding> CheckIncludes(const std::filesystem::path& root, const Layout& layout,
                                   const std::vector<WideHeader>& wide = {});

}  // namespace folders
