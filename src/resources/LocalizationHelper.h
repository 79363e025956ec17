#pragma once
// Translation of table cells: a cell that starts with "local_" and is a row key of the table
// "location" reads as that row's cell in the column of the current language.
#include <memory>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "resources/IResTable.h"

class LocalizationHelper : public SingletonScriptable<LocalizationHelper> {
 public:
  static constexpr const char* kDefaultLanguage = "zh-hans";

  // The table "location" once loaded, and whether its load was started.
  std::shared_ptr<IResTable> tbl;
  bool loaded = false;

  // On the first call: takes the table "location" from the table store; later calls do nothing.
  // The table store calls it when it builds its tables.
  void init();
  // The column of "location" that holds the current language ("zh-hans" until set).
  static const std::string& getLanguage();
  // Sets the current language column. The language name that start-up stores when the server names
  // none ("zhhans") is read as the column it means ("zh-hans"); any other name is taken as it is.
  static void resetLanguage(std::string_view lan);
  // Back to "zh-hans" (tests; a fresh start).
  static void ResetLanguage();
  // Whether the name is "location".
  static bool isLocalizationTbl(std::string_view tblName);
  // The language a stored language name stands for: "zhhans" (the value start-up stores when the
  // server gives no default language) is "zh-hans"; every other name is itself.
  static std::string LanguageOfStored(std::string_view stored);

  // With the table loaded, a text the table marks as localisable ("local_...") that names a row:
  // that row's cell in the current language's column. Otherwise the text itself (also when the
  // column is missing).
  std::string getTblStr(const std::string& key);
  // The same without the "local_" test.
  std::string getStr(const std::string& key);

  void OnDestroy() override {}

 private:
  std::string Lookup(const std::string& key);
};
