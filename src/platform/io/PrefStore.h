#pragma once
// The persistent key-value preference store: string keys holding a 32-bit int, a 32-bit float or a
// string, kept in memory and written to one JSON file on request.
//
// File: {"int":{key:n,...},"float":{key:x,...},"string":{key:"s",...}}; a non-finite float is
// written as the text "NaN", "Infinity" or "-Infinity". Saving is atomic (temporary file, flush,
// rename), so a crash during a save leaves the previous file whole. A file that cannot be read as
// such an object is moved aside (to the first free name of "<file>.corrupt", "<file>.corrupt.1",
// ...), logged, and the store starts empty.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <variant>

namespace plat {

class PrefStore {
 public:
  enum class Kind { None, Int, Float, String };

  // Opens the store kept in that file (a missing file is an empty store).
  explicit PrefStore(std::string filePath);

  void SetInt(std::string_view key, int32_t value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string value);
  // The stored value; def when the key is missing or holds another kind of value.
  int32_t GetInt(std::string_view key, int32_t def = 0) const;
  float GetFloat(std::string_view key, float def = 0) const;
  std::string GetString(std::string_view key, std::string def = std::string()) const;
  bool HasKey(std::string_view key) const;
  Kind KindOf(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();
  size_t size() const { return entries_.size(); }

  // Writes the whole store to its file now. False (and a log line) when it cannot; the values stay.
  bool Save();
  // Changed since the last successful save or load.
  bool dirty() const { return dirty_; }
  const std::string& filePath() const { return path_; }

  // Runs between writing the temporary file and renaming it over the store's file (tests).
  void SetBeforeCommitHook(std::function<void()> hook) { beforeCommit_ = std::move(hook); }

  // The JSON text Save writes.
  std::string Serialize() const;

  // The process-wide store, in "playerprefs.json" under the persistent data path; opened on first
  // use and opened again when that path has changed (the previous store is saved first when dirty).
  static PrefStore& Default();
  // Forgets the process-wide store without saving it (tests).
  static void ResetDefault();
  static constexpr const char* kFileName = "playerprefs.json";

 private:
  using Entry = std::variant<int32_t, float, std::string>;
  void Load();
  bool Parse(const std::string& text, std::string& why);
  void KeepAside(const std::string& why);

  std::string path_;
  std::map<std::string, Entry, std::less<>> entries_;
  bool dirty_ = false;
  std::function<void()> beforeCommit_;
};

}  // namespace plat
