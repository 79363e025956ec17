#pragma once
// Our bundle file: a ZIP archive holding an index and one entry per asset.
//
// The index is the entry "index.json":
//   {"format": 1, "name": "ui/win",
//    "assets": [{"name": "ui_win_main", "kind": "template", "entry": "Sources/UI/ui_win_main.prefab"}, ...]}
// "name" of an asset is the name it is loaded by (and the loaded object's name); "kind" is one of
// the AssetKind names; "entry" names the archive entry that holds its data:
//   text       the bytes as they are
//   template   a widget-toolkit layout (JSON, see platform/widgets/Layout.h)
//   audio      {"length": seconds, "frequency": 44100, "channels": 1}
//   animation  {"length": seconds, "frameRate": 30, "wrapMode": "default|once|loop|pingpong|clampforever"}
//   sprite     {"width": 0, "height": 0}
//   atlas      {"sprites": [{"name": "icon", "width": 0, "height": 0}, ...]}
//   texture    {"width": 0, "height": 0}
//   material   {"shader": "", "texture": ""}
//   font       {"size": 0}
//   particle   {"duration": 5, "loop": true}
//   manifest   {"bundles": {"bundle": ["direct dependency", ...], ...}}
// Every member of the media entries is optional. Opening checks the archive, the index and that
// every entry it names is there; an asset's data is read and checked when the asset is loaded.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/assets/Asset.h"

struct zip;

namespace plat {

struct BundleIndexEntry {
  std::string name;
  AssetKind kind = AssetKind::Text;
  std::string entry;
};

struct BundleIndex {
  std::string name;
  std::vector<BundleIndexEntry> assets;
};

namespace bundle_format {
inline constexpr const char* kIndexEntry = "index.json";
inline constexpr int64_t kVersion = 1;
// The name of the manifest asset in the manifest bundle.
inline constexpr const char* kManifestAssetName = "BundleManifest";
// The largest entry a bundle may hold (uncompressed); a larger one is refused, not read.
inline constexpr uint64_t kMaxEntryBytes = 64ull << 20;

// Reads index text. nullopt, with the reason in *error, when it is not such an index.
std::optional<BundleIndex> ParseIndex(std::string_view json, std::string* error);
std::string WriteIndex(const BundleIndex& index);
// Makes the object of one asset from its entry's data. Null, with the reason, when the data does not
// fit the kind.
std::shared_ptr<Asset> DecodeAsset(const BundleIndexEntry& entry, std::string_view data, std::string* error);
}  // namespace bundle_format

class Bundle {
 public:
  // Opens a bundle file (read whole) or bundle bytes; null, with the reason in *error, when the bytes
  // are not a ZIP archive, the archive is damaged or truncated, the index is missing or unreadable,
  // or the index names an entry that the archive does not hold.
  static std::shared_ptr<Bundle> OpenFile(const std::string& path, std::string* error);
  static std::shared_ptr<Bundle> OpenBytes(std::string bytes, std::string label, std::string* error);
  ~Bundle();
  Bundle(const Bundle&) = delete;
  Bundle& operator=(const Bundle&) = delete;

  // The name the index gives (may be empty) and the file it came from (the label for bytes).
  const std::string& name() const { return index_.name; }
  const std::string& path() const { return path_; }
  const BundleIndex& index() const { return index_; }
  // False once unloaded.
  bool loaded() const { return archive_ != nullptr; }

  bool Contains(std::string_view assetName) const;
  // The archive entry of every asset, in index order (the assets' source paths).
  std::vector<std::string> GetAllAssetNames() const;

  // The asset of that name (of that exact class when type is given): a name that matches exactly
  // first, else one that matches ignoring ASCII letter case, else one that matches ignoring case and
  // every "@" (the name a clip "hero@run" is asked for by), the first in index order. Loading an
  // asset twice gives the same object. Null, with the reason, when there is none or its data is bad.
  std::shared_ptr<Asset> LoadAsset(std::string_view assetName, const std::type_info* type = nullptr,
                                   std::string* error = nullptr);
  template <class T>
  std::shared_ptr<T> LoadAsset(std::string_view assetName, std::string* error = nullptr) {
    return std::dynamic_pointer_cast<T>(LoadAsset(assetName, &typeid(T), error));
  }
  // Every asset that loads, in index order; the reasons of those that do not, joined, in *error.
  std::vector<std::shared_ptr<Asset>> LoadAllAssets(std::string* error = nullptr);

  // Closes the archive. With unloadAllLoadedObjects, every object loaded from it is released too
  // (reads as gone); without, they stay usable on their own.
  void Unload(bool unloadAllLoadedObjects);

 private:
  Bundle() = default;
  std::shared_ptr<Asset> LoadAt(size_t i, std::string* error);
  std::optional<std::string> ReadEntry(const std::string& entry, std::string* error);

  std::string path_;
  std::string bytes_;
  ::zip* archive_ = nullptr;  // reads bytes_
  BundleIndex index_;
  std::map<size_t, std::shared_ptr<Asset>> loadedObjects_;
};

}  // namespace plat
