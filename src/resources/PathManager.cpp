/*
 * Maps a folder kind to its slash-delimited sub-path and fills the path fields from the persistent
 * data folder when the singleton object is created.
 */
#include "resources/PathManager.h"

#include "platform/io/Paths.h"

std::string PathManager::SubDir(int32_t kind) {
  switch (kind) {
    case 1: return "/Bundles/";
    case 2: return "/Languages/";
    case 3: return "/ResTable/";
    case 4: return "/code/";
    case 5:
    case 6: return "/config/";
    default: return "/";
  }
}

void PathManager::AfterCreate() {
  root = plat::Paths::PersistentDataPath();
  DownloadPath = root + "/art";
  DownloadBackPath = root + "/back";
  LocalResourcePath = "Sources/Product/LocalResource";
}
