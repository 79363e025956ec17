#pragma once
// The 3D main-city scene behind the windows: loaded into the asset group "MainScene" on first
// demand, shown and hidden with its own camera as windows ask, and freed before a battle on devices
// short of memory. The configuration switch "is2DMain" puts the flat main background in its place.
#include <functional>
#include <string>

#include "core/ConfigValue.h"
#include "core/Singleton.h"

class NimblyMainSceneLoader : public SingletonBehaviour<NimblyMainSceneLoader> {
 public:
  static constexpr const char* groupName = "MainScene";
  static constexpr const char* SceneName = "dljm";
  static constexpr const char* BackgroundName = "MainBackground";

  plat::LiveRef<plat::SceneObject> scene;
  plat::LiveRef<plat::SceneObject> cfwCam;
  bool isShow = false;
  bool isLoad2dMain = false;

  // Shows or hides the scene (3D: loading it first when needed) or the flat background (2D).
  void ShowScene(bool show);
  // Before a battle: frees the scene on a device that saves memory, otherwise only hides it.
  void clear();
  // Caches the scene's assets and makes the scene (inactive, on the "MainScene" layer) unless a
  // scene is there already; then calls onFinished.
  void Load(std::function<void()> onFinished);
  // The scene's camera "MainCam": a child of the loader, drawing only the "MainScene" layer, inactive.
  void LoadCamera();

  template <class T>
  static std::optional<T> loadValue(const ConfigDict* dict, const std::string& tag, const T& def) {
    return LoadConfigValue<T>(dict, tag, def);
  }

  void FirstFrame() override;

 private:
  void Show2D(bool show);
  void ShowLoaded();
};
