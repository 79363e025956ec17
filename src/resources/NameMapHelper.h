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
