/*
 * Finds the device language, as a code string and as a LanguageCode. On Android the host's helper
 * class is asked and its answer cached until Reset; elsewhere a fixed string is returned.
 * CurrentLanguageCode builds on CurrentLanguageCodeStr.
 */
#include "core/LocalLanguageWrapper.h"

#include "platform/engine/Engine.h"
#include "platform/engine/Log.h"
#include "platform/host/HostBridge.h"
#include "platform/io/Paths.h"

namespace {
std::string& Cached() {
  static std::string code;
  return code;
}
bool OnAndroid() { return plat::Paths::Platform() == plat::RuntimePlatform::Android; }
}  // namespace

void LocalLanguageWrapper::Reset() { Cached().clear(); }

std::string LocalLanguageWrapper::CurrentLanguageCodeStr() {
  std::string code;
  if (!OnAndroid()) {
    code = "zhhans";
  } else {
    std::string& cached = Cached();
    // An empty cache means no answer yet, so a missing class, a non-text result or an empty text
    // is asked for again on the next call.
    if (cached.empty() && plat::Engine::Exists()) {
      if (auto helper = plat::Host::Of(plat::Engine::Current()).FindClass(kHelperClass)) {
        plat::Value v = helper->CallStatic("CurrentDeviceLanguageCode", plat::ValueArray{});
        if (v.IsText()) cached = v.AsText();
      } else {
        plat::EngineLog::Warning(std::string("LocalLanguageWrapper: the host has no class ") + kHelperClass);
      }
    }
    code = cached;
  }
  plat::EngineLog::Error("Get LanguageKey " + code);
  return code;
}

LanguageCode LocalLanguageWrapper::CurrentLanguageCode() {
  std::string code = CurrentLanguageCodeStr();
  plat::EngineLog::Info("currentlanguage:" + code);
  if (!OnAndroid()) return LanguageCode::unknown;
  // Matches anywhere in the code, so a longer one such as "zh-Hans-CN" also gives hans.
  if (code.find("zh-Hans") != std::string::npos) return LanguageCode::hans;
  if (code.find("zh-Hant") != std::string::npos) return LanguageCode::hant;
  return LanguageCode::unknown;
}
