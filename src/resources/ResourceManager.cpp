/*
 * Fills a dictionary from the configuration asset "localconfig", answers typed lookups from it,
 * and hands requests for other text and data assets to MyStrHelper and MyPBFileHelper. The
 * dictionary has two sources: LoadLocalConf opens the configuration bundle itself over several
 * frames, while LoadConfig falls back to the text reader whenever the dictionary is absent or
 * empty. A typed lookup runs through Typed, ConfigValue and LoadConfig, so the first one may
 * trigger the read. LoadLocalResource needs the ObjectCache and ResManager instances to exist
 * before it starts.
 */
#include "resources/ResourceManager.h"

#include "core/Debuger.h"
#include "core/JsonValue.h"
#include "core/ResourceSettings.h"
#include "platform/assets/BundleSystem.h"
#include "platform/engine/JsonDepth.h"
#include "platform/engine/Log.h"
#include "platform/io/Paths.h"
#include "resources/MyStrHelper.h"
#include "resources/ObjectCache.h"
#include "resources/PathManager.h"
#include "resources/ResManager.h"

namespace {

void LogConfig(const std::string& message) { Debuger::Log(message, LogLevel::Error); }

// The value's type as the reader of a typed key expects it.
template <class T>
std::optional<T> ValueAs(const plat::Value& v);
template <>
std::optional<std::string> ValueAs(const plat::Value& v) {
  if (v.IsText()) return v.AsText();
  return std::nullopt;
}
template <>
std::optional<int32_t> ValueAs(const plat::Value& v) {
  if (v.IsInt32()) return v.AsInt32();
  return std::nullopt;
}
// Nothing is widened: 5 in the file is a 32-bit integer and gives nothing here, while 5.0 is a
// double.
template <>
std::optional<double> ValueAs(const plat::Value& v) {
  if (v.IsDouble()) return v.AsDouble();
  return std::nullopt;
}
template <>
std::optional<bool> ValueAs(const plat::Value& v) {
  if (v.IsBool()) return v.AsBool();
  return std::nullopt;
}

}  // namespace

std::optional<ResourceManager::ConfigDict> ResourceManager::ParseConfig(std::string_view text, std::string* error) {
  // The nesting depth is checked on the raw text, so text nested too deep is turned down before it
  // is parsed or converted.
  if (!plat::JsonDepthWithinLimit(text, "the text", error)) return std::nullopt;
  // The last argument turns exceptions off: malformed or empty text comes back as a discarded
  // value, which the next test catches.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = j.is_discarded() ? "the text is no JSON" : "the JSON text is no object";
    return std::nullopt;
  }
  ConfigDict dict;
  for (auto it = j.begin(); it != j.end(); ++it) dict[it.key()] = it.value().get<plat::Value>();
  return dict;
}

std::optional<ResourceManager::JsonMembers> ResourceManager::ParseMembers(std::string_view text, std::string* error) {
  // The parser's callback sees every member of the top-level object in file order, also a name that
  // comes twice (the parsed object keeps only one of them).
  if (!plat::JsonDepthWithinLimit(text, "the text", error)) return std::nullopt;
  JsonMembers members;
  std::optional<std::string> pendingKey;
  // For {"a":1,"b":{"c":2}} the key and value of "a" arrive at depth 1 and form a member. "b" then
  // stays pending while "c" and 2 pass at depth 2, and is completed by its object_end, again at
  // depth 1. In a top-level array no key is pending, so nothing is collected.
  auto collect = [&](int depth, nlohmann::json::parse_event_t event, nlohmann::json& parsed) {
    using E = nlohmann::json::parse_event_t;
    if (depth == 1 && event == E::key) {
      pendingKey = parsed.get<std::string>();
    } else if (pendingKey && ((depth == 1 && event == E::value) ||
                              (depth == 1 && (event == E::object_end || event == E::array_end)))) {
      // The value is copied, not moved, because the parser still puts it into the tree that j
      // receives.
      members.emplace_back(std::move(*pendingKey), parsed);
      pendingKey.reset();
    }
    // Answering false would drop the element from j, and the check for an object below relies on
    // the complete tree.
    return true;
  };
  // Members gathered before a syntax error are not handed out: the result depends on the whole
  // text having parsed.
  nlohmann::json j = nlohmann::json::parse(text.begin(), text.end(), collect, false);
  if (j.is_discarded() || !j.is_object()) {
    if (error) *error = j.is_discarded() ? "the text is no JSON" : "the JSON text is no object";
    return std::nullopt;
  }
  return members;
}

plat::Routine ResourceManager::LoadLocalConf(std::function<void()> onFinished, std::function<void(const std::string&)> onFailed) {
  auto fail = [&](const std::string& why) {
    LogConfig("LoadLocalConf: " + why);
    if (onFailed) onFailed(why);
  };
  const std::string path = ResourceSettings::GetBundlePath(ResManager::LowerName(kConfigBundle));
  auto open = plat::BundleSystem::Get().OpenAsync(path);
  while (!open->isDone()) co_yield plat::NextFrame();
  std::shared_ptr<plat::Bundle> bundle = open->bundle();
  if (!bundle) {
    fail("cannot open the configuration bundle " + path + ": " + open->error());
    co_return;
  }
  std::string why;
  auto asset = bundle->LoadAsset<plat::TextAsset>(kConfigName, &why);
  std::optional<std::string> text;
  // The text must be copied out before Unload(true), which destroys the objects loaded from the
  // bundle along with it.
  if (asset) text = asset->text();
  bundle->Unload(true);
  if (!text) {
    fail("the configuration bundle " + path + " has no text asset " + kConfigName + ": " + why);
    co_return;
  }
  // An empty text asset is no failure: configDict stays as it was and onFinished still runs.
  if (!text->empty()) {
    auto dict = ParseConfig(*text, &why);
    if (!dict) {
      fail(std::string(kConfigName) + " cannot be read: " + why);
      co_return;
    }
    configDict = std::move(*dict);
  }
  if (onFinished) onFinished();
}

// A failed read leaves an empty dictionary, not an absent one, so the returned reference has
// something to refer to. Empty also counts as not loaded, so the next call reads the asset again;
// the same holds for a file that contains just {}.
const ResourceManager::ConfigDict& ResourceManager::LoadConfig() {
  if (configDict && !configDict->empty()) return *configDict;
  std::string text = MyStrHelper::ReadStr(kConfigName);
  std::string why;
  auto dict = ParseConfig(text, &why);
  // An empty text passes without a line from here; only text that is present but unreadable is
  // reported.
  if (!dict && !text.empty()) LogConfig(std::string(kConfigName) + " cannot be read: " + why);
  configDict = dict ? std::move(*dict) : ConfigDict();
  return *configDict;
}

void ResourceManager::ClearLocalconfig() {
  // Only the entries go and the dictionary object stays, so a reference given out by LoadConfig
  // still refers to a dictionary, now empty.
  if (configDict) configDict->clear();
}

std::optional<plat::Value> ResourceManager::ConfigValue(std::string_view key) {
  const ConfigDict& dict = LoadConfig();
  auto it = dict.find(std::string(key));
  if (it == dict.end()) return std::nullopt;
  // The caller gets a copy, which stays usable when the dictionary is cleared or read again.
  return it->second;
}

// The default covers a missing key and nothing else. ConfigInt("k", 7) gives 7 when "k" is
// missing, but nothing when "k" is null or holds the text "7"; only the last case is logged.
// Callers must therefore check the result even when they pass a default.
template <class T>
std::optional<T> ResourceManager::Typed(std::string_view key, std::optional<T> def, const char* typeName) {
  std::optional<plat::Value> v = ConfigValue(key);
  if (!v) {
    if (!def) LogConfig(std::string(kConfigName) + " has no key " + std::string(key));
    return def;
  }
  if (v->IsNull()) return std::nullopt;
  std::optional<T> typed = ValueAs<T>(*v);
  if (!typed) LogConfig(std::string(kConfigName) + ": " + std::string(key) + " holds " + v->ToString() + ", not " + typeName);
  return typed;
}

std::optional<std::string> ResourceManager::ConfigString(std::string_view key, std::optional<std::string> def) {
  return Typed<std::string>(key, std::move(def), "a text");
}
std::optional<int32_t> ResourceManager::ConfigInt(std::string_view key, std::optional<int32_t> def) {
  return Typed<int32_t>(key, def, "a 32-bit integer");
}
std::optional<double> ResourceManager::ConfigDouble(std::string_view key, std::optional<double> def) {
  return Typed<double>(key, def, "a number with a fraction");
}
std::optional<bool> ResourceManager::ConfigBool(std::string_view key, std::optional<bool> def) {
  return Typed<bool>(key, def, "a flag");
}

std::optional<Version> ResourceManager::installVersion() {
  auto main = ConfigInt("MainVersion");
  auto sub = ConfigInt("SubVersion");
  auto macro = ConfigInt("MacroVersion");
  // The three parts are read before this test, so each one that is missing or of the wrong type
  // gets its own log line.
  if (!main || !sub || !macro) return std::nullopt;
  return Version(*main, *sub, *macro);
}

std::string ResourceManager::LoadConfig(const std::string& fileName) { return MyStrHelper::ReadStr(fileName); }

std::optional<ResourceManager::JsonMembers> ResourceManager::LoadConfigJson(const std::string& fileName) {
  auto bytes = MyStrHelper::ReadBytes(fileName);
  if (!bytes) return std::nullopt;
  std::string why;
  auto members = ParseMembers(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &why);
  if (!members) LogConfig(fileName + " cannot be read: " + why);
  return members;
}

std::optional<plat::Bytes> ResourceManager::LoadLanguage(const std::string& language) { return MyStrHelper::ReadBytes(language); }

plat::Bytes ResourceManager::LoadCode() { return MyStrHelper::ReadBytes(PathManager::codeFile).value_or(plat::Bytes()); }

std::shared_ptr<LightmapInfos> ResourceManager::LoadLightmapInfos() {
  return MyPBFileHelper::ReadPb<LightmapInfos>(kLightmapInfoName, false);
}

plat::Routine ResourceManager::LoadLocalResource() {
  ObjectCache* objects = ObjectCache::instance();
  ResManager* bundles = ResManager::instance();
  if (!objects || !bundles) {
    LogConfig("LoadLocalResource: the asset cache and the bundle manager must exist first");
    co_return;
  }
  // The flag is shared with the callback, which may still set it after this routine has ended.
  auto done = std::make_shared<bool>(false);
  objects->CacheAssets(false, kLocalConfGroup, nullptr, [done] { *done = true; }, bundles->GetLocalResourcesList());
  // seen in the pass in which the caching calls back, whatever the order of the two routines
  // (the wait is a named local: GCC 12 mishandles a capturing temporary inside co_yield)
  plat::Wait cached = plat::WaitUntil([done] { return *done; });
  // Frames pass during this wait, so the bundle manager is looked up anew afterwards instead of
  // through the pointer taken at the start.
  co_yield std::move(cached);
  // the bundle manager opened these bundles' files ahead; what no load took is let go
  if (ResManager* m = ResManager::instance()) m->DropOpenedAhead();
}
