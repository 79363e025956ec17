/*
 * Builds the paths, file names and preference keys of resource loading by joining platform paths
 * with the header's constants. A path is returned whether or not anything exists there, so callers
 * must check the disk themselves. The two manifest paths depend on the running platform and can be
 * absent; the other strings always come back. Only SetLoadFromBundle changes anything, namely one
 * entry in the preference store.
 */
#include "core/ResourceSettings.h"

#include "platform/io/PrefStore.h"

using plat::PathCombine;
using plat::Paths;

std::string ResourceSettings::ResRoot() { return Paths::PersistentDataPath(); }
std::string ResourceSettings::ResUnzipPath() { return Paths::PersistentDataPath(); }
std::string ResourceSettings::LocalResRoot() { return Paths::StreamingAssetsPath(); }
std::string ResourceSettings::LocalResPath() { return Paths::StreamingAssetsPath() + "/"; }

std::string ResourceSettings::SourcesGlobalConf() { return std::string(PRODUCT_PATH_SOURCES) + "/GlobalConfig"; }
std::string ResourceSettings::AssetsGlobalConf() { return SourcesGlobalConf(); }
std::string ResourceSettings::SourcesSingleBuildDirConf() {
  return SourcesGlobalConf() + "/" + SINGLE_BUILD_DIR_CONF;
}
std::string ResourceSettings::AssetsSingleBuildDirConf() { return SourcesSingleBuildDirConf(); }
std::string ResourceSettings::SourcesAssetMappingConf() { return SourcesGlobalConf() + "/" + ASSET_MAPPING_CONF; }
std::string ResourceSettings::SourcesLocalResourcesConf() {
  return SourcesGlobalConf() + "/" + LOCAL_RESOURCES_CONF;
}

std::string ResourceSettings::GetBundlePath(std::string_view bundleName) {
  return PathCombine(Paths::PersistentDataPath(), bundleName);
}
std::string ResourceSettings::GetUpBundlePath(std::string_view bundleName) { return GetBundlePath(bundleName); }

// The manifest sits in a file named after the platform folder: on Android this is the persistent
// path joined with "Android". Test the result before use.
std::optional<std::string> ResourceSettings::ManifestFilePath() {
  auto folder = Platform();
  if (!folder) return std::nullopt;
  return PathCombine(Paths::PersistentDataPath(), *folder);
}

std::optional<std::string> ResourceSettings::LocalManifestFilePath() {
  auto folder = Platform();
  if (!folder) return std::nullopt;
  return PathCombine(Paths::StreamingAssetsPath(), *folder);
}

std::string ResourceSettings::DownloadPath() { return PathCombine(Paths::PersistentDataPath(), kDownloadFolder); }
std::string ResourceSettings::BackUpdatePath() { return PathCombine(Paths::PersistentDataPath(), kBackUpdateFolder); }

// For "a/b/c.txt" the last slash is at 3, so the text from 4 on, "c.txt", is returned; "a/b/"
// gives an empty string. A backslash does not count as a separator.
std::string ResourceSettings::fileName(std::string_view fullPath) {
  size_t slash = fullPath.rfind('/');
  return std::string(slash == std::string_view::npos ? fullPath : fullPath.substr(slash + 1));
}

void ResourceSettings::SetLoadFromBundle(bool on) {
  auto& store = plat::PrefStore::Default();
  if (on) store.SetInt(LoadAssetFromBundleKey, 0);
  else store.DeleteKey(LoadAssetFromBundleKey);
}

std::optional<std::string> ResourceSettings::GetPlatform(plat::RuntimePlatform kind) {
  using K = plat::RuntimePlatform;
  // Kinds that share a label share one folder, so the Windows editor reads the same manifest path
  // as the Windows player.
  switch (kind) {
    case K::MacPlayer: return "OSX";
    case K::WindowsPlayer:
    case K::WindowsEditor: return "Windows";
    case K::IPhonePlayer: return "iOS";
    case K::Android: return "Android";
    case K::WebGLPlayer: return "WebGL";
    case K::WindowsStoreX86:
    case K::WindowsStoreX64:
    case K::WindowsStoreArm: return "WSAPlayer";
    // Both manifest path functions pass this absence on to their callers.
    default: return std::nullopt;
  }
}

// The version is appended unchanged, so each version keeps its own entry: "1.2" gives
// "LocalBundleRes_1.2". Changing a prefix here or below would leave values stored under the old
// one unfound.
std::string ResourceSettings::LocalResKey(std::string_view v) { return "LocalBundleRes_" + std::string(v); }
std::string ResourceSettings::updatedKey(std::string_view v) { return "updated_" + std::string(v); }
std::string ResourceSettings::unzipUpdateKey(std::string_view v) { return "unzipupdate_" + std::string(v); }
std::string ResourceSettings::backUpdateKey(std::string_view v) { return "backUpdated_" + std::string(v); }
std::string ResourceSettings::unzipBackUpdateKey(std::string_view v) { return "unzipbackupdate_" + std::string(v); }
std::string ResourceSettings::hasBackUpdated(std::string_view v) { return "hasBackUpdated_" + std::string(v); }
