#pragma once
// The client's built-in resources: the few text assets that ship inside the client itself rather
// than in a bundle (the resource version and texts "UnzipHint", the first scene's layouts). They
// are files "<name>.json" (or "<name>.txt") in one folder that start-up names.
#include <optional>
#include <string>

class BootResources {
 public:
  // The folder of the built-in resources.
  static const std::string& Folder();
  static void SetFolder(std::string folder);
  // The text of a built-in text asset; nothing (and why) when there is none.
  static std::optional<std::string> LoadText(const std::string& name, std::string* error = nullptr);
  static void Reset();
};
