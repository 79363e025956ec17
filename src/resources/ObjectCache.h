#pragma once
// The grouped asset cache: every asset the game shows or plays once it is loaded from its bundle,
// and instances of cached template objects.
//
// Assets are asked for in cache groups: a window, view, scene or battle names its group and lists
// its assets before it opens (CacheAssets), works with them while open and releases the group when
// it closes (ClearGroup). An asset stays cached while a group holds it or while it is permanent; a
// sweep every 5 seconds frees what no group holds and asks the bundle manager to unload the
// bundles behind it. Instances of templates are handed back with Recycle and wait, inactive under
// one root, for the next CreateObject.
//
// Asset names are looked up exactly as passed, case included; only caching (which removes every
// "@" from the requested names) and SharedAnimationClip remove "@".
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "core/Singleton.h"
#include "platform/assets/Asset.h"
#include "platform/assets/Bundle.h"
#include "platform/engine/Routine.h"
#include "platform/engine/SceneObject.h"

// One cached asset object.
class ObjectCacheRec {
 public:
  std::shared_ptr<plat::Asset> obj;
  // Real time since start-up of the last group addition (also of a group already present).
  float timeStamp = 0;
  // The groups that hold the asset.
  std::set<std::string> ModuleNames;

  // A permanent record is never freed by the sweep or by a group release; once set it stays set.
  bool isPermanent() const { return isPermanent_; }
  void SetPermanent(bool on) { isPermanent_ = isPermanent_ || on; }
  void AddModule(const std::string& group, bool permanent, float now);
  // No group holds it and it is not permanent.
  bool CanClear() const { return ModuleNames.empty() && !isPermanent_; }

 private:
  bool isPermanent_ = false;
};

class ObjectCache : public SingletonBehaviour<ObjectCache> {
 public:
  using Progress = std::function<void(float)>;
  using Finished = std::function<void()>;

  // Minimum age of a free-able record in the sweep (seconds).
  float clearCacheInterval = 120;
  // Real time of the last sweep that got past its size test.
  float lastClearTime = 0;
  // The sweep frees nothing while fewer asset names are cached.
  int clearAssetCount = 80;
  // More cached asset names than this start a sweep at once.
  int clearAssetMaxCount = 200;
  // The sweep unloads bundles only while at least this many are loaded.
  int clearBundleCount = 40;
  // Seconds since lastClearTime after which a sweep runs.
  float canClearSince = 300;
  bool enableGC = true;
  // Set while a group is being cached; the sweep waits.
  bool bLoading = false;
  // Groups released without force, waiting for a forced release.
  std::vector<std::string> waitClearGroup;

  // Caches the named assets in the group (kept for good when permanent), reporting progress from
  // 0 to 1 when a progress callback is given, and calls finished once everything has been tried,
  // never before the next frame. While the player is in the game and not in a battle the loading
  // shade shows meanwhile.
  void CacheAssets(bool isPermanent, const std::string& groupName, Progress onCaching, Finished onFinished,
                   std::vector<std::string> assetNames);
  // The same without a group and not permanent: the assets stay for the life of the process.
  void CacheAssets(Progress onCaching, Finished onFinished, std::vector<std::string> assetNames);
  void LuaCacheAssets(bool isPermanent, const std::string& groupName, Progress onCaching, Finished onFinished,
                      std::vector<std::string> assetNames) {
    CacheAssets(isPermanent, groupName, std::move(onCaching), std::move(onFinished), std::move(assetNames));
  }
  // The caching task itself, for a caller that runs it.
  plat::Routine DoCacheAssets(bool isPermanent, std::string groupName, Progress onCaching, Finished onFinished,
                              std::vector<std::string> assetNames);

  // An instance of a cached template: the most recently recycled free one (its scale reset to one,
  // left where it hangs), else a new one under parent named after the asset. Null (logged) when the
  // name is not cached or holds no template.
  plat::SceneObject* CreateObject(const std::string& assetName, bool active, plat::SceneObject* parent = nullptr);
  // Hands an instance back: component (when given) is destroyed first; an instance of a cached
  // asset waits inactive under the warm-up root for reuse; anything else is destroyed.
  void Recycle(plat::EngineObject* obj, plat::Component* component = nullptr);
  // Makes sure that count free instances of the template exist.
  void WarmupInstances(const std::string& assetName, int count);

  // The cached asset of exactly that class, or null (logged).
  std::shared_ptr<plat::Asset> SharedObject(const std::string& assetName, const std::type_info& type);
  std::shared_ptr<plat::Asset> SharedObjectByType(const std::string& assetName, const std::type_info& type) {
    return SharedObject(assetName, type);
  }
  template <class T>
  std::shared_ptr<T> SharedObject(const std::string& assetName) {
    return std::dynamic_pointer_cast<T>(SharedObject(assetName, typeid(T)));
  }
  std::shared_ptr<plat::AudioClipAsset> SharedAudioClip(const std::string& n) { return SharedObject<plat::AudioClipAsset>(n); }
  std::shared_ptr<plat::SpriteAsset> SharedSprite(const std::string& n) { return SharedObject<plat::SpriteAsset>(n); }
  std::shared_ptr<plat::MaterialAsset> SharedMaterial(const std::string& n) { return SharedObject<plat::MaterialAsset>(n); }
  std::shared_ptr<plat::TextAsset> SharedTextAsset(const std::string& n) { return SharedObject<plat::TextAsset>(n); }
  std::shared_ptr<plat::FontAsset> SharedFont(const std::string& n) { return SharedObject<plat::FontAsset>(n); }
  std::shared_ptr<plat::TextureAsset> SharedTexture2D(const std::string& n) { return SharedObject<plat::TextureAsset>(n); }
  // After removing every "@" from the name.
  std::shared_ptr<plat::AnimationClipAsset> SharedAnimationClip(const std::string& assetName);

  // Component T of the first template among the name's records (looked up on a prototype of the
  // template); null (logged) when there is none.
  template <class T>
  T* GetComponent(const std::string& assetName) {
    plat::SceneObject* proto = TemplatePrototypeOf(assetName);
    if (!proto) return nullptr;
    T* c = proto->GetComponent<T>();
    if (!c) ReportMissingComponent(assetName, plat::TypeNameOf<T>());
    return c;
  }

  // Releases a group: without force the group is queued for a forced release, its assets become
  // free-able and their spare instances are destroyed; with force the assets no group holds are
  // dropped and the bundles no module holds are unloaded.
  void ClearGroup(const std::string& groupName, bool force);
  // Releases every queued group with force.
  void ClearWaitGroup();
  // Frees everything no group holds, now.
  void ForceClearUseless();
  // With force: unloads the objects nothing references and collects; without: nothing.
  void DoGC(bool force);
  void EnableGC(bool on) { enableGC = on; }
  // The parent of the free instances, made on first need.
  plat::SceneObject* WarmUpRoot();

  // --- state, for tests and diagnostics ---
  size_t cachedNameCount() const { return _cachedAssets.size(); }
  bool IsCached(const std::string& assetName) const { return _cachedAssets.count(assetName) != 0; }
  // The records of a name; null when it is not cached.
  const std::vector<ObjectCacheRec>* Records(const std::string& assetName) const;
  size_t FreeInstanceCount(const std::string& assetName) const;

 protected:
  void AfterAwake() override;

 private:
  struct GroupLoad;
  plat::Routine Sweep();
  void SweepPass();
  plat::Routine CacheBundleAssets(std::shared_ptr<plat::Bundle> bundle, std::string bundleName, std::vector<std::string> names,
                                  std::string group, bool permanent, std::shared_ptr<GroupLoad> load);
  void AddGroupTo(std::vector<ObjectCacheRec>& records, const std::string& group, bool permanent);
  ObjectCacheRec NewRecord(std::shared_ptr<plat::Asset> obj, const std::string& group, bool permanent);
  void DestroyFreeInstances(const std::string& assetName);
  std::shared_ptr<plat::TemplateAsset> FirstTemplate(const std::string& assetName) const;
  plat::SceneObject* TemplatePrototypeOf(const std::string& assetName);
  void ReportMissingComponent(const std::string& assetName, const std::string& typeName);
  void ReportNoTemplate(const std::string& assetName);
  // The cached asset of a class, without logging.
  std::shared_ptr<plat::Asset> FindQuiet(const std::string& assetName, const std::type_info& type) const;
  void FillToolkitHooks();

  std::unordered_map<std::string, std::vector<ObjectCacheRec>> _cachedAssets;
  std::unordered_map<std::string, std::vector<plat::LiveRef<plat::SceneObject>>> objClones;
  plat::LiveRef<plat::SceneObject> _warmUpRoot;
};
