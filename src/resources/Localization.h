#pragma once
// The localisation dictionary: key to text for one language, loaded from the language file, the
// text asset named after the language. A key without entry shows as itself.
//
// Language files are lines of text: empty lines and lines starting with "//" are skipped; every
// other line is split at its first "=" into a key and a text, both trimmed (a line with nothing
// before or after the "=" is ignored); in the text, a backslash followed by n is a line break; a
// later line of the same key replaces the earlier text.
//
// In review mode (the platform bridge's test flag, reached through the hook isTest) every
// language loads as the audit language "zh-hans-audit".
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/BehaviourBase.h"
#include "core/DelegateSlot.h"
#include "platform/engine/Value.h"

class Localization : public BehaviourBase {
 public:
  static constexpr const char* kPrefKey = "LocalLanguage";
  static constexpr const char* kObjectName = "_Localization";
  static constexpr const char* kLocalizeMessage = "OnLocalize";

  // Whether review mode is on; the platform bridge fills it (an empty hook counts as off).
  static DelegateSlot<bool()> isTest;
  static DelegateRegistry& HookRegistry();

  // Used when the preference "LocalLanguage" is empty.
  std::string defaultLanguage = "en";
  // Loaded whenever review mode is on.
  std::string auditLanguage = "zh-hans-audit";
  std::unordered_map<std::string, std::string> mDictionary;
  std::string mLanguage;

  // The live instance: the registered one, else the first Localization in the scene, else a new
  // object "_Localization" (kept across scenes) with a new component. Null without an engine.
  static Localization* instance();
  static bool isActive();

  const std::string& currentLanguage() const { return mLanguage; }
  // A different value is stored and loaded; the same value does nothing.
  void currentLanguage(const std::string& value);
  // Loads a language's file into the dictionary (the audit language in review mode); nothing for an
  // empty name; a missing file leaves the dictionary empty. Then every widget root is sent
  // "OnLocalize" with this component. mLanguage is not changed.
  void LoadLanguage(std::string language);
  // Loads mLanguage again.
  void Refresh() { LoadLanguage(mLanguage); }
  // Start-up: the audit language in review mode (the preference untouched); else the language of
  // the preference "LocalLanguage", or defaultLanguage (then stored there) when it is empty. The
  // name start-up stores when the server gives no default language, "zhhans", is read as the
  // language it means, "zh-hans"; the preference keeps its value.
  void InitLanguage();

  // The entry of key + " Mobile" (trimmed) when there is one; else the key's entry; else the key.
  std::string Get(const std::string& key) const;
  // Get(key) as a composite format filled with args; "" when Get gives "".
  std::string GetString(const std::string& key, const std::vector<plat::Value>& args) const;
  template <class... A>
  std::string GetStringArgs(const std::string& key, A&&... args) const {
    return GetString(key, std::vector<plat::Value>{plat::Value(std::forward<A>(args))...});
  }
  // Get(key) of the instance; the key itself when no instance can be had.
  static std::string Localize(const std::string& key);

  // The entries of a language file's text.
  static std::unordered_map<std::string, std::string> ParseLanguage(std::string_view text);

  void SetUp() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  static plat::LiveRef<Localization>& Registered();
  void Register();
};

// The names of the table "location".
class LocalizationTbl {
 public:
  static constexpr const char* tblName = "location";
  static constexpr const char* keyName = "key";
};

// The names of the table "localization".
class NimblyLocalizationTbl {
 public:
  static constexpr const char* tblName = "localization";
  static constexpr const char* keyName = "key";
  static constexpr const char* valueName = "value";
  static constexpr const char* isBase64 = "base64";
};
