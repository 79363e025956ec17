#pragma once
// The registries' entries written once: a window's handler table names each entry after its member
// (NIMBLY_ON) and a script twin names its script member once (NIMBLY_TWIN), so that a misspelt or
// forgotten half cannot occur. The check finds entries still written the long way:
//   handler  `.On("Name", &W::Member)`: the name spelt beside the member;
//   twin     `TwinOf("name", ...)` outside the header that defines it: the name spelt twice, once
//            for the binder's Method and once for the twin.
// Comment lines are skipped.
#include <filesystem>
#include <string>
#include <vector>

namespace registries {

struct Finding {
  std::string rule;  // "handler" or "twin"
  std::string file;  // relative to the root, "/"-separated
  int line = 0;
  std::string message;
};

// Every long-way entry in the source and header files below root/src; `definer` (relative to the
// root) is the file that defines TwinOf and may spell it.
std::vector<Finding> CheckEntries(const std::filesystem::path& root, const std::string& definer);

}  // namespace registries
