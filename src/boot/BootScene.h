#pragma once
// The first scene "Game": the update window's holder "UpObj" (built from the built-in layout
// "UpdateWindow", its window inactive until the boot manager activates it), the logo "LogoUI",
// and the boot object that carries the boot manager.
#include <string>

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
