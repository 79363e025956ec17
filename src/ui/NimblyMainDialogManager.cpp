/*
 * Groups the dialog table's rows by speaker, then picks a speaker or a line at random while
 * avoiding the previous pick. Both pickers collect the indices of candidates that differ from the
 * last pick and let Draw choose among them. lastWuJiang and lastContent carry that memory between
 * calls, so a successful pick changes state even if its result is ignored.
 */
#include "ui/NimblyMainDialogManager.h"

#include "core/Debuger.h"
#include "core/SysDelegate.h"
#include "platform/engine/Random.h"
#include "resources/IResTable.h"
#include "resources/ResTableContainer.h"

void NimblyMainDialogManager::AfterCreate() { LoadTable(); }

// lastContent survives a reload: it shares ownership of its line and is compared by text, so the
// first pick afterwards still avoids a repeat.
void NimblyMainDialogManager::LoadTable() {
  hasSayHello = false;
  contents.clear();
  std::shared_ptr<IResTable> t = ResTableContainer::GetTable(kTable);
  if (!t) {
    Debuger::Log(std::string("NimblyMainDialogManager: no table ") + kTable, LogLevel::Warning);
    return;
  }
  auto ids = t->GetCol(kId);
  if (!ids) return;
  for (const std::string& key : *ids) {
    auto line = std::make_shared<NimblySayContent>();
    line->content = t->Get(key, kContent).value_or(std::string());
    line->dubbing = t->Get(key, kDubbing).value_or(std::string());
    contents[t->Get(key, kWuJiang).value_or(std::string())].push_back(std::move(line));
  }
}

// Zero also gives 0, so callers must check for an empty list before indexing. With n = 3, an
// injected source returning 3 is cut to 2 and one returning -1 becomes 0.
size_t NimblyMainDialogManager::Draw(size_t n) const {
  if (n <= 1) return 0;
  const int r = randomRange ? randomRange(0, static_cast<int>(n)) : plat::Random::Range(0, static_cast<int>(n));
  if (r < 0) return 0;
  return static_cast<size_t>(r) >= n ? n - 1 : static_cast<size_t>(r);
}

std::string NimblyMainDialogManager::CheckSayWuJiang(const std::vector<std::string>& wuJiangs) {
  if (wuJiangs.empty()) return {};
  std::vector<size_t> others;
  // For names A, B, A after A, others is {1}; Draw(1) gives 0, which maps back to index 1, B.
  if (wuJiangs.size() > 1)
    for (size_t i = 0; i < wuJiangs.size(); ++i)
      if (wuJiangs[i] != lastWuJiang) others.push_back(i);
  const std::string& pick = others.empty() ? wuJiangs[Draw(wuJiangs.size())] : wuJiangs[others[Draw(others.size())]];
  lastWuJiang = pick;
  return lastWuJiang;
}

std::shared_ptr<NimblySayContent> NimblyMainDialogManager::CheckContent(const std::string& wuJiangName) {
  const std::vector<std::shared_ptr<NimblySayContent>>* candidates = nullptr;
  if (auto it = contents.find(wuJiangName); it != contents.end() && !it->second.empty()) candidates = &it->second;
  if (!candidates) {
    const std::string fallback = SysDelegate::getLocalStr ? SysDelegate::getLocalStr(kDefaultKey) : kDefaultKey;
    if (auto it = contents.find(fallback); it != contents.end() && !it->second.empty()) candidates = &it->second;
  }
  if (!candidates) {
    // Forgetting the line here leaves the next successful pick unrestricted.
    lastContent.reset();
    return nullptr;
  }
  const auto& all = *candidates;
  std::vector<size_t> others;
  if (all.size() > 1 && lastContent)
    for (size_t i = 0; i < all.size(); ++i)
      if (all[i]->content != lastContent->content) others.push_back(i);
  const bool keepAll = all.size() < 2 || !lastContent || others.empty();
  lastContent = keepAll ? all[Draw(all.size())] : all[others[Draw(others.size())]];
  return lastContent;
}

// Makes a fresh pick, as CheckDubbing does, so calling both can return text and voice of different
// lines. Use CheckContent when the two must match.
std::string NimblyMainDialogManager::CheckSayContent(const std::string& wuJiangName) {
  auto line = CheckContent(wuJiangName);
  return line ? line->content : std::string();
}

std::string NimblyMainDialogManager::CheckDubbing(const std::string& wuJiangName) {
  auto line = CheckContent(wuJiangName);
  return line ? line->dubbing : std::string();
}
