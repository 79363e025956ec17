#include "resources/LocalizationHelper.h"

#include "resources/ResTableContainer.h"

namespace {
std::string& Language() {
  static std::string language = LocalizationHelper::kDefaultLanguage;
  return language;
}
constexpr const char* kLocationTable = "location";
}  // namespace

void LocalizationHelper::init() {
  if (loaded) return;
  loaded = true;
  tbl = ResTableContainer::GetTable(kLocationTable);
}

const std::string& LocalizationHelper::getLanguage() { return Language(); }

void LocalizationHelper::resetLanguage(std::string_view lan) { Language() = LanguageOfStored(lan); }

void LocalizationHelper::ResetLanguage() { Language() = kDefaultLanguage; }

bool LocalizationHelper::isLocalizationTbl(std::string_view tblName) { return tblName == kLocationTable; }

std::string LocalizationHelper::LanguageOfStored(std::string_view stored) {
  if (stored == "zhhans") return kDefaultLanguage;
  return std::string(stored);
}

std::string LocalizationHelper::getTblStr(const std::string& key) {
  if (!tbl || !tbl->isLocalStr(key)) return key;
  return Lookup(key);
}

std::string LocalizationHelper::getStr(const std::string& key) {
  if (!tbl) return key;
  return Lookup(key);
}

std::string LocalizationHelper::Lookup(const std::string& key) {
  // "location" is never translated, so its cells come back as stored.
  std::optional<std::string> text = tbl->Get(key, Language());
  return text ? std::move(*text) : key;
}
