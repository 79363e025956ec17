#pragma once
// The registries' entries written once: a window's handler table names each entry after its member
// (NIMBLY_ON) and a script twin names its script member once (NIMBLY_TWIN), so that a misspelt or
// forgotten half cannot occur, and a layout component's fields form one list for reading and
// writing. The check finds entries still written the long way, and hand-written halves that
// disagree:
//   handler  `.On("Name", &W::Member)`: the name spelt beside the member;
//   twin     `TwinOf("name", ...)` outside the header that defines it: the name spelt twice, once
//            for the binder's Method and once for the twin.
//   field    a layout field list's `.Custom("key", read, write)` entry, whose two sides are written
//            by hand: a key (a text in a Read.../Write... call) named on one side only, or an
//            entry key that neither side names. A read-only entry (`.ReadOnly()` after it) is
//            left alone.
// Comment lines are skipped.
#include <filesystem>
#include <string>
#include <vector>

namespace registries {

struct Finding {
  std::string rule;  // "handler", "twin" or "field"
  std::string file;  // relative to the root, "/"-separated
  int line = 0;
  std::string message;
};

// Every long-way entry in the source and header files below root/src; `definer` (relative to the
// root) is the file that defines TwinOf and may spell it.
std::vector<Finding> CheckEntries(const std::filesystem::path& root, const std::string& definer);

}  // namespace registries
