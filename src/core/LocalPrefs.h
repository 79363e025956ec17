#pragma once
// Typed preferences with a tamper mark. A value written under key K occupies three entries of the
// preference store: K (the value), K + "_encryption_check" (the mark) and K + "_used_key" (which
// of the three mark keys made the mark). The mark is the MD5 of K, "_", the value's type name
// ("Int32" for ints and bools, "Single" for floats, "String" for texts and JSON objects), the salt
// and the chosen mark key; a value whose mark does not check out reads as the caller's default.
//
// The mark ties an entry to its key and its type, not to its content: it tells entries this client
// wrote from foreign ones, and it is no protection against a deliberate edit (the salt and the keys
// ship inside the client). The salt and the keys are build settings (CMake: NIMBLY_PREFS_SALT,
// NIMBLY_PREFS_MARK_KEY0..2).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/DataUtils.h"

namespace plat {
class PrefStore;
}

class LocalPrefs {
 public:
  static constexpr std::string_view kCheckSuffix = "_encryption_check";
  static constexpr std::string_view kUsedKeySuffix = "_used_key";
  // The three mark keys (16 characters each) and the salt (22 characters) of this build.
  static const std::array<std::string_view, 3> keys;
  static const std::string_view salt;

  static void SetInt(std::string_view key, int32_t value);
  static void SetFloat(std::string_view key, float value);
  static void SetBool(std::string_view key, bool value);
  static void SetString(std::string_view key, const std::string& value);
  // Stores the object's JSON text with the "String" mark; nothing is stored (and the failure is
  // logged) when the object has no JSON text.
  template <class T>
  static void SetObj(std::string_view key, const T& value) {
    std::string json = LocalUtils::Utils::ToJson(value);
    if (json.empty()) return;
    SetString(key, json);
  }

  static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  // True only for a stored 1 with an intact mark; false for any other intact value.
  static bool GetBool(std::string_view key, bool defaultValue = false);
  static std::string GetString(std::string_view key, const std::string& defaultValue = std::string());
  // With an intact mark: val = the object read from the JSON text, true. Otherwise (a failed mark, or
  // a text the JSON reader refuses, which is logged) val = T() (null), false.
  template <class T>
  static bool GetObj(std::string_view key, T& val) {
    val = T();
    if (!CheckMark(key, "String")) return false;
    auto obj = LocalUtils::Utils::FromJson<T>(RawString(key));
    if (!obj) return false;
    val = std::move(*obj);
    return true;
  }

  // Whether the store holds K; the mark is not consulted.
  static bool HasKey(std::string_view key);
  // Removes K and its two companion entries.
  static void DeleteKey(std::string_view key);
  // Writes the store to disk now.
  static void SaveToDisk();

  // The mark of key K for a type name and mark key number (0 to 2; the empty text for any other).
  static std::string Mark(std::string_view key, std::string_view typeName, int32_t keyIndex);
  // Whether the entry's mark is intact for that type name.
  static bool CheckMark(std::string_view key, std::string_view typeName);

 private:
  static void WriteMark(std::string_view key, std::string_view typeName);
  static std::string RawString(std::string_view key);
};
