#pragma once
// The login scene's description, read from the configuration: the scene and its kind, the
// effect, the general model and its placement, the camera, the background texture and the
// languages. The login and city-defence windows build their 3D backdrop from it.
//
// "SceneType" packs five properties into decimal digits (ten-thousands: the scene kind;
// thousands: an effect; hundreds: the general; tens: the general's pose; units: a bird).
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/ConfigValue.h"
#include "platform/engine/Math.h"

class NimblySceneType {
 public:
  static constexpr int32_t SceneType_None = 0;
  static constexpr int32_t SceneType_3D = 1;
  static constexpr int32_t SceneType_3D2Lightmap = 2;
  static constexpr int32_t SceneType_2D = 3;
  static constexpr int32_t Fx_None = 0;
  static constexpr int32_t Fx_Has = 1;
  static constexpr int32_t WuJiang_None = 0;
  static constexpr int32_t WuJiang_Random = 1;
  static constexpr int32_t WuJiang_Specified = 2;
  static constexpr int32_t Action_Stand = 0;
  static constexpr int32_t Action_PlayCool = 1;
  static constexpr int32_t Bird_None = 0;
  static constexpr int32_t Bird_Has = 1;

  // The description in the configuration (ResDelegate::loadConfig); null, with the reason logged,
  // when a value there has the wrong type or a vector text does not read as "x,y,z".
  static std::shared_ptr<NimblySceneType> Load();
  static std::shared_ptr<NimblySceneType> Load(const ConfigDict* config);

  // The configuration reader (def for a missing key; nothing, logged, for a value of another type).
  template <class T>
  static std::optional<T> loadValue(const ConfigDict* dict, const std::string& tag, const T& def) {
    return LoadConfigValue<T>(dict, tag, def);
  }

  const std::string& NimblywuJiangName() const { return _wuJiangName; }
  float NimblyfieldOfView() const { return _fieldOfView; }
  float NimblyfarClipPlane() const { return _farClipPlane; }
  plat::Vec3 Nimblyposition() const { return _pos; }
  plat::Quat Nimblyrotation() const { return _rotate; }
  const std::string& NimblyfxName() const { return _fxName; }
  bool Nimblyfxbefore3d() const { return _fxbefore3d; }
  plat::Vec3 NimblywuJPos() const { return _wuJPos; }
  plat::Vec3 NimblywuJRotate() const { return _wuJRotate; }
  plat::Vec3 NimblywuJScale() const { return _wuJScale; }
  int32_t Nimblydepth() const { return _depth; }
  const std::string& NimblybackTexName() const { return _backTexName; }
  const std::string& NimblySubmitLanguage() const { return _submitlanguage; }
  const std::string& NimblyfxbackName() const { return _fxbackName; }
  const std::string& sceneName() const { return _sceneName; }
  int32_t config() const { return _config; }

  int32_t sceneType() const { return (_config % 100000) / 10000; }
  bool NimblyhasFx() const {
    int32_t d = _config % 10000;
    return d >= 1000 && d <= 1999;
  }
  int32_t NimblywuJiangType() const { return (_config % 1000) / 100; }
  bool NimblyisStand() const {
    int32_t d = _config % 100;
    return d >= -9 && d <= 9;
  }
  bool NimblyhasBird() const { return _config % 10 == 1; }
  bool NimblyisGeneralMain() const { return _mainWindow == "ui_win_main"; }
  // The stored language ("LocalLanguage") when there is one, else the configured default.
  std::string NimblyDefaultLanguage() const;

 private:
  int32_t _config = 0;
  std::string _wuJiangName;
  std::string _mainWindow;
  std::string _sceneName = "dl";
  float _fieldOfView = 30;
  float _farClipPlane = 1000;
  plat::Vec3 _pos{};
  plat::Quat _rotate{};
  std::string _fxName;
  bool _fxbefore3d = false;
  plat::Vec3 _wuJPos{};
  plat::Vec3 _wuJRotate{0, -15, 0};
  plat::Vec3 _wuJScale{1, 1, 1};
  int32_t _depth = 2;
  std::string _backTexName = "tex_fx_ui_dljm1";
  std::string _defaultLanguage = "zh-hans";
  std::string _submitlanguage = "zh-hans";
  std::string _fxbackName;
};
