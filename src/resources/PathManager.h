#pragma once
// Fixed path names of the resource layer: the download folders below the persistent data folder,
// the packaged resource folder, the sub-folders by kind and the file extensions.
#include <cstdint>
#include <string>

#include "core/Singleton.h"

class PathManager : public SingletonScriptable<PathManager> {
 public:
  static constexpr const char* DependencyFile = "dependency.txt";
  // The text asset the code loader reads.
  static constexpr const char* codeFile = "code";
  static constexpr const char* LanguageExtension = ".txt";
  static constexpr const char* BundleExtension = ".bundle";
  static constexpr const char* ResTableExtension = ".res";
  static constexpr const char* LightmapExtension = ".lm";

  // The persistent data folder, "<root>/art" and "<root>/back"; filled when the object is made.
  std::string root;
  std::string DownloadPath;
  std::string DownloadBackPath;
  std::string LocalResourcePath;

  // Kind 1 "/Bundles/", 2 "/Languages/", 3 "/ResTable/", 4 "/code/", 5 and 6 "/config/", else "/".
  static std::string SubDir(int32_t kind);

 protected:
  void AfterCreate() override;
};
