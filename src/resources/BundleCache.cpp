/*
 * Keeps opened bundles by name with their last use time, and unloads the idle ones on a garbage
 * pass.
 */
#include "resources/BundleCache.h"

#include "platform/engine/Engine.h"

namespace {
float Now() { return plat::Engine::Current().clock().realtimeSinceStartup(); }
}  // namespace

void BundleCache::AddCache(const std::string& name, std::shared_ptr<plat::Bundle> bundle) {
  auto [it, added] = cache_.try_emplace(name);
  // A known name keeps its first bundle; the one passed in is ignored and only the time is
  // refreshed.
  if (added) it->second.bundle = std::move(bundle);
  it->second.lastTime = Now();
}

void BundleCache::UpdateBundle(const std::string& name) {
  auto it = cache_.find(name);
  if (it != cache_.end()) it->second.lastTime = Now();
}

// Does not count as a use; UpdateBundle must be called to keep the record from ageing.
std::shared_ptr<plat::Bundle> BundleCache::FindBundle(const std::string& name) const {
  auto it = cache_.find(name);
  return it == cache_.end() ? nullptr : it->second.bundle;
}

void BundleCache::GarbageCollect(bool force) {
  const float now = force ? 0 : Now();
  for (auto it = cache_.begin(); it != cache_.end();) {
    // The comparison is strict: a bundle last used at 100 survives a pass at 400 and goes at 401.
    if (force || now - it->second.lastTime > BundleCacheRec::DatedTime) {
      if (it->second.bundle) it->second.bundle->Unload(true);
      it = cache_.erase(it);
    } else {
      ++it;
    }
  }
}
