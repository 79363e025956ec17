#pragma once
// The device's language, from the host's language helper class
// "com.Kelpmoor.Language.LanguageHelper" (static method "CurrentDeviceLanguageCode").
// On a platform other than Android the code is the fixed text "zhhans" and the language unknown.
#include <cstdint>
#include <string>

enum class LanguageCode : int32_t { hans = 0, hant = 1, unknown = 2 };

class LocalLanguageWrapper {
 public:
  static constexpr const char* kHelperClass = "com.Kelpmoor.Language.LanguageHelper";
  static constexpr int BUF_SIZE = 32;

  // The device's language code text, asked of the host once and then kept (empty when the host
  // cannot answer; then asked again next time). Logs "Get LanguageKey <code>" as an error line.
  static std::string CurrentLanguageCodeStr();
  // hans for a code holding "zh-Hans", hant for "zh-Hant", else unknown (off Android: unknown).
  // Logs "currentlanguage:<code>".
  static LanguageCode CurrentLanguageCode();
  // Forgets the kept code (tests).
  static void Reset();
};
