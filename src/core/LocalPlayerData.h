#pragma once
// Preferences scoped to the current player and, once a zone is entered, the current zone:
// "{user}_{key}" before a zone is entered and "{user}_{zone}_{key}" after, over LocalPrefs.
#include <cstdint>
#include <string>
#include <string_view>

#include "core/LocalPrefs.h"

class LocalPlayerData {
 public:
  // The scope: the player's name (the login flow sets the player id), the LocalPrefs key that
  // remembers it between runs, and the zone's name (set on entering a zone, cleared at logout).
  struct State {
    std::string currentUserName;
    std::string currentUserKey = "currentUser";
    std::string currentZoneName;
  };
  static State& state();
  // Back to the initial scope (tests; a fresh process).
  static void Reset() { state() = State(); }

  static const std::string& CurrentUserName() { return state().currentUserName; }
  // Sets the player's name and remembers it (LocalPrefs::SetString under "currentUser").
  static void SetCurrentUser(const std::string& userName);
  // Takes the remembered player's name; true when it is not empty.
  static bool LoadCurrentUser();
  static const std::string& CurrentZoneName() { return state().currentZoneName; }
  static void SetCurrentZoneName(std::string zoneName) { state().currentZoneName = std::move(zoneName); }

  // The scoped key, with the zone part as it is at this call.
  static std::string GetKey(std::string_view key);

  static void SetInt(std::string_view key, int32_t value) { LocalPrefs::SetInt(GetKey(key), value); }
  static void SetFloat(std::string_view key, float value) { LocalPrefs::SetFloat(GetKey(key), value); }
  static void SetBool(std::string_view key, bool value) { LocalPrefs::SetBool(GetKey(key), value); }
  static void SetString(std::string_view key, const std::string& value) { LocalPrefs::SetString(GetKey(key), value); }
  template <class T>
  static void SetObj(std::string_view key, const T& value) {
    LocalPrefs::SetObj(GetKey(key), value);
  }

  // LocalPrefs' short forms (defaults 0, 0, false, empty) on the scoped key.
  static int32_t GetInt(std::string_view key) { return LocalPrefs::GetInt(GetKey(key)); }
  static float GetFloat(std::string_view key) { return LocalPrefs::GetFloat(GetKey(key)); }
  static bool GetBool(std::string_view key) { return LocalPrefs::GetBool(GetKey(key)); }
  static std::string GetString(std::string_view key) { return LocalPrefs::GetString(GetKey(key)); }
  // defVal only when the store lacks the scoped key; a present value with a broken mark reads as
  // the short form's default, not as defVal.
  static int32_t GetInt(std::string_view key, int32_t defVal);
  static float GetFloat(std::string_view key, float defVal);
  static bool GetBool(std::string_view key, bool defVal);
  static std::string GetString(std::string_view key, const std::string& defVal);
  template <class T>
  static bool GetObj(std::string_view key, T& val) {
    return LocalPrefs::GetObj(GetKey(key), val);
  }

  static bool HasKey(std::string_view key) { return LocalPrefs::HasKey(GetKey(key)); }
  static void DeleteKey(std::string_view key) { LocalPrefs::DeleteKey(GetKey(key)); }
  static void SaveToDisk() { LocalPrefs::SaveToDisk(); }
};
