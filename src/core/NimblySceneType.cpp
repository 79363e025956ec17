/*
 * Fills the description field by field through three helpers that share one ok flag: take reads a
 * typed value, while number and vector fetch text through take and then parse it. The first
 * failure clears ok, which turns the remaining reads into no-ops and makes the result null, so a
 * caller never receives a half-filled description.
 */
#include "core/NimblySceneType.h"

#include "core/LocalPrefs.h"
#include "core/ResDelegate.h"
#include "platform/engine/Log.h"

std::shared_ptr<NimblySceneType> NimblySceneType::Load() {
  auto config = ResDelegate::Config();
  return Load(config.get());
}

std::shared_ptr<NimblySceneType> NimblySceneType::Load(const ConfigDict* dict) {
  auto t = std::make_shared<NimblySceneType>();
  bool ok = true;
  auto take = [&](auto& field, const char* key, auto def) {
    if (!ok) return;
    using T = std::decay_t<decltype(field)>;
    auto v = loadValue<T>(dict, key, T(def));
    if (!v) {
      ok = false;
      return;
    }
    field = *v;
  };
  auto number = [&](float& field, const char* key, const char* def) {
    std::string text;
    take(text, key, std::string(def));
    // After a failed take the text is still empty; stopping here keeps it from the parser and from
    // a second error message about the same key.
    if (!ok) return;
    auto f = ParseConfigNumber(text);
    if (!f) {
      plat::EngineLog::Error(std::string("configuration value \"") + key + "\" is not a number: " + text);
      ok = false;
      return;
    }
    field = *f;
  };
  auto vector = [&](plat::Vec3& field, const char* key, const char* def) {
    std::string text;
    take(text, key, std::string(def));
    if (!ok) return;
    auto v = ParseConfigVector(text);
    if (!v) {
      plat::EngineLog::Error(std::string("configuration value \"") + key + "\" is not an x,y,z vector: " + text);
      ok = false;
      return;
    }
    field = *v;
  };
  // The getters in the header unpack this number: 21210 gives scene kind 2, an effect (1210 lies
  // in 1000 to 1999), general type 2, not standing (10 is above 9) and no bird (last digit 0).
  take(t->_config, "SceneType", int32_t{0});
  take(t->_wuJiangName, "wuJiangName", std::string());
  take(t->_mainWindow, "mainWindow", std::string());
  take(t->_sceneName, "scene", std::string("dl"));
  number(t->_fieldOfView, "fieldOfView", "30");
  number(t->_farClipPlane, "farClipPlane", "1000");
  vector(t->_pos, "position", "0,0,0");
  plat::Vec3 euler{};
  vector(euler, "rotation", "0,0,0");
  // The configuration holds Euler angles, the field a quaternion, hence the detour through a
  // local. After a failed read euler is still zero, which does no harm because the result is null
  // then.
  t->_rotate = plat::Quat::Euler(euler);
  take(t->_fxName, "fxName", std::string());
  take(t->_fxbefore3d, "fxbefore3d", false);
  vector(t->_wuJPos, "wuJPos", "0,0,0");
  vector(t->_wuJRotate, "wuJRotate", "0,-15,0");
  vector(t->_wuJScale, "wuJScale", "1,1,1");
  take(t->_depth, "camDepth", int32_t{2});
  take(t->_backTexName, "backTexName", std::string("tex_fx_ui_dljm1"));
  take(t->_defaultLanguage, "defaultLanguage", std::string("zh-hans"));
  take(t->_submitlanguage, "submitLanguage", std::string("zh-hans"));
  take(t->_fxbackName, "fxbackName", std::string());
  return ok ? t : nullptr;
}

std::string NimblySceneType::NimblyDefaultLanguage() const {
  // An empty stored text counts as no choice and gives way to the configured default.
  std::string stored = LocalPrefs::GetString("LocalLanguage");
  return stored.empty() ? _defaultLanguage : stored;
}
