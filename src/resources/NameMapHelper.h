#pragma once
// Renaming of names the client builds at run time (window classes, event handlers, classes named
// by scripts) to the names its classes and methods bear, from the configuration asset "nameMap" (a
// JSON object: built name -> actual name), with its reverse. Names compare without regard to case.
// Both maps are loaded once, when the helper is first used.
#include <map>
#include <string>

#include "core/Singleton.h"
#include "resources/ResManager.h"

class NameMapHelper : public SingletonScriptable<NameMapHelper> {
 public:
  static constexpr const char* kMapName = "nameMap";
  using Map = std::map<std::string, std::string, NameLessIgnoreCase>;

  // built name -> actual name, and actual name -> built name
  Map config;
  Map revertConfig;

  // The actual name of a built name, else the name itself.
  std::string loadValue(const std::string& oriName) const;
  // The built name of an actual name, else the name itself.
  std::string checkOriName(const std::string& newName) const;

  void OnDestroy() override {}

 protected:
  void AfterCreate() override;
};

// Substitutes for windows and list rows in review mode, from the configuration asset "auditMap"
// (asset name -> substitute), names compared without regard to case; loaded once, on first use.
class AuditMapHelper : public SingletonScriptable<AuditMapHelper> {
 public:
  static constexpr const char* kMapName = "auditMap";

  std::map<std::string, std::string, NameLessIgnoreCase> config;

  // The substitute when SysDelegate::showAuditWindow is set and answers true and the map holds the
  // name; else the name itself.
  std::string LoadValue(const std::string& oriName) const;

  void OnDestroy() override {}

 protected:
  void AfterCreate() override;
};

// The test and the masking of forbidden words in texts that players enter. The words are the row
// keys (column "index") of the table "dirtyWords", read once, on first use. Words are found as
// exact, case-sensitive substrings.
class NimblyWordFilter {
 public:
  static constexpr const char* kTableName = "dirtyWords";
  static constexpr const char* kColumnName = "index";

  // False when the text holds a forbidden word or a comma.
  static bool IsValid(const std::string& word);
  // Every occurrence of every forbidden word replaced by as many "*" as it has characters (UTF-16
  // code units), the words taken from the last to the first.
  static std::string FilterInvalid(const std::string& word);
  // The forbidden words (read on first use).
  static const std::vector<std::string>& dirtyWords();
  // Forgets the words, so the next use reads them again (tests; a rebuilt table store).
  static void Reset();
};
