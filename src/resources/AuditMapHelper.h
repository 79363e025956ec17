#pragma once
#include <map>
#include <string>

#include "core/Singleton.h"
#include "resources/ResManager.h"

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
