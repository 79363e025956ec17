#include "platform/host/HostBridge.h"

#include "platform/engine/Engine.h"

namespace plat {

Host& Host::Of(Engine& engine) { return engine.Service<Host>(); }

void Host::Install(std::shared_ptr<HostBridge> bridge) {
  std::lock_guard<std::mutex> lock(mu_);
  bridge_ = std::move(bridge);
}

std::shared_ptr<HostBridge> Host::bridge() const {
  std::lock_guard<std::mutex> lock(mu_);
  return bridge_;
}

std::shared_ptr<HostClass> Host::FindClass(const std::string& className) const {
  auto b = bridge();
  return b ? b->FindClass(className) : nullptr;
}

}  // namespace plat
