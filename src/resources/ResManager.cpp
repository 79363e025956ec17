/*
 * Loads asset bundles together with their dependencies, records which modules hold each one and
 * unloads those that may go. Init reads the manifest first, then the configuration bundle whose
 * texts map asset names to paths, then the script and schema bundles those paths lead to.
 * LoadBundle is the centre: it takes each bundle from the loaded set, from another task's load,
 * from disk or from the download address, and counts it as finished whatever the outcome. The
 * loaded, loading and opened-ahead collections share lower-case names as keys, so a name must be
 * lowered before it reaches them. Routines can outlive the manager and therefore test a live
 * reference after each wait.
 */
#include "resources/ResManager.h"

#include <algorithm>

#include "core/DataUtils.h"
#include "core/Debuger.h"
#include "core/Format.h"
#include "core/ResourceSettings.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/AsciiText.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Random.h"
#include "platform/io/Files.h"
#include "platform/net/HttpClient.h"

namespace {

float Now() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

// The pieces are views into text and are valid only as long as it is. Empty pieces are kept:
// "a,,b" split at "," gives "a", "" and "b", and an empty text gives one empty piece. The
// separator must not be empty, or the search would never advance.
std::vector<std::string_view> SplitAt(std::string_view text, std::string_view sep) {
  std::vector<std::string_view> out;
  size_t start = 0;
  for (;;) {
    size_t at = text.find(sep, start);
    if (at == std::string_view::npos) {
      out.push_back(text.substr(start));
      return out;
    }
    out.push_back(text.substr(start, at - start));
    start = at + sep.size();
  }
}

std::string WithoutAt(std::string_view name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (c != '@') out.push_back(c);
  return out;
}

// A bundle name is a relative path below the data folder: not absolute, no "." or ".." segment.
bool IsSafeBundleName(std::string_view name) {
  // Whole segments are compared, so "ui/../x" is refused while "ui/a..b" passes.
  if (name.empty() || name.front() == '/') return false;
  for (std::string_view seg : SplitAt(name, "/"))
    if (seg == ".." || seg == ".") return false;
  return true;
}

}  // namespace

// Holds a bundle's place in the loading set while one task reads it. Whatever ends the task (the
// load finishing or failing, or the task being stopped), the name leaves the set, so a later
// request loads the bundle again instead of waiting for a load that will never finish.
class LoadingClaim {
 public:
  LoadingClaim(ResManager* owner, std::string name) : owner_(owner), name_(std::move(name)) {
    // The set is entered on construction, so from here on IsLoading answers true for other tasks.
    owner->_loadingBundles.insert(name_);
  }
  ~LoadingClaim() {
    if (request) request->Cancel();
    // A claim can sit in a download's completion and outlive the manager, hence the live reference
    // instead of a plain pointer.
    if (ResManager* m = owner_.get()) m->_loadingBundles.erase(name_);
  }
  LoadingClaim(const LoadingClaim&) = delete;
  LoadingClaim& operator=(const LoadingClaim&) = delete;
  std::shared_ptr<plat::BundleOpenRequest> request;

 private:
  plat::LiveRef<ResManager> owner_;
  std::string name_;
};

// ------------------------------------------------------------------ CachedBundleInfo

void CachedBundleInfo::AddModule(const std::string& module, float now) {
  // A module is listed once however often it asks, so a single RemoveModule releases it. The time
  // is renewed even for a module already listed, which postpones the age-based clearing.
  if (!HasModule(module)) moduleNames.push_back(module);
  timeStamp = now;
}

// The result tells whether the module was a holder; UnloadBundleInModule relies on it to leave
// bundles alone that the module never held.
bool CachedBundleInfo::RemoveModule(const std::string& module) {
  auto it = std::find(moduleNames.begin(), moduleNames.end(), module);
  if (it == moduleNames.end()) return false;
  moduleNames.erase(it);
  return true;
}

bool CachedBundleInfo::HasModule(const std::string& module) const {
  return std::find(moduleNames.begin(), moduleNames.end(), module) != moduleNames.end();
}

bool NameLessIgnoreCase::operator()(std::string_view a, std::string_view b) const {
  size_t n = std::min(a.size(), b.size());
  for (size_t i = 0; i < n; ++i) {
    char x = plat::ToLowerAscii(a[i]), y = plat::ToLowerAscii(b[i]);
    // Compared as unsigned bytes, so characters above 127 sort the same whether or not char is
    // signed. Names that differ only in case are equivalent keys, and a name sorts before its own
    // extensions: "ui" before "UI/a".
    if (x != y) return static_cast<unsigned char>(x) < static_cast<unsigned char>(y);
  }
  return a.size() < b.size();
}

// ------------------------------------------------------------------ names and lists

std::string ResManager::LowerName(std::string_view name) {
  return plat::ToLowerAscii(name);
}

std::string ResManager::AssetPathByAssetName(std::string_view assetName, bool logMiss) const {
  // The lookup uses the name without "@", so "@icon" and "icon" give the same path. A miss gives
  // an empty string, which callers test for.
  std::string name = WithoutAt(assetName);
  auto it = _bundleMappingDict.find(name);
  if (it != _bundleMappingDict.end()) return it->second;
  if (logMiss) Debuger::LogFormatArgs("没有找到对应的Asset {0}!", name, LogLevel::Error);
  return std::string();
}

std::string ResManager::BundlePathByAssetName(std::string_view assetName, bool logMiss) const {
  std::string path = AssetPathByAssetName(assetName, logMiss);
  // A path without a dot already names a bundle, and the empty path of a miss also leaves here
  // unchanged.
  if (path.find('.') == std::string::npos) return path;
  for (const std::string& prefix : _singleBuildBundleDirs)
    if (path.compare(0, prefix.size(), prefix) == 0) return path;
  // An asset normally lives in the bundle named after its folder: "art/ui/login.prefab" gives
  // "art/ui". If "art/ui" is among the single-build prefixes, the loop above returns the full path
  // instead, as the asset has a bundle to itself. The prefix test is plain text, so "art/ui" also
  // covers "art/uiold/x.png".
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

void ResManager::ReadAssetMapping(std::string_view text) {
  _assetMappingArray.clear();
  _bundleMappingDict.clear();
  for (std::string_view line : SplitAt(text, "\r\n")) {
    if (line.empty()) continue;
    auto fields = SplitAt(line, ",");
    if (fields.size() < 2) {
      Debuger::LogFormatArgs("{0}: the line \"{1}\" has no asset path and is skipped", ResourceSettings::ASSET_MAPPING_CONF,
                             std::string(line), LogLevel::Warning);
      continue;
    }
    std::string name(fields[0]), path(fields[1]);
    // The array keeps repeated names too, in file order. It has to copy the strings before the
    // next line moves them away.
    _assetMappingArray.emplace_back(name, path);
    _bundleMappingDict.emplace(std::move(name), std::move(path));  // the first line of a name wins
  }
}

void ResManager::ReadSingleBuildDirs(std::string_view text) {
  _singleBuildBundleDirs.clear();
  for (std::string_view line : SplitAt(text, ResourceSettings::LINE_SPERATOR)) {
    std::string_view t = plat::TrimAscii(line);
    // A blank entry must not get in: as an empty prefix it would match every path, and
    // BundlePathByAssetName would then treat every asset as built singly.
    if (!t.empty()) _singleBuildBundleDirs.emplace_back(t);
  }
}

void ResManager::ReadLocalResources(std::string_view text) {
  _localResourcsNames.clear();
  std::string_view sep = text.find("\r\n") != std::string_view::npos ? "\r\n" : "\n";
  for (std::string_view line : SplitAt(text, sep)) {
    if (line.empty()) continue;
    auto parts = SplitAt(line, ".");
    // Only lines with exactly one dot count: "tips.txt" is kept as "tips", while "readme" and
    // "a.b.txt" are passed over.
    if (parts.size() == 2) _localResourcsNames.emplace_back(parts[0]);
  }
}

// ------------------------------------------------------------------ assets out of bundles

std::shared_ptr<plat::Asset> ResManager::LoadAssetOfType(std::string_view assetPath, const std::shared_ptr<plat::Bundle>& bundle,
                                                         const std::type_info& type) {
  size_t slash = assetPath.rfind('/');
  std::string_view segment = slash == std::string_view::npos ? assetPath : assetPath.substr(slash + 1);
  // The extension is looked for in the last segment only, so a dot in a folder name does not count
  // as one. The last dot decides: "x/login.pb.bytes" is asked for as "login.pb".
  size_t dot = segment.rfind('.');
  if (dot == std::string_view::npos) {
    plat::EngineLog::Error("The asset path '" + std::string(assetPath) +
                           "' is wrong: it must end in a file extension, as in Sources/Product/name.txt");
    return nullptr;
  }
  std::string name(segment.substr(0, dot));
  if (!bundle) {
    plat::EngineLog::Error("No bundle to load '" + std::string(assetPath) + "' from");
    return nullptr;
  }
  std::string why;
  auto obj = bundle->LoadAsset(name, &type, &why);
  if (!obj) plat::EngineLog::Warning(why);
  return obj;
}

plat::Bytes ResManager::loadLua(const std::string& luaName) const {
  // Scripts are mapped with their extension, so "main" is looked up as "main.lua"; loadPb below
  // uses its name as given. Empty bytes stand for an unmapped name as well as for an asset that
  // does not load.
  std::string path = AssetPathByAssetName(luaName + ".lua");
  if (path.empty()) return {};
  auto text = LoadTextAsset(path, _luaBundle);
  return text ? text->bytes() : plat::Bytes();
}

plat::Bytes ResManager::loadPb(const std::string& pbName) const {
  std::string path = AssetPathByAssetName(pbName);
  if (path.empty()) return {};
  auto text = LoadTextAsset(path, _pbBundle);
  return text ? text->bytes() : plat::Bytes();
}

std::vector<std::string> ResManager::pbNames() const {
  std::vector<std::string> out;
  if (!_pbBundle) return out;
  static constexpr std::string_view kSuffix = ".pb.bytes";
  for (std::string name : _pbBundle->GetAllAssetNames()) {
    if (name.size() < kSuffix.size() || name.compare(name.size() - kSuffix.size(), kSuffix.size(), kSuffix) != 0) continue;
    std::replace(name.begin(), name.end(), '\\', '/');
    size_t slash = name.rfind('/');
    std::string file = slash == std::string::npos ? name : name.substr(slash + 1);
    // Only ".bytes" is cut off: the 14 characters of "login.pb.bytes" become the 8 of "login.pb".
    out.push_back(file.substr(0, file.size() - std::string_view(".bytes").size()));
  }
  return out;
}

// ------------------------------------------------------------------ bookkeeping

const CachedBundleInfo* ResManager::LoadedBundle(const std::string& bundleName) const {
  auto it = _haveLoadedBundleDict.find(LowerName(bundleName));
  return it == _haveLoadedBundleDict.end() ? nullptr : &it->second;
}

// The pointer leads into the loaded collection and must not be kept past the unloading of that
// bundle.
CachedBundleInfo* ResManager::LoadedBundle(const std::string& bundleName) {
  auto it = _haveLoadedBundleDict.find(LowerName(bundleName));
  return it == _haveLoadedBundleDict.end() ? nullptr : &it->second;
}

bool ResManager::IsLoading(const std::string& bundleName) const { return _loadingBundles.count(LowerName(bundleName)) != 0; }

std::vector<std::string> ResManager::GetDependencies(const std::string& bundleName) {
  std::string name = LowerName(bundleName);
  auto it = _bundleDependencyInfoCaches.find(name);
  if (it != _bundleDependencyInfoCaches.end()) return it->second;
  if (!_manifest) return {};  // not asked yet: nothing is kept, so the manifest is asked once it is there
  auto deps = _manifest->GetAllDependencies(name);
  // The answer is kept per name and handed out as a copy, so callers can append the bundle itself
  // to their list without changing the stored one.
  _bundleDependencyInfoCaches.emplace(name, deps);
  return deps;
}

void ResManager::AddModuleTo(CachedBundleInfo& info, const std::string& module, bool keepPermanent) {
  info.AddModule(module, Now());
  info.KeepPermanet(keepPermanent);
}

void ResManager::RegisterBundle(const std::string& name, std::shared_ptr<plat::Bundle> bundle, const std::string& module,
                                bool keepPermanent) {
  // The name must already be in lower case, since LoadedBundle looks up lowered names only. An
  // entry that exists keeps its modules and gets the new bundle.
  CachedBundleInfo& info = _haveLoadedBundleDict[name];
  info.bundle = std::move(bundle);
  AddModuleTo(info, module, keepPermanent);
}

void ResManager::UnloadBundle(const std::string& name) {
  auto it = _haveLoadedBundleDict.find(name);
  if (it == _haveLoadedBundleDict.end()) {
    Debuger::Log("bundleName 为空", LogLevel::Error);
    return;
  }
  // The entry is removed before the bundle is unloaded, so no lookup made meanwhile can return a
  // bundle that is going away. The name must not be a reference to the entry's own key, which the
  // erase destroys; callers pass copies.
  std::shared_ptr<plat::Bundle> bundle = std::move(it->second.bundle);
  _haveLoadedBundleDict.erase(it);
  if (bundle) bundle->Unload(true);
}

bool ResManager::refreshBundleModule(const std::string& bundleName, const std::string& moduleName, bool keepPermanent) {
  std::string name = LowerName(bundleName);
  std::vector<std::string> items = GetDependencies(name);
  items.push_back(name);
  // All or nothing: the first loop only checks, so when one dependency is not loaded, false is
  // returned and no bundle has gained the module. Nothing is loaded here.
  for (const std::string& item : items)
    if (!_haveLoadedBundleDict.count(item)) return false;
  for (const std::string& item : items) AddModuleTo(_haveLoadedBundleDict[item], moduleName, keepPermanent);
  return true;
}

void ResManager::UnloadBundleInModule(const std::string& moduleName, bool clear) {
  if (!clear) return;
  // Names are gathered first because UnloadBundle erases from the collection this loop walks.
  // RemoveModule stands first in the condition, so the module is released from bundles that stay
  // loaded too.
  std::vector<std::string> doomed;
  for (auto& [name, info] : _haveLoadedBundleDict)
    if (info.RemoveModule(moduleName) && info.CanClear()) doomed.push_back(name);
  for (const std::string& name : doomed) UnloadBundle(name);
}

void ResManager::clearUselessBundle() {
  std::vector<std::string> doomed;
  // Unlike ClearUselessBundles below, this looks at every loaded bundle and asks for no minimum
  // age.
  for (auto& [name, info] : _haveLoadedBundleDict)
    if (info.CanClear()) doomed.push_back(name);
  for (const std::string& name : doomed) UnloadBundle(name);
}

void ResManager::ClearUselessBundles(const std::set<std::string>& bundleNames) {
  if (bundleNames.empty()) return;
  const float now = Now();
  // A set of lowered names, so "UI/A" and "ui/a" lead to one unload; a second would find no entry
  // and log an error.
  std::set<std::string> doomed;
  for (const std::string& n : bundleNames) {
    std::string name = LowerName(n);
    auto it = _haveLoadedBundleDict.find(name);
    if (it == _haveLoadedBundleDict.end()) continue;
    // The age runs from the last time a module was added. With canClearSince at 60, a bundle last
    // asked for at 100 stays at 160 and goes at 161, provided CanClear agrees.
    if (it->second.CanClear() && now - it->second.timeStamp > canClearSince) doomed.insert(name);
  }
  for (const std::string& name : doomed) UnloadBundle(name);
}

// ------------------------------------------------------------------ loading

plat::Routine ResManager::LoadBundle(std::string bundleName, std::string moduleName, bool keepPermanent,
                                     BundleCompletion completion) {
  plat::LiveRef<ResManager> self(this);
  const std::string name = LowerName(bundleName);
  std::vector<std::string> work = GetDependencies(name);
  // The bundle itself goes last, so its dependencies are dealt with before it.
  work.push_back(name);
  // Shared with the download completions, which may run after this loop has moved on and even
  // after this routine has ended.
  auto finished = std::make_shared<size_t>(0);

  for (const std::string& item : work) {
    if (auto it = _haveLoadedBundleDict.find(item); it != _haveLoadedBundleDict.end()) {
      // Dependencies gain the module just as the bundle does, so releasing the module later
      // reaches them as well.
      AddModuleTo(it->second, moduleName, keepPermanent);
      ++*finished;
      continue;
    }
    if (_loadingBundles.count(item)) {
      // Another task reads it: wait, frame by frame, until it leaves the loading set, then only add
      // the module. A condition wait, so a load that the other task finishes in this frame's
      // routine pass is seen in the same pass.
      // (the wait is a named local: GCC 12 mishandles a capturing temporary inside co_yield)
      plat::Wait otherLoad = plat::WaitUntil([self, item] { return !self || !self->IsLoading(item); });
      co_yield std::move(otherLoad);
      if (!self) co_return;
      if (auto it = _haveLoadedBundleDict.find(item); it != _haveLoadedBundleDict.end())
        AddModuleTo(it->second, moduleName, keepPermanent);
      ++*finished;  // a load that failed there counts as finished here too
      continue;
    }
    if (!IsSafeBundleName(item)) {
      Debuger::LogFormatArgs("bundle name \"{0}\" is not a path inside the data folder; it is not loaded", item, LogLevel::Error);
      ++*finished;
      continue;
    }

    std::string why;
    // Shared ownership lets the claim pass from this loop into a download completion; on the other
    // ways out it ends with the loop iteration.
    auto claim = std::make_shared<LoadingClaim>(this, item);
    const std::string path = ResourceSettings::GetBundlePath(item);
    if (auto ahead = _openedAhead.find(item); ahead != _openedAhead.end()) {
      // A request made by OpenAhead is taken over, so the file is not opened a second time, and
      // from now on it ends with the claim.
      claim->request = std::move(ahead->second);
      _openedAhead.erase(ahead);
    } else if (plat::Files::Exists(path)) {
      claim->request = plat::BundleSystem::Get().OpenAsync(path);
    }
    if (claim->request) {
      // the file opens asynchronously: a frame at least, unless it was opened ahead
      while (!claim->request->isDone()) {
        co_yield plat::NextFrame();
        if (!self) co_return;
      }
      if (auto bundle = claim->request->bundle()) {
        // Registration must come before the claim ends: a waiting task looks for the bundle as
        // soon as the name leaves the loading set, and in the other order it would find nothing
        // and count a failure.
        RegisterBundle(item, std::move(bundle), moduleName, keepPermanent);
        ++*finished;
        continue;  // the claim ends here: the bundle is registered
      }
      why = claim->request->error();
      claim->request.reset();
    } else {
      why = "bundle file " + path + " does not exist";
    }
    Debuger::LogFormatArgs("bundle \"{0}\" cannot be loaded: {1}", item, why, LogLevel::Error);
    if (_downBundlePath.empty()) {
      // Nothing to fetch it from: it leaves the loading set, so a later request tries again.
      Debuger::Log("bundle下载地址有误,请检查", LogLevel::Error);
      ++*finished;
      continue;
    }
    // Fetched from the download address; the claim holds its place in the loading set until a
    // download succeeds (retries finish later and count then).
    BundleCompletion registerIt = [this, self, claim, item, moduleName, keepPermanent,
                                   finished](std::shared_ptr<plat::Bundle> bundle) mutable {
      if (!self) return;
      // As above, the bundle is registered before the claim is let go. A null bundle is only
      // reported; the item still counts, or the loop at the end would wait forever.
      if (bundle) RegisterBundle(item, std::move(bundle), moduleName, keepPermanent);
      else Debuger::LogFormatArgs("the download of bundle \"{0}\" is not a bundle", item, LogLevel::Error);
      claim.reset();
      ++*finished;
    };
    claim.reset();  // the completion holds it now
    co_yield DownBundle(_downBundlePath + item, path, std::move(registerIt));
    if (!self) co_return;
    co_yield plat::NextFrame();
    if (!self) co_return;
  }

  // Waits for downloads that went into a retry. With two dependencies and one of them retrying,
  // the count stands at 2 of 3 here until that completion raises it. Retries have no limit, so
  // neither has this wait.
  while (*finished < work.size()) {
    co_yield plat::NextFrame();
    if (!self) co_return;
  }

  std::shared_ptr<plat::Bundle> result;
  // The count says only that everything was tried, so success is read from the loaded collection.
  // A failed dependency does not make the result null. The completion also runs with null, but not
  // at all when the manager is gone.
  if (auto it = _haveLoadedBundleDict.find(name); it != _haveLoadedBundleDict.end()) result = it->second.bundle;
  if (!result) plat::EngineLog::Error(StringFormatArgs("load bundle failed! bundle not exist! bundle name:[{0}]", name));
  if (completion) completion(std::move(result));
}

void ResManager::OpenAhead(const std::string& bundleName) {
  // Init passes an empty name here when the mapping lacks the asset.
  if (bundleName.empty()) return;
  const std::string name = LowerName(bundleName);
  std::vector<std::string> work = GetDependencies(name);
  work.push_back(name);
  for (const std::string& item : work) {
    if (_haveLoadedBundleDict.count(item) || _loadingBundles.count(item) || _openedAhead.count(item)) continue;
    if (!IsSafeBundleName(item)) continue;  // its load reports it
    const std::string path = ResourceSettings::GetBundlePath(item);
    if (!plat::Files::Exists(path)) continue;  // its load fetches it, or reports it missing
    // Only the opening is started: nothing is claimed, registered or given a module until
    // LoadBundle picks the request up under the same lowered name.
    _openedAhead.emplace(item, plat::BundleSystem::Get().OpenAsync(path));
  }
}

void ResManager::DropOpenedAhead() {
  for (auto& [name, request] : _openedAhead)
    if (request && !request->isDone()) request->Cancel();
  _openedAhead.clear();
}

void ResManager::ReadGlobalConfig(const std::shared_ptr<plat::Bundle>& bundle) {
  if (!bundle) {
    Debuger::LogFormatArgs("the global configuration bundle \"{0}\" is missing: no asset mapping", ResourceSettings::SourcesGlobalConf(),
                           LogLevel::Error);
    return;
  }
  auto textOf = [&](const std::string& path) -> std::string {
    auto t = LoadTextAsset(path, bundle);
    if (!t) {
      Debuger::LogFormatArgs("the global configuration lacks {0}", path, LogLevel::Error);
      return std::string();
    }
    return LocalUtils::Utils::DecodeText(t->text());
  };
  // A text that is missing arrives as an empty string, which empties its own list and lets the
  // other two still be read. A missing bundle, by contrast, returned above and left all lists as
  // they were.
  ReadSingleBuildDirs(textOf(ResourceSettings::SourcesSingleBuildDirConf()));
  ReadAssetMapping(textOf(ResourceSettings::SourcesAssetMappingConf()));
  ReadLocalResources(textOf(ResourceSettings::SourcesLocalResourcesConf()));
}

plat::Routine ResManager::Init() {
  if (Initialized) co_return;
  plat::LiveRef<ResManager> self(this);

  // The manifest
  auto manifestPath = ResourceSettings::ManifestFilePath();
  if (!manifestPath) {
    Debuger::Log("this platform has no bundle manifest: bundles load without their dependencies", LogLevel::Error);
  } else {
    Debuger::Log("manifestUrl: " + *manifestPath);
    auto& system = plat::BundleSystem::Get();
    auto open = system.OpenAsync(*manifestPath);
    while (!open->isDone()) {
      co_yield plat::NextFrame();
      if (!self) co_return;
    }
    if (auto bundle = open->bundle()) {
      auto load = system.LoadAssetAsync(bundle, plat::bundle_format::kManifestAssetName, &typeid(plat::BundleManifest));
      while (!load->isDone()) {
        co_yield plat::NextFrame();
        if (!self) co_return;
      }
      _manifest = std::dynamic_pointer_cast<plat::BundleManifest>(load->asset());
      if (!_manifest) Debuger::LogFormatArgs("the manifest cannot be read: {0}", load->error(), LogLevel::Error);
      bundle->Unload(false);  // the manifest object stands on its own
    } else {
      Debuger::LogFormatArgs("the manifest cannot be read: {0}", open->error(), LogLevel::Error);
    }
  }

  // The global configuration. The three bundles load one after the other, each step waiting for
  // the one before: the mapping that names the script and schema bundles is read from the
  // configuration bundle, and each open completes in a later frame (a frame each).
  co_yield LoadBundle(ResourceSettings::SourcesGlobalConf(), GlobalResModule, false,
                      [this](std::shared_ptr<plat::Bundle> b) { ReadGlobalConfig(b); });
  if (!self) co_return;
  // What start-up reads next, now that the mapping names it: the files of the script and schema
  // bundles and of the local resources' bundles open side by side with the steps below, which
  // still take them one after the other.
  OpenAhead(BundlePathByAssetName("script", false));
  OpenAhead(BundlePathByAssetName("pb", false));
  for (const std::string& name : _localResourcsNames) OpenAhead(BundlePathByAssetName(name, false));
  // The script and schema bundles: the schema bundle after the script bundle, as the start-up's
  // order has it (the script host is made only once both are held)
  co_yield LoadBundle(BundlePathByAssetName("script"), ScriptModule, true, [this](std::shared_ptr<plat::Bundle> b) { _luaBundle = b; });
  if (!self) co_return;
  // Capturing plain this is sound because LoadBundle tests its own live reference after each wait
  // and then calls the completion without waiting again. The true keeps the bundle permanently,
  // unlike the configuration bundle above.
  co_yield LoadBundle(BundlePathByAssetName("pb"), ScriptModule, true, [this](std::shared_ptr<plat::Bundle> b) { _pbBundle = b; });
  if (!self) co_return;
  // Says that the steps have run, not that each succeeded: a load that failed has handed over null
  // and start-up has gone on.
  Initialized = true;
}

// ------------------------------------------------------------------ downloads of missing bundles

plat::net::HttpClient& ResManager::Client() {
  // A client that was set takes precedence. Otherwise one is made on first need, kept for later
  // downloads and attached to the engine's driver if there is an engine.
  if (client_) return *client_;
  if (!ownClient_) {
    ownClient_ = std::make_shared<plat::net::HttpClient>();
    if (plat::Engine::Exists()) ownClient_->AttachTo(plat::Engine::Current().driver());
  }
  return *ownClient_;
}

void ResManager::OnDestroy() {
  // Only the client made here is detached; one that was set from outside is left alone.
  if (ownClient_) ownClient_->Detach();
}

plat::Routine ResManager::DownBundle(std::string url, std::string savePath, BundleCompletion completion) {
  plat::LiveRef<ResManager> self(this);
  // Counts attempts, not bundles: each retry comes through here again.
  ++downBundleAttempts_;
  Debuger::Log("开始下载 " + url);
  auto x = Client().Download(url);
  while (!x->isDone()) {
    co_yield plat::NextFrame();
    if (!self) {
      x->Dispose();
      co_return;
    }
  }
  std::optional<std::string> failure = x->error();
  const int status = x->statusCode();
  // A finished transfer is not enough: a 404 page arrives without a transport error and has to be
  // turned into a failure here.
  if (!failure && status != 200 && status != 206) failure = "unexpected status " + std::to_string(status);
  if (failure) {
    Debuger::LogFormatArgs("bundle download {0} failed: {1}", url, *failure, LogLevel::Error);
    x->Dispose();
    co_yield plat::WaitSeconds(static_cast<double>(plat::Random::Range(5, 10)));
    if (!self) co_return;
    // The retry is a routine of its own, so the LoadBundle that waits on this one can go on to its
    // next item. The completion moves along uncalled, and with it the claim, so the name stays in
    // the loading set between attempts.
    StartRoutine("DownBundle", DownBundle(std::move(url), std::move(savePath), std::move(completion)));
    co_return;
  }
  Debuger::Log("下载完成 " + url);
  // The bytes are copied out before the request that holds them is disposed of.
  const plat::Bytes body = x->bytes();
  x->Dispose();
  std::string why;
  auto bundle = body.empty() ? nullptr
                             : plat::Bundle::OpenBytes(std::string(body.begin(), body.end()), savePath, &why);
  // Called before anything is saved, so the bundle can be used even if the write below fails. It
  // is called with null too, when the body is empty or does not open, so that the waiting load can
  // finish.
  if (completion) completion(bundle);
  if (!bundle) {
    // Only a body that opens as a bundle is kept: nothing vouches for its length.
    plat::EngineLog::Error("the downloaded bundle " + url + " is not kept: " + (body.empty() ? "no bytes" : why));
    co_return;
  }
  // "data/art/ui.bundle" gives "data/art"; a path without a slash gives an empty folder, and no
  // directory is made.
  std::string folder = savePath.substr(0, savePath.find_last_of('/') == std::string::npos ? 0 : savePath.find_last_of('/'));
  if (!folder.empty() && !plat::Files::DirectoryExists(folder) && !plat::Files::CreateDirectories(folder, &why)) {
    plat::EngineLog::Error("创建目标目录失败：" + why);
    co_return;
  }
  // LoadBundle opens whatever file it finds at this path before it thinks of downloading, so only
  // a complete bundle may appear here.
  if (!plat::Files::WriteAllAtomic(savePath, std::string_view(reinterpret_cast<const char*>(body.data()), body.size()),
                                   &why))
    plat::EngineLog::Error("the downloaded bundle cannot be written to " + savePath + ": " + why);
}
