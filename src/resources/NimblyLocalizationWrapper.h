#pragma once
#include <string>

// Translation of codes and keys for the transport and the window controller (the hook
// SysDelegate::getLocalStr): the dictionary first, then the table "localization", whose values may
// be stored in Base64.
class NimblyLocalizationWrapper {
 public:
  // A non-empty dictionary text other than the key; else, when the table "localization" has a row
  // for the key, its "value" (decoded from Base64 when "base64" is "1"); else the dictionary's answer.
  static std::string getLocalStr(const std::string& key);
  // Standard Base64 to bytes, the bytes as UTF-8. Text that is no Base64 comes back as it is (logged).
  static std::string FromBase64Str(const std::string& str);
};
