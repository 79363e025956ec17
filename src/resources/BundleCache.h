#pragma once
// A simple store of opened bundles by name, each with the real time it was last used; records
// unused for more than five minutes are unloaded by a garbage pass.
#include <map>
#include <memory>
#include <string>

#include "platform/assets/Bundle.h"

class BundleCacheRec {
 public:
  // Real time since start-up of the last use.
  float lastTime = 0;
  std::shared_ptr<plat::Bundle> bundle;
  // Idle seconds after which a garbage pass drops the record.
  static constexpr float DatedTime = 300;
};

class BundleCache {
 public:
  // Adds a record when the name is new; in any case its time becomes now.
  void AddCache(const std::string& name, std::shared_ptr<plat::Bundle> bundle);
  // Refreshes the time of a known name.
  void UpdateBundle(const std::string& name);
  std::shared_ptr<plat::Bundle> FindBundle(const std::string& name) const;
  // Unloads (with their objects) and drops every record when forced, else every record idle for
  // more than DatedTime seconds.
  void GarbageCollect(bool force);
  size_t size() const { return cache_.size(); }

 private:
  std::map<std::string, BundleCacheRec> cache_;
};
