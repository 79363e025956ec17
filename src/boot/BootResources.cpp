/*
 * Turns an asset name into decoded text: the name is checked, joined to one process-wide folder
 * with two extensions in turn, and the first file that can be read is decoded.
 */
#include "boot/BootResources.h"

#include "core/DataUtils.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace {
std::string& FolderSlot() {
  static std::string folder;
  return folder;
}

// A built-in name is a plain file name: no folder part, not empty, not "." or "..".
bool PlainName(const std::string& name) {
  // Both separators are refused, so "a/b" and "a\b" fail on each platform.
  return !name.empty() && name != "." && name != ".." && name.find('/') == std::string::npos &&
         name.find('\\') == std::string::npos && name.find('\0') == std::string::npos;
}
}  // namespace

const std::string& BootResources::Folder() { return FolderSlot(); }
void BootResources::SetFolder(std::string folder) { FolderSlot() = std::move(folder); }
void BootResources::Reset() { FolderSlot().clear(); }

std::optional<std::string> BootResources::LoadText(const std::string& name, std::string* error) {
  if (!PlainName(name)) {
    if (error) *error = "\"" + name + "\" is not the name of a built-in resource";
    return std::nullopt;
  }
  // The .json file wins when both exist; one that exists but cannot be read does not end the
  // search, so .txt is still tried.
  for (const char* ext : {".json", ".txt"}) {
    const std::string path = plat::PathCombine(Folder(), name + ext);
    if (plat::Files::Exists(path))
      if (auto text = plat::Files::ReadAll(path, error)) return LocalUtils::Utils::DecodeText(*text);
  }
  if (error) *error = "no built-in resource \"" + name + "\" in " + (Folder().empty() ? "(no folder)" : Folder());
  return std::nullopt;
}
