/*
 * Builds each font's asset name from the language preference, read afresh on every reload; null
 * entries in the list are skipped.
 */
#include "ui/FontHelper.h"

#include <string>

#include "core/LocalPrefs.h"

void FontHelper::SetUp() { ReloadFonts(); }

void FontHelper::ReloadFonts() {
  const std::string code = LocalPrefs::GetString("LocalLanguage");
  for (auto& f : fonts) {
    if (!f) continue;
    f->Reload((f->name().find("meishuzi") != std::string::npos ? "meishuzi-" : "ttf-") + code);
  }
}
