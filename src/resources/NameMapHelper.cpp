#include "resources/NameMapHelper.h"

#include <optional>

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "core/Utf16.h"
#include "resources/ResTableContainer.h"
#include "resources/ResourceManager.h"

namespace {

std::string TextOf(const nlohmann::json& v) { return v.is_string() ? v.get<std::string>() : v.dump(); }

std::optional<ResourceManager::JsonMembers> ReadMap(const char* name) {
  ResourceManager* resources = ResourceManager::instance();
  if (!resources) {
    Debuger::LogFormatArgs("{0} is not read: there is no resource manager", name, LogLevel::Error);
    return std::nullopt;
  }
  return resources->LoadConfigJson(name);
}

}  // namespace

void NameMapHelper::AfterCreate() {
  auto members = ReadMap(kMapName);
  if (!members) return;
  for (const auto& [name, value] : *members) {
    if (config.count(name)) {
      Debuger::Log(name, LogLevel::Info);
      continue;
    }
    std::string text = TextOf(value);
    config.emplace(name, text);
    // Two names of one actual name: the reverse keeps the first.
    revertConfig.emplace(std::move(text), name);
  }
}

std::string NameMapHelper::loadValue(const std::string& oriName) const {
  auto it = config.find(oriName);
  return it == config.end() ? oriName : it->second;
}

std::string NameMapHelper::checkOriName(const std::string& newName) const {
  auto it = revertConfig.find(newName);
  return it == revertConfig.end() ? newName : it->second;
}

void AuditMapHelper::AfterCreate() {
  auto members = ReadMap(kMapName);
  if (!members) return;
  for (const auto& [name, value] : *members) {
    if (config.count(name)) {
      Debuger::Log(name, LogLevel::Error);
      continue;
    }
    config.emplace(name, TextOf(value));
  }
}

std::string AuditMapHelper::LoadValue(const std::string& oriName) const {
  if (!SysDelegate::showAuditWindow || !SysDelegate::showAuditWindow()) return oriName;
  auto it = config.find(oriName);
  return it == config.end() ? oriName : it->second;
}

// ---------------------------------------------------------------------------------------------

namespace {
struct WordList {
  bool loaded = false;
  std::vector<std::string> words;
};
WordList& Words() {
  static WordList w;
  return w;
}
}  // namespace

const std::vector<std::string>& NimblyWordFilter::dirtyWords() {
  WordList& w = Words();
  if (!w.loaded) {
    w.loaded = true;
    if (auto tbl = ResTableContainer::GetTable(kTableName))
      if (auto col = tbl->GetCol(kColumnName)) w.words = std::move(*col);
  }
  return w.words;
}

void NimblyWordFilter::Reset() { Words() = WordList(); }

bool NimblyWordFilter::IsValid(const std::string& word) {
  const auto& words = dirtyWords();
  for (auto it = words.rbegin(); it != words.rend(); ++it)
    if (!it->empty() && word.find(*it) != std::string::npos) return false;
  return word.find(',') == std::string::npos;
}

std::string NimblyWordFilter::FilterInvalid(const std::string& word) {
  std::string text = word;
  const auto& words = dirtyWords();
  for (auto it = words.rbegin(); it != words.rend(); ++it) {
    const std::string& bad = *it;
    if (bad.empty() || text.find(bad) == std::string::npos) continue;
    const std::string stars(static_cast<size_t>(Utf16Length(bad)), '*');
    std::string out;
    size_t pos = 0;
    for (size_t hit; (hit = text.find(bad, pos)) != std::string::npos; pos = hit + bad.size()) {
      out.append(text, pos, hit - pos);
      out += stars;
    }
    out.append(text, pos, std::string::npos);
    text = std::move(out);
  }
  return text;
}
