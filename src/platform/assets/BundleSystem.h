#pragma once
// Asynchronous bundle opening and asset loading, completed by a pump of the frame driver a set
// number of frames after the request (one by default), so that code waiting frame by frame for a
// load runs here exactly as it does against a real engine, without threads. The work itself (the
// file read, the archive and index checks, the decoding of an asset) happens when the request
// completes.
//
// A bundle file can be open once at a time: opening a path whose bundle is still open (not
// unloaded) fails, as an engine refuses to load the same bundle twice.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

#include "platform/assets/Bundle.h"

namespace plat {

class Engine;
class BundleSystem;

class BundleOpenRequest {
 public:
  bool isDone() const { return done_; }
  // The bundle once done; null when it could not be opened (see error) or the request was cancelled.
  const std::shared_ptr<Bundle>& bundle() const { return bundle_; }
  const std::string& error() const { return error_; }
  const std::string& path() const { return path_; }
  // Ends the request now: it opens nothing and completes with no bundle.
  void Cancel();

 private:
  friend class BundleSystem;
  std::string path_;
  int64_t dueFrame_ = 0;
  bool done_ = false;
  std::shared_ptr<Bundle> bundle_;
  std::string error_;
};

class AssetLoadRequest {
 public:
  bool isDone() const { return done_; }
  // One asset: the asset, or null (see error). All assets: the first of them.
  std::shared_ptr<Asset> asset() const { return all_.empty() ? nullptr : all_.front(); }
  // All assets: every asset that loaded, in index order; the reasons of those that did not in error.
  const std::vector<std::shared_ptr<Asset>>& allAssets() const { return all_; }
  const std::string& error() const { return error_; }
  void Cancel();

 private:
  friend class BundleSystem;
  std::shared_ptr<Bundle> bundle_;
  std::string name_;
  const std::type_info* type_ = nullptr;
  bool loadAll_ = false;
  int64_t dueFrame_ = 0;
  bool done_ = false;
  std::vector<std::shared_ptr<Asset>> all_;
  std::string error_;
};

class BundleSystem {
 public:
  explicit BundleSystem(Engine& engine);
  ~BundleSystem();
  BundleSystem(const BundleSystem&) = delete;
  BundleSystem& operator=(const BundleSystem&) = delete;
  // The live engine's, made on first use.
  static BundleSystem& Get();

  // Frames from a request to its completion; values below 1 count as 1.
  int completionFrames() const { return completionFrames_; }
  void SetCompletionFrames(int frames) { completionFrames_ = frames < 1 ? 1 : frames; }

  std::shared_ptr<BundleOpenRequest> OpenAsync(std::string path);
  // Opens at once; null with the reason in *error.
  std::shared_ptr<Bundle> Open(const std::string& path, std::string* error = nullptr);
  // type: only an asset of exactly that class (null: any).
  std::shared_ptr<AssetLoadRequest> LoadAssetAsync(std::shared_ptr<Bundle> bundle, std::string name,
                                                   const std::type_info* type = nullptr);
  std::shared_ptr<AssetLoadRequest> LoadAllAssetsAsync(std::shared_ptr<Bundle> bundle);

  // Whether the bundle opened from that path is still loaded.
  bool IsOpen(const std::string& path) const;
  size_t openBundleCount() const;
  // Requests still waiting for their frame.
  size_t pendingCount() const { return opens_.size() + loads_.size(); }

  // Statistics: bundle files opened (every attempt), asset requests completed, unused-asset sweeps.
  uint64_t fileOpens() const { return fileOpens_; }
  uint64_t assetLoads() const { return assetLoads_; }
  uint64_t unusedAssetSweeps() const { return unusedSweeps_; }
  void ResetCounters();
  // Frees loaded objects that nothing references. Objects here are owned by their holders, so this
  // only counts the request.
  void UnloadUnusedAssets() { ++unusedSweeps_; }

 private:
  void Pump();
  // Drops the entries of bundles that are gone or unloaded. Run when a bundle opens, not in every
  // frame: the lookups already pass over such entries, so the map only needs to stay as small as
  // the bundles opened.
  void ForgetClosed();
  template <class Request, class Complete>
  static void CompleteDue(std::vector<std::shared_ptr<Request>>& list, int64_t now, Complete complete);
  void CompleteOpen(BundleOpenRequest& r);
  void CompleteLoad(AssetLoadRequest& r);
  int64_t DueFrame() const;

  Engine& engine_;
  uint64_t pumpHook_ = 0;
  int completionFrames_ = 1;
  std::vector<std::shared_ptr<BundleOpenRequest>> opens_;
  std::vector<std::shared_ptr<AssetLoadRequest>> loads_;
  std::map<std::string, std::weak_ptr<Bundle>> open_;
  uint64_t fileOpens_ = 0;
  uint64_t assetLoads_ = 0;
  uint64_t unusedSweeps_ = 0;
};

}  // namespace plat
