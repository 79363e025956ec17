#pragma once
// The bridge to the Android host: classes of the host reached by name, and their static methods
// called by name with boxed arguments. This machine has no host: until a bridge is installed on the
// engine (a fake, in tests), every class lookup answers null.
#include <cstdint>
#include <deque>
#include <functional>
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

// A call of the host into the game: a method by name on the scene object of that name, with one
// argument (a text, or null).
struct HostCallback {
  std::string objectName;
  std::string method;
  Value arg;
};
// Where a bridge posts its callbacks; callable from any thread.
using HostCallbackSink = std::function<void(HostCallback)>;

class HostBridge {
 public:
  virtual ~HostBridge() = default;
  // The class of that name; null when the host has none.
  virtual std::shared_ptr<HostClass> FindClass(const std::string& className) = 0;
  // The engine gives the bridge its callback queue when the bridge is installed (an empty sink
  // when it is removed); a bridge that never calls back ignores it.
  virtual void AttachCallbacks(HostCallbackSink) {}
  // Opens an address in the system browser; false when the host has no browser.
  virtual bool OpenURL(const std::string&) { return false; }
};

// The engine's link to the host (an engine service: Host::Of(engine)). Callbacks of the host are
// queued from any thread and delivered on the main thread in the frame's pump phase, oldest
// first, as SendMessage(method, arg) to the first active object of their object name; a callback
// whose object does not exist is logged and dropped.
class Host {
 public:
  explicit Host(Engine& engine);
  ~Host();
  Host(const Host&) = delete;
  Host& operator=(const Host&) = delete;
  static Host& Of(Engine& engine);
  // Installs the bridge (null removes it).
  void Install(std::shared_ptr<HostBridge> bridge);
  std::shared_ptr<HostBridge> bridge() const;
  // The class of that name; null without a bridge or when the host has none.
  std::shared_ptr<HostClass> FindClass(const std::string& className) const;

  // Opens an address in the system browser (the engine's open-address operation); false, and
  // logged, without a bridge or a browser.
  bool OpenURL(const std::string& url) const;

  // Queues a callback (any thread).
  void PostCallback(HostCallback cb);
  // Callbacks queued and not yet delivered.
  size_t pendingCallbacks() const;
  // Delivers every queued callback (the frame's pump; main thread).
  void DeliverCallbacks();

 private:
  Engine& engine_;
  mutable std::mutex mu_;
  std::shared_ptr<HostBridge> bridge_;
  mutable std::mutex queueMu_;
  std::deque<HostCallback> queue_;
};

}  // namespace plat
