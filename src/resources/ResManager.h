#pragma once
// The asset-bundle manager: knows which asset lives in which bundle (the asset mapping of the
// global configuration bundle), loads bundles together with everything they depend on (the
// manifest bundle named after the platform), records which cache groups (modules) hold each
// loaded bundle, and unloads the bundles that nobody holds. It also hands the script host the
// bytes of Lua scripts and of protocol-buffer schema files.
//
// Bundle files live under the persistent data path, one file per bundle, named after the
// lower-case bundle name. All of it runs on the main thread, as frame-stepped tasks.
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/Singleton.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Bundle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"

namespace plat {
class BundleOpenRequest;
}
namespace plat::net {
class HttpClient;
}

// The record of one loaded bundle.
class CachedBundleInfo {
 public:
  std::shared_ptr<plat::Bundle> bundle;
  // The modules (cache-group names) that hold the bundle, in the order they came, each once.
  std::vector<std::string> moduleNames;
  // Real time since start-up of the last module addition (also of a module already present).
  float timeStamp = 0;

  // Permanent bundles are never unloaded; once set, the flag stays set.
  bool KeepPermanet() const { return keepPermanet_; }
  void KeepPermanet(bool on) { keepPermanet_ = keepPermanet_ || on; }
  void AddModule(const std::string& module, float now);
  // True when the module was listed.
  bool RemoveModule(const std::string& module);
  bool HasModule(const std::string& module) const;
  // No module holds it and it is not permanent.
  bool CanClear() const { return moduleNames.empty() && !keepPermanet_; }

 private:
  bool keepPermanet_ = false;
};

// Case-insensitive (ASCII) ordering of asset and bundle names.
struct NameLessIgnoreCase {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};

class ResManager : public SingletonBehaviour<ResManager> {
 public:
  using BundleCompletion = std::function<void(std::shared_ptr<plat::Bundle>)>;

  // The module of the global configuration bundle, and the one label of the script and schema bundles.
  static constexpr const char* GlobalResModule = "GlobalRes";
  static constexpr const char* ScriptModule = "LuaScript";

  // Set while a battle is being set up or runs / while the main game runs (written by the battle,
  // login and main windows); together they decide whether group caching shows the loading shade.
  static inline bool bInFight = false;
  static inline bool bInGame = false;
  // Both back to false (tests; a fresh start-up).
  static void ResetFlags() {
    bInFight = false;
    bInGame = false;
  }

  // Set when Init has finished.
  bool Initialized = false;
  // Idle seconds after which the sweep may unload a bundle that nobody holds.
  float canClearSince = 180;

  // Start-up loading: the manifest, the global configuration bundle (the single-build prefixes,
  // the asset mapping and the local-resource list), then the permanent script and schema bundles,
  // each step after the previous one. Once the mapping is read, the files of what start-up loads
  // next (the script and schema bundles and the local resources' bundles) are opened ahead, side by
  // side, so each later step finds its file open. Ends at once when already initialised.
  plat::Routine Init();

  // Loads the bundle and every bundle it depends on (dependencies first) and records the module in
  // each; each bundle file is read once even when several tasks ask for it at the same time.
  // completion gets the bundle, or null when it could not be loaded (logged). When the bundle and
  // all its dependencies are loaded already, completion runs inside the call that starts the task.
  plat::Routine LoadBundle(std::string bundleName, std::string moduleName, bool keepPermanent, BundleCompletion completion);
  // When the bundle and every dependency are loaded: records the module (and the permanent flag)
  // in each and answers true; otherwise answers false and changes nothing.
  bool refreshBundleModule(const std::string& bundleName, const std::string& moduleName, bool keepPermanent);
  // With clear: removes the module from every loaded bundle and unloads those nobody holds any more.
  // Without: nothing.
  void UnloadBundleInModule(const std::string& moduleName, bool clear);
  // Unloads every bundle that nobody holds and that is not permanent, however recently used.
  void clearUselessBundle();
  // Unloads those named bundles that are loaded, held by nobody, not permanent and idle for more
  // than canClearSince seconds.
  void ClearUselessBundles(const std::set<std::string>& bundleNames);
  int bundleCount() const { return static_cast<int>(_haveLoadedBundleDict.size()); }

  // The asset path of an asset name ("@" removed, compared ignoring case); "" and an error line
  // (unless logMiss is false) when the mapping lacks it.
  std::string AssetPathByAssetName(std::string_view assetName, bool logMiss = true) const;
  // The bundle an asset lives in: a path without "." is a bundle itself (a folder), as is a path
  // under a single-build prefix; otherwise the path's folder. "" for an unmapped asset.
  std::string BundlePathByAssetName(std::string_view assetName, bool logMiss = true) const;

  // The asset of a path out of a bundle: the path's last segment without its extension. A segment
  // without "." is refused (logged).
  template <class T>
  static std::shared_ptr<T> LoadAsset(std::string_view assetPath, const std::shared_ptr<plat::Bundle>& bundle) {
    return std::dynamic_pointer_cast<T>(LoadAssetOfType(assetPath, bundle, typeid(T)));
  }
  static std::shared_ptr<plat::TextAsset> LoadTextAsset(std::string_view assetPath, const std::shared_ptr<plat::Bundle>& bundle) {
    return LoadAsset<plat::TextAsset>(assetPath, bundle);
  }

  // The bytes of the script "<name>.lua" of the script bundle; empty when the name is not mapped.
  plat::Bytes loadLua(const std::string& luaName) const;
  // Whether the asset map names the script "<name>.lua" (a miss logs nothing).
  bool HasLua(const std::string& luaName) const { return !AssetPathByAssetName(luaName + ".lua", false).empty(); }
  // The bytes of a schema asset of the schema bundle; empty when the name is not mapped.
  plat::Bytes loadPb(const std::string& pbName) const;
  // Every schema asset ("x.pb.bytes") of the schema bundle as "x.pb".
  std::vector<std::string> pbNames() const;
  const std::vector<std::string>& GetLocalResourcesList() const { return _localResourcsNames; }

  // The address missing bundles are downloaded from: stored with "/" appended.
  void DownBundlePath(const std::string& url) { _downBundlePath = url + "/"; }
  const std::string& downBundlePath() const { return _downBundlePath; }

  // Downloads one bundle from url: on success completion gets the bundle read from the reply (or
  // null when the reply is not a bundle) and the body is then written to savePath, replacing any
  // file there. A failed request is tried again by a new task after a random 5 to 9 seconds,
  // without limit; this task then ends.
  plat::Routine DownBundle(std::string url, std::string savePath, BundleCompletion completion);
  // The HTTP client of bundle downloads; by default the manager's own, polled by the frame driver.
  void SetHttpClient(plat::net::HttpClient* client) { client_ = client; }
  // Download tasks started so far (the first attempts and their retries).
  int downBundleAttempts() const { return downBundleAttempts_; }

  // The full dependency list of a bundle (asked of the manifest once per name).
  std::vector<std::string> GetDependencies(const std::string& bundleName);

  // Starts the asynchronous opens of the files of the bundle and of every bundle it depends on
  // that is neither loaded, nor being loaded, nor opened ahead already (and whose file exists).
  // LoadBundle takes such an open in place of opening the file again: the bundle is registered
  // when its load comes to it, as without the open ahead.
  void OpenAhead(const std::string& bundleName);
  // Lets go of the opens ahead that no load has taken (their bundles close unregistered).
  void DropOpenedAhead();
  size_t openedAheadCount() const { return _openedAhead.size(); }

  // --- the lists of the global configuration bundle, read from their texts ---
  // Lines split at CR LF; "name,path" (further fields ignored, a line without a comma skipped and
  // logged); the first line of a name wins.
  void ReadAssetMapping(std::string_view text);
  // One prefix a line, trimmed, empty lines skipped.
  void ReadSingleBuildDirs(std::string_view text);
  // Lines split at CR LF when the text holds one, else at LF; "name.ext" gives name, other lines nothing.
  void ReadLocalResources(std::string_view text);

  // --- state, for the cache and for tests ---
  const CachedBundleInfo* LoadedBundle(const std::string& bundleName) const;
  CachedBundleInfo* LoadedBundle(const std::string& bundleName);
  bool IsLoading(const std::string& bundleName) const;
  const std::vector<std::pair<std::string, std::string>>& assetMapping() const { return _assetMappingArray; }
  const std::vector<std::string>& singleBuildBundleDirs() const { return _singleBuildBundleDirs; }
  const std::shared_ptr<plat::BundleManifest>& manifest() const { return _manifest; }
  const std::shared_ptr<plat::Bundle>& luaBundle() const { return _luaBundle; }
  const std::shared_ptr<plat::Bundle>& pbBundle() const { return _pbBundle; }
  // Lower-case (ASCII), as bundle names are registered.
  static std::string LowerName(std::string_view name);

 private:
  friend class LoadingClaim;
  static std::shared_ptr<plat::Asset> LoadAssetOfType(std::string_view assetPath, const std::shared_ptr<plat::Bundle>& bundle,
                                                      const std::type_info& type);
  void RegisterBundle(const std::string& name, std::shared_ptr<plat::Bundle> bundle, const std::string& module, bool keepPermanent);
  void AddModuleTo(CachedBundleInfo& info, const std::string& module, bool keepPermanent);
  void UnloadBundle(const std::string& name);
  void ReadGlobalConfig(const std::shared_ptr<plat::Bundle>& bundle);
  plat::net::HttpClient& Client();
  void OnDestroy() override;

  std::map<std::string, CachedBundleInfo> _haveLoadedBundleDict;
  std::map<std::string, std::string, NameLessIgnoreCase> _bundleMappingDict;
  std::vector<std::pair<std::string, std::string>> _assetMappingArray;
  std::vector<std::string> _localResourcsNames;
  std::map<std::string, std::vector<std::string>, NameLessIgnoreCase> _bundleDependencyInfoCaches;
  std::vector<std::string> _singleBuildBundleDirs;
  std::shared_ptr<plat::BundleManifest> _manifest;
  std::shared_ptr<plat::Bundle> _luaBundle, _pbBundle;
  std::string _downBundlePath;
  std::set<std::string> _loadingBundles;
  std::map<std::string, std::shared_ptr<plat::BundleOpenRequest>> _openedAhead;  // by bundle name
  plat::net::HttpClient* client_ = nullptr;
  std::shared_ptr<plat::net::HttpClient> ownClient_;
  int downBundleAttempts_ = 0;
};
