#pragma once
// The first scene "Game": the update window's holder "UpObj" (built from the built-in layout
// "UpdateWindow", its window inactive until the boot manager activates it), the logo "LogoUI",
// and the boot object that carries the boot manager.
//
// Until the configuration loader of the resource subsystem takes over, BootConfigFile stands in
// for it: it reads "localconfig.json" (a JSON object) from the persistent data path, where the
// packaged archive put it.
#include <functional>
#include <map>
#include <optional>
#include <string>

#include "platform/engine/Routine.h"

namespace plat {
class SceneObject;
}

class BootScene {
 public:
  static constexpr const char* kSceneName = "Game";
  static constexpr const char* kWindowTemplate = "UpdateWindow";
  static constexpr const char* kBootObject = "InitManager";
  // Builds the scene's objects; the boot object last (its creation starts the chain). Null (and
  // why) when the update window's layout cannot be built; the boot object is made either way.
  static plat::SceneObject* Build(std::string* error = nullptr);
};

class BootConfigFile {
 public:
  static constexpr const char* kFileName = "localconfig.json";
  // Reads the file (one frame later, as a loader would); a missing or broken file leaves the
  // configuration empty (logged).
  static plat::Routine Load(std::function<void()> done);
  // A value of the configuration; read again first when it was cleared.
  static std::optional<std::string> Value(const std::string& key);
  // Drops what was read, so that the next value is read from the file again.
  static void Clear();
  // Points the boot manager's configuration steps at this stand-in.
  static void Install();

 private:
  static std::map<std::string, std::string>& Values();
  static void ReadNow();
};
