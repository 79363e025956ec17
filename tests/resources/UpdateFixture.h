#pragma once
// A fresh engine, a temporary root with the persistent data folder "data" and the packaged folder
// "streaming" inside it, preferences in that data folder, and helpers to build archives and to
// compare folder trees.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "core/MsgCenter.h"
#include "core/MsgDef.h"
#include "core/SysDelegate.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/io/PrefStore.h"
#include "platform/io/TempDir.h"
#include "platform/io/ZipArchive.h"
#include "platform/io/ZipBuilder.h"
#include "resources/ResourceUpdateManager.h"
#include "support/EngineFixture.h"

namespace fs = std::filesystem;

// Every file below a folder: relative path -> content. Links are listed as "-> target".
inline std::map<std::string, std::string> Tree(const std::string& dir) {
  std::map<std::string, std::string> out;
  std::error_code ec;
  if (!fs::exists(dir, ec)) return out;
  for (fs::recursive_directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    std::string rel = fs::relative(it->path(), dir).string();
    if (it->is_symlink()) out[rel] = "-> " + fs::read_symlink(it->path()).string();
    else if (it->is_regular_file()) out[rel] = *plat::Files::ReadAll(it->path().string());
    else if (it->is_directory()) out[rel + "/"] = "";
  }
  return out;
}

class UpdateTest : public testing_support::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    data = root.path() + "/data";
    streaming = root.path() + "/streaming";
    fs::create_directories(data);
    fs::create_directories(streaming);
    plat::Paths::SetPersistentDataPath(data);
    plat::Paths::SetStreamingAssetsPath(streaming);
    plat::PrefStore::ResetDefault();
    plat::ZipArchive::SetDefaultCodePage(plat::ZipArchive::kCodePageUtf8);
    boot = plat::SceneObject::Create("boot");
    boot->AddComponent<MsgCenter>();
  }
  void TearDown() override {
    EngineTest::TearDown();
    plat::PrefStore::ResetDefault();
    SysDelegate::Reset();
    plat::ZipArchive::SetDefaultCodePage(plat::ZipArchive::kCodePageIbm437);
    plat::Paths::Reset();
  }

  // The update manager on "updateObj", with the packaged version 1.2.3.
  ResourceUpdateManager* MakeManager() {
    auto* obj = plat::SceneObject::Create(ResourceUpdateManager::kObjectName);
    auto* m = obj->AddComponent<ResourceUpdateManager>();
    m->localVersionInfos.version = "1.2.3";
    return m;
  }

  // Steps frames (letting real time pass for threads and sockets) until pred holds: at least
  // maxFrames frames, and on a loaded machine as many as 30 s of wall time allow.
  bool StepUntil(const std::function<bool()>& pred, int maxFrames = 3000) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    for (int i = 0; i < maxFrames || std::chrono::steady_clock::now() < until; ++i) {
      if (pred()) return true;
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return pred();
  }

  // Writes an archive holding the given files (relative path -> content) and returns its path.
  std::string Archive(const std::string& path, const std::map<std::string, std::string>& files) {
    ZipBuilder b;
    for (const auto& [name, content] : files) b.File(name, content);
    std::string why = b.WriteTo(path);
    EXPECT_EQ(why, "") << path;
    return path;
  }

  // Records the payloads broadcast under an event identifier.
  std::vector<plat::ValueArray>& Listen(int32_t msg) {
    auto& list = events[msg];
    MsgCenter::instance()->Subscribe(msg, MsgAction::Named(this, "Listen" + std::to_string(msg),
                                                           [&list](const plat::Value& v) { list.push_back(v.AsArray()); }));
    return list;
  }

  TempDir root;
  std::string data;
  std::string streaming;
  plat::SceneObject* boot = nullptr;
  std::map<int32_t, std::vector<plat::ValueArray>> events;
};
