#pragma once
// Writes one bundle file: a ZIP archive with the index and one entry per asset (the format that
// platform/assets/Bundle.h reads). Entries carry a fixed time stamp, so the same input gives the
// same file.
#include <string>
#include <utility>
#include <vector>

#include "platform/assets/Bundle.h"

namespace pack {

class BundleWriter {
 public:
  explicit BundleWriter(std::string bundleName = std::string()) { index_.name = std::move(bundleName); }

  // An asset: its index line and the entry holding its data.
  void AddAsset(std::string name, plat::AssetKind kind, std::string entry, std::string data);
  // An index line alone, or an entry alone (damaged bundles for tests).
  void AddIndexLine(std::string name, plat::AssetKind kind, std::string entry);
  void AddEntry(std::string entry, std::string data);
  // Writes this text as the index instead of the one made from the lines.
  void SetIndexText(std::string text) { indexText_ = std::move(text); }

  const plat::BundleIndex& index() const { return index_; }
  // Creates the file (and its folders), replacing one that is there. False, with the reason.
  bool Write(const std::string& path, std::string* error = nullptr) const;

 private:
  plat::BundleIndex index_;
  std::vector<std::pair<std::string, std::string>> entries_;
  std::string indexText_;
};

}  // namespace pack
