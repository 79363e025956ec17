/*
 * Keeps typed values in the default preference store, each with two companion entries that vouch
 * for it. A setter writes the value, then WriteMark picks a mark key and records the mark and that
 * key's number. A getter reads the raw value, has CheckMark work the mark out again from the
 * recorded number, and falls back to the caller's default on a mismatch.
 */
#include "core/LocalPrefs.h"

#include "platform/engine/Random.h"
#include "platform/io/PrefStore.h"

// Build settings: the cache variables of src/core/CMakeLists.txt (override with -D on the CMake command line).
#if !defined(NIMBLY_PREFS_SALT) || !defined(NIMBLY_PREFS_MARK_KEY0) || !defined(NIMBLY_PREFS_MARK_KEY1) || \
    !defined(NIMBLY_PREFS_MARK_KEY2)
#error "The preference mark settings come from the build (NIMBLY_PREFS_SALT, NIMBLY_PREFS_MARK_KEY0..2)"
#endif

// sizeof counts the literal's closing zero, hence the minus 1. A setting of the wrong length stops
// the build.
static_assert(sizeof(NIMBLY_PREFS_SALT) - 1 == 22, "the preference salt has 22 characters");
static_assert(sizeof(NIMBLY_PREFS_MARK_KEY0) - 1 == 16, "a preference mark key has 16 characters");
static_assert(sizeof(NIMBLY_PREFS_MARK_KEY1) - 1 == 16, "a preference mark key has 16 characters");
static_assert(sizeof(NIMBLY_PREFS_MARK_KEY2) - 1 == 16, "a preference mark key has 16 characters");

// Changing a mark key makes the stored marks made with it fail, so their values read as defaults;
// changing the salt does so for all three.
const std::array<std::string_view, 3> LocalPrefs::keys = {NIMBLY_PREFS_MARK_KEY0, NIMBLY_PREFS_MARK_KEY1,
                                                          NIMBLY_PREFS_MARK_KEY2};
const std::string_view LocalPrefs::salt = NIMBLY_PREFS_SALT;

namespace {

// These names are part of the hashed text. GetObj in the header spells out "String" itself, so it
// must stay equal to kString.
constexpr std::string_view kInt = "Int32";
constexpr std::string_view kFloat = "Single";
constexpr std::string_view kString = "String";

plat::PrefStore& Store() { return plat::PrefStore::Default(); }

std::string With(std::string_view key, std::string_view suffix) {
  std::string s(key);
  s.append(suffix);
  return s;
}

}  // namespace

std::string LocalPrefs::Mark(std::string_view key, std::string_view typeName, int32_t keyIndex) {
  if (keyIndex < 0 || keyIndex > 2) return std::string();  // no mark matches the empty text
  // An int under "vol" hashes "vol_Int32", then the salt, then the chosen mark key.
  std::string text(key);
  text.push_back('_');
  text.append(typeName);
  text.append(salt);
  text.append(keys[static_cast<size_t>(keyIndex)]);
  return LocalUtils::Utils::Md5(text);
}

void LocalPrefs::WriteMark(std::string_view key, std::string_view typeName) {
  // The number must be 0 to 2, or CheckMark refuses the entry.
  int32_t i = plat::Random::Range(0, 3);
  Store().SetString(With(key, kCheckSuffix), Mark(key, typeName, i));
  Store().SetInt(With(key, kUsedKeySuffix), i);
}

bool LocalPrefs::CheckMark(std::string_view key, std::string_view typeName) {
  // A missing number reads as 0, so such an entry can match only a mark made with the first key.
  int32_t i = Store().GetInt(With(key, kUsedKeySuffix), 0);
  if (i < 0 || i > 2) return false;
  std::string checkKey = With(key, kCheckSuffix);
  if (!Store().HasKey(checkKey)) return false;
  return Store().GetString(checkKey) == Mark(key, typeName, i);
}

std::string LocalPrefs::RawString(std::string_view key) { return Store().GetString(key); }

void LocalPrefs::SetInt(std::string_view key, int32_t value) {
  Store().SetInt(key, value);
  WriteMark(key, kInt);
}

void LocalPrefs::SetFloat(std::string_view key, float value) {
  Store().SetFloat(key, value);
  WriteMark(key, kFloat);
}

void LocalPrefs::SetBool(std::string_view key, bool value) {
  // A bool is stored and marked as an int, so GetInt reads a stored true as 1.
  Store().SetInt(key, value ? 1 : 0);
  WriteMark(key, kInt);
}

void LocalPrefs::SetString(std::string_view key, const std::string& value) {
  Store().SetString(key, value);
  WriteMark(key, kString);
}

int32_t LocalPrefs::GetInt(std::string_view key, int32_t defaultValue) {
  int32_t raw = Store().GetInt(key, 0);
  return CheckMark(key, kInt) ? raw : defaultValue;
}

float LocalPrefs::GetFloat(std::string_view key, float defaultValue) {
  float raw = Store().GetFloat(key, 0);
  return CheckMark(key, kFloat) ? raw : defaultValue;
}

bool LocalPrefs::GetBool(std::string_view key, bool defaultValue) {
  int32_t raw = Store().GetInt(key, 0);
  return CheckMark(key, kInt) ? raw == 1 : defaultValue;
}

std::string LocalPrefs::GetString(std::string_view key, const std::string& defaultValue) {
  std::string raw = Store().GetString(key);
  return CheckMark(key, kString) ? raw : defaultValue;
}

bool LocalPrefs::HasKey(std::string_view key) { return Store().HasKey(key); }

void LocalPrefs::DeleteKey(std::string_view key) {
  Store().DeleteKey(key);
  // The getters don't ask whether the value exists. With the companions left behind, GetInt would
  // return the raw 0 instead of the caller's default.
  Store().DeleteKey(With(key, kCheckSuffix));
  Store().DeleteKey(With(key, kUsedKeySuffix));
}

void LocalPrefs::SaveToDisk() { Store().Save(); }
