/*
 * Keeps loaded assets by name, each record noting the groups that asked for it, and pools scene
 * objects built from templates. CacheAssets sorts the wanted names by bundle and starts a load for
 * each; CacheBundleAssets then fills _cachedAssets, which lookups and CreateObject read. Lookups
 * do not load, so a name has to be cached first. Recycle puts instances on the free lists in
 * objClones, from which CreateObject takes them back. Records go when a group is cleared with
 * force, in ForceClearUseless, or in the periodic Sweep, which stands still while bLoading is set.
 */
#include "resources/ObjectCache.h"

#include <algorithm>

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/widgets/UiSystem.h"
#include "resources/ResManager.h"

namespace {

float Now() { return plat::Engine::Current().clock().realtimeSinceStartup(); }

// Cache keys carry no '@': a request for "hero@run" is looked up and loaded as "herorun".
std::string WithoutAt(const std::string& name) {
  std::string out;
  out.reserve(name.size());
  for (char c : name)
    if (c != '@') out.push_back(c);
  return out;
}

// Deactivates an object when it is active and destroys it (at the end of the frame).
void Free(plat::EngineObject* obj) {
  // Accepts null and objects already destroyed, so free lists with dead entries can be passed
  // through it as they are.
  if (!obj || !obj->alive()) return;
  if (auto* so = dynamic_cast<plat::SceneObject*>(obj))
    if (so->activeSelf()) so->SetActive(false);
  plat::Destroy(obj);
}

bool Usable(const ObjectCacheRec& r) { return r.obj && r.obj->alive(); }

}  // namespace

// How far the caching of one group has got: bundles done out of all.
struct ObjectCache::GroupLoad {
  // The total is set before the first load starts; BundleDone divides by it and runs just for
  // listed bundles, so it is not zero there.
  size_t total = 0;
  size_t done = 0;
  Progress progress;
  void BundleDone() {
    ++done;
    // Runs from 0.2 to 1: with two bundles the first reports 0.6 and the second 1.0.
    if (progress) progress(0.2f + 0.8f * static_cast<float>(done) / static_cast<float>(total));
  }
};

// ------------------------------------------------------------------ records

void ObjectCacheRec::AddModule(const std::string& group, bool permanent, float now) {
  ModuleNames.insert(group);
  SetPermanent(permanent);
  // Each caching request renews the stamp, which SweepPass compares with clearCacheInterval.
  // FindQuiet and CreateObject leave it alone, so using an asset does not make it younger.
  timeStamp = now;
}

void ObjectCache::AddGroupTo(std::vector<ObjectCacheRec>& records, const std::string& group, bool permanent) {
  const float now = Now();
  for (auto& r : records) r.AddModule(group, permanent, now);
}

ObjectCacheRec ObjectCache::NewRecord(std::shared_ptr<plat::Asset> obj, const std::string& group, bool permanent) {
  // A clip with '@' in its name and wrap mode Default or Once is switched to ClampForever; other
  // modes stay. This changes the loaded asset itself, so all users of the clip see it.
  if (auto* clip = dynamic_cast<plat::AnimationClipAsset*>(obj.get()))
    if (clip->name().find('@') != std::string::npos &&
        (clip->wrapMode == plat::WrapMode::Default || clip->wrapMode == plat::WrapMode::Once))
      clip->wrapMode = plat::WrapMode::ClampForever;
  ObjectCacheRec r;
  r.obj = std::move(obj);
  r.AddModule(group, permanent, Now());
  return r;
}

const std::vector<ObjectCacheRec>* ObjectCache::Records(const std::string& assetName) const {
  auto it = _cachedAssets.find(assetName);
  return it == _cachedAssets.end() ? nullptr : &it->second;
}

size_t ObjectCache::FreeInstanceCount(const std::string& assetName) const {
  auto it = objClones.find(assetName);
  if (it == objClones.end()) return 0;
  size_t n = 0;
  // Instances destroyed while on the list leave dead references behind, so the list's size may be
  // larger than this count.
  for (const auto& ref : it->second)
    if (ref) ++n;
  return n;
}

// ------------------------------------------------------------------ start-up

void ObjectCache::AfterAwake() {
  FillToolkitHooks();
  StartRoutine("Sweep", Sweep());
}

void ObjectCache::FillToolkitHooks() {
  // Widgets find the atlases, textures and fonts they name among the cached assets.
  auto& hooks = plat::ui::UiSystem::Get().assets;
  // The hooks are stored in the UI system and can be called after this cache is gone, so they hold
  // a LiveRef instead of a bare pointer. They use FindQuiet, so a name that is not cached yields
  // nothing and logs nothing.
  plat::LiveRef<ObjectCache> self(this);
  hooks.loadAtlas = [self](const std::string& name) -> std::shared_ptr<plat::ui::Atlas> {
    if (!self) return nullptr;
    auto a = std::dynamic_pointer_cast<plat::AtlasAsset>(self->FindQuiet(name, typeid(plat::AtlasAsset)));
    return a ? a->atlas() : nullptr;
  };
  hooks.loadTexture = [self](const std::string& name) -> std::shared_ptr<plat::ui::TextureInfo> {
    if (!self) return nullptr;
    auto t = std::dynamic_pointer_cast<plat::TextureAsset>(self->FindQuiet(name, typeid(plat::TextureAsset)));
    return t ? t->info() : nullptr;
  };
  hooks.loadFont = [self](const std::string& name) {
    return self && self->FindQuiet(name, typeid(plat::FontAsset)) != nullptr;
  };
}

plat::SceneObject* ObjectCache::WarmUpRoot() {
  // Made on first use and kept across scenes, so the free instances parked under it outlast a
  // scene change.
  if (!_warmUpRoot) {
    plat::SceneObject* root = plat::SceneObject::Create("WarmUpRoot");
    root->KeepAcrossScenes();
    _warmUpRoot = root;
  }
  return _warmUpRoot.get();
}

// ------------------------------------------------------------------ caching a group

void ObjectCache::CacheAssets(bool isPermanent, const std::string& groupName, Progress onCaching, Finished onFinished,
                              std::vector<std::string> assetNames) {
  StartRoutine("DoCacheAssets",
               DoCacheAssets(isPermanent, groupName, std::move(onCaching), std::move(onFinished), std::move(assetNames)));
}

void ObjectCache::CacheAssets(Progress onCaching, Finished onFinished, std::vector<std::string> assetNames) {
  CacheAssets(false, std::string(), std::move(onCaching), std::move(onFinished), std::move(assetNames));
}

plat::Routine ObjectCache::DoCacheAssets(bool isPermanent, std::string groupName, Progress onCaching, Finished onFinished,
                                         std::vector<std::string> assetNames) {
  const std::string G = std::move(groupName);
  const bool P = isPermanent;
  // Asking for a group again cancels its pending clearing; otherwise the next ClearWaitGroup would
  // force out what is loaded here.
  waitClearGroup.erase(std::remove(waitClearGroup.begin(), waitClearGroup.end(), G), waitClearGroup.end());
  // Holds the sweep off until the load is over, so it cannot drop records while the group is being
  // put together.
  bLoading = true;
  Debuger::AssertFormat(!assetNames.empty(), "必须传入有效的assetnames", {});
  if (ResManager::bInGame && !ResManager::bInFight) {
    if (SysDelegate::showLoadCollider) {
      SysDelegate::showLoadCollider();
      if (SysDelegate::showLoading) SysDelegate::showLoading();
    }
  }

  // Which names still need loading, listed by bundle.
  ResManager* rm = ResManager::instance();
  if (!rm) Debuger::Log("no bundle manager: the assets of group \"" + G + "\" cannot be loaded", LogLevel::Error);
  std::vector<std::pair<std::string, std::vector<std::string>>> lists;
  for (const std::string& requested : assetNames) {
    std::string name = WithoutAt(requested);
    if (name.empty()) {
      Debuger::Log("有资源名为空", LogLevel::Error);
      continue;
    }
    std::string bundle = rm ? rm->BundlePathByAssetName(name) : std::string();
    // A cached name gains the group and needs no load as long as its bundle can be refreshed for
    // the group too.
    if (auto it = _cachedAssets.find(name); it != _cachedAssets.end()) {
      AddGroupTo(it->second, G, P);
      if (rm && rm->refreshBundleModule(bundle, G, P)) continue;
      _cachedAssets.erase(it);  // a bundle behind it has gone: load it anew
    }
    if (bundle.empty()) continue;
    // Names are grouped by bundle in the order asked for, without repeats: a, b, a from one bundle
    // give the single list {a, b}.
    auto list = std::find_if(lists.begin(), lists.end(), [&](const auto& l) { return l.first == bundle; });
    if (list == lists.end()) {
      lists.emplace_back(bundle, std::vector<std::string>{name});
    } else if (std::find(list->second.begin(), list->second.end(), name) == list->second.end()) {
      list->second.push_back(name);
    }
  }

  // Every bundle loads side by side; each one's assets are cached as it arrives.
  auto load = std::make_shared<GroupLoad>();
  // Set before any routine starts, because a bundle that arrives at once already reports progress
  // against it. With nothing to load it is 0, the wait below is met at once, and the callbacks
  // still run after one frame.
  load->total = lists.size();
  load->progress = onCaching;
  plat::LiveRef<ObjectCache> self(this);
  for (const auto& list : lists) {
    auto arrived = [this, self, bundle = list.first, names = list.second, G, P, load](std::shared_ptr<plat::Bundle> b) {
      // Tested before anything touches `this`, as the cache may be destroyed while the bundle
      // loads.
      if (!self) return;
      // A bundle that failed still counts as done; without that the wait for the group would not
      // end.
      if (!b) {
        load->BundleDone();
        return;
      }
      StartRoutine("CacheBundleAssets", CacheBundleAssets(b, bundle, names, G, P, load));
    };
    // The manager is not null here: a list exists just when it named a bundle.
    StartRoutine("LoadBundle", rm->LoadBundle(list.first, G, P, std::move(arrived)));
  }

  // At least one frame, then until every bundle's assets are cached: a condition wait, so the end
  // is seen in the pass in which the last bundle's routine finishes.
  // (the wait is a named local: GCC 12 mishandles a capturing temporary inside co_yield)
  plat::Wait allCached = plat::WaitUntil([load] { return load->done >= load->total; });
  co_yield plat::NextFrame();
  co_yield std::move(allCached);
  // Reports the full value even when no bundle had to load, and before onFinished, so a progress
  // display is complete when the caller goes on.
  if (onCaching) onCaching(1.0f);
  if (onFinished) onFinished();
  bLoading = false;

  if (SysDelegate::hideLoadCollider) {
    SysDelegate::hideLoadCollider();
    if (SysDelegate::hideLoading) SysDelegate::hideLoading();
  }
}

plat::Routine ObjectCache::CacheBundleAssets(std::shared_ptr<plat::Bundle> bundle, std::string bundleName,
                                             std::vector<std::string> names, std::string group, bool permanent,
                                             std::shared_ptr<GroupLoad> load) {
  auto& system = plat::BundleSystem::Get();
  auto report = [&](const std::string& why) {
    if (!why.empty()) Debuger::LogFormatArgs("assets of bundle \"{0}\": {1}", bundleName, why, LogLevel::Error);
  };

  // The whole bundle is cached here, not just the names asked for. When two assets share a name
  // the first keeps the entry, unlike the last branch, which makes a record for each.
  if (ResManager::LowerName(bundleName).find("/atlas/") != std::string::npos) {
    // an atlas bundle: every asset, each under its own name
    auto req = system.LoadAllAssetsAsync(bundle);
    while (!req->isDone()) co_yield plat::NextFrame();
    report(req->error());
    for (const auto& obj : req->allAssets()) {
      auto it = _cachedAssets.find(obj->name());
      if (it == _cachedAssets.end())
        _cachedAssets[obj->name()].push_back(NewRecord(obj, group, permanent));
      else
        AddGroupTo(it->second, group, permanent);
    }
  } else if (names.size() == 1) {
    const std::string& name = names.front();
    auto req = system.LoadAssetAsync(bundle, name);
    while (!req->isDone()) co_yield plat::NextFrame();
    // Looked up after the wait, since another routine may have cached the name meanwhile; then the
    // group is added and the loaded object is not recorded twice.
    if (auto it = _cachedAssets.find(name); it != _cachedAssets.end()) {
      AddGroupTo(it->second, group, permanent);
    } else if (auto obj = req->asset()) {
      _cachedAssets[name].push_back(NewRecord(std::move(obj), group, permanent));
    } else {
      // nothing is cached for the name: a later request tries the bundle again
      report(req->error());
    }
  } else {
    auto req = system.LoadAllAssetsAsync(bundle);
    while (!req->isDone()) co_yield plat::NextFrame();
    report(req->error());
    for (const std::string& name : names) {
      if (auto it = _cachedAssets.find(name); it != _cachedAssets.end()) {
        AddGroupTo(it->second, group, permanent);
        continue;
      }
      // Assets of different types may share one name, so each match gets its own record and typed
      // lookups choose among them. A name the bundle lacks gets an entry without records:
      // CreateObject then reports a missing template, not an uncached name.
      std::vector<ObjectCacheRec> records;
      for (const auto& obj : req->allAssets())
        if (obj->name() == name) records.push_back(NewRecord(obj, group, permanent));
      _cachedAssets[name] = std::move(records);
    }
  }
  // Comes after the records are stored, because the last call lets DoCacheAssets run onFinished,
  // whose code may look the assets up. Load errors reach it too.
  load->BundleDone();
}

// ------------------------------------------------------------------ instances

std::shared_ptr<plat::TemplateAsset> ObjectCache::FirstTemplate(const std::string& assetName) const {
  auto it = _cachedAssets.find(assetName);
  if (it == _cachedAssets.end()) return nullptr;
  // Skips records whose asset is gone or is no template, so a texture of the same name does no
  // harm.
  for (const auto& r : it->second)
    if (Usable(r))
      if (auto t = std::dynamic_pointer_cast<plat::TemplateAsset>(r.obj)) return t;
  return nullptr;
}

void ObjectCache::ReportNoTemplate(const std::string& assetName) {
  Debuger::LogFormatArgs("no template object named {0} was found", assetName, LogLevel::Error);
}

// Takes an instance from the free list when there is one and otherwise instantiates the template.
// The name must be cached in both cases, even if free instances are left. `parent` is used just
// for a new instance; a reused one is still under WarmUpRoot.
plat::SceneObject* ObjectCache::CreateObject(const std::string& assetName, bool active, plat::SceneObject* parent) {
  if (!_cachedAssets.count(assetName)) {
    Debuger::LogFormatArgs("没有找到资源{0},请查看资源是否存在或者是否对此资源做过DoCacheAssets", assetName, LogLevel::Error);
    return nullptr;
  }
  auto tmpl = FirstTemplate(assetName);
  if (!tmpl) {
    ReportNoTemplate(assetName);
    return nullptr;
  }
  plat::SceneObject* obj = nullptr;
  if (auto fl = objClones.find(assetName); fl != objClones.end()) {
    // the last free instance; one destroyed meanwhile is dropped from the list
    while (!obj && !fl->second.empty()) {
      plat::LiveRef<plat::SceneObject> last = fl->second.back();
      fl->second.pop_back();
      // An object whose destruction is pending is still alive until the end of the frame, so a
      // live reference alone is not enough to hand it out.
      if (last && !last->destroyPending()) obj = last.get();
    }
  }
  if (obj) {
    // Scale is the one thing reset on reuse; position, rotation and component state are as they
    // were when the object was recycled.
    obj->SetLocalScale(plat::Vec3::One());
  } else {
    std::string why;
    obj = tmpl->Instantiate(parent, &why);
    if (!obj) {
      Debuger::LogFormatArgs("{0} cannot be instantiated: {1}", assetName, why, LogLevel::Error);
      return nullptr;
    }
    // Recycle finds the free list by the object's name, so an instance that is renamed later does
    // not return to its list.
    obj->SetName(assetName);
  }
  if (obj->activeSelf() != active) obj->SetActive(active);
  return obj;
}

void ObjectCache::Recycle(plat::EngineObject* obj, plat::Component* component) {
  // A scene object whose name is cached is switched off and parked for reuse; anything else is
  // destroyed.
  if (!obj || !obj->alive()) return;
  auto* so = dynamic_cast<plat::SceneObject*>(obj);
  if (!so) {
    Free(obj);
    return;
  }
  // The component is removed before the object is parked, so it does not come back with the next
  // use.
  if (component) plat::Destroy(component);
  if (_cachedAssets.count(so->name())) {
    so->SetActive(false);
    so->SetParent(WarmUpRoot(), true);
    objClones[so->name()].push_back(so);
  } else {
    // Leaves its former parent at once, though the destruction itself waits for the end of the
    // frame.
    so->SetParent(WarmUpRoot(), true);
    Free(so);
  }
}

void ObjectCache::WarmupInstances(const std::string& assetName, int count) {
  if (assetName.empty()) return;
  if (!_cachedAssets.count(assetName)) {
    plat::EngineLog::Error("No asset named by " + assetName);
    return;
  }
  auto tmpl = FirstTemplate(assetName);
  if (!tmpl) {
    ReportNoTemplate(assetName);
    return;
  }
  auto& list = objClones[assetName];
  // Dead references go first, so the size below is the number of instances that can be used.
  list.erase(std::remove_if(list.begin(), list.end(), [](const auto& r) { return !r; }), list.end());
  // `count` is the total wanted on the free list, not a number to add: with 2 there and a count of
  // 5, three are built. A failure stops the loop and keeps those already made.
  for (int i = static_cast<int>(list.size()); i < count; ++i) {
    std::string why;
    plat::SceneObject* obj = tmpl->Instantiate(nullptr, &why);
    if (!obj) {
      Debuger::LogFormatArgs("{0} cannot be instantiated: {1}", assetName, why, LogLevel::Error);
      return;
    }
    obj->SetParent(WarmUpRoot(), true);
    obj->SetName(assetName);
    obj->SetActive(false);
    list.push_back(obj);
  }
}

void ObjectCache::DestroyFreeInstances(const std::string& assetName) {
  auto it = objClones.find(assetName);
  if (it == objClones.end()) return;
  // The list is taken out of objClones before the first object is freed, so nothing that runs
  // during Free can be handed an instance about to go.
  auto list = std::move(it->second);
  objClones.erase(it);
  for (auto r = list.rbegin(); r != list.rend(); ++r) Free(r->get());
}

// ------------------------------------------------------------------ typed lookups

std::shared_ptr<plat::Asset> ObjectCache::FindQuiet(const std::string& assetName, const std::type_info& type) const {
  auto it = _cachedAssets.find(assetName);
  if (it == _cachedAssets.end()) return nullptr;
  for (const auto& r : it->second)
    if (Usable(r)) {
      const plat::Asset& obj = *r.obj;
      // The type must match exactly; an asset of a derived class is not found under its base
      // class.
      if (typeid(obj) == type) return r.obj;
    }
  return nullptr;
}

std::shared_ptr<plat::Asset> ObjectCache::SharedObject(const std::string& assetName, const std::type_info& type) {
  if (assetName.empty()) {
    plat::EngineLog::Error("null name Asset");
    return nullptr;
  }
  // The checks run from cheap to specific, each with its own message: empty name, name not cached,
  // type that is no asset kind, and last no record of that type.
  if (!_cachedAssets.count(assetName)) {
    plat::EngineLog::Info("Object " + assetName + " is not found.");
    return nullptr;
  }
  if (!plat::AssetKindOfType(type)) {
    Debuger::Log("获取资源类型错误或者没有资源", LogLevel::Error);
    return nullptr;
  }
  if (auto found = FindQuiet(assetName, type)) return found;
  Debuger::LogFormatArgs("没有找到类型为{0}的资源{1}", plat::DemangledName(type.name()), assetName, LogLevel::Error);
  return nullptr;
}

std::shared_ptr<plat::AnimationClipAsset> ObjectCache::SharedAnimationClip(const std::string& assetName) {
  // Drops '@' as caching does, so callers can use the clip's full name.
  return SharedObject<plat::AnimationClipAsset>(WithoutAt(assetName));
}

plat::SceneObject* ObjectCache::TemplatePrototypeOf(const std::string& assetName) {
  if (!_cachedAssets.count(assetName)) {
    plat::EngineLog::Error("Object " + assetName + " is not found.");
    return nullptr;
  }
  auto tmpl = FirstTemplate(assetName);
  if (!tmpl) {
    plat::EngineLog::Error(assetName + " is not a Component object");
    return nullptr;
  }
  std::string why;
  // Answers the template's own prototype, not a new or pooled instance, so callers of the same
  // name share it.
  plat::SceneObject* proto = tmpl->Prototype(&why);
  if (!proto) plat::EngineLog::Error(assetName + " cannot be built: " + why);
  return proto;
}

void ObjectCache::ReportMissingComponent(const std::string& assetName, const std::string& typeName) {
  plat::EngineLog::Error(assetName + " has no component of type " + typeName);
}

// ------------------------------------------------------------------ releasing

void ObjectCache::ClearGroup(const std::string& groupName, bool force) {
  // Without force the group is queued for ClearWaitGroup, at most once.
  if (!force && std::find(waitClearGroup.begin(), waitClearGroup.end(), groupName) == waitClearGroup.end())
    waitClearGroup.push_back(groupName);
  std::vector<std::string> marked;
  for (auto& [name, records] : _cachedAssets) {
    for (auto& r : records) {
      // The group is taken off the record before CanClear is asked, so it no longer holds the
      // asset itself. Records the group did not hold are passed over, even clearable ones.
      if (r.ModuleNames.erase(groupName) && r.CanClear()) {
        marked.push_back(name);
        break;
      }
    }
  }
  // Names are collected first and handled here, since erasing entries inside the loop over
  // _cachedAssets would break its iteration.
  for (const std::string& name : marked) {
    DestroyFreeInstances(name);
    // Free instances go in both modes; without force the asset entry stays and can be used again
    // without a load.
    if (force) _cachedAssets.erase(name);
  }
  if (ResManager* rm = ResManager::instance()) rm->UnloadBundleInModule(groupName, force);
}

void ObjectCache::ClearWaitGroup() {
  // The queue is emptied before the loop, so a group queued while these are cleared waits for the
  // next call.
  auto groups = std::move(waitClearGroup);
  waitClearGroup.clear();
  for (const std::string& g : groups) ClearGroup(g, true);
}

void ObjectCache::ForceClearUseless() {
  lastClearTime = Now();
  for (auto it = _cachedAssets.begin(); it != _cachedAssets.end();) {
    // One clearable record is enough to drop the name with all its records, without regard to
    // their age.
    bool clearable = std::any_of(it->second.begin(), it->second.end(), [](const ObjectCacheRec& r) { return r.CanClear(); });
    if (clearable)
      it = _cachedAssets.erase(it);  // its free instances stay on their list
    else
      ++it;
  }
  // Runs after the records are erased, and the unloading of unused assets last, so that the assets
  // let go above can be counted as unused.
  if (ResManager* rm = ResManager::instance()) rm->clearUselessBundle();
  DoGC(true);
}

void ObjectCache::DoGC(bool force) {
  if (force) plat::BundleSystem::Get().UnloadUnusedAssets();
}

// ------------------------------------------------------------------ the sweep

plat::Routine ObjectCache::Sweep() {
  lastClearTime = Now();
  while (enabled()) {
    co_yield plat::WaitSeconds(5);
    // Checked every five seconds: a pass needs enableGC, no load under way, and either enough time
    // since the last clearing or more than clearAssetMaxCount names.
    if (enableGC && !bLoading &&
        (Now() - lastClearTime > canClearSince || static_cast<int64_t>(_cachedAssets.size()) > clearAssetMaxCount)) {
      SweepPass();
      // Objects destroyed by the pass go at the end of the frame; waiting one frame lets their
      // assets count as unused in DoGC.
      co_yield plat::NextFrame();
      DoGC(true);
    }
  }
}

void ObjectCache::SweepPass() {
  // With few names cached nothing is dropped and lastClearTime stays, so a pass that was due by
  // time is due again at the next check.
  if (static_cast<int64_t>(_cachedAssets.size()) < clearAssetCount) return;
  const float now = Now();
  std::vector<std::string> marked;
  // A name is marked when one record is both clearable and older than clearCacheInterval; leaving
  // the inner loop keeps it from being listed twice.
  for (const auto& [name, records] : _cachedAssets)
    for (const auto& r : records)
      if (r.CanClear() && now - r.timeStamp > clearCacheInterval) {
        marked.push_back(name);
        break;
      }
  ResManager* rm = ResManager::instance();
  std::set<std::string> bundles;
  for (const std::string& name : marked) {
    // Unlike ForceClearUseless, the sweep frees the parked instances together with their asset.
    DestroyFreeInstances(name);
    _cachedAssets.erase(name);
    if (rm) {
      std::string bundle = rm->BundlePathByAssetName(name, false);
      if (!bundle.empty()) bundles.insert(std::move(bundle));
    }
  }
  lastClearTime = now;
  // Bundles are left loaded while there are fewer than clearBundleCount; the set names each
  // candidate once even when several swept assets came from it.
  if (rm && rm->bundleCount() >= clearBundleCount) rm->ClearUselessBundles(bundles);
}
