#include "resources/LocalVerison.h"

#include "core/LocalPrefs.h"
#include "core/SysDelegate.h"
#include "platform/engine/Log.h"
#include "resources/ResourceManager.h"

namespace {
constexpr const char* kMain = "mainVersion";
constexpr const char* kSub = "subVersion";
constexpr const char* kMacro = "macroVersion";
constexpr const char* kBackMain = "BackMainVersion";
constexpr const char* kBackSub = "BackSubVersion";
constexpr const char* kBackMacro = "BackMacroVersion";
}  // namespace

int32_t LocalVerison::LocalMainVersion() { return LocalPrefs::GetInt(kMain, 0); }
void LocalVerison::LocalMainVersion(int32_t v) { LocalPrefs::SetInt(kMain, v); }
int32_t LocalVerison::LocalSubVersion() { return LocalPrefs::GetInt(kSub, 0); }
void LocalVerison::LocalSubVersion(int32_t v) { LocalPrefs::SetInt(kSub, v); }
int32_t LocalVerison::LocalMacroVersion() { return LocalPrefs::GetInt(kMacro, 0); }
void LocalVerison::LocalMacroVersion(int32_t v) { LocalPrefs::SetInt(kMacro, v); }
int32_t LocalVerison::BackMainVersion() { return LocalPrefs::GetInt(kBackMain, 0); }
void LocalVerison::BackMainVersion(int32_t v) { LocalPrefs::SetInt(kBackMain, v); }
int32_t LocalVerison::BackSubVersion() { return LocalPrefs::GetInt(kBackSub, 0); }
void LocalVerison::BackSubVersion(int32_t v) { LocalPrefs::SetInt(kBackSub, v); }
int32_t LocalVerison::BackMacroVersion() { return LocalPrefs::GetInt(kBackMacro, 0); }
void LocalVerison::BackMacroVersion(int32_t v) { LocalPrefs::SetInt(kBackMacro, v); }

Version LocalVerison::LocalVersion() { return Version(LocalMainVersion(), LocalSubVersion(), LocalMacroVersion()); }
Version LocalVerison::BackVersion() { return Version(BackMainVersion(), BackSubVersion(), BackMacroVersion()); }

void LocalVerison::DelLocalVersion() {
  for (const char* k : {kMain, kSub, kMacro, kBackMain, kBackSub, kBackMacro}) LocalPrefs::DeleteKey(k);
}

void LocalVerison::AfterCreate() {
  ResourceManager* resources = ResourceManager::instance();
  std::optional<Version> installed = resources ? resources->installVersion() : std::nullopt;
  if (!installed) {
    plat::EngineLog::Error("LocalVerison: the packaged version is unknown (no configuration or no version keys)");
    installed = Version(0, 0, 0);
  }
  current = *installed;

  Version local = LocalVersion();
  if (current.isGreaterThan(local)) {
    if (SysDelegate::ReportInstall) SysDelegate::ReportInstall();
    local.copyFrom(current);
    LocalPrefs::SetBool("hasDownloadResource", false);
    LocalPrefs::SetString("DownloadResource", "");
    LocalMainVersion(local.mainVersion);
    LocalSubVersion(local.subVersion);
    LocalMacroVersion(local.macroVersion);
    LocalPrefs::SaveToDisk();
  }
  if (local.isGreaterThan(BackVersion())) {
    BackMainVersion(local.mainVersion);
    BackSubVersion(local.subVersion);
    BackMacroVersion(local.macroVersion);
    LocalPrefs::SaveToDisk();
  }
}
