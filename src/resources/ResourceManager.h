#pragma once
// The configuration file "localconfig" and the entry to the other text and data assets.
//
// The configuration is a UTF-8 JSON object stored as the text asset "localconfig" in the bundle
// "sources/product/localresource/config" under the persistent data path (and, once the local
// resources are cached, in the asset cache). Values read back as text, 32-bit integer (a number
// without fraction), double (a number written with a fraction) or flag; a reader asking for
// another type than the value has fails (logged). Keys that a reader requires and that are missing
// fail the same way; the readers with a default give it only for a missing key (a key present
// with null reads as null).
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/Singleton.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Value.h"
#include "resources/BundleCache.h"
#include "resources/LightmapInfos.h"
#include "resources/MyPBFileHelper.h"
#include "resources/Version.h"

class ResourceManager : public SingletonBehaviour<ResourceManager> {
 public:
  using ConfigDict = std::map<std::string, plat::Value>;
  // The members of a JSON object in file order, a repeated name included each time.
  using JsonMembers = std::vector<std::pair<std::string, nlohmann::json>>;

  static constexpr const char* kConfigBundle = "Sources/Product/LocalResource/config";
  static constexpr const char* kConfigName = "localconfig";
  static constexpr const char* kLocalConfGroup = "LocalConf";
  static constexpr const char* kNoticeName = "notice";
  static constexpr const char* kLightmapInfoName = "lmInfo";

  // The parsed configuration; absent or empty means not loaded.
  std::optional<ConfigDict> configDict;
  // Made with the component; nothing here reads it.
  std::unique_ptr<BundleCache> cache = std::make_unique<BundleCache>();
  // Emptied by Refresh.
  std::map<std::string, bool> files;

  // Opens the configuration bundle, reads "localconfig" into configDict, unloads the bundle with
  // its objects and calls onFinished. When the bundle or the asset is missing or its text is no
  // JSON object the task logs the reason, calls onFailed (when given) instead and stops.
  plat::Routine LoadLocalConf(std::function<void()> onFinished, std::function<void(const std::string&)> onFailed = nullptr);
  // configDict when it holds an entry; otherwise read from the cached text asset "localconfig".
  const ConfigDict& LoadConfig();
  // Empties configDict, so that the next LoadConfig reads the text asset again.
  void ClearLocalconfig();
  void Refresh() { files.clear(); }

  // ---- readers of the configuration (LoadConfig first) ----
  // The value of a key; nothing when it is missing (a JSON null is a null value).
  std::optional<plat::Value> ConfigValue(std::string_view key);
  // Without a default the key is required: missing, it is logged and the answer is nothing. A value
  // of another type is logged and answers nothing. A key present with null answers nothing too.
  std::optional<std::string> ConfigString(std::string_view key, std::optional<std::string> defaultValue = std::nullopt);
  std::optional<int32_t> ConfigInt(std::string_view key, std::optional<int32_t> defaultValue = std::nullopt);
  std::optional<double> ConfigDouble(std::string_view key, std::optional<double> defaultValue = std::nullopt);
  std::optional<bool> ConfigBool(std::string_view key, std::optional<bool> defaultValue = std::nullopt);

  // The packaged version: "MainVersion", "SubVersion", "MacroVersion" (required). Nothing (logged)
  // when one is missing or no integer.
  std::optional<Version> installVersion();

  // The UTF-8 text of a text asset ("" when there is none).
  std::string LoadConfig(const std::string& fileName);
  std::string LoadNotice() { return LoadConfig(kNoticeName); }
  // The named text asset as a JSON object; nothing (logged) when there is no such asset or its text
  // is no JSON object.
  std::optional<JsonMembers> LoadConfigJson(const std::string& fileName);
  // The bytes of the language file (the text asset named after the language).
  std::optional<plat::Bytes> LoadLanguage(const std::string& language);
  // The bytes of the code file (the text asset named by PathManager::codeFile); empty bytes, after
  // the text-file reader's log line, when there is none.
  plat::Bytes LoadCode();
  // The data file "lmInfo", not enciphered.
  std::shared_ptr<LightmapInfos> LoadLightmapInfos();
  // A typed data file, deciphered when decode is set.
  template <class T>
  std::shared_ptr<T> LoadResTable(const std::string& tblName, bool decode) {
    return MyPBFileHelper::ReadPb<T>(tblName, decode);
  }

  // Caches every asset of the bundle manager's local-resource list in the group "LocalConf" and
  // waits until that has finished.
  plat::Routine LoadLocalResource();

  // Parses configuration text into a dictionary; nothing, with the reason, when it is no JSON object.
  static std::optional<ConfigDict> ParseConfig(std::string_view text, std::string* error = nullptr);
  // The members of a JSON object's text in file order; nothing, with the reason, when it is none.
  static std::optional<JsonMembers> ParseMembers(std::string_view text, std::string* error = nullptr);

 private:
  template <class T>
  std::optional<T> Typed(std::string_view key, std::optional<T> def, const char* typeName);
};
