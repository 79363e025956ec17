#pragma once
// Where resources live and how the hot update remembers its progress: folder, file and preference
// key names of resource loading and the hot update (the done list of one update step is FileInfos).
#include <optional>
#include <string>
#include <string_view>

#include "platform/io/Paths.h"

class ResourceSettings {
 public:
  static constexpr const char* SINGLE_BUILD_DIR_CONF = "single_build_directory.txt";
  static constexpr const char* ASSET_MAPPING_CONF = "asset_mapping.txt";
  static constexpr const char* LOCAL_RESOURCES_CONF = "localresources.txt";
  static constexpr const char* RESTABLE_NAME = "resTable";
  static constexpr const char* CONFIG_NAME = "localconfig";
  static constexpr const char* HINTINFO_NAME = "UnzipHint";
  static constexpr const char* LINE_SPERATOR = "\n";
  static constexpr const char* FileInfoConf = "fileInfos.txt";
  static constexpr const char* BackUpdate_CONF = "backUpdateFiles.txt";
  static constexpr const char* Basic_CONF = "basicInfos.txt";
  // The download folders under the persistent data path (DownloadPath, BackUpdatePath).
  static constexpr const char* kDownloadFolder = "download";
  static constexpr const char* kBackUpdateFolder = "backdownload";
  static constexpr const char* HaveUpFile_CONF = "haveUpFileInfo.txt";
  static constexpr const char* LoadAssetFromBundleKey = "loadAssetFromBundle";
  static constexpr const char* PRODUCT_PATH_SOURCES = "Sources/Product";

  // The persistent data path (extracted and downloaded resources).
  static std::string ResRoot();
  static std::string ResUnzipPath();
  // The packaged streaming path, and the same followed by "/".
  static std::string LocalResRoot();
  static std::string LocalResPath();

  static std::string SourcesGlobalConf();  // "Sources/Product/GlobalConfig"
  static std::string AssetsGlobalConf();
  static std::string SourcesSingleBuildDirConf();
  static std::string AssetsSingleBuildDirConf();
  static std::string SourcesAssetMappingConf();
  static std::string SourcesLocalResourcesConf();

  static std::string GetBundlePath(std::string_view bundleName);
  static std::string GetUpBundlePath(std::string_view bundleName);
  // The persistent (or streaming) path joined with the platform's folder name; nullopt when the
  // running platform has no folder name.
  static std::optional<std::string> ManifestFilePath();
  static std::optional<std::string> LocalManifestFilePath();
  static std::string DownloadPath();    // foreground update downloads
  static std::string BackUpdatePath();  // background update downloads

  // The text after the last "/" (all of it when there is none).
  static std::string fileName(std::string_view fullPath);

  // Assets always come from bundles. The setter writes 0 under "loadAssetFromBundle" when switched
  // on and deletes that key when switched off; the getter ignores the key.
  static bool LoadFromBundle() { return true; }
  static void SetLoadFromBundle(bool on);

  // The folder name of a platform kind; nullopt for the kinds without one (editors but Windows', Linux).
  static std::optional<std::string> GetPlatform(plat::RuntimePlatform kind);
  static std::optional<std::string> Platform() { return GetPlatform(plat::Paths::Platform()); }

  // Preference keys of the hot update.
  static std::string LocalResKey(std::string_view installVersion);      // "LocalBundleRes_" + v
  static std::string versionKey() { return "resVersion"; }
  static std::string updatedKey(std::string_view version);              // "updated_" + v
  static std::string unzipUpdateKey(std::string_view version);          // "unzipupdate_" + v
  static std::string backUpdateKey(std::string_view installVersion);    // "backUpdated_" + v
  static std::string unzipBackUpdateKey(std::string_view installVersion);  // "unzipbackupdate_" + v
  static std::string hasBackUpdated(std::string_view installVersion);   // "hasBackUpdated_" + v
  static constexpr const char* BaseResVersionKey = "BaseResVersion";
};
