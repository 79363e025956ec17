#pragma once
// Layout and model sources packed into bundles in a temporary folder for one benchmark program
// (removed when the program ends), and the managers that load windows from them: the message
// centre, the resource manager started, the object cache and the resource loader.
#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/MsgCenter.h"
#include "pack/PackBundles.h"
#include "platform/engine/Engine.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "resources/ObjectCache.h"
#include "resources/ResManager.h"
#include "resources/ResourceManager.h"
#include "ui/UiComponents.h"

namespace benchsupport {

// Source files by their path below the source root, with their text.
using SourceFiles = std::vector<std::pair<std::string, std::string>>;

// The packing configuration and the two local name maps every window program needs.
inline SourceFiles UiBaseSources(const std::string& nameMap = "{}") {
  return {{"pack.json", "{}"},
          {"Sources/Product/GlobalConfig/localresources.txt", "nameMap.txt\r\nauditMap.txt\r\n"},
          {"Sources/Product/Json/nameMap.txt", nameMap},
          {"Sources/Product/Json/auditMap.txt", "{}"}};
}

// A layout of the UI folder, by asset name.
inline std::pair<std::string, std::string> UiLayout(const std::string& name, std::string text) {
  return {"Sources/Product/UI/" + name + ".prefab", std::move(text)};
}

// The given sources packed into bundles; the program stops with the packer's message when they do
// not pack.
class PackedSources {
 public:
  PackedSources(const char* program, const SourceFiles& files) {
    std::string pattern = (std::filesystem::temp_directory_path() / (std::string(program) + "_XXXXXX")).string();
    if (::mkdtemp(pattern.data()) == nullptr) {
      std::fprintf(stderr, "%s: cannot make a temporary folder\n", program);
      std::abort();
    }
    root_ = pattern;
    const std::string src = root_ + "/src";
    for (const auto& [path, text] : files) {
      std::filesystem::create_directories(std::filesystem::path(src + "/" + path).parent_path());
      plat::Files::WriteAll(src + "/" + path, text);
    }
    pack::BundlesOptions o;
    o.sourceDir = src;
    o.outDir = data_ = root_ + "/data";
    auto r = pack::PackBundles(o);
    if (!r.ok) {
      std::fprintf(stderr, "%s: %s\n", program, r.error.c_str());
      std::abort();
    }
  }
  ~PackedSources() {
    std::error_code ec;
    std::filesystem::remove_all(root_, ec);
  }
  PackedSources(const PackedSources&) = delete;
  PackedSources& operator=(const PackedSources&) = delete;

  // The bundles' folder, the persistent data path the resource manager reads.
  const std::string& data() const { return data_; }

 private:
  std::string root_, data_;
};

struct LayoutManagers {
  ResManager* res = nullptr;
  ObjectCache* cache = nullptr;
};

// The managers on the packed bundles of `data`, the resource manager's start-up run to its end.
inline LayoutManagers StartLayoutManagers(plat::Engine& engine, const std::string& data) {
  plat::Paths::SetPersistentDataPath(data);
  RegisterUiComponents();
  plat::SceneObject::Create("MsgCenter")->AddComponent<MsgCenter>();
  LayoutManagers m;
  m.res = plat::SceneObject::Create("ResManager")->AddComponent<ResManager>();
  m.cache = plat::SceneObject::Create("ObjectCache")->AddComponent<ObjectCache>();
  m.res->StartRoutine("Init", m.res->Init());
  engine.driver().RunUntil([&] { return m.res->Initialized; }, 100);
  plat::SceneObject::Create("ResourceManager")->AddComponent<ResourceManager>();
  return m;
}

// The local resources and the named assets cached under one group, waited for.
inline void CacheWithLocal(plat::Engine& engine, const LayoutManagers& m, const std::vector<std::string>& names,
                           const std::string& group = "Bench") {
  std::vector<std::string> assets = m.res->GetLocalResourcesList();
  assets.insert(assets.end(), names.begin(), names.end());
  bool done = false;
  m.cache->CacheAssets(true, group, nullptr, [&] { done = true; }, assets);
  engine.driver().RunUntil([&] { return done; }, 100);
}

}  // namespace benchsupport
