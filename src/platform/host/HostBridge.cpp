/*
 * Keeps the bridge of an engine and passes class lookups and address openings on to it, and
 * carries callbacks the other way. A bridge posts callbacks through the sink it gets from Install;
 * they wait in a queue until the driver's pump hands them to scene objects. The bridge and the
 * queue have separate mutexes, and neither is held while a bridge or a handler runs.
 */
#include "platform/host/HostBridge.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/engine/SceneObject.h"

namespace plat {

Host::Host(Engine& engine) : engine_(engine) {
  engine.driver().AddPump("host callbacks", [this] { DeliverCallbacks(); });
}

Host::~Host() {
  // The sink given out by Install holds a plain pointer to this Host, so an empty one replaces it
  // before the Host goes.
  if (auto b = bridge()) b->AttachCallbacks(HostCallbackSink());
}

Host& Host::Of(Engine& engine) { return engine.Service<Host>(); }

void Host::Install(std::shared_ptr<HostBridge> bridge) {
  std::shared_ptr<HostBridge> old;
  {
    // Only the exchange is locked: AttachCallbacks runs after the release, so a bridge that calls
    // bridge() from there does not deadlock.
    std::lock_guard<std::mutex> lock(mu_);
    old = std::move(bridge_);
    bridge_ = bridge;
  }
  if (old && old != bridge) old->AttachCallbacks(HostCallbackSink());
  if (bridge) bridge->AttachCallbacks([this](HostCallback cb) { PostCallback(std::move(cb)); });
}

std::shared_ptr<HostBridge> Host::bridge() const {
  std::lock_guard<std::mutex> lock(mu_);
  return bridge_;
}

std::shared_ptr<HostClass> Host::FindClass(const std::string& className) const {
  auto b = bridge();
  return b ? b->FindClass(className) : nullptr;
}

bool Host::OpenURL(const std::string& url) const {
  auto b = bridge();
  if (b && b->OpenURL(url)) return true;
  EngineLog::Warning("no browser to open an address");
  return false;
}

void Host::PostCallback(HostCallback cb) {
  std::lock_guard<std::mutex> lock(queueMu_);
  queue_.push_back(std::move(cb));
}

size_t Host::pendingCallbacks() const {
  std::lock_guard<std::mutex> lock(queueMu_);
  return queue_.size();
}

void Host::DeliverCallbacks() {
  std::deque<HostCallback> batch;
  {
    // Takes the whole queue at once, so a handler may post again without deadlock; its new
    // callback waits for the next delivery.
    std::lock_guard<std::mutex> lock(queueMu_);
    batch.swap(queue_);
  }
  for (auto& cb : batch) {
    // Looked up for each callback, since an earlier handler in the batch may have changed the
    // scene.
    SceneObject* obj = engine_.scene().FindObject(cb.objectName);
    if (!obj) {
      EngineLog::Warning("host callback " + cb.method + " dropped: no object " + cb.objectName);
      continue;
    }
    if (!obj->SendMessage(cb.method, cb.arg))
      EngineLog::Warning("host callback " + cb.method + " dropped: " + cb.objectName + " has no such handler");
  }
}

}  // namespace plat
