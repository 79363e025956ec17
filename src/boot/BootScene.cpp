#include "boot/BootScene.h"

#include <nlohmann/json.hpp>

#include "boot/BootResources.h"
#include "boot/InitManager.h"
#include "boot/UpdateUIManager.h"
#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"
#include "platform/widgets/Layout.h"

plat::SceneObject* BootScene::Build(std::string* error) {
  plat::SceneObject* holder = nullptr;
  std::string why;
  if (auto text = BootResources::LoadText(kWindowTemplate, &why)) {
    if (auto tpl = plat::ui::LayoutTemplate::Parse(*text, kWindowTemplate, &why)) {
      auto built = tpl->Instantiate();
      if (built) holder = built.root;
      else why = built.error;
    }
  }
  if (holder && holder->childCount() > 0) {
    holder->GetChild(0)->AddComponent<UpdateUIManager>();
  } else {
    if (why.empty()) why = "the update window's layout has no window";
    plat::EngineLog::Error("the update window is missing: " + why);
    if (error) *error = why;
  }
  plat::SceneObject::Create("LogoUI");
  auto* boot = plat::SceneObject::Create(kBootObject);
  boot->AddComponent<InitManager>();
  return boot;
}

std::map<std::string, std::string>& BootConfigFile::Values() {
  static std::map<std::string, std::string> values;
  return values;
}

namespace {
bool configLoaded = false;
}

void BootConfigFile::ReadNow() {
  configLoaded = true;
  Values().clear();
  const std::string path = plat::PathCombine(plat::Paths::PersistentDataPath(), kFileName);
  std::string why;
  if (auto text = plat::Files::ReadAll(path, &why)) {
    auto j = nlohmann::json::parse(*text, nullptr, false);
    if (j.is_object()) {
      for (auto it = j.begin(); it != j.end(); ++it)
        Values()[it.key()] = it->is_string() ? it->get<std::string>() : it->dump();
    } else {
      plat::EngineLog::Error(path + " is not a JSON object");
    }
  } else {
    plat::EngineLog::Error("the configuration cannot be read: " + why);
  }
}

plat::Routine BootConfigFile::Load(std::function<void()> done) {
  co_yield plat::NextFrame();
  ReadNow();
  if (done) done();
}

std::optional<std::string> BootConfigFile::Value(const std::string& key) {
  if (!configLoaded) ReadNow();
  auto it = Values().find(key);
  if (it == Values().end()) return std::nullopt;
  return it->second;
}

void BootConfigFile::Clear() {
  Values().clear();
  configLoaded = false;
}

void BootConfigFile::Install() {
  auto& s = InitManager::steps();
  s.loadLocalConf = [](std::function<void()> done) { return Load(std::move(done)); };
  s.config = [](const std::string& key) { return Value(key); };
  s.clearLocalconfig = [] { Clear(); };
}
