#include "platform/io/PrefStore.h"

#include <cmath>
#include <filesystem>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/io/Files.h"
#include "platform/io/Paths.h"

namespace plat {

using nlohmann::json;

namespace {

json FloatToJson(float f) {
  if (std::isnan(f)) return "NaN";
  if (std::isinf(f)) return f > 0 ? "Infinity" : "-Infinity";
  return static_cast<double>(f);
}

bool FloatFromJson(const json& j, float& out) {
  if (j.is_number()) {
    double d = j.get<double>();
    if (std::isfinite(d) && std::fabs(d) > std::numeric_limits<float>::max()) return false;
    out = static_cast<float>(d);
    return true;
  }
  if (j.is_string()) {
    const auto& s = j.get_ref<const std::string&>();
    if (s == "NaN") out = std::numeric_limits<float>::quiet_NaN();
    else if (s == "Infinity") out = std::numeric_limits<float>::infinity();
    else if (s == "-Infinity") out = -std::numeric_limits<float>::infinity();
    else return false;
    return true;
  }
  return false;
}

}  // namespace

PrefStore::PrefStore(std::string filePath) : path_(std::move(filePath)) { Load(); }

void PrefStore::SetInt(std::string_view key, int32_t value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) entries_.emplace(std::string(key), value);
  else it->second = value;
  dirty_ = true;
}

void PrefStore::SetFloat(std::string_view key, float value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) entries_.emplace(std::string(key), value);
  else it->second = value;
  dirty_ = true;
}

void PrefStore::SetString(std::string_view key, std::string value) {
  auto it = entries_.find(key);
  if (it == entries_.end()) entries_.emplace(std::string(key), std::move(value));
  else it->second = std::move(value);
  dirty_ = true;
}

int32_t PrefStore::GetInt(std::string_view key, int32_t def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  const int32_t* v = std::get_if<int32_t>(&it->second);
  return v ? *v : def;
}

float PrefStore::GetFloat(std::string_view key, float def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : def;
}

std::string PrefStore::GetString(std::string_view key, std::string def) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return def;
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : def;
}

bool PrefStore::HasKey(std::string_view key) const { return entries_.find(key) != entries_.end(); }

PrefStore::Kind PrefStore::KindOf(std::string_view key) const {
  auto it = entries_.find(key);
  if (it == entries_.end()) return Kind::None;
  switch (it->second.index()) {
    case 0: return Kind::Int;
    case 1: return Kind::Float;
    default: return Kind::String;
  }
}

void PrefStore::DeleteKey(std::string_view key) {
  auto it = entries_.find(key);
  if (it == entries_.end()) return;
  entries_.erase(it);
  dirty_ = true;
}

void PrefStore::DeleteAll() {
  if (entries_.empty()) return;
  entries_.clear();
  dirty_ = true;
}

std::string PrefStore::Serialize() const {
  json ints = json::object(), floats = json::object(), strings = json::object();
  for (const auto& [key, value] : entries_) {
    if (const auto* i = std::get_if<int32_t>(&value)) ints[key] = *i;
    else if (const auto* f = std::get_if<float>(&value)) floats[key] = FloatToJson(*f);
    else strings[key] = std::get<std::string>(value);
  }
  json root = json::object();
  root["int"] = std::move(ints);
  root["float"] = std::move(floats);
  root["string"] = std::move(strings);
  // Keys and texts that are not valid UTF-8 are written with replacement characters rather than
  // making the whole save fail.
  return root.dump(1, '\t', false, json::error_handler_t::replace);
}

bool PrefStore::Save() {
  std::string error;
  std::string dir = std::filesystem::path(path_).parent_path().string();
  if (!dir.empty() && !Files::CreateDirectories(dir, &error)) {
    EngineLog::Error("Preferences not saved: " + error);
    return false;
  }
  // Owner-only: the store holds the player's tokens and pending payment receipts.
  if (!Files::WriteAllAtomic(path_, Serialize(), &error, beforeCommit_, 0600)) {
    EngineLog::Error("Preferences not saved: " + error);
    return false;
  }
  dirty_ = false;
  return true;
}

void PrefStore::Load() {
  // A temporary file left by a save that never finished is not trusted; one of a save under way
  // (another writer of the folder that lives) is its writer's.
  const std::filesystem::path target(path_);
  Files::RemoveStaleTemporaries(target.parent_path().empty() ? "." : target.parent_path().string(),
                                target.filename().string());
  if (!Files::Exists(path_)) return;
  std::string error;
  auto text = Files::ReadAll(path_, &error);
  if (!text) {
    // Moved aside rather than overwritten by the next save.
    KeepAside(error);
    return;
  }
  std::string why;
  if (!Parse(*text, why)) {
    entries_.clear();
    KeepAside(why);
  }
  dirty_ = false;
}

bool PrefStore::Parse(const std::string& text, std::string& why) {
  if (JsonNestingDepth(text) > kMaxJsonDepth) {
    why = "JSON nested deeper than " + std::to_string(kMaxJsonDepth) + " levels";
    return false;
  }
  json root = json::parse(text, nullptr, false);
  if (root.is_discarded()) {
    why = "not JSON";
    return false;
  }
  if (!root.is_object()) {
    why = "not a JSON object";
    return false;
  }
  for (auto& [section, items] : root.items()) {
    if (section != "int" && section != "float" && section != "string") continue;  // later additions
    if (!items.is_object()) {
      why = "section \"" + section + "\" is not an object";
      return false;
    }
    for (auto& [key, v] : items.items()) {
      if (section == "int") {
        if (!v.is_number_integer()) {
          why = "int entry \"" + key + "\" is not a whole number";
          return false;
        }
        int64_t n = v.get<int64_t>();
        if (v.is_number_unsigned() && v.get<uint64_t>() > static_cast<uint64_t>(INT32_MAX)) n = INT64_MAX;
        if (n < INT32_MIN || n > INT32_MAX) {
          why = "int entry \"" + key + "\" is out of range";
          return false;
        }
        entries_[key] = static_cast<int32_t>(n);
      } else if (section == "float") {
        float f = 0;
        if (!FloatFromJson(v, f)) {
          why = "float entry \"" + key + "\" is not a number";
          return false;
        }
        entries_[key] = f;
      } else {
        if (!v.is_string()) {
          why = "string entry \"" + key + "\" is not a text";
          return false;
        }
        entries_[key] = v.get<std::string>();
      }
    }
  }
  return true;
}

void PrefStore::KeepAside(const std::string& why) {
  std::string aside = path_ + ".corrupt";
  for (int n = 1; Files::Exists(aside) && n < 1000; ++n) aside = path_ + ".corrupt." + std::to_string(n);
  std::string error;
  if (Files::Rename(path_, aside, &error))
    EngineLog::Error("Preferences file " + path_ + " is damaged (" + why + "); kept as " + aside +
                     ", starting with empty preferences");
  else
    EngineLog::Error("Preferences file " + path_ + " is damaged (" + why + ") and could not be kept aside (" +
                     error + "); starting with empty preferences");
}

namespace {
std::unique_ptr<PrefStore>& DefaultSlot() {
  static std::unique_ptr<PrefStore> store;
  return store;
}
}  // namespace

PrefStore& PrefStore::Default() {
  auto& store = DefaultSlot();
  std::string path = PathCombine(Paths::PersistentDataPath(), kFileName);
  if (store && store->filePath() != path) {
    if (store->dirty()) store->Save();
    store.reset();
  }
  if (!store) store = std::make_unique<PrefStore>(path);
  return *store;
}

void PrefStore::ResetDefault() { DefaultSlot().reset(); }

}  // namespace plat
