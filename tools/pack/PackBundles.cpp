/*
 * Packs a source folder in stages run by one Packer, which share its members: settings are read,
 * files become a sorted asset list with the mapping text, typed assets are test-decoded, and
 * references between bundles are worked out. Only after the bundle names are checked is anything
 * written, so a refused source leaves the output folder untouched. Bundle names keep their case in
 * the asset list and are compared, stored and written in lower case. Problems that still allow a
 * usable result become warnings; the rest end the run with a reason.
 */
#include "pack/PackBundles.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <set>

#include <nlohmann/json.hpp>

#include "pack/BundleWriter.h"
#include "platform/assets/Bundle.h"
#include "platform/engine/AsciiText.h"
#include "platform/io/Files.h"

namespace pack {

namespace fs = std::filesystem;
using Json = nlohmann::json;

namespace {

constexpr const char* kSettingsFile = "pack.json";
constexpr const char* kMappingFile = "asset_mapping.txt";
constexpr const char* kSingleBuildFile = "single_build_directory.txt";

// remove shifts the kept characters forward and erase cuts the tail: "ui@icon@" becomes "uiicon".
std::string WithoutAt(std::string s) {
  s.erase(std::remove(s.begin(), s.end(), '@'), s.end());
  return s;
}

// The case of the extension does not matter: "PREFAB" gives a template. An extension outside the
// table is not an error but makes a text asset.
plat::AssetKind KindOfExtension(const std::string& ext) {
  static const std::map<std::string, plat::AssetKind> kinds = {
      {"prefab", plat::AssetKind::Template},    {"audio", plat::AssetKind::AudioClip}, {"anim", plat::AssetKind::AnimationClip},
      {"sprite", plat::AssetKind::Sprite},      {"atlas", plat::AssetKind::Atlas},     {"texture", plat::AssetKind::Texture},
      {"mat", plat::AssetKind::Material},       {"font", plat::AssetKind::Font},       {"particle", plat::AssetKind::Particle},
  };
  auto it = kinds.find(plat::ToLowerAscii(ext));
  return it == kinds.end() ? plat::AssetKind::Text : it->second;
}

// The name keeps its "@" here and in the bundle index; only the mapping and the lookups drop it.
struct SourceAsset {
  std::string path;  // project path, "/" separated
  std::string name;
  plat::AssetKind kind;
  std::string bundle;  // as the mapping rules give it (case kept)
  std::string data;
};

// The bundle of a project path, by the rules the client applies to the mapping.
std::string BundleOfPath(const std::string& path, const std::vector<std::string>& singleBuild) {
  // A path without a dot is taken for a folder, as folder aliases give, and is its own bundle.
  if (path.find('.') == std::string::npos) return path;
  // A plain, case-sensitive comparison of the first characters; the prefix need not end at a "/".
  for (const auto& prefix : singleBuild)
    if (path.compare(0, prefix.size(), prefix) == 0) return path;
  // "Sources/UI/win.prefab" gives "Sources/UI"; "win.prefab" at the top has no folder and gives
  // itself.
  size_t slash = path.rfind('/');
  return slash == std::string::npos ? path : path.substr(0, slash);
}

// Every text value of the members named atlas, texture or font anywhere in a layout.
void CollectReferences(const Json& j, std::vector<std::string>& out) {
  if (j.is_object()) {
    for (auto it = j.begin(); it != j.end(); ++it) {
      // A member with one of these names that holds an object or a list falls to the other branch
      // and is searched too. An empty text there names nothing and is dropped.
      if ((it.key() == "atlas" || it.key() == "texture" || it.key() == "font") && it->is_string() && !it->get_ref<const std::string&>().empty())
        out.push_back(it->get<std::string>());
      else
        CollectReferences(*it, out);
    }
  } else if (j.is_array()) {
    for (const auto& e : j) CollectReferences(e, out);
  }
}

class Packer {
 public:
  explicit Packer(const BundlesOptions& o) : opt_(o) {}

  BundlesResult Run() {
    try {
      // The order matters, as stages use what earlier ones filled: Collect needs the global
      // configuration path, Dependencies needs byName_ and the single-build prefixes, CheckNames
      // and WriteAll need deps_. The chain stops at the first stage that returns false.
      if (ReadSettings() && Collect() && Validate() && Dependencies() && CheckNames() && WriteAll()) result_.ok = true;
    } catch (const std::exception& e) {
      // Catches what the JSON and filesystem calls throw, so the caller gets a reason instead of
      // an exception; ok stays false.
      Fail(std::string("unexpected failure: ") + e.what());
    }
    // The result is moved out, so a Packer serves for one run.
    return std::move(result_);
  }

 private:
  // Returns false so that a stage can record the reason and stop in one statement.
  bool Fail(const std::string& why) {
    result_.error = why;
    return false;
  }
  void Warn(const std::string& why) { result_.warnings.push_back(why); }

  bool ReadSettings() {
    if (!fs::is_directory(opt_.sourceDir)) return Fail("source folder '" + opt_.sourceDir + "' does not exist");
    platform_ = "Android";
    std::string settingsPath = (fs::path(opt_.sourceDir) / kSettingsFile).string();
    if (fs::is_regular_file(settingsPath)) {
      auto text = plat::Files::ReadAll(settingsPath);
      // With exceptions switched off, broken JSON comes back as a discarded value, which the next
      // check turns into an error.
      Json j = text ? Json::parse(*text, nullptr, false) : Json();
      if (!text || j.is_discarded() || !j.is_object()) return Fail(std::string(kSettingsFile) + ": not a JSON object");
      // A missing key is a success that leaves the default in place; only a value of another type
      // fails.
      auto textOf = [&](const char* key, std::string& out) {
        if (!j.contains(key)) return true;
        if (!j[key].is_string()) return Fail(std::string(kSettingsFile) + ": \"" + key + "\" must be a text");
        out = j[key].get<std::string>();
        return true;
      };
      if (!textOf("platform", platform_) || !textOf("globalConfig", globalConfig_)) return false;
      if (j.contains("folders")) {
        if (!j["folders"].is_object()) return Fail(std::string(kSettingsFile) + ": \"folders\" must be an object");
        for (auto it = j["folders"].begin(); it != j["folders"].end(); ++it) {
          if (!it->is_string()) return Fail(std::string(kSettingsFile) + ": folder alias '" + it.key() + "' must name a folder");
          folders_.emplace_back(it.key(), it->get<std::string>());
        }
      }
      if (j.contains("dependencies")) {
        if (!j["dependencies"].is_object()) return Fail(std::string(kSettingsFile) + ": \"dependencies\" must be an object");
        for (auto it = j["dependencies"].begin(); it != j["dependencies"].end(); ++it) {
          if (!it->is_array()) return Fail(std::string(kSettingsFile) + ": the dependencies of '" + it.key() + "' must be a list");
          for (const auto& d : *it) {
            if (!d.is_string()) return Fail(std::string(kSettingsFile) + ": the dependencies of '" + it.key() + "' must be texts");
            // Both names are lowered because deps_, against which they are checked later, has
            // lower-case keys.
            explicitDeps_[plat::ToLowerAscii(it.key())].push_back(plat::ToLowerAscii(d.get<std::string>()));
          }
        }
      }
    }
    // The option outranks pack.json, which outranks "Android". An empty text in pack.json with no
    // option ends in the error below.
    if (!opt_.platform.empty()) platform_ = opt_.platform;
    if (platform_.empty()) return Fail("no platform name for the manifest bundle");
    return true;
  }

  bool Collect() {
    const std::string mappingPath = globalConfig_ + "/" + kMappingFile;
    std::vector<std::string> paths;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(opt_.sourceDir, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
      const fs::path rel = fs::relative(it->path(), opt_.sourceDir);
      bool hidden = false;
      // Looks at all parts of the relative path, so a dot at the start of a folder name hides it
      // as well as a file.
      for (const auto& seg : rel) hidden = hidden || seg.string().starts_with('.');
      if (hidden) {
        // Keeps the iterator from entering the hidden folder; skipping the entry alone would not.
        if (it->is_directory()) it.disable_recursion_pending();
        continue;
      }
      if (!it->is_regular_file()) continue;
      std::string p = rel.generic_string();
      // Only the file at the top matches; a "pack.json" in a subfolder is an ordinary asset.
      if (p == kSettingsFile) continue;
      if (p == mappingPath) {
        Warn(p + " is written by the packer; the file in the sources is ignored");
        continue;
      }
      paths.push_back(p);
    }
    if (ec) return Fail("cannot read the source folder: " + ec.message());
    // Holds pointers into the caller's options instead of copies of data that may be large.
    std::map<std::string, const std::string*> extra;
    for (const auto& [path, data] : opt_.extraFiles) {
      if (path.empty() || path.front() == '/' || path.find("..") != std::string::npos || path.find('\\') != std::string::npos)
        return Fail("generated source '" + path + "' is not a relative path");
      // Tested before the search in paths, which already holds the generated sources accepted so
      // far; a repeat thus gets its own message.
      if (!extra.emplace(path, &data).second) return Fail("generated source '" + path + "' is given twice");
      if (std::find(paths.begin(), paths.end(), path) != paths.end())
        return Fail("generated source '" + path + "' is also a file of the source folder");
      paths.push_back(path);
    }
    // Directory iteration has no fixed order. Sorting makes the asset order, and with it which
    // asset wins a shared name, the same on each run; the binary search below needs it too.
    std::sort(paths.begin(), paths.end());

    // the single-build prefixes, as the client reads them
    std::string singlePath = globalConfig_ + "/" + kSingleBuildFile;
    if (std::binary_search(paths.begin(), paths.end(), singlePath)) {
      auto text = plat::Files::ReadAll((fs::path(opt_.sourceDir) / singlePath).string());
      size_t start = 0;
      while (text && start <= text->size()) {
        size_t end = text->find('\n', start);
        std::string line(plat::TrimAscii(text->substr(start, end == std::string::npos ? std::string::npos : end - start)));
        // An empty line must not become a prefix: it would match any path and make each file a
        // bundle of its own.
        if (!line.empty()) singleBuild_.push_back(line);
        if (end == std::string::npos) break;
        start = end + 1;
      }
    }

    for (const std::string& p : paths) {
      std::string file = p.substr(p.rfind('/') == std::string::npos ? 0 : p.rfind('/') + 1);
      // The last dot counts: "a.tar.gz" has the name "a.tar" and the extension "gz". A dot in
      // first place leaves no name, which is refused.
      size_t dot = file.rfind('.');
      if (dot == std::string::npos || dot == 0)
        return Fail(p + ": an asset file needs a name and an extension (the client refuses paths without one)");
      // A mapping line is "name,path" ended by CR LF, so these characters would split it in the
      // wrong place.
      if (p.find(',') != std::string::npos || p.find('\r') != std::string::npos || p.find('\n') != std::string::npos)
        return Fail(p + ": a path with a comma or a line break cannot be written to the asset mapping");
      std::optional<std::string> data;
      if (auto x = extra.find(p); x != extra.end())
        data = *x->second;
      else
        data = plat::Files::ReadAll((fs::path(opt_.sourceDir) / p).string());
      if (!data) return Fail(p + ": cannot be read");
      SourceAsset a{p, file.substr(0, dot), KindOfExtension(file.substr(dot + 1)), BundleOfPath(p, singleBuild_), std::move(*data)};
      assets_.push_back(std::move(a));
    }
    // the mapping itself, written into the global configuration bundle
    assets_.push_back(SourceAsset{mappingPath, "asset_mapping", plat::AssetKind::Text, BundleOfPath(mappingPath, singleBuild_), ""});
    // Mapping names carry no "@": the client removes every "@" from a name before it looks it up.
    std::string mapping;
    // The mapping asset is already in the list, last and still empty, so the mapping gets a line
    // for itself too.
    for (const auto& a : assets_) {
      std::string name = WithoutAt(a.name);
      // emplace leaves an existing entry alone, so references go to the first path in sorted
      // order. Aliases come after the assets and lose to them.
      auto [it, added] = byName_.emplace(plat::ToLowerAscii(name), a.path);
      if (!added) Warn("asset name '" + name + "' of " + a.path + " is taken by " + it->second + "; the mapping names the first");
      mapping += name + "," + a.path + "\r\n";
    }
    for (const auto& [alias, folder] : folders_) {
      // With a dot in it the folder would be taken for a file by BundleOfPath, which would cut off
      // its last part.
      if (folder.find('.') != std::string::npos) return Fail("folder alias '" + alias + "': the folder '" + folder + "' has a '.' in it");
      auto [it, added] = byName_.emplace(plat::ToLowerAscii(alias), folder);
      if (!added) Warn("folder alias '" + alias + "' is taken by " + it->second);
      mapping += alias + "," + folder + "\r\n";
    }
    // Filled in only now that the text is complete; this relies on the mapping asset still being
    // the last one.
    assets_.back().data = mapping;
    result_.mapping = mapping;
    return true;
  }

  bool Validate() {
    for (const auto& a : assets_) {
      if (a.kind == plat::AssetKind::Text) continue;
      std::string why;
      // The decoded asset is thrown away; the call only shows whether the data can be read as its
      // kind, so that a broken source stops the run before a bundle is written.
      if (!plat::bundle_format::DecodeAsset(plat::BundleIndexEntry{a.name, a.kind, a.path}, a.data, &why)) return Fail(a.path + ": " + why);
    }
    return true;
  }

  std::string BundleOfName(const std::string& name) const {
    // The same lowering and "@" removal as for the keys of byName_. An alias leads to its folder,
    // which is then the bundle. An empty result means that no source has the name.
    auto it = byName_.find(plat::ToLowerAscii(WithoutAt(name)));
    return it == byName_.end() ? std::string() : plat::ToLowerAscii(BundleOfPath(it->second, singleBuild_));
  }

  bool Dependencies() {
    // The bare index creates an empty list, so a bundle without dependencies still gets its line
    // in the manifest and is known to the checks below and in CheckNames.
    for (const auto& a : assets_) deps_[plat::ToLowerAscii(a.bundle)];
    for (const auto& a : assets_) {
      std::vector<std::string> refs;
      if (a.kind == plat::AssetKind::Template) {
        CollectReferences(Json::parse(a.data, nullptr, false), refs);
      } else if (a.kind == plat::AssetKind::Material) {
        Json j = Json::parse(a.data, nullptr, false);
        if (j.is_object() && j.contains("texture") && j["texture"].is_string() && !j["texture"].get_ref<const std::string&>().empty())
          refs.push_back(j["texture"].get<std::string>());
      }
      const std::string own = plat::ToLowerAscii(a.bundle);
      for (const auto& r : refs) {
        std::string b = BundleOfName(r);
        if (b.empty()) {
          Warn(a.path + " names '" + r + "', which no source provides");
          continue;
        }
        // A bundle never lists itself, here or for the dependencies from pack.json.
        if (b != own) AddDependency(own, b);
      }
    }
    for (const auto& [bundle, list] : explicitDeps_) {
      if (!deps_.count(bundle)) return Fail(std::string(kSettingsFile) + ": no bundle '" + bundle + "' to give dependencies to");
      for (const auto& d : list) {
        if (!deps_.count(d)) return Fail(std::string(kSettingsFile) + ": bundle '" + bundle + "' depends on '" + d + "', which no source makes");
        if (d != bundle) AddDependency(bundle, d);
      }
    }
    return true;
  }

  void AddDependency(const std::string& bundle, const std::string& dep) {
    auto& list = deps_[bundle];
    // Many assets may name the same atlas; its bundle is listed once.
    if (std::find(list.begin(), list.end(), dep) == list.end()) list.push_back(dep);
  }

  bool CheckNames() {
    std::set<std::string> names;
    for (const auto& [b, d] : deps_) names.insert(b);
    if (names.count(plat::ToLowerAscii(platform_))) return Fail("a bundle is named '" + platform_ + "', the name of the manifest bundle");
    // The manifest is a file beside the bundles, so its name takes part in the file-or-folder
    // check too: with platform "Android" a bundle "android/ui" is refused.
    names.insert(plat::ToLowerAscii(platform_));
    for (const auto& b : names) {
      if (b.empty() || b.front() == '/' || b.find("..") != std::string::npos) return Fail("bundle name '" + b + "' is not a relative path");
      // With bundles "a/b", "a/b-x" and "a/b/c", the one after "a/b" in the set is "a/b-x", as "-"
      // sorts before "/". Searching from "a/b/" skips it and finds "a/b/c", which needs "a/b" as a
      // folder.
      auto next = names.lower_bound(b + "/");
      if (next != names.end() && next->compare(0, b.size() + 1, b + "/") == 0)
        return Fail("bundle '" + b + "' would be a file where bundle '" + *next + "' needs a folder; move the files of one of them");
    }
    return true;
  }

  bool WriteAll() {
    std::map<std::string, BundleWriter> writers;
    for (const auto& a : assets_) {
      const std::string b = plat::ToLowerAscii(a.bundle);
      // Finds the bundle's writer or makes one named after it. The full project path serves as the
      // entry name, so files of the same name cannot collide in an archive.
      auto it = writers.try_emplace(b, b).first;
      it->second.AddAsset(a.name, a.kind, a.path, a.data);
    }
    for (const auto& [name, writer] : writers) {
      std::string why;
      // Bundles written before a failure stay on disk, and result_.bundles names them.
      if (!writer.Write((fs::path(opt_.outDir) / name).string(), &why)) return Fail(why);
      result_.bundles.push_back(name);
    }
    Json bundles = Json::object();
    for (auto& [b, d] : deps_) {
      // Lists grow in the order references are met; sorting makes the manifest independent of
      // that.
      std::sort(d.begin(), d.end());
      bundles[b] = d;
    }
    BundleWriter manifest(platform_);
    manifest.AddAsset(plat::bundle_format::kManifestAssetName, plat::AssetKind::Manifest, "BundleManifest.json",
                      Json{{"bundles", bundles}}.dump(1));
    std::string why;
    // Written last, after all the bundles it lists. The file name keeps the case of the platform
    // name.
    if (!manifest.Write((fs::path(opt_.outDir) / platform_).string(), &why)) return Fail(why);
    result_.bundles.push_back(platform_);
    // Counts the generated mapping as an asset, but not the manifest.
    result_.assetCount = assets_.size();
    return true;
  }

  // A reference, not a copy: the options must outlive the Packer, as they do in PackBundles.
  const BundlesOptions& opt_;
  BundlesResult result_;
  std::string platform_;
  std::string globalConfig_ = "Sources/Product/GlobalConfig";
  std::vector<std::pair<std::string, std::string>> folders_;
  std::map<std::string, std::vector<std::string>> explicitDeps_;
  std::vector<std::string> singleBuild_;
  std::vector<SourceAsset> assets_;
  std::map<std::string, std::string> byName_;  // lower-case name -> path, the first path wins
  // Lower-case bundle name to its direct dependencies, without repeats; its keys are the full set
  // of bundles to write, the manifest aside.
  std::map<std::string, std::vector<std::string>> deps_;
};

}  // namespace

BundlesResult PackBundles(const BundlesOptions& options) { return Packer(options).Run(); }

}  // namespace pack
