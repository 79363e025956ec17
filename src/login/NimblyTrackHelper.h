#pragma once
// The tracking configuration: named on/off switches and named numbers read from the packaged
// JSON file "trackConfig", for tracking code to ask. Names are compared without regard to (ASCII)
// letter case. A boolean goes to the switches, a whole number that fits 32 bits to the numbers;
// a name already present in the table it would go to is dropped with a debug line, and any other
// value (text, fraction, too large, null, list, object) is dropped with a log line. A file that
// cannot be read leaves every switch off and every number 0, with a log line.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>

#include "core/Singleton.h"
#include "resources/ResourceManager.h"

class NimblyTrackHelper : public SingletonScriptable<NimblyTrackHelper> {
 public:
  static constexpr const char* kFileName = "trackConfig";

  // The number under key; 0 when there is none.
  int32_t NimblyIntValue(const std::string& key) const;
  // The switch under key; false when there is none.
  bool isNimblyValidUrl(const std::string& key) const;

  // Replaces both tables with the file's entries, in the file's order.
  void Load(const ResourceManager::JsonMembers& members);
  // Reads the file's text; false (both tables empty, a log line) when it is no JSON object.
  bool LoadText(std::string_view text);

  const std::map<std::string, bool>& config() const { return config_; }
  const std::map<std::string, int32_t>& intConfig() const { return intConfig_; }

 protected:
  // Reads "trackConfig" through the configuration manager.
  void AfterCreate() override;

 private:
  std::map<std::string, bool> config_;
  std::map<std::string, int32_t> intConfig_;
};
