/*
 * Asynchronous requests wait in two lists, one for opening bundles and one for loading assets,
 * until a pump hooked into the frame driver finds that their frame has come. Each pump handles
 * opens before loads. A queued open ends in the same Open call that immediate callers use, so both
 * obey the rule of one open bundle per path. The map behind that rule holds weak pointers and
 * never keeps a bundle alive.
 */
#include "platform/assets/BundleSystem.h"

#include "platform/engine/Engine.h"

namespace plat {

void BundleOpenRequest::Cancel() {
  if (done_) return;
  done_ = true;
  bundle_.reset();
  error_ = "cancelled";
}

void AssetLoadRequest::Cancel() {
  if (done_) return;
  done_ = true;
  all_.clear();
  bundle_.reset();
  error_ = "cancelled";
}

BundleSystem::BundleSystem(Engine& engine) : engine_(engine) {
  pumpHook_ = engine_.driver().AddPump("bundles", [this] { Pump(); });
}

// The pump's lambda captures this, so the hook must not outlive the object.
BundleSystem::~BundleSystem() { engine_.driver().RemoveHook(pumpHook_); }

BundleSystem& BundleSystem::Get() { return Engine::Current().Service<BundleSystem>(); }

// At frame 10 with completionFrames_ 1 a request is due at frame 11. The result is stored in the
// request, so a later SetCompletionFrames does not move it.
int64_t BundleSystem::DueFrame() const { return engine_.clock().frameCount() + completionFrames_; }

std::shared_ptr<BundleOpenRequest> BundleSystem::OpenAsync(std::string path) {
  auto r = std::make_shared<BundleOpenRequest>();
  r->path_ = std::move(path);
  r->dueFrame_ = DueFrame();
  opens_.push_back(r);
  return r;
}

std::shared_ptr<Bundle> BundleSystem::Open(const std::string& path, std::string* error) {
  ++fileOpens_;
  if (IsOpen(path)) {
    if (error) *error = "bundle file '" + path + "' is already open";
    return nullptr;
  }
  auto b = Bundle::OpenFile(path, error);
  if (b) {
    ForgetClosed();
    open_[path] = b;
  }
  return b;
}

std::shared_ptr<AssetLoadRequest> BundleSystem::LoadAssetAsync(std::shared_ptr<Bundle> bundle, std::string name,
                                                               const std::type_info* type) {
  auto r = std::make_shared<AssetLoadRequest>();
  // The request shares ownership of the bundle until it completes or is cancelled, so the caller
  // may drop its own pointer meanwhile.
  r->bundle_ = std::move(bundle);
  r->name_ = std::move(name);
  r->type_ = type;
  r->dueFrame_ = DueFrame();
  loads_.push_back(r);
  return r;
}

std::shared_ptr<AssetLoadRequest> BundleSystem::LoadAllAssetsAsync(std::shared_ptr<Bundle> bundle) {
  auto r = std::make_shared<AssetLoadRequest>();
  r->bundle_ = std::move(bundle);
  r->loadAll_ = true;
  r->dueFrame_ = DueFrame();
  loads_.push_back(r);
  return r;
}

bool BundleSystem::IsOpen(const std::string& path) const {
  auto it = open_.find(path);
  if (it == open_.end()) return false;
  auto b = it->second.lock();
  return b && b->loaded();
}

size_t BundleSystem::openBundleCount() const {
  size_t n = 0;
  for (const auto& [path, weak] : open_)
    if (auto b = weak.lock(); b && b->loaded()) ++n;
  return n;
}

void BundleSystem::ResetCounters() {
  fileOpens_ = 0;
  assetLoads_ = 0;
  unusedSweeps_ = 0;
}

void BundleSystem::CompleteOpen(BundleOpenRequest& r) {
  r.bundle_ = Open(r.path_, &r.error_);
  r.done_ = true;
}

void BundleSystem::CompleteLoad(AssetLoadRequest& r) {
  // Counts failed loads and requests without a bundle too, but not cancelled ones, which
  // CompleteDue drops first.
  ++assetLoads_;
  if (!r.bundle_) {
    r.error_ = "no bundle";
  } else if (r.loadAll_) {
    r.all_ = r.bundle_->LoadAllAssets(&r.error_);
  } else if (auto a = r.bundle_->LoadAsset(r.name_, r.type_, &r.error_)) {
    r.all_.push_back(std::move(a));
  }
  // A finished request that its caller keeps must not hold the bundle open.
  r.bundle_.reset();
  r.done_ = true;
}

// Completes the requests whose frame has come, in the order they were made. Requests made while
// completing others join the list behind them and wait for their own frame.
template <class Request, class Complete>
void BundleSystem::CompleteDue(std::vector<std::shared_ptr<Request>>& list, int64_t now, Complete complete) {
  if (list.empty()) return;
  // Iterating over a moved-out batch keeps the loop valid when a completion appends to the list.
  auto batch = std::move(list);
  list.clear();
  std::vector<std::shared_ptr<Request>> keep;
  for (auto& r : batch) {
    // A cancelled request stays in the list, and in pendingCount, until it is dropped here.
    if (r->isDone()) continue;
    // Due frames need not rise along the list: a request made at frame 10 with a delay of 3 waits
    // for 13, while one made after it with a delay of 1 completes at 11.
    if (r->dueFrame_ <= now)
      complete(*r);
    else
      keep.push_back(std::move(r));
  }
  keep.insert(keep.end(), std::make_move_iterator(list.begin()), std::make_move_iterator(list.end()));
  list = std::move(keep);
}

void BundleSystem::Pump() {
  const int64_t now = engine_.clock().frameCount();
  CompleteDue(opens_, now, [this](BundleOpenRequest& r) { CompleteOpen(r); });
  CompleteDue(loads_, now, [this](AssetLoadRequest& r) { CompleteLoad(r); });
}

void BundleSystem::ForgetClosed() {
  for (auto it = open_.begin(); it != open_.end();) {
    auto b = it->second.lock();
    if (!b || !b->loaded())
      it = open_.erase(it);
    else
      ++it;
  }
}

}  // namespace plat
