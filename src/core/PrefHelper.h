#pragma once
// The hot update's preference access: plain entries of the preference store (no tamper mark),
// each written to storage at once.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/Singleton.h"

class PrefHelper : public SingletonScriptable<PrefHelper> {
 public:
  void saveString(std::string_view key, const std::string& val);
  // The stored text, or "" when the key is absent.
  std::string checkString(std::string_view key);
  void saveInt(std::string_view key, int32_t val);
  // The stored integer, or 0 when absent.
  int32_t checkInt(std::string_view key);
  // Stores "True" or "False".
  void saveBool(std::string_view key, bool val);
  // False when absent; otherwise the stored text read as a flag ("True"/"False", any letter case,
  // surrounding white space allowed). Any other text is logged and reads as false.
  bool checkBool(std::string_view key);
  void OnDestroy() override {}
};
