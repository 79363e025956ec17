#pragma once
// The version triple of the client installed on the device, remembered across runs in the
// tamper-marked preferences, and the highest triple ever remembered. On creation it compares the
// packaged version with the remembered one: a newer package is reported to the host (through
// SysDelegate::ReportInstall) and resets the download preferences. The remembered triple never
// goes down.
#include <cstdint>

#include "core/Singleton.h"
#include "resources/Version.h"

class LocalVerison : public SingletonScriptable<LocalVerison> {
 public:
  // The installed package's triple (0.0.0 until known).
  Version current{0, 0, 0};

  static int32_t LocalMainVersion();
  static void LocalMainVersion(int32_t v);
  static int32_t LocalSubVersion();
  static void LocalSubVersion(int32_t v);
  static int32_t LocalMacroVersion();
  static void LocalMacroVersion(int32_t v);
  static int32_t BackMainVersion();
  static void BackMainVersion(int32_t v);
  static int32_t BackSubVersion();
  static void BackSubVersion(int32_t v);
  static int32_t BackMacroVersion();
  static void BackMacroVersion(int32_t v);

  // The remembered and the highest triples.
  static Version LocalVersion();
  static Version BackVersion();

  // Deletes the six preferences with their marks.
  static void DelLocalVersion();

  void OnDestroy() override {}

 protected:
  void AfterCreate() override;
};
