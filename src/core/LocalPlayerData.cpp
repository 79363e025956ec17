/*
 * Scopes preference keys to the current player and zone, then hands the work to LocalPrefs. The
 * scope is one State shared by the whole process, and a key is built from it at each call, so
 * changing the player or zone redirects later reads and writes to other entries.
 */
#include "core/LocalPlayerData.h"

LocalPlayerData::State& LocalPlayerData::state() {
  static State s;
  return s;
}

void LocalPlayerData::SetCurrentUser(const std::string& userName) {
  state().currentUserName = userName;
  // This key goes to LocalPrefs unscoped, so LoadCurrentUser can read it before a player's name is
  // known.
  LocalPrefs::SetString(state().currentUserKey, userName);
}

bool LocalPlayerData::LoadCurrentUser() {
  state().currentUserName = LocalPrefs::GetString(state().currentUserKey, "");
  return !state().currentUserName.empty();
}

std::string LocalPlayerData::GetKey(std::string_view key) {
  const State& s = state();
  std::string out = s.currentUserName;
  out.push_back('_');
  // User "u1", zone "z2" and key "vol" give "u1_z2_vol"; without a zone, "u1_vol".
  if (!s.currentZoneName.empty()) {
    out.append(s.currentZoneName);
    out.push_back('_');
  }
  out.append(key);
  return out;
}

int32_t LocalPlayerData::GetInt(std::string_view key, int32_t defVal) {
  std::string k = GetKey(key);
  return LocalPrefs::HasKey(k) ? LocalPrefs::GetInt(k) : defVal;
}

float LocalPlayerData::GetFloat(std::string_view key, float defVal) {
  std::string k = GetKey(key);
  return LocalPrefs::HasKey(k) ? LocalPrefs::GetFloat(k) : defVal;
}

bool LocalPlayerData::GetBool(std::string_view key, bool defVal) {
  std::string k = GetKey(key);
  return LocalPrefs::HasKey(k) ? LocalPrefs::GetBool(k) : defVal;
}

std::string LocalPlayerData::GetString(std::string_view key, const std::string& defVal) {
  std::string k = GetKey(key);
  return LocalPrefs::HasKey(k) ? LocalPrefs::GetString(k) : defVal;
}
