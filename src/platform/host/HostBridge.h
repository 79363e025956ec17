#pragma once
// The bridge to the Android host: classes of the host reached by name, and their static methods
// called by name with boxed arguments. This machine has no host: until a bridge is installed on the
// engine (a fake, in tests), every class lookup answers null.
#include <memory>
#include <mutex>
#include <string>

#include "platform/engine/Value.h"

namespace plat {

class Engine;

// One class of the host.
class HostClass {
 public:
  virtual ~HostClass() = default;
  // Calls a static method: its result, null for a method without one.
  virtual Value CallStatic(const std::string& method, const ValueArray& args) = 0;
};

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // The class of that name; null when the host has none.
  virtual std::shared_ptr<HostClass> FindClass(const std::string& className) = 0;
};

// The engine's link to the host (an engine service: Host::Of(engine)).
class Host {
 public:
  explicit Host(Engine&) {}
  static Host& Of(Engine& engine);
  // Installs the bridge (null removes it).
  void Install(std::shared_ptr<HostBridge> bridge);
  std::shared_ptr<HostBridge> bridge() const;
  // The class of that name; null without a bridge or when the host has none.
  std::shared_ptr<HostClass> FindClass(const std::string& className) const;

 private:
  mutable std::mutex mu_;
  std::shared_ptr<HostBridge> bridge_;
};

}  // namespace plat
